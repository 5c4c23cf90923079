#pragma once
#include <cstdint>

#include "base/data/DvJsonBase.h"
#include "base/strings/ROString.h"

// A scoped timing: measures from construction to the first Flush (explicit or
// from the destructor) and then writes one row to "Analytics.tsv" when the
// analytics logger runs. Usable on any thread, but one item must not be
// flushed on two threads at once.
class AnalyticsAnonymousAutoItem
{
public:
    explicit AnalyticsAnonymousAutoItem(const ROString& in_uri);
    // A copy made before the first Flush writes its own row.
    AnalyticsAnonymousAutoItem(const AnalyticsAnonymousAutoItem&) = default;
    AnalyticsAnonymousAutoItem& operator=(const AnalyticsAnonymousAutoItem&) = default;
    // Flushes when not flushed yet.
    ~AnalyticsAnonymousAutoItem();

    // Replaces the extra data (any JSON kind; Empty writes no fourth field).
    void SetExtraData(const DvJsonBase& in_data);
    // Ends the timing and writes the row; later calls do nothing.
    void Flush();

    const ROString& GetUri() const { return m_uri; }
    const DvJsonBase& GetExtraData() const { return m_extraData; }

private:
    ROString m_uri;
    DvJsonBase m_extraData;
    std::int64_t m_steadyStartNs;
    std::uint64_t m_startTimestampMs;
    bool m_bFlushed = false;
};
