#pragma once
// What other subsystems ask of a sound (object type 9) beyond its object operations. The sound
// class implements it beside IZObject; callers reach it with dynamic_cast.
#include <cstdint>

#include "core/objectmodel/IZObject.h"

class IZSound
{
public:
    // Whether the sound is a voice (its sources are per language).
    virtual bool IsVoice() const = 0;
    // The source playing for the language on the platform, counted; null when none.
    virtual CSmartPtr<IZObject> GetActiveSource(std::uint32_t in_language, const GUID& in_platform) const = 0;

protected:
    ~IZSound() = default;
};
