// The watchers of the project folder and of the category folders: starting and stopping them,
// the program's own writes that they ignore, and what they report.
#include "base/fs/NativePath.h"
#include "base/fs/Path.h"
#include "core/project/ProjectManager.h"
#include "core/project/WorkUnitHelpers.h"
#include "core/repository/notify/INotifyMgr.h"
#include "core/services/log/ILogCentral.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"

namespace
{
// The folder as the disk spells it, found through the case fallback (projects come from
// case-insensitive file systems); the reported paths must match the project path exactly.
CStdStr<wchar_t> FolderInDiskCase(const CStdStr<wchar_t>& in_folder)
{
    std::string native;
    if (in_folder.empty() || !za::NativePath::ToNative(in_folder.c_str(), native))
        return in_folder;
    return za::NativePath::FromNative(native);
}

void LogWatchFailure(const CStdStr<wchar_t>& in_folder)
{
    ILogCentral* pLog = ILogCentral::m_pInstance;
    if (!pLog)
        return;
    if (ILogCentral::Item* pItem = pLog->BeginItem(ROString(), ILogCentral::Warning, ILogCentral::General))
    {
        std::string native;
        za::NativePath::ToNativeText(in_folder.c_str(), native);
        pItem->message = L"Changes made outside the program cannot be watched in \"" +
                         CStdStr<wchar_t>(za::NativePath::FromNative(native)) +
                         L"\" (the folder is missing or the limit of watches is reached).";
        pLog->EndItem(pItem, ILogCentral::General);
    }
}

// Whether a reported path concerns the project's documents or folders.
bool IsReportedChange(const CStdStr<wchar_t>& in_path, const CStdStr<wchar_t>& in_projectPath,
                      const CStdStr<wchar_t>& in_projectFolder)
{
    if (in_path.empty())
        return true;
    const za::Path path(in_path);
    const CStdStr<wchar_t> extension = path.GetFileExtension();
    if (extension == L".zwu")
        return true;
    if (in_path == in_projectPath)
        return true;
    if (!extension.empty())
        return false;
    const za::Path parent(path.GetParent());
    return !parent.IsEquivalent(za::Path(in_projectFolder));
}
} // namespace

void ProjectManager::StartHooksOnDirectories()
{
    bool bFailureLogged = false;
    for (auto& [key, pWatcher] : m_directoryWatchers)
    {
        if (!pWatcher || pWatcher->IsAlive())
            continue;
        CStdStr<wchar_t> folder;
        if (key == 0)
            folder = m_projectFolder;
        else
            folder = WorkUnitHelpers::GetWorkUnitFolder(static_cast<ZObjectCategories::Category>(key));
        folder = FolderInDiskCase(folder);
        pWatcher->SetCallback(DirectoryWatcher::Callback(this, &ProjectManager::OnDirectoryChanged));
        pWatcher->StartSync(folder, key != 0, 0);
        if (!pWatcher->IsAlive() && !folder.empty() && !bFailureLogged)
        {
            LogWatchFailure(folder);
            bFailureLogged = true;
        }
    }
}

void ProjectManager::StopHooksOnDirectories()
{
    for (auto& entry : m_directoryWatchers)
        if (entry.second)
            entry.second->Stop();
}

void ProjectManager::AddIgnoreFileForHooks(const CStdStr<wchar_t>& in_path, ZObjectCategories::Category) const
{
    for (const auto& entry : m_directoryWatchers)
        if (entry.second)
            entry.second->AddIgnoreFile(in_path);
}

void ProjectManager::ClearIgnoreFileForHooks(ZObjectCategories::Category) const
{
    for (const auto& entry : m_directoryWatchers)
        if (entry.second)
            entry.second->ClearIgnoreFiles();
}

void ProjectManager::OnDirectoryChanged(DirectoryWatcher::ChangeSet* in_pChanges)
{
    if (!in_pChanges)
        return;
    auto pPayload =
        std::make_unique<WorkUnitNotifications::WorkUnitChangeOnDiskNotifParam>(WorkUnitNotifications::rosWorkUnitChangeOnDisk);
    for (const CStdStr<wchar_t>& path : *in_pChanges)
        if (IsReportedChange(path, m_projectPath, m_projectFolder))
            pPayload->m_paths.push_back(path);
    INotifyMgr* pNotify = INotifyMgr::m_pInstance;
    if (pPayload->m_paths.empty() || !pNotify)
        return;
    pNotify->PostDeferred(WorkUnitNotifications::rosWorkUnit, pPayload.release(), 0, false);
}
