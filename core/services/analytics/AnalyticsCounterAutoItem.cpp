#include "core/services/analytics/AnalyticsCounterAutoItem.h"

#include "core/services/analytics/AnalyticsCounterDataEntry.h"
#include "core/services/analytics/AnalyticsLogger.h"

AnalyticsCounterAutoItem::AnalyticsCounterAutoItem(const ROString& in_uri)
{
    if (IAnalyticsChannel* pChannel = AnalyticsLogger::Get()->GetChannel(AnalyticsLogger::Counter))
    {
        const AnalyticsCounterDataEntry entry(in_uri, 1);
        pChannel->Write(&entry);
    }
}
