// The layers' scoped undo group that makes its event only when it is handed to the manager.
#include <gtest/gtest.h>

#include "core/objectmodel/MixinUndo.h"
#include "core/repository/undo/UndoMgr.h"
#include "undo/UndoTestEvents.h"

namespace
{
int g_madeGroups = 0;

class CountedGroup : public ComplexUndoWithFirstEventName
{
public:
    CountedGroup() { ++g_madeGroups; }
};

// Restores the manager instance a test replaces.
class ManagerSwap
{
public:
    explicit ManagerSwap(IUndoMgr* in_pMgr) : m_pPrevious(IUndoMgr::m_instance) { IUndoMgr::m_instance = in_pMgr; }
    ~ManagerSwap() { IUndoMgr::m_instance = m_pPrevious; }
    ManagerSwap(const ManagerSwap&) = delete;
    ManagerSwap& operator=(const ManagerSwap&) = delete;

private:
    IUndoMgr* m_pPrevious;
};
} // namespace

TEST(MixinUndoGroup, TheEventIsMadeOnlyWhenAskedToOpenWithAManager)
{
    struct Case
    {
        bool bOpen;
        bool bManager;
        int made;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {true, true, 1, {"open", "close "}},
        {false, true, 0, {}},
        {true, false, 0, {}},
    };
    for (const Case& c : cases)
    {
        zatest::FakeUndoMgr fake;
        const ManagerSwap swap(c.bManager ? &fake : nullptr);
        g_madeGroups = 0;
        {
            MixinUndo::ScopedGroup group(c.bOpen, &MixinUndo::NewGroup<CountedGroup>);
        }
        EXPECT_EQ(g_madeGroups, c.made) << c.bOpen << c.bManager;
        EXPECT_EQ(fake.m_calls, c.calls) << c.bOpen << c.bManager;
    }
}

TEST(MixinUndoGroup, AnOpenedGroupIsOneStepNamedAfterItsFirstChange)
{
    UndoMgr::Hooks hooks;
    hooks.tickCount = [] { return 0u; };
    UndoMgr* pMgr = new UndoMgr(hooks);
    zatest::Journal journal;
    {
        MixinUndo::ScopedGroup group(true, &MixinUndo::NewGroup<ComplexUndoWithFirstEventName>);
        pMgr->AddEvent(new zatest::JournalEvent(journal, L"X"));
        pMgr->AddEvent(new zatest::JournalEvent(journal, L"Y"));
    }
    std::vector<CStdStr<wchar_t>> names;
    pMgr->GetUndoNames(names);
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(zatest::Narrow(names.front()), "X");
    pMgr->Destroy();
}
