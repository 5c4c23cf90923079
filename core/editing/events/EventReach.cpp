// Whether playing one object can lead to another, through the actions of events and the
// children of music objects. A project may hold cycles (event A posts B, which posts A), so each
// walk keeps the objects it has entered and answers false when it meets one again.
#include <set>

#include "core/editing/events/EventHelpers.h"
#include "core/objects/gamesyncs/IZEvent.h"
#include "core/objects/gamesyncs/IZEventAction.h"
#include "core/objects/music/IZMusicTrack.h"
#include "core/objects/music/IZMusicTrackSequence.h"
#include "core/services/constants/RefNames.h"

namespace
{
using EventReachVisited = std::set<const IZObject*>;

CSmartPtr<IZObject> EventReachTarget(const IZObject* in_pAction, bool& out_bHasReference)
{
    CSmartPtr<IObjectReference> ref;
    in_pAction->GetReference(ref, PropertyDescriptor(GUID{}, RefNames::Target));
    out_bHasReference = ref != nullptr;
    CSmartPtr<IZObject> target;
    if (ref)
        ref->GetTarget(target);
    return target;
}

bool EventReachActionToEvent(const IZEventAction* in_pAction, const IZEvent* in_pEvent, EventReachVisited& io_visited)
{
    if (in_pAction->GetActionType() != ZEventActionEnum::PlayEvent)
        return false;
    bool bHasReference = false;
    const CSmartPtr<IZObject> target = EventReachTarget(in_pAction, bHasReference);
    if (!target)
        return false;
    if (target.Get() == static_cast<const IZObject*>(in_pEvent))
        return true;
    if (!io_visited.insert(target.Get()).second)
        return false;
    std::vector<CSmartPtr<IZObject>> children;
    target->GetChildren(children);
    for (const CSmartPtr<IZObject>& child : children)
        if (const auto* pAction = dynamic_cast<const IZEventAction*>(child.Get()))
            if (EventReachActionToEvent(pAction, in_pEvent, io_visited))
                return true;
    return false;
}

bool EventReachObjectToObject(const IZObject* in_pFrom, const IZObject* in_pTo, EventReachVisited& io_visited);

bool EventReachActionToObject(const IZObject* in_pAction, const IZObject* in_pTo, EventReachVisited& io_visited)
{
    bool bHasReference = false;
    const CSmartPtr<IZObject> target = EventReachTarget(in_pAction, bHasReference);
    return target && EventReachObjectToObject(target.Get(), in_pTo, io_visited);
}

bool EventReachObjectToObject(const IZObject* in_pFrom, const IZObject* in_pTo, EventReachVisited& io_visited)
{
    if (!in_pFrom || !in_pTo)
        return false;
    if (in_pFrom == in_pTo)
        return true;
    if (!io_visited.insert(in_pFrom).second)
        return false;
    std::vector<CSmartPtr<IZObject>> children;
    switch (in_pFrom->GetType())
    {
    case ZObjectType_Event:
        in_pFrom->GetChildren(children);
        for (const CSmartPtr<IZObject>& child : children)
            if (child->GetType() == ZObjectType_Action && EventReachActionToObject(child.Get(), in_pTo, io_visited))
                return true;
        return false;
    case ZObjectType_MusicSwitchContainer:
    case ZObjectType_MusicPlaylistContainer:
    case ZObjectType_MusicSegment:
        in_pFrom->GetChildren(children);
        for (const CSmartPtr<IZObject>& child : children)
            if (EventReachObjectToObject(child.Get(), in_pTo, io_visited))
                return true;
        return false;
    case ZObjectType_MusicTrack:
        // A track plays the events its event cues post.
        if (const auto* pTrack = dynamic_cast<const IZMusicTrack*>(in_pFrom))
            for (const CSmartPtr<IZMusicTrackSequence>& sequence : pTrack->GetSequences())
                for (const CSmartPtr<IZMusicClipBase>& item : sequence->GetItems())
                {
                    if (item->GetType() != ZObjectType_MusicEventCue)
                        continue;
                    CSmartPtr<IObjectReference> ref;
                    item->GetReference(ref, PropertyDescriptor(GUID{}, RefNames::PostEventTarget));
                    CSmartPtr<IZObject> event;
                    if (ref)
                        ref->GetTarget(event);
                    if (event && EventReachObjectToObject(event.Get(), in_pTo, io_visited))
                        return true;
                }
        return false;
    default:
        return false;
    }
}
} // namespace

bool EventHelpers::ActionLeadsToEvent(const IZEventAction* in_pAction, const IZEvent* in_pEvent)
{
    if (!in_pAction || !in_pEvent)
        return false;
    EventReachVisited visited;
    return EventReachActionToEvent(in_pAction, in_pEvent, visited);
}

bool EventHelpers::ActionLeadsToObject(const IZEventAction* in_pAction, const IZObject* in_pObject)
{
    if (!in_pAction || !in_pObject)
        return false;
    EventReachVisited visited;
    return EventReachActionToObject(in_pAction, in_pObject, visited);
}

bool EventHelpers::EventLeadsToObject(const IZEvent* in_pEvent, const IZObject* in_pObject)
{
    if (!in_pEvent)
        return false;
    EventReachVisited visited;
    return EventReachObjectToObject(in_pEvent, in_pObject, visited);
}

bool EventHelpers::ObjectLeadsToObject(const IZObject* in_pFrom, const IZObject* in_pTo)
{
    EventReachVisited visited;
    return EventReachObjectToObject(in_pFrom, in_pTo, visited);
}
