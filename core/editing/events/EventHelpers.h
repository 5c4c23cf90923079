#pragma once
// The vocabulary of event actions as the editors, the importer, the bridge and bank generation
// read it: the stored "ActionType" value split into action type and scope and back, their text
// forms, the object types each action type may target and the fade curve of each stored value.
// Every answer comes from the one set of tables in EventActionTables.
#include <cstdint>
#include <utility>
#include <vector>

#include "core/services/globals/EventActionTables.h"

class IZObject;

namespace EventHelpers
{
using ZEventActionEnum::ZEventActionScope;
using ZEventActionEnum::ZEventActionType;

// The exact text form; empty for a value outside the table.
CStdStr<wchar_t> ActionType2String(ZEventActionType in_type);
CStdStr<wchar_t> ActionScope2String(ZEventActionScope in_scope);
// By exact, case-sensitive comparison; -1 for any other text.
std::int32_t String2ActionType(const CStdStr<wchar_t>& in_text);
std::int32_t String2ActionScope(const CStdStr<wchar_t>& in_text);

// The stored value of a pair; 0 for a pair that has none.
std::int16_t ToActionTypePropValue(ZEventActionType in_type, ZEventActionScope in_scope);
// The pair of a stored value; (None, None) for a value not in the table.
std::pair<ZEventActionType, ZEventActionScope> ToActionTypeScope(std::int32_t in_value);
void GetActionTypeScope(std::int32_t in_value, ZEventActionType& out_type, ZEventActionScope& out_scope);
// False, outputs untouched, for null or an object that is not an action.
bool GetActionTypeScope(const IZObject* in_pAction, ZEventActionType& out_type, ZEventActionScope& out_scope);
// The action's stored "ActionType"; 0 when it has none.
std::int16_t GetActionType(const IZObject* in_pAction);
// Stores the pair's value (0 for a pair without one) through the property set, so it is
// recorded for undo and announced like any change.
void SetActionType(IZObject* in_pAction, ZEventActionType in_type, ZEventActionScope in_scope);

// The object types the action type may target; the shared empty set for None or unknown types.
const EventActionTables::ObjectTypeSet& GetPossibleElementTypes(ZEventActionType in_type);
// The same for the type an action holds; the empty set for null or a non-action.
const EventActionTables::ObjectTypeSet& GetPossibleElementTypes(const IZObject* in_pAction);
// Replaces the content with the action types that may target the object type, ascending; the
// vector is untouched when none may.
void GetPossibleActionTypes(ZObjectType in_objectType, std::vector<ZEventActionType>& io_types);
// The smallest of them; false, output untouched, when none may.
bool GetDefaultActionTypeForTarget(ZObjectType in_objectType, ZEventActionType& out_type);
bool IsActionTypeValid(ZObjectType in_objectType, std::int32_t in_value);
// One for every type but None (None for None); false, output untouched, for a type not in the table.
bool GetDefaultScopeForActionType(const ZEventActionType& in_type, ZEventActionScope& out_scope);
// "FadeInCurve" or "FadeOutCurve" for an action whose value has a fade; the empty name otherwise.
ROString GetFadeCurveProperty(const IZObject* in_pAction);
} // namespace EventHelpers
