#include "base/system/LastError.h"
#include "base/system/Sync.h"
#include "base/system/Thread.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace
{
// Generous bound for anything that must happen "soon": tests never hang.
constexpr std::uint32_t kSyncLongMs = 20000;

struct Event
{
    void* h = nullptr;
    explicit Event(bool bManual) { EXPECT_EQ(za::CreateEventExW(h, bManual), DV_Success); }
    ~Event() { za::DestroyEventEx(h); }
};
} // namespace

TEST(Sync, EventWaitResults)
{
    Event ev(false);
    ASSERT_NE(ev.h, nullptr);
    EXPECT_EQ(za::WaitForEventEx(ev.h, 0), 258u);
    za::SignalEventEx(ev.h);
    EXPECT_EQ(za::WaitForEventEx(ev.h, 0), 0u);
    // Auto-reset: the one wait consumed the signal.
    EXPECT_EQ(za::WaitForEventEx(ev.h, 0), 258u);

    Event manual(true);
    za::SignalEventEx(manual.h);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(za::WaitForEventEx(manual.h, 0), 0u);
    za::ResetEventEx(manual.h);
    EXPECT_EQ(za::WaitForEventEx(manual.h, 0), 258u);
}

TEST(Sync, DestroyNullsTheVariableAndTolerantOfNull)
{
    void* h = nullptr;
    ASSERT_EQ(za::CreateEventExW(h, true), DV_Success);
    za::DestroyEventEx(h);
    EXPECT_EQ(h, nullptr);
    za::DestroyEventEx(h);
    EXPECT_EQ(h, nullptr);
}

TEST(Sync, WaitOnNullHandleFailsWithInvalidHandle)
{
    void* h = nullptr;
    EXPECT_EQ(za::WaitForEventEx(h, 0), za::kErrorInvalidHandle);
    EXPECT_EQ(za::GetLastError(), za::kErrorInvalidHandle);
}

TEST(Sync, SignalFromAnotherThreadWakesWaiter)
{
    Event ev(false);
    std::thread t([&] { za::SignalEventEx(ev.h); });
    EXPECT_EQ(za::WaitForEventEx(ev.h, kSyncLongMs), 0u);
    t.join();
}

TEST(Sync, ManualResetReleasesEveryWaiter)
{
    Event ev(true);
    std::atomic<int> released{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&] {
            if (za::WaitForEventEx(ev.h, kSyncLongMs) == 0)
                ++released;
        });
    za::SignalEventEx(ev.h);
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(released.load(), 4);
}

TEST(Sync, AutoResetReleasesExactlyOneWaiterPerSignal)
{
    Event ev(false);
    Event done(false);
    std::atomic<int> released{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 3; ++i)
        threads.emplace_back([&] {
            if (za::WaitForEventEx(ev.h, kSyncLongMs) == 0)
            {
                ++released;
                za::SignalEventEx(done.h);
            }
        });
    za::SignalEventEx(ev.h);
    ASSERT_EQ(za::WaitForEventEx(done.h, kSyncLongMs), 0u);
    EXPECT_EQ(released.load(), 1);
    // Signals do not count up: each is consumed before the next is given.
    for (int i = 0; i < 2; ++i)
    {
        za::SignalEventEx(ev.h);
        ASSERT_EQ(za::WaitForEventEx(done.h, kSyncLongMs), 0u);
    }
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(released.load(), 3);
}

TEST(Sync, MultipleWaitLowestSignalledIndexWins)
{
    Event a(true), b(true), c(false);
    std::vector<void*> handles{a.h, b.h, c.h};
    za::SignalEventEx(b.h);
    za::SignalEventEx(c.h);
    int index = -1;
    EXPECT_EQ(za::WaitForMultipleEventsEx(handles, 0, index), 0u);
    EXPECT_EQ(index, 1);
    // The manual event stays set; the auto-reset one was not consumed.
    EXPECT_EQ(za::WaitForEventEx(c.h, 0), 0u);
}

TEST(Sync, MultipleWaitTimeoutLeavesIndexAlone)
{
    Event a(true), b(false);
    std::vector<void*> handles{a.h, b.h};
    int index = 42;
    EXPECT_EQ(za::WaitForMultipleEventsEx(handles, 10, index), 258u);
    EXPECT_EQ(index, 42);
}

TEST(Sync, MultipleWaitRejectsEmptyAndOversizedLists)
{
    int index = 7;
    za::SetLastError(0);
    EXPECT_EQ(za::WaitForMultipleEventsEx({}, 0, index), 87u);
    EXPECT_EQ(za::GetLastError(), 87u);

    std::vector<Event*> events;
    std::vector<void*> handles;
    for (int i = 0; i < 65; ++i)
    {
        events.push_back(new Event(true));
        handles.push_back(events.back()->h);
    }
    za::SignalEventEx(handles[0]);
    EXPECT_EQ(za::WaitForMultipleEventsEx(handles, 0, index), 87u);
    handles.pop_back();
    EXPECT_EQ(za::WaitForMultipleEventsEx(handles, 0, index), 0u);
    EXPECT_EQ(index, 0);
    for (Event* p : events)
        delete p;
}

TEST(Sync, MultipleWaitWakesOnLaterSignal)
{
    Event a(false), b(false);
    std::vector<void*> handles{a.h, b.h};
    std::thread t([&] { za::SignalEventEx(b.h); });
    int index = -1;
    EXPECT_EQ(za::WaitForMultipleEventsEx(handles, kSyncLongMs, index), 0u);
    EXPECT_EQ(index, 1);
    t.join();
}

TEST(Sync, WaitForThreadAndExitCode)
{
    Event go(true);
    void* hThread = nullptr;
    ASSERT_TRUE(za::CreateThread([&] { za::WaitForEventEx(go.h, kSyncLongMs); return 7u; }, 0, hThread));
    EXPECT_EQ(za::WaitForThread(hThread, 0), 258u);
    std::uint32_t uCode = 99;
    EXPECT_FALSE(za::GetExitCodeThread(hThread, uCode));
    za::SignalEventEx(go.h);
    EXPECT_EQ(za::WaitForThread(hThread, kSyncLongMs), 0u);
    // Already ended: answers at once, every time.
    EXPECT_EQ(za::WaitForThread(hThread, 0), 0u);
    EXPECT_TRUE(za::GetExitCodeThread(hThread, uCode));
    EXPECT_EQ(uCode, 7u);
    EXPECT_TRUE(za::CloseHandle(hThread));
}

TEST(Sync, TickCountAdvances)
{
    const std::uint32_t uStart = za::GetTickCount();
    Event never(true);
    za::WaitForEventEx(never.h, 30);
    EXPECT_GE(static_cast<std::uint32_t>(za::GetTickCount() - uStart), 1u);
}

TEST(Sync, ReaderWriterLockTryModes)
{
    za::ReaderWriterLock lock;
    Event held(true), release(true);
    std::thread reader([&] {
        lock.LockRead();
        za::SignalEventEx(held.h);
        za::WaitForEventEx(release.h, kSyncLongMs);
        lock.UnlockRead();
    });
    ASSERT_EQ(za::WaitForEventEx(held.h, kSyncLongMs), 0u);
    EXPECT_FALSE(lock.TryLockWrite());
    EXPECT_TRUE(lock.TryLockRead());
    lock.UnlockRead();
    za::SignalEventEx(release.h);
    reader.join();
    EXPECT_TRUE(lock.TryLockWrite());
    EXPECT_FALSE(lock.TryLockRead());
    lock.UnlockWrite();
}

TEST(Sync, TimerFiresAndKillStopsIt)
{
    Event fired(false);
    std::atomic<int> count{0};
    void* hTimer = nullptr;
    ASSERT_TRUE(za::CreateTimerQueueTimer(hTimer, [&] { ++count; za::SignalEventEx(fired.h); }, 1, 5));
    ASSERT_EQ(za::WaitForEventEx(fired.h, kSyncLongMs), 0u);
    ASSERT_EQ(za::WaitForEventEx(fired.h, kSyncLongMs), 0u);
    za::KillTimer(hTimer);
    const int after = count.load();
    // At most the callback running at the kill may still complete.
    za::ResetEventEx(fired.h);
    za::WaitForEventEx(fired.h, 50);
    EXPECT_LE(count.load(), after + 1);
    za::KillTimer(hTimer); // unknown now: ignored

    void* hNone = nullptr;
    EXPECT_FALSE(za::CreateTimerQueueTimer(hNone, nullptr, 0, 0));
    EXPECT_EQ(hNone, nullptr);
}

TEST(Sync, OneShotTimersFireOnceInDueOrder)
{
    Event both(true);
    std::mutex mutex;
    std::vector<char> order;
    auto record = [&](char in_name) {
        std::lock_guard<std::mutex> lock(mutex);
        order.push_back(in_name);
        if (order.size() == 2)
            za::SignalEventEx(both.h);
    };
    void* hLate = nullptr;
    void* hEarly = nullptr;
    // Created first but due later: the queue runs by due time. Which is due
    // first is only known when the second was created well before the first
    // came due.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(za::CreateTimerQueueTimer(hLate, [&] { record('L'); }, 300, 0));
    ASSERT_TRUE(za::CreateTimerQueueTimer(hEarly, [&] { record('E'); }, 20, 0));
    const bool bEarlyIsDueFirst = std::chrono::steady_clock::now() - start < std::chrono::milliseconds(250);
    ASSERT_EQ(za::WaitForEventEx(both.h, kSyncLongMs), 0u);
    Event never(true);
    za::WaitForEventEx(never.h, 100);
    za::KillTimer(hLate);
    za::KillTimer(hEarly);
    std::lock_guard<std::mutex> lock(mutex);
    ASSERT_EQ(order.size(), 2u);
    if (!bEarlyIsDueFirst)
        GTEST_SKIP() << "the machine paused between creating the timers";
    EXPECT_EQ(order, (std::vector<char>{'E', 'L'}));
}

TEST(Sync, MainThreadRecord)
{
    // Before the record every thread answers false. The record lasts for the
    // process, so a repeated run of this test no longer sees that state.
    static bool s_bRecorded = false;
    bool bOther = true;
    if (!s_bRecorded)
    {
        std::thread([&] { bOther = IsMainThread(); }).join();
        EXPECT_FALSE(bOther);
        EXPECT_FALSE(IsMainThread());
    }
    SaveMainThread();
    s_bRecorded = true;
    EXPECT_TRUE(IsMainThread());
    std::thread([&] { bOther = IsMainThread(); }).join();
    EXPECT_FALSE(bOther);
}
