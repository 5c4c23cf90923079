#pragma once
// An event cue on a sub-track (object type 74): posts an event when playback reaches it. It does
// not outlive its event: it is deleted with it, and when the event is missing at load.
#include <cstdint>

#include "core/objects/music/IZMusicEventCue.h"
#include "core/objects/music/ZMusicClipBase.h"

class ZMusicEventCue final : public ZMusicClipBase<IZMusicEventCue>
{
    using Base = ZMusicClipBase<IZMusicEventCue>;

public:
    explicit ZMusicEventCue(std::uint32_t in_creationFlags);

    ZObjectType GetType() const override { return ZObjectType_MusicEventCue; }
    IZObject::ShortIdMode GetShortIdMode() const override;
    CStdStr<wchar_t> GetTypeName() const override { return L"MusicEventCue"; }

    IZObject* GetEvent() const override;
    bool SetEvent(IZObject* in_pEvent) override;
    std::uint32_t GetEventReferenceState() const override;

    // The name the event reference keeps for its target; empty without one.
    CStdStr<wchar_t> GetNameQualifier() const override;
    // "PostEventTarget" takes null or an event that does not play, through its actions, the
    // segment holding the cue's track. Other references: their declaration decides.
    bool IsValidReferenceTarget(const ROString& in_name, IZObject* in_pTarget) const override;
    // Stored as given (no time rules); a change outside loading is posted like a clip's.
    bool SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value) override;

    // The event reference announces itself as resolved; others take the object base's step.
    void OnReferenceResolved(IObjectReference* in_pRef) override;
    // The event gone while a project is open deletes the cue; others are cleared as usual.
    void OnReferenceTargetRemoved(IObjectReference* in_pRef) override;
    // An event missing after loading is logged and, while a project is open, the cue deleted.
    void OnReferenceUnresolved(IObjectReference* in_pRef) override;

private:
    // Whether the record is this cue's "PostEventTarget" reference.
    bool IsEventReference(const IObjectReference* in_pRef) const;
};
