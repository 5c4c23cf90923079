#include "core/editing/events/EventHelpers.h"

#include "core/objectmodel/IZObject.h"
#include "core/services/constants/PropNames.h"

namespace
{
bool IsAction(const IZObject* in_pObject)
{
    return in_pObject && in_pObject->GetType() == ZObjectType_Action;
}

const EventActionTables::ObjectTypeSet& EmptySet()
{
    static const EventActionTables::ObjectTypeSet s_empty;
    return s_empty;
}
} // namespace

CStdStr<wchar_t> EventHelpers::ActionType2String(ZEventActionType in_type)
{
    return EventActionTables::GetTypeName(in_type);
}

CStdStr<wchar_t> EventHelpers::ActionScope2String(ZEventActionScope in_scope)
{
    return EventActionTables::GetScopeName(in_scope);
}

std::int32_t EventHelpers::String2ActionType(const CStdStr<wchar_t>& in_text)
{
    return EventActionTables::GetTypeFromName(in_text);
}

std::int32_t EventHelpers::String2ActionScope(const CStdStr<wchar_t>& in_text)
{
    return EventActionTables::GetScopeFromName(in_text);
}

std::int16_t EventHelpers::ToActionTypePropValue(ZEventActionType in_type, ZEventActionScope in_scope)
{
    return static_cast<std::int16_t>(EventActionTables::GetActionValue(in_type, in_scope));
}

std::pair<ZEventActionEnum::ZEventActionType, ZEventActionEnum::ZEventActionScope> EventHelpers::ToActionTypeScope(
    std::int32_t in_value)
{
    std::pair<ZEventActionType, ZEventActionScope> pair;
    EventActionTables::GetTypeAndScope(in_value, pair.first, pair.second);
    return pair;
}

void EventHelpers::GetActionTypeScope(std::int32_t in_value, ZEventActionType& out_type, ZEventActionScope& out_scope)
{
    EventActionTables::GetTypeAndScope(in_value, out_type, out_scope);
}

bool EventHelpers::GetActionTypeScope(const IZObject* in_pAction, ZEventActionType& out_type,
                                      ZEventActionScope& out_scope)
{
    if (!IsAction(in_pAction))
        return false;
    GetActionTypeScope(GetActionType(in_pAction), out_type, out_scope);
    return true;
}

std::int16_t EventHelpers::GetActionType(const IZObject* in_pAction)
{
    za::Variant value;
    if (!in_pAction || !in_pAction->GetValue(PropertyDescriptor(GUID{}, PropNames::ActionType), value) ||
        !za::VariantChangeType(value, za::VT_I2))
        return 0;
    return value.m_value.i2;
}

void EventHelpers::SetActionType(IZObject* in_pAction, ZEventActionType in_type, ZEventActionScope in_scope)
{
    if (in_pAction)
        in_pAction->SetValue(PropertyDescriptor(GUID{}, PropNames::ActionType),
                             za::Variant(ToActionTypePropValue(in_type, in_scope)));
}

const EventActionTables::ObjectTypeSet& EventHelpers::GetPossibleElementTypes(ZEventActionType in_type)
{
    return EventActionTables::GetAllowedTargets(in_type);
}

const EventActionTables::ObjectTypeSet& EventHelpers::GetPossibleElementTypes(const IZObject* in_pAction)
{
    if (!IsAction(in_pAction))
        return EmptySet();
    return GetPossibleElementTypes(ToActionTypeScope(GetActionType(in_pAction)).first);
}

void EventHelpers::GetPossibleActionTypes(ZObjectType in_objectType, std::vector<ZEventActionType>& io_types)
{
    const EventActionTables::ActionTypeSet& types = EventActionTables::GetAllowedActionTypes(in_objectType);
    if (types.empty())
        return;
    io_types.assign(types.begin(), types.end());
}

bool EventHelpers::GetDefaultActionTypeForTarget(ZObjectType in_objectType, ZEventActionType& out_type)
{
    return EventActionTables::GetDefaultActionType(in_objectType, out_type);
}

bool EventHelpers::IsActionTypeValid(ZObjectType in_objectType, std::int32_t in_value)
{
    return EventActionTables::IsActionValueValid(in_value, in_objectType);
}

bool EventHelpers::GetDefaultScopeForActionType(const ZEventActionType& in_type, ZEventActionScope& out_scope)
{
    return EventActionTables::GetDefaultScope(in_type, out_scope);
}

ROString EventHelpers::GetFadeCurveProperty(const IZObject* in_pAction)
{
    if (!IsAction(in_pAction))
        return ROString();
    return EventActionTables::GetFadeCurveProperty(GetActionType(in_pAction));
}
