#include "core/services/analytics/AnalyticsAnonymousAutoItem.h"

#include <chrono>

#include "core/services/analytics/AnalyticsAnonymousDataEntry.h"
#include "core/services/analytics/AnalyticsFiles.h"
#include "core/services/analytics/AnalyticsLogger.h"

namespace
{
std::int64_t SteadyNowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
} // namespace

AnalyticsAnonymousAutoItem::AnalyticsAnonymousAutoItem(const ROString& in_uri)
    : m_uri(in_uri), m_steadyStartNs(SteadyNowNs()), m_startTimestampMs(AnalyticsFiles::GetCurrentTimeMs())
{
}

AnalyticsAnonymousAutoItem::~AnalyticsAnonymousAutoItem()
{
    Flush();
}

void AnalyticsAnonymousAutoItem::SetExtraData(const DvJsonBase& in_data)
{
    m_extraData = in_data;
}

void AnalyticsAnonymousAutoItem::Flush()
{
    if (m_bFlushed)
        return;
    m_bFlushed = true;
    const std::int64_t elapsedNs = SteadyNowNs() - m_steadyStartNs;
    AnalyticsLogger* pLogger = AnalyticsLogger::Get();
    if (IAnalyticsChannel* pChannel = pLogger->GetChannel(AnalyticsLogger::Anonymous))
    {
        const AnalyticsAnonymousDataEntry entry(*this, m_startTimestampMs,
                                                static_cast<std::uint64_t>(elapsedNs) / 1000000u);
        pChannel->Write(&entry);
    }
}
