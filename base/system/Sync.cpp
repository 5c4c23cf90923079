#include "base/system/Sync.h"

#include "base/system/LastError.h"
#include "base/system/Thread.h"

#include <time.h>

#include <atomic>
#include <new>

namespace za
{
namespace
{
class EventObject final : public priv::WaitableObject
{
public:
    explicit EventObject(bool in_bManualReset) : WaitableObject(priv::WaitableKind::Event, in_bManualReset) {}
};

priv::WaitableObject* EventFromHandle(const void* in_h)
{
    priv::WaitableObject* pObject = priv::WaitableObject::FromHandle(in_h);
    if (pObject == nullptr || pObject->Kind() != priv::WaitableKind::Event)
    {
        SetLastError(kErrorInvalidHandle);
        return nullptr;
    }
    return pObject;
}

std::uint32_t WaitForOne(const void* in_h, std::uint32_t in_uTimeoutMs)
{
    std::size_t index = 0;
    return priv::WaitForHandles(&in_h, 1, in_uTimeoutMs, index);
}

std::atomic<std::uint32_t> g_uMainThreadId{0};
} // namespace

DVRESULT CreateEventExW(void*& out_hEvent, bool in_bManualReset)
{
    out_hEvent = new (std::nothrow) EventObject(in_bManualReset);
    if (out_hEvent == nullptr)
    {
        SetLastError(kErrorNotEnoughMemory);
        return DV_Fail;
    }
    return DV_Success;
}

void DestroyEventEx(void*& io_hEvent)
{
    if (io_hEvent == nullptr)
        return;
    CloseHandle(io_hEvent);
    io_hEvent = nullptr;
}

void SignalEventEx(void* const& in_hEvent)
{
    if (priv::WaitableObject* pEvent = EventFromHandle(in_hEvent))
        pEvent->Set();
}

void ResetEventEx(void* const& in_hEvent)
{
    if (priv::WaitableObject* pEvent = EventFromHandle(in_hEvent))
        pEvent->Reset();
}

void WaitForEventEx(void* const& in_hEvent)
{
    WaitForOne(in_hEvent, kInfinite);
}

std::uint32_t WaitForEventEx(void* const& in_hEvent, std::uint32_t in_uTimeoutMs)
{
    return WaitForOne(in_hEvent, in_uTimeoutMs);
}

std::uint32_t WaitForMultipleEventsEx(const std::vector<void*>& in_handles, int& out_index)
{
    return WaitForMultipleEventsEx(in_handles, kInfinite, out_index);
}

std::uint32_t WaitForMultipleEventsEx(const std::vector<void*>& in_handles, std::uint32_t in_uTimeoutMs,
                                      int& out_index)
{
    std::size_t index = 0;
    const std::uint32_t uResult = priv::WaitForHandles(const_cast<const void* const*>(in_handles.data()),
                                                       in_handles.size(), in_uTimeoutMs, index);
    if (uResult == kWaitObject0)
        out_index = static_cast<int>(index);
    return uResult;
}

std::uint32_t WaitForThread(void* const& in_hThread, std::uint32_t in_uTimeoutMs)
{
    return WaitForOne(in_hThread, in_uTimeoutMs);
}

std::uint32_t GetTickCount()
{
    // Boot time, like the platform's tick count, goes on while the machine sleeps.
    timespec ts{};
    if (::clock_gettime(CLOCK_BOOTTIME, &ts) != 0)
        ::clock_gettime(CLOCK_MONOTONIC, &ts);
    const std::uint64_t ms = static_cast<std::uint64_t>(ts.tv_sec) * 1000u + static_cast<std::uint64_t>(ts.tv_nsec) / 1000000u;
    return static_cast<std::uint32_t>(ms);
}
} // namespace za

void SaveMainThread()
{
    za::g_uMainThreadId.store(za::GetCurrentThreadId(), std::memory_order_release);
}

bool IsMainThread()
{
    const std::uint32_t uMain = za::g_uMainThreadId.load(std::memory_order_acquire);
    return uMain != 0 && uMain == za::GetCurrentThreadId();
}
