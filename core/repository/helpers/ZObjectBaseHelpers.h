#pragma once
// The object helpers through which the object base answers: the object whose settings apply
// for an override property (a boolean such as "OverrideOutput"), and durations with the initial
// delay. Main thread only.
#include <vector>

#include "core/objectmodel/PropertyDescriptor.h"

class IZObject;

namespace ZObjectHelpers
{
// The nearest object, from this one up (music clips and event cues step to the owner of their
// track sequence), whose flag is set or empty, else the topmost that has the property; null
// when the object cannot read it. The list receives every object met that has the property.
IZObject* GetSourceOfOverride(const IZObject* in_pObject, const PropertyDescriptor& in_desc,
                              std::vector<const IZObject*>* io_pMet = nullptr);
// Whether the object is its own source: its flag is set or empty, or no ancestor has the
// property. False for null.
bool IsSourceOfOverride(const IZObject* in_pObject, const PropertyDescriptor& in_desc);
// Adds the object's "InitialDelay" on the platform, with its randomizer's offsets, to each
// duration above 0; nothing when the object has no initial delay.
void AddInitialDelayToDuration(const IZObject* in_pObject, const GUID& in_platform, float& io_min, float& io_max);
} // namespace ZObjectHelpers
