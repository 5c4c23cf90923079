#pragma once
// What the project manager keeps of a load beyond the load log: the objects that had values on
// platforms the project does not know. The project manager installs its answers through
// KernelSeam<IPersistLoadRecords>; the bodies here are the neutral answers while none is.
#include "base/strings/DvGuid.h"

class IPersistLoadRecords
{
public:
    virtual ~IPersistLoadRecords() = default;
    // The object had a value on a platform name that matched nothing (its value was dropped).
    virtual void AddObjectWithPropOnUnknownPlatform(const DV::ZorrinAuthoringAPI::DvGuid&) {}
    // The object's value for an unknown platform name went to the platforms built on the base
    // platform of that name.
    virtual void AddObjectWithPropOnBasePlatformUsedForUnknownPlatform(const DV::ZorrinAuthoringAPI::DvGuid&) {}
};
