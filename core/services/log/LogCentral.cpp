#include "core/services/log/LogCentral.h"

#include <fmt/core.h>

#include <string>

#include "base/data/Timestamp.h"
#include "base/strings/Utf8.h"
#include "core/api/ZorrinWcout.h"
#include "core/project/IProjectManager.h"
#include "core/repository/IGlobalPropMgr.h"
#include "core/repository/notify/INotifyMgr.h"
#include "core/services/analytics/AnalyticsCounterDataEntry.h"
#include "core/services/analytics/AnalyticsLogItem.h"
#include "core/services/analytics/AnalyticsLogger.h"
#include "core/services/log/LogCentralMessages.h"
#include "core/services/log/LogCentralNames.h"
#include "core/services/log/LogCentralNotify.h"
#include "core/services/globals/GlobalNames.h"
#include "core/services/log/LogCentralUserPref.h"
#include "core/services/notifications/NotifyChannels.h"

ILogCentral* ILogCentral::m_pInstance = nullptr;

namespace
{
constexpr std::size_t kCleared = static_cast<std::size_t>(-1);

const ROString& LogCentralChannel()
{
    static const ROString s_name("LogCentral");
    return s_name;
}

// Event names, interned once rather than on every post.
const ROString& ItemAddedEvent()
{
    static const ROString s_name("LogCentralItemAdded");
    return s_name;
}

const ROString& ClearedEvent()
{
    static const ROString s_name("LogCentralCleared");
    return s_name;
}

const ROString& ChangedEvent()
{
    static const ROString s_name("LogCentralChanged");
    return s_name;
}

std::string JoinIds(const std::set<ROString, ROStringLess>& in_ids)
{
    std::string joined;
    for (const ROString& id : in_ids)
    {
        if (!joined.empty())
            joined += ", ";
        joined += id.c_str();
    }
    return joined;
}

int ConsoleLevel(ILogCentral::Severity in_eSeverity)
{
    if (in_eSeverity == ILogCentral::Error || in_eSeverity == ILogCentral::FatalError)
        return 2;
    return in_eSeverity == ILogCentral::Warning ? 1 : 0;
}
} // namespace

LogCentral::LogCentral()
{
    m_pInstance = this;
}

LogCentral::~LogCentral()
{
    if (m_pInstance == this)
        m_pInstance = nullptr;
}

bool LogCentral::Init()
{
    if (INotifyMgr* pNotify = INotifyMgr::m_pInstance)
        pNotify->Register(NotifyHelper::rosProject, NotifyHandler(this, &LogCentral::OnProjectNotification));
    std::int32_t iMode = 0;
    m_bConsoleMode = IGlobalPropMgr::m_pInstance &&
                     IGlobalPropMgr::m_pInstance->GetInt32(GlobalPropNames::ZorrinRunningMode, iMode) && iMode == 1;
    return true;
}

bool LogCentral::Term()
{
    if (INotifyMgr* pNotify = INotifyMgr::m_pInstance)
        pNotify->Unregister(NotifyHelper::rosProject, NotifyHandler(this, &LogCentral::OnProjectNotification));
    return true;
}

void LogCentral::Destroy()
{
    delete this;
}

void LogCentral::OnProjectNotification(CNotifyItemBase* in_pItem)
{
    if (in_pItem == nullptr || in_pItem->GetPayload() == nullptr ||
        !(in_pItem->GetName() == NotifyHelper::rosPre_Close))
        return;
    for (Channel eChannel : {SoundBankGeneration, Conversion, CopyPlatformSettings, ProjectLoad, Import})
        Clear(eChannel);
}

void LogCentral::Post(NotifyData* in_pPayload)
{
    if (INotifyMgr* pNotify = INotifyMgr::m_pInstance)
        pNotify->PostDeferred(LogCentralChannel(), in_pPayload, 0, false);
    else
        delete in_pPayload;
}

void LogCentral::BeginSession(Channel in_eChannel)
{
    std::lock_guard<Lock> guard(m_lock);
    m_sessions.push_back(in_eChannel);
    m_outermostSession = m_sessions.front();
    IZProject* pProject = IProjectManager::m_pInstance ? IProjectManager::m_pInstance->GetProject() : nullptr;
    m_bUseMaxMessagesPerMessageId = pProject && pProject->GetUseMaxMessagesPerMessageId();
    m_uMaxMessagesPerMessageId = pProject ? pProject->GetMaxMessagesPerMessageId() : 0;
}

void LogCentral::EndSession()
{
    std::lock_guard<Lock> guard(m_lock);
    if (m_sessions.empty())
        return;
    if (m_sessions.size() == 1 && LogCentralNames::IsChannel(m_sessions.front()))
    {
        const ChannelStats stats = m_stats[m_sessions.front()];
        if (stats.totalCount > 0)
            AddSummaryEntry(fmt::format("{0:d} message(s), {1:d} warning(s), {2:d} error(s), {3:d} fatal error(s)",
                                        stats.severityCounts[0], stats.severityCounts[1], stats.severityCounts[2],
                                        stats.severityCounts[3]));
        if (!stats.droppedByIgnoreList.empty())
            AddSummaryEntry(fmt::format(
                "Log entries were ignored because they are included in the project ignore list (ID: {0})",
                JoinIds(stats.droppedByIgnoreList)));
        if (!stats.droppedByLimit.empty())
            AddSummaryEntry(fmt::format("Log entries were ignored because the maximum number has been reached for "
                                        "the following entry types: (ID: {0})",
                                        JoinIds(stats.droppedByLimit)));
    }
    m_sessions.pop_back();
    m_outermostSession = m_sessions.empty() ? NoChannel : m_sessions.front();
}

void LogCentral::AddSummaryEntry(const CStdStr<wchar_t>& in_text)
{
    if (Item* pItem = BeginItem(ROString(), Message, FromSession))
    {
        pItem->message = in_text;
        EndItem(pItem, FromSession);
    }
}

ILogCentral::Channel LogCentral::GetSessionChannel() const
{
    return m_outermostSession.load();
}

void LogCentral::CountDropped(Channel in_eChannel, const ROString& in_id)
{
    if (IAnalyticsChannel* pCounter = AnalyticsLogger::Get()->GetChannel(AnalyticsLogger::Counter))
    {
        const AnalyticsCounterDataEntry entry(AnalyticsLogItem::BuildUri(GetChannelName(in_eChannel), in_id), 1);
        pCounter->Write(&entry);
    }
}

ILogCentral::Item* LogCentral::BeginItem(const ROString& in_id, Severity in_eSeverity, Channel in_eChannel)
{
    m_lock.lock();
    Channel eChannel = in_eChannel;
    if (eChannel == FromSession)
    {
        if (m_sessions.empty())
        {
            m_lock.unlock();
            return nullptr;
        }
        eChannel = m_sessions.front();
    }
    if (!LogCentralNames::IsChannel(eChannel))
    {
        m_lock.unlock();
        CountDropped(eChannel, in_id);
        return nullptr;
    }

    ChannelStats& stats = m_stats[eChannel];
    if (LogCentralUserPref::IsLogCentralItemIgnored(eChannel, in_id))
    {
        stats.droppedByIgnoreList.insert(in_id);
        m_lock.unlock();
        CountDropped(eChannel, in_id);
        return nullptr;
    }

    Severity eSeverity = in_eSeverity;
    if (eSeverity == FromCatalogue)
    {
        IZProject* pProject = IProjectManager::m_pInstance ? IProjectManager::m_pInstance->GetProject() : nullptr;
        std::int32_t iOverride = 0;
        if (pProject && pProject->GetLogCentralSeverityOverride(in_id, iOverride))
            eSeverity = static_cast<Severity>(iOverride);
        else
            eSeverity = GetDefaultSeverity(in_id);
    }

    ++stats.totalCount;
    if (eSeverity >= Message && eSeverity <= FatalError)
        ++stats.severityCounts[eSeverity];
    const std::uint32_t uCount = ++stats.countPerMessageId[in_id];
    if (m_bUseMaxMessagesPerMessageId && !in_id.empty() && uCount > m_uMaxMessagesPerMessageId)
    {
        stats.droppedByLimit.insert(in_id);
        m_lock.unlock();
        CountDropped(eChannel, in_id);
        return nullptr;
    }

    Item item;
    item.time = za::Timestamp::GetCurrentTimestamp();
    item.severity = eSeverity;
    item.messageId = in_id;
    std::vector<Item>& list = m_items[eChannel];
    list.push_back(item);
    m_pending.push_back(PendingItem{std::move(item), eChannel, list.size() - 1});
    return &m_pending.back().item; // the lock stays held until EndItem
}

void LogCentral::EndItem(Item* in_pItem, Channel)
{
    // The lock is held by this thread since BeginItem.
    auto pending = m_pending.end();
    for (auto it = m_pending.begin(); it != m_pending.end(); ++it)
        if (&it->item == in_pItem)
            pending = it;
    if (pending == m_pending.end())
    {
        m_lock.unlock();
        return;
    }

    const Channel eChannel = pending->channel;
    const std::size_t index = pending->index;
    const Item copy = pending->item;
    m_pending.erase(pending);
    if (index != kCleared)
    {
        std::vector<Item>& list = m_items[eChannel];
        if (m_bConsoleMode)
        {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
            for (PendingItem& other : m_pending)
                if (other.channel == eChannel && other.index != kCleared && other.index > index)
                    --other.index;
        }
        else
        {
            list[index] = copy;
            Post(new LogCentralNotify::LogCentralItemAddedParam(ItemAddedEvent(), eChannel,
                                                                 static_cast<std::int64_t>(index)));
        }
    }
    const bool bPrint = m_bConsoleMode && m_consoleSuppressed.count(eChannel) == 0;
    m_lock.unlock();

    AnalyticsLogger* pAnalytics = AnalyticsLogger::Get();
    IAnalyticsChannel* pLogChannel = pAnalytics->GetChannel(AnalyticsLogger::Log);
    IAnalyticsChannel* pCounter = pAnalytics->GetChannel(AnalyticsLogger::Counter);
    if (pLogChannel || pCounter)
    {
        const CStdStr<wchar_t> channelName = GetChannelName(eChannel);
        const CStdStr<wchar_t> severityName = GetSeverityName(copy.severity);
        const CStdStr<wchar_t> platformName = GetPlatformName(copy.platform);
        const AnalyticsLogItem record(channelName, severityName, platformName, copy);
        if (pLogChannel)
            pLogChannel->Write(&record);
        if (pCounter)
            pCounter->Write(&record);
    }

    if (bPrint)
        ZorrinWcout::Print(FormatConsoleLine(eChannel, copy), ConsoleLevel(copy.severity));
}

CStdStr<wchar_t> LogCentral::FormatConsoleLine(Channel in_eChannel, const Item& in_item) const
{
    CStdStr<wchar_t> line;
    line.reserve(256);
    line += GetChannelName(in_eChannel);
    line += L'\t';
    line += GetSeverityName(in_item.severity);
    line += L'\t';
    line += CStdStr<wchar_t>(za::Utf8ToWide(in_item.messageId.c_str()));
    line += L'\t';
    line += in_item.message;
    line += L'\t';
    line += GetPlatformName(in_item.platform);
    for (const ParameterPtr& parameter : in_item.parameters)
    {
        line += L'\t';
        if (parameter)
            line += parameter->GetString();
    }
    line += L'\n';
    return line;
}

CStdStr<wchar_t> LogCentral::GetPlatformName(const DV::ZorrinAuthoringAPI::DvGuid& in_platform) const
{
    if (in_platform == DV::ZorrinAuthoringAPI::DvGuid{} || IProjectManager::m_pInstance == nullptr)
        return CStdStr<wchar_t>();
    return IProjectManager::m_pInstance->GetPlatformName(in_platform);
}

const std::vector<ILogCentral::Item>* LogCentral::LockItems(Channel in_eChannel)
{
    if (!LogCentralNames::IsChannel(in_eChannel))
        return nullptr;
    m_lock.lock();
    return &m_items[in_eChannel];
}

void LogCentral::UnlockItems(Channel in_eChannel)
{
    if (LogCentralNames::IsChannel(in_eChannel))
        m_lock.unlock();
}

void LogCentral::Clear(Channel in_eChannel)
{
    if (!LogCentralNames::IsChannel(in_eChannel))
        return;
    {
        std::lock_guard<Lock> guard(m_lock);
        m_items[in_eChannel].clear();
        m_stats[in_eChannel] = ChannelStats();
        for (PendingItem& pending : m_pending)
            if (pending.channel == in_eChannel)
                pending.index = kCleared;
    }
    if (!m_bConsoleMode)
        Post(new LogCentralNotify::LogCentralParam(ClearedEvent(), in_eChannel));
}

bool LogCentral::HasItems(Channel in_eChannel)
{
    if (!LogCentralNames::IsChannel(in_eChannel))
        return false;
    std::lock_guard<Lock> guard(m_lock);
    return !m_items[in_eChannel].empty();
}

ILogCentral::Severity LogCentral::GetHighestSeverity(Channel in_eChannel)
{
    if (!LogCentralNames::IsChannel(in_eChannel))
        return Success;
    std::lock_guard<Lock> guard(m_lock);
    for (int i = FatalError; i >= Message; --i)
        if (m_stats[in_eChannel].severityCounts[i] > 0)
            return static_cast<Severity>(i);
    return Success;
}

void LogCentral::GetSeverityCounts(Channel in_eChannel, SeverityCounts& out_counts)
{
    if (!LogCentralNames::IsChannel(in_eChannel))
        return;
    std::lock_guard<Lock> guard(m_lock);
    const std::uint32_t* pCounts = m_stats[in_eChannel].severityCounts;
    out_counts = SeverityCounts{pCounts[0], pCounts[1], pCounts[2], pCounts[3]};
}

LogCentral::ChannelStats LogCentral::GetChannelStats(Channel in_eChannel)
{
    if (!LogCentralNames::IsChannel(in_eChannel))
        return ChannelStats();
    std::lock_guard<Lock> guard(m_lock);
    return m_stats[in_eChannel];
}

void LogCentral::DisableConsoleOutput(Channel in_eChannel)
{
    std::lock_guard<Lock> guard(m_lock);
    m_consoleSuppressed.insert(in_eChannel);
}

void LogCentral::EnableConsoleOutput(Channel in_eChannel)
{
    std::lock_guard<Lock> guard(m_lock);
    m_consoleSuppressed.erase(in_eChannel);
}

CStdStr<wchar_t> LogCentral::GetSeverityName(Severity in_eSeverity) const
{
    return LogCentralNames::GetSeverityName(in_eSeverity);
}

CStdStr<wchar_t> LogCentral::GetChannelName(Channel in_eChannel) const
{
    return LogCentralNames::GetChannelName(in_eChannel);
}

CStdStr<wchar_t> LogCentral::GetChannelDisplayName(Channel in_eChannel) const
{
    return LogCentralNames::GetChannelDisplayName(in_eChannel);
}

ILogCentral::Severity LogCentral::GetDefaultSeverity(const ROString& in_id) const
{
    const LogCentralMessages::Definition* pDefinition = LogCentralMessages::Find(in_id);
    return pDefinition ? pDefinition->m_eSeverity : Message;
}

void LogCentral::NotifyAllChannelsChanged()
{
    for (int i = 0; i < ChannelCount; ++i)
        Post(new LogCentralNotify::LogCentralParam(ChangedEvent(), static_cast<Channel>(i)));
}
