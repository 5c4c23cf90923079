#pragma once
// What an action announces when an element it names (its target or an exception's target)
// changes: "ElementAdded", "ElementRemoved" or "ElementChanged" for the action.
#include "core/objectmodel/PropertyDescriptor.h"

class IZObject;

namespace EventActionNotify
{
// Nothing when both are null, or when the action may not notify now.
void FireElementChange(IZObject* in_pAction, const GUID& in_old, const GUID& in_new);
} // namespace EventActionNotify
