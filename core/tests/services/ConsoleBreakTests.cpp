#include "core/services/progress/ConsoleBreak.h"

#include <gtest/gtest.h>

#include <csignal>

#include "core/services/progress/ProgressConsole.h"
#include "core/api/ZorrinWcout.h"

// Its own program: once a break arrives the flag stays set for the process.
TEST(ConsoleBreak, InterruptCancelsTheConsoleAndItsItemsInsteadOfEnding)
{
    ZorrinWcout::SetLogLevel(2);
    ProgressConsole console(L"t");
    IProgress* pItem = console.AddProgressItem(L"i");
    ASSERT_TRUE(ConsoleBreak::Install());
    EXPECT_TRUE(ConsoleBreak::Install());
    EXPECT_FALSE(console.IsCancelled());

    ASSERT_EQ(std::raise(SIGINT), 0);
    EXPECT_TRUE(console.IsCancelled());
    EXPECT_TRUE(pItem->IsCancelled());
    ASSERT_EQ(std::raise(SIGTERM), 0); // handled too: the process goes on
    EXPECT_TRUE(ConsoleBreak::IsCancelled());
}
