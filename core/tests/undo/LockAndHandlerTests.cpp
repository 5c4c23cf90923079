// The exclusive-operation lock and the UI handler service.
#include <gtest/gtest.h>

#include <atomic>
#include <csignal>

#include "base/system/Sync.h"
#include "core/repository/services/LumbraLock.h"
#include "core/repository/services/UIHandlerService.h"
#include "core/repository/services/ZorrinLibApiLockCheck.h"
#include "core/services/ServiceIds.h"
#include "core/services/ServiceProvider.h"

namespace
{
std::vector<std::wstring> Reasons(const LumbraLock& in_lock)
{
    std::vector<std::wstring> out;
    for (const auto& reason : in_lock.GetReasons())
        out.push_back(reason);
    return out;
}

class LumbraLockTest : public ::testing::Test
{
protected:
    ~LumbraLockTest() override { m_pLock->Destroy(); }
    LumbraLock* m_pLock = LumbraLock::Create();
};

TEST_F(LumbraLockTest, OverlappingLocksKeepTheirReasonsInOrder)
{
    EXPECT_FALSE(m_pLock->IsLocked());
    const std::uint32_t load = m_pLock->Lock(L"Loading project in progress");
    std::wstring reason = L"Waiting for user to close a modal dialog";
    const std::uint32_t dialog = m_pLock->Lock(reason.c_str());
    reason.clear(); // the lock keeps its own copy
    EXPECT_EQ(load, 1u);
    EXPECT_EQ(dialog, 2u);
    EXPECT_EQ(Reasons(*m_pLock),
              (std::vector<std::wstring>{L"Loading project in progress", L"Waiting for user to close a modal dialog"}));
    m_pLock->Unlock(load);
    EXPECT_TRUE(m_pLock->IsLocked());
    m_pLock->Unlock(load);
    m_pLock->Unlock(0);
    EXPECT_EQ(Reasons(*m_pLock), (std::vector<std::wstring>{L"Waiting for user to close a modal dialog"}));
    m_pLock->Unlock(dialog);
    EXPECT_FALSE(m_pLock->IsLocked());
    EXPECT_EQ(m_pLock->Lock(L"Showing file dialog"), 3u); // tokens are not reused while the counter runs
}

TEST_F(LumbraLockTest, NewTokenIsNeverOneStillHeld)
{
    const std::uint32_t first = m_pLock->Lock(L"Loading project in progress");
    const std::uint32_t second = m_pLock->Lock(L"Showing file dialog");
    m_pLock->Unlock(second);
    EXPECT_TRUE(m_pLock->Init()); // numbering restarts, the held token stays
    const std::uint32_t third = m_pLock->Lock(L"Waiting for user to click message box");
    EXPECT_EQ(first, 1u);
    EXPECT_EQ(third, 2u); // skips 1, still held
    m_pLock->Unlock(third);
    EXPECT_EQ(Reasons(*m_pLock), (std::vector<std::wstring>{L"Loading project in progress"}));
    m_pLock->Unlock(first);
    EXPECT_FALSE(m_pLock->IsLocked());
}

TEST(LumbraLockValueTest, CopiesShareTokensAndNumberingMovesExchangeTheTokens)
{
    LumbraLock original;
    const std::uint32_t held = original.Lock(LumbraLockReasons::LoadingProject);
    LumbraLock copy(original);
    copy.Unlock(held); // the copy is independent
    EXPECT_TRUE(original.IsLocked());
    EXPECT_EQ(copy.Lock(LumbraLockReasons::FileDialog), 2u); // numbering goes on from the copied last token

    LumbraLock assigned;
    assigned = copy;
    assigned = static_cast<const LumbraLock&>(assigned); // self-assignment changes nothing
    EXPECT_EQ(Reasons(assigned), (std::vector<std::wstring>{L"Showing file dialog"}));

    LumbraLock moved(std::move(original));
    EXPECT_FALSE(original.IsLocked()); // a new lock hands back its empty map
    EXPECT_EQ(Reasons(moved), (std::vector<std::wstring>{L"Loading project in progress"}));
    EXPECT_EQ(moved.Lock(LumbraLockReasons::MessageBox), 2u);

    assigned = std::move(moved); // exchanged: each now holds the other's tokens
    EXPECT_EQ(Reasons(assigned),
              (std::vector<std::wstring>{L"Loading project in progress", L"Waiting for user to click message box"}));
    EXPECT_EQ(Reasons(moved), (std::vector<std::wstring>{L"Showing file dialog"}));
}

TEST(LumbraLockRegistryTest, ScopedReleaseGivesTheTokenBackOnTheRegistrysLock)
{
    {
        ReleaseLumbraLockToken noRegistry(5); // nothing to release it on: harmless
    }
    ServiceProvider registry;
    ServiceFactoryTable factories;
    factories[ServiceId::LumbraLock] = [] { return LumbraLock::Create(); };
    registry.Init({ServiceId::LumbraLock}, factories);
    LumbraLock* pLock = LumbraLock::Get();
    ASSERT_NE(pLock, nullptr);
    const std::uint32_t other = pLock->Lock(LumbraLockReasons::ModalDialog);
    {
        ReleaseLumbraLockToken release(pLock->Lock(LumbraLockReasons::LoadingProject));
        EXPECT_EQ(pLock->GetReasons().size(), 2u);
    }
    EXPECT_EQ(Reasons(*pLock), (std::vector<std::wstring>{L"Waiting for user to close a modal dialog"}));
    pLock->Unlock(other);
    registry.Term();
}

TEST(LumbraLockRegistryTest, AutomationCallsAreRefusedWithTheReasonsWhileLocked)
{
    std::vector<CStdStr<wchar_t>> reasons;
    EXPECT_EQ(LumbraLock::Get(), nullptr);
    EXPECT_TRUE(ZorrinLibApiHelpers::TryLock(reasons)); // no lock service, nothing held

    ServiceProvider registry;
    ServiceFactoryTable factories;
    factories[ServiceId::LumbraLock] = [] { return LumbraLock::Create(); };
    registry.Init({ServiceId::LumbraLock}, factories);
    LumbraLock* pLock = LumbraLock::Get();
    ASSERT_NE(pLock, nullptr);
    EXPECT_EQ(pLock, registry.GetService(ServiceId::LumbraLock));
    EXPECT_TRUE(ZorrinLibApiHelpers::TryLock(reasons));
    EXPECT_TRUE(reasons.empty());

    const std::uint32_t token = pLock->Lock(L"Loading project in progress");
    pLock->Lock(L"Showing file dialog \u00e9t\u00e9");
    EXPECT_FALSE(ZorrinLibApiHelpers::TryLock(reasons));
    ASSERT_EQ(reasons.size(), 2u);
    DvError* pError = ZorrinLibApiHelpers::CreateLockedError(reasons);
    EXPECT_EQ(pError->uri, "dv.zorrin.locked");
    EXPECT_EQ(pError->message, "Cannot execute call because Zorrin has an exclusive lock. Please try again later.");
    const auto& listed = pError->details[ROString("reasons")];
    ASSERT_EQ(listed.GetKind(), listed.Array);
    ASSERT_EQ(listed.GetArray().size(), 2u);
    EXPECT_STREQ(listed.GetArray()[0].GetVariant().GetString(), "Loading project in progress");
    EXPECT_STREQ(listed.GetArray()[1].GetVariant().GetString(), "Showing file dialog \xc3\xa9t\xc3\xa9");
    delete pError;

    pLock->Unlock(token);
    reasons.clear();
    EXPECT_FALSE(ZorrinLibApiHelpers::TryLock(reasons));
    EXPECT_EQ(reasons.size(), 1u);
    registry.Term();
}

class CountingHandler : public IUIHandler
{
public:
    CountingHandler(std::vector<std::string>& io_journal, std::string in_name)
        : m_journal(io_journal), m_name(std::move(in_name))
    {
    }
    ~CountingHandler() override { m_journal.push_back("delete " + m_name); }
    void Attach() override { m_journal.push_back("attach " + m_name); }

private:
    std::vector<std::string>& m_journal;
    std::string m_name;
};

UIHandlerService* MakeService(std::vector<std::string>& io_journal, bool in_bConsole)
{
    UIHandlerService::Hooks hooks;
    hooks.isConsoleMode = [in_bConsole] { return in_bConsole; };
    hooks.handlerFactories = {[&io_journal] { return new CountingHandler(io_journal, "files"); },
                              [&io_journal] { return new CountingHandler(io_journal, "plugins"); }};
    return new UIHandlerService(hooks);
}

// Runs first: no interrupt has reached the process yet.
TEST(UIHandlerServiceTest, GraphicalModeOwnsHandlersButNoInterrupt)
{
    std::vector<std::string> journal;
    UIHandlerService* pService = MakeService(journal, false);
    EXPECT_EQ(UIHandlerService::m_pInstance, pService);
    EXPECT_TRUE(pService->Init());
    EXPECT_EQ(journal, (std::vector<std::string>{"attach files", "attach plugins"}));
    EXPECT_EQ(pService->GetInterruptEvent(), nullptr);
    EXPECT_FALSE(pService->WasInterrupted());

    pService->UpdateHandlers();
    EXPECT_EQ(journal.size(), 4u);
    EXPECT_TRUE(pService->Term());
    EXPECT_EQ(journal, (std::vector<std::string>{"attach files", "attach plugins", "attach files", "attach plugins",
                                                 "delete files", "delete plugins"}));
    pService->UpdateHandlers(); // no handlers left
    EXPECT_EQ(journal.size(), 6u);
    pService->Destroy();
    EXPECT_EQ(UIHandlerService::m_pInstance, nullptr);
}

std::atomic<int> g_iEarlierHandlerCalls{0};

TEST(UIHandlerServiceTest, ConsoleInterruptSetsTheFlagAndWakesTheWaiter)
{
    // A handler installed before the service keeps receiving the interrupt.
    struct sigaction earlier = {};
    earlier.sa_handler = [](int) { ++g_iEarlierHandlerCalls; };
    sigemptyset(&earlier.sa_mask);
    ASSERT_EQ(::sigaction(SIGINT, &earlier, nullptr), 0);

    std::vector<std::string> journal;
    UIHandlerService* pService = MakeService(journal, true);
    pService->Init();
    void* hEvent = pService->GetInterruptEvent();
    ASSERT_NE(hEvent, nullptr);
    EXPECT_EQ(za::WaitForEventEx(hEvent, 0), za::kWaitTimeout);

    std::raise(SIGINT); // handled: the test program goes on
    EXPECT_EQ(za::WaitForEventEx(hEvent, 5000), za::kWaitObject0);
    EXPECT_TRUE(pService->WasInterrupted());
    EXPECT_EQ(g_iEarlierHandlerCalls.load(), 1);

    // Closing the terminal and Ctrl+\ count as interrupts too.
    for (int signal : {SIGHUP, SIGQUIT, SIGTERM})
    {
        std::raise(signal);
        EXPECT_EQ(za::WaitForEventEx(hEvent, 5000), za::kWaitObject0) << signal;
    }

    pService->Term();
    EXPECT_EQ(pService->GetInterruptEvent(), nullptr);
    std::raise(SIGINT); // after Term: still handled, the flag stays set
    EXPECT_TRUE(pService->WasInterrupted());

    // A new start is not woken by the interrupts that came before it.
    pService->Init();
    EXPECT_EQ(za::WaitForEventEx(pService->GetInterruptEvent(), 50), za::kWaitTimeout);
    pService->Term();
    pService->Destroy();
}
} // namespace
