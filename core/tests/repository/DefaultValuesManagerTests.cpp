// The declared and project default values of each class, built from the plug-in registry, and
// what objects of a class store when the defaults are attached.
#include <gtest/gtest.h>

#include "common/KernelTestDoubles.h"
#include "core/objectmodel/ZObjectFactory.h"
#include "core/repository/DefaultValuesManager.h"
#include "pluginmgr/PluginMgrTestSupport.h"

namespace
{
constexpr std::uint32_t kSoundClass = 0x10010;
constexpr std::uint32_t kEchoClass = 5u * 65536u + 3u;
constexpr std::uint32_t kEffectShared = 0x110010;
const ROString kVolume("Volume");
const ROString kDelay("Delay");
const ROString kBypass("Bypass");

class DefaultValues : public pluginmgrtest::RegistryTest
{
protected:
    void SetUp() override
    {
        RegistryTest::SetUp();
        Write("Plugins/Echo.xml", R"(<PluginModule><EffectPlugin Name="Echo" CompanyID="0" PluginID="5">
            <Properties><Property Name="Delay" Type="Real64"><DefaultValue>250</DefaultValue></Property></Properties>
            </EffectPlugin></PluginModule>)");
        Write("ZObjects.xml", R"(<ZObjects>
            <ZorrinObject Name="Sound" CompanyID="1" PluginID="1"><Properties>
              <Property Name="Volume" Type="Real64"><DefaultValue>0</DefaultValue></Property>
              <Property Name="Pitch" Type="int32"><DefaultValue>0</DefaultValue></Property>
            </Properties></ZorrinObject>
            <ZorrinObject Name="EffectShared" CompanyID="1" PluginID="17"><Properties>
              <Property Name="Bypass" Type="bool"><DefaultValue>false</DefaultValue></Property>
            </Properties></ZorrinObject>
          </ZObjects>)");
        Start("ZObjects.xml");
        m_manager.Build();
    }

    static za::Variant Value(const IPropertySet* in_pSet, const ROString& in_name, const GUID& in_platform = GUID{})
    {
        za::Variant value;
        in_pSet->GetValue({in_platform, in_name}, value);
        return value;
    }

    ktest::TestEnvironment m_env;
    DefaultValuesManager m_manager;
    // Property sets of every class attach the sets of the manager under test.
    KernelSeam<IDefaultValueSets>::Scoped m_defaultsSlot{m_manager};
};

TEST_F(DefaultValues, BuildGivesEachClassEqualButDistinctSets)
{
    CSmartPtr<DefaultPropertySet> project = m_manager.GetProjectDefaults(kSoundClass);
    CSmartPtr<DefaultPropertySet> declared = m_manager.GetDeclaredDefaults(kSoundClass);
    ASSERT_TRUE(project && declared);
    EXPECT_NE(project.Get(), declared.Get());
    EXPECT_TRUE(project->IsEqualTo(declared.Get()));
    EXPECT_EQ(Value(project.Get(), kVolume), za::Variant(0.0));
    EXPECT_EQ(project->GetTypeName(), L"SharedPropertyList");
    EXPECT_EQ(project->GetClassName(), L"Sound");
    EXPECT_EQ(project->GetDisplayName(kVolume), L"");
    double lo = 0, hi = 0;
    EXPECT_EQ(project->GetUIRange(kVolume, lo, hi), std::make_pair(false, false));

    // Changing the project defaults leaves the declared ones alone.
    EXPECT_TRUE(project->SetValue({GUID{}, kVolume}, za::Variant(-6.0)));
    EXPECT_EQ(Value(declared.Get(), kVolume), za::Variant(0.0));
    EXPECT_FALSE(project->IsEqualTo(declared.Get()));

    // An effect also has the properties every effect shares.
    CSmartPtr<DefaultPropertySet> echo = m_manager.GetDeclaredDefaults(kEchoClass);
    ASSERT_TRUE(echo);
    EXPECT_EQ(Value(echo.Get(), kDelay), za::Variant(250.0));
    EXPECT_TRUE(echo->HasProperty(kBypass));
    EXPECT_EQ(m_manager.GetClassName(kEchoClass), L"Echo");

    // Lookups of unknown classes create nothing.
    EXPECT_FALSE(m_manager.GetProjectDefaults(0x7770010));
    EXPECT_EQ(m_manager.GetClassName(0x7770010), L"");
    std::vector<CSmartPtr<DefaultPropertySet>> all;
    EXPECT_TRUE(m_manager.GetAll(all));
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->GetClassId(), kSoundClass); // class-id order
    EXPECT_EQ(all[2]->GetClassId(), kEffectShared);

    m_manager.Clear();
    all.clear();
    EXPECT_FALSE(m_manager.GetAll(all));
    EXPECT_EQ(Value(project.Get(), kVolume), za::Variant(-6.0)) << "a set outlives Clear while it is held";
    all.push_back(project);
    EXPECT_TRUE(m_manager.GetAll(all));
}

TEST_F(DefaultValues, ObjectsStoreOnlyWhatDiffersFromTheProjectDefaults)
{
    m_manager.GetProjectDefaults(kSoundClass)->SetValue({GUID{}, kVolume}, za::Variant(-3.0));
    CSmartPtr<IZObject> sound;
    sound.Attach(ZObjectFactory::CreateObject(ZObjectType_Sound, 0));
    ASSERT_TRUE(sound);
    EXPECT_EQ(Value(sound.Get(), kVolume), za::Variant(-3.0));
    EXPECT_FALSE(sound->HasNonDefaultValues());

    ASSERT_TRUE(sound->SetValue({GUID{}, kVolume}, za::Variant(4.0)));
    EXPECT_TRUE(sound->HasNonDefaultValues());
    ASSERT_TRUE(sound->SetValue({GUID{}, kVolume}, za::Variant(-3.0)));
    IPropertySet::ValueTable stored;
    EXPECT_FALSE(sound->GetValues(stored));
    EXPECT_EQ(Value(sound.Get(), kVolume), za::Variant(-3.0));

    // A reset takes the declared defaults, which differ from the project's.
    sound->ResetToDefaults({});
    EXPECT_EQ(Value(sound.Get(), kVolume), za::Variant(0.0));
    EXPECT_TRUE(sound->HasNonDefaultValues());
}

TEST_F(DefaultValues, LoadedProjectDefaultsAreInstalledOrMerged)
{
    // A class without project defaults takes the loaded set itself.
    CSmartPtr<DefaultPropertySet> loose = m_manager.CreateDefaultPropertySet(0x7770010);
    m_manager.SetProjectDefaults(loose.Get());
    EXPECT_EQ(m_manager.GetProjectDefaults(0x7770010).Get(), loose.Get());
    EXPECT_FALSE(m_manager.IsModified());

    // Merged into the existing set, converted to its types: equal afterwards, so not modified.
    CSmartPtr<DefaultPropertySet> existing = m_manager.GetProjectDefaults(kSoundClass);
    CSmartPtr<DefaultPropertySet> loaded = m_manager.CreateDefaultPropertySet(kSoundClass);
    loaded->PushStateFlags(IPropertySet::State_CreateOnDemand);
    loaded->SetValue({GUID{}, kVolume}, za::Variant(L"-12"));
    loaded->SetValue({GUID{}, ROString("Pitch")}, za::Variant(std::int32_t(0)));
    loaded->PopStateFlags(IPropertySet::State_CreateOnDemand);
    m_manager.SetProjectDefaults(loaded.Get());
    EXPECT_EQ(m_manager.GetProjectDefaults(kSoundClass).Get(), existing.Get());
    EXPECT_EQ(Value(existing.Get(), kVolume), za::Variant(-12.0));
    EXPECT_TRUE(m_manager.IsModified()) << "the loaded text value differs from the converted one";

    m_manager.Clear();
    EXPECT_FALSE(m_manager.IsModified());
    m_manager.Build();
    CSmartPtr<DefaultPropertySet> same = m_manager.CreateDefaultPropertySet(kSoundClass);
    same->PushStateFlags(IPropertySet::State_CreateOnDemand);
    same->SetValue({GUID{}, kVolume}, za::Variant(-12.0));
    same->SetValue({GUID{}, ROString("Pitch")}, za::Variant(std::int32_t(0)));
    same->PopStateFlags(IPropertySet::State_CreateOnDemand);
    m_manager.SetProjectDefaults(same.Get());
    EXPECT_EQ(Value(m_manager.GetProjectDefaults(kSoundClass).Get(), kVolume), za::Variant(-12.0));
    EXPECT_FALSE(m_manager.IsModified());
}

TEST_F(DefaultValues, ASecondLoadedValueIsLoggedAndMarksTheDefaultsModified)
{
    CSmartPtr<DefaultPropertySet> loaded = m_manager.CreateDefaultPropertySet(kSoundClass);
    loaded->PushStateFlags(IPropertySet::State_Loading | IPropertySet::State_CreateOnDemand);
    EXPECT_TRUE(loaded->SetValue({GUID{}, kVolume}, za::Variant(1.0)));
    EXPECT_TRUE(loaded->SetValue({GUID{}, kVolume}, za::Variant(2.0)));
    loaded->PopStateFlags(IPropertySet::State_Loading | IPropertySet::State_CreateOnDemand);
    EXPECT_TRUE(m_manager.IsModified());
    ASSERT_EQ(m_env.m_log.size(), 1u);
    EXPECT_EQ(m_env.m_log[0], "The shared object 'Sound' had multiple values for property 'Volume'.  Value '2' has "
                              "been discarded.");
    EXPECT_EQ(Value(loaded.Get(), kVolume), za::Variant(1.0));
}
} // namespace
