#pragma once
#include <atomic>
#include <string>

#include "base/fs/Path.h"
#include "base/strings/StdStr.h"
#include "core/services/analytics/IAnalyticsChannel.h"

// The process-wide owner of the usage-analytics files: per session a folder
// under "Anonymous" (timings, counts) and one under "Logs" (a copy of every
// central-log entry), both in the user's analytics folder. Until Init and
// after Term it has no channel and every record is dropped. Nothing here
// reports a failure to its caller.
class AnalyticsLogger
{
public:
    enum Channel
    {
        Anonymous = 0, // "Analytics.tsv"
        Log = 1,       // "Log.tsv"
        Counter = 2,   // "AnalyticsCounter.tsv"
        ChannelCount = 3
    };

    static const char* const ms_anonymousHeader;
    static const char* const ms_logHeader;
    static const char* const ms_counterHeader;

    // The logger of the process, built on first use; never null.
    static AnalyticsLogger* Get();

    virtual ~AnalyticsLogger();
    AnalyticsLogger(const AnalyticsLogger&) = delete;
    AnalyticsLogger& operator=(const AnalyticsLogger&) = delete;

    // Starts a session named "Zorrin-<version>-<local date-time>": creates its
    // two folders (user-only access), keeps the 20 newest sessions of each
    // parent and opens the three channels. Call once, on the main thread.
    // Without a per-user data folder (no home known) no channel is opened.
    void Init(const CStdStr<wchar_t>& in_version);
    // Deletes the channels in channel order (which writes the counter rows).
    void Term();

    // The channel, or null when the logger is not running.
    IAnalyticsChannel* GetChannel(Channel in_eChannel) const;
    // Hands the record to the channel; nothing when the channel is null.
    void WriteData(Channel in_eChannel, const IAnalyticsChannel::IAnalyticsDataEntry* in_pEntry) const;

    // A new counter on the session's anonymous folder + relative path, owned by
    // the caller; null when the logger is not running.
    IAnalyticsChannel* CreateAnonymousCounterChannel(const za::Path& in_relativePath, const std::string& in_header);
    // Deletes the channel (null is fine) and clears the pointer.
    static void DeleteChannel(IAnalyticsChannel*& io_pChannel);

    // The folder of the current session under "Anonymous"; empty before Init.
    const za::Path& GetAnonymousSessionFolder() const { return m_anonymousSessionFolder; }

    // The user's analytics folder ("Dravik\Zorrin\Analytics" in the
    // application-data folder).
    static za::Path GetAnalyticsDirectory();

private:
    AnalyticsLogger() = default;
    void DeleteOlderSessions(const za::Path& in_folder);

    za::Path m_anonymousSessionFolder;
    std::atomic<IAnalyticsChannel*> m_channels[ChannelCount] = {};
};
