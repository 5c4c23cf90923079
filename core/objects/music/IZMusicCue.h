#pragma once
// A cue of a music segment: the entry cue, the exit cue or a custom cue at a time in milliseconds
// from the start of the segment.
#include <cstdint>

#include "core/objectmodel/IZObject.h"

class IZMusicSegment;

class IZMusicCue : public IZObject
{
public:
    enum CueType : std::int16_t
    {
        CueType_Entry = 0,
        CueType_Exit = 1,
        CueType_Custom = 2,
    };

    // Set through SetValue, so a time change in a segment is announced.
    virtual void SetCueType(std::int16_t in_type) = 0;
    virtual void SetTime(double in_ms) = 0;
    // 0 when the value cannot be read.
    virtual std::int16_t GetCueType() const = 0;
    virtual double GetTime() const = 0;
    // Only the segment calls it, when it lists or unlists the cue: no undo, no notification.
    virtual void SetSegment(IZMusicSegment* in_pSegment) = 0;
    // The segment listing the cue (not counted); null when none.
    virtual IZMusicSegment* GetSegment() const = 0;
};
