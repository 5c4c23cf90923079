#include "core/objects/gamesyncs/ZEventActionException.h"

#include "base/strings/DisplayText.h"
#include "core/editing/events/EventHelpers.h"
#include "core/objectmodel/ObjectTypeTable.h"
#include "core/objects/gamesyncs/EventActionNotify.h"
#include "core/services/constants/RefNames.h"
#include "core/services/notifications/NotifyChannels.h"

namespace
{
const std::uint32_t& ExceptionClassId()
{
    static const std::uint32_t s_classId = GetZObjectTypeInfo(ZObjectType_EventActionException)->ClassId();
    return s_classId;
}
} // namespace

ZEventActionException::ZEventActionException(std::uint32_t in_creationFlags)
    : Base(&ExceptionClassId(), in_creationFlags)
{
}

IZObject::ShortIdMode ZEventActionException::GetShortIdMode() const
{
    return static_cast<IZObject::ShortIdMode>(
        GetShortIdModeOfType(ZObjectType_EventActionException, GetCreationFlags()));
}

CStdStr<wchar_t> ZEventActionException::GetDynamicName() const
{
    CSmartPtr<IObjectReference> ref;
    GetReference(ref, PropertyDescriptor(GUID{}, RefNames::Target));
    if (!ref)
        return StringHelp::Localize(L"Except (no object)");
    CStdStr<wchar_t> text;
    text.Format(L"Except %s", ref->GetTargetName().c_str());
    return text;
}

bool ZEventActionException::IsValidReferenceTarget(const ROString& in_name, IZObject* in_pTarget) const
{
    if (!(in_name == RefNames::Target))
        return Base::IsValidReferenceTarget(in_name, in_pTarget);
    IZObject* pAction = GetParent();
    if (!in_pTarget || !pAction)
        return true;
    return EventHelpers::GetPossibleElementTypes(pAction).count(in_pTarget->GetType()) != 0;
}

void ZEventActionException::GetRestrictedTypes(const ROString& in_name, std::set<ZObjectType>& io_types) const
{
    if (!(in_name == RefNames::Target))
        return Base::GetRestrictedTypes(in_name, io_types);
    if (IZObject* pAction = GetParent())
        pAction->GetRestrictedTypes(in_name, io_types);
}

void ZEventActionException::GetRestrictedCategories(const ROString& in_name,
                                                    std::set<std::int32_t>& io_categories) const
{
    if (!(in_name == RefNames::Target))
        return Base::GetRestrictedCategories(in_name, io_categories);
    if (IZObject* pAction = GetParent())
        pAction->GetRestrictedCategories(in_name, io_categories);
}

void ZEventActionException::OnReferenceChanged(const PropertyDescriptor& in_key, const IZObject::ReferenceData& in_old,
                                               const GUID& in_newTarget)
{
    Base::OnReferenceChanged(in_key, in_old, in_newTarget);
    IZObject* pAction = GetParent();
    if (!(in_key.name == RefNames::Target) || !pAction)
        return;
    EventActionNotify::FireElementChange(pAction, in_old.target, in_newTarget);
    ZObjNotify::FireObjectNotification(ZObjNotify::rosDynamicNameChanged, pAction);
}
