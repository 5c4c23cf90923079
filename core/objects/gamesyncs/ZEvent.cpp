#include "core/objects/gamesyncs/ZEvent.h"

#include <limits>

#include "base/strings/DisplayText.h"
#include "core/editing/events/EventHelpers.h"
#include "core/objectmodel/ObjectTypeTable.h"
#include "core/objects/gamesyncs/IZEventAction.h"
#include "core/repository/helpers/ZObjectPropertyAccess.h"
#include "core/services/constants/PropNames.h"
#include "core/services/constants/RefNames.h"

namespace
{
const std::uint32_t& EventClassId()
{
    static const std::uint32_t s_classId = GetZObjectTypeInfo(ZObjectType_Event)->ClassId();
    return s_classId;
}

constexpr std::uint32_t kEventFlagNotVisible = 0x10;

bool EventReadReal(const IZObject* in_pObject, const PropertyDescriptor& in_desc, double& out_value)
{
    za::Variant value;
    if (!in_pObject->GetValue(in_desc, value) || !za::VariantChangeType(value, za::VT_R8))
        return false;
    out_value = value.m_value.r8;
    return true;
}
} // namespace

ZEvent::ZEvent(std::uint32_t in_creationFlags) : Base(&EventClassId(), in_creationFlags) {}

IZObject::ShortIdMode ZEvent::GetShortIdMode() const
{
    return static_cast<IZObject::ShortIdMode>(GetShortIdModeOfType(ZObjectType_Event, GetCreationFlags()));
}

void ZEvent::SetName(const CStdStr<wchar_t>& in_name)
{
    Base::SetName(in_name);
    if (GetShortIdMode() >= IZObject::ShortId_NameInType)
        UpdateShortId(false);
}

bool ZEvent::GetPropertyFlags(const ROString& in_name, std::uint32_t& out_flags) const
{
    if (!Base::GetPropertyFlags(in_name, out_flags))
        return false;
    if (in_name == PropNames::Inclusion)
        out_flags |= kEventFlagNotVisible;
    return true;
}

void ZEvent::GetDuration(const GUID& in_platform, std::int32_t in_mode, std::int32_t& out_kind, float& out_min,
                         float& out_max)
{
    out_min = 0.0f;
    out_max = 0.0f;
    if (GetChildCount() == 0)
        return;
    bool bMaySkip = true;
    std::vector<CSmartPtr<IZObject>> children;
    GetChildren(children);
    for (const CSmartPtr<IZObject>& child : children)
    {
        const auto* pAction = dynamic_cast<const IZEventAction*>(child.Get());
        if (!pAction || !child->IsIncluded(in_platform, true) || pAction->GetActionType() != ZEventActionEnum::Play)
            continue;
        float lowDelay = 0.0f;
        float highDelay = 0.0f;
        const PropertyDescriptor delayKey(in_platform, PropNames::Delay);
        double delay = 0.0;
        if (EventReadReal(child.Get(), delayKey, delay))
        {
            float offsetMin = 0.0f;
            float offsetMax = 0.0f;
            ZObjectHelpers::GetModifier(child.Get(), delayKey, offsetMin, offsetMax);
            lowDelay = static_cast<float>(delay) + offsetMin;
            highDelay = static_cast<float>(delay) + offsetMax;
        }
        double probability = 0.0;
        bMaySkip = bMaySkip && EventReadReal(child.Get(), PropertyDescriptor(in_platform, PropNames::Probability),
                                             probability) &&
                   probability < 100.0;

        CSmartPtr<IObjectReference> ref;
        child->GetReference(ref, PropertyDescriptor(GUID{}, RefNames::Target));
        CSmartPtr<IZObject> target;
        if (ref)
            ref->GetTarget(target);
        if (!target || !target->IsIncluded(in_platform, false))
            continue;
        float targetMin = 0.0f;
        float targetMax = 0.0f;
        target->GetDuration(in_platform, in_mode, out_kind, targetMin, targetMax);
        if (out_kind == 2)
        {
            out_min = std::numeric_limits<float>::max();
            out_max = std::numeric_limits<float>::max();
            return;
        }
        if (targetMin > 0.0f)
            targetMin += lowDelay;
        if (targetMax > 0.0f)
            targetMax += highDelay;
        out_min = std::max(out_min, targetMin);
        out_max = std::max(out_max, targetMax);
    }
    if (bMaySkip)
        out_min = 0.0f;
}

bool ZEvent::CanAddChild(IZObject* in_pChild) const
{
    const auto* pAction = dynamic_cast<const IZEventAction*>(in_pChild);
    return pAction && in_pChild->GetType() == ZObjectType_Action && !EventHelpers::ActionLeadsToEvent(pAction, this);
}

bool ZEvent::IsValid(const GUID& in_platform, std::vector<ValidationIssue>* io_pIssues) const
{
    if (GetChildCount() == 0)
    {
        if (io_pIssues)
            io_pIssues->push_back({PropertyDescriptor(GUID{}, ROString()), ValidationIssue::Kind_EventEmpty,
                                   StringHelp::Localize(L"Event is empty.")});
        return false;
    }
    std::vector<CSmartPtr<IZObject>> children;
    GetChildren(children);
    for (const CSmartPtr<IZObject>& child : children)
    {
        if (child->IsValid(in_platform, io_pIssues))
            continue;
        if (io_pIssues)
            io_pIssues->push_back({PropertyDescriptor(GUID{}, ROString()), ValidationIssue::Kind_EventHasInvalidAction,
                                   StringHelp::Localize(L"Event contains invalid actions.")});
        return false;
    }
    return true;
}
