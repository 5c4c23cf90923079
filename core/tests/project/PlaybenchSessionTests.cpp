// Auditioning sessions: the module grid's order, moves with their undo, modules whose objects come
// and go, and the game-sync snapshot pushed into and captured from the transport.
#include <gtest/gtest.h>

#include <limits>

#include "common/KernelTestDoubles.h"
#include "core/objects/project/ZPlaybenchSession.h"
#include "core/repository/undo/UndoMgr.h"
#include "core/services/ITransportMgr.h"
#include "core/services/notifications/NotifyRecords.h"

namespace
{
using ktest::Utf8;

// Current states and switches by group; records what the session sets.
class PlaybenchTestTransport : public ITransportMgr
{
public:
    PlaybenchTestTransport() { m_pInstance = this; }
    ~PlaybenchTestTransport() override { m_pInstance = nullptr; }
    void SetState(const GUID& in_group, const GUID& in_state) override { m_set.push_back({in_group, in_state}); }
    bool GetState(const GUID& in_group, GUID& out_state) override
    {
        const auto it = m_states.find(in_group.Data1);
        if (it == m_states.end())
            return false;
        out_state = it->second;
        return true;
    }
    void SetCurrentSwitch(const GUID& in_group, const GUID& in_switch, std::int64_t in_gameObject) override
    {
        EXPECT_EQ(in_gameObject, -2);
        m_set.push_back({in_group, in_switch});
    }
    bool GetCurrentSwitch(const GUID&, GUID&, std::int64_t) override { return false; }

    std::map<std::uint32_t, GUID> m_states;
    std::vector<std::pair<GUID, GUID>> m_set;
};

class PlaybenchSessionTest : public ktest::KernelFixture
{
protected:
    PlaybenchSessionTest()
    {
        m_pUndo = new UndoMgr(UndoMgr::Hooks{});
        m_object = Create(ZObjectType_PlaybenchSession, L"Bench");
        m_pSession = dynamic_cast<ZPlaybenchSession*>(m_object.Get());
        m_pNotify->Register(ROString("PlaybenchSession"), NotifyHandler(this, &PlaybenchSessionTest::OnModule));
    }
    ~PlaybenchSessionTest() override
    {
        m_pNotify->Unregister(ROString("PlaybenchSession"), NotifyHandler(this, &PlaybenchSessionTest::OnModule));
        m_object = nullptr;
        m_pUndo->Destroy();
    }
    void OnModule(CNotifyItemBase* in_pItem)
    {
        const auto* pParam = dynamic_cast<const ZPlaybenchSessionNotify::PlaybenchSessionParam*>(in_pItem->GetPayload());
        ASSERT_NE(pParam, nullptr);
        m_modules.push_back(std::string(in_pItem->GetName().c_str()) + " " + std::to_string(pParam->m_position.X) +
                            "," + std::to_string(pParam->m_position.Y) + " " +
                            (pParam->m_pObject ? Utf8(pParam->m_pObject->GetName()) : "null"));
    }
    std::vector<std::string> Grid() const
    {
        std::vector<std::string> grid;
        for (const auto& [position, module] : m_pSession->GetModules())
            grid.push_back(std::to_string(position.X) + "," + std::to_string(position.Y) + " " +
                           Utf8(module.reference->GetTargetName()));
        return grid;
    }
    std::vector<std::string> UndoNames() { return ktest::UndoNamesOf(*m_pUndo); }
    void Add(std::int32_t in_x, std::int32_t in_y, const wchar_t* in_pszName)
    {
        ASSERT_NE(m_pSession->AddModule({in_x, in_y}, ktest::MakeGuid(static_cast<std::uint32_t>(in_x) * 100u + static_cast<std::uint32_t>(in_y) + 1u), in_pszName, GUID{}),
                  nullptr);
    }

    UndoMgr* m_pUndo = nullptr;
    CSmartPtr<IZObject> m_object;
    ZPlaybenchSession* m_pSession = nullptr;
    std::vector<std::string> m_modules;
};
} // namespace

TEST_F(PlaybenchSessionTest, ModulesListInByteOrderOfTheirPositions)
{
    ASSERT_NE(m_pSession, nullptr);
    Add(1, 0, L"b");
    Add(0, 1, L"a1");
    Add(0, 0, L"a0");
    Add(256, 0, L"wide");
    Add(-1, 0, L"negative");
    EXPECT_EQ(Grid(), (std::vector<std::string>{"0,0 a0", "0,1 a1", "256,0 wide", "1,0 b", "-1,0 negative"}));
    EXPECT_EQ(m_pSession->AddModule({0, 0}, ktest::MakeGuid(99), L"taken", GUID{}), nullptr);
    EXPECT_EQ(m_pSession->AddModule({5, 5}, nullptr), nullptr);
    EXPECT_EQ(m_pSession->GetModule({0, 0})->moduleId, 3);
    EXPECT_TRUE(m_modules.empty());
}

TEST_F(PlaybenchSessionTest, MovingOntoATakenCellPushesTheRunAndUndoLiftsItBack)
{
    Add(0, 0, L"a");
    Add(0, 1, L"b");
    Add(0, 2, L"c");
    Add(0, 4, L"e");
    Add(3, 0, L"moved");
    const std::size_t steps = UndoNames().size();
    ASSERT_TRUE(m_pSession->MoveModule({3, 0}, {0, 0}));
    EXPECT_EQ(Grid(), (std::vector<std::string>{"0,0 moved", "0,1 a", "0,2 b", "0,3 c", "0,4 e"}));
    EXPECT_EQ(UndoNames().size(), steps + 1);
    EXPECT_EQ(UndoNames().front(), "Move Playbench Module");
    EXPECT_EQ(m_modules, std::vector<std::string>{"TransportPlaybenchModuleMoved 0,0 null"});

    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(Grid(), (std::vector<std::string>{"0,0 a", "0,1 b", "0,2 c", "0,4 e", "3,0 moved"}));
    ASSERT_TRUE(m_pUndo->Redo(1));
    EXPECT_EQ(Grid(), (std::vector<std::string>{"0,0 moved", "0,1 a", "0,2 b", "0,3 c", "0,4 e"}));

    // Within one column, the source below the destination.
    ASSERT_TRUE(m_pSession->MoveModule({0, 3}, {0, 1}));
    EXPECT_EQ(Grid(), (std::vector<std::string>{"0,0 moved", "0,1 c", "0,2 a", "0,3 b", "0,4 e"}));
    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(Grid(), (std::vector<std::string>{"0,0 moved", "0,1 a", "0,2 b", "0,3 c", "0,4 e"}));

    ASSERT_TRUE(m_pSession->MoveModule({0, 4}, {0, 4}));
    EXPECT_EQ(UndoNames().front(), "Move Playbench Module");
    EXPECT_FALSE(m_pSession->MoveModule({9, 9}, {0, 0}));
}

TEST_F(PlaybenchSessionTest, NoModuleIsPushedPastTheLastRow)
{
    constexpr std::int32_t kLast = std::numeric_limits<std::int32_t>::max();
    Add(0, kLast - 1, L"a");
    Add(0, kLast, L"b");
    Add(1, 0, L"c");
    const std::vector<std::string> before = Grid();
    EXPECT_FALSE(m_pSession->MoveModule({1, 0}, {0, kLast - 1}));
    EXPECT_FALSE(m_pSession->MakeRoomAt({0, kLast}));
    EXPECT_EQ(Grid(), before);
    EXPECT_TRUE(m_pSession->MoveModule({1, 0}, {0, kLast - 2}));
}

TEST_F(PlaybenchSessionTest, ModulesOfMissingObjectsStayUntilTheObjectGoes)
{
    CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"Step");
    ASSERT_NE(m_pSession->AddModule({0, 0}, sound.Get()), nullptr);
    ASSERT_NE(m_pSession->AddModule({0, 1}, sound.Get()), nullptr);
    const GUID later = ktest::MakeGuid(500);
    ASSERT_NE(m_pSession->AddModule({1, 0}, later, L"Later", GUID{}), nullptr);
    EXPECT_EQ(m_modules, (std::vector<std::string>{"TransportPlaybenchModuleAdded 0,0 Step",
                                                   "TransportPlaybenchModuleAdded 0,1 Step"}));
    m_modules.clear();

    CSmartPtr<IZObject> created;
    created.Attach(m_pRepository->CreateObject(ZObjectType_Sound, 0, later, 0));
    EXPECT_EQ(m_modules, std::vector<std::string>{"TransportPlaybenchModuleConnected 1,0 "});
    m_modules.clear();

    sound->Delete();
    sound = nullptr;
    std::sort(m_modules.begin(), m_modules.end());
    EXPECT_EQ(m_modules, (std::vector<std::string>{"TransportPlaybenchModuleRemoved 0,0 null",
                                                   "TransportPlaybenchModuleRemoved 0,1 null"}));
    EXPECT_EQ(Grid().size(), 1u);
}

TEST_F(PlaybenchSessionTest, RemoveAllIsOneStepNamedAfterItsFirstRemoval)
{
    m_pSession->RemoveAllModules();
    const std::size_t steps = UndoNames().size();
    Add(0, 0, L"a");
    Add(0, 1, L"b");
    Add(0, 2, L"c");
    m_pSession->RemoveAllModules();
    EXPECT_TRUE(m_pSession->GetModules().empty());
    EXPECT_EQ(UndoNames().size(), steps + 4);
    EXPECT_EQ(UndoNames().front(), "Remove Playbench Module");
    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(Grid().size(), 3u);
}

TEST_F(PlaybenchSessionTest, SnapshotKeepsOneSelectionPerGroupAndSkipsMissingObjects)
{
    CSmartPtr<IZObject> group = Create(ZObjectType_StateGroup, L"Weather");
    CSmartPtr<IZObject> sunny = Create(ZObjectType_State, L"Sunny");
    CSmartPtr<IZObject> rainy = Create(ZObjectType_State, L"Rainy");
    group->AddChild(sunny.Get());
    group->AddChild(rainy.Get());
    m_pSession->SelectStateByID(sunny->GetGuid(), L"Sunny");
    m_pSession->SelectState(group->GetGuid(), rainy->GetGuid());
    std::vector<IZPlaybenchSession::GameSyncSelectionEntry> states;
    m_pSession->GetSelectedStates(states);
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0].id, rainy->GetGuid());
    rainy->SetName(L"Stormy");
    states.clear();
    m_pSession->GetSelectedStates(states);
    EXPECT_EQ(Utf8(states[0].name), "Stormy");

    CSmartPtr<IZObject> workUnit = CreateWorkUnit(L"Sessions", ZObjectCategories::PlaybenchSessions);
    ASSERT_TRUE(workUnit->AddChild(m_object.Get()));
    const int modified = m_env.m_transport.m_modified;
    const GUID gameParameter = ktest::MakeGuid(900);
    m_pSession->SetGameParameterValue(gameParameter, L"", 5.0);
    m_pSession->SetGameParameterValue(gameParameter, L"", 5.0);
    m_pSession->SetGameParameterValue(GUID{}, L"", 5.0);
    EXPECT_EQ(m_env.m_transport.m_modified, modified + 1);
    m_pSession->SetGameParameterValue(gameParameter, L"", 6.0);
    EXPECT_EQ(m_env.m_transport.m_modified, modified + 2);
    std::vector<IZPlaybenchSession::GameParameterValueEntry> values;
    m_pSession->GetGameParameterValues(values);
    EXPECT_TRUE(values.empty());

    PlaybenchTestTransport transport;
    m_pSession->ApplyToTransport();
    ASSERT_EQ(transport.m_set.size(), 1u);
    EXPECT_EQ(transport.m_set[0].second, rainy->GetGuid());
    rainy->Delete();
    transport.m_set.clear();
    m_pSession->ApplyToTransport();
    EXPECT_TRUE(transport.m_set.empty());
}

TEST_F(PlaybenchSessionTest, MissingStatesAreLoggedOnlyWhileLoading)
{
    m_pSession->SelectStateByID(ktest::MakeGuid(77), L"Ghost");
    EXPECT_TRUE(m_env.m_log.empty());
    m_pSession->PushStateFlags(IPropertySet::State_Loading);
    m_pSession->SelectStateByID(ktest::MakeGuid(77), L"Ghost");
    m_pSession->PopStateFlags(IPropertySet::State_Loading);
    ASSERT_EQ(m_env.m_log.size(), 1u);
    EXPECT_NE(m_env.m_log[0].find("Bench' refers to a State 'Ghost' that does not exist.  The State has been removed."),
              std::string::npos)
        << m_env.m_log[0];
    std::vector<IZPlaybenchSession::GameSyncSelectionEntry> states;
    m_pSession->GetSelectedStates(states);
    EXPECT_TRUE(states.empty());
}

TEST_F(PlaybenchSessionTest, CaptureKeepsGroupsTheTransportDoesNotAnswerFor)
{
    CSmartPtr<IZObject> a = Create(ZObjectType_StateGroup, L"A");
    CSmartPtr<IZObject> b = Create(ZObjectType_StateGroup, L"B");
    CSmartPtr<IZObject> a1 = Create(ZObjectType_State, L"A1");
    CSmartPtr<IZObject> b1 = Create(ZObjectType_State, L"B1");
    m_pSession->SelectState(b->GetGuid(), b1->GetGuid());
    CSmartPtr<IZObject> speed = Create(ZObjectType_GameParameter, L"Speed");
    za::Variant simulation;
    ASSERT_TRUE(speed->GetValue(PropertyDescriptor(GUID{}, ROString("SimulationValue")), simulation));
    ASSERT_TRUE(za::VariantChangeType(simulation, za::VT_R8));
    m_pSession->SetGameParameterValue(speed->GetGuid(), L"", simulation.m_value.r8 + 4.0);
    PlaybenchTestTransport transport;
    transport.m_states[a->GetGuid().Data1] = a1->GetGuid();
    m_pSession->CaptureFromTransport();
    std::vector<IZPlaybenchSession::GameSyncSelectionEntry> states;
    m_pSession->GetSelectedStates(states);
    ASSERT_EQ(states.size(), 2u);
    EXPECT_TRUE(states[0].id == a1->GetGuid() || states[1].id == a1->GetGuid());
    EXPECT_TRUE(states[0].id == b1->GetGuid() || states[1].id == b1->GetGuid());
    std::vector<IZPlaybenchSession::GameParameterValueEntry> values;
    m_pSession->GetGameParameterValues(values);
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(values[0].value, simulation.m_value.r8);
    EXPECT_EQ(Utf8(values[0].name), "Speed");
}

TEST_F(PlaybenchSessionTest, ReferencesStillMissingAfterLoadingAreDroppedWithAWarning)
{
    ASSERT_NE(m_pSession->AddModule({0, 0}, ktest::MakeGuid(600), L"Lost", GUID{}), nullptr);
    m_pSession->SetGameParameterValue(ktest::MakeGuid(601), L"Speed", 1.0);
    m_pSession->GetModule({0, 0})->reference->NotifyIfUnresolved();
    EXPECT_TRUE(m_pSession->GetModules().empty());
    EXPECT_EQ(UndoNames().front(), "Remove Playbench Module");
    ASSERT_EQ(m_env.m_log.size(), 1u);
    EXPECT_NE(m_env.m_log[0].find("refers to a Playbench Module 'Lost' that does not exist.  The Playbench Module has "
                                  "been removed."),
              std::string::npos)
        << m_env.m_log[0];
}

TEST_F(PlaybenchSessionTest, CopiesTakeModulesAndSnapshotWhetherResolvedOrNot)
{
    CSmartPtr<IZObject> group = Create(ZObjectType_SwitchGroup, L"Surface");
    CSmartPtr<IZObject> grass = Create(ZObjectType_Switch, L"Grass");
    Add(0, 0, L"a");
    Add(2, 1, L"b");
    m_pSession->SelectSwitch(group->GetGuid(), grass->GetGuid());
    m_pSession->SetGameParameterValue(ktest::MakeGuid(700), L"", 2.5);
    CSmartPtr<IZObject> target = Create(ZObjectType_PlaybenchSession, L"Copy");
    auto* pTarget = dynamic_cast<ZPlaybenchSession*>(target.Get());
    ASSERT_NE(pTarget, nullptr);
    ASSERT_NE(pTarget->AddModule({5, 5}, ktest::MakeGuid(800), L"old", GUID{}), nullptr);
    ASSERT_TRUE(m_pSession->CopyTo(target.Get(), false));
    EXPECT_EQ(pTarget->GetModules().size(), 2u);
    EXPECT_NE(pTarget->GetModule({2, 1}), nullptr);
    std::vector<IZPlaybenchSession::GameSyncSelectionEntry> switches;
    pTarget->GetSelectedSwitches(switches);
    ASSERT_EQ(switches.size(), 1u);
    EXPECT_EQ(switches[0].id, grass->GetGuid());
    EXPECT_FALSE(m_pSession->CopyTo(Create(ZObjectType_Sound).Get(), false));
}
