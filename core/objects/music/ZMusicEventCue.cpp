#include "core/objects/music/ZMusicEventCue.h"

#include "core/editing/events/EventHelpers.h"
#include "core/objectmodel/ObjectTypeTable.h"
#include "core/objectmodel/ZObjectCore.h"
#include "core/objects/gamesyncs/IZEvent.h"
#include "core/services/constants/RefNames.h"

namespace
{
// The class of "MusicEventCue" in the object definitions.
const std::uint32_t kMusicEventCueClassId = 0x4D0010u;

PropertyDescriptor EventCueKey(const GUID& in_platform)
{
    return PropertyDescriptor(in_platform, RefNames::PostEventTarget);
}
} // namespace

ZMusicEventCue::ZMusicEventCue(std::uint32_t in_creationFlags) : Base(&kMusicEventCueClassId, in_creationFlags)
{
}

IZObject::ShortIdMode ZMusicEventCue::GetShortIdMode() const
{
    return static_cast<IZObject::ShortIdMode>(GetShortIdModeOfType(ZObjectType_MusicEventCue, this->GetCreationFlags()));
}

IZObject* ZMusicEventCue::GetEvent() const
{
    CSmartPtr<IObjectReference> ref;
    GetReference(ref, EventCueKey(PositionAwareCore::CurrentPlatform()));
    if (!ref || !ref->IsResolved())
        return nullptr;
    CSmartPtr<IZObject> event;
    ref->GetTarget(event);
    // The repository keeps the event alive; the caller gets it uncounted.
    return event.Get();
}

bool ZMusicEventCue::SetEvent(IZObject* in_pEvent)
{
    return SetReference(EventCueKey(PositionAwareCore::CurrentPlatform()), in_pEvent ? in_pEvent->GetGuid() : GUID{},
                        in_pEvent ? in_pEvent->GetName() : CStdStr<wchar_t>(), GUID{}, ROString(), 0, false);
}

std::uint32_t ZMusicEventCue::GetEventReferenceState() const
{
    CSmartPtr<IObjectReference> ref;
    GetReference(ref, EventCueKey(GUID{}));
    return ref ? ref->GetStatus() : static_cast<std::uint32_t>(ReferenceStatus_Bound);
}

CStdStr<wchar_t> ZMusicEventCue::GetNameQualifier() const
{
    CSmartPtr<IObjectReference> ref;
    GetReference(ref, EventCueKey(GUID{}));
    return ref ? ref->GetTargetName() : CStdStr<wchar_t>();
}

bool ZMusicEventCue::IsValidReferenceTarget(const ROString& in_name, IZObject* in_pTarget) const
{
    if (!(in_name == RefNames::PostEventTarget))
        return Base::IsValidReferenceTarget(in_name, in_pTarget);
    if (!in_pTarget)
        return true;
    const auto* pEvent = dynamic_cast<const IZEvent*>(in_pTarget);
    if (in_pTarget->GetType() != ZObjectType_Event || !pEvent)
        return false;
    const IZMusicTrackSequence* pSequence = GetOwnerSequence();
    const IZMusicTrack* pTrack = pSequence ? pSequence->GetOwnerTrack() : nullptr;
    if (!pTrack)
        return true;
    // An event cue must not post an event that would play its own segment.
    return !EventHelpers::EventLeadsToObject(pEvent, pTrack->GetParent());
}

bool ZMusicEventCue::SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value)
{
    const CSmartPtr<IZObject> hold(this);
    const bool bWasLoading = IsLoading();
    if (!PlainSet(in_desc, in_value))
        return false;
    if (!bWasLoading)
        NotifyItemChanged(in_desc);
    return true;
}

bool ZMusicEventCue::IsEventReference(const IObjectReference* in_pRef) const
{
    return in_pRef && in_pRef->GetPropertyName() == RefNames::PostEventTarget && m_obj.HoldsReference(in_pRef);
}

void ZMusicEventCue::OnReferenceResolved(IObjectReference* in_pRef)
{
    CSmartPtr<IObjectReference> current;
    GetReference(current, EventCueKey(PositionAwareCore::CurrentPlatform()));
    if (!in_pRef || current.Get() != in_pRef)
    {
        Base::OnReferenceResolved(in_pRef);
        return;
    }
    const GUID target = in_pRef->GetTargetGuid();
    ZObjNotify::FireReferenceChanged(this, EventCueKey(GUID{}), target, target);
}

void ZMusicEventCue::OnReferenceTargetRemoved(IObjectReference* in_pRef)
{
    if (!IsEventReference(in_pRef))
    {
        Base::OnReferenceTargetRemoved(in_pRef);
        return;
    }
    if (ZObjectCore::IsProjectOpen())
        Delete();
}

void ZMusicEventCue::OnReferenceUnresolved(IObjectReference* in_pRef)
{
    if (!IsEventReference(in_pRef))
    {
        Base::OnReferenceUnresolved(in_pRef);
        return;
    }
    if (in_pRef->GetStatus() != ReferenceStatus_Missing)
        return;
    const CSmartPtr<IZObject> hold(this);
    const CSmartPtr<IObjectReference> holdRef(in_pRef);
    LoadLogEntries::Add("MusicEventCueNoEventReference",
                        {LoadLogEntries::Item<ProjectLoadLogSubItems::ZObjectLogSubItem>(GetOwnerSequence(), true),
                         LoadLogEntries::Text(in_pRef->GetTargetName())});
    if (ZObjectCore::IsProjectOpen())
        Delete();
}
