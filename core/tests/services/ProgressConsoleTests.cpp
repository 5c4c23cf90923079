#include "core/services/progress/ProgressConsole.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/strings/Utf8.h"
#include "common/CaptureStdout.h"
#include "common/LogTestDoubles.h"
#include "core/api/ZorrinWcout.h"
#include "core/services/log/LogCentral.h"
#include "core/services/log/LogCentralUserPref.h"

namespace
{
struct LevelGuard
{
    explicit LevelGuard(int in_iLevel) { ZorrinWcout::SetLogLevel(in_iLevel); }
    ~LevelGuard() { ZorrinWcout::SetLogLevel(1); }
};

// Drives a console through everything it can print.
std::string RunConsole(int in_iLevel)
{
    LevelGuard level(in_iLevel);
    zatest::CaptureStdout capture;
    auto* pConsole = new ProgressConsole(L"Loading Project");
    pConsole->SetCurrentOperation(L"Reading");
    IProgress* pItem = pConsole->AddProgressItem(L"item");
    pItem->SetCurrentOperationName(L"Converting");
    pItem->SetRange(0, 100);
    pItem->NotifyProgress(50);
    pItem->ClearCurrentOperationName();
    static_cast<IProjectLoadProgress*>(pConsole)->Destroy();
    return capture.Take();
}

class ProgressLogTest : public testing::Test
{
protected:
    ProgressLogTest() : m_props(0)
    {
        LogCentralUserPref::ResetCache();
        m_pLog = new LogCentral();
        m_pLog->Init();
    }
    ~ProgressLogTest() override { m_pLog->Destroy(); }

    std::vector<std::string> Messages(ILogCentral::Channel in_eChannel)
    {
        std::vector<std::string> texts;
        for (const ILogCentral::Item& item : *m_pLog->LockItems(in_eChannel))
            texts.push_back(za::WideToUtf8(item.message.c_str()) + "|" + item.messageId.c_str());
        m_pLog->UnlockItems(in_eChannel);
        return texts;
    }

    zatest::FakeGlobalProps m_props;
    zatest::FakeUserPreferences m_prefs;
    LogCentral* m_pLog = nullptr;
};
} // namespace

TEST(ProgressConsole, PrintsByConsoleLevel)
{
    EXPECT_EQ(RunConsole(2), "");
    EXPECT_EQ(RunConsole(1), "\n*** Loading Project ***\n\n");
    EXPECT_EQ(RunConsole(0), "\n*** Loading Project ***\n\nReading\n[item] Converting\n");
}

TEST(ProgressConsole, RemovesOnlyItsOwnItems)
{
    LevelGuard level(2);
    ProgressConsole console(L"a");
    ProgressConsole other(L"b");
    IProgress* pMine = console.AddProgressItem(L"mine");
    IProgress* pTheirs = other.AddProgressItem(L"theirs");
    console.RemoveProgressItem(pTheirs); // ignored
    console.RemoveProgressItem(pMine);
    console.RemoveProgressItem(pMine); // already gone: ignored
    pTheirs->SetRange(1, 2);           // still alive
    EXPECT_FALSE(console.IsCancelled());
    EXPECT_FALSE(pTheirs->IsCancelled());

    // An item whose last reference is released deletes itself and leaves the
    // console, which then does not delete it again when it ends.
    auto* pCounted = static_cast<ProgressConsole::ProgessItemConsole*>(console.AddProgressItem(L"counted"));
    EXPECT_EQ(pCounted->AddRef(), 2);
    EXPECT_EQ(pCounted->Release(), 1);
    EXPECT_EQ(pCounted->Release(), 0);
}

TEST_F(ProgressLogTest, MessagesGoToTheSessionChannel)
{
    LevelGuard level(2);
    ProgressConsole console(L"t");
    console.AddLogMessage(L"no session", ILogCentral::Error, ILogCentral::NoChannel);
    EXPECT_EQ(m_pLog->GetChannelStats(ILogCentral::Conversion).totalCount, 0u);

    m_pLog->BeginSession(ILogCentral::Conversion);
    console.AddLogMessage(L"any channel", ILogCentral::Warning, ILogCentral::NoChannel);
    console.AddLogMessage(L"same channel", ILogCentral::Error, ILogCentral::Conversion);
    console.AddLogMessage(L"other channel", ILogCentral::Error, ILogCentral::Import);
    IProgress* pItem = console.AddProgressItem(L"i");
    pItem->ErrorMessage(L"from item", ILogCentral::FatalError);
    EXPECT_EQ(Messages(ILogCentral::Conversion),
              (std::vector<std::string>{"any channel|None", "same channel|None", "from item|None"}));
    EXPECT_EQ(m_pLog->GetHighestSeverity(ILogCentral::Conversion), ILogCentral::FatalError);
    EXPECT_FALSE(m_pLog->HasItems(ILogCentral::Import));
    m_pLog->EndSession();
}
