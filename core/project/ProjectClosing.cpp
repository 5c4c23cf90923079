// Closing the open project: the ordered take-down of the project, of the manager's per-project
// state and of the services that depend on the project.
#include "core/audiofiles/AudioFilesManager.h"
#include "core/audiofiles/MediaIdManager.h"
#include "core/objectmodel/IZObject.h"
#include "core/project/IUserPreferences.h"
#include "core/project/ProjectManager.h"
#include "core/repository/IDataManager.h"
#include "core/repository/notify/INotifyMgr.h"
#include "core/repository/undo/IUndoMgr.h"
#include "core/repository/undo/UndoRecordingPause.h"
#include "core/services/IPersistService.h"
#include "core/services/IServiceProvider.h"
#include "core/services/ServiceIds.h"
#include "core/services/analytics/AnalyticsAnonymousAutoItem.h"
#include "core/services/globals/ProjectPrefKeys.h"
#include "core/services/loadlog/LoadLogEntries.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/plugins/PluginMgr.h"
#include "core/services/sourcecontrol/SourceControlMgr.h"

namespace
{
void SendCloseNotification(const ROString& in_event)
{
    if (INotifyMgr* pNotify = INotifyMgr::m_pInstance)
    {
        NotifyData payload(in_event);
        pNotify->Notify(NotifyHelper::rosProject, &payload);
    }
}

// The name of the platform object of that GUID; empty for the null GUID or no such platform.
CStdStr<wchar_t> PlatformObjectName(const GUID& in_platform)
{
    IDataManager* pData = IDataManager::Get();
    if (in_platform == GUID{} || !pData)
        return {};
    CSmartPtr<IZObject> platform;
    platform.Attach(pData->GetObject(in_platform));
    if (!platform || platform->GetType() != ZObjectType_Platform)
        return {};
    return platform->GetName();
}

} // namespace

void ProjectManager::CloseProject()
{
    // Declared first so that it ends last: it records the whole close.
    AnalyticsAnonymousAutoItem analytics(ROString("zorrin/project/closeInCore"));
    const UndoRecordingPause suspendedUndo;
    // Nothing parsed for the project may outlive it.
    if (auto* pPersist = za::FindService<IPersistService>(ServiceId::PersistService))
        pPersist->EndReadAhead();

    if (AudioFilesManager* pFiles = AudioFilesManager::m_pInstance)
        pFiles->RemoveUnusedPluginMediaFiles();
    SendCloseNotification(NotifyHelper::rosPre_Close);
    StopHooksOnDirectories();
    if (SourceControlMgr* pSourceControl = SourceControlMgr::Get())
        pSourceControl->DeleteCurrentPlugin();

    // Written before the settings are saved, so that they reach the closing project's document.
    if (IUserPreferences* pPreferences = IUserPreferences::Get())
    {
        pPreferences->SetDword(ProjectPrefKeys::k_szProjectGeneralSection, ProjectPrefKeys::k_szLatestLanguage,
                               m_currentLanguageId);
        pPreferences->SetString(ProjectPrefKeys::k_szProjectGeneralSection, ProjectPrefKeys::k_szLatestPlatform,
                                PlatformObjectName(m_currentPlatform));
    }
    SaveUserProjectSettings();

    if (AudioFilesManager* pFiles = AudioFilesManager::m_pInstance)
    {
        pFiles->SaveConsistencyFiles(false, nullptr);
        pFiles->ResetConsistencyFiles();
    }

    ReleaseInstanceLock();

    m_project = nullptr;
    m_userProjectSettings = nullptr;
    SendCloseNotification(NotifyHelper::rosPost_Close);

    m_projectPath.clear();
    m_projectFolder.clear();
    for (CStdStr<wchar_t>& folder : m_rootFolders)
        folder.clear();
    m_topWorkUnits.clear();

    if (IDataManager* pData = IDataManager::Get())
        pData->Clear();
    m_defaultValues.Clear();
    if (MediaIdManager* pMediaIds = MediaIdManager::Get())
        pMediaIds->Clear();
    if (IProjectLoadLogger* pLogger = LoadLogEntries::Logger())
        pLogger->ClearLog();
    if (PluginMgr* pPlugins = PluginMgr::m_pInstance)
        pPlugins->ClearCustomProperties();
}
