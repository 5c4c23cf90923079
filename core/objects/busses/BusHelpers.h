#pragma once
// Questions about busses that the bus classes, the repository's cleaner and the editing
// operations share.
#include <cstdint>
#include <vector>

#include "core/objectmodel/PropertyDescriptor.h"

class IZObject;

namespace BusHelpers
{
// Whether a bus (or auxiliary bus) sits anywhere above the object; false for null.
bool HasAncestorBus(const IZObject* in_pObject);
// A bus or auxiliary bus with a parent and no bus above it; false for null.
bool IsMasterBus(const IZObject* in_pObject);
// Points the bus's "AudioDevice" reference of the platform at the audio device named "System";
// false (nothing changed) when there is no such device.
bool PointAtSystemDevice(IZObject* in_pBus, const GUID& in_platform);
// The busses of the project whose ducking list names the bus, in repository order.
std::vector<IZObject*> GetBussesWithDuckedBus(const GUID& in_duckedBus);
} // namespace BusHelpers
