#pragma once
#include "core/services/analytics/IAnalyticsChannel.h"

// A count for a URI; its row is URI, TAB, count, LF.
class AnalyticsCounterDataEntry : public IAnalyticsChannel::IAnalyticsDataEntry
{
public:
    AnalyticsCounterDataEntry(const ROString& in_uri, std::uint64_t in_count) : m_uri(in_uri), m_count(in_count) {}
    AnalyticsCounterDataEntry(const AnalyticsCounterDataEntry&) = default;

    const ROString& GetUri() const override { return m_uri; }
    std::uint32_t GetTimeSpentMs() const override { return 0; }
    std::string GetTabDelimitedTextLine() const override;
    std::uint64_t GetCount() const override { return m_count; }

private:
    ROString m_uri;
    std::uint64_t m_count;
};
