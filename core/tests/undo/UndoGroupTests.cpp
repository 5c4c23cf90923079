// Complex undo events and the scoped undo group.
#include <gtest/gtest.h>

#include "core/repository/undo/AutoComplexUndo.h"
#include "core/repository/undo/ComplexUndoEvent.h"
#include "core/repository/undo/UndoMgr.h"
#include "undo/UndoTestEvents.h"

using zatest::FakeUndoMgr;
using zatest::Journal;
using zatest::JournalEvent;
using zatest::JournalGroup;

namespace
{
TEST(ComplexUndoEventTest, UndoesLastFirstAndStopsAtAFailure)
{
    Journal journal;
    {
        ComplexUndoEvent group;
        EXPECT_TRUE(group.IsEmpty());
        EXPECT_FALSE(group.IsNecessary());
        EXPECT_TRUE(group.Undo());
        group.AddEvent(new JournalEvent(journal, L"A", false));
        auto* pB = new JournalEvent(journal, L"B");
        group.AddEvent(pB);
        group.AddEvent(new JournalEvent(journal, L"C", false));
        EXPECT_TRUE(group.IsNecessary());
        EXPECT_EQ(group.GetObjectID(), DV::ZorrinAuthoringAPI::DvGuid{});

        EXPECT_TRUE(group.Undo());
        EXPECT_TRUE(group.Redo());
        EXPECT_EQ(journal, (Journal{"undo C", "undo B", "undo A", "redo A", "redo B", "redo C"}));

        journal.clear();
        pB->m_bUndoResult = false;
        pB->m_bRedoResult = false;
        EXPECT_FALSE(group.Undo());
        EXPECT_FALSE(group.Redo());
        EXPECT_EQ(journal, (Journal{"undo C", "undo B", "redo A", "redo B"}));
        journal.clear();
    }
    EXPECT_EQ(journal, (Journal{"delete A", "delete B", "delete C"}));
}

TEST(ComplexUndoEventTest, ExtractsOnlyALoneSubEvent)
{
    Journal journal;
    ComplexUndoEvent two;
    two.AddEvent(new JournalEvent(journal, L"A"));
    two.AddEvent(new JournalEvent(journal, L"B"));
    EXPECT_EQ(two.ExtractSingleSubEvent(), nullptr);
    EXPECT_EQ(two.Events().size(), 2u);

    ComplexUndoEvent one;
    auto* pA = new JournalEvent(journal, L"A");
    one.AddEvent(pA);
    IUndoEvent* pExtracted = one.ExtractSingleSubEvent();
    EXPECT_EQ(pExtracted, pA);
    EXPECT_TRUE(one.IsEmpty());
    delete pExtracted;
}

TEST(ComplexUndoEventTest, DebugStringIndentsSubEvents)
{
    Journal journal;
    ComplexUndoEvent group;
    group.SetName(L"Move X");
    group.AddEvent(new JournalEvent(journal, L"Rename"));
    CStdStr<wchar_t> text;
    EXPECT_TRUE(group.GetDebugString(L"", text));
    EXPECT_EQ(text, CStdStr<wchar_t>(L"Complex Undo: Move X\n|   Rename\n+--------------------------------------------"));

    ComplexUndoEvent outer;
    outer.SetName(L"Outer");
    auto* pInner = new ComplexUndoEvent();
    pInner->SetName(L"Inner");
    pInner->AddEvent(new JournalEvent(journal, L"Leaf"));
    outer.AddEvent(pInner);
    EXPECT_TRUE(outer.GetDebugString(L"> ", text));
    EXPECT_EQ(text, CStdStr<wchar_t>(L"> Complex Undo: Outer\n"
                                     L"> |   Complex Undo: Inner\n"
                                     L"> |   |   Leaf\n"
                                     L"> |   +--------------------------------------------\n"
                                     L"> +--------------------------------------------"));
}

TEST(ComplexUndoEventTest, FirstAndLastEventNames)
{
    Journal journal;
    ComplexUndoWithFirstEventName first;
    ComplexUndoWithLastEventName last;
    first.SetName(L"ignored");
    last.SetName(L"ignored");
    CStdStr<wchar_t> name = L"untouched";
    EXPECT_FALSE(first.GetName(name));
    EXPECT_FALSE(last.GetName(name));
    EXPECT_EQ(name, CStdStr<wchar_t>(L"untouched"));

    for (const wchar_t* pszName : {L"X", L"Y"})
    {
        first.AddEvent(new JournalEvent(journal, pszName));
        last.AddEvent(new JournalEvent(journal, pszName));
    }
    EXPECT_TRUE(first.GetName(name));
    EXPECT_EQ(name, CStdStr<wchar_t>(L"X"));
    EXPECT_TRUE(last.GetName(name));
    EXPECT_EQ(name, CStdStr<wchar_t>(L"Y"));
}

class AutoComplexUndoTest : public ::testing::Test
{
protected:
    AutoComplexUndoTest()
    {
        UndoMgr::Hooks hooks;
        hooks.tickCount = [] { return 0u; };
        m_pMgr = new UndoMgr(hooks);
    }
    ~AutoComplexUndoTest() override { m_pMgr->Destroy(); }

    std::string UndoName()
    {
        CStdStr<wchar_t> name;
        m_pMgr->GetUndoName(name);
        return zatest::Narrow(name);
    }
    std::size_t Steps()
    {
        std::vector<CStdStr<wchar_t>> names;
        m_pMgr->GetUndoNames(names);
        return names.size();
    }
    void Change(const wchar_t* in_pszName) { m_pMgr->AddEvent(new JournalEvent(m_journal, in_pszName)); }

    Journal m_journal;
    UndoMgr* m_pMgr = nullptr;
};

TEST_F(AutoComplexUndoTest, NeverOpenedTouchesNothing)
{
    FakeUndoMgr fake;
    {
        AutoComplexUndo scope(L"Name");
        EXPECT_EQ(scope.GetState(), AutoComplexUndo::State_NotOpened);
        EXPECT_FALSE(scope.Close(L"x"));
        EXPECT_FALSE(scope.Cancel());
    }
    EXPECT_TRUE(fake.m_calls.empty());
}

TEST_F(AutoComplexUndoTest, EmptyScopeRecordsNothing)
{
    {
        AutoComplexUndo scope(L"Name");
        EXPECT_TRUE(scope.Open(nullptr));
    }
    EXPECT_FALSE(m_pMgr->CanUndo());
    EXPECT_EQ(m_pMgr->GetState(), 0u);
}

TEST_F(AutoComplexUndoTest, GroupsNamedAfterASubEvent)
{
    {
        AutoComplexUndo scope;
        scope.Open(new ComplexUndoWithLastEventName());
        Change(L"X");
        Change(L"Y");
    }
    EXPECT_EQ(UndoName(), "Y");
    {
        AutoComplexUndo scope;
        scope.Open(new ComplexUndoWithFirstEventName());
        Change(L"X");
        Change(L"Y");
    }
    EXPECT_EQ(UndoName(), "X");
    {
        // A name given at closing does not override the sub-event's.
        AutoComplexUndo scope;
        scope.Open(new ComplexUndoWithLastEventName());
        Change(L"X");
        Change(L"Y");
        EXPECT_TRUE(scope.Close(L"Z"));
        EXPECT_EQ(scope.GetState(), AutoComplexUndo::State_Closed);
    }
    EXPECT_EQ(UndoName(), "Y");
    EXPECT_EQ(Steps(), 3u);
}

TEST_F(AutoComplexUndoTest, SingleChangeKeepsItsOwnNameUnlessKeptAsGroup)
{
    {
        AutoComplexUndo scope(nullptr, false);
        scope.Open(nullptr);
        Change(L"Rename");
        scope.Close(L"Edit");
    }
    EXPECT_EQ(UndoName(), "Rename");
    {
        AutoComplexUndo scope(nullptr, true);
        scope.Open(nullptr);
        Change(L"Rename");
        scope.Close(L"Edit");
    }
    EXPECT_EQ(UndoName(), "Edit");
    {
        // Closed by the scope end under the stored name.
        AutoComplexUndo scope(L"Stored", true);
        scope.Open(nullptr);
        Change(L"Rename");
    }
    EXPECT_EQ(UndoName(), "Stored");
}

TEST_F(AutoComplexUndoTest, CancelDropsTheRecordsButKeepsTheChanges)
{
    {
        AutoComplexUndo scope(L"Name");
        scope.Open(nullptr);
        Change(L"A");
        Change(L"B");
        EXPECT_TRUE(scope.Cancel());
        EXPECT_EQ(scope.GetState(), AutoComplexUndo::State_Cancelled);
        EXPECT_FALSE(scope.Cancel());
        EXPECT_FALSE(scope.Close(nullptr));
    }
    EXPECT_EQ(m_journal, (Journal{"delete A", "delete B"})); // deleted, never undone
    EXPECT_FALSE(m_pMgr->CanUndo());
    EXPECT_EQ(m_pMgr->GetState(), 0u);
}

TEST_F(AutoComplexUndoTest, OpenWhileOpenDestroysTheRefusedGroup)
{
    {
        AutoComplexUndo scope(L"Name", true);
        EXPECT_TRUE(scope.Open(nullptr));
        EXPECT_FALSE(scope.Open(new JournalGroup<ComplexUndoEvent>(m_journal)));
        EXPECT_EQ(m_journal, (Journal{"delete group"}));
        Change(L"A");
    }
    EXPECT_EQ(UndoName(), "Name");
    EXPECT_EQ(m_pMgr->GetState(), 0u);

    // A closed scope may open a new group.
    AutoComplexUndo scope(L"Again", true);
    EXPECT_TRUE(scope.Open(nullptr));
    EXPECT_TRUE(scope.Close(nullptr));
    EXPECT_TRUE(scope.Open(nullptr));
}

TEST_F(AutoComplexUndoTest, RefusedOpenLeavesTheScopeClosed)
{
    m_pMgr->SuspendRecording(false);
    {
        AutoComplexUndo scope(L"Name");
        EXPECT_FALSE(scope.Open(new JournalGroup<ComplexUndoEvent>(m_journal)));
        EXPECT_EQ(scope.GetState(), AutoComplexUndo::State_NotOpened);
    }
    EXPECT_EQ(m_journal, (Journal{"delete group"}));
    m_pMgr->SuspendRecording(true);
}

TEST_F(AutoComplexUndoTest, ScopeEndingDuringASuspensionStillClosesItsGroup)
{
    {
        AutoComplexUndo scope(L"Import", true);
        scope.Open(nullptr);
        Change(L"A");
        m_pMgr->SuspendRecording(false);
        Change(L"B"); // not recorded
    }
    m_pMgr->SuspendRecording(true);
    EXPECT_EQ(m_pMgr->GetState(), 0u);
    EXPECT_EQ(UndoName(), "Import");
    m_pMgr->Undo(1);
    EXPECT_EQ(m_journal, (Journal{"delete B", "undo A"}));
}

TEST_F(AutoComplexUndoTest, ScopeEndCancelsAGroupTheManagerWillNotClose)
{
    FakeUndoMgr fake;
    fake.m_bAcceptClose = false;
    {
        AutoComplexUndo scope(L"Name");
        scope.Open(nullptr);
        EXPECT_FALSE(scope.Close(nullptr));
        EXPECT_EQ(scope.GetState(), AutoComplexUndo::State_Open);
    }
    EXPECT_EQ(fake.m_calls, (std::vector<std::string>{"open", "close Name", "close Name", "cancel"}));
    EXPECT_TRUE(fake.m_open.empty());
}
} // namespace
