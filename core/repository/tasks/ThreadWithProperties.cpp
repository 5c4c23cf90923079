#include "core/repository/tasks/ThreadWithProperties.h"

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <future>
#include <memory>
#include <utility>

#include "base/system/Thread.h"
#include "base/system/Waitable.h"

namespace
{
struct Configured
{
    bool bOk = false;
    std::uint32_t uPreviousMask = 0;
};

// The nice offset of each thread priority, relative to the creator's; the extremes are clamped
// to the lowest and highest nice values.
constexpr std::pair<std::int32_t, int> kNiceOffsets[] = {
    {-15, 39}, {-2, 10}, {-1, 5}, {0, 0}, {1, -5}, {2, -10}, {15, -39}, {ThreadProperties::kBackgroundMode, 39},
};

// False for an unknown priority.
bool NiceOffset(std::int32_t in_priority, int& out_offset)
{
    for (const auto& [priority, offset] : kNiceOffsets)
        if (priority == in_priority)
        {
            out_offset = offset;
            return true;
        }
    return false;
}

bool SetOwnPriority(std::int32_t in_priority)
{
    int offset = 0;
    if (!NiceOffset(in_priority, offset))
        return false;
    if (offset == 0)
        return true;
    // On Linux a thread's nice value is its own: PRIO_PROCESS with the thread id.
    const auto tid = static_cast<id_t>(::syscall(SYS_gettid));
    errno = 0;
    const int current = ::getpriority(PRIO_PROCESS, tid);
    if (current == -1 && errno != 0)
        return false;
    const int wanted = std::clamp(current + offset, -20, 19);
    return ::setpriority(PRIO_PROCESS, tid, wanted) == 0;
}

bool SetOwnAffinity(std::uint32_t in_uMask, std::uint32_t& out_uPrevious)
{
    cpu_set_t previous;
    CPU_ZERO(&previous);
    if (pthread_getaffinity_np(pthread_self(), sizeof(previous), &previous) != 0)
        return false;
    out_uPrevious = 0;
    for (unsigned cpu = 0; cpu < 32; ++cpu)
        if (CPU_ISSET(cpu, &previous))
            out_uPrevious |= 1u << cpu;
    cpu_set_t wanted;
    CPU_ZERO(&wanted);
    for (unsigned cpu = 0; cpu < 32; ++cpu)
        if (in_uMask & (1u << cpu))
            CPU_SET(cpu, &wanted);
    return pthread_setaffinity_np(pthread_self(), sizeof(wanted), &wanted) == 0;
}

Configured ConfigureCurrentThread(const ThreadProperties& in_properties)
{
    Configured result;
    if (!SetOwnPriority(in_properties.priority) && in_properties.priority != ThreadProperties::kBackgroundMode)
        return result;
    if (in_properties.affinityMask != 0 && !SetOwnAffinity(in_properties.affinityMask, result.uPreviousMask))
        return result;
    result.bOk = true;
    return result;
}
} // namespace

std::uint32_t CreateThreadWithProperties(ThreadFunction in_pFunction, void* in_pParam,
                                         const ThreadProperties& in_properties, void*& out_hThread)
{
    out_hThread = nullptr;
    if (!in_pFunction)
        return 0;
    // A thread that could not be configured is refused before it runs anything: a refused
    // thread nobody holds a handle to must not go on working with its parameter.
    auto pConfigured = std::make_shared<std::promise<Configured>>();
    std::future<Configured> configured = pConfigured->get_future();
    const ThreadProperties properties = in_properties;
    const bool bCreated = za::CreateThread(
        [pConfigured, properties, in_pFunction, in_pParam]() -> std::uint32_t
        {
            const Configured result = ConfigureCurrentThread(properties);
            pConfigured->set_value(result);
            return result.bOk ? in_pFunction(in_pParam) : 0;
        },
        in_properties.stackSize, out_hThread);
    if (!bCreated)
        return 0;
    const Configured result = configured.get();
    if (result.bOk)
        return result.uPreviousMask;
    const bool bClosed = za::CloseHandle(out_hThread);
    out_hThread = nullptr;
    return bClosed ? 1u : 0u;
}
