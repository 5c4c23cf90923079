#pragma once
// The notification manager (service 103): announcements on named channels, delivered to the
// channel's handlers on the main thread at once, queued for a later turn of the main loop, or
// delayed by milliseconds.
#include <atomic>
#include <cstdint>

#include "base/strings/ROString.h"
#include "base/system/FastDelegate.h"
#include "base/system/Sync.h"
#include "core/repository/notify/NotifyData.h"
#include "core/services/IServiceBase.h"

// The envelope of one announced notification. A queued or delayed envelope owns its payload;
// an immediate one only points at the announcer's.
class CNotifyItemBase
{
public:
    CNotifyItemBase(const ROString& in_channel, NotifyData* in_pPayload, bool in_bQueued, bool in_bReplace,
                    std::uint32_t in_uDelayMs)
        : m_bQueued(in_bQueued), m_bReplace(in_bReplace), m_uDelayMs(in_uDelayMs), m_pPayload(in_pPayload),
          m_channel(in_channel)
    {
    }
    CNotifyItemBase(const CNotifyItemBase&) = delete;
    CNotifyItemBase& operator=(const CNotifyItemBase&) = delete;

    void AddRef() { m_refCount.fetch_add(1); }
    // Deletes the envelope (and an owned payload) at 0.
    void Release()
    {
        if (m_refCount.fetch_sub(1) == 1)
            delete this;
    }

    const ROString& GetChannel() const { return m_channel; }
    NotifyData* GetPayload() const { return m_pPayload; }
    // The payload's notification name; empty without payload.
    ROString GetName() const { return m_pPayload ? m_pPayload->m_eventName : ROString(); }
    bool IsQueued() const { return m_bQueued; }
    bool IsReplace() const { return m_bReplace; }
    std::uint32_t GetDelay() const { return m_uDelayMs; }

protected:
    virtual ~CNotifyItemBase()
    {
        if (m_bQueued)
            delete m_pPayload;
    }

private:
    std::atomic<std::int32_t> m_refCount{1};
    bool m_bQueued;
    bool m_bReplace;
    std::uint32_t m_uDelayMs;
    NotifyData* m_pPayload;
    ROString m_channel;
};

// One registration: an object and its member function taking the envelope.
using NotifyHandler = fastdelegate::FastDelegate<void(CNotifyItemBase*)>;

class INotifyMgr : public IServiceBase
{
public:
    // Delivers at once to the channel's handlers (from another thread: waits until the main
    // thread has delivered); nothing while suspended. The payload stays the caller's.
    virtual void Notify(const ROString& in_channel, NotifyData* in_pPayload) = 0;
    // Takes ownership of the payload: queued for the next turn of the main loop (delay 0) or
    // delayed; with replace, the first earlier delayed notification of the same name is dropped.
    // While suspended the payload is deleted at once.
    virtual void PostDeferred(const ROString& in_channel, NotifyData* in_pPayload, std::uint32_t in_uDelayMs,
                              bool in_bReplace) = 0;
    // As Notify, even while suspended (on the main thread).
    virtual void NotifyAlways(const ROString& in_channel, NotifyData* in_pPayload) = 0;
    // Drops every delayed notification of the channel.
    virtual void CancelDelayed(const ROString& in_channel) = 0;
    // Drops the queued notifications of the channel with that name (all of the channel when
    // the name is empty).
    virtual void CancelQueued(const ROString& in_channel, const ROString& in_name) = 0;
    // Registering a handler twice makes it called twice.
    virtual void Register(const ROString& in_channel, const NotifyHandler& in_handler) = 0;
    // False when the handler was not registered on the channel.
    virtual bool Unregister(const ROString& in_channel, const NotifyHandler& in_handler) = 0;
    virtual void SetSuspended(bool in_bSuspended) = 0;
    // Delivers the delayed notifications that are due; passes are at least 51 ms apart.
    virtual void ProcessPending() = 0;
    // Whether the calling thread is the one notifications are delivered on.
    virtual bool IsOnMainThread() const { return IsMainThread(); }
    virtual ~INotifyMgr() = default;

    // The program's notification manager; null when none exists (senders then send nothing).
    static inline INotifyMgr* m_pInstance = nullptr;
};
