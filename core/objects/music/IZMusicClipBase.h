#pragma once
// The items on a sub-track: audio clips, MIDI clips and event cues. Times are milliseconds of the
// project's current platform.
#include "core/objectmodel/IZObject.h"

class IAudioSourceBase;
class IZMusicTrackSequence;

class IZMusicClipBase : public IZObject
{
public:
    // Track time of the source's start; 0 on an object without the property.
    virtual double GetPlayAt() const = 0;
    // Source times where the played span begins and ends; 0 on an object without them.
    virtual double GetBeginTrimOffset() const = 0;
    virtual double GetEndTrimOffset() const = 0;
    // Set through SetValue (so the time rules apply); nothing on an object without the property.
    virtual void SetPlayAt(double in_ms) = 0;
    virtual void SetBeginTrimOffset(double in_ms) = 0;
    virtual void SetEndTrimOffset(double in_ms) = 0;
    // Whether the span crosses the end of a repetition of the source; false without a source or
    // with a source of zero duration.
    virtual bool IsSourceLooped() = 0;
    // The source's duration in ms; 0 without source.
    virtual double GetSourceDuration() = 0;
    // The sub-track holding the item (not counted); null when none. Only the sub-track sets it.
    virtual IZMusicTrackSequence* GetOwnerSequence() const = 0;
    virtual void SetOwnerSequence(IZMusicTrackSequence* in_pSequence) = 0;
    // The audio-source object with the source ID, counted; null when none or of another kind.
    virtual CSmartPtr<IAudioSourceBase> GetSource() const = 0;
    virtual GUID GetSourceID() const = 0;
    // Renames the item after the object with the GUID (empty name when there is none; the GUID
    // is stored all the same) and stores the GUID, as one undo step.
    virtual void SetSourceID(const GUID& in_source) = 0;
};
