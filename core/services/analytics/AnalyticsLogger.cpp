#include "core/services/analytics/AnalyticsLogger.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/data/Timestamp.h"
#include "base/fs/PathFind.h"
#include "base/strings/Utf8.h"
#include "base/system/SystemFolders.h"
#include "core/services/analytics/AnalyticsCounter.h"
#include "core/services/analytics/AnalyticsFiles.h"
#include "core/services/analytics/AnalyticsWriter.h"

const char* const AnalyticsLogger::ms_anonymousHeader = "URI\tTimestamp\tTime Spent (ms)\tExtra Data\n";
const char* const AnalyticsLogger::ms_logHeader = "URI\tTimestamp\tSeverity\tPlatform\tLog\tParameters\n";
const char* const AnalyticsLogger::ms_counterHeader = "URI\tCount\n";

namespace
{
constexpr std::size_t kKeptSessions = 20;

// Whether the name is one of our session folders: "Zorrin-", the version's three
// numbers joined by "." and the start time's six numbers, each led by "-".
bool IsSessionName(const std::string& in_name)
{
    static constexpr std::string_view kPrefix = "Zorrin-";
    static constexpr std::string_view kSeparators = "..------";
    if (in_name.compare(0, kPrefix.size(), kPrefix) != 0)
        return false;
    std::size_t i = kPrefix.size();
    for (std::size_t number = 0; number <= kSeparators.size(); ++number)
    {
        if (number > 0)
        {
            if (i == in_name.size() || in_name[i] != kSeparators[number - 1])
                return false;
            ++i;
        }
        const std::size_t digits = i;
        while (i < in_name.size() && in_name[i] >= '0' && in_name[i] <= '9')
            ++i;
        if (i == digits)
            return false;
    }
    return i == in_name.size();
}
} // namespace

AnalyticsLogger* AnalyticsLogger::Get()
{
    static AnalyticsLogger s_logger;
    return &s_logger;
}

AnalyticsLogger::~AnalyticsLogger() = default;

za::Path AnalyticsLogger::GetAnalyticsDirectory()
{
    const za::Path appData = za::GetAppDataDirectoryPath();
    if (appData.IsEmpty())
        return za::Path();
    return za::Path::Join({appData.GetFullPath(), L"Dravik", L"Zorrin", L"Analytics"});
}

void AnalyticsLogger::Init(const CStdStr<wchar_t>& in_version)
{
    CStdStr<wchar_t> sessionName;
    sessionName.Format(L"Zorrin-%s-%s", in_version.c_str(),
                       za::Timestamp::ToFileCompatibleDateTimeString(za::Timestamp::GetCurrentTimestamp()).c_str());

    const za::Path analytics = GetAnalyticsDirectory();
    // Without a per-user folder the paths below would be relative to the
    // current folder: better no analytics than files in a project folder.
    if (analytics.IsEmpty())
        return;
    const za::Path anonymousParent = za::Path::Join({analytics.GetFullPath(), L"Anonymous"});
    const za::Path logsParent = za::Path::Join({analytics.GetFullPath(), L"Logs"});
    m_anonymousSessionFolder = za::Path::Join({anonymousParent.GetFullPath(), sessionName});
    const za::Path logsSessionFolder = za::Path::Join({logsParent.GetFullPath(), sessionName});

    AnalyticsFiles::EnsurePrivateDirectory(m_anonymousSessionFolder);
    AnalyticsFiles::EnsurePrivateDirectory(logsSessionFolder);

    DeleteOlderSessions(anonymousParent);
    DeleteOlderSessions(logsParent);

    m_channels[Anonymous] = new AnalyticsWriter(
        za::Path::Join({m_anonymousSessionFolder.GetFullPath(), L"Analytics.tsv"}), ms_anonymousHeader);
    m_channels[Log] =
        new AnalyticsWriter(za::Path::Join({logsSessionFolder.GetFullPath(), L"Log.tsv"}), ms_logHeader);
    m_channels[Counter] = new AnalyticsCounter(
        za::Path::Join({m_anonymousSessionFolder.GetFullPath(), L"AnalyticsCounter.tsv"}), ms_counterHeader);
}

void AnalyticsLogger::Term()
{
    for (auto& channel : m_channels)
        delete channel.exchange(nullptr);
}

IAnalyticsChannel* AnalyticsLogger::GetChannel(Channel in_eChannel) const
{
    if (in_eChannel < 0 || in_eChannel >= ChannelCount)
        return nullptr;
    return m_channels[in_eChannel].load();
}

void AnalyticsLogger::WriteData(Channel in_eChannel, const IAnalyticsChannel::IAnalyticsDataEntry* in_pEntry) const
{
    if (IAnalyticsChannel* pChannel = GetChannel(in_eChannel))
        pChannel->Write(in_pEntry);
}

IAnalyticsChannel* AnalyticsLogger::CreateAnonymousCounterChannel(const za::Path& in_relativePath,
                                                                  const std::string& in_header)
{
    if (m_channels[Anonymous].load() == nullptr)
        return nullptr;
    return new AnalyticsCounter(za::Path::Join({m_anonymousSessionFolder.GetFullPath(), in_relativePath.GetFullPath()}),
                                in_header);
}

void AnalyticsLogger::DeleteChannel(IAnalyticsChannel*& io_pChannel)
{
    delete io_pChannel;
    io_pChannel = nullptr;
}

void AnalyticsLogger::DeleteOlderSessions(const za::Path& in_folder)
{
    std::vector<std::pair<std::int64_t, za::Path>> sessions;
    za::PathFind find(za::Path::Join({in_folder.GetFullPath(), L"*"}).GetFullPath(), false);
    while (find.HasNext())
    {
        za::Path entry = find.Next();
        if (!entry.IsDirectory())
            continue;
        const std::int64_t time = entry.GetLastWriteTime();
        if (time != -1)
            sessions.emplace_back(time, std::move(entry));
    }
    if (sessions.size() <= kKeptSessions)
        return;
    std::sort(sessions.begin(), sessions.end(),
              [](const auto& in_a, const auto& in_b) { return in_a.first > in_b.first; });
    for (std::size_t i = kKeptSessions; i < sessions.size(); ++i)
    {
        const std::string name = za::WideToUtf8(sessions[i].second.GetFileName().c_str());
        if (IsSessionName(name))
            sessions[i].second.Remove(true);
    }
}
