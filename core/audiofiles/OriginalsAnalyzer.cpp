#include "core/audiofiles/OriginalsAnalyzer.h"

#include "base/fs/Path.h"
#include "base/strings/AsciiCase.h"
#include "core/audiofiles/AudioFilesFinder.h"
#include "core/audiofiles/AudioFilesManager.h"
#include "core/audiofiles/OriginalsAnalyzerTasks.h"
#include "core/project/IUserPreferences.h"
#include "core/project/ProjectManager.h"
#include "core/repository/notify/INotifyMgr.h"
#include "core/repository/tasks/ThreadWithProperties.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"
#include "core/services/plugins/PluginInfo.h"
#include "core/services/plugins/PluginMgr.h"

namespace
{
const CStdStr<wchar_t> s_analyzerPrefSection(L"General");
const CStdStr<wchar_t> s_analyzerPrefKey(L"EnableBackgroundProcessing");

CStdStr<wchar_t> AnalyzerOriginalsFolder()
{
    return ProjectManager::m_pInstance ? ProjectManager::m_pInstance->m_rootFolders[0] : CStdStr<wchar_t>();
}
} // namespace

OriginalsAnalyzer::OriginalsAnalyzer()
{
    m_watcher.SetCallback(DirectoryWatcher::Callback(this, &OriginalsAnalyzer::OnOriginalFilesChanged));
    if (INotifyMgr* pNotify = INotifyMgr::m_pInstance)
    {
        pNotify->Register(rosOriginalsWatcher, NotifyHandler(this, &OriginalsAnalyzer::OnOriginalsWatcherNotification));
        m_bWatcherHandler = true;
    }
}

OriginalsAnalyzer::~OriginalsAnalyzer()
{
    if (INotifyMgr* pNotify = INotifyMgr::m_pInstance; pNotify && m_bWatcherHandler)
        pNotify->Unregister(rosOriginalsWatcher, NotifyHandler(this, &OriginalsAnalyzer::OnOriginalsWatcherNotification));
    // The watcher first: its callback queues into the task manager. The task manager's own end
    // then joins its worker before anything it uses goes.
    m_watcher.Stop();
}

bool OriginalsAnalyzer::Init()
{
    if (INotifyMgr* pNotify = INotifyMgr::m_pInstance; pNotify && !m_bListening)
    {
        pNotify->Register(UserPrefNotif::rosUserPrefNotification,
                          NotifyHandler(this, &OriginalsAnalyzer::OnUserPrefNotification));
        pNotify->Register(NotifyHelper::rosProject, NotifyHandler(this, &OriginalsAnalyzer::OnProjectNotification));
        m_bListening = true;
    }
    return true;
}

bool OriginalsAnalyzer::Term()
{
    if (INotifyMgr* pNotify = INotifyMgr::m_pInstance; pNotify && m_bListening)
    {
        pNotify->Unregister(UserPrefNotif::rosUserPrefNotification,
                            NotifyHandler(this, &OriginalsAnalyzer::OnUserPrefNotification));
        pNotify->Unregister(NotifyHelper::rosProject, NotifyHandler(this, &OriginalsAnalyzer::OnProjectNotification));
        m_bListening = false;
    }
    return true;
}

void OriginalsAnalyzer::Resume()
{
    m_taskMgr.Start();
}

void OriginalsAnalyzer::Suspend()
{
    m_taskMgr.Stop(BackgroundTaskMgr::kStopWaitMs);
}

CStdStr<wchar_t> OriginalsAnalyzer::AnalysedPluginName()
{
    if (!PluginMgr::m_pInstance)
        return {};
    for (std::uint32_t uType = 0; uType < 0x10; ++uType)
        if (const PluginInfo* pInfo = PluginMgr::m_pInstance->GetPluginInfo(k_uAnalysedPluginClassId | uType))
            return pInfo->Name();
    return {};
}

void OriginalsAnalyzer::Start()
{
    if (m_bStarted || !OriginalsAnalyzerPreferences::GetIsBackgroundProcssing())
        return;
    // Taken here, on the main thread: the worker and the watcher's thread never read the
    // project or the plug-in registry, which the main thread changes.
    m_originals = AnalyzerOriginalsFolder();
    m_pluginName = AnalysedPluginName();
    m_taskMgr.Start();
    m_taskMgr.AddTask(new OriginalsAnalyzerCollectorTask(&m_taskMgr, m_originals, m_pluginName));
    m_watcher.StartSync(m_originals, true, ThreadProperties::kBackgroundMode);
    m_bStarted = true;
}

void OriginalsAnalyzer::Stop()
{
    if (!m_bStarted)
        return;
    m_taskMgr.Stop(BackgroundTaskMgr::kStopWaitMs);
    m_watcher.Stop();
    m_bStarted = false;
}

void OriginalsAnalyzer::OnProjectNotification(CNotifyItemBase* in_pItem)
{
    const ROString name = in_pItem->GetName();
    if (name == NotifyHelper::rosLoaded)
        Start();
    else if (name == NotifyHelper::rosPre_Close)
        Stop();
}

void OriginalsAnalyzer::OnUserPrefNotification(CNotifyItemBase* in_pItem)
{
    if (in_pItem->GetName() != UserPrefNotif::rosUserPrefChanged)
        return;
    const auto* pData = dynamic_cast<const UserPrefNotif::UserPrefChangedData*>(in_pItem->GetPayload());
    if (!pData || pData->m_section != s_analyzerPrefSection || pData->m_key != s_analyzerPrefKey)
        return;
    if (OriginalsAnalyzerPreferences::GetIsBackgroundProcssing())
        Start();
    else
        Stop();
}

void OriginalsAnalyzer::OnOriginalFilesChanged(DirectoryWatcher::ChangeSet* in_pChanges)
{
    auto* pRecord = new OriginalFilesChangedNotifyParam(rosFilesChanged);
    pRecord->m_pOrigin = &m_watcher;
    if (in_pChanges)
    {
        const CStdStr<wchar_t> pluginsFolder = m_originals + AudioFilesFinder::s_csPlugIn;
        const CStdStr<wchar_t>& pluginName = m_pluginName;
        for (const CStdStr<wchar_t>& path : *in_pChanges)
        {
            const CStdStr<wchar_t> ext = za::Path(path).GetFileExtension();
            if (AudioFilesManager::s_csOriginalFileExts.count(ext) == 0)
                continue;
            if (path.size() >= pluginsFolder.size() &&
                za::EqualsNoAsciiCase<wchar_t>(std::wstring_view(path).substr(0, pluginsFolder.size()), pluginsFolder))
            {
                // Only the analysed plug-in's own folder counts: the first folder below Plugins.
                CStdStr<wchar_t> below(path.substr(pluginsFolder.size()));
                while (!below.empty() && below[0] == L'\\')
                    below.erase(0, 1);
                const std::size_t uEnd = below.find(L'\\');
                if (uEnd == CStdStr<wchar_t>::npos || pluginName.empty() ||
                    !za::EqualsNoAsciiCase<wchar_t>(std::wstring_view(below).substr(0, uEnd), pluginName))
                    continue;
            }
            m_pTaskMgr->AddTask(new OriginalsAnalyzerTask(path));
            OriginalFilesChangedNotifyParam::File file;
            AudioFilesFinder::ParsePath(path, file.m_languageId, file.m_fileName);
            pRecord->m_files.push_back(std::move(file));
        }
    }
    INotifyMgr* pNotify = INotifyMgr::m_pInstance;
    if (!pRecord->m_files.empty() && pNotify)
        pNotify->PostDeferred(rosOriginalsWatcher, pRecord, 0, false);
    else
        delete pRecord;
}

void OriginalsAnalyzer::OnOriginalsWatcherNotification(CNotifyItemBase* in_pItem)
{
    const auto* pRecord = dynamic_cast<const OriginalFilesChangedNotifyParam*>(in_pItem->GetPayload());
    if (!pRecord || in_pItem->GetName() != rosFilesChanged || pRecord->m_pOrigin != &m_watcher)
        return;
    if (!AudioFilesManager::m_pInstance)
        return;
    for (const auto& file : pRecord->m_files)
        AudioFilesManager::m_pInstance->NotifyFileReplaced(file.m_fileName, file.m_languageId);
}

namespace OriginalsAnalyzerPreferences
{
bool GetIsBackgroundProcssing()
{
    const IUserPreferences* pPrefs = IUserPreferences::Get();
    return pPrefs ? pPrefs->GetBool(s_analyzerPrefSection, s_analyzerPrefKey, true) : true;
}

void SetIsBackgroundProcssing(bool in_bEnabled)
{
    if (IUserPreferences* pPrefs = IUserPreferences::Get())
        pPrefs->SetBool(s_analyzerPrefSection, s_analyzerPrefKey, in_bEnabled);
}
} // namespace OriginalsAnalyzerPreferences
