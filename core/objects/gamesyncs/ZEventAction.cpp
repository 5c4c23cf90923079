#include "core/objects/gamesyncs/ZEventAction.h"

#include "base/strings/DisplayText.h"
#include "core/editing/events/EventHelpers.h"
#include "core/editing/gameparams/RTPCHelpers.h"
#include "core/objectmodel/ObjectTypeTable.h"
#include "core/objectmodel/ZObjectFactory.h"
#include "core/objects/gamesyncs/ControlInputCore.h"
#include "core/objects/gamesyncs/EventActionNotify.h"
#include "core/objects/gamesyncs/IZEvent.h"
#include "core/repository/helpers/ZObjectPropertyAccess.h"
#include "core/repository/helpers/ZObjectTypeNames.h"
#include "core/repository/notify/INotifyMgr.h"
#include "core/repository/undo/AutoComplexUndo.h"
#include "core/repository/undo/ComplexUndoEvent.h"
#include "core/repository/undo/IUndoMgr.h"
#include "core/services/constants/PropNames.h"
#include "core/services/constants/RefNames.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"

namespace
{
const std::uint32_t& ActionClassId()
{
    static const std::uint32_t s_classId = GetZObjectTypeInfo(ZObjectType_Action)->ClassId();
    return s_classId;
}

constexpr std::int32_t kActionReasonReannounce = 512;
constexpr std::int32_t kActionValueSetGameParameter = 38;

PropertyDescriptor ActionShared(const ROString& in_name)
{
    return PropertyDescriptor(GUID{}, in_name);
}

std::int32_t ActionStoredValue(const IZObject& in_action)
{
    za::Variant value;
    if (!in_action.GetValue(ActionShared(PropNames::ActionType), value) || !za::VariantChangeType(value, za::VT_I2))
        return 0;
    return value.m_value.i2;
}

bool ActionIsUndoBusy()
{
    return IUndoMgr::m_instance && IUndoMgr::m_instance->IsBusy();
}

void ActionSendElementParam(const ZObjNotify::ZObjectNotifyParam& in_param)
{
    if (INotifyMgr* pMgr = INotifyMgr::m_pInstance)
        pMgr->Notify(ZObjNotify::Channel(), const_cast<ZObjNotify::ZObjectNotifyParam*>(&in_param));
}
} // namespace

void EventActionNotify::FireElementChange(IZObject* in_pAction, const GUID& in_old, const GUID& in_new)
{
    if (in_old == GUID{} && in_new == GUID{})
        return;
    if (ZObjNotify::CanNotify(in_pAction))
    {
        if (in_old == GUID{} || in_new == GUID{})
        {
            ZObjNotify::ZActionElementParam param(
                in_old == GUID{} ? ZObjNotify::rosElementAdded : ZObjNotify::rosElementRemoved, in_pAction);
            param.m_element = in_old == GUID{} ? in_new : in_old;
            ActionSendElementParam(param);
        }
        else
        {
            ZObjNotify::ZActionElementChangeParam param(ZObjNotify::rosElementChanged, in_pAction);
            param.m_previousElement = in_old;
            param.m_newElement = in_new;
            ActionSendElementParam(param);
        }
    }
}

ZEventAction::ZEventAction(std::uint32_t in_creationFlags) : Base(&ActionClassId(), in_creationFlags) {}

IZObject::ShortIdMode ZEventAction::GetShortIdMode() const
{
    return static_cast<IZObject::ShortIdMode>(GetShortIdModeOfType(ZObjectType_Action, GetCreationFlags()));
}

ZEventActionEnum::ZEventActionType ZEventAction::GetActionType() const
{
    return EventHelpers::ToActionTypeScope(ActionStoredValue(*this)).first;
}

ZEventActionEnum::ZEventActionScope ZEventAction::GetActionScope() const
{
    return EventHelpers::ToActionTypeScope(ActionStoredValue(*this)).second;
}

bool ZEventAction::IsGlobal() const
{
    za::Variant value;
    return GetValue(ActionShared(PropNames::Scope), value) && za::VariantChangeType(value, za::VT_I4) &&
           value.m_value.i4 == 1;
}

void ZEventAction::SetGlobal(bool in_bGlobal)
{
    SetValue(ActionShared(PropNames::Scope), za::Variant(static_cast<std::int16_t>(in_bGlobal ? 1 : 0)));
}

void ZEventAction::RefreshTypeValid() const
{
    if ((GetStateFlags() & IPropertySet::State_Loading) != 0 || IsTemporary())
        return;
    const bool bKnown = IsActionTypeKnown();
    if (m_typeValid != bKnown)
        m_typeValid = bKnown;
}

bool ZEventAction::IsActionTypeValid() const
{
    RefreshTypeValid();
    return m_typeValid;
}

bool ZEventAction::IsActionTypeKnown() const
{
    return static_cast<std::uint32_t>(GetActionType()) <= 31u;
}

bool ZEventAction::IsIncludedOnPlatform(const GUID& in_platform) const
{
    if (!IsActionTypeValid())
        return false;
    if (HasProperty(PropNames::Inclusion) && !IsIncluded(in_platform, false))
        return false;
    if (!IsParentIncluded(in_platform))
        return false;
    if (GetActionScope() != ZEventActionEnum::Scope_One)
        return true;
    CSmartPtr<IObjectReference> ref;
    GetReference(ref, ActionShared(RefNames::Target));
    CSmartPtr<IZObject> target;
    if (ref)
        ref->GetTarget(target);
    return target && target->IsIncluded(in_platform, true);
}

bool ZEventAction::IsTargetTypeAllowed(ZObjectType in_type) const
{
    return EventHelpers::GetPossibleElementTypes(GetActionType()).count(in_type) != 0;
}

bool ZEventAction::GetValue(const PropertyDescriptor& in_desc, za::Variant& out_value) const
{
    if (in_desc.name == PropNames::Scope)
    {
        switch (GetActionType())
        {
        case ZEventActionEnum::Play:
        case ZEventActionEnum::SetSwitch: out_value = za::Variant(static_cast<std::int16_t>(0)); return true;
        case ZEventActionEnum::UseState:
        case ZEventActionEnum::UnUseState:
        case ZEventActionEnum::SetState: out_value = za::Variant(static_cast<std::int16_t>(1)); return true;
        default: break;
        }
    }
    return Base::GetValue(in_desc, out_value);
}

bool ZEventAction::CanStoreActionType(const PropertyDescriptor& in_desc, const za::Variant& in_value) const
{
    if (!HasProperty(in_desc.name))
        return (GetStateFlags() & IPropertySet::State_CreateOnDemand) != 0;
    za::Variant current;
    GetValue(in_desc, current);
    if (current == in_value && in_value.m_vt != za::VT_EMPTY)
        return false;
    za::Variant converted(in_value);
    if (converted.m_vt != current.m_vt && (GetStateFlags() & IPropertySet::State_ConvertTypes) != 0 &&
        converted.m_vt != za::VT_EMPTY && current.m_vt != za::VT_EMPTY)
        za::VariantChangeType(converted, current.m_vt);
    return converted.m_vt == current.m_vt || converted.m_vt == za::VT_EMPTY || current.m_vt == za::VT_EMPTY;
}

void ZEventAction::ClearTarget()
{
    static_cast<IZObject*>(this)->SetReference(ActionShared(RefNames::Target), GUID{}, CStdStr<wchar_t>());
}

bool ZEventAction::SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value)
{
    const CSmartPtr<IZObject> hold(this);
    AutoComplexUndo group;
    if (IsUndoEnabled())
        group.Open(new ComplexUndoWithLastEventName());
    const bool bReplaying = ActionIsUndoBusy() || (GetStateFlags() & IPropertySet::State_Loading) != 0;
    if (in_desc.name == PropNames::ActionType && !bReplaying)
    {
        za::Variant current;
        GetValue(ActionShared(PropNames::ActionType), current);
        if (!(current == in_value))
        {
            // The side effects are recorded before the store, so a value the store would refuse
            // must not get that far.
            if (!CanStoreActionType(in_desc, in_value))
                return false;
            za::Variant decoded(in_value);
            const std::int32_t newValue = za::VariantChangeType(decoded, za::VT_I4) ? decoded.m_value.i4 : 0;
            if (EventHelpers::ToActionTypeScope(newValue).second == ZEventActionEnum::Scope_All)
                ClearTarget();
            else
                DeleteAllChildren();
            if (!IsTargetValidForActionType(newValue, nullptr))
                ClearTarget();
        }
    }
    const bool bStored = Base::SetValue(in_desc, in_value);
    if (!bStored)
        return false;
    if (in_desc.name == PropNames::Scope)
    {
        ZObjNotify::FireObjectNotification(ZObjNotify::rosActionIsGlobalChanged, this);
    }
    else if (in_desc.name == PropNames::ActionType)
    {
        ZObjNotify::FireObjectNotification(ZObjNotify::rosDynamicNameChanged, this);
        FireValidityChanged();
        ZObjNotify::FireObjectNotification(ZObjNotify::rosActionTypeChanged, this);
        ZObjNotify::FireObjectNotification(ZObjNotify::rosObjectSubTypeChanged, this);
    }
    else if (in_desc.name == PropNames::AbsoluteOrRelative)
    {
        NotifyPropertyChanged(PropertyDescriptor(in_desc.platform, PropNames::GameParameterValue),
                              kActionReasonReannounce);
    }
    return true;
}

bool ZEventAction::GetPropertyRange(const ROString& in_name, za::Variant& out_min, za::Variant& out_max) const
{
    if (in_name == PropNames::GameParameterValue)
    {
        double low = 0.0;
        double high = 0.0;
        if (RTPCHelpers::GameParameterToActionRange(this, low, high))
        {
            out_min = za::Variant(low);
            out_max = za::Variant(high);
            return true;
        }
    }
    return Base::GetPropertyRange(in_name, out_min, out_max);
}

bool ZEventAction::IsLinked(const PropertyDescriptor& in_desc) const
{
    if (in_desc.name == PropNames::Inclusion)
        return Base::IsLinked(in_desc);
    return true;
}

void ZEventAction::ForwardToChildren(std::set<CStdStr<wchar_t>>& io_files)
{
    if (GetActionType() != ZEventActionEnum::Play)
        return;
    CSmartPtr<IObjectReference> ref;
    GetReference(ref, ActionShared(RefNames::Target));
    CSmartPtr<IZObject> target;
    if (ref)
        ref->GetTarget(target);
    if (target)
        target->ForwardToChildren(io_files);
}

bool ZEventAction::AnyChildTrue()
{
    if (GetActionType() != ZEventActionEnum::Play)
        return false;
    CSmartPtr<IObjectReference> ref;
    GetReference(ref, ActionShared(RefNames::Target));
    CSmartPtr<IZObject> target;
    if (ref)
        ref->GetTarget(target);
    return target && target->AnyChildTrue();
}

bool ZEventAction::CopyTo(IZObject* in_pTarget, bool in_bWithChildren)
{
    auto* pDestination = dynamic_cast<ZEventAction*>(in_pTarget);
    if (!pDestination || !Base::CopyTo(in_pTarget, in_bWithChildren))
        return false;
    pDestination->PushStateFlags(IPropertySet::State_UndoOff);
    pDestination->m_typeValid = m_typeValid;
    pDestination->PopStateFlags(IPropertySet::State_UndoOff);
    return true;
}

CStdStr<wchar_t> ZEventAction::GetDynamicName() const
{
    const CStdStr<wchar_t> typeText = ZObjectHelpers::ConvertActionTypeToString(this);
    CSmartPtr<IObjectReference> ref;
    GetReference(ref, ActionShared(RefNames::Target));
    CStdStr<wchar_t> text;
    if (ref)
        text.Format(L"%s - %s", typeText.c_str(), ref->GetTargetName().c_str());
    else if (GetActionScope() == ZEventActionEnum::Scope_All)
        text.Format(L"%s - %u exception(s)", typeText.c_str(), GetChildCount());
    else
        text.Format(L"%s - (no object)", typeText.c_str());
    return text;
}

bool ZEventAction::IsValidReferenceTarget(const ROString& in_name, IZObject* in_pTarget) const
{
    if (!(in_name == RefNames::Target))
        return Base::IsValidReferenceTarget(in_name, in_pTarget);
    if (!in_pTarget)
        return true;
    if (GetActionScope() == ZEventActionEnum::Scope_All)
        return false;
    return IsTargetTypeAllowed(in_pTarget->GetType()) &&
           !EventHelpers::ObjectLeadsToObject(in_pTarget, GetParent());
}

void ZEventAction::GetRestrictedTypes(const ROString& in_name, std::set<ZObjectType>& io_types) const
{
    if (!(in_name == RefNames::Target))
        return Base::GetRestrictedTypes(in_name, io_types);
    if (!IsPropertyDeclared(RefNames::Target))
        return;
    const EventActionTables::ObjectTypeSet& types = EventHelpers::GetPossibleElementTypes(GetActionType());
    io_types.insert(types.begin(), types.end());
}

void ZEventAction::GetRestrictedCategories(const ROString& in_name, std::set<std::int32_t>& io_categories) const
{
    if (!(in_name == RefNames::Target))
        return Base::GetRestrictedCategories(in_name, io_categories);
    for (ZObjectType type : EventHelpers::GetPossibleElementTypes(GetActionType()))
        io_categories.insert(static_cast<std::int32_t>(ZObjectCategories::GetZObjectCategory(type)));
}

bool ZEventAction::IsTargetValidForActionType(std::int32_t in_value, std::vector<ValidationIssue>* io_pIssues) const
{
    if (EventHelpers::ToActionTypeScope(in_value).second != ZEventActionEnum::Scope_One)
        return true;
    const auto fail = [io_pIssues](const wchar_t* in_pszMessage) {
        if (io_pIssues)
            io_pIssues->push_back({PropertyDescriptor(GUID{}, ROString("TargetType")),
                                   ValidationIssue::Kind_InvalidProperty, StringHelp::Localize(in_pszMessage)});
        return false;
    };
    CSmartPtr<IObjectReference> ref;
    GetReference(ref, ActionShared(RefNames::Target));
    if (!ref)
        return fail(L"Target object is not specified.");
    CSmartPtr<IZObject> target;
    ref->GetTarget(target);
    if (!target)
    {
        switch (ref->GetStatus())
        {
        case ReferenceStatus_Missing: return fail(L"Target object is missing.");
        case ReferenceStatus_Unloaded: return fail(L"Target object is unloaded.");
        default: return fail(L"Target object could not be found.");
        }
    }
    if (EventHelpers::IsActionTypeValid(target->GetType(), in_value))
        return true;
    return fail(L"Target object type is incompatible with Action type.");
}

bool ZEventAction::IsPropertyValid(const PropertyDescriptor& in_desc, std::vector<ValidationIssue>* io_pIssues) const
{
    if (in_desc.name == RefNames::Target)
        return IsTargetValidForActionType(ActionStoredValue(*this), io_pIssues);
    if (in_desc.name == PropNames::GameParameterValue && ActionStoredValue(*this) == kActionValueSetGameParameter)
    {
        double low = 0.0;
        double high = 0.0;
        za::Variant value;
        if (!RTPCHelpers::GameParameterToActionRange(this, low, high) ||
            !GetValue(ActionShared(PropNames::GameParameterValue), value) || !za::VariantChangeType(value, za::VT_R8))
            return true;
        if (value.m_value.r8 > high || value.m_value.r8 < low)
        {
            if (io_pIssues)
                io_pIssues->push_back({ActionShared(PropNames::GameParameterValue), ValidationIssue::Kind_InvalidProperty,
                                       StringHelp::Localize(L"Game Parameter value is out of range.")});
            return false;
        }
    }
    return true;
}

bool ZEventAction::IsValid(const GUID& in_platform, std::vector<ValidationIssue>* io_pIssues) const
{
    return IsPropertyValid(PropertyDescriptor(in_platform, RefNames::Target), io_pIssues) &&
           IsPropertyValid(PropertyDescriptor(in_platform, PropNames::GameParameterValue), io_pIssues);
}

bool ZEventAction::IsTargetReference(const IObjectReference* in_pRef) const
{
    if (!in_pRef || !(in_pRef->GetPropertyName() == RefNames::Target))
        return false;
    CSmartPtr<IObjectReference> held;
    GetReference(held, PropertyDescriptor(in_pRef->GetPlatformGuid(), RefNames::Target));
    return held.Get() == in_pRef;
}

void ZEventAction::FireValidityChanged()
{
    const CSmartPtr<IZObject> hold(this);
    ZObjNotify::FireObjectNotification(ZObjNotify::rosValidityChanged, this);
    ZObjNotify::FireObjectNotification(ZObjNotify::rosActionValidChanged, this);
    if (IZObject* pParent = GetParent())
        ZObjNotify::FireObjectNotification(ZObjNotify::rosValidityChanged, pParent);
}

void ZEventAction::OnReferenceResolved(IObjectReference* in_pRef)
{
    Base::OnReferenceResolved(in_pRef);
    if (IsTargetReference(in_pRef))
        FireValidityChanged();
}

void ZEventAction::OnReferenceTargetRemoved(IObjectReference* in_pRef)
{
    if (IsTargetReference(in_pRef))
        FireValidityChanged();
    else
        Base::OnReferenceTargetRemoved(in_pRef);
}

void ZEventAction::OnReferenceChanged(const PropertyDescriptor& in_key, const IZObject::ReferenceData& in_old,
                                      const GUID& in_newTarget)
{
    Base::OnReferenceChanged(in_key, in_old, in_newTarget);
    if (!(in_key.name == RefNames::Target))
        return;
    EventActionNotify::FireElementChange(this, in_old.target, in_newTarget);
    FireValidityChanged();
    ZObjNotify::FireObjectNotification(ZObjNotify::rosDynamicNameChanged, this);
}

void ZEventAction::OnReferenceNotFound(IObjectReference* in_pRef)
{
    if (!IsTargetReference(in_pRef))
        Base::OnReferenceNotFound(in_pRef);
}

GUID ZEventAction::GetControlInputID() const
{
    CSmartPtr<IObjectReference> ref;
    GetReference(ref, ActionShared(RefNames::ControlInput));
    return ref ? ref->GetTargetGuid() : GUID{};
}

void ZEventAction::OnControlInputRangeChanged(const double* in_pOldMin, const double* in_pOldMax,
                                              const double* in_pNewMin, const double* in_pNewMax, int in_rescaleMode)
{
    if (!in_pOldMin || !in_pOldMax || !in_pNewMin || !in_pNewMax)
        return;
    const CSmartPtr<IZObject> hold(this);
    const PropertyDescriptor key(ControlInputCore::CurrentPlatform(), PropNames::GameParameterValue);
    za::Variant stored;
    double value = GetValue(key, stored) ? ControlInputCore::ToReal(stored) : 0.0;
    float offsetMin = 0.0f;
    float offsetMax = 0.0f;
    ZObjectHelpers::GetModifier(this, key, offsetMin, offsetMax);

    za::Variant relative;
    const bool bRelative = GetValue(ActionShared(PropNames::AbsoluteOrRelative), relative) &&
                           za::VariantChangeType(relative, za::VT_I4) && relative.m_value.i4 == 1;
    double oldLow = *in_pOldMin, oldHigh = *in_pOldMax, newLow = *in_pNewMin, newHigh = *in_pNewMax;
    if (bRelative)
    {
        oldHigh = *in_pOldMax - *in_pOldMin;
        oldLow = -oldHigh;
        newHigh = *in_pNewMax - *in_pNewMin;
        newLow = -newHigh;
    }
    const double width = newHigh - newLow;
    if (in_rescaleMode == 1)
    {
        const double oldWidth = oldHigh - oldLow;
        value = (value - oldLow) / oldWidth * width + newLow;
        const float factor = static_cast<float>(width / oldWidth);
        offsetMin *= factor;
        offsetMax *= factor;
    }
    else
    {
        double low = offsetMin;
        double high = offsetMax;
        if (!RTPCHelpers::ClampGameParameterActionValues(newLow, newHigh, width, value, low, high))
            return;
        offsetMin = static_cast<float>(low);
        offsetMax = static_cast<float>(high);
    }
    SetValue(key, za::Variant(value));
    ZObjectHelpers::SetModifier(this, key, offsetMin, offsetMax);
}

void ZEventAction::OnLoaded()
{
    PushStateFlags(IPropertySet::State_UndoOff);
    RefreshTypeValid();
    PopStateFlags(IPropertySet::State_UndoOff);
    Base::OnLoaded();
}
