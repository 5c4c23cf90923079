#include "core/repository/undo/UndoMgr.h"

#include <gtest/gtest.h>

#include <map>

#include "undo/UndoTestEvents.h"

using DV::ZorrinAuthoringAPI::DvGuid;
using zatest::Journal;
using zatest::JournalEvent;
using zatest::JournalValueEvent;

namespace
{
DvGuid MakeGuid(std::uint32_t in_uValue)
{
    DvGuid guid{};
    guid.Data1 = in_uValue;
    return guid;
}

class UndoMgrTest : public ::testing::Test
{
protected:
    UndoMgrTest()
    {
        UndoMgr::Hooks hooks;
        hooks.tickCount = [this] { return m_uNow; };
        hooks.findWorkUnit = [this](const DvGuid& in_object, DvGuid& out_workUnit) {
            for (const auto& [object, workUnit] : m_workUnits)
                if (object == in_object)
                {
                    out_workUnit = workUnit;
                    return true;
                }
            return false;
        };
        hooks.adjustUiUpdateLock = [this](int in_iDelta) {
            m_iUiLock += in_iDelta;
            m_iMaxUiLock = std::max(m_iMaxUiLock, m_iUiLock);
        };
        hooks.showError = [this](const CStdStr<wchar_t>& in_message, const CStdStr<wchar_t>& in_caption) {
            m_errors.emplace_back(in_message, in_caption);
        };
        hooks.isInPlayback = [this] { return m_bPlayback; };
        m_pMgr = new UndoMgr(hooks);
        m_pMgr->Init();
    }
    ~UndoMgrTest() override
    {
        m_pMgr->Term();
        m_pMgr->Destroy();
    }

    JournalEvent* Event(const wchar_t* in_pszName, bool in_bNecessary = true)
    {
        return new JournalEvent(m_journal, in_pszName, in_bNecessary);
    }
    JournalValueEvent* Value(const wchar_t* in_pszName) { return new JournalValueEvent(m_journal, in_pszName); }

    std::vector<std::string> UndoNames()
    {
        std::vector<CStdStr<wchar_t>> names;
        m_pMgr->GetUndoNames(names);
        std::vector<std::string> out;
        for (const auto& name : names)
            out.push_back(zatest::Narrow(name));
        return out;
    }
    std::vector<std::string> RedoNames()
    {
        std::vector<CStdStr<wchar_t>> names;
        m_pMgr->GetRedoNames(names);
        std::vector<std::string> out;
        for (const auto& name : names)
            out.push_back(zatest::Narrow(name));
        return out;
    }
    std::string UndoName()
    {
        CStdStr<wchar_t> name;
        m_pMgr->GetUndoName(name);
        return zatest::Narrow(name);
    }

    std::uint32_t m_uNow = 1000;
    int m_iUiLock = 0;
    int m_iMaxUiLock = 0;
    bool m_bPlayback = false;
    std::vector<std::pair<DvGuid, DvGuid>> m_workUnits;
    std::vector<std::pair<CStdStr<wchar_t>, CStdStr<wchar_t>>> m_errors;
    Journal m_journal;
    UndoMgr* m_pMgr = nullptr;
};

TEST_F(UndoMgrTest, PublishesItselfWhileAlive)
{
    EXPECT_EQ(IUndoMgr::m_instance, m_pMgr);
    UndoMgr* pOther = new UndoMgr();
    EXPECT_EQ(IUndoMgr::m_instance, pOther);
    pOther->Destroy();
    EXPECT_EQ(IUndoMgr::m_instance, nullptr);
    IUndoMgr::m_instance = m_pMgr;
}

TEST_F(UndoMgrTest, UndoAndRedoReplayStepsInOrder)
{
    EXPECT_TRUE(m_pMgr->AddEvent(Event(L"A")));
    EXPECT_TRUE(m_pMgr->AddEvent(Event(L"B")));
    EXPECT_TRUE(m_pMgr->AddEvent(Event(L"C")));
    EXPECT_EQ(UndoNames(), (std::vector<std::string>{"C", "B", "A"}));

    EXPECT_TRUE(m_pMgr->Undo(2));
    EXPECT_EQ(m_journal, (Journal{"undo C", "undo B"}));
    EXPECT_EQ(UndoNames(), (std::vector<std::string>{"A"}));
    EXPECT_EQ(RedoNames(), (std::vector<std::string>{"B", "C"}));
    CStdStr<wchar_t> name;
    EXPECT_TRUE(m_pMgr->GetRedoName(name));
    EXPECT_EQ(zatest::Narrow(name), "B");

    m_journal.clear();
    EXPECT_TRUE(m_pMgr->Redo(5)); // stops at the end of the history
    EXPECT_EQ(m_journal, (Journal{"redo B", "redo C"}));
    EXPECT_FALSE(m_pMgr->CanRedo());
    EXPECT_EQ(m_iUiLock, 0);
    EXPECT_EQ(m_iMaxUiLock, 1);
}

TEST_F(UndoMgrTest, RefusalsLeaveTheHistoryAlone)
{
    EXPECT_FALSE(m_pMgr->AddEvent(nullptr));
    EXPECT_FALSE(m_pMgr->Undo(1)); // nothing to undo
    EXPECT_FALSE(m_pMgr->AddEvent(Event(L"noop", false)));
    EXPECT_EQ(m_journal, (Journal{"delete noop"}));
    EXPECT_FALSE(m_pMgr->CanUndo());

    m_pMgr->AddEvent(Event(L"A"));
    EXPECT_FALSE(m_pMgr->Undo(0));
    EXPECT_TRUE(m_pMgr->CanUndo());
    EXPECT_EQ(m_iUiLock, 0);

    // Locked: nothing can be undone or named, but recording goes on.
    EXPECT_EQ(m_pMgr->LockUndoRedo(false), 1u);
    EXPECT_FALSE(m_pMgr->CanUndo());
    EXPECT_FALSE(m_pMgr->Undo(1));
    CStdStr<wchar_t> name = L"stale";
    EXPECT_FALSE(m_pMgr->GetUndoName(name));
    EXPECT_TRUE(name.empty());
    EXPECT_TRUE(m_pMgr->AddEvent(Event(L"B")));
    EXPECT_EQ(m_pMgr->LockUndoRedo(true), 0u);
    EXPECT_EQ(m_pMgr->LockUndoRedo(true), 0u);
    EXPECT_EQ(UndoNames(), (std::vector<std::string>{"B", "A"}));
}

TEST_F(UndoMgrTest, HistoryKeepsTwoHundredSteps)
{
    for (int i = 0; i < 201; ++i)
        m_pMgr->AddEvent(Event(std::to_wstring(i).c_str()));
    EXPECT_EQ(m_journal, (Journal{"delete 0"}));
    EXPECT_EQ(UndoNames().size(), 200u);
    EXPECT_TRUE(m_pMgr->Undo(199));
    EXPECT_TRUE(m_pMgr->CanUndo());
    EXPECT_EQ(UndoName(), "1");
    EXPECT_TRUE(m_pMgr->Undo(1));
    EXPECT_FALSE(m_pMgr->CanUndo());
}

TEST_F(UndoMgrTest, NewStepDropsTheRedoableSteps)
{
    m_pMgr->AddEvent(Event(L"A"));
    m_pMgr->AddEvent(Event(L"B"));
    m_pMgr->AddEvent(Event(L"C"));
    m_pMgr->Undo(2);
    m_journal.clear();
    m_pMgr->AddEvent(Event(L"D"));
    EXPECT_EQ(m_journal, (Journal{"delete B", "delete C"}));
    EXPECT_FALSE(m_pMgr->CanRedo());
    EXPECT_EQ(UndoNames(), (std::vector<std::string>{"D", "A"}));
}

TEST_F(UndoMgrTest, ValueChangesMergeWithinThreeHundredMilliseconds)
{
    struct Case
    {
        std::uint32_t start;
        std::vector<std::uint32_t> gaps; // after the previous change
        std::size_t steps;
    };
    const Case cases[] = {
        {1000, {299}, 1},
        {1000, {300}, 2},
        {1000, {0}, 1},
        {1000, {299, 200}, 1},    // the step's time moves with each merged change
        {1000, {200, 300}, 2},
        {0xFFFFFF00u, {0x100}, 1}, // 256 ms across the wrap of the tick counter
        {1000, {0xFFFFFFFFu}, 2},  // an earlier tick is far away, not close
    };
    for (const Case& c : cases)
    {
        m_pMgr->Clear();
        m_uNow = c.start;
        m_pMgr->AddEvent(Value(L"V"));
        for (std::uint32_t gap : c.gaps)
        {
            m_uNow += gap;
            EXPECT_TRUE(m_pMgr->AddEvent(Value(L"V")));
        }
        EXPECT_EQ(UndoNames().size(), c.steps) << c.start << " +" << c.gaps.front();
    }
}

TEST_F(UndoMgrTest, MergedChangesUndoAsOneStepLastFirst)
{
    m_pMgr->AddEvent(Value(L"V1"));
    m_uNow += 10;
    m_pMgr->AddEvent(Value(L"V2"));
    m_pMgr->Undo(1);
    EXPECT_EQ(m_journal, (Journal{"undo V2", "undo V1"}));
    EXPECT_FALSE(m_pMgr->CanUndo());
}

TEST_F(UndoMgrTest, OnlyAValueStepFollowedQuicklyMerges)
{
    // A single value change is still wrapped as a value step; another kind of
    // step in between stops the merge.
    m_pMgr->AddEvent(Value(L"V"));
    m_pMgr->AddEvent(Event(L"Other"));
    m_pMgr->AddEvent(Value(L"W"));
    EXPECT_EQ(UndoNames(), (std::vector<std::string>{"W", "Other", "V"}));
}

TEST_F(UndoMgrTest, MergingKeepsRedoableStepsAndANewStepDropsThem)
{
    m_pMgr->AddEvent(Event(L"A"));
    m_pMgr->AddEvent(Value(L"V"));
    m_pMgr->AddEvent(Event(L"B"));
    m_pMgr->Undo(1); // B redoable; V newest undoable
    m_uNow += 100;
    m_pMgr->AddEvent(Value(L"W"));
    EXPECT_EQ(RedoNames(), (std::vector<std::string>{"B"}));
    EXPECT_EQ(UndoNames(), (std::vector<std::string>{"V, W", "A"}));

    m_uNow += 300;
    m_pMgr->AddEvent(Value(L"X"));
    EXPECT_FALSE(m_pMgr->CanRedo());
    EXPECT_EQ(UndoNames(), (std::vector<std::string>{"X", "V, W", "A"}));
}

TEST_F(UndoMgrTest, ValueChangeInsideAGroupJoinsTheGroupNotTheLastStep)
{
    m_pMgr->AddEvent(Value(L"V"));
    EXPECT_TRUE(m_pMgr->OpenGroup(nullptr));
    EXPECT_EQ(m_pMgr->GetState() & IUndoMgr::State_GroupOpen, IUndoMgr::State_GroupOpen);
    EXPECT_TRUE(m_pMgr->AddEvent(Value(L"W")));
    EXPECT_TRUE(m_pMgr->AddEvent(Value(L"noop"))); // no necessity test inside a group
    EXPECT_TRUE(m_pMgr->CloseGroup(L"Group", false));
    EXPECT_EQ(m_pMgr->GetState(), 0u);
    EXPECT_EQ(UndoNames(), (std::vector<std::string>{"Group", "V"}));
}

TEST_F(UndoMgrTest, PropertyChangeGroupNames)
{
    const std::wstring longName(101, L'x');
    const std::wstring hundred(100, L'y');
    struct Case
    {
        std::vector<std::wstring> names;
        std::string expected;
    };
    const Case cases[] = {
        {{L"B", L"A", L"B"}, "A, B"},
        {{L"Change Volume"}, "Change Volume"},
        {{longName}, std::string(101, 'x')}, // a lone change keeps its name
        {{longName, L"A"}, "A..."}, // no separator before the ellipsis
        {{L"z", longName}, "..."}, // the long name sorts first
        {{hundred, L"B"}, "B, " + std::string(100, 'y')},
        {{L"ab", L"a", L"B"}, "B, a, ab"},
    };
    for (const Case& c : cases)
    {
        PropertySetUndoGroup group;
        for (const std::wstring& name : c.names)
            group.AddEvent(new JournalValueEvent(m_journal, name.c_str()));
        CStdStr<wchar_t> out;
        EXPECT_TRUE(group.GetName(out));
        EXPECT_EQ(zatest::Narrow(out), c.expected);
    }

    PropertySetUndoGroup empty;
    CStdStr<wchar_t> out = L"kept";
    EXPECT_TRUE(empty.GetName(out));
    EXPECT_EQ(zatest::Narrow(out), "kept");
}

TEST_F(UndoMgrTest, CloseGroupRecordsASingleEventAloneUnlessKept)
{
    m_pMgr->OpenGroup(nullptr);
    m_pMgr->AddEvent(Event(L"Rename"));
    EXPECT_TRUE(m_pMgr->CloseGroup(L"Group", false));
    m_pMgr->OpenGroup(nullptr);
    m_pMgr->AddEvent(Event(L"Rename"));
    EXPECT_TRUE(m_pMgr->CloseGroup(L"Group", true));
    EXPECT_EQ(UndoNames(), (std::vector<std::string>{"Group", "Rename"}));
}

TEST_F(UndoMgrTest, EmptyOrUnnecessaryGroupsRecordNothing)
{
    auto* pGroup = new zatest::JournalGroup<ComplexUndoEvent>(m_journal);
    EXPECT_TRUE(m_pMgr->OpenGroup(pGroup));
    EXPECT_TRUE(m_pMgr->CloseGroup(L"Empty", true));
    EXPECT_EQ(m_journal, (Journal{"delete group"}));
    EXPECT_FALSE(m_pMgr->CanUndo());

    m_pMgr->OpenGroup(nullptr);
    m_pMgr->AddEvent(Event(L"a", false));
    m_pMgr->AddEvent(Event(L"b", false));
    EXPECT_FALSE(m_pMgr->CloseGroup(L"Nothing", false));
    EXPECT_FALSE(m_pMgr->CanUndo());
    EXPECT_EQ(m_pMgr->GetState(), 0u);
    EXPECT_FALSE(m_pMgr->CloseGroup(L"none open", false));
}

TEST_F(UndoMgrTest, NestedGroupsReachTheHistoryOnlyAtTheOutermostClose)
{
    m_pMgr->OpenGroup(nullptr);
    m_pMgr->AddEvent(Event(L"A"));
    m_pMgr->OpenGroup(nullptr);
    m_pMgr->AddEvent(Event(L"B"));
    EXPECT_TRUE(m_pMgr->CloseGroup(L"Inner", false)); // B alone lands in the outer group
    EXPECT_FALSE(m_pMgr->CanUndo());
    EXPECT_FALSE(m_pMgr->Undo(1)); // refused while a group is open
    m_pMgr->OpenGroup(nullptr);
    m_pMgr->AddEvent(Event(L"C"));
    m_pMgr->AddEvent(Event(L"D"));
    EXPECT_TRUE(m_pMgr->CloseGroup(L"Inner2", false));
    EXPECT_TRUE(m_pMgr->CloseGroup(L"Outer", false));
    EXPECT_EQ(UndoNames(), (std::vector<std::string>{"Outer"}));
    m_pMgr->Undo(1);
    EXPECT_EQ(m_journal, (Journal{"undo D", "undo C", "undo B", "undo A"}));
}

TEST_F(UndoMgrTest, CancelGroupDropsTheInnermostGroupWithoutUndoing)
{
    EXPECT_FALSE(m_pMgr->CancelGroup());
    m_pMgr->OpenGroup(nullptr);
    m_pMgr->AddEvent(Event(L"A"));
    m_pMgr->OpenGroup(nullptr);
    m_pMgr->AddEvent(Event(L"B"));
    EXPECT_TRUE(m_pMgr->CancelGroup());
    EXPECT_EQ(m_journal, (Journal{"delete B"}));
    EXPECT_NE(m_pMgr->GetState() & IUndoMgr::State_GroupOpen, 0u);
    EXPECT_TRUE(m_pMgr->CancelGroup());
    EXPECT_EQ(m_pMgr->GetState(), 0u);
    EXPECT_FALSE(m_pMgr->CanUndo());
}

TEST_F(UndoMgrTest, SuspensionDropsEventsButNeverStrandsAGroup)
{
    EXPECT_EQ(m_pMgr->SuspendRecording(false), 1u);
    EXPECT_EQ(m_pMgr->SuspendRecording(false), 2u);
    EXPECT_EQ(m_pMgr->SuspendRecording(true), 1u);
    EXPECT_FALSE(m_pMgr->IsRecording());
    EXPECT_FALSE(m_pMgr->AddEvent(Event(L"dropped")));
    EXPECT_FALSE(m_pMgr->OpenGroup(new zatest::JournalGroup<ComplexUndoEvent>(m_journal)));
    EXPECT_EQ(m_journal, (Journal{"delete dropped", "delete group"}));
    EXPECT_EQ(m_pMgr->SuspendRecording(true), 0u);
    EXPECT_EQ(m_pMgr->SuspendRecording(true), 0u);
    EXPECT_TRUE(m_pMgr->IsRecording());

    // A group opened before the suspension is still closed (and what it
    // gathered recorded) when it ends during the suspension.
    m_pMgr->OpenGroup(nullptr);
    m_pMgr->AddEvent(Event(L"A"));
    m_pMgr->SuspendRecording(false);
    m_pMgr->AddEvent(Event(L"B")); // dropped
    EXPECT_TRUE(m_pMgr->CloseGroup(L"G", true));
    EXPECT_EQ(m_pMgr->GetState(), 0u);
    m_pMgr->SuspendRecording(true);
    EXPECT_EQ(UndoNames(), (std::vector<std::string>{"G"}));

    // Cancelling works during a suspension too.
    m_pMgr->OpenGroup(nullptr);
    m_pMgr->SuspendRecording(false);
    EXPECT_TRUE(m_pMgr->CancelGroup());
    EXPECT_EQ(m_pMgr->GetState(), 0u);
    m_pMgr->SuspendRecording(true);
}

TEST_F(UndoMgrTest, EventsMadeWhileUndoingAreDropped)
{
    class Reentrant : public JournalEvent
    {
    public:
        Reentrant(Journal& io_journal, UndoMgr& io_mgr) : JournalEvent(io_journal, L"R"), m_mgr(io_mgr) {}
        bool Undo() override
        {
            m_bBusy = m_mgr.IsBusy() && !m_mgr.IsRecording() && (m_mgr.GetState() & IUndoMgr::State_Undoing);
            m_bAdded = m_mgr.AddEvent(new JournalEvent(m_cascadeJournal, L"cascade"));
            m_bNested = m_mgr.Undo(1) || m_mgr.CanUndo();
            return true;
        }
        bool m_bBusy = false, m_bAdded = true, m_bNested = true;
        Journal m_cascadeJournal;
        UndoMgr& m_mgr;
    };
    m_pMgr->AddEvent(Event(L"A"));
    auto* pEvent = new Reentrant(m_journal, *m_pMgr);
    m_pMgr->AddEvent(pEvent);
    EXPECT_TRUE(m_pMgr->Undo(1));
    EXPECT_TRUE(pEvent->m_bBusy);
    EXPECT_FALSE(pEvent->m_bAdded);
    EXPECT_FALSE(pEvent->m_bNested);
    EXPECT_EQ(pEvent->m_cascadeJournal, (Journal{"delete cascade"}));
    EXPECT_EQ(UndoNames(), (std::vector<std::string>{"A"}));
    EXPECT_EQ(m_pMgr->GetState(), 0u);
}

TEST_F(UndoMgrTest, FailingUndoShowsTheErrorAndFlushesEverything)
{
    m_pMgr->AddEvent(Event(L"A"));
    auto* pFailing = Event(L"B");
    pFailing->m_bUndoResult = false;
    m_pMgr->AddEvent(pFailing);
    m_pMgr->AddEvent(Event(L"C"));

    EXPECT_FALSE(m_pMgr->Undo(3));
    EXPECT_EQ(m_journal, (Journal{"undo C", "undo B", "delete A", "delete C", "delete B"}));
    ASSERT_EQ(m_errors.size(), 1u);
    EXPECT_EQ(m_errors[0].first,
              CStdStr<wchar_t>(L"An error occurred while undoing the last operation. The undo/redo stack will be "
                               L"flushed to prevent further problems.\r\n\r\nPlease note that your project might now "
                               L"be in a invalid state."));
    EXPECT_EQ(m_errors[0].second, CStdStr<wchar_t>(L"Undo error"));
    EXPECT_FALSE(m_pMgr->CanUndo());
    EXPECT_FALSE(m_pMgr->CanRedo());
    EXPECT_EQ(m_iUiLock, 0);
    EXPECT_EQ(m_pMgr->GetState(), 0u);
}

TEST_F(UndoMgrTest, FailingRedoShowsTheRedoError)
{
    auto* pFailing = Event(L"A");
    pFailing->m_bRedoResult = false;
    m_pMgr->AddEvent(pFailing);
    m_pMgr->Undo(1);
    EXPECT_FALSE(m_pMgr->Redo(1));
    ASSERT_EQ(m_errors.size(), 1u);
    EXPECT_EQ(m_errors[0].first,
              CStdStr<wchar_t>(L"An error occurred while redoing the last operation. The undo/redo stack will be "
                               L"flushed to prevent further problems.\r\n\r\nPlease note that your project might now "
                               L"be in a invalid state."));
    EXPECT_EQ(m_errors[0].second, CStdStr<wchar_t>(L"Redo error"));
    EXPECT_FALSE(m_pMgr->CanRedo());
}

TEST_F(UndoMgrTest, LastUndoEventForFollowsTheWorkUnitsOfEachStep)
{
    const DvGuid wu1 = MakeGuid(1), wu2 = MakeGuid(2), sound = MakeGuid(10), bus = MakeGuid(11);
    m_workUnits = {{sound, wu1}, {bus, wu2}};

    auto* pSound = Event(L"sound");
    pSound->m_objectId = sound;
    m_pMgr->AddEvent(pSound);
    m_pMgr->OpenGroup(nullptr); // a group concerns the work units of its sub-events
    auto* pBus = Event(L"bus");
    pBus->m_objectId = bus;
    m_pMgr->AddEvent(pBus);
    m_pMgr->AddEvent(Event(L"nothing"));
    m_pMgr->CloseGroup(L"group", false);

    CStdStr<wchar_t> name;
    ASSERT_NE(m_pMgr->GetLastUndoEventFor(wu1), nullptr);
    m_pMgr->GetLastUndoEventFor(wu1)->GetName(name);
    EXPECT_EQ(zatest::Narrow(name), "sound");
    m_pMgr->GetLastUndoEventFor(wu2)->GetName(name);
    EXPECT_EQ(zatest::Narrow(name), "group");
    EXPECT_EQ(m_pMgr->GetLastUndoEventFor(MakeGuid(3)), nullptr);

    // A step that touched no work unit concerns everybody.
    m_pMgr->AddEvent(Event(L"global"));
    m_pMgr->GetLastUndoEventFor(wu1)->GetName(name);
    EXPECT_EQ(zatest::Narrow(name), "global");
    EXPECT_EQ(m_pMgr->GetLastUndoEventFor(static_cast<const IZObject*>(nullptr)),
              m_pMgr->GetLastUndoEventFor(MakeGuid(3)));
    m_pMgr->Undo(2);
    EXPECT_EQ(m_pMgr->GetLastUndoEventFor(wu2), nullptr);
}

TEST_F(UndoMgrTest, AMergedChangeMarksItsWorkUnitToo)
{
    const DvGuid wu1 = MakeGuid(1), wu2 = MakeGuid(2), a = MakeGuid(10), b = MakeGuid(11);
    m_workUnits = {{a, wu1}, {b, wu2}};
    m_pMgr->AddEvent(Event(L"before"));
    IUndoEvent* pBefore = m_pMgr->GetLastUndoEventFor(wu2);

    auto* pA = Value(L"A");
    pA->m_objectId = a;
    m_pMgr->AddEvent(pA);
    auto* pB = Value(L"B");
    pB->m_objectId = b;
    m_uNow += 10;
    m_pMgr->AddEvent(pB); // merges into the step of A
    EXPECT_NE(m_pMgr->GetLastUndoEventFor(wu2), pBefore);
    EXPECT_EQ(m_pMgr->GetLastUndoEventFor(wu2), m_pMgr->GetLastUndoEventFor(wu1));
}

TEST_F(UndoMgrTest, PlaybackRecordsIntoItsOwnHistory)
{
    m_pMgr->AddEvent(Event(L"A"));
    m_pMgr->AddEvent(Event(L"B"));
    m_pMgr->Undo(1); // B redoable in the main history

    m_bPlayback = true;
    m_pMgr->OnEditingNotification();
    EXPECT_FALSE(m_pMgr->CanUndo());
    m_pMgr->AddEvent(Event(L"P1"));
    m_pMgr->AddEvent(Event(L"P2"));
    m_pMgr->Undo(1);

    m_journal.clear();
    m_bPlayback = false;
    m_pMgr->OnEditingNotification();
    EXPECT_EQ(m_journal, (Journal{"delete B"}));
    EXPECT_EQ(UndoNames(), (std::vector<std::string>{"P1", "A"}));
    EXPECT_EQ(RedoNames(), (std::vector<std::string>{"P2"}));

    // Leaving playback again with nothing recorded changes nothing.
    m_pMgr->OnEditingNotification();
    EXPECT_EQ(RedoNames(), (std::vector<std::string>{"P2"}));
}

TEST_F(UndoMgrTest, PlaybackStepsAllUndoneStayRedoable)
{
    m_pMgr->AddEvent(Event(L"A"));
    m_bPlayback = true;
    m_pMgr->OnEditingNotification();
    m_pMgr->AddEvent(Event(L"P1"));
    m_pMgr->Undo(1);
    m_bPlayback = false;
    m_pMgr->OnEditingNotification();
    EXPECT_EQ(UndoNames(), (std::vector<std::string>{"A"}));
    EXPECT_EQ(RedoNames(), (std::vector<std::string>{"P1"}));
}

TEST_F(UndoMgrTest, ProjectChangesClearTheHistory)
{
    for (const char* event : {"Loaded", "Created", "Pre_Close"})
    {
        m_pMgr->AddEvent(Event(L"A"));
        m_pMgr->OpenGroup(nullptr);
        m_pMgr->OnProjectNotification(event);
        EXPECT_FALSE(m_pMgr->CanUndo()) << event;
        EXPECT_EQ(m_pMgr->GetState(), 0u) << event;
    }
    m_pMgr->AddEvent(Event(L"A"));
    m_pMgr->OnProjectNotification("Saved");
    EXPECT_TRUE(m_pMgr->CanUndo());
}
} // namespace
