// The conversion plug-in object: its id and name set once from the description, its settings
// reported to the owning conversion, copies, declarations and the names it answers.
#include <gtest/gtest.h>

#include "ConversionTestSupport.h"
#include "core/services/plugins/PluginHelpers.h"
#include "core/services/plugins/PluginObjectModelQueries.h"

using namespace convtest;

namespace
{
class ConversionPlugin : public ConversionFixture
{
protected:
    void OnObject(CNotifyItemBase* in_pItem)
    {
        if (const auto* pParam = dynamic_cast<const ZObjNotify::ZPropertyChangedParam*>(in_pItem->GetPayload()))
            m_changes.push_back(std::string(in_pItem->GetName().c_str()) + " '" + pParam->m_propertyName.c_str() + "'");
    }
    ConversionPlugin() { m_pNotify->Register(ZObjNotify::Channel(), NotifyHandler(this, &ConversionPlugin::OnObject)); }
    std::vector<std::string> m_changes;
};
} // namespace

TEST_F(ConversionPlugin, TheIdIsSetOnceAndTheNameComesFromTheDescription)
{
    CSmartPtr<IZObject> object = Create(ZObjectType_ConversionPlugin);
    auto* pPlugin = dynamic_cast<IZConversionPlugin*>(object.Get());
    ASSERT_NE(pPlugin, nullptr);
    EXPECT_EQ(pPlugin->GetPluginID(), -1);
    EXPECT_EQ(Utf8(object->GetTypeName()), "ConversionPlugin");
    std::vector<ROString> names = {ROString("stale")};
    EXPECT_FALSE(pPlugin->GetSortedPropertyNames(names));
    EXPECT_TRUE(names.empty());

    EXPECT_TRUE(pPlugin->InitPlugin(&kVorbis, L"Given"));
    EXPECT_EQ(pPlugin->GetPluginID(), kVorbis);
    EXPECT_EQ(Utf8(pPlugin->GetPluginName()), "Vorbis");
    EXPECT_EQ(Utf8(PluginObjectModelQueries::GetPluginName(object.Get())), "Vorbis");
    EXPECT_EQ(Utf8(PluginHelpers::GetAnonymousPluginName(object.Get())), "Vorbis");
    EXPECT_EQ(Int(*pPlugin, GUID{}, "Quality"), 4) << "the description's defaults";
    ASSERT_TRUE(pPlugin->GetSortedPropertyNames(names));
    ASSERT_EQ(names.size(), 2u);
    EXPECT_STREQ(names[0].c_str(), "Bitrate");
    EXPECT_STREQ(names[1].c_str(), "Quality");
    EXPECT_EQ(Utf8(object->GetDisplayName(ROString("Quality"))), "Quality");
    EXPECT_NE(object->GetPluginProperty(ROString("Quality")), nullptr);
    EXPECT_EQ(object->GetPluginProperty(ROString("Nothing")), nullptr);

    EXPECT_FALSE(pPlugin->InitPlugin(&kPcm, L"Other")) << "once only";
    EXPECT_EQ(pPlugin->GetPluginID(), kVorbis);

    // Not installed: the id and given name stay, without declarations.
    CSmartPtr<IZObject> other = Create(ZObjectType_ConversionPlugin);
    auto* pMissing = dynamic_cast<IZConversionPlugin*>(other.Get());
    EXPECT_FALSE(pMissing->InitPlugin(&kMissing, L"Opus"));
    EXPECT_EQ(pMissing->GetPluginID(), kMissing);
    EXPECT_EQ(Utf8(pMissing->GetPluginName()), "Opus");
    EXPECT_FALSE(SetInt(*pMissing, GUID{}, "Quality", 3));
}

TEST_F(ConversionPlugin, AMissingPluginKeepsTheValuesItIsLoadedWith)
{
    CSmartPtr<IZConversionPlugin> missing = NewPlugin(kMissing, true, L"Opus");
    EXPECT_TRUE(SetInt(*missing, GUID{}, "Bitrate", 96));
    missing->PopStateFlags(IPropertySet::State_Loading);
    EXPECT_EQ(Int(*missing, GUID{}, "Bitrate"), 96);
    EXPECT_EQ(missing->GetStateFlags() & IPropertySet::State_CreateOnDemand, 0u);
    EXPECT_FALSE(SetInt(*missing, GUID{}, "Other", 1)) << "only what it was loaded with";

    CSmartPtr<IZConversionPlugin> known = NewPlugin(kVorbis, true);
    EXPECT_FALSE(SetInt(*known, GUID{}, "Undeclared", 1)) << "a described plug-in keeps to its declarations";
}

TEST_F(ConversionPlugin, ASettingChangeDropsItsPlatformsHashAndIsAnnouncedWithItsName)
{
    CSmartPtr<ZConversion> conversion = NewConversion();
    conversion->SetConversionPluginID(kPc, &kVorbis);
    conversion->SetConversionPluginID(kMac, &kVorbis);
    m_projects.SetProjectValue("AutoDetectThresholdHigh", za::Variant(std::int32_t(1)));
    SetInt(*conversion, kMac, "SampleRate", 3);
    const std::uint32_t pc = Hash(*conversion, kPc), mac = Hash(*conversion, kMac);
    m_projects.SetProjectValue("AutoDetectThresholdHigh", za::Variant(std::int32_t(2)));
    m_changes.clear();

    EXPECT_TRUE(SetInt(*conversion->GetConversionPlugin(kPc), kPc, "Quality", 9));
    EXPECT_EQ(m_changes, (std::vector<std::string>{"ConversionSettingsChanged 'Quality'"}));
    EXPECT_NE(Hash(*conversion, kPc), pc);
    EXPECT_EQ(Hash(*conversion, kMac), mac);

    // Without an owner nothing is reported.
    CSmartPtr<IZConversionPlugin> loose = NewPlugin(kVorbis);
    m_changes.clear();
    EXPECT_TRUE(SetInt(*loose, GUID{}, "Quality", 1));
    EXPECT_TRUE(m_changes.empty());
}

TEST_F(ConversionPlugin, ACopyKeepsTheTargetsIdAndTakesTheValues)
{
    CSmartPtr<IZConversionPlugin> vorbis = NewPlugin(kVorbis);
    SetInt(*vorbis, GUID{}, "Quality", 6);
    CSmartPtr<IZConversionPlugin> fresh;
    fresh = dynamic_cast<IZConversionPlugin*>(Create(ZObjectType_ConversionPlugin).Get());
    EXPECT_TRUE(vorbis->CopyTo(fresh.Get(), false));
    EXPECT_EQ(fresh->GetPluginID(), kVorbis);
    EXPECT_EQ(Utf8(fresh->GetPluginName()), "Vorbis");
    EXPECT_EQ(Int(*fresh, GUID{}, "Quality"), 6);

    CSmartPtr<IZConversionPlugin> pcm = NewPlugin(kPcm);
    vorbis->CopyTo(pcm.Get(), false);
    EXPECT_EQ(pcm->GetPluginID(), kPcm) << "a target with an id keeps it";
    EXPECT_EQ(Utf8(pcm->GetPluginName()), "PCM");

    CSmartPtr<ZConversion> conversion = NewConversion();
    EXPECT_FALSE(vorbis->CopyTo(conversion.Get(), false));
}
