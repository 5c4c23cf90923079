#pragma once
// The Position and Panner objects that apply to an object, made on demand. Main thread only.
#include "core/objectmodel/PropertyDescriptor.h"

namespace Positioning
{
// What to answer when the object has no Position (or Panner) of its own.
enum BehaviorIfUsingDefaultObject
{
    // Nothing.
    ReturnNone = 0,
    // Create one, attach it to the object and answer it.
    CreateCustom = 1,
    // The repository's one shared object of the type.
    ReturnDefault = 2,
};

// The GUID of the object's Position object; its own one whatever the behaviour. False, the
// output null, for an unknown or temporary object, one without positioning, or when nothing
// applies. CreateCustom is one undo step "Create Positioning Data".
bool GetPositionObject(const GUID& in_object, GUID& out_position, BehaviorIfUsingDefaultObject in_behavior);
// The same for the Panner; CreateCustom records an unnamed step when the object records undo.
bool GetPannerObject(const GUID& in_object, GUID& out_panner, BehaviorIfUsingDefaultObject in_behavior);
} // namespace Positioning
