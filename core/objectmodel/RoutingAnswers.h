#pragma once
// What the routing layers ask of their neighbours, each owner through its own slot: the project
// (its default audio bus and current platform) and the busses (mixing busses and their mixer
// plug-ins). The bodies are the neutral answers, given while no owner is installed.
#include "core/objectmodel/KernelSeam.h"
#include "core/objectmodel/PropertyDescriptor.h"

class IZObject;

class IProjectRouting
{
public:
    virtual ~IProjectRouting() = default;
    // The bus new objects route to; the null GUID without a loaded project.
    virtual GUID GetDefaultAudioBus() const { return {}; }
    // The platform being edited; the null GUID (the shared values) without a project.
    virtual GUID GetCurrentPlatform() const { return {}; }
};

class IBusMixing
{
public:
    virtual ~IBusMixing() = default;
    // Whether the bus mixes its inputs (its parent's mixer plug-in then matters).
    virtual bool IsMixingBus(const IZObject*) const { return false; }
    // Whether the bus, or a bus above it, has a mixer plug-in on the platform.
    virtual bool HasMixerPlugin(const IZObject*, const GUID&) const { return false; }
};
