#include "core/services/progress/ProgressConsole.h"

#include <gtest/gtest.h>

#include <csignal>

#include "core/api/ZorrinWcout.h"
#include "core/repository/services/UIHandlerService.h"

// Its own program: once a break arrives the flag stays set for the process.
TEST(ProgressConsole, BreakCancelsTheConsoleAndItsItemsInsteadOfEnding)
{
    ZorrinWcout::SetLogLevel(2);
    ProgressConsole console(L"t");
    IProgress* pItem = console.AddProgressItem(L"i");
    EXPECT_FALSE(console.IsCancelled()); // no UI handler service

    UIHandlerService::Hooks hooks;
    hooks.isConsoleMode = [] { return true; };
    auto* pHandlers = new UIHandlerService(hooks);
    pHandlers->Init();
    EXPECT_FALSE(console.IsCancelled());

    ASSERT_EQ(std::raise(SIGINT), 0);
    EXPECT_TRUE(console.IsCancelled());
    EXPECT_TRUE(pItem->IsCancelled());
    pHandlers->Term();
    pHandlers->Destroy();
    ZorrinWcout::SetLogLevel(1);
}
