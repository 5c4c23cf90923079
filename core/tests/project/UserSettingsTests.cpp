// The user project settings object (default bus, disabled work units, default conversion) and the
// user preferences object with the addressing of preference values.
#include <gtest/gtest.h>

#include "common/KernelTestDoubles.h"
#include "core/objects/project/UserPreferenceValues.h"
#include "core/objects/project/ZUserPreferences.h"
#include "core/objects/project/ZUserProjectSettings.h"
#include "common/ProjectManagerDouble.h"
#include "core/repository/undo/UndoMgr.h"

namespace
{
using ktest::Utf8;

// The project service as the settings see it: the settings object, the current platform, and
// the calls that re-apply the user's defaults.
class UserSettingsTestProjects : public ktest::ProjectManagerDouble
{
public:
    IPropertySet* GetUserProjectSettings() const override { return m_pSettings; }
    bool EnsureHasDefaultSoundBankSettings(bool in_bReset, IZObject*) override
    {
        m_calls.push_back(in_bReset ? "ensure reset" : "ensure");
        return false;
    }
    void OverrideDefaultsWithUserProjectSettings() override { m_calls.push_back("override"); }

    IPropertySet* m_pSettings = nullptr;
    std::vector<std::string> m_calls;
};

class UserSettingsTest : public ktest::KernelFixture
{
protected:
    UserSettingsTest()
    {
        m_pUndo = new UndoMgr(UndoMgr::Hooks{});
        m_object = Create(ZObjectType_UserProjectSettings);
        m_pSettings = dynamic_cast<ZUserProjectSettings*>(m_object.Get());
        m_projects.m_pSettings = m_pSettings;
    }
    ~UserSettingsTest() override
    {
        m_projects.m_pSettings = nullptr;
        m_object = nullptr;
        m_pUndo->Destroy();
    }
    std::vector<std::string> UndoNames() { return ktest::UndoNamesOf(*m_pUndo); }

    UserSettingsTestProjects m_projects;
    UndoMgr* m_pUndo = nullptr;
    CSmartPtr<IZObject> m_object;
    ZUserProjectSettings* m_pSettings = nullptr;
};
} // namespace

TEST_F(UserSettingsTest, NewSettingsGoToTheMasterBusAndSettingItChangesNothing)
{
    ASSERT_NE(m_pSettings, nullptr);
    EXPECT_EQ(m_projects.m_calls, std::vector<std::string>{"ensure reset"});
    EXPECT_EQ(m_pSettings->GetDefaultBusID(), IDefaultSettings::MasterAudioBusGuid());
    GUID bus = ktest::MakeGuid(9);
    CStdStr<wchar_t> name = L"untouched";
    EXPECT_FALSE(m_pSettings->GetDefaultBus(bus, name));
    EXPECT_EQ(bus, ktest::MakeGuid(9));
    const std::size_t steps = UndoNames().size();
    m_pSettings->SetDefaultBus(IDefaultSettings::MasterAudioBusGuid(), L"Master Audio Bus");
    m_pSettings->SetDefaultBus(GUID{}, L"");
    EXPECT_FALSE(m_pSettings->GetDefaultBus(bus, name));
    EXPECT_EQ(UndoNames().size(), steps);
}

TEST_F(UserSettingsTest, ClearingTheBusUndoesAndRedoesToNoBus)
{
    CSmartPtr<IZObject> bus = Create(ZObjectType_Bus, L"Music");
    m_pSettings->SetDefaultBus(bus->GetGuid(), L"Music");
    m_pSettings->SetDefaultBus(GUID{}, L"");
    EXPECT_EQ(UndoNames()[0], "Change Default Bus");
    EXPECT_EQ(UndoNames()[1], "Change Default Bus");

    GUID current{};
    CStdStr<wchar_t> name;
    ASSERT_TRUE(m_pUndo->Undo(1));
    ASSERT_TRUE(m_pSettings->GetDefaultBus(current, name));
    EXPECT_EQ(current, bus->GetGuid());
    ASSERT_TRUE(m_pUndo->Redo(1));
    EXPECT_FALSE(m_pSettings->GetDefaultBus(current, name));
    ASSERT_TRUE(m_pUndo->Undo(2));
    EXPECT_FALSE(m_pSettings->GetDefaultBus(current, name));
    EXPECT_EQ(m_pSettings->GetDefaultBusID(), IDefaultSettings::MasterAudioBusGuid());
}

TEST_F(UserSettingsTest, DeletedBusBecomesNoneAndMissingBusIsDroppedWithAWarning)
{
    CSmartPtr<IZObject> bus = Create(ZObjectType_Bus, L"Music");
    m_pSettings->SetDefaultBus(bus->GetGuid(), L"Music");
    bus->Delete();
    bus = nullptr;
    GUID current{};
    CStdStr<wchar_t> name;
    EXPECT_FALSE(m_pSettings->GetDefaultBus(current, name));
    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_TRUE(m_pSettings->GetDefaultBus(current, name));

    m_pSettings->SetDefaultBus(ktest::MakeGuid(42), L"Gone");
    EXPECT_EQ(m_pSettings->GetDefaultBusID(), ktest::MakeGuid(42));
    m_pSettings->OnProjectLoaded();
    EXPECT_EQ(m_pSettings->GetDefaultBusID(), IDefaultSettings::MasterAudioBusGuid());
    ASSERT_EQ(m_env.m_log.size(), 1u);
    EXPECT_NE(m_env.m_log[0].find("'Gone', does not exist. The Master Audio Bus will be used instead."),
              std::string::npos);
}

TEST_F(UserSettingsTest, DisabledWorkUnitsAreKeptOnceInGuidOrder)
{
    const GUID two = ktest::MakeGuid(2), one{1, 0, 1, {}};
    m_pSettings->SetWorkUnitEnabled(one, false);
    m_pSettings->SetWorkUnitEnabled(two, false);
    m_pSettings->SetWorkUnitEnabled(two, false);
    m_pSettings->SetWorkUnitEnabled(ktest::MakeGuid(3), true);
    std::vector<GUID> list{ktest::MakeGuid(7)};
    m_pSettings->GetDisabledWorkUnits(list);
    EXPECT_EQ(list, (std::vector<GUID>{ktest::MakeGuid(7), two, one}));
    EXPECT_FALSE(m_pSettings->IsWorkUnitEnabled(two));
    EXPECT_FALSE(m_pSettings->HasUnloadedDisabledWorkUnits());

    CSmartPtr<IZObject> workUnit;
    workUnit.Attach(m_pRepository->CreateObject(ZObjectType_WorkUnit, 0, two, 0));
    EXPECT_EQ(m_pSettings->GetUnloadedDisabledWorkUnitCount(), 1u);

    m_pSettings->EnableAllWorkUnits();
    EXPECT_TRUE(m_pSettings->IsWorkUnitEnabled(two));
    list.clear();
    m_pSettings->GetDisabledWorkUnits(list);
    EXPECT_EQ(list.size(), 2u);

    m_pSettings->OnProjectLoaded();
    list.clear();
    m_pSettings->GetDisabledWorkUnits(list);
    EXPECT_EQ(list, std::vector<GUID>{two});
    EXPECT_TRUE(m_env.m_log.empty());
}

TEST_F(UserSettingsTest, ValuesOfAnyNameAndTheirCompletedChanges)
{
    std::uint32_t flags = 99;
    EXPECT_TRUE(m_pSettings->GetPropertyFlags(ROString("Undeclared"), flags));
    EXPECT_EQ(flags, 0u);

    m_projects.m_calls.clear();
    const GUID platform = ktest::MakeGuid(3);
    m_projects.m_platform = platform;
    m_pSettings->PushStateFlags(IPropertySet::State_CreateOnDemand);
    EXPECT_TRUE(m_pSettings->SetValue(PropertyDescriptor(platform, ROString("SoundBankPaths")), za::Variant(L"out")));
    m_pSettings->PopStateFlags(IPropertySet::State_CreateOnDemand);
    EXPECT_EQ(m_projects.m_calls, std::vector<std::string>{"override"});
    za::Variant value;
    ASSERT_TRUE(m_pSettings->GetSettingValue(PropertyDescriptor(GUID{}, ROString("SoundBankPaths")), value));
    EXPECT_EQ(Utf8(CStdStr<wchar_t>(value.m_value.text)), "out");

    m_pSettings->SetDefaultConversion(ktest::MakeGuid(8), L"Vorbis");
    ASSERT_TRUE(m_pSettings->GetDefaultConversion());
    EXPECT_FALSE(m_pSettings->GetDefaultConversion()->IsResolved());
    m_pSettings->SetDefaultConversion(GUID{}, L"");
    EXPECT_FALSE(m_pSettings->GetDefaultConversion());
}

TEST_F(UserSettingsTest, PreferenceNamesChooseTheirStore)
{
    CSmartPtr<IZObject> platform = Create(ZObjectType_Platform, L"Windows");
    m_projects.m_platform = platform->GetGuid();
    struct Case
    {
        const wchar_t* section;
        const wchar_t* key;
        UserPreferenceValues::Store store;
        const char* name;
    };
    for (const Case& test : std::vector<Case>{
             {L"Folders\\<PROJECT>\\Cache", L"Path", UserPreferenceValues::Store::Project, "Folders\\Cache\\Path"},
             {L"<SESSION>", L"Solo", UserPreferenceValues::Store::Session, "\\Solo"},
             {L"General", L"", UserPreferenceValues::Store::User, "General"},
             {L"Layout<PLATFORM>", L"Zoom", UserPreferenceValues::Store::User, "LayoutWindows\\Zoom"},
             {L"<SESSION>\\<PROJECT>", L"Both", UserPreferenceValues::Store::Project, "<SESSION>\\Both"}})
    {
        UserPreferenceValues::Store store{};
        CStdStr<wchar_t> name;
        UserPreferenceValues::Address(test.section, test.key, store, name);
        EXPECT_EQ(store, test.store) << test.name;
        EXPECT_EQ(Utf8(name), test.name);
    }
}

TEST_F(UserSettingsTest, PreferencesRecordNoUndoAndRemoveOnlyTheKeyAndItsSubKeys)
{
    CSmartPtr<IZObject> object = Create(ZObjectType_UserPreferences);
    auto* pPreferences = dynamic_cast<ZUserPreferences*>(object.Get());
    ASSERT_NE(pPreferences, nullptr);
    EXPECT_FALSE(pPreferences->IsUndoEnabled());
    std::uint32_t flags = 5;
    EXPECT_TRUE(pPreferences->GetPropertyFlags(ROString("Anything"), flags));
    EXPECT_EQ(flags, 0u);

    const std::size_t steps = UndoNames().size();
    for (const wchar_t* pszName : {L"Mix\\Vol", L"Mix\\Vol\\Left", L"Mix\\Volume", L"Mix\\Pan"})
        UserPreferenceValues::Write(pPreferences, pszName, za::Variant(std::int32_t(3)));
    EXPECT_EQ(UndoNames().size(), steps);
    za::Variant value;
    ASSERT_TRUE(UserPreferenceValues::Read(pPreferences, L"Mix\\Volume", value));
    EXPECT_EQ(value.m_value.i4, 3);

    UserPreferenceValues::Remove(pPreferences, L"Mix\\Vol");
    std::vector<CStdStr<wchar_t>> keys;
    UserPreferenceValues::ListKeys(pPreferences, L"Mix", keys);
    std::vector<std::string> names;
    for (const auto& key : keys)
        names.push_back(Utf8(key));
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Pan", "Volume"}));
    EXPECT_FALSE(UserPreferenceValues::Read(nullptr, L"Mix\\Pan", value));
}
