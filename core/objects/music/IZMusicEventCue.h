#pragma once
// An event cue on a sub-track: posts its event ("PostEventTarget") when playback reaches it.
#include <cstdint>

#include "core/objects/music/IZMusicClipBase.h"

class IZMusicEventCue : public IZMusicClipBase
{
public:
    // The event (not counted); null when none is set or it does not resolve.
    virtual IZObject* GetEvent() const = 0;
    // Null clears the event. False, changing nothing, when the object is not an event the cue
    // may post (see IsValidReferenceTarget).
    virtual bool SetEvent(IZObject* in_pEvent) = 0;
    // The ReferenceStatus of the event reference; 2 (bound) when there is none.
    virtual std::uint32_t GetEventReferenceState() const = 0;
};
