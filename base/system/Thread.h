#pragma once
// Threads as waitable handles: the handle is signalled when the thread's
// function has returned, so za::WaitForThread and the multi-waits work on it.
#include <cstdint>
#include <functional>

namespace za
{
// Starts a thread running in_fn; its return value becomes the thread's exit
// code. A stack size of 0 takes the default (sizes below the platform's
// minimum are raised to it). Stores the handle (release it with
// za::CloseHandle) and returns true; on failure stores null, sets the last
// error and returns false.
bool CreateThread(std::function<std::uint32_t()> in_fn, std::uint32_t in_uStackSize, void*& out_hThread);

// The exit code of an ended thread. False (code untouched) for a thread that
// still runs or a handle that is not a thread.
bool GetExitCodeThread(const void* in_hThread, std::uint32_t& out_uExitCode);

// The calling thread's system-wide identifier (never 0).
std::uint32_t GetCurrentThreadId();
} // namespace za
