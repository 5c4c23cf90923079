// Plug-in inner objects: their type from the registry, each change one undo step told to the
// owning plug-in and to the converted-media cache, their deletion through the owner's store, and
// what they keep when their plug-in is missing.
#include <gtest/gtest.h>

#include "common/MixinTestDoubles.h"
#include "common/PluginTestDoubles.h"
#include "core/objectmodel/ZObjectFactory.h"
#include "core/objects/plugins/ZPluginInnerObject.h"
#include "core/repository/undo/UndoMgr.h"
#include "core/services/notifications/NotifyChannels.h"

using pltest::TestPluginObject;

namespace
{
const std::uint32_t kDelayPlugin = pltest::EffectClassId(7, 64);
// The inner type "Tap" as a project stores it: plug-in id 8, company 64, kind 0.
const std::uint32_t kTap = 8u * 65536u + 64u * 16u;
const std::uint32_t kGone = 99u * 65536u + 64u * 16u;

const char* const kInnerDescriptions = R"(<PluginModule>
  <EffectPlugin Name="Delay" CompanyID="64" PluginID="7">
    <InnerTypes><InnerType Name="Tap" CompanyID="64" PluginID="8">
      <Properties><Property Name="Feedback" Type="Real64" DisplayName="Feedback Amount"/></Properties>
    </InnerType></InnerTypes>
  </EffectPlugin>
</PluginModule>)";

const PropertyDescriptor kTimeKey(GUID{}, ROString("Time"));
const PropertyDescriptor kLevelKey(GUID{}, ROString("Level"));

class InnerObjectHost : public ktest::KernelFixture
{
protected:
    InnerObjectHost()
    {
        m_registry.Write("Plugins/Delay.xml", kInnerDescriptions);
        m_registry.Start();
        m_pClasses = std::make_unique<mtest::TestClasses>();
        m_pClasses->Declare(kTap, R"(<Property Name="Time" Type="Real64" DisplayName="Tap Time">)"
                                  R"(<DefaultValue>0</DefaultValue></Property>)");
        for (const char* pszName : {"Level", "Feedback", "Depth", "Rate"})
            m_pClasses->Declare(kTap, std::string(R"(<Property Name=")") + pszName +
                                          R"(" Type="Real64"><DefaultValue>0</DefaultValue></Property>)");
        UndoMgr::Hooks hooks;
        hooks.tickCount = [this] { return m_uNow += 1000; };
        m_pUndo = new UndoMgr(hooks);
        m_pNotify->Register(NotifyHelper::rosProject, NotifyHandler(this, &InnerObjectHost::OnProject));
        m_projects.m_platform = pltest::kProjectPlatform;
        m_registry.m_script->displayNames["Depth"] = std::wstring(L"  Depth (ms) ") + L'\0' + L"junk";
    }
    ~InnerObjectHost() override { m_pUndo->Destroy(); }

    void OnProject(CNotifyItemBase* in_pItem) { m_cache.push_back(in_pItem->GetName().c_str()); }

    CSmartPtr<TestPluginObject> MakeDelay()
    {
        CSmartPtr<TestPluginObject> delay = Make<TestPluginObject>(L"Delay");
        delay->SetClassID(kDelayPlugin);
        delay->CreatePluginInstance(false);
        return delay;
    }
    // A new inner object of the owner's "Tap" type, in its list "Taps".
    CSmartPtr<ZPluginInnerObject> MakeTap(TestPluginObject& io_owner, const wchar_t* in_pszName)
    {
        CSmartPtr<ZPluginInnerObject> tap(dynamic_cast<ZPluginInnerObject*>(io_owner.CreateObject(ROString("Tap"))));
        EXPECT_TRUE(tap);
        if (!tap)
            return tap;
        tap->SetName(in_pszName);
        io_owner.InsertObjectAt(ROString("Taps"), 0xFFFFFFFFu, tap.Get());
        m_pUndo->Clear();
        Calls().clear();
        return tap;
    }
    std::vector<std::string>& Calls() { return m_registry.m_script->calls; }
    std::vector<std::string> Undos() { return ktest::UndoNamesOf(*m_pUndo); }

    pltest::TestPluginRegistry m_registry;
    std::unique_ptr<mtest::TestClasses> m_pClasses;
    pltest::MediaIdRecorder m_media;
    ktest::ProjectManagerDouble m_projects;
    UndoMgr* m_pUndo = nullptr;
    std::uint32_t m_uNow = 5000;
    std::vector<std::string> m_cache;
};
} // namespace

TEST_F(InnerObjectHost, TheFactoryMakesAnUntypedInnerObjectThatIsTypedOnce)
{
    CSmartPtr<IZObject> object;
    object.Attach(ZObjectFactory::CreateObject(ZObjectType_PluginInnerObject, 0));
    auto* pInner = dynamic_cast<IZPluginInnerObject*>(object.Get());
    ASSERT_NE(pInner, nullptr);
    EXPECT_EQ(object->GetTypeName(), L"PluginInnerObject");
    EXPECT_EQ(pInner->GetClassID(), 0xFFFFFFFFu);
    EXPECT_TRUE(pInner->GetPluginName().empty());

    // The class id a project stores (kind bits 0) finds the inner type, whose name wins.
    EXPECT_TRUE(pInner->InitPlugin(kTap, L"Stored name"));
    EXPECT_EQ(pInner->GetPluginName(), L"Tap");
    EXPECT_EQ(object->GetObjectDisplayName(), L"Tap") << "an unnamed inner object shows its type";
    EXPECT_FALSE(pInner->InitPlugin(kGone, L"Other"));
    EXPECT_EQ(pInner->GetClassID(), kTap);
    EXPECT_EQ(pInner->GetPluginName(), L"Tap");

    // Without a description the given name stays.
    CSmartPtr<IZObject> unknown;
    unknown.Attach(ZObjectFactory::CreateObject(ZObjectType_PluginInnerObject, 0));
    auto* pUnknown = dynamic_cast<IZPluginInnerObject*>(unknown.Get());
    EXPECT_TRUE(pUnknown->InitPlugin(kGone, L"Gone"));
    EXPECT_EQ(pUnknown->GetPluginName(), L"Gone");
}

TEST_F(InnerObjectHost, AChangeIsOneUndoStepToldToThePluginThenToTheCacheTheCurrentValueIsNothing)
{
    CSmartPtr<TestPluginObject> delay = MakeDelay();
    CSmartPtr<ZPluginInnerObject> tap = MakeTap(*delay, L"First");
    EXPECT_EQ(tap->GetNamingOwner(), delay.Get());

    EXPECT_TRUE(tap->SetValue(kTimeKey, za::Variant(0.0))) << "the current value";
    EXPECT_TRUE(Undos().empty());
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(m_cache.empty());

    // Through the plug-in's own property set, as a plug-in writes.
    EXPECT_TRUE(static_cast<IPluginHostPropertySet*>(tap.Get())->SetValue(DvPluginGuid{}, ROString("Time"),
                                                                          za::Variant(120.0)));
    EXPECT_EQ(Undos(), std::vector<std::string>{"Change Tap Time"});
    EXPECT_EQ(Calls(), std::vector<std::string>{"InnerPropertyChanged Time"});
    EXPECT_EQ(m_cache, std::vector<std::string>{"CacheChanged"});

    ASSERT_TRUE(m_pUndo->Undo(1));
    za::Variant value;
    tap->GetValue(kTimeKey, value);
    EXPECT_EQ(value, za::Variant(0.0));
}

TEST_F(InnerObjectHost, UndoStepsAreNamedByTheFirstDisplayNameFound)
{
    CSmartPtr<TestPluginObject> delay = MakeDelay();
    CSmartPtr<ZPluginInnerObject> tap = MakeTap(*delay, L"First");
    const struct
    {
        const char* pszProperty;
        const char* pszUndo;
    } cases[] = {
        {"Time", "Change Tap Time"},            // the description's
        {"Feedback", "Change Feedback Amount"}, // the registry's for the name
        {"Depth", "Change Depth (ms)"},         // the plug-in's, up to its terminator, trimmed
        {"Rate", "Change Rate"},                // the name itself
    };
    double value = 1.0;
    for (const auto& entry : cases)
    {
        m_pUndo->Clear();
        EXPECT_TRUE(tap->SetValue(PropertyDescriptor(GUID{}, ROString(entry.pszProperty)), za::Variant(value++)));
        EXPECT_EQ(Undos(), std::vector<std::string>{entry.pszUndo}) << entry.pszProperty;
    }
}

TEST_F(InnerObjectHost, EditsWhileSettingValuesSendOneCacheChangeWhenTheStateEnds)
{
    CSmartPtr<TestPluginObject> delay = MakeDelay();
    CSmartPtr<ZPluginInnerObject> tap = MakeTap(*delay, L"First");
    tap->PushStateFlags(IPropertySet::State_SettingValue);
    tap->SetValue(kTimeKey, za::Variant(10.0));
    tap->SetValue(kTimeKey, za::Variant(20.0));
    tap->SetValue(kLevelKey, za::Variant(-3.0));
    EXPECT_TRUE(m_cache.empty());
    EXPECT_EQ(Calls().size(), 3u);
    tap->PopStateFlags(IPropertySet::State_SettingValue);
    EXPECT_EQ(m_cache, std::vector<std::string>{"CacheChanged"});
    tap->PushStateFlags(IPropertySet::State_SettingValue);
    tap->PopStateFlags(IPropertySet::State_SettingValue);
    EXPECT_EQ(m_cache.size(), 1u) << "nothing changed meanwhile";
}

TEST_F(InnerObjectHost, WithoutAnInnerObjectOwnerAChangeIsStoredAndUndoableButToldToNobody)
{
    CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"Sound");
    CSmartPtr<IZObject> object = Create(ZObjectType_PluginInnerObject, L"Loose");
    auto* pTap = dynamic_cast<ZPluginInnerObject*>(object.Get());
    ASSERT_NE(pTap, nullptr);
    pTap->InitPlugin(kTap, L"");
    pTap->SetOwner(sound.Get());
    m_pUndo->Clear();

    EXPECT_TRUE(pTap->SetValue(kTimeKey, za::Variant(5.0)));
    EXPECT_EQ(Undos(), std::vector<std::string>{"Change Tap Time"});
    EXPECT_TRUE(m_cache.empty());
    EXPECT_TRUE(Calls().empty());
    ASSERT_TRUE(m_pUndo->Undo(1));
    za::Variant value;
    pTap->GetValue(kTimeKey, value);
    EXPECT_EQ(value, za::Variant(0.0));
    pTap->SetOwner(nullptr);
}

TEST_F(InnerObjectHost, DeletingLeavesTheOwnersStoreAsOneUndoableRemoval)
{
    CSmartPtr<TestPluginObject> delay = MakeDelay();
    CSmartPtr<ZPluginInnerObject> tap = MakeTap(*delay, L"First");
    EXPECT_TRUE(tap->Delete());
    EXPECT_TRUE(tap->IsDeleted());
    EXPECT_EQ(delay->CountObjects(ROString("Taps")), 0u);
    EXPECT_EQ(tap->GetOwner(), nullptr);
    EXPECT_EQ(Calls(), std::vector<std::string>{"InnerObject 0 1"});
    const std::vector<std::string> undos = Undos();
    ASSERT_FALSE(undos.empty());
    EXPECT_NE(std::find(undos.begin(), undos.end(), "Remove Object"), undos.end());
}

TEST_F(InnerObjectHost, AnInnerObjectOfAMissingPluginKeepsEverythingItWasLoadedWith)
{
    CSmartPtr<IZObject> object = Create(ZObjectType_PluginInnerObject, L"Orphan");
    auto* pOrphan = dynamic_cast<ZPluginInnerObject*>(object.Get());
    ASSERT_NE(pOrphan, nullptr);
    pOrphan->PushStateFlags(IPropertySet::State_Loading);
    EXPECT_TRUE(pOrphan->InitPlugin(kGone, L"Gone Plug-in"));
    EXPECT_TRUE(pOrphan->SetValue(PropertyDescriptor(GUID{}, ROString("Mix")), za::Variant(0.25)));
    EXPECT_TRUE(pOrphan->SetValue(PropertyDescriptor(GUID{}, ROString("Label")), za::Variant(L"left")));
    pOrphan->PopStateFlags(IPropertySet::State_Loading);

    EXPECT_EQ(pOrphan->GetClassID(), kGone);
    EXPECT_EQ(pOrphan->GetPluginName(), L"Gone Plug-in");
    IPropertySet::ValueTable values;
    pOrphan->GetAllValues(values);
    EXPECT_EQ(values.size(), 2u);
    za::Variant value;
    EXPECT_TRUE(pOrphan->GetValue(PropertyDescriptor(GUID{}, ROString("Mix")), value));
    EXPECT_EQ(value, za::Variant(0.25));
    EXPECT_TRUE(m_cache.empty());
}

TEST_F(InnerObjectHost, ACopyTakesTheSourcesTypeAndValuesOverItsOwn)
{
    CSmartPtr<IZObject> source = Create(ZObjectType_PluginInnerObject, L"Source");
    CSmartPtr<IZObject> target = Create(ZObjectType_PluginInnerObject, L"Target");
    auto* pSource = dynamic_cast<ZPluginInnerObject*>(source.Get());
    auto* pTarget = dynamic_cast<ZPluginInnerObject*>(target.Get());
    pSource->InitPlugin(kTap, L"");
    pSource->SetValue(kTimeKey, za::Variant(33.0));
    pTarget->InitPlugin(kGone, L"Gone");

    ASSERT_TRUE(source->CopyTo(target.Get(), false));
    EXPECT_EQ(pTarget->GetClassID(), kTap);
    EXPECT_EQ(pTarget->GetPluginName(), L"Tap");
    za::Variant value;
    EXPECT_TRUE(pTarget->GetValue(kTimeKey, value));
    EXPECT_EQ(value, za::Variant(33.0));

    CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"Sound");
    EXPECT_FALSE(source->CopyTo(sound.Get(), false));
}
