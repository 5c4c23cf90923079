#pragma once
#include <atomic>
#include <list>
#include <map>
#include <set>
#include <vector>

#include "core/services/log/ILogCentral.h"

class CNotifyItemBase;
class NotifyData;

// The central log service. Entries are added from any thread under one
// recursive lock; notifications are posted for the main thread; analytics and
// console printing happen after the lock is released. In console mode no
// entry is kept: each is printed as one tab-separated line, and only the
// counts remain.
class LogCentral : public ILogCentral
{
public:
    // Counts of one channel since its last Clear.
    struct ChannelStats
    {
        std::map<ROString, std::uint32_t, ROStringLess> countPerMessageId;
        std::uint32_t severityCounts[4] = {}; // Message, Warning, Error, FatalError
        std::uint32_t totalCount = 0;
        std::set<ROString, ROStringLess> droppedByLimit;
        std::set<ROString, ROStringLess> droppedByIgnoreList;
    };

    // Becomes ILogCentral::m_pInstance.
    LogCentral();
    // Clears ILogCentral::m_pInstance.
    ~LogCentral() override;

    // Registers for "Project" notifications and reads the running mode.
    bool Init() override;
    bool Term() override;
    void Destroy() override;

    void BeginSession(Channel in_eChannel) override;
    void EndSession() override;
    Channel GetSessionChannel() const override;
    Item* BeginItem(const ROString& in_id, Severity in_eSeverity, Channel in_eChannel) override;
    void EndItem(Item* in_pItem, Channel in_eChannel) override;
    const std::vector<Item>* LockItems(Channel in_eChannel) override;
    void UnlockItems(Channel in_eChannel) override;
    void Clear(Channel in_eChannel) override;
    bool HasItems(Channel in_eChannel) override;
    Severity GetHighestSeverity(Channel in_eChannel) override;
    void GetSeverityCounts(Channel in_eChannel, SeverityCounts& out_counts) override;
    void DisableConsoleOutput(Channel in_eChannel) override;
    void EnableConsoleOutput(Channel in_eChannel) override;
    CStdStr<wchar_t> GetSeverityName(Severity in_eSeverity) const override;
    CStdStr<wchar_t> GetChannelName(Channel in_eChannel) const override;
    CStdStr<wchar_t> GetChannelDisplayName(Channel in_eChannel) const override;
    Severity GetDefaultSeverity(const ROString& in_id) const override;
    Lock& GetLock() override { return m_lock; }
    bool IsConsoleMode() const override { return m_bConsoleMode; }
    void NotifyAllChannelsChanged() override;

    // A copy of the channel's counts; empty counts for a channel outside 0 to 6.
    ChannelStats GetChannelStats(Channel in_eChannel);

    // The entry's console line: channel, severity, id, message, platform, then
    // each parameter, TAB-separated, ending with a line feed.
    CStdStr<wchar_t> FormatConsoleLine(Channel in_eChannel, const Item& in_item) const;

private:
    // An entry between BeginItem and EndItem: the caller fills this copy, so
    // logging meanwhile (which may grow the list) cannot move it.
    struct PendingItem
    {
        Item item;
        Channel channel;
        std::size_t index; // its slot in the channel's list; npos once cleared
    };

    void OnProjectNotification(CNotifyItemBase* in_pItem);
    void Post(NotifyData* in_pPayload);
    void AddSummaryEntry(const CStdStr<wchar_t>& in_text);
    void CountDropped(Channel in_eChannel, const ROString& in_id);
    CStdStr<wchar_t> GetPlatformName(const DV::ZorrinAuthoringAPI::DvGuid& in_platform) const;

    std::vector<Item> m_items[ChannelCount];
    ChannelStats m_stats[ChannelCount];
    std::vector<Channel> m_sessions; // outermost first
    std::atomic<Channel> m_outermostSession{NoChannel};
    bool m_bConsoleMode = false;
    bool m_bUseMaxMessagesPerMessageId = false;
    std::uint32_t m_uMaxMessagesPerMessageId = 0;
    std::set<Channel> m_consoleSuppressed;
    std::list<PendingItem> m_pending;
    mutable Lock m_lock;
};
