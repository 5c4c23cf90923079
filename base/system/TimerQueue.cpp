#include "base/system/TimerQueue.h"

#include "base/system/LastError.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace za
{
namespace
{
using Clock = std::chrono::steady_clock;

struct Timer
{
    std::function<void()> callback;
    std::chrono::milliseconds period{0};
    std::multimap<Clock::time_point, Timer*>::iterator queued;
    bool bQueued = false;
};

// One thread, started with the first timer, runs the callbacks in due order.
class TimerQueue
{
public:
    void* Add(std::function<void()> in_callback, std::uint32_t in_uDueMs, std::uint32_t in_uPeriodMs)
    {
        auto pTimer = std::make_shared<Timer>();
        pTimer->callback = std::move(in_callback);
        pTimer->period = std::chrono::milliseconds(in_uPeriodMs);
        Timer* pRaw = pTimer.get();

        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_bThreadStarted)
        {
            std::thread(&TimerQueue::Run, this).detach();
            m_bThreadStarted = true;
        }
        m_timers.emplace(pRaw, std::move(pTimer));
        Enqueue(pRaw, Clock::now() + std::chrono::milliseconds(in_uDueMs));
        m_cv.notify_one();
        return pRaw;
    }

    void Remove(void* in_hTimer)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_timers.find(static_cast<Timer*>(in_hTimer));
        if (it == m_timers.end())
            return;
        if (it->second->bQueued)
            m_queue.erase(it->second->queued);
        // A running callback keeps its own reference until it returns.
        m_timers.erase(it);
        m_cv.notify_one();
    }

private:
    void Enqueue(Timer* in_pTimer, Clock::time_point in_due)
    {
        in_pTimer->queued = m_queue.emplace(in_due, in_pTimer);
        in_pTimer->bQueued = true;
    }

    void Run()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;)
        {
            if (m_queue.empty())
            {
                m_cv.wait(lock);
                continue;
            }
            const Clock::time_point due = m_queue.begin()->first;
            if (Clock::now() < due)
            {
                m_cv.wait_until(lock, due);
                continue;
            }
            Timer* pRaw = m_queue.begin()->second;
            m_queue.erase(m_queue.begin());
            pRaw->bQueued = false;
            std::shared_ptr<Timer> pTimer = m_timers.at(pRaw);
            if (pTimer->period.count() > 0)
                Enqueue(pRaw, std::max(due + pTimer->period, Clock::now()));

            lock.unlock();
            pTimer->callback();
            pTimer.reset();
            lock.lock();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::multimap<Clock::time_point, Timer*> m_queue;
    std::unordered_map<Timer*, std::shared_ptr<Timer>> m_timers;
    bool m_bThreadStarted = false;
};

// Leaked on purpose: its detached thread runs until the process ends.
TimerQueue& DefaultTimerQueue()
{
    static TimerQueue* s_pQueue = new TimerQueue;
    return *s_pQueue;
}
} // namespace

bool CreateTimerQueueTimer(void*& out_hTimer, std::function<void()> in_callback, std::uint32_t in_uDueTimeMs,
                           std::uint32_t in_uPeriodMs)
{
    out_hTimer = nullptr;
    if (!in_callback)
    {
        SetLastError(kErrorInvalidParameter);
        return false;
    }
    out_hTimer = DefaultTimerQueue().Add(std::move(in_callback), in_uDueTimeMs, in_uPeriodMs);
    return true;
}

void KillTimer(void* const& in_hTimer)
{
    if (in_hTimer != nullptr)
        DefaultTimerQueue().Remove(in_hTimer);
}
} // namespace za
