#include "core/repository/tasks/ThreadWithProperties.h"

#include <gtest/gtest.h>

#include <pthread.h>
#include <sched.h>

#include <atomic>

#include "base/system/Sync.h"
#include "base/system/Thread.h"

namespace
{
constexpr std::uint32_t kThreadHangGuardMs = 60000;

struct Probe
{
    std::atomic<bool> bRan{false};
    std::atomic<int> cpu{-1};
};

std::uint32_t RecordRun(void* in_pParam)
{
    auto* pProbe = static_cast<Probe*>(in_pParam);
    pProbe->cpu = sched_getcpu();
    pProbe->bRan = true;
    return 42;
}

// The processors 0 to 31 the calling thread may run on.
std::uint32_t OwnMask()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    pthread_getaffinity_np(pthread_self(), sizeof(set), &set);
    std::uint32_t mask = 0;
    for (unsigned cpu = 0; cpu < 32; ++cpu)
        if (CPU_ISSET(cpu, &set))
            mask |= 1u << cpu;
    return mask;
}

// Runs the thread to its end; its exit code.
std::uint32_t Finish(void*& io_hThread)
{
    EXPECT_EQ(za::WaitForThread(io_hThread, kThreadHangGuardMs), za::kWaitObject0);
    std::uint32_t exitCode = 0;
    EXPECT_TRUE(za::GetExitCodeThread(io_hThread, exitCode));
    za::CloseHandle(io_hThread);
    io_hThread = nullptr;
    return exitCode;
}

TEST(CreateThreadWithProperties, RunsThreadsWithAKnownPriority)
{
    for (const std::int32_t priority : {ThreadProperties::kBackgroundMode, 0, -1, -15})
    {
        Probe probe;
        void* hThread = nullptr;
        ThreadProperties properties;
        properties.priority = priority;
        properties.stackSize = 0x20000;
        EXPECT_EQ(CreateThreadWithProperties(&RecordRun, &probe, properties, hThread), 0u) << priority;
        ASSERT_NE(hThread, nullptr) << priority;
        EXPECT_EQ(Finish(hThread), 42u);
        EXPECT_TRUE(probe.bRan);
    }
}

TEST(CreateThreadWithProperties, RefusesAnUnknownPriorityBeforeTheFunctionRuns)
{
    Probe probe;
    void* hThread = reinterpret_cast<void*>(1);
    ThreadProperties properties;
    properties.priority = 7;
    CreateThreadWithProperties(&RecordRun, &probe, properties, hThread);
    EXPECT_EQ(hThread, nullptr);
    EXPECT_FALSE(probe.bRan);
}

TEST(CreateThreadWithProperties, PinsTheThreadAndGivesThePreviousMask)
{
    const std::uint32_t own = OwnMask();
    ASSERT_NE(own, 0u);
    const unsigned cpu = static_cast<unsigned>(__builtin_ctz(own));
    Probe probe;
    void* hThread = nullptr;
    ThreadProperties properties;
    properties.affinityMask = 1u << cpu;
    EXPECT_EQ(CreateThreadWithProperties(&RecordRun, &probe, properties, hThread), own);
    ASSERT_NE(hThread, nullptr);
    Finish(hThread);
    EXPECT_EQ(probe.cpu, static_cast<int>(cpu));
}

TEST(CreateThreadWithProperties, RefusesAnAffinityWithNoUsableProcessor)
{
    const std::uint32_t own = OwnMask();
    if (own == 0xFFFFFFFFu)
        GTEST_SKIP() << "every processor of the mask is usable here";
    const unsigned cpu = static_cast<unsigned>(__builtin_ctz(~own));
    Probe probe;
    void* hThread = nullptr;
    ThreadProperties properties;
    properties.affinityMask = 1u << cpu;
    CreateThreadWithProperties(&RecordRun, &probe, properties, hThread);
    EXPECT_EQ(hThread, nullptr);
    EXPECT_FALSE(probe.bRan);
}
} // namespace
