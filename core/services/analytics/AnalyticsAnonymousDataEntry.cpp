#include "core/services/analytics/AnalyticsAnonymousDataEntry.h"

#include <fmt/core.h>

#include "base/data/JsonHelpers.h"

AnalyticsAnonymousDataEntry::AnalyticsAnonymousDataEntry(const AnalyticsAnonymousAutoItem& in_item,
                                                         std::uint64_t in_startTimestampMs,
                                                         std::uint64_t in_timeSpentMs)
    : m_item(in_item), m_startTimestampMs(in_startTimestampMs), m_timeSpentMs(in_timeSpentMs),
      m_pExtraData(&in_item.GetExtraData())
{
}

const ROString& AnalyticsAnonymousDataEntry::GetUri() const
{
    return m_item.GetUri();
}

std::uint32_t AnalyticsAnonymousDataEntry::GetTimeSpentMs() const
{
    return static_cast<std::uint32_t>(m_timeSpentMs);
}

std::string AnalyticsAnonymousDataEntry::GetTabDelimitedTextLine() const
{
    if (m_pExtraData->GetKind() == DvJsonBase::Empty)
        return fmt::format("{}\t{}\t{}\t\n", GetUri().c_str(), m_startTimestampMs, m_timeSpentMs);
    return fmt::format("{}\t{}\t{}\t{}\n", GetUri().c_str(), m_startTimestampMs, m_timeSpentMs,
                       za::JsonHelpers::ToString(*m_pExtraData));
}
