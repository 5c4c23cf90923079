#include "core/repository/notify/CNotifyMgr.h"

#include <algorithm>
#include <cstdio>
#include <thread>

#include "base/system/Sync.h"
#include "core/services/IUiHost.h"

CNotifyMgr* CNotifyMgr::Create()
{
    auto* pManager = new CNotifyMgr();
    m_pInstance = pManager;
    return pManager;
}

CNotifyMgr::CNotifyMgr() : m_ticks([] { return za::GetTickCount(); })
{
    // Services are made on the main thread: it counts as such also when none was recorded.
    const std::thread::id creator = std::this_thread::get_id();
    m_isMainThread = [creator] { return IsMainThread() || std::this_thread::get_id() == creator; };
    m_lastCheck = m_ticks();
}

void CNotifyMgr::SetTickSource(std::function<std::uint32_t()> in_ticks)
{
    m_ticks = std::move(in_ticks);
    m_lastCheck = m_ticks();
}

CNotifyMgr::~CNotifyMgr()
{
    std::list<CNotifyItemBase*> queued;
    {
        std::lock_guard<std::mutex> lock(m_queueLock);
        if (m_pInstance == this)
            m_pInstance = nullptr;
        queued.swap(m_queued);
    }
    for (CNotifyItemBase* pItem : queued)
        pItem->Release();
    for (const DelayedEntry& entry : m_delayed)
        entry.pItem->Release();
    m_delayed.clear();
}

void CNotifyMgr::Destroy()
{
    delete this;
}

bool CNotifyMgr::OnMainThread() const
{
    return m_isMainThread && m_isMainThread();
}

bool CNotifyMgr::RunOnMainThread(std::function<void()> in_fn, bool in_bWait)
{
    if (m_runner)
        return m_runner(std::move(in_fn), in_bWait);
    return UiHostCalls::RunOnMainThread(std::move(in_fn), in_bWait);
}

void CNotifyMgr::Notify(const ROString& in_channel, NotifyData* in_pPayload)
{
    Announce(in_channel, in_pPayload, false, 0, false, false);
}

void CNotifyMgr::NotifyAlways(const ROString& in_channel, NotifyData* in_pPayload)
{
    Announce(in_channel, in_pPayload, false, 0, false, true);
}

void CNotifyMgr::PostDeferred(const ROString& in_channel, NotifyData* in_pPayload, std::uint32_t in_uDelayMs,
                              bool in_bReplace)
{
    Announce(in_channel, in_pPayload, true, in_uDelayMs, in_bReplace, false);
}

void CNotifyMgr::Announce(const ROString& in_channel, NotifyData* in_pPayload, bool in_bQueued,
                          std::uint32_t in_uDelayMs, bool in_bReplace, bool in_bAlways)
{
    if (!in_bQueued)
    {
        if (m_bSuspended && !in_bAlways)
            return;
        auto* pItem = new CNotifyItemBase(in_channel, in_pPayload, false, false, 0);
        DeliverImmediate(pItem, in_bAlways);
        pItem->Release();
        return;
    }
    if (m_bSuspended)
    {
        delete in_pPayload;
        return;
    }
    auto* pItem = new CNotifyItemBase(in_channel, in_pPayload, true, in_bReplace, in_uDelayMs);
    if (in_uDelayMs != 0)
    {
        auto append = [this, pItem] {
            if (pItem->IsReplace() && pItem->GetPayload())
            {
                const ROString name = pItem->GetName();
                const auto it = std::find_if(m_delayed.begin(), m_delayed.end(),
                                             [&](const DelayedEntry& in_entry) { return in_entry.pItem->GetName() == name; });
                if (it != m_delayed.end())
                {
                    it->pItem->Release();
                    m_delayed.erase(it);
                }
            }
            m_delayed.push_back({pItem, m_ticks() + pItem->GetDelay()});
        };
        // The delayed queue is the main thread's; a post from elsewhere is handed over.
        if (OnMainThread())
            append();
        else if (!RunOnMainThread(append, false))
            pItem->Release();
        return;
    }

    bool bSchedule = false;
    {
        std::lock_guard<std::mutex> lock(m_queueLock);
        if (m_pInstance)
        {
            m_queued.push_back(pItem);
            pItem = nullptr;
            bSchedule = !m_bFlushScheduled;
            m_bFlushScheduled = true;
        }
    }
    if (pItem)
    {
        pItem->Release();
        return;
    }
    // Without a way to the main thread the queue waits for the next ProcessPending.
    if (bSchedule && !RunOnMainThread([this] { FlushQueue(); }, false))
    {
        std::lock_guard<std::mutex> lock(m_queueLock);
        m_bFlushScheduled = false;
    }
}

void CNotifyMgr::DeliverImmediate(CNotifyItemBase* in_pItem, bool in_bAlways)
{
    if (OnMainThread())
    {
        if (!m_bSuspended || in_bAlways)
            Dispatch(in_pItem);
        return;
    }
    // The announcer waits, so its payload stays valid; the main thread does not honour the
    // always flag of a hand-over.
    const bool bRan = RunOnMainThread(
        [this, in_pItem] {
            if (!m_bSuspended)
                Dispatch(in_pItem);
        },
        true);
    if (!bRan)
        std::fprintf(stderr, "notification manager: no way to the main thread; \"%s\" on \"%s\" was not delivered\n",
                     in_pItem->GetName().c_str(), in_pItem->GetChannel().c_str());
}

void CNotifyMgr::Dispatch(CNotifyItemBase* in_pItem)
{
    ++m_dispatchDepth;
    const auto it = m_handlers.find(in_pItem->GetChannel().c_str());
    if (it != m_handlers.end())
    {
        const std::vector<NotifyHandler> handlers = it->second;
        for (const NotifyHandler& handler : handlers)
        {
            if (std::find(m_removed.begin(), m_removed.end(), handler) != m_removed.end())
                continue;
            handler(in_pItem);
        }
    }
    if (--m_dispatchDepth == 0)
        m_removed.clear();
}

void CNotifyMgr::FlushQueue()
{
    std::size_t count = 0;
    {
        std::lock_guard<std::mutex> lock(m_queueLock);
        count = m_queued.size();
        m_bFlushScheduled = false;
    }
    for (std::size_t i = 0; i < count; ++i)
    {
        CNotifyItemBase* pItem = nullptr;
        {
            std::lock_guard<std::mutex> lock(m_queueLock);
            if (m_queued.empty())
                break;
            pItem = m_queued.front();
            m_queued.pop_front();
        }
        Dispatch(pItem);
        pItem->Release();
    }
}

std::size_t CNotifyMgr::GetQueuedCount()
{
    std::lock_guard<std::mutex> lock(m_queueLock);
    return m_queued.size();
}

void CNotifyMgr::ProcessPending()
{
    // Flushed even when a flush is marked as scheduled: a poster on another thread marks it before
    // it learns that no main-thread runner took the flush, and a post from this thread in that
    // window would otherwise wait for a later pass. A flush that does run later finds the queue empty.
    bool bQueuedWaiting = false;
    {
        std::lock_guard<std::mutex> lock(m_queueLock);
        bQueuedWaiting = !m_queued.empty();
    }
    if (bQueuedWaiting)
        FlushQueue();

    const std::uint32_t now = m_ticks();
    if (static_cast<std::uint32_t>(now - m_lastCheck) <= 50)
        return;
    m_lastCheck = now;
    // Due when strictly past the due tick, compared across the 32-bit wrap.
    std::list<DelayedEntry> due;
    for (auto it = m_delayed.begin(); it != m_delayed.end();)
    {
        auto next = std::next(it);
        if (static_cast<std::int32_t>(now - it->dueTick) > 0)
            due.splice(due.end(), m_delayed, it);
        it = next;
    }
    for (const DelayedEntry& entry : due)
    {
        if (!m_bSuspended)
            Dispatch(entry.pItem);
        entry.pItem->Release();
    }
}

void CNotifyMgr::CancelDelayed(const ROString& in_channel)
{
    for (auto it = m_delayed.begin(); it != m_delayed.end();)
    {
        if (it->pItem->GetChannel() == in_channel)
        {
            it->pItem->Release();
            it = m_delayed.erase(it);
        }
        else
        {
            ++it;
        }
    }
}

void CNotifyMgr::CancelQueued(const ROString& in_channel, const ROString& in_name)
{
    std::list<CNotifyItemBase*> dropped;
    {
        std::lock_guard<std::mutex> lock(m_queueLock);
        for (auto it = m_queued.begin(); it != m_queued.end();)
        {
            CNotifyItemBase* pItem = *it;
            const bool bMatch = pItem->GetChannel() == in_channel &&
                                (in_name.empty() || (pItem->GetPayload() && pItem->GetName() == in_name));
            auto next = std::next(it);
            if (bMatch)
                dropped.splice(dropped.end(), m_queued, it);
            it = next;
        }
    }
    for (CNotifyItemBase* pItem : dropped)
        pItem->Release();
}

void CNotifyMgr::Register(const ROString& in_channel, const NotifyHandler& in_handler)
{
    m_handlers[in_channel.c_str()].push_back(in_handler);
}

bool CNotifyMgr::Unregister(const ROString& in_channel, const NotifyHandler& in_handler)
{
    const auto itChannel = m_handlers.find(in_channel.c_str());
    if (itChannel == m_handlers.end())
        return false;
    std::vector<NotifyHandler>& handlers = itChannel->second;
    const auto it = std::find(handlers.begin(), handlers.end(), in_handler);
    if (it == handlers.end())
        return false;
    if (m_dispatchDepth > 0)
        m_removed.push_back(in_handler);
    handlers.erase(it);
    if (handlers.empty())
        m_handlers.erase(itChannel);
    return true;
}
