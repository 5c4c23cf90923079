#pragma once
// The project-load log entries of the awareness layers: what a loaded project held that the
// layers dropped or repaired. The repair is made whether or not a logger logs.
#include "base/strings/ROString.h"
#include "base/strings/StdStr.h"
#include "core/objectmodel/PropertyDescriptor.h"

class IZObject;

namespace MixinLoadLog
{
// "DuplicateRTPC": a second control on a property that takes one.
void LogDuplicateRTPC(IZObject* in_pObject, const ROString& in_property);
// "RTPCCurveInvalidScaling": a control's curve scaled in a way the property does not take.
void LogRTPCCurveInvalidScaling(IZObject* in_pObject, const ROString& in_property);
// "DuplicateModifier", or "DuplicateModifierPlatformSpecific" for a platform descriptor.
void LogDuplicateModifier(IZObject* in_pObject, const PropertyDescriptor& in_desc);
// "DuplicateCustomStateInfo": a second custom state for one state.
void LogDuplicateCustomStateInfo(IZObject* in_pObject, const CStdStr<wchar_t>& in_stateName);
// "InvalidStateProperty": a state property the object does not have.
void LogInvalidStateProperty(IZObject* in_pObject, const ROString& in_property);
// "MissingStateGroup" (a followed group) or "StateInfoForMissingState" (a state with a custom
// state) that does not exist, by its last known name.
void LogMissingStateGroup(IZObject* in_pObject, const CStdStr<wchar_t>& in_groupName);
void LogStateInfoForMissingState(IZObject* in_pObject, const CStdStr<wchar_t>& in_stateName);
// "OutputBusNotFound": an empty output bus on the platform (null: the shared one) was repaired.
void LogOutputBusNotFound(IZObject* in_pObject, const GUID& in_platform);
// An entry whose sub-items are the object's type and the object, modified: "MissingPositioning",
// "PannerStateInconsistent", "EffectUnlinkPersist", "InvalidArgumentValueUsed".
void LogObjectRepaired(const char* in_szId, IZObject* in_pObject);
// "InvalidArgumentUsed": the object used a switch or state group that no longer exists.
void LogInvalidArgumentUsed(IZObject* in_pObject, const CStdStr<wchar_t>& in_groupName);
// "NonExistingDuckedBus": the bus's ducking list named a bus that does not exist.
void LogNonExistingDuckedBus(IZObject* in_pBus, const CStdStr<wchar_t>& in_duckedName);
// "AudioDeviceNotFound": the bus's audio device does not exist (the System device replaces it).
void LogAudioDeviceNotFound(IZObject* in_pBus, const CStdStr<wchar_t>& in_deviceName);
} // namespace MixinLoadLog
