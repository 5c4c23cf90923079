// Opening a project: the instance check, the schema check and migration, the project document,
// the per-user settings, the work units, the media ids, the project defaults and the finishing
// passes, with the project-load log around it all.
#include <functional>
#include <set>

#include "base/data/Timestamp.h"
#include "base/fs/Path.h"
#include "base/fs/RecursiveFileOps.h"
#include "base/strings/AsciiCase.h"
#include "base/strings/GuidText.h"
#include "base/strings/Utf8.h"
#include "core/audiofiles/AudioFilesManager.h"
#include "core/audiofiles/MediaIdManager.h"
#include "core/api/ZorrinConfig.h"
#include "core/objectmodel/ZObjectFactory.h"
#include "core/objectmodel/IZObject.h"
#include "core/project/IProjectLoadProgress.h"
#include "core/project/IUserPreferences.h"
#include "core/project/IZPlatform.h"
#include "core/project/IZProject.h"
#include "core/project/IZUserProjectSettings.h"
#include "core/project/MarkLoadModifiedObjects.h"
#include "core/project/PerUserFiles.h"
#include "core/project/ProjectManager.h"
#include "core/project/WorkUnitHelpers.h"
#include "core/services/plugins/PluginMgr.h"
#include "core/repository/IDataManager.h"
#include "core/repository/IObjectReferenceMgr.h"
#include "core/repository/helpers/ZObjectBaseHelpers.h"
#include "core/repository/notify/INotifyMgr.h"
#include "core/repository/services/LumbraLock.h"
#include "core/repository/undo/IUndoMgr.h"
#include "core/services/DVMessageBox.h"
#include "core/services/IPersistService.h"
#include "core/services/IServiceProvider.h"
#include "core/services/ISoundBankManager.h"
#include "core/services/ServiceIds.h"
#include "core/services/analytics/AnalyticsAnonymousAutoItem.h"
#include "core/services/analytics/AnalyticsCounterDataEntry.h"
#include "core/services/analytics/AnalyticsLogger.h"
#include "core/services/constants/PropNames.h"
#include "core/services/globals/ProjectPrefKeys.h"
#include "core/services/loadlog/LoadLogEntries.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/project/SoundBankSettings.h"
#include "persist/document/IPersistFileReader.h"
#include "persist/service/IValidationCache.h"

namespace
{
constexpr std::uint32_t kBoxOk = 1;
constexpr std::uint32_t kBoxOkCancel = 0x1;
constexpr std::uint32_t kBoxYesNo = 0x4;
constexpr std::uint32_t kBoxIconError = 0x10;
constexpr std::uint32_t kBoxIconWarning = 0x30;
constexpr std::uint32_t kBoxServiceFlag = 0x1000000;
constexpr int kAnswerYes = 6;

// Schema versions: documents at or below the last old one are upgraded; the lowest one this
// program reads unchanged is one above it.
constexpr int kNewestReadableVersion = 97;
constexpr int kOldestSupportedVersion = 20;
constexpr int kOldestConsoleVersion = 38;
// Below this the documents need a migrator that this platform does not have.
constexpr int kOldestMigratableVersion = 56;
constexpr int kMaxSoundFixVersion = 75;

const wchar_t kAlreadyOpenText[] =
    L"The project you are trying to open is already opened in another instance of Zorrin. Beware that opening "
    L"the same project multiple times might cause problems, including corrupting the project conversion cache.";
const wchar_t kTooOldText[] =
    L"This file is not a valid project file, or it was saved with a version of Zorrin older than the oldest "
    L"version this program can open.";
const wchar_t kNoLegacyMigratorText[] =
    L"This project was saved with a version of Zorrin too old to be upgraded here: its documents need the "
    L"legacy migrator, which this platform does not have. The project was not opened and nothing was changed. "
    L"Upgrade it first with a version of Zorrin that has the legacy migrator.";
const wchar_t kMissingMediaIdCaption[] = L"Missing .mediaid file";
const wchar_t kMissingMediaIdText[] =
    L"This project is missing the following file: {0}.\nZorrin needs the file to open the project. To continue, "
    L"Zorrin can create a new one.\n\nNote: if the missing file is located at a later time, it can be copied "
    L"back into\nthe project directory.\n\nDo you wish to create a new file and continue loading the project?\n";

// Runs its function when the scope ends, on whatever path it ends, unless dismissed.
class LoadScopeExit
{
public:
    explicit LoadScopeExit(std::function<void()> in_fn) : m_fn(std::move(in_fn)) {}
    ~LoadScopeExit()
    {
        if (m_fn)
            m_fn();
    }
    LoadScopeExit(const LoadScopeExit&) = delete;
    LoadScopeExit& operator=(const LoadScopeExit&) = delete;
    // Runs it now (once).
    void Run()
    {
        if (auto fn = std::move(m_fn))
        {
            m_fn = nullptr;
            fn();
        }
    }

private:
    std::function<void()> m_fn;
};

bool IsPositive(PersistResult in_status)
{
    return static_cast<std::int32_t>(in_status) > 0;
}

void ShowLoadProgress(IProjectLoadProgress* in_pProgress, const wchar_t* in_pszText)
{
    if (in_pProgress)
        in_pProgress->SetCurrentOperation(in_pszText);
}

void PostProjectEvent(const ROString& in_event)
{
    if (INotifyMgr* pNotify = INotifyMgr::m_pInstance)
        pNotify->PostDeferred(NotifyHelper::rosProject, new NotifyData(in_event), 0, false);
}

void SendProjectEvent(const ROString& in_event)
{
    if (INotifyMgr* pNotify = INotifyMgr::m_pInstance)
    {
        NotifyData payload(in_event);
        pNotify->Notify(NotifyHelper::rosProject, &payload);
    }
}

void SuspendNotifications(bool in_bSuspended)
{
    if (INotifyMgr* pNotify = INotifyMgr::m_pInstance)
        pNotify->SetSuspended(in_bSuspended);
}

// false suspends, true resumes (nesting).
void SuspendUndo(bool in_bResume)
{
    if (IUndoMgr* pUndo = IUndoMgr::m_instance)
        pUndo->SuspendRecording(in_bResume);
}

IValidationCache* ValidationCacheService()
{
    return za::FindService<IValidationCache>(ServiceId::ValidationCache);
}

AudioFilesFinder* ProjectAudioFilesFinder()
{
    return AudioFilesManager::m_pInstance ? &AudioFilesManager::m_pInstance->GetFinder() : nullptr;
}

bool GetBoolValue(const IZObject* in_pObject, const ROString& in_name, bool& out_value)
{
    za::Variant value;
    if (!in_pObject->GetValue(PropertyDescriptor(GUID{}, in_name), value) || !za::VariantChangeType(value, za::VT_BOOL))
        return false;
    out_value = value.m_value.boolVal != 0;
    return true;
}

CStdStr<wchar_t> FormatFileName(const wchar_t* in_pszTemplate, const CStdStr<wchar_t>& in_name)
{
    CStdStr<wchar_t> text = in_pszTemplate;
    const auto at = text.find(L"{0}");
    if (at != CStdStr<wchar_t>::npos)
        text.replace(at, 3, in_name);
    return text;
}

// Reads the document's sections; a failure fills the details from the reader.
PersistResult ReadProjectDocument(const CStdStr<wchar_t>& in_path, ElementGroups& out_groups,
                                  ProjectManager::LoadErrorDetails& io_details)
{
    auto* pService = za::FindService<IPersistService>(ServiceId::PersistService);
    IPersistFileReader* pReader = pService ? pService->CreateReader(in_path) : nullptr;
    if (!pReader)
    {
        io_details.filePath = in_path;
        return PersistResult::Failed;
    }
    PersistResult status = pReader->Open();
    if (status == PersistResult::Ok)
        status = pReader->Read(out_groups, true);
    if (IsPersistFailure(status))
    {
        LoadError error;
        pReader->GetLoadError(error);
        io_details.filePath = in_path;
        io_details.errorMessage = error.message;
        io_details.line = error.line;
        io_details.column = error.column;
    }
    pReader->Close();
    pReader->Release();
    return status;
}

std::wstring LowerPath(const CStdStr<wchar_t>& in_path)
{
    std::wstring text(za::Path(in_path).GetFullPath().c_str());
    for (wchar_t& ch : text)
        ch = za::AsciiLower(ch);
    return text;
}

// Once per load with the manager's state; the one routine that fills LoadProject's result.
struct LoadRun
{
    LoadRun(ProjectManager& io_manager, bool in_bSettingsOnly, IProjectLoadProgress* in_pProgress,
            ProjectManager::LoadErrorDetails& io_details)
        : manager(io_manager), bSettingsOnly(in_bSettingsOnly), pProgress(in_pProgress), details(io_details)
    {
    }

    ProjectManager& manager;
    bool bSettingsOnly;
    IProjectLoadProgress* pProgress;
    ProjectManager::LoadErrorDetails& details;
    PersistResult status = PersistResult::Ok;
    ProjectManager::ProjectManagerResult result = ProjectManager::Success;
    bool bDocumentsChanged = false;
    int minVersion = 0;
    std::vector<CStdStr<wchar_t>> migrated;
    std::vector<CStdStr<wchar_t>> deletedByMigration;

    void Fail(ProjectManager::ProjectManagerResult in_result, PersistResult in_status)
    {
        result = in_result;
        status = in_status;
    }

    void CheckSchemaAndMigrate(bool in_bAllowMigration, ProjectManager::ProjectMigrationType in_type,
                               const IProjectLoadUiHandler* in_pUiHandler);
    void ReadProjectFile();
    void ReadWorkUnits();
    bool CreateRootStructure(IZProject::RootType in_root);
    void Finish();
    void MarkMigratedDocumentsDirty();
};

void LoadRun::CheckSchemaAndMigrate(bool in_bAllowMigration, ProjectManager::ProjectMigrationType in_type,
                                    const IProjectLoadUiHandler* in_pUiHandler)
{
    auto* pService = za::FindService<IPersistService>(ServiceId::PersistService);
    if (!pService)
        return;
    const bool bConsole = ProjectManager::IsCommandLineRunningMode();
    std::vector<CStdStr<wchar_t>> all;
    pService->CollectProjectDocuments(manager.m_projectPath, all, migrated, minVersion);

    if (minVersion > kNewestReadableVersion)
    {
        Fail(ProjectManager::SavedWithNewerVersion, PersistResult::SchemaVersionMismatch);
        return;
    }
    if (minVersion < kOldestSupportedVersion)
    {
        if (!bConsole)
            DVMessageBox(kTooOldText, kBoxIconError, nullptr);
        Fail(ProjectManager::LoadDeclined, PersistResult::XmlError);
        return;
    }
    if (minVersion < kOldestConsoleVersion && bConsole)
    {
        Fail(ProjectManager::LoadDeclined, PersistResult::XmlError);
        return;
    }
    if (migrated.empty())
        return;
    if (!in_bAllowMigration || in_type == ProjectManager::DoNotMigrate)
    {
        Fail(ProjectManager::LoadDeclined, PersistResult::XmlError);
        return;
    }
    // Declined before anything is copied or asked: no upgrade could follow.
    if (minVersion < kOldestMigratableVersion)
    {
        DVMessageBox(kNoLegacyMigratorText, kBoxIconError, nullptr);
        Fail(ProjectManager::LoadDeclined, PersistResult::XmlError);
        return;
    }
    if (in_type == ProjectManager::AskUser && !bConsole && in_pUiHandler &&
        !in_pUiHandler->ConfirmMigration(migrated, manager.m_projectPath))
    {
        Fail(ProjectManager::LoadDeclined, PersistResult::XmlError);
        return;
    }

    AnalyticsAnonymousAutoItem migrateItem(ROString("zorrin/project/migrate"));
    ShowLoadProgress(pProgress, L"Migrating...");
    // Without a copy of the old documents an upgrade could not be undone, and reading them as
    // they are would misread them: the load stops.
    if (!pService->BackupProject(manager.m_projectPath, migrated))
        Fail(ProjectManager::ProjectNotWritable, PersistResult::Failed);
    else
    {
        CStdStr<wchar_t> errorText;
        if (pService->MigrateProject(minVersion, manager.m_projectPath, migrated, &deletedByMigration,
                                     LoadLogEntries::Logger(), errorText))
            bDocumentsChanged = true;
        else
        {
            details.errorMessage = errorText;
            Fail(ProjectManager::MigrationFailed, PersistResult::Failed);
        }
    }
    ShowLoadProgress(pProgress, L"Loading Project...");
    migrateItem.Flush();
}

void LoadRun::ReadProjectFile()
{
    ElementGroups groups;
    status = ReadProjectDocument(manager.m_projectPath, groups, details);
    for (const ElementGroup& group : groups)
    {
        if (!IsPositive(status))
            break;
        const std::wstring name = za::Utf8ToWide(group.name);
        IZObject* pObject = group.objects.size() == 1 ? dynamic_cast<IZObject*>(group.objects[0].Get()) : nullptr;
        auto* pProject = dynamic_cast<IZProject*>(pObject);
        if (!manager.m_project || !za::EqualsNoAsciiCase(std::wstring_view(name), std::wstring_view(L"ProjectInfo")) ||
            !pProject)
        {
            status = PersistResult::XmlError;
            break;
        }
        std::vector<std::uint32_t> languages;
        pProject->GetLanguageIDs(languages);
        const std::uint32_t defaultLanguage = pProject->GetDefaultLanguage();
        const bool bKnown = std::find(languages.begin(), languages.end(), defaultLanguage) != languages.end();
        if ((defaultLanguage == 0 || !bKnown) && !languages.empty())
        {
            pProject->SetDefaultLanguage(languages.front(), false);
            LoadLogEntries::Add("NoDefaultLanguage",
                                {LoadLogEntries::Text(pProject->GetLanguageName(languages.front())),
                                 LoadLogEntries::Item<ProjectLoadLogSubItems::ZObjectLogSubItem>(pObject, true)});
        }
        pObject->SetName(za::Path(manager.m_projectPath).GetStem());
        pProject->ClearDirty();
    }
    // The project handler keeps the project; what a refused section made has no owner.
    for (const ElementGroup& group : groups)
        for (const auto& object : group.objects)
            if (auto* pObject = dynamic_cast<IZObject*>(object.Get());
                pObject && pObject != manager.m_project.Get() && !pObject->GetParent())
                pObject->Delete();
}

void LoadRun::ReadWorkUnits()
{
    manager.CreateTopWorkUnits();
    status = manager.LoadCategoryWorkUnits(ZObjectCategories::ConversionSettings, details, pProgress);
    manager.EnsureDefaultWorkUnit(ZObjectCategories::ConversionSettings, true);
    manager.EnsureDefaultConversion();
    if (!bSettingsOnly)
    {
        for (const ZObjectCategories::Category category : ZObjectCategories::GetActiveCategories())
        {
            if (!IsPositive(status))
                break;
            if (category != ZObjectCategories::ConversionSettings)
                status = manager.LoadCategoryWorkUnits(category, details, pProgress);
        }
        if (IZProject* pProject = manager.GetProject())
            pProject->RemoveUnusedPhysicalFolders();
    }
    manager.ResolveNestedWorkUnits();
}

// Makes the root's folder structure; a folder that cannot be reached falls back to the default
// folder in the project, remembered as the user's override.
bool LoadRun::CreateRootStructure(IZProject::RootType in_root)
{
    AudioFilesFinder* pFinder = ProjectAudioFilesFinder();
    if (!pFinder)
        return true;
    const auto create = [pFinder, in_root] {
        return in_root == IZProject::Root_Originals ? pFinder->CreateOriginalsStructureForProject()
                                                    : pFinder->CreateCacheStructureForProject();
    };
    if (create())
        return true;
    const CStdStr<wchar_t> unusable = manager.m_rootFolders[in_root];
    if (za::Path(unusable).DirectoryExists())
        return false;
    manager.m_rootOverrideActive[in_root] = true;
    manager.m_rootOverridePath[in_root].clear();
    manager.ResolveProjectFolders();
    if (!create())
        return false;
    const wchar_t* pszSection =
        in_root == IZProject::Root_Originals ? L"OverrideOriginalFolder\\<PROJECT>" : L"OverrideCacheFolder\\<PROJECT>";
    if (IUserPreferences* pPreferences = IUserPreferences::Get())
    {
        pPreferences->SetBool(pszSection, L"Active", true);
        pPreferences->SetString(pszSection, L"Path", CStdStr<wchar_t>());
    }
    LoadLogEntries::Add(in_root == IZProject::Root_Originals ? "OverrideOriginalsFolder" : "OverrideCacheFolder",
                        {LoadLogEntries::Text(unusable)});
    return true;
}

void LoadRun::Finish()
{
    ShowLoadProgress(pProgress, L"Updating Project...");
    if (!CreateRootStructure(IZProject::Root_Originals) || !CreateRootStructure(IZProject::Root_Cache))
    {
        result = ProjectManager::DirectoryCreationFailed;
        return;
    }
    ShowLoadProgress(pProgress, L"Finalizing...");
    if (IDataManager* pData = IDataManager::Get())
        if (IObjectReferenceMgr* pReferences = pData->GetObjectReferenceMgr())
        {
            pReferences->ResolveAll();
            if (auto* pSettings = dynamic_cast<IZUserProjectSettings*>(manager.m_userProjectSettings.Get()))
                pSettings->OnProjectLoaded();
            pReferences->ReportUnresolved();
            pReferences->ValidateAll();
        }
    if (manager.m_defaultValues.IsModified())
        LoadLogEntries::Add("ModifiedSharedProperties",
                            {LoadLogEntries::Item<ProjectLoadLogSubItems::ZObjectLogSubItem>(manager.m_project.Get(), true)});
    if (auto* pBanks = za::FindService<ISoundBankManager>(ServiceId::SoundBankManager))
    {
        std::vector<GUID> platforms;
        if (IZProject* pProject = manager.GetProject())
            for (const auto& platform : pProject->GetPlatforms())
                if (platform)
                    platforms.push_back(platform->GetGuid());
        pBanks->GetSoundBankSettings().CacheStrings(platforms, ProjectManager::IsCommandLineRunningMode(), nullptr,
                                                    nullptr, nullptr, nullptr, nullptr, nullptr);
    }
}

// The project when the project file was upgraded, and each work unit whose file was.
void LoadRun::MarkMigratedDocumentsDirty()
{
    std::set<std::wstring> documents;
    for (const CStdStr<wchar_t>& path : migrated)
        documents.insert(LowerPath(path));
    if (documents.contains(LowerPath(manager.m_projectPath)) &&
        manager.m_project)
        manager.m_project->MarkModified();
    IDataManager* pData = IDataManager::Get();
    if (!pData)
        return;
    std::vector<CSmartPtr<IZObject>> workUnits;
    pData->ForEachObjectOfType(ZObjectType_WorkUnit, [&workUnits](IZObject* in_pObject) {
        workUnits.emplace_back(in_pObject);
    });
    for (const CSmartPtr<IZObject>& workUnit : workUnits)
    {
        CStdStr<wchar_t> path;
        WorkUnitHelpers::GetWorkUnitFilePath(workUnit.Get(), path, false);
        if (!path.empty() && documents.contains(LowerPath(path)))
            workUnit->MarkModified();
    }
}

// Projects older than the per-instance limit counted instances through every ancestor: an
// object that inherits the limit must not keep a switch of its own.
void ClearInheritedMaxSoundSwitches()
{
    IDataManager* pData = IDataManager::Get();
    if (!pData)
        return;
    const PropertyDescriptor override(GUID{}, PropNames::IgnoreParentMaxSoundInstance);
    for (std::int32_t type = 1; type <= kZObjectTypeLast; ++type)
    {
        std::vector<CSmartPtr<IZObject>> objects;
        pData->ForEachObjectOfType(static_cast<ZObjectType>(type), [&](IZObject* in_pObject) {
            bool bUse = false;
            if (GetBoolValue(in_pObject, PropNames::UseMaxSoundPerInstance, bUse) && bUse &&
                ZObjectHelpers::GetSourceOfOverride(in_pObject, override) != in_pObject)
                objects.emplace_back(in_pObject);
        });
        for (const CSmartPtr<IZObject>& object : objects)
            object->SetValue(PropertyDescriptor(GUID{}, PropNames::UseMaxSoundPerInstance), za::Variant(false));
    }
}

void WriteProjectStatistics(const IZObject* in_pProject)
{
    AnalyticsLogger* pLogger = AnalyticsLogger::Get();
    if (!in_pProject || !pLogger)
        return;
    const CStdStr<wchar_t> name =
        ProjectManager::GetProjectStatisticsFileName(in_pProject->GetGuid(), za::Timestamp::GetCurrentTimestamp());
    IAnalyticsChannel* pChannel =
        pLogger->CreateAnonymousCounterChannel(za::Path(name), AnalyticsLogger::ms_counterHeader);
    if (!pChannel)
        return;
    if (IDataManager* pData = IDataManager::Get())
        for (std::int32_t type = 1; type <= kZObjectTypeLast; ++type)
        {
            std::uint64_t count = 0;
            pData->ForEachObjectOfType(static_cast<ZObjectType>(type), [&count](IZObject*) { ++count; });
            if (count == 0)
                continue;
            const AnalyticsCounterDataEntry entry(ROString(("zorrin/project/objects/" + std::to_string(type)).c_str()),
                                                  count);
            pChannel->Write(&entry);
        }
    AnalyticsLogger::DeleteChannel(pChannel);
}
} // namespace

CStdStr<wchar_t> ProjectManager::GetProjectStatisticsFileName(const GUID& in_project, std::int64_t in_timestamp)
{
    return L"Project-" + StringHelp::ConvertDvGuidToString(in_project) + L"-" +
           za::Timestamp::ToFileCompatibleDateTimeString(in_timestamp) + L".tsv";
}

CStdStr<wchar_t> ProjectManager::GetValidationCachePath() const
{
    if (m_projectPath.empty())
        return {};
    const CStdStr<wchar_t> user = PerUserFiles::GetUserNameForFiles();
    if (user.empty())
        return {};
    return PerUserFiles::GetPerUserFilePath(za::Path(m_projectPath), user, L"validationcache").GetFullPath();
}

void ProjectManager::ReleaseInstanceLock()
{
    m_instanceLock.Release();
}

ProjectManager::ProjectManagerResult ProjectManager::LoadProject(
    const CStdStr<wchar_t>& in_projectPath, bool in_bSettingsOnly, bool in_bAllowMigration,
    ProjectMigrationType in_migrationType, IProjectLoadProgress* in_pProgress,
    const IProjectLoadUiHandler* in_pUiHandler, LoadErrorDetails& out_errorDetails, bool& out_bCacheMissing,
    bool& out_bCacheDeleted)
{
    m_loadLock.Lock();
    LoadScopeExit loadLock([this] { m_loadLock.Unlock(); });
    IProjectLoadLogger* pLogger = LoadLogEntries::Logger();
    if (pLogger)
        pLogger->StartLogging();
    const bool bConsole = IsCommandLineRunningMode();

    // Another process holding the project's lock has it open.
    if (m_instanceLock.Acquire(in_projectPath) != ProjectInstanceLock::Outcome::Acquired)
    {
        if (bConsole)
            LoadLogEntries::Add("ProjectAlreadyOpened", {});
        else if (DVMessageBox(kAlreadyOpenText, kBoxOkCancel | kBoxIconError | kBoxServiceFlag,
                              L"ProjectManager::CanOpenProjectMultiInstance") != kBoxOk)
        {
            m_instanceLock.Release();
            if (pLogger)
            {
                pLogger->FlushPendingEntries();
                pLogger->ClearPendingEntries();
            }
            return Cancelled;
        }
    }

    PostProjectEvent(NotifyHelper::rosLoadingStarted);
    LumbraLock* pLumbra = LumbraLock::Get();
    ReleaseLumbraLockToken lumbraToken(pLumbra ? pLumbra->Lock(LumbraLockReasons::LoadingProject) : 0);

    m_deferredWorkUnits.clear();
    out_bCacheMissing = false;
    out_bCacheDeleted = false;
    ShowLoadProgress(in_pProgress, L"Initializing...");

    m_projectPath = in_projectPath;
    ResolveProjectFolders();
    LoadProjectCustomProperties();

    m_defaultValues.Build();
    if (MediaIdManager* pMediaIds = MediaIdManager::Get())
        pMediaIds->Clear();
    if (IDataManager* pData = IDataManager::Get())
        pData->StartTracking();
    SuspendUndo(false);
    LoadScopeExit undo([] { SuspendUndo(true); });
    SuspendNotifications(true);
    LoadScopeExit notifications([] { SuspendNotifications(false); });
    ShowLoadProgress(in_pProgress, L"Loading Project...");

    LoadRun run(*this, in_bSettingsOnly, in_pProgress, out_errorDetails);
    if (!in_bSettingsOnly)
        run.CheckSchemaAndMigrate(in_bAllowMigration, in_migrationType, in_pUiHandler);

    AnalyticsAnonymousAutoItem loadItem(ROString("zorrin/project/loadInCore"));
    IValidationCache* pValidation = ValidationCacheService();
    if (pValidation)
        if (const CStdStr<wchar_t> cachePath = GetValidationCachePath(); !cachePath.empty())
            pValidation->Load(za::Path(cachePath));

    if (run.status == PersistResult::Ok)
        run.ReadProjectFile();

    if (IsPositive(run.status))
    {
        if (bConsole || !LoadUserProjectSettings())
        {
            m_userProjectSettings = nullptr;
            if (IDataManager* pData = IDataManager::Get())
                m_userProjectSettings.Attach(pData->CreateObject(ZObjectType_UserProjectSettings, 0, GUID{}, 0));
            m_userSettingsNeedSave = true;
        }
        OnOverrideChanged(IZProject::Root_Originals);
        OnOverrideChanged(IZProject::Root_Cache);
    }

    if (run.bDocumentsChanged)
    {
        for (const CStdStr<wchar_t>& path : run.deletedByMigration)
        {
            LoadLogEntries::Add("Migration_FileDeleted", {LoadLogEntries::Text(path)});
            za::Path(path).Remove();
        }
        if (auto* pSettings = dynamic_cast<IZUserProjectSettings*>(m_userProjectSettings.Get()))
            pSettings->EnableAllWorkUnits();
    }

    bool bSkipToValidationSave = false;
    if (run.status == PersistResult::Ok)
    {
        AudioFilesFinder* pFinder = ProjectAudioFilesFinder();
        const bool bCacheExists = !m_rootFolders[1].empty() && za::Path(m_rootFolders[1]).DirectoryExists();
        if (bCacheExists && pFinder && !pFinder->IsCacheVersionValid())
        {
            if (!pFinder->DeleteCacheFolder())
            {
                run.Fail(CacheNotDeletable, PersistResult::Failed);
                bSkipToValidationSave = true;
            }
            else
            {
                out_bCacheMissing = true;
                out_bCacheDeleted = true;
            }
        }
        else if (!bCacheExists)
            out_bCacheMissing = true;
    }

    if (!bSkipToValidationSave && IsPositive(run.status))
        run.ReadWorkUnits();

    if (!in_bSettingsOnly && pValidation)
        pValidation->Save();

    if (IsPositive(run.status))
        run.status = LoadMediaIdFile(out_errorDetails);
    if (run.status != PersistResult::Ok && run.result == Success)
        run.result = PersistResultToProjectManagerResult(run.status);
    // A status that is a success of another kind still counts as a failed load.
    if (run.status != PersistResult::Ok && run.result == Success)
        run.result = Failed;

    if (run.result == Success)
    {
        CheckProjectDefaults(!in_bSettingsOnly);
        CheckAudioDevices();
        CSmartPtr<IZObject> masterBus;
        if (IDataManager* pData = IDataManager::Get())
            masterBus.Attach(pData->GetObject(IDefaultSettings::MasterAudioBusGuid()));
        if (!m_project || !masterBus)
            run.result = InvalidFileFormat;
    }
    if (run.result == Success)
    {
        std::vector<std::uint32_t> languages;
        IZProject* pProject = GetProject();
        if (!pProject || !pProject->GetLanguageIDs(languages) || languages.empty())
            run.result = InvalidFileFormat;
    }
    if (run.result == Success)
        run.Finish();

    notifications.Run();
    ValidateObjectNames();
    if (bConsole)
        if (IDataManager* pData = IDataManager::Get())
            pData->ResetAllShortIDs();

    if (run.result != Success)
        CloseProject();
    else
    {
        RestoreSourceControlPlugin();
        if (run.bDocumentsChanged && run.minVersion < kMaxSoundFixVersion)
            ClearInheritedMaxSoundSwitches();
        SendProjectEvent(NotifyHelper::rosLoaded);
        RestoreLatestLanguage();
        RestoreLatestPlatform();
        MoveToFrontOfRecentList(m_projectPath, m_recentProjects);
        if (IUserPreferences* pPreferences = IUserPreferences::Get())
        {
            pPreferences->RemoveKeysWithPrefix(ProjectPrefKeys::k_szRecentProjects, L"");
            for (std::size_t i = 0; i < m_recentProjects.size(); ++i)
            {
                CStdStr<wchar_t> key;
                key.Format(L"%u", static_cast<unsigned>(i + 1));
                pPreferences->SetString(ProjectPrefKeys::k_szRecentProjects, key, m_recentProjects[i]);
            }
        }
    }

    undo.Run();
    if (pLogger)
        pLogger->FlushPendingEntries();

    if (run.result == Success)
    {
        if (IDataManager* pData = IDataManager::Get())
            for (const GUID& guid : m_objectsWithPropsOnUnknownPlatform)
            {
                CSmartPtr<IZObject> object;
                object.Attach(pData->GetObject(guid));
                if (object)
                    object->MarkModified();
            }
        m_objectsWithPropsOnUnknownPlatform.clear();
        if (run.bDocumentsChanged)
        {
            if (pLogger)
                pLogger->SetMigratedFromVersion(run.minVersion);
            run.MarkMigratedDocumentsDirty();
            std::map<CStdStr<wchar_t>, ProjectManagerResult> failures;
            run.result = SaveProjectFiles(m_projectPath, failures);
        }
        else
            MarkLoadModifiedObjects();
    }

    if (pLogger)
        pLogger->ClearPendingEntries();
    if (m_env.requestStatus && !m_projectPath.empty())
        m_env.requestStatus(m_projectPath);

    if (run.result == Success)
    {
        if (!in_bSettingsOnly)
            WriteProjectStatistics(m_project.Get());
        PostProjectEvent(NotifyHelper::rosPostLoaded);
    }
    loadItem.Flush();
    return run.result;
}

void ProjectManager::FinishLoading()
{
    if (m_userProjectSettings && m_userSettingsNeedSave)
        SaveUserProjectSettings();
}

PersistResult ProjectManager::LoadMediaIdFile(LoadErrorDetails& io_details)
{
    const IZProject* pProject = GetProject();
    if (!pProject || !pProject->GetMediaIDsInSingleFile())
        return PersistResult::Ok;
    const CStdStr<wchar_t> path = GetMediaIdFilePath();
    const CStdStr<wchar_t> fileName = za::Path(path).GetFileName();
    if (za::Path(path).FileExists())
    {
        ElementGroups groups;
        const PersistResult status = ReadProjectDocument(path, groups, io_details);
        return status;
    }
    if (!IsCommandLineRunningMode() &&
        DVMessageBox(FormatFileName(kMissingMediaIdText, fileName).c_str(), kMissingMediaIdCaption,
                     kBoxYesNo | kBoxIconWarning, nullptr) == kAnswerYes)
    {
        if (MediaIdManager* pManager = MediaIdManager::Get())
            pManager->MarkDirty();
        SaveMediaIdFile();
        return PersistResult::Ok;
    }
    io_details.filePath = fileName;
    return PersistResult::FileNotFound;
}

void ProjectManager::LoadProjectCustomProperties()
{
    std::set<CStdStr<wchar_t>> paths;
    za::Path projectFile(m_projectPath);
    projectFile.ReplaceExtension(L"zcustomproperties");
    if (projectFile.FileExists())
        paths.insert(projectFile.GetFullPath());
    for (const CStdStr<wchar_t>& addons : {GetProjectAddonsDirectory(), ZorrinConfig::GetUserAddonsDirectory(),
                                           ZorrinConfig::GetDataDirectory(ZorrinConfig::AddOns)})
        if (!addons.empty())
            za::GetFilesRecursive(za::Path::Join({addons, L"Properties"}).GetFullPath(), paths, L"*.zcustomproperties",
                                  false);
    PluginMgr* pPlugins = PluginMgr::m_pInstance;
    if (!pPlugins)
        return;
    for (const CStdStr<wchar_t>& path : paths)
        if (!za::Path(path).DirectoryExists())
            pPlugins->LoadCustomProperties(path);
}
