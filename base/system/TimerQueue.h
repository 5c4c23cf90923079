#pragma once
// The process's default timer queue. Timers run their callback on the queue's
// own thread, one callback at a time, so a callback should be short (post the
// work elsewhere when it is not).
#include <cstdint>
#include <functional>

namespace za
{
// Creates a timer that first fires after in_uDueTimeMs and then every
// in_uPeriodMs (0: once). Stores the handle and returns true; on failure
// (no callback) stores null and returns false. Release with za::KillTimer,
// also for a one-shot timer that has fired.
bool CreateTimerQueueTimer(void*& out_hTimer, std::function<void()> in_callback, std::uint32_t in_uDueTimeMs,
                           std::uint32_t in_uPeriodMs);

// Removes the timer from the queue. A callback that is running now is not
// waited for; it is the timer's last. Null or an unknown handle does nothing.
void KillTimer(void* const& in_hTimer);
} // namespace za
