#pragma once
// Questions about busses that the bus classes, the repository's cleaner and the editing
// operations share.
#include <cstdint>
#include <vector>

#include "core/objectmodel/PropertyDescriptor.h"

class IZObject;

namespace BusHelpers
{
// A bus or an auxiliary bus; false for null.
bool IsBus(const IZObject* in_pObject);
// Whether a bus (or auxiliary bus) sits anywhere above the object; false for null.
bool HasAncestorBus(const IZObject* in_pObject);
// A bus or auxiliary bus with a parent and no bus above it; false for null.
bool IsMasterBus(const IZObject* in_pObject);
// Whether the bus mixes its inputs itself rather than passing them through, read on the
// project's current platform: an auxiliary bus and a master bus always; another bus when it has
// HDR, its own channel configuration, positioning, an effect, a mixer, sends or a curve on its
// volumes and filters. False for null and for anything that is no bus.
bool IsMixingBus(const IZObject* in_pObject);
// The fixed GUID of the project's master bus.
const GUID& GetMasterBusID();
// What the object's "OutputBus" of the platform resolves to; when it does not resolve and
// in_bFallback is set, the project's default bus. Null when neither exists. Not counted.
IZObject* GetOutputBus(const IZObject* in_pObject, const GUID& in_platform, bool in_bFallback);
// The output bus (with fallback) of the object from which the object's "OverrideOutput" of the
// platform takes its value; null for null and for an object without "OverrideOutput".
IZObject* GetOutputBusWithSourceOfOverride(const IZObject* in_pObject, const GUID& in_platform);
// Whether an audio device of the plug-in (its key's type bits ignored) may serve the bus: always
// when its description says it can be the master sink, else on every bus but the master bus.
// False without a bus.
bool CanAssignAudioDevice(std::uint32_t in_pluginKey, const IZObject* in_pBus);
// The same for an audio-device object; false when it is no audio device or there is no bus.
bool CanAssignAudioDevice(const IZObject* in_pDevice, const IZObject* in_pBus);
// Points the bus's "AudioDevice" reference of the platform at the audio device named "System";
// false (nothing changed) when there is no such device.
bool PointAtSystemDevice(IZObject* in_pBus, const GUID& in_platform);
// The busses of the project whose ducking list names the bus, in repository order.
std::vector<IZObject*> GetBussesWithDuckedBus(const GUID& in_duckedBus);
} // namespace BusHelpers
