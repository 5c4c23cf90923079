#pragma once
// Events, waits, the tick count and the main-thread record. Events are held by
// callers as untyped handles; wait results are 0 (signalled), 258 (time-out)
// or the thread's last error after a failed wait (87 for an empty list or more
// than 64 handles, 6 for a null handle).
#include "base/DvResult.h"
#include "base/system/ReaderWriterLock.h"
#include "base/system/TimerQueue.h"
#include "base/system/Waitable.h"

#include <cstdint>
#include <vector>

namespace za
{
// Creates an unnamed, non-signalled event. 1 with the handle stored, or 2
// with null stored.
DVRESULT CreateEventExW(void*& out_hEvent, bool in_bManualReset);

// Closes a non-null event and sets the variable to null; null does nothing.
void DestroyEventEx(void*& io_hEvent);

// Set and reset; a null or foreign handle is ignored.
void SignalEventEx(void* const& in_hEvent);
void ResetEventEx(void* const& in_hEvent);

// Waits without time-out; the outcome is not reported.
void WaitForEventEx(void* const& in_hEvent);
// Waits until signalled (0) or until the time-out in milliseconds elapses
// (258); 0xFFFFFFFF waits forever, 0 only tests.
std::uint32_t WaitForEventEx(void* const& in_hEvent, std::uint32_t in_uTimeoutMs);

// Waits for any one of the handles; on 0 the lowest signalled index is
// written to out_index, otherwise out_index is left alone.
std::uint32_t WaitForMultipleEventsEx(const std::vector<void*>& in_handles, int& out_index);
std::uint32_t WaitForMultipleEventsEx(const std::vector<void*>& in_handles, std::uint32_t in_uTimeoutMs,
                                      int& out_index);

// Waits until the thread has ended (0), or 258 on time-out.
std::uint32_t WaitForThread(void* const& in_hThread, std::uint32_t in_uTimeoutMs);

// Milliseconds since the system started; wraps after about 49.7 days.
std::uint32_t GetTickCount();
} // namespace za

// Records the calling thread as the program's main (user-interface) thread.
void SaveMainThread();
// Whether the calling thread is the recorded main thread; false everywhere
// before SaveMainThread.
bool IsMainThread();
