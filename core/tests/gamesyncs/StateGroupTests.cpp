// State groups: the None state, the transition rules, their undo steps and notifications, and
// what a load repairs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <limits>

#include "base/strings/Utf8.h"
#include "base/system/CreateGuid.h"
#include "common/MixinTestClasses.h"
#include "core/objectmodel/ObjectReference.h"
#include "core/objects/gamesyncs/ZStateGroup.h"
#include "core/repository/undo/UndoMgr.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"

namespace
{
class StateGroups : public ktest::KernelFixture
{
protected:
    StateGroups()
    {
        m_classes.Declare(mtest::ClassIdOf<ZObjectType_StateGroup>(),
                          R"(<Property Name="DefaultTransitionTime" Type="Real64"><DefaultValue>0</DefaultValue></Property>)");
        UndoMgr::Hooks hooks;
        hooks.tickCount = [this] { return m_uNow += 1000; };
        m_pUndo = new UndoMgr(hooks);
        m_pNotify->Register(StateNotify::rosStateTrans, NotifyHandler(this, &StateGroups::OnStateTrans));
        m_group = Group(L"Music");
        m_none = m_group->GetChildList().front();
    }
    ~StateGroups() override
    {
        m_pNotify->Unregister(StateNotify::rosStateTrans, NotifyHandler(this, &StateGroups::OnStateTrans));
        m_group = nullptr;
        m_pUndo->Destroy();
    }

    CSmartPtr<IZStateGroup> Group(const wchar_t* in_pszName)
    {
        CSmartPtr<IZObject> object = Create(ZObjectType_StateGroup, in_pszName);
        return CSmartPtr<IZStateGroup>(dynamic_cast<IZStateGroup*>(object.Get()));
    }
    CSmartPtr<IZObject> AddState(const wchar_t* in_pszName, IZObject* in_pGroup = nullptr)
    {
        CSmartPtr<IZObject> state = Create(ZObjectType_State, in_pszName);
        (in_pGroup ? in_pGroup : m_group.Get())->AddChild(state.Get());
        return state;
    }
    std::string NameOf(const GUID& in_guid)
    {
        CSmartPtr<IZObject> object;
        object.Attach(m_pRepository->GetObject(in_guid));
        return object ? ktest::Utf8(object->GetName()) : "?";
    }
    // "<start>-><end>" per transition, in list order; "<=>" for a shared one.
    std::vector<std::string> Transitions()
    {
        std::vector<std::string> result;
        for (const IStateTransition* pTransition : m_group->GetTransitions())
            result.push_back(NameOf(pTransition->GetStart()) + (pTransition->IsShared() ? "<=>" : "->") +
                             NameOf(pTransition->GetEnd()));
        return result;
    }
    std::string UndoName()
    {
        CStdStr<wchar_t> name;
        m_pUndo->GetUndoName(name);
        return ktest::Utf8(name);
    }
    void OnStateTrans(CNotifyItemBase* in_pItem)
    {
        const auto* pParam = dynamic_cast<const StateNotify::StateTransNotifyParam*>(in_pItem->GetPayload());
        std::string line = in_pItem->GetName().c_str();
        if (pParam && !(pParam->m_previousState == GUID{}))
            line += " was " + NameOf(pParam->m_previousState);
        if (pParam && !pParam->m_pTransition)
            line += " without transition";
        m_trans.push_back(line);
    }
    void RaiseReferenceMgrUp()
    {
        const ROString channel("ObjectReferenceMgrUpAndRunning");
        NotifyData up(channel);
        m_pNotify->Notify(channel, &up);
    }

    mtest::TestClasses m_classes;
    std::uint32_t m_uNow = 5000;
    UndoMgr* m_pUndo = nullptr;
    CSmartPtr<IZStateGroup> m_group;
    CSmartPtr<IZObject> m_none;
    std::vector<std::string> m_trans;
};
} // namespace

TEST_F(StateGroups, ANewGroupStartsWithItsNoneStateAndTransitionsTakeTheFirstFreePair)
{
    ASSERT_EQ(m_group->GetChildCount(), 1u);
    EXPECT_EQ(ktest::Utf8(m_none->GetName()), "None");
    EXPECT_TRUE(dynamic_cast<IZState*>(m_none.Get())->IsNoneState());
    EXPECT_EQ(m_group->GetNoneStateID(), m_none->GetGuid());

    CSmartPtr<IZObject> a = AddState(L"A");
    CSmartPtr<IZObject> b = AddState(L"B");
    std::vector<int> available{m_group->GetAvailableTransitionCount()};
    for (int i = 0; i < 3; ++i)
    {
        ASSERT_NE(m_group->AddFirstAvailableTransition(), nullptr);
        available.push_back(m_group->GetAvailableTransitionCount());
    }
    EXPECT_EQ(Transitions(), (std::vector<std::string>{"None->A", "None->B", "A->None"}));
    EXPECT_EQ(available, (std::vector<int>{6, 5, 4, 3}));

    // Renaming a state "None" makes it a None state for good.
    auto* pA = dynamic_cast<IZState*>(a.Get());
    a->SetName(L"None");
    a->SetName(L"A");
    EXPECT_TRUE(pA->IsNoneState());
    EXPECT_FALSE(dynamic_cast<IZState*>(b.Get())->IsNoneState());

    CSmartPtr<IZStateGroup> empty = Group(L"Empty");
    empty->GetChildList().front()->Delete();
    EXPECT_EQ(empty->GetNoneStateID(), GUID{});
    EXPECT_EQ(empty->GetAvailableTransitionCount(), 0);
}

TEST_F(StateGroups, OneTransitionPerDirectionAndASharedOneTakesBoth)
{
    const GUID a = AddState(L"A")->GetGuid();
    const GUID b = AddState(L"B")->GetGuid();
    m_pUndo->Clear();
    EXPECT_EQ(m_group->AddTransition(a, a, false, nullptr), nullptr);
    EXPECT_EQ(UndoName(), "") << "a refused transition records nothing";

    ASSERT_NE(m_group->AddTransition(a, b, false, nullptr), nullptr);
    EXPECT_EQ(m_group->AddTransition(a, b, false, nullptr), nullptr);
    EXPECT_EQ(m_group->AddTransition(b, a, true, nullptr), nullptr) << "a shared one would take A->B too";
    IStateTransition* pBack = m_group->AddTransition(b, a, false, nullptr);
    ASSERT_NE(pBack, nullptr);
    EXPECT_TRUE(m_group->RemoveTransition(pBack));
    EXPECT_FALSE(m_group->RemoveTransition(pBack));

    IStateTransition* pForward = m_group->GetTransitions().front();
    ASSERT_TRUE(m_group->RemoveTransitionByID(pForward->GetID()));
    const int before = m_group->GetAvailableTransitionCount();
    ASSERT_NE(m_group->AddTransition(a, b, true, nullptr), nullptr);
    EXPECT_EQ(m_group->GetAvailableTransitionCount(), before - 2);
    EXPECT_EQ(m_group->AddTransition(a, b, false, nullptr), nullptr);
    EXPECT_EQ(m_group->AddTransition(b, a, false, nullptr), nullptr);
    EXPECT_TRUE(m_group->CanAddTransition(b, a, false, m_group->GetTransitions().front()))
        << "an edit is checked against the other transitions";
}

TEST_F(StateGroups, ANewTransitionTakesTheDefaultTimeInOneUndoStep)
{
    const GUID a = AddState(L"A")->GetGuid();
    const GUID b = AddState(L"B")->GetGuid();
    m_pUndo->Clear();
    m_trans.clear();
    IStateTransition* pPlain = m_group->AddTransition(a, b, false, nullptr);
    ASSERT_NE(pPlain, nullptr);
    EXPECT_EQ(m_trans, (std::vector<std::string>{"Created"})) << "the ends are set silently";
    std::vector<CStdStr<wchar_t>> names;
    m_pUndo->GetUndoNames(names);
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(ktest::Utf8(names[0]), "Add State Transition");

    m_group->SetValue(PropertyDescriptor(GUID{}, ROString("DefaultTransitionTime")), za::Variant(2.5));
    IStateTransition* pTimed = m_group->AddTransition(b, a, false, nullptr);
    ASSERT_NE(pTimed, nullptr);
    EXPECT_EQ(pTimed->GetTime(), 2.5);
    const GUID id = pTimed->GetID();
    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(m_group->FindTransition(id), nullptr);
    ASSERT_TRUE(m_pUndo->Redo(1));
    ASSERT_NE(m_group->FindTransition(id), nullptr);
    EXPECT_EQ(m_group->FindTransition(id)->GetTime(), 2.5) << "the same id and time come back";
}

TEST_F(StateGroups, RemovingAStateTakesItsTransitionsAndOneUndoBringsAllBack)
{
    CSmartPtr<IZObject> a = AddState(L"A");
    CSmartPtr<IZObject> b = AddState(L"B");
    m_group->AddTransition(a->GetGuid(), b->GetGuid(), true, nullptr);
    m_group->AddTransition(m_none->GetGuid(), a->GetGuid(), false, nullptr);
    m_group->AddTransition(m_none->GetGuid(), b->GetGuid(), false, nullptr);
    m_group->GetTransitions()[1]->SetTime(std::make_unique<double>(4.0).get());
    m_pUndo->Clear();

    ASSERT_TRUE(a->Delete());
    EXPECT_EQ(Transitions(), (std::vector<std::string>{"None->B"}));
    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(m_group->GetChildCount(), 3u);
    std::vector<std::string> restored = Transitions();
    std::sort(restored.begin(), restored.end());
    EXPECT_EQ(restored, (std::vector<std::string>{"A<=>B", "None->A", "None->B"}));
    for (const IStateTransition* pTransition : m_group->GetTransitions())
    {
        if (NameOf(pTransition->GetEnd()) == "A")
        {
            EXPECT_EQ(pTransition->GetTime(), 4.0);
        }
    }
}

TEST_F(StateGroups, TheOrderTakesOnlyAPermutationOfTheList)
{
    const GUID a = AddState(L"A")->GetGuid();
    IStateTransition* pFirst = m_group->AddTransition(m_none->GetGuid(), a, false, nullptr);
    IStateTransition* pSecond = m_group->AddTransition(a, m_none->GetGuid(), false, nullptr);
    std::unique_ptr<IStateTransition> foreign(m_group->CreateTransitionObject(nullptr));
    const std::vector<IZStateGroup::TransitionList> refused{
        {pFirst}, {pFirst, pSecond, pFirst}, {pFirst, pFirst}, {pSecond, foreign.get()}, {pFirst, nullptr}};
    for (const IZStateGroup::TransitionList& order : refused)
    {
        EXPECT_FALSE(m_group->SetTransitionOrder(order)) << order.size();
        EXPECT_EQ(m_group->GetTransitions(), (IZStateGroup::TransitionList{pFirst, pSecond}));
    }
    EXPECT_TRUE(m_group->SetTransitionOrder({pSecond, pFirst}));
    EXPECT_EQ(m_group->GetTransitions(), (IZStateGroup::TransitionList{pSecond, pFirst}));
}

TEST_F(StateGroups, SettersRecordSwapsAndAnnounceTheirChanges)
{
    CSmartPtr<IZObject> a = AddState(L"A");
    CSmartPtr<IZObject> b = AddState(L"B");
    IStateTransition* pTransition = m_group->AddTransition(a->GetGuid(), b->GetGuid(), false, nullptr);
    m_pUndo->Clear();
    m_trans.clear();

    pTransition->SetStart(a->GetGuid(), L"A");
    EXPECT_EQ(UndoName(), "");
    EXPECT_TRUE(m_trans.empty()) << "the current start changes nothing";
    pTransition->SetStart(m_none->GetGuid(), L"None");
    EXPECT_EQ(UndoName(), "Change Transition Start");
    EXPECT_EQ(m_trans, (std::vector<std::string>{"Start was A"}));
    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(pTransition->GetStart(), a->GetGuid());
    ASSERT_TRUE(m_pUndo->Redo(1));
    EXPECT_EQ(pTransition->GetStart(), m_none->GetGuid());

    const double nan = std::numeric_limits<double>::quiet_NaN();
    m_trans.clear();
    pTransition->SetTime(&nan);
    pTransition->SetTime(&nan);
    EXPECT_EQ(m_trans, (std::vector<std::string>{"Time", "Time"})) << "NaN never equals";
    pTransition->SetShared(true);
    EXPECT_EQ(UndoName(), "Share Transition");

    m_group->PushStateFlags(IPropertySet::State_Loading);
    m_trans.clear();
    pTransition->SetEnd(m_none->GetGuid(), L"None");
    m_group->PopStateFlags(IPropertySet::State_Loading);
    EXPECT_EQ(pTransition->GetEnd(), m_none->GetGuid());
    EXPECT_TRUE(m_trans.empty()) << "a loading group announces nothing";

    std::unique_ptr<IStateTransition> other(m_group->CreateTransitionObject(nullptr));
    EXPECT_EQ(ktest::Utf8(other->GetStartName()), "");
    other->SetStart(m_none->GetGuid(), L"None");
    other->SetEnd(b->GetGuid(), L"B");
    EXPECT_FALSE(other->IsSameAs(pTransition));
    EXPECT_FALSE(other->LessThan(pTransition));
    EXPECT_FALSE(pTransition->LessThan(other.get())) << "the ends take no part in the order";
}

TEST_F(StateGroups, LoadingRepairsTheNoneStateAndDropsIllegalTransitions)
{
    struct Case
    {
        const char* name;
        std::function<void(IZStateGroup&, IZObject& none)> shape;
        std::vector<std::string> children;
        std::string logged;
    };
    const std::vector<Case> cases{
        {"third",
         [this](IZStateGroup& io_group, IZObject&) {
             AddState(L"A", &io_group);
             AddState(L"B", &io_group);
             io_group.MoveChild(0, 2, false);
         },
         {"None", "A", "B"},
         "The state 'None' in state group '\\third' was not in the first position in the state list.  The states "
         "have been reordered."},
        {"twice", [this](IZStateGroup& io_group, IZObject&) { AddState(L"None", &io_group); }, {"None"},
         "The state group '\\twice' had more than one state 'None'.  The duplicate states have been discarded."},
        {"missing",
         [this](IZStateGroup& io_group, IZObject& io_none) {
             io_group.RemoveChild(&io_none);
             AddState(L"A", &io_group);
         },
         {"None", "A"},
         "The state group '\\missing' has no state 'None'.  A 'None' state has been created."},
    };
    for (const Case& test : cases)
    {
        CSmartPtr<IZStateGroup> group = Group(za::Utf8ToWide(test.name).c_str());
        const CSmartPtr<IZObject> none(group->GetChildList().front());
        m_env.m_log.clear();
        group->PushStateFlags(IPropertySet::State_Loading);
        test.shape(*group, *none);
        group->PopStateFlags(IPropertySet::State_Loading);
        std::vector<std::string> children;
        for (IZObject* pChild : group->GetChildList())
            children.push_back(ktest::Utf8(pChild->GetName()));
        EXPECT_EQ(children, test.children) << test.name;
        EXPECT_TRUE(dynamic_cast<IZState*>(group->GetChildList().front())->IsNoneState()) << test.name;
        EXPECT_EQ(m_env.m_log, std::vector<std::string>{test.logged}) << test.name;
    }

    const GUID a = AddState(L"A")->GetGuid();
    m_group->AddTransition(a, m_none->GetGuid(), true, nullptr);
    m_env.m_log.clear();
    m_group->PushStateFlags(IPropertySet::State_Loading);
    IStateTransition* pClash = m_group->CreateTransitionObject(nullptr);
    pClash->SetStart(m_none->GetGuid(), L"None");
    pClash->SetEnd(a, L"A");
    EXPECT_FALSE(m_group->InsertTransition(pClash)) << "the loading group frees the record";
    m_group->PopStateFlags(IPropertySet::State_Loading);
    EXPECT_EQ(m_env.m_log, std::vector<std::string>{"An illegal transition existed between state 'None' and 'A'. "
                                                    "Illegal transition in state group '\\Music' has been discarded."});
}

TEST_F(StateGroups, OnceReferencesResolveTransitionsToStatesThatAreGoneAreDropped)
{
    const GUID a = AddState(L"A")->GetGuid();
    m_group->AddTransition(m_none->GetGuid(), a, false, nullptr);
    m_group->PushStateFlags(IPropertySet::State_Loading);
    for (int i = 0; i < 2; ++i)
    {
        IStateTransition* pLost = m_group->CreateTransitionObject(nullptr);
        pLost->SetStart(a, L"A");
        pLost->SetEnd(za::CreateGuid(), L"Lost");
        pLost->SetShared(i == 1);
        ASSERT_TRUE(m_group->InsertTransition(pLost));
    }
    m_group->PopStateFlags(IPropertySet::State_Loading);
    CSmartPtr<IZStateGroup> healthy = Group(L"Healthy");
    m_env.m_log.clear();

    RaiseReferenceMgrUp();
    EXPECT_EQ(Transitions(), (std::vector<std::string>{"None->A"}));
    EXPECT_EQ(m_env.m_log, std::vector<std::string>{"State group '\\Music' has transition(s) that include invalid "
                                                    "states. Any invalid transitions have been discarded."});
}

TEST_F(StateGroups, StatesAddedOrRemovedReachTheStateAwareObjectsThatUseTheGroup)
{
    CSmartPtr<mtest::TestSound> sound;
    sound.Attach(new mtest::TestSound(0));
    sound->SetGuid(za::CreateGuid());
    m_pRepository->RegisterObject(sound.Get());
    sound->AddStateGroup(m_group->GetGuid(), L"Music", 0, IStateAware::SyncType_Immediate);
    // The sound's use of the group, as the reference manager lists it.
    CSmartPtr<IObjectReference> uses;
    uses.Attach(new ObjectReference<IZObject>(static_cast<IZObject*>(sound.Get()), m_group->GetGuid(), L"Music",
                                              GUID{}, 0, ROString(), GUID{}, ROString(), 0));

    CSmartPtr<IZObject> calm = AddState(L"Calm");
    CSmartPtr<IZObject> custom;
    sound->GetCustomState(calm->GetGuid(), custom);
    ASSERT_NE(custom, nullptr);
    m_group->RemoveChild(calm.Get());
    sound->GetCustomState(calm->GetGuid(), custom);
    EXPECT_EQ(custom, nullptr);
}
