#include "core/services/log/LogCentral.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "base/strings/Utf8.h"
#include "common/CaptureStdout.h"
#include "common/LogTestDoubles.h"
#include "core/api/ZorrinWcout.h"
#include "core/services/log/LogCentralUserPref.h"

using zatest::FakeNotifyMgr;

namespace
{
std::string Narrow(const CStdStr<wchar_t>& in_text)
{
    return za::WideToUtf8(in_text.c_str(), in_text.size());
}

class LogCentralTest : public testing::Test
{
protected:
    explicit LogCentralTest(std::int32_t in_iRunningMode = 0) : m_props(in_iRunningMode)
    {
        m_projects.m_pProject = &m_project;
        LogCentralUserPref::ResetCache();
        m_pLog = new LogCentral();
        m_pLog->Init();
    }
    ~LogCentralTest() override
    {
        m_pLog->Term();
        m_pLog->Destroy();
        LogCentralUserPref::ResetCache();
    }

    // Logs one entry; false when the log dropped it.
    bool Log(const char* in_szId, ILogCentral::Severity in_eSeverity, ILogCentral::Channel in_eChannel,
             const wchar_t* in_szText = L"text")
    {
        ILogCentral::Item* pItem = m_pLog->BeginItem(ROString(in_szId), in_eSeverity, in_eChannel);
        if (!pItem)
            return false;
        pItem->message = in_szText;
        m_pLog->EndItem(pItem, in_eChannel);
        return true;
    }

    std::vector<std::string> Messages(ILogCentral::Channel in_eChannel)
    {
        std::vector<std::string> texts;
        const std::vector<ILogCentral::Item>* pItems = m_pLog->LockItems(in_eChannel);
        for (const ILogCentral::Item& item : *pItems)
            texts.push_back(Narrow(item.message));
        m_pLog->UnlockItems(in_eChannel);
        return texts;
    }

    FakeNotifyMgr m_notify;
    zatest::FakeGlobalProps m_props;
    zatest::FakeProject m_project;
    zatest::FakeProjectManager m_projects;
    zatest::FakeUserPreferences m_prefs;
    LogCentral* m_pLog = nullptr;
};

class ConsoleLogCentralTest : public LogCentralTest
{
protected:
    ConsoleLogCentralTest() : LogCentralTest(1) { ZorrinWcout::SetLogLevel(0); }
    ~ConsoleLogCentralTest() override { ZorrinWcout::SetLogLevel(1); }
};
} // namespace

TEST_F(LogCentralTest, CountsPerChannelSeverityAndIdAndKeepsTheHighest)
{
    EXPECT_EQ(ILogCentral::m_pInstance, m_pLog);
    EXPECT_FALSE(m_pLog->IsConsoleMode());
    EXPECT_TRUE(Log("A", ILogCentral::Warning, ILogCentral::Import));
    EXPECT_TRUE(Log("A", ILogCentral::Message, ILogCentral::Import));
    EXPECT_TRUE(Log("B", ILogCentral::Error, ILogCentral::Import));
    EXPECT_TRUE(Log("", ILogCentral::Success, ILogCentral::Import));
    EXPECT_TRUE(Log("C", ILogCentral::FatalError, ILogCentral::General));

    ILogCentral::SeverityCounts counts;
    m_pLog->GetSeverityCounts(ILogCentral::Import, counts);
    EXPECT_EQ(counts.messages, 1u);
    EXPECT_EQ(counts.warnings, 1u);
    EXPECT_EQ(counts.errors, 1u);
    EXPECT_EQ(counts.fatalErrors, 0u);
    const LogCentral::ChannelStats stats = m_pLog->GetChannelStats(ILogCentral::Import);
    EXPECT_EQ(stats.totalCount, 4u); // Success counts only in the total
    EXPECT_EQ(stats.countPerMessageId.at(ROString("A")), 2u);
    EXPECT_EQ(m_pLog->GetHighestSeverity(ILogCentral::Import), ILogCentral::Error);
    EXPECT_EQ(m_pLog->GetHighestSeverity(ILogCentral::General), ILogCentral::FatalError);
    EXPECT_EQ(m_pLog->GetHighestSeverity(ILogCentral::Zaapi), ILogCentral::Success);
    EXPECT_EQ(Messages(ILogCentral::Import).size(), 4u);

    // Outside 0 to 6: dropped, nothing counted.
    EXPECT_FALSE(Log("A", ILogCentral::Error, static_cast<ILogCentral::Channel>(7)));
    EXPECT_FALSE(Log("A", ILogCentral::Error, ILogCentral::NoChannel));
    EXPECT_EQ(m_pLog->LockItems(static_cast<ILogCentral::Channel>(7)), nullptr);

    // Success alone: highest is -1.
    EXPECT_TRUE(Log("", ILogCentral::Success, ILogCentral::Zaapi));
    EXPECT_EQ(m_pLog->GetHighestSeverity(ILogCentral::Zaapi), ILogCentral::Success);

    m_pLog->Clear(ILogCentral::Import);
    EXPECT_FALSE(m_pLog->HasItems(ILogCentral::Import));
    EXPECT_EQ(m_pLog->GetChannelStats(ILogCentral::Import).totalCount, 0u);
    EXPECT_EQ(m_pLog->GetHighestSeverity(ILogCentral::Import), ILogCentral::Success);
}

TEST_F(LogCentralTest, SeverityFromTheCatalogueOrTheProject)
{
    ILogCentral::Item* pItem =
        m_pLog->BeginItem(ROString("PluginMgr_InvalidZObjectsXml"), ILogCentral::FromCatalogue, ILogCentral::General);
    ASSERT_NE(pItem, nullptr);
    EXPECT_EQ(pItem->severity, ILogCentral::FatalError);
    m_pLog->EndItem(pItem, ILogCentral::General);

    m_project.overrides["PluginMgr_InvalidZObjectsXml"] = ILogCentral::Warning;
    pItem = m_pLog->BeginItem(ROString("PluginMgr_InvalidZObjectsXml"), ILogCentral::FromCatalogue, ILogCentral::General);
    ASSERT_NE(pItem, nullptr);
    EXPECT_EQ(pItem->severity, ILogCentral::Warning);
    m_pLog->EndItem(pItem, ILogCentral::General);

    EXPECT_EQ(m_pLog->GetDefaultSeverity(ROString("NoSuchMessageId")), ILogCentral::Message);
    EXPECT_EQ(m_pLog->GetDefaultSeverity(ROString("MediaDuplicated")), ILogCentral::Warning);
}

TEST_F(LogCentralTest, SessionsAddSummariesOnlyAtTheOutermostEnd)
{
    EXPECT_EQ(m_pLog->GetSessionChannel(), ILogCentral::NoChannel);
    EXPECT_FALSE(Log("A", ILogCentral::Error, ILogCentral::FromSession)); // no session
    m_pLog->EndSession();                                                  // no effect

    m_pLog->BeginSession(ILogCentral::Conversion);
    m_pLog->BeginSession(ILogCentral::General);
    EXPECT_EQ(m_pLog->GetSessionChannel(), ILogCentral::Conversion);
    EXPECT_TRUE(Log("A", ILogCentral::Warning, ILogCentral::FromSession));
    EXPECT_TRUE(Log("B", ILogCentral::Error, ILogCentral::FromSession));
    m_pLog->EndSession();
    EXPECT_EQ(Messages(ILogCentral::Conversion).size(), 2u);
    m_pLog->EndSession();
    EXPECT_EQ(m_pLog->GetSessionChannel(), ILogCentral::NoChannel);

    const std::vector<std::string> texts = Messages(ILogCentral::Conversion);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[2], "0 message(s), 1 warning(s), 1 error(s), 0 fatal error(s)");
    // The summary is itself a counted message.
    EXPECT_EQ(m_pLog->GetChannelStats(ILogCentral::Conversion).severityCounts[0], 1u);

    // A channel that counted nothing gets no summary.
    m_pLog->BeginSession(ILogCentral::Import);
    m_pLog->EndSession();
    EXPECT_FALSE(m_pLog->HasItems(ILogCentral::Import));

    // A channel with only Success entries shows four zero counts.
    m_pLog->BeginSession(ILogCentral::CopyPlatformSettings);
    EXPECT_TRUE(Log("", ILogCentral::Success, ILogCentral::FromSession));
    m_pLog->EndSession();
    EXPECT_EQ(Messages(ILogCentral::CopyPlatformSettings).back(),
              "0 message(s), 0 warning(s), 0 error(s), 0 fatal error(s)");
}

TEST_F(LogCentralTest, PerIdLimitKeepsTheFirstEntriesAndReportsTheRest)
{
    m_project.bUseMax = true;
    m_project.uMax = 2;
    m_pLog->BeginSession(ILogCentral::SoundBankGeneration);
    for (int i = 0; i < 4; ++i)
        Log("Repeated", ILogCentral::Error, ILogCentral::FromSession);
    EXPECT_EQ(Messages(ILogCentral::SoundBankGeneration).size(), 2u);
    // Dropped entries stay counted.
    EXPECT_EQ(m_pLog->GetChannelStats(ILogCentral::SoundBankGeneration).severityCounts[2], 4u);
    m_pLog->EndSession();
    const std::vector<std::string> texts = Messages(ILogCentral::SoundBankGeneration);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[2], "0 message(s), 0 warning(s), 4 error(s), 0 fatal error(s)");
    EXPECT_EQ(texts[3], "Log entries were ignored because the maximum number has been reached for the following "
                        "entry types: (ID: Repeated)");

    // A maximum of 0 drops every entry with an id, never those without one.
    m_project.uMax = 0;
    m_pLog->BeginSession(ILogCentral::Import);
    EXPECT_FALSE(Log("X", ILogCentral::Message, ILogCentral::FromSession));
    EXPECT_TRUE(Log("", ILogCentral::Message, ILogCentral::FromSession));
    m_pLog->EndSession();
}

TEST_F(LogCentralTest, IgnoredIdsAreNeitherKeptNorCountedButReported)
{
    m_pLog->BeginSession(ILogCentral::General);
    EXPECT_FALSE(Log("Skin_UnknownBitmap", ILogCentral::Error, ILogCentral::FromSession));
    EXPECT_TRUE(Log("Other", ILogCentral::Message, ILogCentral::FromSession));
    EXPECT_EQ(m_pLog->GetChannelStats(ILogCentral::General).totalCount, 1u);
    m_pLog->EndSession();
    const std::vector<std::string> texts = Messages(ILogCentral::General);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[2],
              "Log entries were ignored because they are included in the project ignore list (ID: Skin_UnknownBitmap)");
}

TEST_F(LogCentralTest, ItemStaysValidWhileTheSameThreadLogsMore)
{
    ILogCentral::Item* pOuter = m_pLog->BeginItem(ROString("Outer"), ILogCentral::Warning, ILogCentral::Import);
    ASSERT_NE(pOuter, nullptr);
    // Enough entries to make the channel's storage grow several times.
    for (int i = 0; i < 100; ++i)
        ASSERT_TRUE(Log("Inner", ILogCentral::Message, ILogCentral::Import));
    pOuter->message = L"outer text";
    m_pLog->EndItem(pOuter, ILogCentral::Import);

    const std::vector<std::string> texts = Messages(ILogCentral::Import);
    ASSERT_EQ(texts.size(), 101u);
    EXPECT_EQ(texts[0], "outer text");
    EXPECT_EQ(texts[100], "text");
    // Its notification names the slot it was appended at.
    ASSERT_FALSE(m_notify.posts.empty());
    EXPECT_EQ(m_notify.posts.back().event, "LogCentral:LogCentralItemAdded");
    EXPECT_EQ(m_notify.posts.back().index, 0);

    // Another thread may log once the lock is released.
    std::thread other([this] { EXPECT_TRUE(Log("Thread", ILogCentral::Message, ILogCentral::Import)); });
    other.join();
    EXPECT_EQ(Messages(ILogCentral::Import).size(), 102u);
}

TEST_F(LogCentralTest, NotificationsAndProjectClose)
{
    for (int channel = 0; channel < ILogCentral::ChannelCount; ++channel)
        ASSERT_TRUE(Log("A", ILogCentral::Message, static_cast<ILogCentral::Channel>(channel)));
    ASSERT_EQ(m_notify.posts.size(), 7u);
    EXPECT_EQ(m_notify.posts[3].event, "LogCentral:LogCentralItemAdded");
    EXPECT_EQ(m_notify.posts[3].channel, 3);
    EXPECT_EQ(m_notify.posts[3].index, 0);

    m_notify.posts.clear();
    NotifyData postSave(ROString("Post_Save"));
    m_notify.Send("Project", postSave);
    EXPECT_TRUE(m_notify.posts.empty());
    NotifyData preClose(ROString("Pre_Close"));
    m_notify.Send("Project", preClose);
    for (int channel : {0, 1, 2, 5, 6})
        EXPECT_FALSE(m_pLog->HasItems(static_cast<ILogCentral::Channel>(channel))) << channel;
    EXPECT_TRUE(m_pLog->HasItems(ILogCentral::Zaapi));
    EXPECT_TRUE(m_pLog->HasItems(ILogCentral::General));
    ASSERT_EQ(m_notify.posts.size(), 5u);
    EXPECT_EQ(m_notify.posts[0].event, "LogCentral:LogCentralCleared");

    m_notify.posts.clear();
    m_pLog->NotifyAllChannelsChanged();
    ASSERT_EQ(m_notify.posts.size(), 7u);
    EXPECT_EQ(m_notify.posts[6].event, "LogCentral:LogCentralChanged");
    EXPECT_EQ(m_notify.posts[6].channel, 6);

    // After Term the project handler is gone.
    m_pLog->Term();
    EXPECT_TRUE(m_notify.handlers["Project"].empty());
}

TEST_F(LogCentralTest, NamesIncludingTheUnknownOnes)
{
    struct Case
    {
        int value;
        const char* severity;
        const char* channel;
        const char* display;
    };
    const Case cases[] = {
        {-2, "Unkown Severity", "Unkown channel", "Unkown channel"},
        {-1, "Unkown Severity", "Unkown channel", "Unkown channel"},
        {0, "Message", "SoundBankGeneration", "SoundBank Generation"},
        {1, "Warning", "Conversion", "Conversion"},
        {2, "Error", "CopyPlatformSettings", "Copy Platform Settings"},
        {3, "Fatal Error", "ZAAPI", "ZAAPI"},
        {4, "Unkown Severity", "General", "General"},
        {5, "Unkown Severity", "ProjectLoad", "Project Load"},
        {6, "Unkown Severity", "Import", "Import"},
        {7, "Unkown Severity", "Unkown channel", "Unkown channel"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Narrow(m_pLog->GetSeverityName(static_cast<ILogCentral::Severity>(c.value))), c.severity) << c.value;
        EXPECT_EQ(Narrow(m_pLog->GetChannelName(static_cast<ILogCentral::Channel>(c.value))), c.channel) << c.value;
        EXPECT_EQ(Narrow(m_pLog->GetChannelDisplayName(static_cast<ILogCentral::Channel>(c.value))), c.display)
            << c.value;
    }
}

TEST_F(LogCentralTest, WorkersLogWhileTheMainThreadReplacesIgnoreLists)
{
    std::atomic<bool> bStop{false};
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t)
        workers.emplace_back([this] {
            for (int i = 0; i < 500; ++i)
                Log(i % 2 ? "Odd" : "Even", ILogCentral::Message, ILogCentral::General);
        });
    std::thread changer([&] {
        while (!bStop)
        {
            LogCentralUserPref::SetLogCentralIgnoreItems(ILogCentral::General, {ROString("Odd")});
            LogCentralUserPref::ResetCache();
        }
    });
    for (std::thread& worker : workers)
        worker.join();
    bStop = true;
    changer.join();
    const LogCentral::ChannelStats stats = m_pLog->GetChannelStats(ILogCentral::General);
    // Every entry was either counted or reported as ignored.
    EXPECT_EQ(stats.countPerMessageId.at(ROString("Even")), 1000u);
    EXPECT_EQ(Messages(ILogCentral::General).size(), stats.totalCount);
}

TEST_F(ConsoleLogCentralTest, PrintsOneTabSeparatedLinePerEntryAndKeepsNone)
{
    EXPECT_TRUE(m_pLog->IsConsoleMode());
    m_projects.platforms[7] = L"Linux";
    zatest::CaptureStdout capture;
    ILogCentral::Item* pItem = m_pLog->BeginItem(ROString("Some_Id"), ILogCentral::Warning, ILogCentral::General);
    ASSERT_NE(pItem, nullptr);
    pItem->message = L"Caf\u00e9 done";
    pItem->platform.Data1 = 7;
    pItem->parameters.emplace_back(new zatest::TextParameter(L"first"));
    pItem->parameters.emplace_back(new zatest::TextParameter(L"second"));
    m_pLog->EndItem(pItem, ILogCentral::General);
    Log("", ILogCentral::Error, ILogCentral::Import, L"plain");
    m_pLog->DisableConsoleOutput(ILogCentral::Import);
    Log("", ILogCentral::Error, ILogCentral::Import, L"suppressed");
    m_pLog->EnableConsoleOutput(ILogCentral::Import);
    EXPECT_EQ(capture.Take(), "General\tWarning\tSome_Id\tCaf\xc3\xa9 done\tLinux\tfirst\tsecond\n"
                              "Import\tError\t\tplain\t\n");

    EXPECT_FALSE(m_pLog->HasItems(ILogCentral::General));
    EXPECT_EQ(m_pLog->GetHighestSeverity(ILogCentral::Import), ILogCentral::Error);
    m_pLog->Clear(ILogCentral::Import);
    EXPECT_TRUE(m_notify.posts.empty()); // neither added nor cleared in console mode
}

TEST_F(ConsoleLogCentralTest, ConsoleLevelFiltersBySeverity)
{
    struct Case
    {
        int level;
        const char* printed; // the messages that reach the console
    };
    const Case cases[] = {{0, "mwef"}, {1, "wef"}, {2, "ef"}};
    for (const Case& c : cases)
    {
        ZorrinWcout::SetLogLevel(c.level);
        zatest::CaptureStdout capture;
        Log("", ILogCentral::Message, ILogCentral::General, L"m");
        Log("", ILogCentral::Warning, ILogCentral::General, L"w");
        Log("", ILogCentral::Error, ILogCentral::General, L"e");
        Log("", ILogCentral::FatalError, ILogCentral::General, L"f");
        const std::string output = capture.Take();
        std::string printed;
        for (const char* szMessage : {"m", "w", "e", "f"})
            if (output.find(std::string("\t") + szMessage + "\t") != std::string::npos)
                printed += szMessage;
        EXPECT_EQ(printed, c.printed) << c.level;
    }
}
