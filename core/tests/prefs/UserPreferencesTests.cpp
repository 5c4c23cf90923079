// The user preferences: typed values and their sections, binary values, the project and session
// stores, removal, and the preferences file with its retries, backups and the console program.
#include <cmath>

#include "base/strings/GuidText.h"
#include "common/UserPrefsTestDoubles.h"
#include "core/api/ZorrinConfig.h"
#include "core/objectmodel/PlainPropertySet.h"

namespace
{
using uptest::Utf8;

class UserPreferencesTest : public uptest::PrefsFixture
{
protected:
    UserPreferencesTest() { Start(); }

    std::vector<std::string> Keys(const wchar_t* in_szSection) const
    {
        std::vector<CStdStr<wchar_t>> keys;
        m_pPrefs->GetKeys(in_szSection, keys);
        std::vector<std::string> texts;
        for (const auto& key : keys)
            texts.push_back(Utf8(key));
        std::sort(texts.begin(), texts.end());
        return texts;
    }
};

TEST_F(UserPreferencesTest, TypedValuesReadOnlyAsTheirOwnType)
{
    m_pPrefs->SetDword(L"View", L"Count", 7);
    EXPECT_EQ(m_pPrefs->GetDword(L"View", L"Count", 1), 7u);
    EXPECT_TRUE(m_pPrefs->GetBool(L"View", L"Count", true)) << "an integer is not a boolean";
    EXPECT_FALSE(m_pPrefs->GetBool(L"View", L"Count", false));
    EXPECT_EQ(Utf8(m_pPrefs->GetString(L"View", L"Count", L"none")), "none");

    m_pPrefs->SetDword(L"View", L"Big", 0xFFFFFFF0u);
    EXPECT_EQ(m_pPrefs->GetDword(L"View", L"Big", 0), 0xFFFFFFF0u);
    m_pPrefs->SetDouble(L"View", L"Zoom", 1.25);
    EXPECT_EQ(m_pPrefs->GetDouble(L"View", L"Zoom", 0.0), 1.25);
    EXPECT_TRUE(m_pPrefs->GetDoubleAsBool(L"View", L"Zoom"));
    EXPECT_FALSE(m_pPrefs->GetDoubleAsBool(L"View", L"Missing"));
    m_pPrefs->SetDouble(L"View", L"Nan", std::nan(""));
    EXPECT_TRUE(m_pPrefs->GetDoubleAsBool(L"View", L"Nan"));

    const GUID guid = ktest::MakeGuid(0x12345678, 9);
    m_pPrefs->SetGuid(L"View", L"Last", guid);
    EXPECT_EQ(m_pPrefs->GetGuid(L"View", L"Last", GUID{}), guid);
    EXPECT_EQ(Utf8(m_pPrefs->GetString(L"View", L"Last", L"")), Utf8(StringHelp::ConvertDvGuidToString(guid)));
    EXPECT_EQ(m_pPrefs->GetGuid(L"View", L"None", guid), guid);

    // A later write of another type replaces the value.
    m_pPrefs->SetString(L"View", L"Count", L"seven");
    EXPECT_EQ(m_pPrefs->GetDword(L"View", L"Count", 1), 1u);
    EXPECT_EQ(m_changes, (std::vector<std::string>{"View|Count", "View|Big", "View|Zoom", "View|Nan", "View|Last",
                                                   "View|Count"}))
        << "SetGuid announces once";
}

TEST_F(UserPreferencesTest, EmptyKeyLivesUnderTheSectionAndIsNotListed)
{
    m_pPrefs->SetString(L"Layout", L"", L"section value");
    m_pPrefs->SetString(L"Layout", L"Width", L"10");
    m_pPrefs->SetString(L"Layout\\Panes", L"Left", L"3");
    m_pPrefs->SetString(L"LayoutOther", L"Width", L"5");
    EXPECT_EQ(Utf8(m_pPrefs->GetString(L"Layout", L"", L"")), "section value");
    EXPECT_EQ(Keys(L"Layout"), (std::vector<std::string>{"Panes\\Left", "Width"}));
    EXPECT_EQ(Keys(L"Layout\\"), (std::vector<std::string>{"Panes\\Left", "Width"}));
    std::vector<CStdStr<wchar_t>> keys{L"stale"};
    EXPECT_FALSE(m_pPrefs->GetKeys(L"Nothing", keys));
    EXPECT_TRUE(keys.empty());
}

TEST_F(UserPreferencesTest, AnyNonZeroFirstByteReadsTrue)
{
    CSmartPtr<PlainPropertySet<1>> settings;
    settings.Attach(new PlainPropertySet<1>());
    uptest::TestPrefsProjects projects;
    projects.m_pSettings = settings.Get();
    for (std::uint8_t byte : {std::uint8_t(0), std::uint8_t(1), std::uint8_t(2), std::uint8_t(0x80)})
    {
        za::Variant value(true);
        value.m_value.ui1 = byte;
        settings->PushStateFlags(IPropertySet::State_CreateOnDemand);
        settings->SetValue(PropertyDescriptor(GUID{}, ROString("Prefs\\Flag")), value);
        settings->PopStateFlags(IPropertySet::State_CreateOnDemand);
        EXPECT_EQ(m_pPrefs->GetBool(L"Prefs\\<PROJECT>", L"Flag", byte == 0), byte != 0) << int(byte);
    }
}

TEST_F(UserPreferencesTest, BinaryValuesAreBase64UnderPrefixedKey)
{
    const std::uint8_t bytes[] = {0, 1, 2, 0xFF, 0x80};
    m_pPrefs->SetBinary(L"Graph", L"K", bytes, sizeof(bytes));
    EXPECT_FALSE(m_pPrefs->Exists(L"Graph", L"K"));
    EXPECT_TRUE(m_pPrefs->Exists(L"Graph", L"x64_K"));
    EXPECT_EQ(Utf8(m_pPrefs->GetString(L"Graph", L"x64_K", L"")), "AAEC/4A=");
    EXPECT_EQ(m_changes, std::vector<std::string>{"Graph|K"});

    std::uint8_t* pData = nullptr;
    std::uint32_t uSize = 0;
    ASSERT_TRUE(m_pPrefs->GetBinary(L"Graph", L"K", pData, uSize));
    EXPECT_EQ(std::vector<std::uint8_t>(pData, pData + uSize), std::vector<std::uint8_t>(bytes, bytes + sizeof(bytes)));
    delete[] pData;

    m_pPrefs->SetString(L"Graph", L"x64_Bad", L"***");
    pData = reinterpret_cast<std::uint8_t*>(&uSize);
    EXPECT_FALSE(m_pPrefs->GetBinary(L"Graph", L"Bad", pData, uSize));
    EXPECT_EQ(pData, nullptr);
    EXPECT_EQ(uSize, 0u);
}

TEST_F(UserPreferencesTest, ProjectSectionsGoToTheOpenProjectSettings)
{
    // No project manager: nothing stored, still announced.
    m_pPrefs->SetString(L"<PROJECT>\\Layout", L"Zoom", L"2");
    EXPECT_FALSE(m_pPrefs->Exists(L"<PROJECT>\\Layout", L"Zoom"));
    EXPECT_FALSE(m_pPrefs->Exists(L"Layout", L"Zoom"));
    EXPECT_EQ(m_changes, std::vector<std::string>{"<PROJECT>\\Layout|Zoom"});

    uptest::TestPrefsProjects projects;
    m_pPrefs->SetString(L"<PROJECT>\\Layout", L"Zoom", L"2");
    EXPECT_FALSE(m_pPrefs->Exists(L"<PROJECT>\\Layout", L"Zoom")) << "no project open";

    CSmartPtr<PlainPropertySet<1>> settings;
    settings.Attach(new PlainPropertySet<1>());
    projects.m_pSettings = settings.Get();
    CSmartPtr<IZObject> platform = Create(ZObjectType_Platform, L"Windows");
    projects.m_platform = platform->GetGuid();
    m_pPrefs->SetString(L"<PROJECT>\\Layout\\<PLATFORM>", L"Zoom", L"3");
    m_pPrefs->SetString(L"Panes\\<PROJECT>", L"Left", L"4");
    std::vector<ROString> names;
    settings->GetPropertyNames(names);
    std::vector<std::string> texts;
    for (const ROString& name : names)
        texts.push_back(name.c_str());
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"Panes\\Left", "\\Layout\\Windows\\Zoom"}));
    EXPECT_EQ(Utf8(m_pPrefs->GetString(L"<PROJECT>\\Layout\\<PLATFORM>", L"Zoom", L"")), "3");
    EXPECT_FALSE(m_pPrefs->Exists(L"Layout\\Windows", L"Zoom")) << "not in the global store";

    // The platform placeholder alone stays in the global store.
    m_pPrefs->SetString(L"Meter\\<PLATFORM>", L"Scale", L"1");
    EXPECT_TRUE(m_pPrefs->Exists(L"Meter\\Windows", L"Scale"));
}

TEST_F(UserPreferencesTest, SessionValuesDoNotSurviveTheRun)
{
    m_pPrefs->SetString(L"<SESSION>\\\\Find", L"Last", L"kick");
    m_pPrefs->SetString(L"Find", L"Kept", L"snare");
    EXPECT_EQ(Utf8(m_pPrefs->GetString(L"<SESSION>\\Find", L"Last", L"")), "kick") << "doubled backslash collapsed";
    EXPECT_FALSE(m_pPrefs->Exists(L"Find", L"Last"));
    Start();
    EXPECT_FALSE(m_pPrefs->Exists(L"<SESSION>\\Find", L"Last"));
    EXPECT_EQ(Utf8(m_pPrefs->GetString(L"Find", L"Kept", L"")), "snare");
}

TEST_F(UserPreferencesTest, ExpandSectionMovesProjectValuesToTheGlobalStore)
{
    struct Case
    {
        const wchar_t* section;
        GUID platform;
        const char* expected;
    };
    uptest::TestPrefsProjects projects;
    projects.m_folder = L"Z:\\home\\u\\Game\\";
    CSmartPtr<IZObject> platform = Create(ZObjectType_Platform, L"Windows");
    projects.m_platform = platform->GetGuid();
    const Case cases[] = {
        {L"Graph\\<PROJECT>\\<PLATFORM>", GUID{}, "Graph\\Projects\\Z:|home|u|Game|\\Platforms\\Windows"},
        {L"Graph\\<PLATFORM>", ktest::MakeGuid(8), "Graph\\Platforms\\"},
        {L"Plain", GUID{}, "Plain"},
    };
    for (const Case& c : cases)
    {
        CStdStr<wchar_t> section = c.section;
        m_pPrefs->ExpandSection(section, c.platform);
        EXPECT_EQ(Utf8(section), c.expected);
    }
    projects.m_folder.clear();
    CStdStr<wchar_t> section = L"<PROJECT>";
    m_pPrefs->ExpandSection(section, GUID{});
    EXPECT_EQ(Utf8(section), "Projects\\");
}

TEST_F(UserPreferencesTest, RemoveKeysTakesTheKeyAndWhatIsBelowIt)
{
    for (const wchar_t* szSection : {L"View", L"View\\Panes", L"ViewOptions"})
        m_pPrefs->SetString(szSection, L"A", L"1");
    m_pPrefs->SetString(L"View", L"", L"self");
    m_changes.clear();
    m_pPrefs->RemoveKeys(L"View", L"");
    EXPECT_FALSE(m_pPrefs->Exists(L"View", L""));
    EXPECT_FALSE(m_pPrefs->Exists(L"View", L"A"));
    EXPECT_FALSE(m_pPrefs->Exists(L"View\\Panes", L"A"));
    EXPECT_TRUE(m_pPrefs->Exists(L"ViewOptions", L"A")) << "a sibling section whose name starts alike stays";
    EXPECT_TRUE(m_changes.empty());

    m_pPrefs->SetString(L"Sim", L"{1}", L"1");
    m_pPrefs->SetString(L"Sim", L"{2}", L"2");
    m_pPrefs->SetString(L"Simple", L"{3}", L"3");
    m_pPrefs->RemoveKeysWithPrefix(L"Sim", L"{1");
    EXPECT_EQ(Keys(L"Sim"), std::vector<std::string>{"{2}"});
    m_pPrefs->RemoveKeysWithPrefix(L"Sim", L"");
    EXPECT_TRUE(Keys(L"Sim").empty());
    EXPECT_TRUE(m_pPrefs->Exists(L"Simple", L"{3}"));
}

TEST_F(UserPreferencesTest, TermSavesTheGlobalStoreAndTheNextStartReadsIt)
{
    m_pPrefs->SetString(L"General", L"Theme", L"dark");
    m_pPrefs->SetDword(L"General", L"Count", 3);
    Stop();
    EXPECT_EQ(m_document.m_writes, 1);
    EXPECT_EQ(m_document.m_lastItemName, "UserPreferencesInfo");
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"Zorrin.zsettings"});

    Start();
    EXPECT_EQ(Utf8(m_pPrefs->GetString(L"General", L"Theme", L"")), "dark");
    EXPECT_EQ(m_pPrefs->GetDword(L"General", L"Count", 0), 3u);
    EXPECT_EQ(m_document.m_reads, 1);
    EXPECT_TRUE(m_pauses.empty());
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"Zorrin.zsettings"}) << "a good file is not backed up";
}

TEST_F(UserPreferencesTest, UnreadableFileIsBackedUpAtEachFailingStart)
{
    Stop();
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"Zorrin.zsettings"});
    m_document.m_readResult = -5;
    m_document.m_reads = 0;
    Start();
    EXPECT_EQ(m_document.m_reads, UserPreferences::kLoadAttempts);
    EXPECT_EQ(m_pauses, std::vector<std::uint32_t>(5, 500));
    m_pPrefs->SetString(L"General", L"Theme", L"light");
    EXPECT_EQ(Utf8(m_pPrefs->GetString(L"General", L"Theme", L"")), "light") << "starts with an empty store";
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"Zorrin.zsettings", "Zorrin.zsettings.backup1700000000"}));

    m_pPrefs->Destroy(); // a crash: nothing saved
    m_pPrefs = nullptr;
    m_now += 3;
    Start();
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"Zorrin.zsettings", "Zorrin.zsettings.backup1700000000",
                                                         "Zorrin.zsettings.backup1700000003"}));
}

TEST_F(UserPreferencesTest, OnlyOneUserPreferencesItemIsAccepted)
{
    Stop();
    CSmartPtr<IZObject> store = Create(ZObjectType_UserPreferences);
    CSmartPtr<IZObject> other = Create(ZObjectType_Folder);
    using Items = std::vector<IUserPreferencesDocument::Item>;
    struct Case
    {
        const char* what;
        Items items;
        bool bLoaded;
    };
    const Case cases[] = {
        {"name case ignored", Items{{L"userpreferencesinfo", {CSmartPtr<IPersistable>(store.Get())}}}, true},
        {"other item name", Items{{L"Preferences", {CSmartPtr<IPersistable>(store.Get())}}}, false},
        {"two objects",
         Items{{L"UserPreferencesInfo", {CSmartPtr<IPersistable>(store.Get()), CSmartPtr<IPersistable>(store.Get())}}},
         false},
        {"another type", Items{{L"UserPreferencesInfo", {CSmartPtr<IPersistable>(other.Get())}}}, false},
        {"second item",
         Items{{L"UserPreferencesInfo", {CSmartPtr<IPersistable>(store.Get())}}, {L"Extra", {}}}, false},
    };
    m_pPrefs = UserPreferences::Create({m_path, [](std::uint32_t) {}, [] { return std::int64_t(0); }});
    for (const Case& c : cases)
    {
        m_document.m_pItems = &c.items;
        EXPECT_EQ(m_pPrefs->Load(), c.bLoaded) << c.what;
    }
    m_document.m_pItems = nullptr;
}

TEST_F(UserPreferencesTest, MissingFileStartsEmptyWithoutReadingOrBackup)
{
    EXPECT_EQ(m_document.m_reads, 0);
    EXPECT_FALSE(m_pPrefs->Load());
    EXPECT_TRUE(FolderEntries().empty());
    EXPECT_TRUE(m_pauses.empty());
}

TEST_F(UserPreferencesTest, ConsoleProgramNeverReadsNorWritesTheFile)
{
    m_pPrefs->SetString(L"General", L"Theme", L"dark");
    Stop();
    m_document.m_reads = 0;
    m_document.m_writes = 0;
    m_env.m_bConsole = true;
    Start();
    EXPECT_EQ(m_document.m_reads, 0);
    EXPECT_EQ(Utf8(m_pPrefs->GetString(L"General", L"Theme", L"default")), "default");
    m_pPrefs->SetString(L"General", L"Theme", L"console");
    EXPECT_EQ(Utf8(m_pPrefs->GetString(L"General", L"Theme", L"")), "console");
    EXPECT_FALSE(m_pPrefs->Save());
    Stop();
    EXPECT_EQ(m_document.m_writes, 0);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"Zorrin.zsettings"}) << "no backup either";
    EXPECT_EQ(m_document.m_files.begin()->second.count(ROString("General\\Theme")), 1u);
}

TEST_F(UserPreferencesTest, WithoutStoresReadersGiveDefaultsAndTheInstanceIsPublished)
{
    Stop();
    UserPreferences* pBare = UserPreferences::Create({m_path, {}, {}});
    EXPECT_EQ(IUserPreferences::Get(), pBare);
    pBare->SetString(L"A", L"B", L"c");
    EXPECT_EQ(Utf8(pBare->GetString(L"A", L"B", L"d")), "d");
    EXPECT_FALSE(pBare->Save());
    pBare->Destroy();
    EXPECT_EQ(IUserPreferences::Get(), nullptr);

    ZorrinConfig::SetAppName(L"Zorrin");
    UserPreferences* pDefault = UserPreferences::Create();
    const std::string path = Utf8(pDefault->GetFilePath());
    EXPECT_EQ(path.substr(path.size() - std::string("\\Zorrin\\Zorrin.zsettings").size()), "\\Zorrin\\Zorrin.zsettings");
    pDefault->Destroy();
}
} // namespace
