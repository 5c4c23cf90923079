#include "core/repository/notify/CNotifyMgr.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace
{
class Payload : public NotifyData
{
public:
    Payload(const char* in_pszName, int* in_pDeleted = nullptr) : NotifyData(ROString(in_pszName)), m_pDeleted(in_pDeleted) {}
    ~Payload() override
    {
        if (m_pDeleted)
            ++*m_pDeleted;
    }
    int* m_pDeleted;
};

// Handlers that record "<tag>:<channel>/<name>".
struct NotifyListener
{
    NotifyListener(std::vector<std::string>& io_journal, std::string in_tag) : m_journal(io_journal), m_tag(std::move(in_tag)) {}
    void On(CNotifyItemBase* in_pItem)
    {
        m_journal.push_back(m_tag + ":" + in_pItem->GetChannel().c_str() + "/" + in_pItem->GetName().c_str());
        if (m_then)
            m_then();
    }
    NotifyHandler Handler() { return NotifyHandler(this, &NotifyListener::On); }
    std::vector<std::string>& m_journal;
    std::string m_tag;
    std::function<void()> m_then;
};

class Notifications : public ::testing::Test
{
protected:
    Notifications()
    {
        m_pMgr = CNotifyMgr::Create();
        m_mainThread = std::this_thread::get_id();
        m_pMgr->SetMainThreadTest([this] { return std::this_thread::get_id() == m_mainThread; });
        m_pMgr->SetTickSource([this] { return m_now; });
        m_pMgr->SetMainThreadRunner([this](std::function<void()> in_fn, bool in_bWait) {
            std::unique_lock<std::mutex> lock(m_lock);
            if (!in_bWait)
            {
                m_posted.push_back(std::move(in_fn));
                return true;
            }
            bool bDone = false;
            m_posted.push_back([&] {
                in_fn();
                std::lock_guard<std::mutex> doneLock(m_lock);
                bDone = true;
                m_done.notify_all();
            });
            m_done.wait(lock, [&] { return bDone; });
            return true;
        });
    }
    ~Notifications() override { m_pMgr->Destroy(); }

    // One turn of the main loop: the posted work, then the pending notifications.
    void Pump()
    {
        std::deque<std::function<void()>> work;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            work.swap(m_posted);
        }
        for (auto& fn : work)
            fn();
        m_pMgr->ProcessPending();
    }

    const ROString kA{"ChannelA"};
    const ROString kB{"ChannelB"};
    CNotifyMgr* m_pMgr = nullptr;
    std::thread::id m_mainThread;
    std::uint32_t m_now = 1000;
    std::mutex m_lock;
    std::condition_variable m_done;
    std::deque<std::function<void()>> m_posted;
    std::vector<std::string> m_journal;
};
} // namespace

TEST_F(Notifications, HandlersRemovedOrAddedDuringADispatch)
{
    NotifyListener first(m_journal, "1"), second(m_journal, "2"), late(m_journal, "late");
    first.m_then = [&] {
        if (m_journal.size() == 1)
        {
            EXPECT_TRUE(m_pMgr->Unregister(kA, second.Handler()));
            m_pMgr->Register(kA, second.Handler()); // again, before the dispatch ends
            m_pMgr->Register(kA, late.Handler());
        }
    };
    m_pMgr->Register(kA, first.Handler());
    m_pMgr->Register(kA, second.Handler());
    Payload one("One"), two("Two");
    m_pMgr->Notify(kA, &one);
    m_pMgr->Notify(kA, &two);
    EXPECT_EQ(m_journal, (std::vector<std::string>{"1:ChannelA/One", "1:ChannelA/Two", "2:ChannelA/Two",
                                                   "late:ChannelA/Two"}));
    EXPECT_FALSE(m_pMgr->Unregister(kB, first.Handler()));
}

TEST_F(Notifications, SuspendedManagerDropsAllButAlways)
{
    NotifyListener listener(m_journal, "h");
    m_pMgr->Register(kA, listener.Handler());
    m_pMgr->SetSuspended(true);
    int deleted = 0;
    Payload a("Plain"), b("Always");
    m_pMgr->Notify(kA, &a);
    m_pMgr->NotifyAlways(kA, &b);
    m_pMgr->PostDeferred(kA, new Payload("Queued", &deleted), 0, false);
    EXPECT_EQ(deleted, 1);
    m_pMgr->SetSuspended(false);
    Pump();
    EXPECT_EQ(m_journal, (std::vector<std::string>{"h:ChannelA/Always"}));
}

TEST_F(Notifications, DelayedPostsWaitReplaceAndCancel)
{
    NotifyListener listener(m_journal, "h");
    m_pMgr->Register(kA, listener.Handler());
    m_pMgr->Register(kB, listener.Handler());
    int deleted = 0;
    m_pMgr->PostDeferred(kA, new Payload("Refresh", &deleted), 100, true);
    m_pMgr->PostDeferred(kB, new Payload("Refresh", &deleted), 100, true); // replaces across channels
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(m_pMgr->GetDelayedCount(), 1u);

    m_now += 60;
    Pump();
    m_now += 40; // due exactly now: waits
    Pump();
    EXPECT_TRUE(m_journal.empty());
    m_now += 60;
    Pump();
    EXPECT_EQ(m_journal, (std::vector<std::string>{"h:ChannelB/Refresh"}));
    EXPECT_EQ(deleted, 2);

    m_pMgr->PostDeferred(kA, new Payload("Gone", &deleted), 10, false);
    m_pMgr->CancelDelayed(kA);
    EXPECT_EQ(deleted, 3);
}

TEST_F(Notifications, DelayedPostsSurviveTheTickWrap)
{
    NotifyListener listener(m_journal, "h");
    m_pMgr->Register(kA, listener.Handler());
    m_now = 0xFFFFFFC0u;
    m_pMgr->SetTickSource([this] { return m_now; });
    m_pMgr->PostDeferred(kA, new Payload("Late"), 100, false); // due after the wrap
    m_now += 60;
    Pump();
    EXPECT_TRUE(m_journal.empty()) << "delivered before its time across the wrap";
    m_now += 60;
    Pump();
    EXPECT_EQ(m_journal, (std::vector<std::string>{"h:ChannelA/Late"}));
}

TEST_F(Notifications, QueuedPostsAreDeliveredOnALaterTurnAndCanBeCancelled)
{
    NotifyListener listener(m_journal, "h");
    m_pMgr->Register(kA, listener.Handler());
    int deleted = 0;
    m_pMgr->PostDeferred(kA, new Payload("Keep", &deleted), 0, false);
    m_pMgr->PostDeferred(kA, new Payload("Drop", &deleted), 0, false);
    m_pMgr->PostDeferred(kB, new Payload("Drop", &deleted), 0, false);
    EXPECT_TRUE(m_journal.empty());
    m_pMgr->CancelQueued(kA, ROString("Drop"));
    EXPECT_EQ(deleted, 1);
    Pump();
    EXPECT_EQ(m_journal, (std::vector<std::string>{"h:ChannelA/Keep"}));
    m_pMgr->PostDeferred(kA, new Payload("X", &deleted), 0, false);
    m_pMgr->PostDeferred(kA, new Payload("Y", &deleted), 0, false);
    m_pMgr->CancelQueued(kA, ROString());
    EXPECT_EQ(m_pMgr->GetQueuedCount(), 0u);
}

// A flush handed to the main loop may not have run when the loop's pending pass comes (another
// thread marks the flush before it learns whether the loop took it): the pass delivers the queue,
// and the flush that runs afterwards finds nothing left.
TEST_F(Notifications, APendingPassDeliversQueuedPostsBeforeTheirScheduledFlushRuns)
{
    NotifyListener listener(m_journal, "h");
    m_pMgr->Register(kA, listener.Handler());
    m_pMgr->PostDeferred(kA, new Payload("Early"), 0, false);
    m_pMgr->ProcessPending();
    EXPECT_EQ(m_journal, (std::vector<std::string>{"h:ChannelA/Early"}));
    Pump();
    EXPECT_EQ(m_journal, (std::vector<std::string>{"h:ChannelA/Early"}));
}

TEST_F(Notifications, AWorkerWaitsUntilTheMainThreadDelivered)
{
    NotifyListener listener(m_journal, "h");
    m_pMgr->Register(kA, listener.Handler());
    std::atomic<bool> bReturned{false};
    std::thread worker([&] {
        Payload payload("FromWorker");
        m_pMgr->Notify(kA, &payload);
        bReturned = true;
    });
    while (true)
    {
        {
            std::lock_guard<std::mutex> lock(m_lock);
            if (!m_posted.empty())
                break;
        }
        std::this_thread::yield();
    }
    EXPECT_FALSE(bReturned);
    EXPECT_TRUE(m_journal.empty());
    Pump();
    worker.join();
    EXPECT_TRUE(bReturned);
    EXPECT_EQ(m_journal, (std::vector<std::string>{"h:ChannelA/FromWorker"}));
}
