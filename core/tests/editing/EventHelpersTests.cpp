// The event-action helpers: what an action's stored value means, read and written on action
// objects, and the answers the editors take from the action tables.
#include <gtest/gtest.h>

#include "common/KernelTestDoubles.h"
#include "common/MixinTestClasses.h"
#include "core/editing/events/EventHelpers.h"
#include "core/repository/helpers/ZObjectTypeNames.h"

using namespace ZEventActionEnum;

TEST(EventHelpers, StoredValuesTextsAndTargets)
{
    EXPECT_EQ(EventHelpers::ToActionTypeScope(3), std::make_pair(Stop, Scope_All));
    EXPECT_EQ(EventHelpers::ToActionTypeScope(38), std::make_pair(SetGameParameter, Scope_One));
    EXPECT_EQ(EventHelpers::ToActionTypeScope(41).first, PlayEvent);
    EXPECT_EQ(EventHelpers::ToActionTypeScope(42).first, ResetPlaylist);
    for (std::int32_t value : {43, -1, 0})
        EXPECT_EQ(EventHelpers::ToActionTypeScope(value), std::make_pair(None, Scope_None)) << value;
    EXPECT_EQ(EventHelpers::ToActionTypePropValue(Mute, Scope_All), 0);
    EXPECT_EQ(EventHelpers::ToActionTypePropValue(UnMute, Scope_All), 6);
    EXPECT_EQ(EventHelpers::ToActionTypePropValue(Stop, Scope_AllExcept), 0);

    EXPECT_EQ(EventHelpers::String2ActionType(L"play"), -1);
    EXPECT_EQ(EventHelpers::String2ActionScope(L"AllExcept"), 3);
    EXPECT_EQ(ktest::Utf8(EventHelpers::ActionScope2String(Scope_AllExcept)), "AllExcept");
    EXPECT_TRUE(EventHelpers::ActionType2String(ZEventActionType(32)).empty());
    EXPECT_EQ(ktest::Utf8(ZObjectHelpers::ConvertActionTypeToString(Stop, Scope_All)), "Stop All");
    EXPECT_EQ(ktest::Utf8(ZObjectHelpers::ConvertActionTypeToString(PlayEvent, Scope_One)), "Post Event");

    EXPECT_FALSE(EventHelpers::IsActionTypeValid(ZObjectType_MusicTrack, 2));
    EXPECT_TRUE(EventHelpers::IsActionTypeValid(ZObjectType_MusicTrack, 4));
    EXPECT_TRUE(EventHelpers::IsActionTypeValid(ZObjectType_Bus, 11));
    EXPECT_FALSE(EventHelpers::IsActionTypeValid(ZObjectType_Sound, 11));
    EXPECT_TRUE(EventHelpers::IsActionTypeValid(ZObjectType_MusicSwitchContainer, 37));
    EXPECT_FALSE(EventHelpers::IsActionTypeValid(ZObjectType_MusicPlaylistContainer, 36));

    std::vector<ZEventActionType> types;
    EventHelpers::GetPossibleActionTypes(ZObjectType_State, types);
    EXPECT_EQ(types, std::vector<ZEventActionType>{SetState});
    EventHelpers::GetPossibleActionTypes(ZObjectType_Folder, types);
    EXPECT_EQ(types, std::vector<ZEventActionType>{SetState}) << "untouched for a type without actions";
    EventHelpers::GetPossibleActionTypes(ZObjectType_RandomSequenceContainer, types);
    EXPECT_EQ(types.front(), Play);
    EXPECT_EQ(types.back(), ResetPlaylist);

    ZEventActionType type = None;
    ASSERT_TRUE(EventHelpers::GetDefaultActionTypeForTarget(ZObjectType_MusicTrack, type));
    EXPECT_EQ(type, Mute);
    ASSERT_TRUE(EventHelpers::GetDefaultActionTypeForTarget(ZObjectType_Event, type));
    EXPECT_EQ(type, PlayEvent);
    EXPECT_FALSE(EventHelpers::GetDefaultActionTypeForTarget(ZObjectType_Folder, type));
    ZEventActionScope scope = Scope_All;
    ASSERT_TRUE(EventHelpers::GetDefaultScopeForActionType(Seek, scope));
    EXPECT_EQ(scope, Scope_One);
}

namespace
{
class ActionObjects : public ktest::KernelFixture
{
protected:
    ActionObjects()
    {
        m_classes.Declare(mtest::ClassIdOf<ZObjectType_Action>(),
                          R"(<Property Name="ActionType" Type="int16"><DefaultValue>1</DefaultValue></Property>)");
        m_classes.Declare(mtest::ClassIdOf<ZObjectType_Sound>(),
                          R"(<Property Name="ActionType" Type="int16"><DefaultValue>14</DefaultValue></Property>)");
        m_action.Attach(new mtest::TestEventAction());
        m_action->ResetToDeclaredDefaults();
        m_sound.Attach(new mtest::TestSound());
        m_sound->ResetToDeclaredDefaults();
    }
    mtest::TestClasses m_classes;
    CSmartPtr<IZObject> m_action;
    CSmartPtr<IZObject> m_sound;
};
} // namespace

TEST_F(ActionObjects, ActionsAreReadAndWrittenThroughTheirStoredValue)
{
    EventHelpers::SetActionType(m_action.Get(), ResetBusVolume, Scope_One);
    EXPECT_EQ(EventHelpers::GetActionType(m_action.Get()), 14);
    EXPECT_EQ(EventHelpers::GetFadeCurveProperty(m_action.Get()), ROString("FadeOutCurve"));
    EXPECT_EQ(EventHelpers::GetPossibleElementTypes(m_action.Get()).count(ZObjectType_AuxBus), 1u);
    ZEventActionType type = None;
    ZEventActionScope scope = Scope_None;
    ASSERT_TRUE(EventHelpers::GetActionTypeScope(m_action.Get(), type, scope));
    EXPECT_EQ(std::make_pair(type, scope), std::make_pair(ResetBusVolume, Scope_One));

    EventHelpers::SetActionType(m_action.Get(), SetState, Scope_One);
    EXPECT_TRUE(EventHelpers::GetFadeCurveProperty(m_action.Get()).empty());
    EventHelpers::SetActionType(m_action.Get(), Mute, Scope_All);
    EXPECT_EQ(EventHelpers::GetActionType(m_action.Get()), 0) << "a pair without a value stores 0";

    // Not an action: nothing, whatever it stores.
    EXPECT_FALSE(EventHelpers::GetActionTypeScope(m_sound.Get(), type, scope));
    EXPECT_TRUE(EventHelpers::GetPossibleElementTypes(m_sound.Get()).empty());
    EXPECT_TRUE(EventHelpers::GetFadeCurveProperty(m_sound.Get()).empty());
    EXPECT_TRUE(EventHelpers::GetPossibleElementTypes(nullptr).empty());
}
