#include <gtest/gtest.h>

#include <string>

#include "common/ObjectHandlerTestSupport.h"
#include "core/editing/states/StateHelpers.h"
#include "core/objectmodel/IStateAware.h"
#include "core/objectmodel/IZCurve.h"
#include "core/objects/gamesyncs/IZState.h"
#include "core/objects/gamesyncs/IZSwitch.h"
#include "persist/handlers/CustomStatePersistHandler.h"
#include "persist/handlers/GameParameterPersistHandler.h"
#include "persist/handlers/StateGroupPersistHandler.h"
#include "persist/handlers/StateInfoPersistHandler.h"
#include "persist/handlers/StatePersistHandler.h"
#include "persist/handlers/SwitchGroupPersistHandler.h"
#include "persist/handlers/SwitchPersistHandler.h"
#include "persist/handlers/TriggerPersistHandler.h"

namespace
{
// The game-sync classes and their handlers; "ActorMixer" is a state-aware object whose element
// holds only "StateInfo".
class GameSyncHandlersTest : public otest::ObjectHandlersTest
{
protected:
    GameSyncHandlersTest()
    {
        UseClasses({L"ActorMixer", L"StateGroup", L"State", L"CustomState", L"SwitchGroup", L"Switch",
                    L"GameParameter", L"Trigger"});
        m_scope.Add(new StateGroupPersistHandler());
        m_scope.Add(new StatePersistHandler());
        m_scope.Add(new CustomStatePersistHandler());
        m_scope.Add(new SwitchGroupPersistHandler());
        m_scope.Add(new SwitchPersistHandler());
        m_scope.Add(new GameParameterPersistHandler());
        m_scope.Add(new TriggerPersistHandler());
        m_scope.Add(new StateInfoPersistHandler());
        m_scope.Add(new htest::ThingPersistHandler("ActorMixer", {L"StateInfo"}));
    }

    static CSmartPtr<IZObject> Mixer()
    {
        auto mixer = otest::NewObject<IZObject>(ZObjectType_ActorMixer, GUID{0x10});
        mixer->SetName(L"M");
        return mixer;
    }
};

const GUID kGroup{0x20};
const GUID kOtherGroup{0x21};
const GUID kState{0x30};

std::string TransitionXml(const std::string& in_time, const std::string& in_shared)
{
    return "<StateGroup Name=\"G\" ID=\"{00000020-0000-0000-0000-000000000000}\"><TransitionList><Transition>"
           "<StartState Name=\"A\" ID=\"{00000031-0000-0000-0000-000000000000}\"/>"
           "<EndState Name=\"B\" ID=\"{00000032-0000-0000-0000-000000000000}\"/>"
           "<Time>" +
           in_time + "</Time><IsShared>" + in_shared + "</IsShared></Transition></TransitionList></StateGroup>";
}
} // namespace

TEST_F(GameSyncHandlersTest, StateInfoIsLeftOutForDefaultsAndAnEmptiedSetComesBackEmpty)
{
    auto mixer = Mixer();
    IStateAware* pAware = mixer->GetStateAware();
    ASSERT_NE(nullptr, pAware);
    ASSERT_FALSE(StateHelpers::GetDefaultStateProperties(*mixer).empty());
    EXPECT_EQ(std::string::npos, Save("ActorMixer", mixer.Get()).find("StateInfo"));

    // The user took every property off: the empty set must not turn back into the defaults.
    pAware->SetStateProperties({});
    const std::string saved = ExpectStable("ActorMixer", mixer.Get());
    EXPECT_NE(std::string::npos, saved.find("<StateInfo>\n\t\t<StatePropertyList/>\n\t</StateInfo>")) << saved;
    const CSmartPtr<IPersistable> loaded = Load("ActorMixer", saved);
    auto* pLoaded = dynamic_cast<IZObject*>(loaded.Get());
    ASSERT_NE(nullptr, pLoaded);
    EXPECT_TRUE(pLoaded->GetStateAware()->GetStateProperties().empty());
}

TEST_F(GameSyncHandlersTest, StateInfoWritesSortedNamesGroupsWithTheirSyncAndCustomStates)
{
    auto named = Mixer();
    named->GetStateAware()->SetStateProperties(
        {ROString("b"), ROString("Volume"), ROString("a"), ROString("Vol"), ROString("B")});
    const std::string names = Save("ActorMixer", named.Get());
    EXPECT_NE(std::string::npos,
              names.find("<StatePropertyList>\n\t\t\t<Property Name=\"B\"/>\n\t\t\t<Property Name=\"Vol\"/>\n"
                         "\t\t\t<Property Name=\"Volume\"/>\n\t\t\t<Property Name=\"a\"/>\n"
                         "\t\t\t<Property Name=\"b\"/>\n\t\t</StatePropertyList>"))
        << names;
    named->Delete();

    auto mixer = Mixer();
    IStateAware& aware = *mixer->GetStateAware();
    aware.AddStateGroup(kGroup, L"Plain", 0, IStateAware::SyncType_Immediate);
    aware.AddStateGroup(kOtherGroup, L"Music", 1, IStateAware::SyncType_NextBar);
    auto custom = otest::NewObject<IZObject>(ZObjectType_CustomState, GUID{0x40});
    aware.SetCustomState(kState, L"Loud", custom.Get());
    custom = nullptr;

    const std::string saved = ExpectStable("ActorMixer", mixer.Get());
    EXPECT_EQ(std::string::npos, saved.find("StatePropertyList")) << "the default set: " << saved;
    EXPECT_NE(std::string::npos, saved.find("<StateGroupInfo>\n\t\t\t\t<StateGroupRef Name=\"Plain\"")) << saved;
    EXPECT_NE(std::string::npos, saved.find("<StateGroupInfo MusicSyncType=\"2\">")) << saved;
    EXPECT_NE(std::string::npos,
              saved.find("<CustomState>\n\t\t\t\t<StateRef Name=\"Loud\" "
                         "ID=\"{00000030-0000-0000-0000-000000000000}\"/>\n\t\t\t\t<CustomState Name="))
        << saved;
}

TEST_F(GameSyncHandlersTest, MusicSyncTypesReadTheirLeadingDigitsAndZeroOtherwise)
{
    const struct
    {
        const char* attribute;
        IStateAware::SyncType expected;
    } cases[] = {{"", IStateAware::SyncType_Immediate},
                 {" MusicSyncType=\"x3\"", IStateAware::SyncType_Immediate},
                 {" MusicSyncType=\"4cue\"", IStateAware::SyncType_NextCue},
                 {" MusicSyncType=\"99999999999\"", IStateAware::SyncType_Immediate}};
    for (const auto& item : cases)
    {
        const CSmartPtr<IPersistable> loaded =
            Load("ActorMixer", std::string("<ActorMixer Name=\"M\" ID=\"\"><StateInfo><StateGroupList><StateGroupInfo") +
                                   item.attribute +
                                   "><StateGroupRef Name=\"G\" ID=\"{00000020-0000-0000-0000-000000000000}\"/>"
                                   "</StateGroupInfo></StateGroupList></StateInfo></ActorMixer>");
        auto* pLoaded = dynamic_cast<IZObject*>(loaded.Get());
        ASSERT_NE(nullptr, pLoaded) << item.attribute;
        const IStateAware::StateGroupList& groups = pLoaded->GetStateAware()->GetStateGroups();
        ASSERT_EQ(1u, groups.size()) << item.attribute;
        EXPECT_EQ(kGroup, groups[0].group);
        EXPECT_EQ(item.expected, groups[0].syncType) << item.attribute;
    }
}

TEST_F(GameSyncHandlersTest, StateGroupTransitionsKeepTheirTimeTextsAndSharedFlags)
{
    auto group = otest::NewObject<IZStateGroup>(ZObjectType_StateGroup, kGroup);
    group->SetName(L"G");
    const double times[] = {0.5, 2, 1e-20};
    for (std::uint32_t i = 0; i < 3; ++i)
    {
        IStateTransition* pTransition = group->AddTransition(GUID{0x31 + i}, GUID{0x41 + i}, i == 1, nullptr);
        ASSERT_NE(nullptr, pTransition);
        pTransition->SetTime(&times[i]);
    }
    const std::string saved = ExpectStable("StateGroup", group.Get());
    EXPECT_NE(std::string::npos, saved.find("<Time>0.5</Time>\n\t\t\t<IsShared>false</IsShared>")) << saved;
    EXPECT_NE(std::string::npos, saved.find("<Time>2</Time>\n\t\t\t<IsShared>true</IsShared>")) << saved;
    EXPECT_NE(std::string::npos, saved.find("<Time>1E-20</Time>")) << saved;

    auto bare = otest::NewObject<IZStateGroup>(ZObjectType_StateGroup, GUID{0x22});
    EXPECT_EQ(std::string::npos, Save("StateGroup", bare.Get()).find("TransitionList"));

    for (const auto& [text, expected] :
         {std::pair{"1", true}, {"0", false}, {"TRUE", true}, {"False", false}, {"tRuE", true}})
    {
        const CSmartPtr<IPersistable> loaded = Load("StateGroup", TransitionXml("1.5", text));
        auto* pLoaded = dynamic_cast<IZStateGroup*>(loaded.Get());
        ASSERT_NE(nullptr, pLoaded) << text;
        ASSERT_EQ(1u, pLoaded->GetTransitionCount()) << text;
        EXPECT_EQ(expected, pLoaded->GetTransitions()[0]->IsShared()) << text;
        EXPECT_EQ(1.5, pLoaded->GetTransitions()[0]->GetTime()) << text;
    }
    // An empty or unreadable time or flag fails the group.
    for (const auto& [time, shared] : {std::pair{"", "true"}, {"+1", "true"}, {" 1", "true"}, {"abc", "true"},
                                       {"1", ""}, {"1", "yes"}, {"1", "2"}})
        Load("StateGroup", TransitionXml(time, shared), PersistResult::Failed);
}

TEST_F(GameSyncHandlersTest, SwitchGroupsWriteTheirGameParameterOnlyWithACurve)
{
    auto group = otest::NewObject<IZSwitchGroup>(ZObjectType_SwitchGroup, GUID{0x50});
    group->SetName(L"Surface");
    group->SetGameParameter(GUID{0x51}, L"Speed");
    CSmartPtr<IZObject> curve;
    group->GetCurve(curve);
    ASSERT_FALSE(curve) << "a game parameter the project lacks gets no curve";
    EXPECT_EQ(std::string::npos, Save("SwitchGroup", group.Get()).find("SwitchOnRTPC"));

    auto made = otest::NewObject<IZCurve>(ZObjectType_Curve, GUID{0x52});
    made->InitDefault(0.0, 0.0, 100.0, 1.0);
    group->SetCurve(made.Get());
    made = nullptr;
    const std::string saved = ExpectStable("SwitchGroup", group.Get());
    EXPECT_NE(std::string::npos,
              saved.find("<SwitchOnRTPC>\n\t\t<GameParameterRef Name=\"Speed\" "
                         "ID=\"{00000051-0000-0000-0000-000000000000}\"/>\n\t\t<Curve Name="))
        << saved;
}

TEST_F(GameSyncHandlersTest, GameSyncObjectsKeepTheCommonFormAndTheirLists)
{
    for (const auto& [type, element] : {std::pair{ZObjectType_State, "State"},
                                        {ZObjectType_Switch, "Switch"},
                                        {ZObjectType_GameParameter, "GameParameter"},
                                        {ZObjectType_Trigger, "Trigger"},
                                        {ZObjectType_CustomState, "CustomState"}})
    {
        auto object = otest::NewObject<IZObject>(type, GUID{0x60});
        ASSERT_TRUE(object) << element;
        object->SetName(L"Sync");
        object->SetNotes(L"note");
        const std::string saved = ExpectStable(element, object.Get());
        EXPECT_NE(std::string::npos, saved.find("<Comment>note</Comment>")) << saved;
    }
}
