#include "base/system/Waitable.h"

#include "base/system/LastError.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <mutex>

namespace za
{
namespace priv
{
struct Waiter
{
    std::condition_variable cv;
};

namespace
{
// Leaked on purpose: detached threads and reapers may still signal objects
// while the process exits, after function-local statics would be destroyed.
std::mutex& WaitMutex()
{
    static std::mutex* s_pMutex = new std::mutex;
    return *s_pMutex;
}

void NotifyWaiters(const std::vector<Waiter*>& in_waiters)
{
    for (Waiter* pWaiter : in_waiters)
        pWaiter->cv.notify_one();
}
} // namespace

WaitableObject::WaitableObject(WaitableKind in_kind, bool in_bManualReset)
    : m_kind(in_kind), m_bManualReset(in_bManualReset)
{
}

WaitableObject::~WaitableObject()
{
    m_uTag = 0;
}

void WaitableObject::AddRef()
{
    m_refs.fetch_add(1, std::memory_order_relaxed);
}

void WaitableObject::Release()
{
    if (m_refs.fetch_sub(1, std::memory_order_acq_rel) == 1)
        delete this;
}

void WaitableObject::Set()
{
    std::lock_guard<std::mutex> lock(WaitMutex());
    m_bSignalled = true;
    NotifyWaiters(m_waiters);
}

void WaitableObject::Reset()
{
    std::lock_guard<std::mutex> lock(WaitMutex());
    m_bSignalled = false;
}

bool WaitableObject::IsSignalled() const
{
    std::lock_guard<std::mutex> lock(WaitMutex());
    return m_bSignalled;
}

WaitableObject* WaitableObject::FromHandle(const void* in_h)
{
    // Pipe handles (small numbers) and the current-process pseudo-handle are
    // not objects: they are refused without being read.
    const auto address = reinterpret_cast<std::uintptr_t>(in_h);
    if (address < 65536 || address == static_cast<std::uintptr_t>(-1) || address % alignof(WaitableObject) != 0)
        return nullptr;
    auto* pObject = static_cast<WaitableObject*>(const_cast<void*>(in_h));
    return pObject->m_uTag == kTag ? pObject : nullptr;
}

std::uint32_t WaitForObjects(WaitableObject* const* in_ppObjects, std::size_t in_count,
                             std::uint32_t in_uTimeoutMs, std::size_t& out_index)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(in_uTimeoutMs);

    std::unique_lock<std::mutex> lock(WaitMutex());
    Waiter waiter;
    bool bRegistered = false;
    auto unregister = [&] {
        if (!bRegistered)
            return;
        for (std::size_t i = 0; i < in_count; ++i)
        {
            auto& waiters = in_ppObjects[i]->m_waiters;
            waiters.erase(std::remove(waiters.begin(), waiters.end(), &waiter), waiters.end());
        }
        bRegistered = false;
    };

    // After a time-out the objects are looked at once more: a signal may have
    // come together with it.
    bool bLastLook = in_uTimeoutMs == 0;
    for (;;)
    {
        for (std::size_t i = 0; i < in_count; ++i)
        {
            WaitableObject* pObject = in_ppObjects[i];
            if (pObject->m_bSignalled)
            {
                if (!pObject->m_bManualReset)
                    pObject->m_bSignalled = false;
                unregister();
                out_index = i;
                return kWaitObject0;
            }
        }
        if (bLastLook)
            break;
        if (!bRegistered)
        {
            for (std::size_t i = 0; i < in_count; ++i)
                in_ppObjects[i]->m_waiters.push_back(&waiter);
            bRegistered = true;
        }
        if (in_uTimeoutMs == kInfinite)
            waiter.cv.wait(lock);
        else
            bLastLook = waiter.cv.wait_until(lock, deadline) == std::cv_status::timeout;
    }
    unregister();
    return kWaitTimeout;
}

std::uint32_t WaitForHandles(const void* const* in_pHandles, std::size_t in_count,
                             std::uint32_t in_uTimeoutMs, std::size_t& out_index)
{
    if (in_count == 0 || in_count > kMaximumWaitObjects)
    {
        SetLastError(kErrorInvalidParameter);
        return kErrorInvalidParameter;
    }
    WaitableObject* objects[kMaximumWaitObjects] = {};
    for (std::size_t i = 0; i < in_count; ++i)
    {
        objects[i] = WaitableObject::FromHandle(in_pHandles[i]);
        if (objects[i] == nullptr)
        {
            SetLastError(kErrorInvalidHandle);
            return kErrorInvalidHandle;
        }
    }
    // The objects stay alive for the wait even when a handle is closed meanwhile.
    for (std::size_t i = 0; i < in_count; ++i)
        objects[i]->AddRef();
    const std::uint32_t uResult = WaitForObjects(objects, in_count, in_uTimeoutMs, out_index);
    for (std::size_t i = 0; i < in_count; ++i)
        objects[i]->Release();
    return uResult;
}
} // namespace priv

bool CloseHandle(void* in_h)
{
    priv::WaitableObject* pObject = priv::WaitableObject::FromHandle(in_h);
    if (pObject == nullptr)
    {
        SetLastError(kErrorInvalidHandle);
        return false;
    }
    pObject->Release();
    return true;
}
} // namespace za
