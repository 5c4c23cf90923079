#pragma once
#include "base/strings/StdStr.h"
#include "core/services/analytics/IAnalyticsChannel.h"
#include "core/services/log/ILogCentral.h"

// The record of one central-log entry: a "Log.tsv" row and a count for the
// URI "zorrin/log/<channel>/<message id>". The names and the entry are
// referenced, not copied: they must outlive the record.
class AnalyticsLogItem : public IAnalyticsChannel::IAnalyticsDataEntry
{
public:
    AnalyticsLogItem(const CStdStr<wchar_t>& in_channelName, const CStdStr<wchar_t>& in_severityName,
                     const CStdStr<wchar_t>& in_platformName, const ILogCentral::Item& in_item);

    const ROString& GetUri() const override { return m_uri; }
    std::uint32_t GetTimeSpentMs() const override { return 0; }
    // URI, timestamp (ms), severity, platform, message, parameters as a
    // compact JSON array (nothing without parameters). TAB, LF and CR inside
    // the texts become spaces so that a row stays one row of six fields.
    // An unpaired UTF-16 surrogate is written as U+FFFD.
    std::string GetTabDelimitedTextLine() const override;
    std::uint64_t GetCount() const override { return 1; }

    // "zorrin/log/" + channel name + "/" + the id ("None" for the empty id).
    static ROString BuildUri(const CStdStr<wchar_t>& in_channelName, const ROString& in_id);

private:
    ROString m_uri;
    const CStdStr<wchar_t>& m_channelName;
    const CStdStr<wchar_t>& m_severityName;
    const CStdStr<wchar_t>& m_platformName;
    const ILogCentral::Item& m_item;
    std::uint64_t m_timestampMs;
};
