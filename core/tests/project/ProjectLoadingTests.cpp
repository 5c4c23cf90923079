// Opening a project: the schema check and its migration, the project document's checks, the
// media-ids document, the second-instance check, a settings-only load, the per-user and
// statistics file names, and that every suspension the load starts ends whatever the outcome.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <regex>

#include "base/fs/NativePath.h"
#include "base/tests/common/TempDir.h"
#include "common/ProjectTestDoubles.h"
#include "common/QuietProjectEnvironment.h"
#include "common/ScopedRuntimeDir.h"
#include "common/WorkUnitDocumentDoubles.h"
#include "core/objectmodel/IZWorkUnit.h"
#include "core/project/IProjectLoadProgress.h"
#include "core/project/IZProject.h"
#include "core/project/PerUserFiles.h"
#include "core/project/ProjectInstanceLock.h"
#include "core/project/ProjectManager.h"
#include "core/repository/services/LumbraLock.h"
#include "core/services/notifications/NotifyChannels.h"
#include "persist/service/IValidationCache.h"

namespace
{
using namespace ptest;
using Result = ProjectManager::ProjectManagerResult;

// The project's documents as the test describes them: schema versions, what migrating and
// backing up do, and what was asked of each.
class LoadingDocuments final : public wutest::TestDocuments
{
public:
    void CollectProjectDocuments(const CStdStr<wchar_t>&, std::vector<CStdStr<wchar_t>>& out_all,
                                 std::vector<CStdStr<wchar_t>>& io_toMigrate, int& out_minVersion) override
    {
        ++m_collects;
        out_all = m_toMigrate;
        io_toMigrate.insert(io_toMigrate.end(), m_toMigrate.begin(), m_toMigrate.end());
        out_minVersion = m_minVersion;
    }
    bool BackupProject(const CStdStr<wchar_t>&, const std::vector<CStdStr<wchar_t>>&) override
    {
        m_calls.push_back("backup");
        return m_bBackupWorks;
    }
    bool MigrateProject(int in_version, const CStdStr<wchar_t>&, const std::vector<CStdStr<wchar_t>>& in_documents,
                        void*, IProjectLoadLogger*, CStdStr<wchar_t>& out_errorText) override
    {
        m_calls.push_back("migrate " + std::to_string(in_version) + " " + std::to_string(in_documents.size()));
        if (m_onMigrate)
            m_onMigrate();
        if (!m_bMigrationWorks)
            out_errorText = L"step 91 failed";
        return m_bMigrationWorks;
    }

    void ReadDocumentsAhead(const std::vector<CStdStr<wchar_t>>& in_paths) override
    {
        for (const CStdStr<wchar_t>& path : in_paths)
            m_readAhead.push_back(path.c_str());
    }

    int m_minVersion = 97;
    std::vector<CStdStr<wchar_t>> m_toMigrate;
    // What migrating does to the files on disk.
    std::function<void()> m_onMigrate;
    std::vector<std::wstring> m_readAhead;
    bool m_bBackupWorks = true;
    bool m_bMigrationWorks = true;
    int m_collects = 0;
    std::vector<std::string> m_calls;
};

class LoadingValidationCache final : public IValidationCache
{
public:
    bool Init() override { return true; }
    bool Term() override { return true; }
    void Destroy() override {}
    bool IsValidated(const za::Path&) override { return false; }
    void SetValidated(const za::Path&) override {}
    void Load(const za::Path& in_cacheFile) override { m_loaded.push_back(in_cacheFile.GetFullPath().c_str()); }
    void Save() override { ++m_saves; }
    za::Path GetCacheFile() const override { return m_loaded.empty() ? za::Path() : za::Path(m_loaded.back()); }
    std::vector<std::wstring> m_loaded;
    int m_saves = 0;
};

// Answers every message box with the test's button, recording the messages.
class AnsweringHost final : public ktest::TestService, public IUiHost
{
public:
    int MessageBoxEx(const CStdStr<wchar_t>& in_text, const CStdStr<wchar_t>&, std::uint32_t, std::uintptr_t) override
    {
        m_messages.push_back(Utf8(in_text));
        return m_answer;
    }
    bool RunOnMainThread(void (*)(void*), void*, bool) override { return false; }
    int m_answer = 1;
    std::vector<std::string> m_messages;
};

class RecordingProgress final : public IProjectLoadProgress
{
public:
    void SetCurrentOperation(const CStdStr<wchar_t>& in_text) override { m_texts.push_back(Utf8(in_text)); }
    std::vector<std::string> m_texts;
};

class ProjectLoading : public ProjectFixture
{
protected:
    ProjectLoading()
    {
        m_classes.Declare(kProjectClass, R"(<Property Name="MediaIDsInSingleFile" Type="bool"><DefaultValue>false</DefaultValue></Property>)");
        m_folder = za::NativePath::FromNative(m_root).c_str();
        m_projectPath = m_folder + L"\\Game.zproj";
        std::ofstream(m_root + "/Game.zproj", std::ios::binary) << "project";

        m_env.m_services.Serve(ServiceId::PersistService, &m_documents);
        m_env.m_services.Serve(ServiceId::ValidationCache, &m_validation);
        m_env.m_services.Serve(ServiceId::LumbraLock, &m_lumbra);
        m_env.m_services.Serve(ServiceId::UiHost, &m_host);
        m_pNotify->Register(NotifyHelper::rosProject, NotifyHandler(this, &ProjectLoading::OnProject));

        m_english = Language(L"English");
        m_french = Language(L"French");
        m_project->AddLanguage(m_english.Get());
        m_project->AddLanguage(m_french.Get());
        m_project->SetDefaultLanguage(m_project->GetLanguageID(L"English"), false);
        ServeProject("ProjectInfo");
    }
    ~ProjectLoading() override
    {
        m_pNotify->Unregister(NotifyHelper::rosProject, NotifyHandler(this, &ProjectLoading::OnProject));
        m_manager.CloseProject();
        m_manager.m_topWorkUnits.clear();
        m_manager.m_userProjectSettings = nullptr;
        for (unsigned id : {ServiceId::PersistService, ServiceId::ValidationCache, ServiceId::LumbraLock,
                            ServiceId::UiHost})
            m_env.m_services.Serve(id, nullptr);
    }

    // The project document holds the fixture's project in a section of that name; reading it
    // installs the project as the persistence handler does.
    void ServeProject(const char* in_pszSection)
    {
        wutest::Document& document = m_documents.m_documents[m_projectPath];
        document.info.Type = Persist::DocumentType_Project;
        const std::string section = in_pszSection;
        document.make = [this, section] {
            m_manager.SetLoadedProject(m_project.Get());
            ElementGroups groups(1);
            groups[0].name = section;
            groups[0].objects.emplace_back(static_cast<IPersistable*>(m_project.Get()));
            return groups;
        };
    }

    void OnProject(CNotifyItemBase* in_pItem) { m_events.push_back(in_pItem->GetName().c_str()); }

    Result Load(bool in_bSettingsOnly = false, bool in_bAllowMigration = true,
                ProjectManager::ProjectMigrationType in_type = ProjectManager::MigrateSilently)
    {
        m_details = {};
        bool bCacheMissing = false;
        bool bCacheDeleted = false;
        const Result result = m_manager.LoadProject(m_projectPath, in_bSettingsOnly, in_bAllowMigration, in_type,
                                                    &m_progress, nullptr, m_details, bCacheMissing, bCacheDeleted);
        m_pNotify->ProcessPending();
        return result;
    }

    // Whatever the outcome, the load leaves nothing suspended or held.
    void ExpectNothingLeftHeld()
    {
        EXPECT_FALSE(m_manager.m_loadLock.IsLocked());
        EXPECT_FALSE(m_lumbra.IsLocked());
        EXPECT_EQ(m_manager.m_pKeptListings, nullptr) << "folder listings outlive the load";
        const std::size_t before = m_events.size();
        NotifyData probe(NotifyHelper::rosStatusChanged);
        m_pNotify->Notify(NotifyHelper::rosProject, &probe);
        EXPECT_EQ(m_events.size(), before + 1) << "notifications still suspended";
    }

    std::size_t LoggedCount(const char* in_pszId) const
    {
        std::size_t count = 0;
        for (const auto& item : m_env.m_logger.m_items)
            count += std::string(item.pDefinition->m_id.c_str()) == in_pszId ? 1 : 0;
        return count;
    }

    zatest::TempDir m_scratch;
    std::string m_root = m_scratch.Native();
    // The instance lock of an open project lives in the runtime folder.
    ktest::ScopedRuntimeDir m_runtime{m_root + "/run"};
    std::wstring m_folder;
    std::wstring m_projectPath;
    LoadingDocuments m_documents;
    LoadingValidationCache m_validation;
    LumbraLock m_lumbra;
    AnsweringHost m_host;
    RecordingProgress m_progress;
    CSmartPtr<IZObject> m_english;
    CSmartPtr<IZObject> m_french;
    ProjectManager::LoadErrorDetails m_details;
    std::vector<std::string> m_events;
    ProjectManager m_manager{ptest::QuietProjectEnvironment()};
};
} // namespace

TEST_F(ProjectLoading, ACurrentProjectOpensWithItsEventsPerUserCacheAndContent)
{
    m_project->SetName(L"Old name");
    ASSERT_EQ(Load(), ProjectManager::Success);
    EXPECT_TRUE(m_documents.m_calls.empty()) << "nothing backed up or migrated";
    EXPECT_EQ(m_manager.m_project.Get(), static_cast<IZObject*>(m_project.Get()));
    EXPECT_EQ(Utf8(m_project->GetName()), "Game");
    EXPECT_EQ(m_events, (std::vector<std::string>{"Loaded", "LoadingStarted", "PostLoaded"}))
        << "Loaded is sent at once, the other two are posted";
    EXPECT_EQ(m_progress.m_texts.front(), "Initializing...");
    EXPECT_EQ(m_progress.m_texts.back(), "Finalizing...");

    const std::wstring cache = m_folder + L"\\Game." + PerUserFiles::GetUserNameForFiles().c_str() + L".validationcache";
    EXPECT_EQ(m_validation.m_loaded, std::vector<std::wstring>{cache});
    EXPECT_EQ(m_validation.m_saves, 1);
    EXPECT_TRUE(m_manager.m_userProjectSettings) << "fresh user settings when none are stored";
    EXPECT_TRUE(m_manager.m_userSettingsNeedSave);
    CSmartPtr<IZObject> conversions;
    EXPECT_TRUE(m_manager.GetDefaultWorkUnit(ZObjectCategories::ConversionSettings, conversions));
    EXPECT_TRUE(m_manager.m_instanceLock.IsHeld());
    ExpectNothingLeftHeld();

    m_manager.CloseProject();
    EXPECT_FALSE(m_manager.m_instanceLock.IsHeld()) << "closing lets other processes open it";
}

TEST_F(ProjectLoading, SchemaVersionsOutsideTheReadableRangeAreRefusedWithoutWritingAnything)
{
    struct Case
    {
        int version;
        bool bConsole;
        bool bAllowMigration;
        ProjectManager::ProjectMigrationType type;
        Result expected;
        bool bMessage;
    };
    const Case cases[] = {
        {98, false, true, ProjectManager::MigrateSilently, ProjectManager::SavedWithNewerVersion, false},
        {19, false, true, ProjectManager::MigrateSilently, ProjectManager::LoadDeclined, true},
        {30, true, true, ProjectManager::MigrateSilently, ProjectManager::LoadDeclined, false},
        {90, false, true, ProjectManager::DoNotMigrate, ProjectManager::LoadDeclined, false},
        {90, false, false, ProjectManager::MigrateSilently, ProjectManager::LoadDeclined, false},
        // Needs the legacy migrator, which this platform lacks: said so, nothing copied.
        {40, false, true, ProjectManager::MigrateSilently, ProjectManager::LoadDeclined, true},
        {40, true, true, ProjectManager::MigrateSilently, ProjectManager::LoadDeclined, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.version);
        m_env.m_bConsole = c.bConsole;
        m_documents.m_minVersion = c.version;
        m_documents.m_toMigrate = c.version <= 96 ? std::vector<CStdStr<wchar_t>>{m_projectPath.c_str()}
                                                  : std::vector<CStdStr<wchar_t>>{};
        m_documents.m_calls.clear();
        m_documents.m_written.clear();
        m_host.m_messages.clear();
        m_events.clear();
        EXPECT_EQ(Load(false, c.bAllowMigration, c.type), c.expected);
        EXPECT_TRUE(m_documents.m_calls.empty());
        EXPECT_TRUE(m_documents.m_written.empty());
        EXPECT_EQ(m_host.m_messages.size(), c.bMessage ? 1u : 0u);
        EXPECT_FALSE(m_manager.m_project) << "a refused project is closed";
        EXPECT_EQ(std::count(m_events.begin(), m_events.end(), "Loaded"), 0);
        ExpectNothingLeftHeld();
    }
}

TEST_F(ProjectLoading, NothingToMigrateOpensEvenWhenMigrationIsNotAllowed)
{
    m_documents.m_minVersion = 97;
    EXPECT_EQ(Load(false, false, ProjectManager::DoNotMigrate), ProjectManager::Success);
}

TEST_F(ProjectLoading, AMigratedProjectIsBackedUpThenSavedBeforeTheLoadReturns)
{
    const std::filesystem::path unit = std::filesystem::path(m_root) / "Events" / "Old.zwu";
    std::filesystem::create_directories(unit.parent_path());
    std::ofstream(unit, std::ios::binary) << "work unit";
    const std::wstring unitPath = m_folder + L"\\Events\\Old.zwu";
    wutest::Document& document = m_documents.m_documents[unitPath];
    document.info.Type = Persist::DocumentType_WorkUnit;
    document.make = [this] {
        CSmartPtr<IZObject> workUnit = CreateWorkUnit(L"Old", ZObjectCategories::Events);
        ElementGroups groups(1);
        groups[0].name = "Events";
        groups[0].objects.emplace_back(workUnit.Get());
        return groups;
    };
    m_documents.m_minVersion = 90;
    m_documents.m_toMigrate = {m_projectPath.c_str(), unitPath.c_str()};

    ASSERT_EQ(Load(), ProjectManager::Success) << Utf8(m_details.errorMessage);
    EXPECT_EQ(m_documents.m_calls, (std::vector<std::string>{"backup", "migrate 90 2"}));
    std::set<std::wstring> written;
    for (const wutest::Written& entry : m_documents.m_written)
        written.insert(entry.path);
    EXPECT_TRUE(written.contains(m_projectPath));
    EXPECT_TRUE(written.contains(unitPath));
    EXPECT_FALSE(m_project->IsDirty());
}

// Migration rewrites the work-unit folders: the load reads them as migration left them, and
// names for reading ahead exactly the files it reads.
TEST_F(ProjectLoading, WorkUnitsThatMigrationAddsOrRemovesAreReadAsItLeftThem)
{
    const std::filesystem::path events = std::filesystem::path(m_root) / "Events";
    std::filesystem::create_directories(events);
    std::ofstream(events / "Old.zwu", std::ios::binary) << "work unit";
    std::ofstream(events / "Kept.zwu", std::ios::binary) << "work unit";
    const auto serve = [this](const wchar_t* in_pszName) {
        const std::wstring path = m_folder + L"\\Events\\" + in_pszName + L".zwu";
        wutest::Document& document = m_documents.m_documents[path];
        document.info.Type = Persist::DocumentType_WorkUnit;
        const std::wstring name = in_pszName;
        document.make = [this, name] {
            CSmartPtr<IZObject> workUnit = CreateWorkUnit(name.c_str(), ZObjectCategories::Events);
            ElementGroups groups(1);
            groups[0].name = "Events";
            groups[0].objects.emplace_back(workUnit.Get());
            return groups;
        };
        return path;
    };
    const std::wstring oldPath = serve(L"Old");
    const std::wstring keptPath = serve(L"Kept");
    const std::wstring newPath = serve(L"New");
    m_documents.m_minVersion = 90;
    m_documents.m_toMigrate = {oldPath.c_str()};
    m_documents.m_onMigrate = [&events] {
        std::filesystem::remove(events / "Old.zwu");
        std::ofstream(events / "New.zwu", std::ios::binary) << "work unit";
    };

    ASSERT_EQ(Load(), ProjectManager::Success) << Utf8(m_details.errorMessage);
    std::vector<std::wstring> workUnitsRead;
    for (const std::wstring& path : m_documents.m_reads)
        if (path.ends_with(L".zwu"))
            workUnitsRead.push_back(path);
    EXPECT_EQ(workUnitsRead, (std::vector<std::wstring>{keptPath, newPath}));
    EXPECT_EQ(m_documents.m_readAhead, workUnitsRead);
}

TEST_F(ProjectLoading, AFailedBackupOrMigrationStopsTheLoad)
{
    m_documents.m_minVersion = 90;
    m_documents.m_toMigrate = {m_projectPath.c_str()};
    m_documents.m_bBackupWorks = false;
    EXPECT_EQ(Load(), ProjectManager::ProjectNotWritable) << "old documents are never read unmigrated";
    EXPECT_EQ(m_documents.m_calls, std::vector<std::string>{"backup"});
    EXPECT_TRUE(m_documents.m_reads.empty());
    EXPECT_TRUE(m_documents.m_written.empty());
    ExpectNothingLeftHeld();

    m_documents.m_calls.clear();
    m_documents.m_bBackupWorks = true;
    m_documents.m_bMigrationWorks = false;
    EXPECT_EQ(Load(), ProjectManager::MigrationFailed);
    EXPECT_EQ(Utf8(m_details.errorMessage), "step 91 failed");
    EXPECT_TRUE(m_documents.m_reads.empty());
    ExpectNothingLeftHeld();
}

TEST_F(ProjectLoading, AProjectDocumentNotAsExpectedIsAnInvalidFormat)
{
    ServeProject("Events");
    EXPECT_EQ(Load(), ProjectManager::InvalidFileFormat);
    EXPECT_FALSE(m_manager.m_project);
    ExpectNothingLeftHeld();

    m_documents.m_documents[m_projectPath].make = nullptr;
    m_documents.m_documents[m_projectPath].readResult = PersistResult::XmlError;
    EXPECT_EQ(Load(), ProjectManager::InvalidFileFormat);
    EXPECT_EQ(m_details.filePath, m_projectPath);
    EXPECT_EQ(m_details.line, 3);
    EXPECT_EQ(m_details.column, 7);
}

TEST_F(ProjectLoading, ADefaultLanguageOutsideTheProjectBecomesTheFirstLanguage)
{
    m_project->SetDefaultLanguage(0x1234u, false);
    ASSERT_EQ(Load(), ProjectManager::Success);
    EXPECT_EQ(m_project->GetDefaultLanguage(), m_project->GetLanguageID(L"English"));
    EXPECT_EQ(LoggedCount("NoDefaultLanguage"), 1u);

    m_project->RemoveLanguage(m_project->GetLanguageID(L"English"));
    m_project->RemoveLanguage(m_project->GetLanguageID(L"French"));
    EXPECT_EQ(Load(), ProjectManager::InvalidFileFormat) << "a project without languages";
}

TEST_F(ProjectLoading, AConsoleLoadWithoutItsMediaIdsDocumentNamesTheFileOnly)
{
    m_env.m_bConsole = true;
    m_project->EnableMediaIDsInSingleFile();
    EXPECT_EQ(Load(), ProjectManager::FileNotFound);
    EXPECT_EQ(Utf8(ProjectManager::GetOperationErrorMsg(ProjectManager::FileNotFound, &m_details)),
              "File not found: Game.mediaid");
    EXPECT_TRUE(m_host.m_messages.empty());
    ExpectNothingLeftHeld();
}

TEST_F(ProjectLoading, AMissingMediaIdsDocumentIsRecreatedWhenTheUserAgrees)
{
    m_project->EnableMediaIDsInSingleFile();
    m_host.m_answer = 7; // No
    EXPECT_EQ(Load(), ProjectManager::FileNotFound);
    ASSERT_EQ(m_host.m_messages.size(), 1u);
    EXPECT_NE(m_host.m_messages[0].find("missing the following file: Game.mediaid."), std::string::npos);
}

TEST_F(ProjectLoading, AProjectOpenInAnotherProcessIsReportedOrLeftAlone)
{
    ProjectInstanceLock elsewhere;
    ASSERT_EQ(elsewhere.Acquire(m_projectPath), ProjectInstanceLock::Outcome::Acquired);

    m_env.m_bConsole = true;
    EXPECT_EQ(Load(), ProjectManager::Success);
    EXPECT_EQ(LoggedCount("ProjectAlreadyOpened"), 1u);
    m_manager.CloseProject();

    m_env.m_bConsole = false;
    m_host.m_answer = 2; // Cancel
    m_events.clear();
    EXPECT_EQ(Load(), ProjectManager::Cancelled);
    ASSERT_EQ(m_host.m_messages.size(), 1u);
    EXPECT_NE(m_host.m_messages[0].find("already opened in another instance"), std::string::npos);
    EXPECT_TRUE(m_events.empty()) << "nothing started";
    ExpectNothingLeftHeld();

    m_host.m_answer = 1; // OK: opened all the same
    EXPECT_EQ(Load(), ProjectManager::Success);
}

TEST_F(ProjectLoading, ASettingsOnlyLoadSkipsTheSchemaStageButAnnouncesItself)
{
    m_documents.m_minVersion = 98;
    EXPECT_EQ(Load(true), ProjectManager::Success);
    EXPECT_EQ(m_documents.m_collects, 0);
    EXPECT_EQ(m_validation.m_saves, 0);
    EXPECT_EQ(m_events, (std::vector<std::string>{"Loaded", "LoadingStarted", "PostLoaded"}));
}

TEST_F(ProjectLoading, TheStatisticsFileIsNamedAfterTheProjectAndTheTime)
{
    const GUID project = {0x01234567, 0x89AB, 0xCDEF, {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF}};
    const std::string name = Utf8(ProjectManager::GetProjectStatisticsFileName(project, 1700000000));
    EXPECT_TRUE(std::regex_match(
        name, std::regex(R"(Project-\{01234567-89AB-CDEF-0123-456789ABCDEF\}-\d{4}-\d\d-\d\d-\d\d-\d\d-\d\d\.tsv)")))
        << name;
}
