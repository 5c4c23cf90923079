#include "core/repository/tasks/BackgroundTaskMgr.h"

#include "base/system/Sync.h"
#include "core/repository/notify/INotifyMgr.h"
#include "core/repository/tasks/ThreadWithProperties.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"
#include "core/services/notifications/StatusNotify.h"

namespace
{
const ROString& ExecutingTaskStatus()
{
    static const ROString s_id("5-BackgroundTaskMgr_ExecutingTask");
    return s_id;
}

void AnnounceStatus(const CStdStr<wchar_t>& in_text)
{
    INotifyMgr* pNotify = INotifyMgr::m_pInstance;
    if (!pNotify)
        return;
    auto* pPayload = new StatusNotify::StatusNotifyParam(StatusNotify::rosSetStatus);
    pPayload->m_statusId = ExecutingTaskStatus();
    pPayload->m_text = in_text;
    pNotify->PostDeferred(StatusNotify::rosStatus, pPayload, 0, false);
}
} // namespace

BackgroundTaskMgr::BackgroundTaskMgr()
{
    za::CreateEventExW(m_hStopEvent, false);
    za::CreateEventExW(m_hWorkEvent, false);
}

BackgroundTaskMgr::~BackgroundTaskMgr()
{
    // The worker uses the events, the queue and the flag: it must be gone before they are.
    if (m_hThread)
    {
        m_bStop = true;
        za::SignalEventEx(m_hStopEvent);
        za::WaitForThread(m_hThread, za::kInfinite);
        CloseWorker();
    }
    za::DestroyEventEx(m_hStopEvent);
    za::DestroyEventEx(m_hWorkEvent);
    std::lock_guard<std::mutex> lock(m_lock);
    for (IBackgroundTask* pTask : m_tasks)
        pTask->Destroy();
    m_tasks.clear();
}

void BackgroundTaskMgr::Start()
{
    if (m_hThread)
    {
        if (!m_bStop && za::WaitForThread(m_hThread, 0) != za::kWaitObject0)
            return;
        // After a stop whose wait ran out the worker leaves once its current task returns.
        za::WaitForThread(m_hThread, za::kInfinite);
        CloseWorker();
    }
    za::ResetEventEx(m_hStopEvent);
    m_bStop = false;
    ThreadProperties properties;
    properties.priority = ThreadProperties::kBackgroundMode;
    properties.stackSize = 0x20000;
    CreateThreadWithProperties(&BackgroundTaskMgr::WorkerProc, this, properties, m_hThread);
}

void BackgroundTaskMgr::AddTask(IBackgroundTask* in_pTask)
{
    if (!in_pTask)
        return;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_tasks.push_back(in_pTask);
    }
    za::SignalEventEx(m_hWorkEvent);
}

void BackgroundTaskMgr::Stop(std::uint32_t in_uWaitMs)
{
    if (!m_hThread)
        return;
    m_bStop = true;
    za::SignalEventEx(m_hStopEvent);
    if (za::WaitForThread(m_hThread, in_uWaitMs) == za::kWaitObject0)
    {
        CloseWorker();
        za::ResetEventEx(m_hStopEvent);
    }
    StatusNotify::ClearStatus(ExecutingTaskStatus());
}

std::uint32_t BackgroundTaskMgr::WorkerProc(void* in_pParam)
{
    auto* pMgr = static_cast<BackgroundTaskMgr*>(in_pParam);
    for (;;)
    {
        pMgr->RunQueue();
        // Checked here too: a stop that came while a task ran may have found its event reset.
        if (pMgr->m_bStop)
            return 0;
        int index = -1;
        if (za::WaitForMultipleEventsEx({pMgr->m_hStopEvent, pMgr->m_hWorkEvent}, index) != za::kWaitObject0 ||
            index != 1)
            return 0;
    }
}

void BackgroundTaskMgr::RunQueue()
{
    CStdStr<wchar_t> lastText;
    bool bRanAny = false;
    while (!m_bStop)
    {
        IBackgroundTask* pTask = nullptr;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            if (m_tasks.empty())
                break;
            pTask = m_tasks.front();
            m_tasks.pop_front();
        }
        bRanAny = true;
        CStdStr<wchar_t> text;
        pTask->GetStatusText(text);
        if (!m_bStop && !text.empty() && text != lastText)
        {
            AnnounceStatus(text);
            lastText = text;
        }
        pTask->Execute(&m_bStop);
        pTask->Destroy();
    }
    if (bRanAny && !m_bStop)
        StatusNotify::ClearStatus(ExecutingTaskStatus());
}

void BackgroundTaskMgr::CloseWorker()
{
    za::CloseHandle(m_hThread);
    m_hThread = nullptr;
}
