#include "core/services/sourcecontrol/SourceControlMgr.h"

#include <chrono>

#include "base/fs/FolderSearch.h"
#include "base/fs/Path.h"
#include "base/strings/AsciiCase.h"
#include "base/strings/GuidText.h"
#include "base/system/Library.h"
#include "base/system/Sync.h"
#include "base/system/SystemFolders.h"
#include "base/system/Thread.h"
#include "base/system/Waitable.h"
#include "core/objectmodel/PropertyDescriptor.h"
#include "core/project/IUserPreferences.h"
#include "core/repository/IGlobalPropMgr.h"
#include "core/repository/notify/INotifyMgr.h"
#include "core/services/IUiHost.h"
#include "core/services/globals/GlobalNames.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"

using DV::Zorrin::ISourceControl;

SourceControlMgr* SourceControlMgr::s_pInstance = nullptr;
const SourceControlMgr::GUID SourceControlMgr::k_defaultPluginId =
    StringHelp::ConvertStringToDvGuid(za::BasicStringView<wchar_t>(L"{C403A906-0C19-4ED5-808E-748707065301}"));

namespace
{
class GuidList : public SourceControlContainers::DvList<DV::ZorrinAuthoringAPI::DvGuid, const DV::ZorrinAuthoringAPI::DvGuid&>
{
};

bool IsCommandLine()
{
    std::int32_t mode = 0;
    return IGlobalPropMgr::m_pInstance && IGlobalPropMgr::m_pInstance->GetInt32(GlobalPropNames::ZorrinRunningMode, mode) &&
           mode == 1;
}


template <class F>
F Resolve(void* in_hModule, const char* in_szName)
{
    return reinterpret_cast<F>(za::priv::GetProcAddress(in_hModule, in_szName));
}
} // namespace

SourceControlMgr* SourceControlMgr::Create()
{
    za::Path folder(za::GetExecutablePath().GetParent());
    folder.Append(FileSystemNames::k_szSourceControlFolder);
    return CreateForFolder(folder.GetFullPath());
}

SourceControlMgr* SourceControlMgr::CreateForFolder(const CStdStr<wchar_t>& in_folder)
{
    return new SourceControlMgr(in_folder);
}

SourceControlMgr::SourceControlMgr(const CStdStr<wchar_t>& in_folder) : m_bCommandLine(IsCommandLine())
{
    if (!m_bCommandLine)
    {
        za::CreateEventExW(m_hStopEvent, true);
        za::CreateEventExW(m_hWakeEvent, false);
    }
    s_pInstance = this;
    if ((m_pNotifyMgr = INotifyMgr::m_pInstance))
        m_pNotifyMgr->Register(NotifyHelper::rosProject, NotifyHandler(this, &SourceControlMgr::OnProjectNotification));
    FillPluginMap(in_folder);
}

SourceControlMgr::~SourceControlMgr()
{
    if (m_pNotifyMgr && m_pNotifyMgr == INotifyMgr::m_pInstance)
        m_pNotifyMgr->Unregister(NotifyHelper::rosProject, NotifyHandler(this, &SourceControlMgr::OnProjectNotification));
    if (s_pInstance == this)
        s_pInstance = nullptr;
}

void SourceControlMgr::FillPluginMap(const CStdStr<wchar_t>& in_folder)
{
    // Plug-ins are modules of this platform's kind; each is loaded by its absolute path, and the
    // loader finds a plug-in's own libraries through the plug-in's RUNPATH.
    const CStdStr<wchar_t> extension = za::Path(za::GetLibraryName(L"x")).GetFileExtension();
    za::FindData data;
    const CStdStr<wchar_t> pattern = za::Path::Join({in_folder, L"*" + extension}).GetFullPath();
    std::unique_ptr<za::FolderSearch> pSearch = za::FolderSearch::Start(pattern.c_str(), data);
    for (bool bFound = pSearch != nullptr; bFound; bFound = pSearch->Next(data))
    {
        if (data.uAttributes & za::kFileAttributeDirectory)
            continue;
        const za::Path file = za::Path::Join({in_folder, data.name});
        const CStdStr<wchar_t> fileExtension = file.GetFileExtension();
        if (!za::EqualsNoAsciiCase(std::wstring_view(fileExtension.c_str(), fileExtension.size()),
                                   std::wstring_view(extension.c_str(), extension.size())))
            continue;
        void* hModule = za::LoadPluginLibrary(file);
        if (!hModule)
            continue;
        auto pGetList = Resolve<DvSourceControlGetPluginIDListFn>(hModule, "DvSourceControlGetPluginIDList");
        auto pGetInfo = Resolve<DvSourceControlGetPluginInfoFn>(hModule, "DvSourceControlGetPluginInfo");
        if (pGetList && pGetInfo)
        {
            try
            {
                GuidList ids;
                pGetList(ids);
                for (auto pos = ids.GetHeadPosition(); pos;)
                {
                    const GUID id = ids.GetNext(pos);
                    CSmartPtr<MgrPluginInfo> pInfo;
                    pInfo.Attach(new MgrPluginInfo(id, file.GetFullPath()));
                    pGetInfo(id, pInfo->m_info);
                    m_plugins.emplace(id, pInfo); // the first library to offer an id keeps it
                }
            }
            catch (...)
            {
            }
        }
        za::FreeLibrary(hModule);
    }
}

bool SourceControlMgr::Init()
{
    if (m_bCommandLine)
        return true;
    m_bAsyncStatus = za::CreateThread([this] { return StatusThread(); }, 131072, m_hThread);
    return true;
}

bool SourceControlMgr::Term()
{
    if (!m_bCommandLine)
    {
        m_bAsyncStatus = false;
        if (m_hThread)
        {
            // The thread never waits on the main thread, so it can be joined without a limit.
            za::SignalEventEx(m_hStopEvent);
            za::WaitForThread(m_hThread, 0xFFFFFFFF);
            za::CloseHandle(m_hThread);
            m_hThread = nullptr;
        }
        za::DestroyEventEx(m_hStopEvent);
        za::DestroyEventEx(m_hWakeEvent);
    }
    DeleteCurrentPlugin();
    return true;
}

void SourceControlMgr::Destroy()
{
    delete this;
}

bool SourceControlMgr::LoadDefaultPlugin()
{
    return LoadPlugin(k_defaultPluginId);
}

bool SourceControlMgr::LoadPlugin(const GUID& in_id)
{
    auto it = m_plugins.find(in_id);
    return it != m_plugins.end() && LoadPlugin(it->second);
}

bool SourceControlMgr::LoadPlugin(const CSmartPtr<MgrPluginInfo>& in_pInfo)
{
    if (!in_pInfo)
        return false;
    if (m_pPlugin && m_pPluginInfo && m_pPluginInfo->GetPluginID() == in_pInfo->GetPluginID())
        return true;
    m_bFailedOnOperation = false;
    // A plug-in that could not be let go stays current; loading another would leak it.
    if (!DeleteCurrentPlugin())
        return false;

    void* hModule = za::LoadPluginLibrary(za::Path(in_pInfo->GetFilename()));
    try
    {
        auto pCreate = hModule ? Resolve<DvSourceControlCreatePluginFn>(hModule, "DvSourceControlCreatePlugin") : nullptr;
        ISourceControl* pPlugin = pCreate ? pCreate(in_pInfo->GetPluginID()) : nullptr;
        if (pPlugin)
        {
            m_pPlugin = pPlugin;
            m_pPluginInfo = in_pInfo;
            m_hModule = hModule;
            pPlugin->Init(m_pUtilities, IsCommandLine());
            return true;
        }
    }
    catch (...)
    {
        m_pPlugin = nullptr;
        m_pPluginInfo = nullptr;
        m_hModule = nullptr;
    }
    za::FreeLibrary(hModule);
    UiHostCalls::ShowMessage(L"Failed to load the source control plug-in", L"Source Control");
    return false;
}

bool SourceControlMgr::DeleteCurrentPlugin()
{
    std::unique_lock<std::recursive_timed_mutex> lock(m_pluginLock, std::chrono::milliseconds(2000));
    if (!lock.owns_lock())
        return false;
    if (m_pPlugin)
    {
        try
        {
            m_pPlugin->Term();
            m_pPlugin->Destroy();
        }
        catch (...)
        {
        }
    }
    m_pPlugin = nullptr;
    m_pPluginInfo = nullptr;
    za::FreeLibrary(m_hModule);
    m_hModule = nullptr;
    return true;
}

const ISourceControl::PluginInfo* SourceControlMgr::GetCurrentPluginInfo() const
{
    return m_pPluginInfo ? &m_pPluginInfo->m_info : nullptr;
}

SourceControlMgr::GUID SourceControlMgr::GetCurrentPluginID() const
{
    return m_pPluginInfo ? m_pPluginInfo->GetPluginID() : GUID{};
}

std::uint32_t SourceControlMgr::DoOperation(std::uint32_t in_uCommand, const ISourceControl::StringList& in_files,
                                            const ISourceControl::StringList* in_pSecondFiles)
{
    std::lock_guard<std::recursive_timed_mutex> lock(m_pluginLock);
    if (!m_pPlugin || !m_pPluginInfo)
        return 0;
    const ISourceControl::PluginInfo& info = m_pPluginInfo->m_info;
    const bool bRenameLike = in_uCommand == info.m_uRenameCommand || in_uCommand == info.m_uMoveCommand ||
                             in_uCommand == info.m_uRenameNoUICommand || in_uCommand == info.m_uMoveNoUICommand;
    const bool bDeleteLike = in_uCommand == info.m_uDeleteCommand || in_uCommand == info.m_uDeleteNoUICommand;
    ISourceControl::IOperationResult* pResult = m_pPlugin->PerformOperation(in_uCommand, in_files, in_pSecondFiles);
    std::uint32_t count = 0;
    if ((bRenameLike || bDeleteLike) && pResult)
        if (auto* pFileResult = dynamic_cast<ISourceControl::IFileOperationResult*>(pResult))
            count = pFileResult->GetFileCount();
    if (pResult)
        pResult->Destroy();
    return count;
}

void SourceControlMgr::UpdateAll(const ISourceControl::StringList& in_files)
{
    if (m_pPlugin && m_pPluginInfo && m_pPluginInfo->m_info.m_uUpdateCommand != ISourceControl::k_uNoCommand)
        if (ISourceControl::IOperationResult* pResult =
                m_pPlugin->PerformOperation(m_pPluginInfo->m_info.m_uUpdateCommand, in_files, nullptr))
            pResult->Destroy();
}

void SourceControlMgr::GetStatusAsync(const CStdStr<wchar_t>& in_path)
{
    if (!m_bAsyncStatus)
        return;
    {
        std::lock_guard<std::mutex> lock(m_queueLock);
        for (const CStdStr<wchar_t>& queued : m_queue)
            if (queued == in_path)
                return;
        m_queue.push_back(in_path);
    }
    za::SignalEventEx(m_hWakeEvent);
}

void SourceControlMgr::ClearStatusQueue()
{
    std::lock_guard<std::mutex> lock(m_queueLock);
    m_queue.clear();
}

bool SourceControlMgr::IsAsyncStatusEnabled()
{
    IUserPreferences* pPrefs = IUserPreferences::Get();
    if (!pPrefs)
        return true;
    const CStdStr<wchar_t> value = pPrefs->GetString(UserPrefNames::k_szSourceControl,
                                                     UserPrefNames::k_szAsyncFileStatusEnabled, L"1");
    return value != L"0" && value != L"false";
}

void SourceControlMgr::EnableAsyncStatus(bool in_bEnable)
{
    if (IUserPreferences* pPrefs = IUserPreferences::Get())
        pPrefs->SetString(UserPrefNames::k_szSourceControl, UserPrefNames::k_szAsyncFileStatusEnabled,
                          in_bEnable ? L"1" : L"0");
}

void SourceControlMgr::ShowCommitFilterDlg(std::vector<CStdStr<wchar_t>>& io_files)
{
    if (INotifyMgr* pNotify = INotifyMgr::m_pInstance)
    {
        SourceControlNotifications::FileListParam payload(SourceControlNotifications::rosShowCommitFilterDlg);
        payload.m_pFiles = &io_files;
        pNotify->Notify(SourceControlNotifications::rosSourceControl, &payload);
    }
}

void SourceControlMgr::OnProjectNotification(CNotifyItemBase* in_pItem)
{
    if (in_pItem && in_pItem->GetName() == NotifyHelper::rosPre_Close && m_bAsyncStatus)
        ClearStatusQueue();
}

std::uint32_t SourceControlMgr::StatusThread()
{
    const std::vector<void*> events = {m_hStopEvent, m_hWakeEvent};
    for (;;)
    {
        int index = -1;
        if (za::WaitForMultipleEventsEx(events, index) != 0 || index != 1)
            return 0;
        // Every queued request is answered: one wake-up may stand for several requests.
        for (;;)
        {
            if (za::WaitForEventEx(m_hStopEvent, 0) == 0)
                return 0;
            CStdStr<wchar_t> path;
            {
                std::lock_guard<std::mutex> lock(m_queueLock);
                if (m_queue.empty())
                    break;
                path = m_queue.front();
                m_queue.pop_front();
            }
            AnswerStatus(path);
        }
    }
}

void SourceControlMgr::AnswerStatus(const CStdStr<wchar_t>& in_path)
{
    if (!m_pPlugin)
        return;
    auto* pPayload = new SourceControlNotifications::GetStatusFinishedParam(SourceControlNotifications::rosGetStatusFinished);
    pPayload->m_result = 1;
    pPayload->m_filePath = in_path;
    if (IsAsyncStatusEnabled())
    {
        std::unique_lock<std::recursive_timed_mutex> lock(m_pluginLock, std::chrono::milliseconds(500));
        if (lock.owns_lock())
        {
            if (!m_pPlugin)
            {
                delete pPayload;
                return;
            }
            SourceControlContainers::StringList files;
            files.AddTail(in_path.c_str());
            SourceControlContainers::FilePathMap<ISourceControl::FilenameToStatusMapItem,
                                                 const ISourceControl::FilenameToStatusMapItem&>
                status;
            pPayload->m_result = m_pPlugin->GetFileStatus(files, status, 2500);
            lock.unlock();
            ISourceControl::FilenameToStatusMapItem item;
            if (pPayload->m_result == 0 && status.Lookup(in_path.c_str(), item))
            {
                pPayload->m_status = item.m_szStatus ? item.m_szStatus : L"";
                pPayload->m_owners = item.m_szOwnerName ? item.m_szOwnerName : L"";
            }
            for (auto pos = status.GetStartPosition(); pos;)
            {
                CStdStr<wchar_t> key;
                status.GetNextAssoc(pos, key, item);
                delete[] item.m_szStatus;
                delete[] item.m_szOwnerName;
            }
        }
    }
    // Posted, not sent: the thread never waits for the main thread, so stopping never deadlocks.
    if (INotifyMgr* pNotify = INotifyMgr::m_pInstance)
        pNotify->PostDeferred(SourceControlNotifications::rosSourceControl, pPayload, 0, false);
    else
        delete pPayload;
}
