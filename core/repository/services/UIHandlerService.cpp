#include "core/repository/services/UIHandlerService.h"

#include <fcntl.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <mutex>
#include <thread>

#include "base/system/Sync.h"
#include "core/audiofiles/AFMUIHandler.h"

// Defined in UIHandlerServiceHooks.cpp.
bool UIHandlerServiceIsConsoleMode();

UIHandlerService* UIHandlerService::m_pInstance = nullptr;

namespace
{
// The signal handler may only touch these: it sets the flag and writes to the
// eventfd, which a relay thread turns into the waitable event (the events of
// the base library take a lock and cannot be signalled from a handler).
std::atomic<bool> g_bInterrupted{false};
std::atomic<int> g_iWakeFd{-1};

struct Relay
{
    void* hEvent = nullptr;
    std::thread thread;
    std::atomic<bool> bStop{false};
};
Relay g_relay;

// Handlers that were installed before ours, by signal number; they still run
// after ours, so other listeners of the same keys are not cut off.
constexpr int kMaxSignal = 65;
void (*g_previousHandlers[kMaxSignal])(int) = {};

void OnInterruptSignal(int in_iSignal)
{
    const int savedErrno = errno;
    g_bInterrupted.store(true);
    const int fd = g_iWakeFd.load();
    if (fd >= 0)
    {
        const std::uint64_t one = 1;
        [[maybe_unused]] ssize_t written = ::write(fd, &one, sizeof(one));
    }
    if (in_iSignal > 0 && in_iSignal < kMaxSignal && g_previousHandlers[in_iSignal])
        g_previousHandlers[in_iSignal](in_iSignal);
    errno = savedErrno;
}

// The eventfd lives as long as the process, so the handler never writes to a
// descriptor that was closed (and possibly reused).
bool EnsureWakeFd()
{
    static std::once_flag s_once;
    std::call_once(s_once, [] { g_iWakeFd.store(::eventfd(0, EFD_CLOEXEC)); });
    return g_iWakeFd.load() >= 0;
}

void InstallInterruptHandler()
{
    static std::once_flag s_once;
    std::call_once(s_once, [] {
        struct sigaction action = {};
        action.sa_handler = OnInterruptSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (int signal : {SIGINT, SIGQUIT, SIGHUP, SIGTERM})
        {
            struct sigaction previous = {};
            if (::sigaction(signal, nullptr, &previous) == 0 && !(previous.sa_flags & SA_SIGINFO) &&
                previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN)
                g_previousHandlers[signal] = previous.sa_handler;
            ::sigaction(signal, &action, nullptr);
        }
    });
}

void RelayLoop()
{
    const int fd = g_iWakeFd.load();
    for (;;)
    {
        std::uint64_t count = 0;
        const ssize_t got = ::read(fd, &count, sizeof(count));
        if (got < 0 && errno == EINTR)
            continue;
        if (g_relay.bStop.load() || got < 0)
            return;
        za::SignalEventEx(g_relay.hEvent);
    }
}

// Drops pending wake-ups without blocking.
void DrainWakeFd()
{
    const int fd = g_iWakeFd.load();
    const int flags = ::fcntl(fd, F_GETFL);
    ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    std::uint64_t count = 0;
    while (::read(fd, &count, sizeof(count)) > 0)
    {
    }
    ::fcntl(fd, F_SETFL, flags);
}

bool StartRelay()
{
    // One relay per process: a second service in console mode gets no event.
    if (g_relay.thread.joinable() || !EnsureWakeFd())
        return false;
    // Interrupts from before the start are already in the flag.
    DrainWakeFd();
    if (za::CreateEventExW(g_relay.hEvent, false) != DV_Success)
        return false;
    g_relay.bStop.store(false);
    g_relay.thread = std::thread(RelayLoop);
    return true;
}

void StopRelay()
{
    g_relay.bStop.store(true);
    const std::uint64_t one = 1;
    [[maybe_unused]] ssize_t written = ::write(g_iWakeFd.load(), &one, sizeof(one));
    if (g_relay.thread.joinable())
        g_relay.thread.join();
    DrainWakeFd();
    za::DestroyEventEx(g_relay.hEvent);
}
} // namespace

UIHandlerService::UIHandlerService(Hooks in_hooks) : m_hooks(std::move(in_hooks))
{
    if (!m_hooks.isConsoleMode)
        m_hooks.isConsoleMode = UIHandlerServiceIsConsoleMode;
    m_pInstance = this;
}

UIHandlerService::~UIHandlerService()
{
    DestroyHandlers();
    if (m_bInterruptRelay)
    {
        StopRelay();
        m_bInterruptRelay = false;
    }
    if (m_pInstance == this)
        m_pInstance = nullptr;
}

UIHandlerService* UIHandlerService::Create()
{
    Hooks hooks;
    hooks.handlerFactories.push_back([]() -> IUIHandler* { return new AFMUIHandler(); });
    return new UIHandlerService(std::move(hooks));
}

bool UIHandlerService::Init()
{
    for (const auto& factory : m_hooks.handlerFactories)
    {
        if (IUIHandler* pHandler = factory ? factory() : nullptr)
            m_handlers.push_back(pHandler);
    }
    for (IUIHandler* pHandler : m_handlers)
        pHandler->Attach();
    if (IsConsoleMode() && !m_bInterruptRelay)
    {
        m_bInterruptRelay = StartRelay();
        InstallInterruptHandler();
    }
    return true;
}

bool UIHandlerService::Term()
{
    DestroyHandlers();
    if (m_bInterruptRelay)
    {
        StopRelay();
        m_bInterruptRelay = false;
    }
    return true;
}

void UIHandlerService::Destroy()
{
    delete this;
}

bool UIHandlerService::IsConsoleMode()
{
    return m_hooks.isConsoleMode();
}

bool UIHandlerService::WasInterrupted()
{
    return g_bInterrupted.load();
}

void* UIHandlerService::GetInterruptEvent()
{
    return m_bInterruptRelay ? g_relay.hEvent : nullptr;
}

void UIHandlerService::UpdateHandlers()
{
    for (IUIHandler* pHandler : m_handlers)
        pHandler->Attach();
}

void UIHandlerService::DestroyHandlers()
{
    for (IUIHandler* pHandler : m_handlers)
        delete pHandler;
    m_handlers.clear();
}
