#include "core/services/analytics/AnalyticsLogger.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/time.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "base/strings/Utf8.h"
#include "common/LogTestDoubles.h"
#include "core/services/analytics/AnalyticsAnonymousAutoItem.h"
#include "core/services/analytics/AnalyticsCounterAutoItem.h"
#include "core/services/analytics/AnalyticsCounterDataEntry.h"
#include "core/services/analytics/AnalyticsLogItem.h"

namespace fs = std::filesystem;

namespace
{
// The per-user data folder of this test program: a fresh folder, set before
// anything asks for it.
const std::string& DataHome()
{
    static const std::string s_folder = [] {
        char pattern[] = "/tmp/zorrin-analytics-XXXXXX";
        const char* pszFolder = ::mkdtemp(pattern);
        ::setenv("XDG_DATA_HOME", pszFolder ? pszFolder : "/tmp", 1);
        return std::string(pszFolder ? pszFolder : "/tmp");
    }();
    return s_folder;
}
const bool g_bDataHomeSet = !DataHome().empty();

fs::path AnalyticsFolder()
{
    return fs::path(DataHome()) / "Dravik" / "Zorrin" / "Analytics";
}

std::string ReadFile(const fs::path& in_path)
{
    std::ifstream stream(in_path, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

unsigned Mode(const fs::path& in_path)
{
    struct stat info{};
    ::stat(in_path.c_str(), &info);
    return info.st_mode & 0777;
}

void MakeFolder(const fs::path& in_path, std::time_t in_mtime)
{
    fs::create_directories(in_path);
    const struct timeval times[2] = {{in_mtime, 0}, {in_mtime, 0}};
    ::utimes(in_path.c_str(), times);
}

std::string LogRow(const ILogCentral::Item& in_item)
{
    const CStdStr<wchar_t> channel(L"General"), severity(L"Warning"), platform(L"Linux");
    return AnalyticsLogItem(channel, severity, platform, in_item).GetTabDelimitedTextLine();
}
} // namespace

TEST(AnalyticsLogItem, RowKeepsSixFieldsOnOneLine)
{
    ILogCentral::Item item;
    item.message = L"path\twith\ntab and\r\nline feed";
    const std::string row = LogRow(item);
    EXPECT_TRUE(std::regex_match(row, std::regex("zorrin/log/General/None\t[0-9]+\tWarning\tLinux\t"
                                                 "path with tab and  line feed\t\n")))
        << row;

    item.messageId = ROString("Some_Id");
    item.message = L"x";
    item.parameters.emplace_back(new zatest::TextParameter(L"a\tb"));
    item.parameters.emplace_back(new zatest::TextParameter(L"y"));
    const std::string withParameters = LogRow(item);
    EXPECT_TRUE(withParameters.starts_with("zorrin/log/General/Some_Id\t")) << withParameters;
    EXPECT_TRUE(withParameters.ends_with("\tWarning\tLinux\tx\t[\"a\\tb\",\"y\"]\n")) << withParameters;

}

TEST(AnalyticsLogItem, UnpairedSurrogatesBecomeReplacementCharactersAndTheRowIsKept)
{
    const CStdStr<wchar_t> lone(1, static_cast<wchar_t>(0xD800));
    const CStdStr<wchar_t> channel(L"General"), severity(L"Warning");
    const CStdStr<wchar_t> platform = CStdStr<wchar_t>(L"Li") + CStdStr<wchar_t>(1, static_cast<wchar_t>(0xDC00));
    ILogCentral::Item item;
    item.messageId = ROString("Some_Id");
    item.message = L"a" + lone + L"b";
    item.parameters.emplace_back(new zatest::TextParameter(lone.c_str()));
    const std::string row = AnalyticsLogItem(channel, severity, platform, item).GetTabDelimitedTextLine();
    EXPECT_TRUE(row.starts_with("zorrin/log/General/Some_Id\t")) << row;
    EXPECT_TRUE(row.ends_with("\tWarning\tLi\xEF\xBF\xBD\ta\xEF\xBF\xBD" "b\t[\"\xEF\xBF\xBD\"]\n")) << row;
}

TEST(AnalyticsCounterDataEntry, Row)
{
    const AnalyticsCounterDataEntry entry(ROString("zorrin/a"), 12345678901ull);
    EXPECT_EQ(entry.GetTabDelimitedTextLine(), "zorrin/a\t12345678901\n");
    EXPECT_EQ(entry.GetTimeSpentMs(), 0u);
}

TEST(AnalyticsLogger, SessionFilesAreWrittenPrivatelyAndOldSessionsPruned)
{
    AnalyticsLogger* pLogger = AnalyticsLogger::Get();
    EXPECT_EQ(pLogger->CreateAnonymousCounterChannel(za::Path(L"x.tsv"), "h\n"), nullptr);
    // Records without a running logger are dropped.
    {
        AnalyticsAnonymousAutoItem dropped(ROString("zorrin/dropped"));
        AnalyticsCounterAutoItem counted(ROString("zorrin/dropped"));
    }

    // Older sessions: 25 of ours, and three folders that are not ours by name.
    const std::time_t now = std::time(nullptr);
    const fs::path anonymous = AnalyticsFolder() / "Anonymous";
    for (int i = 0; i < 25; ++i)
        MakeFolder(anonymous / ("Zorrin-1.2.3-2020-01-01-00-00-" + std::to_string(10 + i)), now - 1000 + i);
    MakeFolder(anonymous / "backup", now - 10);
    MakeFolder(anonymous / "Zorrin-1.2.3.4-2019-01-01-00-00-00", now - 5000);
    MakeFolder(anonymous / "zorrin-1.2.3-2019-01-01-00-00-00", now - 5000);

    pLogger->Init(L"1.2.3");
    const std::string name = za::WideToUtf8(pLogger->GetAnonymousSessionFolder().GetFileName().c_str());
    const fs::path session = anonymous / name;
    EXPECT_TRUE(std::regex_match(name, std::regex(R"(Zorrin-1\.2\.3-\d{4}-\d\d-\d\d-\d\d-\d\d-\d\d)"))) << name;

    std::set<std::string> kept;
    for (const auto& entry : fs::directory_iterator(anonymous))
        kept.insert(entry.path().filename().string());
    EXPECT_EQ(kept.size(), 22u);
    for (const char* szName : {"backup", "Zorrin-1.2.3.4-2019-01-01-00-00-00", "zorrin-1.2.3-2019-01-01-00-00-00"})
        EXPECT_EQ(kept.count(szName), 1u) << szName;
    // The 7 oldest of ours went; the 18 newest stay beside the new session and backup.
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(kept.count("Zorrin-1.2.3-2020-01-01-00-00-" + std::to_string(10 + i)), i < 7 ? 0u : 1u) << i;

    {
        AnalyticsAnonymousAutoItem plain(ROString("zorrin/test/plain"));
        AnalyticsAnonymousAutoItem extra(ROString("zorrin/test/extra"));
        DvJsonBase data;
        data.SetKind(DvJsonBase::Map);
        DvJsonBase list;
        list.SetKind(DvJsonBase::Array);
        for (const char* szText : {"a", "b"})
        {
            DvJsonBase value;
            value.AssignVariant(DvVariant(szText));
            list.GetArray().push_back(value);
        }
        data.GetMap()[ROString("parameters")] = list;
        extra.SetExtraData(data);
        extra.Flush();
        extra.Flush(); // once only
    }
    for (int i = 0; i < 3; ++i)
        AnalyticsCounterAutoItem counted(ROString("zorrin/test/counted"));
    const AnalyticsCounterDataEntry zero(ROString("zorrin/test/zero"), 0);
    pLogger->WriteData(AnalyticsLogger::Counter, &zero);
    ILogCentral::Item item;
    item.message = L"logged";
    const CStdStr<wchar_t> channel(L"General"), severity(L"Error"), platform;
    const AnalyticsLogItem logRecord(channel, severity, platform, item);
    pLogger->WriteData(AnalyticsLogger::Log, &logRecord);

    IAnalyticsChannel* pProjectCounter =
        pLogger->CreateAnonymousCounterChannel(za::Path(L"Project-x.tsv"), AnalyticsLogger::ms_counterHeader);
    ASSERT_NE(pProjectCounter, nullptr);
    const AnalyticsCounterDataEntry one(ROString("zorrin/project/unloadedWorkUnits"), 4);
    pProjectCounter->Write(&one);
    AnalyticsLogger::DeleteChannel(pProjectCounter);
    EXPECT_EQ(pProjectCounter, nullptr);

    pLogger->Term();
    EXPECT_EQ(pLogger->CreateAnonymousCounterChannel(za::Path(L"y.tsv"), "h\n"), nullptr);

    const fs::path logs = AnalyticsFolder() / "Logs" / name;
    for (const fs::path& folder : {session, logs})
        EXPECT_EQ(Mode(folder), 0700u) << folder;
    for (const fs::path& file : {session / "Analytics.tsv", session / "AnalyticsCounter.tsv", logs / "Log.tsv"})
        EXPECT_EQ(Mode(file), 0600u) << file;

    const std::string timings = ReadFile(session / "Analytics.tsv");
    EXPECT_TRUE(std::regex_match(timings, std::regex("URI\tTimestamp\tTime Spent \\(ms\\)\tExtra Data\n"
                                                     "zorrin/test/extra\t[0-9]+\t[0-9]+\t\\{\"parameters\":\\[\"a\",\"b\"\\]\\}\n"
                                                     "zorrin/test/plain\t[0-9]+\t[0-9]+\t\n")))
        << timings;
    const std::string counts = ReadFile(session / "AnalyticsCounter.tsv");
    EXPECT_TRUE(counts.starts_with("URI\tCount\n")) << counts;
    EXPECT_NE(counts.find("zorrin/test/counted\t3\n"), std::string::npos) << counts;
    EXPECT_NE(counts.find("zorrin/test/zero\t0\n"), std::string::npos) << counts;
    EXPECT_EQ(counts.find("dropped"), std::string::npos) << counts;
    EXPECT_EQ(ReadFile(session / "Project-x.tsv"), "URI\tCount\nzorrin/project/unloadedWorkUnits\t4\n");
    const std::string log = ReadFile(logs / "Log.tsv");
    EXPECT_TRUE(std::regex_match(log, std::regex("URI\tTimestamp\tSeverity\tPlatform\tLog\tParameters\n"
                                                 "zorrin/log/General/None\t[0-9]+\tError\t\tlogged\t\n")))
        << log;

    fs::remove_all(DataHome());
}
