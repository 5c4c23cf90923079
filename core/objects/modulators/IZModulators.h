#pragma once
// The interfaces of the three modulators.
#include "core/objects/modulators/IZControlInput.h"

class IZModulatorLfo : public IZModulatorBase
{
};

class IZModulatorTime : public IZModulatorBase
{
};

class IZModulatorEnvelope : public IZModulatorBase
{
public:
    // "EnvelopeSustainTime" of the platform when its "EnvelopeAutoRelease" reads true; -1.0
    // otherwise (also when either cannot be read).
    virtual float GetAutoReleaseTime(const GUID& in_platform) const = 0;
};
