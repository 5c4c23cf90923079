#pragma once
// The "ControlSurface" notification of the binding groups and bindings.
#include "base/strings/ROString.h"

namespace ControlSurfaceNotify
{
// Sends "BindingObjectModified" with the name of the property or reference that changed. Sent
// whatever the object's notification state (views follow every attempt); nothing without a
// notification manager.
void FireBindingObjectModified(const ROString& in_propertyName);
} // namespace ControlSurfaceNotify
