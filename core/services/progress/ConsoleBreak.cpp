#include "core/services/progress/ConsoleBreak.h"

#include <atomic>
#include <csignal>
#include <mutex>

namespace ConsoleBreak
{
namespace
{
// Lock-free, so the signal handler may set it.
std::atomic<bool> g_bCancelled{false};
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void OnBreakSignal(int)
{
    g_bCancelled.store(true);
}
} // namespace

bool Install()
{
    static std::once_flag s_once;
    static bool s_bInstalled = false;
    std::call_once(s_once, [] {
        struct sigaction action{};
        action.sa_handler = &OnBreakSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        s_bInstalled = ::sigaction(SIGINT, &action, nullptr) == 0 && ::sigaction(SIGTERM, &action, nullptr) == 0;
    });
    return s_bInstalled;
}

bool IsCancelled()
{
    return g_bCancelled.load();
}
} // namespace ConsoleBreak
