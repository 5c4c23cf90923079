// Saving the open project as a whole: the files a save overwrites, the source-control plug-in's
// checks around the writing, and the announcements of the save.
#include <chrono>
#include <list>
#include <mutex>
#include <thread>

#include "base/fs/Path.h"
#include "core/api/ZorrinConfig.h"
#include "core/audiofiles/AudioFilesManager.h"
#include "core/objectmodel/IZObject.h"
#include "core/objectmodel/IZWorkUnit.h"
#include "core/project/IZProject.h"
#include "core/project/ProjectManager.h"
#include "core/project/WorkUnitHelpers.h"
#include "core/repository/IDataManager.h"
#include "core/repository/notify/INotifyMgr.h"
#include "core/services/IServiceProvider.h"
#include "core/services/IUiHost.h"
#include "core/services/ServiceIds.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"
#include "core/services/sourcecontrol/SourceControlMgr.h"

namespace
{
// The operation code of the plug-in's modification checks for a save.
constexpr std::uint32_t kSaveOperation = 2;
constexpr auto kSourceControlWait = std::chrono::milliseconds(2000);
constexpr auto kSourceControlRetry = std::chrono::milliseconds(100);

const wchar_t* const kSourceControlBusyText =
    L"The Source Control plug-in is currently unavailable.  This is could be caused by network problems or slow "
    L"server.  If the problem persist, shutdown Zorrin, re-open the project and select No source control in the "
    L"Project Settings.\r\n\r\nThe save operation will not use the source control plug-in.";

void SendSaveNotification(const ROString& in_event, const std::vector<CStdStr<wchar_t>>* in_pFiles)
{
    INotifyMgr* pNotify = INotifyMgr::m_pInstance;
    if (!pNotify)
        return;
    NotifyHelper::ProjectSavedParam payload(in_event);
    if (in_pFiles)
        payload.m_files = *in_pFiles;
    pNotify->Notify(NotifyHelper::rosProject, &payload);
}

void ShowSourceControlBusy()
{
    if (IUiHost* pHost = za::FindService<IUiHost>(ServiceId::UiHost))
        pHost->MessageBoxEx(kSourceControlBusyText, ZorrinConfig::GetAppName(), 0x10, 0);
    else
        UiHostCalls::ShowMessage(kSourceControlBusyText, ZorrinConfig::GetAppName());
}

// Takes the lock without blocking for long: retries while another thread holds it, up to 2 s.
std::unique_lock<std::recursive_timed_mutex> TakeSourceControlLock(SourceControlMgr& in_sourceControl)
{
    std::unique_lock<std::recursive_timed_mutex> lock(in_sourceControl.GetLock(), std::try_to_lock);
    const auto start = std::chrono::steady_clock::now();
    while (!lock.owns_lock() && std::chrono::steady_clock::now() - start < kSourceControlWait)
    {
        std::this_thread::sleep_for(kSourceControlRetry);
        lock.try_lock();
    }
    return lock;
}
} // namespace

bool ProjectManager::IsModifiedWorkUnit(IZObject* in_pObject)
{
    const auto* pWorkUnit = dynamic_cast<const IZWorkUnit*>(in_pObject);
    return pWorkUnit && !pWorkUnit->IsPhysicalFolder() && pWorkUnit->IsLoaded() && pWorkUnit->IsDirty();
}

namespace
{
bool HasPersistMode(IZObject* in_pObject, std::uint32_t in_mode)
{
    const auto* pWorkUnit = dynamic_cast<const IZWorkUnit*>(in_pObject);
    return pWorkUnit && !pWorkUnit->IsPhysicalFolder() && pWorkUnit->GetPersistMode() == in_mode;
}
} // namespace

bool ProjectManager::IsNestedWorkUnit(IZObject* in_pObject)
{
    return HasPersistMode(in_pObject, IZWorkUnit::PersistMode_Nested);
}

bool ProjectManager::IsWorkUnitReference(IZObject* in_pObject)
{
    return HasPersistMode(in_pObject, IZWorkUnit::PersistMode_Reference);
}

void ProjectManager::GetWorkUnitList(std::vector<IZObject*>& out_workUnits,
                                     const std::function<bool(IZObject*)>& in_filter) const
{
    if (IDataManager* pData = IDataManager::Get())
        pData->ForEachObjectOfType(ZObjectType_WorkUnit, [&out_workUnits, &in_filter](IZObject* in_pObject) {
            if (!in_filter || in_filter(in_pObject))
                out_workUnits.push_back(in_pObject);
        });
}

void ProjectManager::GetWorkUnitFileList(std::vector<CStdStr<wchar_t>>& out_files,
                                         const std::function<bool(IZObject*)>& in_filter) const
{
    IDataManager* pData = IDataManager::Get();
    if (!pData)
        return;
    pData->ForEachObjectOfType(ZObjectType_WorkUnit, [&out_files, &in_filter](IZObject* in_pObject) {
        if (in_filter && !in_filter(in_pObject))
            return;
        CStdStr<wchar_t> path;
        if (WorkUnitHelpers::GetWorkUnitFilePath(in_pObject, path, false) && za::Path(path).FileExists())
            out_files.push_back(path);
    });
}

void ProjectManager::CollectFilesToSave(std::vector<CStdStr<wchar_t>>& out_files) const
{
    out_files.clear();
    const IZProject* pProject = GetProject();
    if (!pProject)
        return;
    if (pProject->IsDirty() && !m_projectPath.empty() && za::Path(m_projectPath).FileExists())
        out_files.push_back(m_projectPath);
    GetWorkUnitFileList(out_files, &ProjectManager::IsModifiedWorkUnit);
    if (IsMediaIdFileSaveNeeded())
        out_files.push_back(GetMediaIdFilePath());
}

bool ProjectManager::GetDirty() const
{
    std::vector<CStdStr<wchar_t>> files;
    CollectFilesToSave(files);
    return !files.empty();
}

ProjectManager::ProjectManagerResult ProjectManager::SaveProject(
    std::map<CStdStr<wchar_t>, ProjectManagerResult>& out_results)
{
    out_results.clear();
    if (m_projectPath.empty())
        return Failed;
    SendSaveNotification(NotifyHelper::rosPre_Save, nullptr);

    SourceControlMgr* pSourceControl = SourceControlMgr::Get();
    std::unique_lock<std::recursive_timed_mutex> sourceControlLock;
    if (pSourceControl)
    {
        sourceControlLock = TakeSourceControlLock(*pSourceControl);
        if (!sourceControlLock.owns_lock())
            ShowSourceControlBusy();
    }

    std::vector<CStdStr<wchar_t>> files;
    CollectFilesToSave(files);
    const SourceControlContainers::StringList fileList(std::list<CStdStr<wchar_t>>(files.begin(), files.end()));

    DV::Zorrin::ISourceControl* pPlugin = nullptr;
    bool bCancelled = false;
    if (pSourceControl && sourceControlLock.owns_lock() && pSourceControl->GetCurrentPlugin() && !files.empty())
    {
        try
        {
            bool bContinue = true;
            pSourceControl->GetCurrentPlugin()->PreCreateOrModify(fileList, kSaveOperation, bContinue);
            pPlugin = pSourceControl->GetCurrentPlugin();
            bCancelled = !bContinue;
        }
        catch (...)
        {
            // A plug-in that failed is not asked again after the save.
        }
    }

    ProjectManagerResult result = Cancelled;
    if (!bCancelled)
    {
        result = SaveProjectFiles(m_projectPath, out_results);
        if (result == Success)
            if (AudioFilesManager* pFiles = AudioFilesManager::m_pInstance)
                pFiles->SaveConsistencyFiles(false, nullptr);
        if (pPlugin)
        {
            try
            {
                // The host has no source-control icons to read again yet: the answer is not used.
                bool bIconsUpToDate = true;
                pPlugin->PostCreateOrModify(fileList, kSaveOperation, bIconsUpToDate);
            }
            catch (...)
            {
            }
        }
    }

    SendSaveNotification(NotifyHelper::rosPost_Save, &files);
    return result;
}
