#include "base/system/Thread.h"

#include "base/system/LastError.h"
#include "base/system/Waitable.h"

#include <limits.h>
#include <pthread.h>
#include <unistd.h>

#include <sys/syscall.h>

#include <atomic>
#include <memory>

namespace za
{
namespace
{
class ThreadObject final : public priv::WaitableObject
{
public:
    explicit ThreadObject(std::function<std::uint32_t()> in_fn)
        : WaitableObject(priv::WaitableKind::Thread, true), m_fn(std::move(in_fn))
    {
    }

    std::function<std::uint32_t()> m_fn;
    std::atomic<bool> m_bEnded{false};
    std::uint32_t m_uExitCode = 0;
};

void* ThreadMain(void* in_pArg)
{
    auto* pThread = static_cast<ThreadObject*>(in_pArg);
    const std::uint32_t uExitCode = pThread->m_fn();
    pThread->m_fn = nullptr; // release what the function captured before waiters wake
    pThread->m_uExitCode = uExitCode;
    pThread->m_bEnded.store(true, std::memory_order_release);
    pThread->Set();
    pThread->Release(); // the thread's own reference
    return nullptr;
}
} // namespace

bool CreateThread(std::function<std::uint32_t()> in_fn, std::uint32_t in_uStackSize, void*& out_hThread)
{
    out_hThread = nullptr;
    if (!in_fn)
    {
        SetLastError(kErrorInvalidParameter);
        return false;
    }
    auto* pThread = new ThreadObject(std::move(in_fn));
    pThread->AddRef(); // one for the caller's handle, one for the running thread

    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
    if (in_uStackSize != 0)
    {
        std::size_t stackSize = in_uStackSize;
        if (stackSize < static_cast<std::size_t>(PTHREAD_STACK_MIN))
            stackSize = PTHREAD_STACK_MIN;
        pthread_attr_setstacksize(&attr, stackSize);
    }
    pthread_t thread;
    const int iError = pthread_create(&thread, &attr, &ThreadMain, pThread);
    pthread_attr_destroy(&attr);
    if (iError != 0)
    {
        SetLastError(ErrorFromErrno(iError));
        pThread->Release();
        pThread->Release();
        return false;
    }
    out_hThread = pThread;
    return true;
}

bool GetExitCodeThread(const void* in_hThread, std::uint32_t& out_uExitCode)
{
    priv::WaitableObject* pObject = priv::WaitableObject::FromHandle(in_hThread);
    if (pObject == nullptr || pObject->Kind() != priv::WaitableKind::Thread)
    {
        SetLastError(kErrorInvalidHandle);
        return false;
    }
    auto* pThread = static_cast<ThreadObject*>(pObject);
    if (!pThread->m_bEnded.load(std::memory_order_acquire))
        return false;
    out_uExitCode = pThread->m_uExitCode;
    return true;
}

std::uint32_t GetCurrentThreadId()
{
    return static_cast<std::uint32_t>(::syscall(SYS_gettid));
}
} // namespace za
