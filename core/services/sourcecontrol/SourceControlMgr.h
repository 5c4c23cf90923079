#pragma once
// The source-control service (id 135): finds the plug-ins of the program's "SourceControl"
// folder, loads one as the current plug-in, forwards file operations to it, and answers
// file-status requests on a thread of its own, announcing each answer on "SourceControl".
#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <vector>

#include "base/strings/GuidLess.h"
#include "base/strings/DvGuid.h"
#include "base/strings/StdStr.h"
#include "core/objectmodel/RefCountBase.h"
#include "core/objectmodel/SmartPtr.h"
#include "core/repository/notify/INotifyMgr.h"
#include "core/services/IServiceBase.h"
#include "core/services/sourcecontrol/ISourceControl.h"

class SourceControlMgr final : public IServiceBase
{
public:
    using GUID = DV::ZorrinAuthoringAPI::DvGuid;

    class MgrPluginInfo : public RefCount
    {
    public:
        MgrPluginInfo(const GUID& in_id, const CStdStr<wchar_t>& in_filename) : m_id(in_id), m_filename(in_filename) {}
        ~MgrPluginInfo() override { delete[] m_info.m_szName; }
        const GUID& GetPluginID() const { return m_id; }
        const CStdStr<wchar_t>& GetFilename() const { return m_filename; }

        DV::Zorrin::ISourceControl::PluginInfo m_info;
        GUID m_id;
        CStdStr<wchar_t> m_filename;
    };

    using PluginInfoMap = std::map<GUID, CSmartPtr<MgrPluginInfo>, GuidLess>;

    // {C403A906-0C19-4ED5-808E-748707065301}
    static const GUID k_defaultPluginId;

    // The service over the program folder's "SourceControl" folder.
    static SourceControlMgr* Create();
    // The service over the given plug-in folder (Windows form).
    static SourceControlMgr* CreateForFolder(const CStdStr<wchar_t>& in_folder);
    // The instance; null when none exists.
    static SourceControlMgr* Get() { return s_pInstance; }

    bool Init() override;
    // Stops and joins the status thread, then lets the current plug-in go.
    bool Term() override;
    void Destroy() override;

    void SetUtilities(DV::Zorrin::ISourceControlUtilities* in_pUtilities) { m_pUtilities = in_pUtilities; }
    const PluginInfoMap& GetPluginInfoMap() const { return m_plugins; }

    // False when the map has no such plug-in, the current one cannot be let go, or the library or
    // the plug-in cannot be created; true at once when the plug-in is already current.
    bool LoadPlugin(const GUID& in_id);
    bool LoadPlugin(const CSmartPtr<MgrPluginInfo>& in_pInfo);
    bool LoadDefaultPlugin();
    // False (the plug-in stays current) when the plug-in lock stays busy for 2 s.
    bool DeleteCurrentPlugin();

    DV::Zorrin::ISourceControl* GetCurrentPlugin() const { return m_pPlugin; }
    const DV::Zorrin::ISourceControl::PluginInfo* GetCurrentPluginInfo() const;
    GUID GetCurrentPluginID() const;

    // Performs the command on the files; the count of items of a rename, move or delete, else 0.
    std::uint32_t DoOperation(std::uint32_t in_uCommand, const DV::Zorrin::ISourceControl::StringList& in_files,
                              const DV::Zorrin::ISourceControl::StringList* in_pSecondFiles);
    // The update command on the files; the caller holds the plug-in lock.
    void UpdateAll(const DV::Zorrin::ISourceControl::StringList& in_files);

    bool HasFailedOnOperation() const { return m_bFailedOnOperation; }
    void SetFailedOnOperation(bool in_bFailed) { m_bFailedOnOperation = in_bFailed; }
    std::recursive_timed_mutex& GetLock() const { return m_pluginLock; }

    // Queues a file-status request (once per path); nothing while no status thread runs.
    void GetStatusAsync(const CStdStr<wchar_t>& in_path);
    // Drops the queued requests (the project is closing).
    void ClearStatusQueue();
    // The preference "AsyncFileStatusEnabled" of the section "SourceControl" (default true).
    static bool IsAsyncStatusEnabled();
    static void EnableAsyncStatus(bool in_bEnable);
    // Sends "ShowCommitFilterDlg" on "SourceControl" with the caller's paths, which a handler may
    // shorten before the call returns.
    void ShowCommitFilterDlg(std::vector<CStdStr<wchar_t>>& io_files);
    // The handler on "Project": "Pre_Close" drops the queued status requests.
    void OnProjectNotification(CNotifyItemBase* in_pItem);

private:
    explicit SourceControlMgr(const CStdStr<wchar_t>& in_folder);
    ~SourceControlMgr();
    void FillPluginMap(const CStdStr<wchar_t>& in_folder);
    std::uint32_t StatusThread();
    void AnswerStatus(const CStdStr<wchar_t>& in_path);

    DV::Zorrin::ISourceControl* m_pPlugin = nullptr;
    CSmartPtr<MgrPluginInfo> m_pPluginInfo;
    void* m_hModule = nullptr;
    DV::Zorrin::ISourceControlUtilities* m_pUtilities = nullptr;
    PluginInfoMap m_plugins;
    bool m_bFailedOnOperation = false;
    std::atomic<bool> m_bAsyncStatus{false};
    std::deque<CStdStr<wchar_t>> m_queue;
    std::mutex m_queueLock;
    void* m_hThread = nullptr;
    void* m_hStopEvent = nullptr;
    void* m_hWakeEvent = nullptr;
    bool m_bCommandLine = false;
    INotifyMgr* m_pNotifyMgr = nullptr;
    mutable std::recursive_timed_mutex m_pluginLock;

    static SourceControlMgr* s_pInstance;
};
