// The project service's per-user settings document, the resolved project folders, the recent
// lists and the window title.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "base/fs/NativePath.h"
#include "base/fs/Path.h"
#include "common/LogTestDoubles.h"
#include "common/NullPersistService.h"
#include "common/ProjectTestDoubles.h"
#include "common/QuietProjectEnvironment.h"
#include "core/api/AutomationMode.h"
#include "core/api/ZorrinConfig.h"
#include "core/project/IUserProjectSettingsDocument.h"
#include "core/project/PerUserFiles.h"
#include "core/project/ProjectManager.h"
#include "core/project/ProjectPlatforms.h"
#include "core/services/IPersistService.h"

namespace
{
using namespace ptest;

// Reads give m_items (with m_readResult); writes are kept.
class TestSettingsDocument : public pstest::NullPersistService, public IUserProjectSettingsDocument
{
public:
    int ReadUserProjectSettings(const CStdStr<wchar_t>& in_path, std::vector<Item>& io_items) override
    {
        m_reads.push_back(Utf8(in_path));
        io_items.insert(io_items.end(), m_items.begin(), m_items.end());
        return m_readResult;
    }
    int WriteUserProjectSettings(const CStdStr<wchar_t>& in_path, const std::vector<Item>& in_items) override
    {
        m_writes.push_back(Utf8(in_path));
        m_written = in_items;
        return m_writeResult;
    }

    std::vector<Item> m_items;
    std::vector<Item> m_written;
    std::vector<std::string> m_reads;
    std::vector<std::string> m_writes;
    int m_readResult = 1;
    int m_writeResult = 1;
};

class ProjectUserSettings : public ProjectFixture
{
protected:
    ProjectUserSettings()
    {
        char pattern[] = "/tmp/zorrin-pm-settings-XXXXXX";
        const char* pszFolder = ::mkdtemp(pattern);
        m_native = pszFolder ? pszFolder : "/tmp";
        m_folder = za::NativePath::FromNative(m_native) + L"\\";
        m_env.m_services.Serve(ServiceId::PersistService, &m_document);
        m_project->SetName(L"Game");
        m_manager.m_project = m_project.Get();
        m_manager.m_projectPath = m_folder + L"Game.zproj";
        ZorrinConfig::SetAppName(L"Zorrin");
    }
    ~ProjectUserSettings() override
    {
        m_manager.m_project = nullptr;
        m_env.m_services.Serve(ServiceId::PersistService, nullptr);
        std::error_code error;
        std::filesystem::remove_all(m_native, error);
    }

    CSmartPtr<IZObject> Settings() { return Create(ZObjectType_UserProjectSettings); }
    static IUserProjectSettingsDocument::Item Section(const wchar_t* in_pszName,
                                                      std::vector<CSmartPtr<IZObject>> in_objects)
    {
        IUserProjectSettingsDocument::Item item;
        item.name = in_pszName;
        for (const CSmartPtr<IZObject>& object : in_objects)
            item.objects.emplace_back(object.Get());
        return item;
    }
    void Touch(const std::string& in_relative) { std::ofstream(m_native + "/" + in_relative) << "x"; }
    void MakeFolder(const std::string& in_relative) { std::filesystem::create_directories(m_native + "/" + in_relative); }
    std::string SettingsFileName() const
    {
        return Utf8(za::Path(m_manager.GetUserProjectSettingsPath()).GetFileName());
    }

    TestSettingsDocument m_document;
    zatest::FakeUserPreferences m_prefs;
    ProjectManager m_manager{ptest::QuietProjectEnvironment()};
    std::string m_native;
    CStdStr<wchar_t> m_folder;
};
} // namespace

TEST_F(ProjectUserSettings, FileIsTheProjectNamedForTheLoginBesideIt)
{
    const CStdStr<wchar_t> user = PerUserFiles::GetUserNameForFiles();
    ASSERT_FALSE(user.empty());
    EXPECT_EQ(Utf8(m_manager.GetUserProjectSettingsPath()), Utf8(m_folder + L"Game." + user + L".zsettings"));
    m_manager.m_projectPath.clear();
    EXPECT_TRUE(m_manager.GetUserProjectSettingsPath().empty());
}

TEST_F(ProjectUserSettings, LoadingKeepsTheLastQualifyingSectionAndStopsAtTheFirstOther)
{
    Touch(SettingsFileName());
    const CSmartPtr<IZObject> first = Settings();
    const CSmartPtr<IZObject> second = Settings();
    const CSmartPtr<IZObject> after = Settings();
    const CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"S");
    const struct
    {
        std::vector<IUserProjectSettingsDocument::Item> items;
        IZObject* expected;
    } cases[] = {
        {{Section(L"UserProjectSettingsInfo", {first}), Section(L"userprojectsettingsinfo", {second})}, second.Get()},
        {{Section(L"UserProjectSettingsInfo", {first}), Section(L"Other", {second}),
          Section(L"UserProjectSettingsInfo", {after})},
         first.Get()},
        {{Section(L"UserProjectSettingsInfo", {first}), Section(L"UserProjectSettingsInfo", {second, after})},
         first.Get()},
        {{Section(L"UserProjectSettingsInfo", {sound})}, nullptr},
        {{}, nullptr},
    };
    for (const auto& c : cases)
    {
        m_manager.m_userProjectSettings = nullptr;
        m_document.m_items = c.items;
        EXPECT_EQ(m_manager.LoadUserProjectSettings(), c.expected != nullptr);
        EXPECT_EQ(m_manager.m_userProjectSettings.Get(), c.expected);
    }
    EXPECT_TRUE(m_env.m_log.empty());
}

TEST_F(ProjectUserSettings, AnUnreadableFileIsLoggedAndAMissingOneIsNotRead)
{
    EXPECT_FALSE(m_manager.LoadUserProjectSettings());
    EXPECT_TRUE(m_document.m_reads.empty());

    Touch(SettingsFileName());
    const CSmartPtr<IZObject> partial = Settings();
    m_document.m_items = {Section(L"UserProjectSettingsInfo", {partial})};
    m_document.m_readResult = static_cast<int>(PersistResult::XmlError);
    EXPECT_FALSE(m_manager.LoadUserProjectSettings()) << "nothing is taken from a document that failed";
    EXPECT_EQ(m_manager.m_userProjectSettings.Get(), nullptr);
    ASSERT_EQ(m_env.m_logger.m_items.size(), 1u);
    EXPECT_STREQ(m_env.m_logger.m_items[0].pDefinition->m_id.c_str(), "CorruptedUserProjectSettingsFile");
    EXPECT_NE(m_env.m_log[0].find(Utf8(m_manager.GetUserProjectSettingsPath())), std::string::npos);
}

TEST_F(ProjectUserSettings, SavingWritesOneSectionOutsideTheConsoleProgram)
{
    EXPECT_FALSE(m_manager.SaveUserProjectSettings()) << "no settings object";
    const CSmartPtr<IZObject> settings = Settings();
    m_manager.m_userProjectSettings = settings;

    m_env.m_bConsole = true;
    m_manager.m_userSettingsNeedSave = true;
    EXPECT_FALSE(m_manager.SaveUserProjectSettings());
    EXPECT_TRUE(m_document.m_writes.empty());
    EXPECT_TRUE(m_manager.m_userSettingsNeedSave);

    m_env.m_bConsole = false;
    EXPECT_TRUE(m_manager.SaveUserProjectSettings());
    EXPECT_FALSE(m_manager.m_userSettingsNeedSave);
    ASSERT_EQ(m_document.m_writes, std::vector<std::string>{Utf8(m_manager.GetUserProjectSettingsPath())});
    ASSERT_EQ(m_document.m_written.size(), 1u);
    EXPECT_EQ(Utf8(m_document.m_written[0].name), "UserProjectSettingsInfo");
    ASSERT_EQ(m_document.m_written[0].objects.size(), 1u);
    EXPECT_EQ(m_document.m_written[0].objects[0].Get(), static_cast<IPersistable*>(settings.Get()));

    m_document.m_writeResult = -1;
    m_manager.m_userSettingsNeedSave = true;
    EXPECT_FALSE(m_manager.SaveUserProjectSettings()) << "a failed write is no success";
    EXPECT_FALSE(m_manager.m_userSettingsNeedSave);
}

TEST_F(ProjectUserSettings, FoldersResolveOverridesAgainstTheProjectFolder)
{
    za::Path projectFolder(m_folder);
    const CStdStr<wchar_t> parent = projectFolder.RemoveTrailingSeparator().GetParent();
    const struct
    {
        bool active;
        const wchar_t* overridePath;
        const wchar_t* stored;
        CStdStr<wchar_t> expected;
    } cases[] = {
        {false, L"", L"", m_folder + L"Originals\\"},
        {true, L"", L"", m_folder + L"Originals\\"},
        {true, L"", L"Sources", m_folder + L"Originals\\"},
        {false, L"Ignored", L"Sources", m_folder + L"Sources\\"},
        {true, L"..\\Shared\\.\\Audio", L"Sources", za::Path::Combine({parent, L"Shared\\Audio"}).GetFullPath() + L"\\"},
        {true, L"Z:\\data\\orig\\\\", L"", L"Z:\\data\\orig\\"},
    };
    for (const auto& c : cases)
    {
        m_project->SetRootFolder(IZProject::Root_Originals, c.stored);
        m_manager.m_rootOverrideActive[0] = c.active;
        m_manager.m_rootOverridePath[0] = c.overridePath;
        m_manager.ResolveProjectFolders();
        EXPECT_EQ(Utf8(m_manager.m_rootFolders[0]), Utf8(c.expected)) << Utf8(c.overridePath);
        EXPECT_EQ(Utf8(m_manager.m_rootFolders[1]), Utf8(m_folder + L".cache\\"));
        EXPECT_EQ(Utf8(m_manager.m_projectFolder), Utf8(m_folder));
    }
    EXPECT_EQ(Utf8(m_manager.GetProjectAddonsDirectory()), Utf8(m_folder + L"Add-ons"));
}

TEST_F(ProjectUserSettings, OverridesComeFromThePreferencesExceptInTheConsoleProgram)
{
    m_prefs.SetBool(L"OverrideCacheFolder\\<PROJECT>", L"Active", true);
    m_prefs.SetString(L"OverrideCacheFolder\\<PROJECT>", L"Path", L"Build\\Cache");
    m_manager.OnOverrideChanged(IZProject::Root_Cache);
    EXPECT_EQ(Utf8(m_manager.m_rootFolders[1]), Utf8(m_folder + L"Build\\Cache\\"));

    m_env.m_bConsole = true;
    m_manager.SetOriginalDirectoryFromCmdLine(IZProject::Root_Cache, L"Z:\\ci\\cache");
    m_manager.OnOverrideChanged(IZProject::Root_Cache);
    EXPECT_EQ(Utf8(m_manager.m_rootFolders[1]), "Z:\\ci\\cache\\") << "the command line's folder stays";
    EXPECT_TRUE(m_prefs.values.count(L"OverrideCacheFolder\\<PROJECT>|Path"));
    EXPECT_EQ(Utf8(m_prefs.values[L"OverrideCacheFolder\\<PROJECT>|Path"]), "Build\\Cache");
}

TEST_F(ProjectUserSettings, RecentProjectsKeepThirteenAndCompareLetterCase)
{
    std::vector<CStdStr<wchar_t>> list;
    for (int n = 1; n <= 14; ++n)
        ProjectManager::MoveToFrontOfRecentList(CStdStr<wchar_t>(L"P") + std::to_wstring(n).c_str(), list);
    ASSERT_EQ(list.size(), 13u);
    EXPECT_EQ(Utf8(list.front()), "P14");
    EXPECT_EQ(Utf8(list.back()), "P2") << "the oldest went out";

    ProjectManager::MoveToFrontOfRecentList(L"P5", list);
    EXPECT_EQ(list.size(), 13u);
    EXPECT_EQ(Utf8(list[0]), "P5");
    EXPECT_EQ(std::count(list.begin(), list.end(), CStdStr<wchar_t>(L"P5")), 1);
    ProjectManager::MoveToFrontOfRecentList(L"p5", list);
    EXPECT_EQ(Utf8(list[0]), "p5");
    EXPECT_EQ(Utf8(list[1]), "P5") << "another letter case is another entry";
}

TEST_F(ProjectUserSettings, RecentListsReadOnlyExistingEntriesAndHideThoseThatGoAway)
{
    Touch("A.zproj");
    Touch("B.zproj");
    MakeFolder("Roots/One");
    MakeFolder("Roots/Two");
    const CStdStr<wchar_t> a = m_folder + L"A.zproj";
    const CStdStr<wchar_t> b = m_folder + L"B.zproj";
    const CStdStr<wchar_t> one = m_folder + L"Roots\\One";
    const CStdStr<wchar_t> two = m_folder + L"Roots\\Two";
    m_prefs.SetString(L"RecentProjects", L"1", a);
    m_prefs.SetString(L"RecentProjects", L"2", m_folder + L"Missing.zproj");
    m_prefs.SetString(L"RecentProjects", L"3", one);
    m_prefs.SetString(L"RecentProjects", L"4", m_folder + L".\\A.zproj");
    m_prefs.SetString(L"RecentProjects", L"13", b);
    m_prefs.SetString(L"RecentProjects", L"14", b + L"x");
    m_prefs.SetString(L"RecentRoots", L"1", one);
    m_prefs.SetString(L"RecentRoots", L"2", a);
    m_prefs.SetString(L"RecentCacheRoots", L"1", two);
    m_prefs.SetString(L"RecentProjectRoots", L"2", two);
    m_manager.LoadRecentLists();

    std::vector<CStdStr<wchar_t>> list;
    m_manager.GetRecentProjects(list);
    EXPECT_EQ(list, (std::vector<CStdStr<wchar_t>>{a, b}));
    m_manager.GetRecentRoots(IZProject::Root_Originals, list);
    EXPECT_EQ(list, std::vector<CStdStr<wchar_t>>{one});
    m_manager.GetRecentRoots(IZProject::Root_Cache, list);
    EXPECT_EQ(list, std::vector<CStdStr<wchar_t>>{two});
    m_manager.GetRecentProjectRoots(list);
    EXPECT_EQ(list, std::vector<CStdStr<wchar_t>>{two});

    std::filesystem::remove(m_native + "/A.zproj");
    m_manager.GetRecentProjects(list);
    EXPECT_EQ(list, std::vector<CStdStr<wchar_t>>{b});
    EXPECT_EQ(m_prefs.values[L"RecentProjects|1"], a) << "pruning leaves the stored list alone";
}

TEST_F(ProjectUserSettings, TheMostRecentRootRewritesItsSection)
{
    m_prefs.SetString(L"RecentCacheRoots", L"1", L"Z:\\old");
    m_prefs.SetString(L"RecentCacheRoots", L"7", L"Z:\\stale");
    m_manager.m_recentRoots[1] = {L"Z:\\old", L"Z:\\x"};
    m_manager.SetMostRecentRoot(IZProject::Root_Cache, L"Z:\\x");
    m_manager.SetMostRecentRoot(IZProject::Root_Cache, L"Z:\\new");
    std::vector<std::string> stored;
    for (const auto& [key, value] : m_prefs.values)
        stored.push_back(Utf8(CStdStr<wchar_t>(key.c_str())) + "=" + Utf8(value));
    EXPECT_EQ(stored, (std::vector<std::string>{"RecentCacheRoots|1=Z:\\new", "RecentCacheRoots|2=Z:\\x",
                                                "RecentCacheRoots|3=Z:\\old"}));
}

TEST_F(ProjectUserSettings, TitleNamesProjectStateApplicationAndVersion)
{
    m_project->ClearDirty();
    const std::string clean = Utf8(m_manager.GetProjectDisplayTitle());
    ASSERT_EQ(clean.rfind("Game - Zorrin ", 0), 0u) << clean;
    const std::string version = clean.substr(14, clean.size() - 15);
    EXPECT_EQ(clean.back(), ' ');
    EXPECT_FALSE(version.empty());
    EXPECT_EQ(version.find(' '), std::string::npos) << clean;

    m_manager.m_sourceControlStatus = L"[Locked:ann]";
    m_manager.SetCustomTitleBarText(L"branch");
    m_project->MarkModified();
    EXPECT_EQ(Utf8(m_manager.GetProjectDisplayTitle()), "Game.zproj - [Locked:ann] - Zorrin " + version + "  branch")
        << "changes count once the project file exists";
    Touch("Game.zproj");
    EXPECT_EQ(Utf8(m_manager.GetProjectDisplayTitle()), "Game.zproj* - [Locked:ann] - Zorrin " + version + "  branch");

    Dv_SetAutomationMode(true);
    m_manager.m_project = nullptr;
    EXPECT_EQ(Utf8(m_manager.GetProjectDisplayTitle()), "AUTOMATION MODE - Zorrin " + version + "  branch");
    Dv_SetAutomationMode(false);
}

TEST_F(ProjectUserSettings, AStatusForAnotherFileLeavesTheTitleAlone)
{
    std::vector<std::string> heard;
    struct Listener
    {
        std::vector<std::string>* pHeard;
        void On(CNotifyItemBase* in_pItem) { pHeard->push_back(in_pItem->GetName().c_str()); }
    } listener{&heard};
    m_pNotify->Register(NotifyHelper::rosProject, NotifyHandler(&listener, &Listener::On));
    m_manager.Init();
    const CStdStr<wchar_t> before = m_manager.GetProjectDisplayTitle();
    SourceControlNotifications::GetStatusFinishedParam payload(SourceControlNotifications::rosGetStatusFinished);
    payload.m_filePath = m_folder + L"Other.zproj";
    payload.m_status = L"Checked out";
    m_pNotify->Notify(SourceControlNotifications::rosSourceControl, &payload);
    EXPECT_EQ(Utf8(m_manager.GetProjectDisplayTitle()), Utf8(before));
    EXPECT_TRUE(heard.empty());
    m_manager.m_project = nullptr;
    m_manager.Term();
    m_pNotify->Unregister(NotifyHelper::rosProject, NotifyHandler(&listener, &Listener::On));
}

TEST_F(ProjectUserSettings, LatestLanguageAndPlatformFallBackToTheProjectsOwn)
{
    for (const wchar_t* pszName : {L"English(US)", L"French(France)"})
        ASSERT_TRUE(m_project->AddLanguage(Language(pszName).Get()));
    const std::uint32_t english = m_project->GetLanguageID(L"English(US)");
    const std::uint32_t french = m_project->GetLanguageID(L"French(France)");
    m_project->SetDefaultLanguage(french, false);

    m_manager.RestoreLatestLanguage();
    EXPECT_EQ(m_manager.CurrentLanguageID(), english) << "English(US) without a stored language";
    m_prefs.SetDword(L"General\\<PROJECT>", L"LatestLanguage", 12345);
    m_manager.RestoreLatestLanguage();
    EXPECT_EQ(m_manager.CurrentLanguageID(), french) << "an unknown language gives the reference language";

    m_manager.RestoreLatestPlatform();
    EXPECT_EQ(m_manager.CurrentPlatformGUID(), GUID{}) << "no platform";
    const GUID windows = m_project->AddPlatform(L"Windows", Platforms::FindInfo(L"Windows"), GUID{});
    const GUID mac = m_project->AddPlatform(L"Mac", Platforms::FindInfo(L"Mac"), GUID{});
    m_prefs.SetString(L"General\\<PROJECT>", L"LatestPlatform", L"Mac");
    m_manager.RestoreLatestPlatform();
    EXPECT_EQ(m_manager.CurrentPlatformGUID(), mac);
    m_prefs.SetString(L"General\\<PROJECT>", L"LatestPlatform", L"Gone");
    m_manager.RestoreLatestPlatform();
    EXPECT_EQ(m_manager.CurrentPlatformGUID(), m_project->GetPlatforms().front()->GetGuid());
    EXPECT_TRUE(m_manager.CurrentPlatformGUID() == windows || m_manager.CurrentPlatformGUID() == mac);
}

TEST_F(ProjectUserSettings, NewSoundsStartWithTheVolumeTheUserStored)
{
    const std::uint32_t soundClass = ZObjectHelpers::GetClassInfo(ZObjectType_Sound).classId;
    CSmartPtr<DefaultPropertySet> defaults = m_manager.m_defaultValues.CreateDefaultPropertySet(soundClass);
    defaults->PushStateFlags(IPropertySet::State_CreateOnDemand);
    defaults->SetValue(PropertyDescriptor(GUID{}, ROString("Volume")), za::Variant(0.0));
    defaults->PopStateFlags(IPropertySet::State_CreateOnDemand);
    m_manager.m_defaultValues.SetProjectDefaults(defaults.Get());
    auto volume = [&defaults] {
        za::Variant value;
        defaults->GetValue(PropertyDescriptor(GUID{}, ROString("Volume")), value);
        za::VariantChangeType(value, za::VT_R8);
        return value;
    };

    const CSmartPtr<IZObject> settings = Settings();
    m_manager.m_userProjectSettings = settings;
    m_manager.OverrideDefaultsWithUserProjectSettings();
    EXPECT_TRUE(volume() == za::Variant(0.0)) << "nothing stored, nothing applied";

    settings->PushStateFlags(IPropertySet::State_CreateOnDemand);
    ASSERT_TRUE(settings->SetValue(PropertyDescriptor(GUID{}, ROString("DefaultSoundVolume")), za::Variant(-6.0)));
    settings->PopStateFlags(IPropertySet::State_CreateOnDemand);
    Touch(SettingsFileName());
    m_document.m_items = {Section(L"UserProjectSettingsInfo", {settings})};
    m_manager.m_userProjectSettings = nullptr;
    ASSERT_TRUE(m_manager.LoadUserProjectSettings());
    EXPECT_TRUE(volume() == za::Variant(-6.0));
}
