#pragma once
// The vocabulary of event actions as the editors, the importer, the bridge and bank generation
// read it: the stored "ActionType" value split into action type and scope and back, their text
// forms, the object types each action type may target and the fade curve of each stored value.
// Every answer comes from the one set of tables in EventActionTables.
#include <cstdint>
#include <utility>
#include <vector>

#include "core/objectmodel/ZObjectSmartPtr.h"
#include "core/services/globals/EventActionTables.h"

class IZEvent;
class IZEventAction;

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

// A new action as the last child of the event, its stored value set as part of its creation;
// one undo step named "Add Action" and the action's display text. Null, nothing done, for a
// null event or an action the event refuses (which is then deleted again).
ZObjectSmartPtr AddAction(IZObject* in_pEvent, std::int16_t in_value);
// The same with the pair's stored value (0 for a pair that has none).
ZObjectSmartPtr AddAction(IZObject* in_pEvent, ZEventActionType in_type, ZEventActionScope in_scope);
// A new exception as the last child of the action, naming the target; one undo step named
// "Add Exception" and the exception's display text. Null, nothing done, when either is null.
ZObjectSmartPtr AddException(IZObject* in_pAction, IZObject* in_pTarget);

// Appends the action's resolved target, then the resolved target of each exception in order;
// nothing for null or a non-action, and nothing for a reference that does not resolve.
void GetActionObjects(const IZObject* in_pAction, std::vector<IZObject*>& io_objects);
// GetActionObjects of each action of the event, in order; with a filter other than None only the
// actions of that type. Nothing for null or a non-event.
void GetEventObjects(const IZObject* in_pEvent, std::vector<IZObject*>& io_objects, ZEventActionType in_filter);
// Appends the action's "Target" record (resolved or not), then each exception's that has one.
void GetActionReferences(const IZObject* in_pAction, std::vector<CSmartPtr<IObjectReference>>& io_refs);
// Appends, once each, every live event with an action or an exception whose "Target" names the
// object; events being loaded or deleted are left out.
void GetEventsReferencingTarget(const IZObject* in_pObject, std::vector<IZObject*>& io_events);

// Whether posting the action can post the event: a Post Event action whose target is the
// event or an event with such an action, however deep. Cycles among other events end the walk.
// False for null arguments.
bool ActionLeadsToEvent(const IZEventAction* in_pAction, const IZEvent* in_pEvent);
// Whether the action's resolved target leads to the object (any action type); false for null
// arguments or an action without target.
bool ActionLeadsToObject(const IZEventAction* in_pAction, const IZObject* in_pObject);
// Whether the event is the object or one of its actions leads to it; false for a null event.
bool EventLeadsToObject(const IZEvent* in_pEvent, const IZObject* in_pObject);
// Whether playing a can act on or play b: a is b, or a is an event whose action leads to b, or a
// is a music container or segment whose child does. Containment of other objects does not
// count. Every walk ends, also through cycles of events; false for null arguments.
bool ObjectLeadsToObject(const IZObject* in_pFrom, const IZObject* in_pTo);
} // namespace EventHelpers
