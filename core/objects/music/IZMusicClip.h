#pragma once
// An audio clip: a span of an audio file source with fades (milliseconds of the current platform).
#include <cstdint>

#include "core/objects/music/IZMusicClipBase.h"

class IZMusicClip : public IZMusicClipBase
{
public:
    // The stored fade length when its mode is manual; else the overlap with the first item of
    // the sub-track that starts before the clip and ends inside it (fade-in), or starts inside
    // it and ends after it (fade-out); 0 without sub-track or such an item.
    virtual double GetEffectiveFadeInDuration() const = 0;
    virtual double GetEffectiveFadeOutDuration() const = 0;
    virtual std::int16_t GetFadeInShape() const = 0;
    virtual std::int16_t GetFadeOutShape() const = 0;
    // 0 automatic, any other value manual.
    virtual std::int16_t GetFadeInMode() const = 0;
    virtual std::int16_t GetFadeOutMode() const = 0;
    virtual double GetFadeInDuration() const = 0;
    virtual double GetFadeOutDuration() const = 0;
    // Set through SetValue: a fade length set here becomes manual.
    virtual void SetFadeInDuration(double in_ms) = 0;
    virtual void SetFadeOutDuration(double in_ms) = 0;
    virtual void SetFadeInShape(std::int16_t in_shape) = 0;
    virtual void SetFadeOutShape(std::int16_t in_shape) = 0;
    virtual void SetFadeInMode(std::int16_t in_mode) = 0;
    virtual void SetFadeOutMode(std::int16_t in_mode) = 0;
};
