// The event action tables: stored values of (type, scope) pairs and back, allowed targets,
// defaults, and fade curves.
#include <gtest/gtest.h>

#include "core/services/constants/PropNames.h"
#include "core/services/globals/EventActionTables.h"

using namespace ZEventActionEnum;
using namespace EventActionTables;

namespace
{
TEST(EventActionTables, StoredValuesOfPairsAndBack)
{
    struct Case
    {
        ZEventActionType type;
        ZEventActionScope scope;
        int value;
    };
    const Case cases[] = {{None, Scope_None, 0}, {Play, Scope_One, 1},           {Stop, Scope_All, 3},
                          {UnMute, Scope_All, 6}, {ResetBusVolume, Scope_All, 15}, {ResetBypassFX, Scope_All, 33},
                          {Seek, Scope_All, 37},  {ResetPlaylist, Scope_One, 42}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.value, GetActionValue(c.type, c.scope)) << c.value;
        ZEventActionType type;
        ZEventActionScope scope;
        GetTypeAndScope(c.value, type, scope);
        EXPECT_EQ(c.type, type) << c.value;
        EXPECT_EQ(c.scope, scope) << c.value;
    }
    // Pairs without a stored value, and values without a pair.
    EXPECT_EQ(0, GetActionValue(Stop, Scope_AllExcept));
    EXPECT_EQ(0, GetActionValue(Play, Scope_All));
    for (int value : {99, 43, -1})
    {
        ZEventActionType type = Play;
        ZEventActionScope scope = Scope_One;
        GetTypeAndScope(value, type, scope);
        EXPECT_EQ(None, type);
        EXPECT_EQ(Scope_None, scope);
    }
    // Every value 0..42 maps back to the pair that gives it.
    for (int value = 0; value <= 42; ++value)
    {
        ZEventActionType type;
        ZEventActionScope scope;
        GetTypeAndScope(value, type, scope);
        EXPECT_EQ(value, GetActionValue(type, scope));
    }
}

TEST(EventActionTables, NamesAreExactAndBothWays)
{
    EXPECT_EQ(CStdStr<wchar_t>(L"ResetPlaylist"), GetTypeName(ResetPlaylist));
    EXPECT_EQ(CStdStr<wchar_t>(L"SetGameParameter"), GetTypeName(SetGameParameter));
    EXPECT_EQ(CStdStr<wchar_t>(L"AllExcept"), GetScopeName(Scope_AllExcept));
    EXPECT_TRUE(GetTypeName(ZEventActionType(32)).empty());
    EXPECT_EQ(1, GetTypeFromName(L"Play"));
    EXPECT_EQ(-1, GetTypeFromName(L"play"));
    EXPECT_EQ(2, GetScopeFromName(L"All"));
    EXPECT_EQ(-1, GetScopeFromName(L""));
    for (int type = 0; type < 32; ++type)
        EXPECT_EQ(type, GetTypeFromName(GetTypeName(ZEventActionType(type))));
}

TEST(EventActionTables, TargetsAndDefaults)
{
    EXPECT_TRUE(GetAllowedTargets(ChangeBusVolume).count(ZObjectType_Bus));
    EXPECT_FALSE(GetAllowedTargets(ChangeBusVolume).count(ZObjectType_Sound));
    EXPECT_TRUE(GetAllowedTargets(Seek).count(ZObjectType_MusicSegment));
    EXPECT_FALSE(GetAllowedTargets(Seek).count(ZObjectType_MusicPlaylistContainer));
    EXPECT_FALSE(GetAllowedTargets(Play).count(ZObjectType_ActorMixer));
    EXPECT_FALSE(GetAllowedTargets(Play).count(ZObjectType_Bus));
    EXPECT_TRUE(GetAllowedTargets(Mute).count(ZObjectType_MusicTrack));
    EXPECT_FALSE(GetAllowedTargets(Stop).count(ZObjectType_MusicTrack));
    EXPECT_TRUE(GetAllowedTargets(None).empty());

    ZEventActionType type = None;
    ASSERT_TRUE(GetDefaultActionType(ZObjectType_Sound, type));
    EXPECT_EQ(Play, type);
    ASSERT_TRUE(GetDefaultActionType(ZObjectType_Bus, type));
    EXPECT_EQ(Stop, type);
    EXPECT_FALSE(GetDefaultActionType(ZObjectType_Project, type));

    ZEventActionScope scope = Scope_All;
    ASSERT_TRUE(GetDefaultScope(Stop, scope));
    EXPECT_EQ(Scope_One, scope);
    ASSERT_TRUE(GetDefaultScope(None, scope));
    EXPECT_EQ(Scope_None, scope);
    EXPECT_FALSE(GetDefaultScope(ZEventActionType(40), scope));

    EXPECT_TRUE(IsActionValueValid(42, ZObjectType_RandomSequenceContainer));
    EXPECT_FALSE(IsActionValueValid(42, ZObjectType_Sound));
    EXPECT_TRUE(IsActionValueValid(11, ZObjectType_AuxBus));
}

TEST(EventActionTables, FadeCurves)
{
    EXPECT_TRUE(GetFadeCurveProperty(42).empty());
    EXPECT_EQ(PropNames::FadeOutCurve, GetFadeCurveProperty(39));
    EXPECT_EQ(PropNames::FadeInCurve, GetFadeCurveProperty(11));
    EXPECT_EQ(PropNames::FadeInCurve, GetFadeCurveProperty(1));
    EXPECT_EQ(PropNames::FadeOutCurve, GetFadeCurveProperty(3));
    EXPECT_TRUE(GetFadeCurveProperty(0).empty());
    EXPECT_TRUE(GetFadeCurveProperty(20).empty());
}
} // namespace
