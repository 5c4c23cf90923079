#pragma once
// The notification manager service. Handlers, dispatch and the delayed queue belong to the main
// thread; the cross-thread queue is guarded by a lock and flushed on the main thread.
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <mutex>
#include <vector>

#include "core/repository/notify/INotifyMgr.h"

class CNotifyMgr final : public INotifyMgr
{
public:
    // Runs a function on the main thread, waiting for it or not; false when it cannot (the
    // function is then not run). The user-interface host provides it.
    using MainThreadRunner = std::function<bool(std::function<void()>, bool)>;

    // Builds the manager and makes it the global one.
    static CNotifyMgr* Create();

    bool Init() override { return true; }
    bool Term() override { return true; }
    void Destroy() override;
    void Notify(const ROString& in_channel, NotifyData* in_pPayload) override;
    void PostDeferred(const ROString& in_channel, NotifyData* in_pPayload, std::uint32_t in_uDelayMs,
                      bool in_bReplace) override;
    void NotifyAlways(const ROString& in_channel, NotifyData* in_pPayload) override;
    void CancelDelayed(const ROString& in_channel) override;
    void CancelQueued(const ROString& in_channel, const ROString& in_name) override;
    void Register(const ROString& in_channel, const NotifyHandler& in_handler) override;
    bool Unregister(const ROString& in_channel, const NotifyHandler& in_handler) override;
    void SetSuspended(bool in_bSuspended) override { m_bSuspended = in_bSuspended; }
    void ProcessPending() override;
    bool IsOnMainThread() const override { return OnMainThread(); }

    // How announcements from other threads reach the main thread. Without a runner the
    // user-interface host is asked.
    void SetMainThreadRunner(MainThreadRunner in_runner) { m_runner = std::move(in_runner); }
    // The tick source (milliseconds, wrapping); the system tick by default.
    void SetTickSource(std::function<std::uint32_t()> in_ticks);
    // Whether the calling thread is the main thread; by default the recorded main thread or the
    // thread that created the manager.
    void SetMainThreadTest(std::function<bool()> in_test) { m_isMainThread = std::move(in_test); }

    std::size_t GetDelayedCount() const { return m_delayed.size(); }
    std::size_t GetQueuedCount();

private:
    CNotifyMgr();
    ~CNotifyMgr() override;

    struct DelayedEntry
    {
        CNotifyItemBase* pItem;
        std::uint32_t dueTick;
    };

    void Announce(const ROString& in_channel, NotifyData* in_pPayload, bool in_bQueued, std::uint32_t in_uDelayMs,
                  bool in_bReplace, bool in_bAlways);
    void DeliverImmediate(CNotifyItemBase* in_pItem, bool in_bAlways);
    void Dispatch(CNotifyItemBase* in_pItem);
    void FlushQueue();
    bool RunOnMainThread(std::function<void()> in_fn, bool in_bWait);
    bool OnMainThread() const;

    std::mutex m_queueLock;
    bool m_bSuspended = false;
    bool m_bFlushScheduled = false;
    std::uint32_t m_lastCheck = 0;
    std::map<const char*, std::vector<NotifyHandler>> m_handlers;
    std::list<DelayedEntry> m_delayed;
    std::list<CNotifyItemBase*> m_queued;
    std::int32_t m_dispatchDepth = 0;
    std::vector<NotifyHandler> m_removed;
    MainThreadRunner m_runner;
    std::function<std::uint32_t()> m_ticks;
    std::function<bool()> m_isMainThread;
};
