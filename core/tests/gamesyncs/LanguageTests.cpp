// Languages: the volume offset announcement and the project as their owner.
#include <gtest/gtest.h>

#include "common/LogTestDoubles.h"
#include "common/MixinTestClasses.h"
#include "core/objects/gamesyncs/ZLanguage.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"

namespace
{
class Languages : public ktest::KernelFixture
{
protected:
    Languages()
    {
        const std::uint32_t language = mtest::ClassIdOf<ZObjectType_Language>();
        m_classes.Declare(language, R"(<Property Name="VolumeOffset" Type="Real64"><DefaultValue>0</DefaultValue></Property>)");
        m_classes.Declare(language, R"(<Property Name="Color" Type="int16"><DefaultValue>0</DefaultValue></Property>)");
        m_pNotify->Register(NotifyHelper::rosProjectSettings, NotifyHandler(this, &Languages::OnSettings));
    }
    ~Languages() override
    {
        m_pNotify->Unregister(NotifyHelper::rosProjectSettings, NotifyHandler(this, &Languages::OnSettings));
    }
    void OnSettings(CNotifyItemBase* in_pItem)
    {
        const auto* pParam = dynamic_cast<const NotifyHelper::LanguageParam*>(in_pItem->GetPayload());
        m_sent.push_back(std::string(in_pItem->GetName().c_str()) + " " +
                         std::to_string(pParam ? pParam->m_firstLanguageId : 0));
    }

    mtest::TestClasses m_classes;
    std::vector<std::string> m_sent;
};
} // namespace

TEST_F(Languages, OnlyAVolumeOffsetSetOutsideALoadIsAnnounced)
{
    CSmartPtr<IZObject> language = Create(ZObjectType_Language, L"French");
    ASSERT_NE(dynamic_cast<ZLanguage*>(language.Get()), nullptr);
    const PropertyDescriptor offset(GUID{}, ROString("VolumeOffset"));

    language->PushStateFlags(IPropertySet::State_Loading);
    language->SetValue(offset, za::Variant(-6.0));
    language->PopStateFlags(IPropertySet::State_Loading);
    EXPECT_TRUE(m_sent.empty());

    language->SetValue(PropertyDescriptor(GUID{}, ROString("Color")), za::Variant(std::int16_t{3}));
    language->SetValue(offset, za::Variant(-6.0));
    EXPECT_TRUE(m_sent.empty()) << "another property, or the same value";

    language->SetValue(offset, za::Variant(2.0));
    const std::uint32_t id = language->GetShortId(false);
    EXPECT_NE(id, 0u);
    EXPECT_EQ(m_sent, std::vector<std::string>{"LanguageVolumeOffsetChanged " + std::to_string(id)});
}

TEST_F(Languages, ALanguageHangsUnderTheOpenProject)
{
    CSmartPtr<IZObject> language = Create(ZObjectType_Language, L"French");
    CSmartPtr<IZObject> owner;
    language->GetParentOrOwner(owner);
    EXPECT_EQ(owner, nullptr) << "no project manager";

    zatest::FakeProjectManager manager;
    language->GetParentOrOwner(owner);
    EXPECT_EQ(owner, nullptr) << "no project open";
    CSmartPtr<IZObject> project = Create(ZObjectType_Project, L"Game");
    manager.m_pProject = dynamic_cast<IZProject*>(project.Get());
    language->GetParentOrOwner(owner);
    EXPECT_EQ(owner, project);
}
