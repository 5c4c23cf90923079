// What events and actions act on, and which events act on an object.
#include <set>

#include "core/editing/events/EventHelpers.h"
#include "core/repository/IObjectReferenceMgr.h"
#include "core/services/constants/RefNames.h"

namespace
{
CSmartPtr<IObjectReference> EventQueryTargetRef(const IZObject* in_pObject)
{
    CSmartPtr<IObjectReference> ref;
    in_pObject->GetReference(ref, PropertyDescriptor(GUID{}, RefNames::Target));
    return ref;
}

void EventQueryAppendTarget(const IZObject* in_pObject, std::vector<IZObject*>& io_objects)
{
    const CSmartPtr<IObjectReference> ref = EventQueryTargetRef(in_pObject);
    CSmartPtr<IZObject> target;
    if (ref)
        ref->GetTarget(target);
    // The repository owns the object; the caller uses the list at once.
    if (target)
        io_objects.push_back(target.Get());
}
} // namespace

void EventHelpers::GetActionObjects(const IZObject* in_pAction, std::vector<IZObject*>& io_objects)
{
    if (!in_pAction || in_pAction->GetType() != ZObjectType_Action)
        return;
    EventQueryAppendTarget(in_pAction, io_objects);
    for (const IZObject* pChild : in_pAction->GetChildList())
        EventQueryAppendTarget(pChild, io_objects);
}

void EventHelpers::GetEventObjects(const IZObject* in_pEvent, std::vector<IZObject*>& io_objects,
                                   ZEventActionType in_filter)
{
    if (!in_pEvent || in_pEvent->GetType() != ZObjectType_Event)
        return;
    for (const IZObject* pChild : in_pEvent->GetChildList())
    {
        if (in_filter != ZEventActionEnum::None && ToActionTypeScope(GetActionType(pChild)).first != in_filter)
            continue;
        GetActionObjects(pChild, io_objects);
    }
}

void EventHelpers::GetActionReferences(const IZObject* in_pAction, std::vector<CSmartPtr<IObjectReference>>& io_refs)
{
    if (!in_pAction || in_pAction->GetType() != ZObjectType_Action)
        return;
    if (CSmartPtr<IObjectReference> ref = EventQueryTargetRef(in_pAction))
        io_refs.push_back(ref);
    for (const IZObject* pChild : in_pAction->GetChildList())
        if (CSmartPtr<IObjectReference> ref = EventQueryTargetRef(pChild))
            io_refs.push_back(ref);
}

void EventHelpers::GetEventsReferencingTarget(const IZObject* in_pObject, std::vector<IZObject*>& io_events)
{
    IDataManager* pRepository = IDataManager::Get();
    IObjectReferenceMgr* pReferences = pRepository ? pRepository->GetObjectReferenceMgr() : nullptr;
    if (!in_pObject || !pReferences)
        return;
    std::vector<CSmartPtr<IObjectReference>> refs;
    pReferences->GetReferencesTo(in_pObject, refs, ReferenceKind::Named, RefNames::Target);
    std::set<IZObject*> events;
    for (const CSmartPtr<IObjectReference>& ref : refs)
    {
        IObjectReferenceOwner* pOwner = ref->GetReferenceOwner();
        IZObject* pHolder = pOwner ? pOwner->GetOwnerObject() : nullptr;
        IZObject* pEvent = pHolder ? pHolder->GetParent() : nullptr;
        if (pEvent && pEvent->GetType() != ZObjectType_Event)
            pEvent = pEvent->GetParent();
        if (!pEvent || pEvent->GetType() != ZObjectType_Event ||
            (pEvent->GetStateFlags() & IPropertySet::State_Loading) != 0 || pEvent->IsDeleted())
            continue;
        events.insert(pEvent);
    }
    io_events.insert(io_events.end(), events.begin(), events.end());
}
