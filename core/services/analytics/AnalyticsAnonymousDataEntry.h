#pragma once
#include "core/services/analytics/AnalyticsAnonymousAutoItem.h"
#include "core/services/analytics/IAnalyticsChannel.h"

// The record of one finished timing: the "Analytics.tsv" row
// URI, start (ms since 1970), time spent (ms), extra data as compact JSON.
class AnalyticsAnonymousDataEntry : public IAnalyticsChannel::IAnalyticsDataEntry
{
public:
    AnalyticsAnonymousDataEntry(const AnalyticsAnonymousAutoItem& in_item, std::uint64_t in_startTimestampMs,
                                std::uint64_t in_timeSpentMs);

    const ROString& GetUri() const override;
    std::uint32_t GetTimeSpentMs() const override;
    std::string GetTabDelimitedTextLine() const override;
    std::uint64_t GetCount() const override { return 1; }

private:
    const AnalyticsAnonymousAutoItem& m_item;
    std::uint64_t m_startTimestampMs;
    std::uint64_t m_timeSpentMs;
    const DvJsonBase* m_pExtraData;
};
