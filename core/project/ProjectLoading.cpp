// Opening a project: the instance check, the schema check and migration, the project document,
// the per-user settings, the work units, the media ids, the project defaults and the finishing
// passes, with the project-load log around it all.
#include <functional>
#include <set>

#include "base/data/Timestamp.h"
#include "base/fs/Path.h"
#include "base/fs/RecursiveFileOps.h"
#include "base/strings/AsciiCase.h"
#include "base/strings/DisplayText.h"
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
#include "core/project/ProjectLoadRun.h"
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

const wchar_t kAlreadyOpenText[] =
    L"The project you are trying to open is already opened in another instance of Zorrin. Beware that opening "
    L"the same project multiple times might cause problems, including corrupting the project conversion cache.";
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

CStdStr<wchar_t> FormatFileName(const CStdStr<wchar_t>& in_template, const CStdStr<wchar_t>& in_name)
{
    CStdStr<wchar_t> text = in_template;
    const auto at = text.find(L"{0}");
    if (at != CStdStr<wchar_t>::npos)
        text.replace(at, 3, in_name);
    return text;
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
        else if (DVMessageBox(StringHelp::Localize(kAlreadyOpenText).c_str(), kBoxOkCancel | kBoxIconError | kBoxServiceFlag,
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
    ProjectLoadSteps::ShowProgress(in_pProgress, L"Initializing...");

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
    ProjectLoadSteps::ShowProgress(in_pProgress, L"Loading Project...");

    ProjectLoadRun run(*this, in_bSettingsOnly, in_pProgress, out_errorDetails);
    if (!in_bSettingsOnly)
        run.CheckSchemaAndMigrate(in_bAllowMigration, in_migrationType, in_pUiHandler);

    AnalyticsAnonymousAutoItem loadItem(ROString("zorrin/project/loadInCore"));
    IValidationCache* pValidation = ValidationCacheService();
    if (pValidation)
        if (const CStdStr<wchar_t> cachePath = GetValidationCachePath(); !cachePath.empty())
            pValidation->Load(za::Path(cachePath));

    if (run.status == PersistResult::Ok)
        run.ReadProjectFile();

    if (ProjectLoadSteps::IsPositive(run.status))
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
        AudioFilesFinder* pFinder = ProjectLoadSteps::ProjectFinder();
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

    if (!bSkipToValidationSave && ProjectLoadSteps::IsPositive(run.status))
        run.ReadWorkUnits();

    if (!in_bSettingsOnly && pValidation)
        pValidation->Save();

    if (ProjectLoadSteps::IsPositive(run.status))
        run.status = LoadMediaIdFile(out_errorDetails);
    if (run.status != PersistResult::Ok && run.result == Success)
        run.result = PersistResultToProjectManagerResult(run.status);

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
        if (run.bDocumentsChanged && run.minVersion < ProjectLoadSteps::kMaxSoundFixVersion)
            ProjectLoadSteps::ClearInheritedMaxSoundSwitches();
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
            ProjectLoadSteps::WriteProjectStatistics(m_project.Get());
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
        const PersistResult status = ProjectLoadSteps::ReadDocumentSections(path, groups, io_details);
        return status;
    }
    if (!IsCommandLineRunningMode() &&
        DVMessageBox(FormatFileName(StringHelp::Localize(kMissingMediaIdText), fileName).c_str(),
                     StringHelp::Localize(kMissingMediaIdCaption).c_str(),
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
