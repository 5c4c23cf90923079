#pragma once
// The algorithms of the routing layers (output bus; user, game-defined and early-reflections
// sends), compiled once. ZAuxRoutable and ZRoutable forward to them with the object itself;
// the state lives in the object's properties and references.
#include <cstdint>

#include "base/data/FunctionRef.h"
#include "core/objectmodel/IZObject.h"

namespace RoutingCore
{
// The master audio bus of every project, the last resort of a re-routed object.
const GUID& DefaultMasterAudioBus();
// The project's default audio bus; the master audio bus when none is set.
GUID DefaultAudioBus();

// The target GUID of the object's reference (its linked one for a linked platform); null when
// there is none.
GUID ReferenceTarget(const IZObject* in_pObject, const PropertyDescriptor& in_key);
// The output bus the object routes to on the platform, from its source of override.
GUID EffectiveOutputBus(const IZObject& in_object, const GUID& in_platform);

// SetValue of the send layer: watches the two send overrides; in_setBelow stores the value.
bool SetAuxValue(IZObject& io_self, const PropertyDescriptor& in_desc, const za::Variant& in_value,
                 FunctionRef<bool()> in_setBelow);
// SetValue of the output layer: watches "OverrideOutput".
bool SetOutputValue(IZObject& io_self, const PropertyDescriptor& in_desc, const za::Variant& in_value,
                    FunctionRef<bool()> in_setBelow);
// Whether "OverrideAttachableMixerInput" may be read: only where a mixer plug-in matters.
bool CanReadMixerInput(const IZObject& in_self, const GUID& in_platform);

// Copies into the other object what this one takes from its sources of override.
void CopyAuxSendOverrides(IZObject& io_self, const ROString& in_overrideName, IZObject* in_pOther);
void CopyOutputOverrides(IZObject& io_self, const ROString& in_overrideName, IZObject* in_pOther);
// Copies the colour, the sends and their levels (the target's user sends replaced whole).
void CopyAuxProperties(IZObject& io_self, IZObject* in_pTarget);
void CopyOutputProperties(IZObject& io_self, IZObject* in_pTarget);

void OnAuxReferenceChanged(IZObject& io_self, const PropertyDescriptor& in_key, const GUID& in_old);
void OnOutputReferenceChanged(IZObject& io_self, const PropertyDescriptor& in_key, const GUID& in_old);
// Whether the reference is in effect; false with out_bHandled false for names the layer
// does not guard.
bool IsAuxReferenceInEffect(IZObject& io_self, IObjectReference* in_pRef, bool& out_bHandled);
bool IsOutputReferenceInEffect(IZObject& io_self, IObjectReference* in_pRef, bool& out_bHandled);

// A new object routes to the project's default audio bus (the master audio bus when none is set).
void SetDefaultOutputBus(IZObject& io_self);
// After loading: empty output busses (shared and unlinked per platform) are repaired and logged.
void RepairOutputBusses(IZObject& io_self);
// An output bus that goes away: the bus's parent bus, else the master audio bus (also for a bus
// without a parent). False for other references (not handled).
bool ReRouteRemovedOutputBus(IZObject& io_self, IObjectReference* in_pRef);
// An output bus that cannot be resolved: the project's default audio bus. False for others.
bool ReRouteUnresolvedOutputBus(IZObject& io_self, IObjectReference* in_pRef);
} // namespace RoutingCore
