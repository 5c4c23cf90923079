#pragma once
// Runs background tasks one after the other, in the order they were added, on one worker
// thread of its own at background priority, and shows the running task's status text in the
// status bar. The owner starts and stops the worker from one thread.
#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>

#include "core/repository/tasks/IBackgroundTask.h"

class BackgroundTaskMgr
{
public:
    // How long Stop waits for the worker to end.
    static constexpr std::uint32_t kStopWaitMs = 5000;

    // No worker runs until Start.
    BackgroundTaskMgr();
    // Ends a worker that still runs (waiting for its current task), then destroys the queued
    // tasks unrun.
    virtual ~BackgroundTaskMgr();
    BackgroundTaskMgr(const BackgroundTaskMgr&) = delete;
    BackgroundTaskMgr& operator=(const BackgroundTaskMgr&) = delete;

    // Starts the worker, which begins with the tasks already queued. Nothing while a worker runs;
    // after a stop whose wait ran out, first waits for that worker to end, so there is never a
    // second one. Without a thread (creation failed) the tasks stay queued.
    void Start();
    // Takes ownership of the task and queues it; a null task is ignored. Any thread.
    void AddTask(IBackgroundTask* in_pTask);
    // Sets the cancel flag that the running task sees, keeps the queued tasks for the next Start
    // and waits up to in_uWaitMs for the worker to end. A worker still running then is kept
    // (it ends after its current task) and waited for by Start or the destructor. Clears the
    // status. Nothing when no worker runs.
    void Stop(std::uint32_t in_uWaitMs = kStopWaitMs);

private:
    static std::uint32_t WorkerProc(void* in_pParam);
    void RunQueue();
    void CloseWorker();

    void* m_hThread = nullptr;
    void* m_hStopEvent = nullptr;
    void* m_hWorkEvent = nullptr;
    std::deque<IBackgroundTask*> m_tasks;
    std::atomic<bool> m_bStop{false};
    std::mutex m_lock;
};
