#include "core/repository/tasks/BackgroundTaskMgr.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/strings/Utf8.h"
#include "base/system/Sync.h"
#include "core/repository/notify/INotifyMgr.h"
#include "core/services/notifications/NotifyRecords.h"

namespace
{
// Long enough never to run out on a loaded machine; only guards a test against hanging.
constexpr std::uint32_t kHangGuardMs = 60000;

std::string Utf8(const CStdStr<wchar_t>& in_text)
{
    return za::WideToUtf8(in_text.c_str(), in_text.size());
}

class Event
{
public:
    Event() { za::CreateEventExW(m_h, true); }
    ~Event() { za::DestroyEventEx(m_h); }
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    void Set() { za::SignalEventEx(m_h); }
    bool Wait() { return za::WaitForEventEx(m_h, kHangGuardMs) == za::kWaitObject0; }

private:
    void* m_h = nullptr;
};

// What the tasks did, in order, from whichever thread.
class Journal
{
public:
    void Add(std::string in_entry)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_entries.push_back(std::move(in_entry));
    }
    std::vector<std::string> Get()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_entries;
    }

private:
    std::mutex m_lock;
    std::vector<std::string> m_entries;
};

class Task final : public IBackgroundTask
{
public:
    enum class Mode
    {
        Quick,
        UntilCancelled, // returns once the cancel flag is set
        UntilReleased,  // ignores the cancel flag
    };

    Task(Journal& io_journal, std::string in_name, Mode in_mode = Mode::Quick, const wchar_t* in_pszStatus = L"")
        : m_journal(io_journal), m_name(std::move(in_name)), m_mode(in_mode), m_status(in_pszStatus)
    {
    }

    void Execute(const std::atomic<bool>* in_pCancel) override
    {
        EXPECT_EQ(++s_running, 1) << "tasks run one at a time";
        m_started.Set();
        if (m_mode == Mode::UntilCancelled)
            while (!*in_pCancel)
                std::this_thread::yield();
        if (m_mode == Mode::UntilReleased)
            m_release.Wait();
        m_journal.Add("run " + m_name + (*in_pCancel ? " cancelled" : ""));
        --s_running;
    }
    bool GetStatusText(CStdStr<wchar_t>& out_text) override
    {
        out_text = m_status;
        return true;
    }
    void Destroy() override
    {
        m_journal.Add("destroy " + m_name);
        Event* pDestroyed = m_pDestroyed;
        delete this;
        if (pDestroyed)
            pDestroyed->Set();
    }

    Event m_started;
    Event m_release;
    Event* m_pDestroyed = nullptr;

private:
    static inline std::atomic<int> s_running{0};
    Journal& m_journal;
    std::string m_name;
    Mode m_mode;
    CStdStr<wchar_t> m_status;
};

// Records the status posts, which come from the worker thread.
class StatusRecorder : public INotifyMgr
{
public:
    StatusRecorder() { m_pInstance = this; }
    ~StatusRecorder() override { m_pInstance = nullptr; }

    bool Init() override { return true; }
    bool Term() override { return true; }
    void Destroy() override {}
    void Notify(const ROString&, NotifyData*) override {}
    void NotifyAlways(const ROString&, NotifyData*) override {}
    void CancelDelayed(const ROString&) override {}
    void CancelQueued(const ROString&, const ROString&) override {}
    void Register(const ROString&, const NotifyHandler&) override {}
    bool Unregister(const ROString&, const NotifyHandler&) override { return false; }
    void SetSuspended(bool) override {}
    void ProcessPending() override {}
    void PostDeferred(const ROString& in_channel, NotifyData* in_pPayload, std::uint32_t in_uDelayMs,
                      bool in_bReplace) override
    {
        std::unique_ptr<NotifyData> payload(in_pPayload);
        const auto* pStatus = dynamic_cast<const StatusNotify::StatusNotifyParam*>(payload.get());
        ASSERT_NE(pStatus, nullptr);
        std::string entry =
            std::string(in_channel.c_str()) + "/" + pStatus->m_eventName.c_str() + " " + pStatus->m_statusId.c_str();
        if (!pStatus->m_text.empty())
            entry += " " + Utf8(pStatus->m_text);
        if (in_uDelayMs != 0 || in_bReplace)
            entry += " (delayed or replacing)";
        m_posts.Add(entry);
        if (pStatus->m_eventName == ROString("ClearStatus"))
            m_cleared.Set();
    }

    Journal m_posts;
    Event m_cleared;
};

const std::string kSet = "Status/SetStatus 5-BackgroundTaskMgr_ExecutingTask";
const std::string kClear = "Status/ClearStatus 5-BackgroundTaskMgr_ExecutingTask";

TEST(BackgroundTaskMgr, RunsTasksInOrderEachDestroyedAfterItRan)
{
    Journal journal;
    BackgroundTaskMgr mgr;
    mgr.Start();
    Event done;
    mgr.AddTask(new Task(journal, "1"));
    mgr.AddTask(new Task(journal, "2"));
    auto* pLast = new Task(journal, "3");
    pLast->m_pDestroyed = &done;
    mgr.AddTask(pLast);
    ASSERT_TRUE(done.Wait());
    mgr.Stop();
    EXPECT_EQ(journal.Get(),
              (std::vector<std::string>{"run 1", "destroy 1", "run 2", "destroy 2", "run 3", "destroy 3"}));
}

TEST(BackgroundTaskMgr, StopCancelsTheRunningTaskAndKeepsTheRestForTheNextStart)
{
    Journal journal;
    BackgroundTaskMgr mgr;
    auto* pLong = new Task(journal, "long", Task::Mode::UntilCancelled);
    mgr.AddTask(pLong);
    mgr.AddTask(new Task(journal, "2"));
    Event done;
    auto* pLast = new Task(journal, "3");
    pLast->m_pDestroyed = &done;
    mgr.AddTask(pLast);

    mgr.Start();
    ASSERT_TRUE(pLong->m_started.Wait());
    mgr.Stop();
    EXPECT_EQ(journal.Get(), (std::vector<std::string>{"run long cancelled", "destroy long"}));

    mgr.Start();
    ASSERT_TRUE(done.Wait());
    mgr.Stop();
    EXPECT_EQ(journal.Get(), (std::vector<std::string>{"run long cancelled", "destroy long", "run 2", "destroy 2",
                                                       "run 3", "destroy 3"}));
}

// A worker whose stop wait ran out is kept: the next Start waits for it instead of running a
// second worker beside it.
TEST(BackgroundTaskMgr, StartAfterAStopThatRanOutWaitsForTheOldWorker)
{
    Journal journal;
    BackgroundTaskMgr mgr;
    auto* pStuck = new Task(journal, "stuck", Task::Mode::UntilReleased);
    mgr.AddTask(pStuck);
    mgr.Start();
    ASSERT_TRUE(pStuck->m_started.Wait());
    mgr.Stop(0);

    Event done;
    auto* pNext = new Task(journal, "next");
    pNext->m_pDestroyed = &done;
    mgr.AddTask(pNext);
    Event releasing;
    std::thread releaser(
        [&]
        {
            releasing.Wait();
            pStuck->m_release.Set();
        });
    releasing.Set();
    mgr.Start();
    releaser.join();
    ASSERT_TRUE(done.Wait());
    mgr.Stop();
    EXPECT_EQ(journal.Get(),
              (std::vector<std::string>{"run stuck cancelled", "destroy stuck", "run next", "destroy next"}));
}

TEST(BackgroundTaskMgr, DestroyingWaitsForTheWorkerThenDropsQueuedTasksUnrun)
{
    Journal journal;
    auto pMgr = std::make_unique<BackgroundTaskMgr>();
    auto* pStuck = new Task(journal, "stuck", Task::Mode::UntilReleased);
    pMgr->AddTask(pStuck);
    pMgr->Start();
    ASSERT_TRUE(pStuck->m_started.Wait());
    pMgr->Stop(0);
    pMgr->AddTask(new Task(journal, "a"));
    pMgr->AddTask(new Task(journal, "b"));
    std::thread releaser([pStuck] { pStuck->m_release.Set(); });
    pMgr.reset();
    releaser.join();
    EXPECT_EQ(journal.Get(),
              (std::vector<std::string>{"run stuck cancelled", "destroy stuck", "destroy a", "destroy b"}));
}

TEST(BackgroundTaskMgr, NeverStartedDropsItsTasksUnrun)
{
    Journal journal;
    {
        BackgroundTaskMgr mgr;
        mgr.AddTask(new Task(journal, "a"));
        mgr.AddTask(nullptr);
        mgr.AddTask(new Task(journal, "b"));
        mgr.Stop();
    }
    EXPECT_EQ(journal.Get(), (std::vector<std::string>{"destroy a", "destroy b"}));
}

TEST(BackgroundTaskMgr, StatusIsAnnouncedOnceWhileTheTextStaysAndClearedWhenTheQueueEmpties)
{
    StatusRecorder status;
    Journal journal;
    BackgroundTaskMgr mgr;
    mgr.AddTask(new Task(journal, "silent", Task::Mode::Quick, L""));
    mgr.AddTask(new Task(journal, "1", Task::Mode::Quick, L"Analysing"));
    mgr.AddTask(new Task(journal, "2", Task::Mode::Quick, L"Analysing"));
    mgr.AddTask(new Task(journal, "3", Task::Mode::Quick, L"Collecting"));
    mgr.Start();
    ASSERT_TRUE(status.m_cleared.Wait());
    mgr.Stop();
    EXPECT_EQ(status.m_posts.Get(),
              (std::vector<std::string>{kSet + " Analysing", kSet + " Collecting", kClear, kClear}));
}
} // namespace
