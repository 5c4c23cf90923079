#pragma once
// The tables behind event actions: names of action types and scopes, the stored action value of
// each allowed (type, scope) pair, the object types each action type may target, and the fade
// curve property of each stored value. Built during the library's start; read-only afterwards.
#include <cstdint>
#include <set>

#include "base/strings/ROString.h"
#include "base/strings/StdStr.h"
#include "core/objectmodel/ZObjectType.h"

namespace ZEventActionEnum
{
enum ZEventActionType : std::int32_t
{
    None = 0,
    Play = 1,
    Stop = 2,
    Mute = 3,
    UnMute = 4,
    Pause = 5,
    Resume = 6,
    ChangeBusVolume = 7,
    ChangeVolume = 8,
    ChangePitch = 9,
    ResetBusVolume = 10,
    ResetVolume = 11,
    ResetPitch = 12,
    UseState = 13,
    UnUseState = 14,
    SetState = 15,
    SetSwitch = 16,
    BypassFX = 17,
    UnBypassFX = 18,
    ChangeLPF = 19,
    ResetLPF = 20,
    ChangeHPF = 21,
    ResetHPF = 22,
    ResetBypassFX = 23,
    Break = 24,
    Trigger = 25,
    Seek = 26,
    SetGameParameter = 27,
    ResetGameParameter = 28,
    Release = 29,
    PlayEvent = 30,
    ResetPlaylist = 31,
};

enum ZEventActionScope : std::int32_t
{
    Scope_None = 0,
    Scope_One = 1,
    Scope_All = 2,
    Scope_AllExcept = 3,
};
} // namespace ZEventActionEnum

namespace EventActionTables
{
using ActionTypeSet = std::set<ZEventActionEnum::ZEventActionType>;
using ObjectTypeSet = std::set<ZObjectType>;

// The name of an action type or scope; empty for a value without a name.
CStdStr<wchar_t> GetTypeName(ZEventActionEnum::ZEventActionType in_type);
CStdStr<wchar_t> GetScopeName(ZEventActionEnum::ZEventActionScope in_scope);
// The type or scope of an exact, case-sensitive name; -1 when none.
std::int32_t GetTypeFromName(const CStdStr<wchar_t>& in_name);
std::int32_t GetScopeFromName(const CStdStr<wchar_t>& in_name);

// The stored action value of a pair; 0 for a pair that has none (such as Stop with AllExcept).
std::int32_t GetActionValue(ZEventActionEnum::ZEventActionType in_type, ZEventActionEnum::ZEventActionScope in_scope);
// The pair of a stored value; None and None for a value not in the table.
void GetTypeAndScope(std::int32_t in_value, ZEventActionEnum::ZEventActionType& out_type,
                     ZEventActionEnum::ZEventActionScope& out_scope);
// The first scope the type allows (One wherever it exists); false when the type has no pair.
bool GetDefaultScope(ZEventActionEnum::ZEventActionType in_type, ZEventActionEnum::ZEventActionScope& out_scope);

// The object types the action type may target; empty for None and unknown types.
const ObjectTypeSet& GetAllowedTargets(ZEventActionEnum::ZEventActionType in_type);
// The action types that may target the object type; empty when none may.
const ActionTypeSet& GetAllowedActionTypes(ZObjectType in_objectType);
// The smallest action type allowed on the object type; false when none is.
bool GetDefaultActionType(ZObjectType in_objectType, ZEventActionEnum::ZEventActionType& out_type);
// Whether the stored value's action type may target the object type.
bool IsActionValueValid(std::int32_t in_value, ZObjectType in_objectType);
// "FadeInCurve" or "FadeOutCurve" for the stored value; the empty name when it has no fade curve.
ROString GetFadeCurveProperty(std::int32_t in_value);
} // namespace EventActionTables
