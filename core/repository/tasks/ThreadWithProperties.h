#pragma once
// Creating worker threads with a scheduling priority, a processor affinity and a stack size.
#include <cstdint>

// How a new thread is to run.
struct ThreadProperties
{
    // A thread priority: -15 (idle), -2, -1, 0 (normal), 1, 2 or 15 (time critical), or
    // kBackgroundMode.
    std::int32_t priority = 0;
    // Processors 0 to 31 the thread may run on; 0 leaves the affinity unchanged.
    std::uint32_t affinityMask = 0;
    // Bytes; 0 takes the default.
    std::uint32_t stackSize = 0;

    // Background processing: lowest processor priority. Entering it may fail without the thread
    // being refused.
    static constexpr std::int32_t kBackgroundMode = 0x10000;
};

using ThreadFunction = std::uint32_t (*)(void* in_pParam);

// Starts a thread running in_pFunction(in_pParam). The thread takes on its priority and
// affinity before the function runs; when either cannot be set (a background mode that cannot
// be entered excepted, and an unknown priority value counts as such a failure) the function
// never runs and out_hThread is null. Otherwise out_hThread is the thread's handle (release it
// with za::CloseHandle). The result is the previous affinity mask when one was set, else 0;
// callers test the handle, not the result.
std::uint32_t CreateThreadWithProperties(ThreadFunction in_pFunction, void* in_pParam,
                                         const ThreadProperties& in_properties, void*& out_hThread);
