#pragma once
// Questions about the routing of objects to busses.
#include "core/objectmodel/PropertyDescriptor.h"
#include "core/objectmodel/SmartPtr.h"

class IZObject;

namespace BusHelpers
{
// The bus the object's output goes to on the platform: the "OutputBus" of the object that
// holds the override of the routing ("OverrideOutput"), at or above it. Null for null, an
// object without routing, or no bus set.
CSmartPtr<IZObject> GetOutputBusWithSourceOfOverride(const IZObject* in_pObject, const GUID& in_platform);
} // namespace BusHelpers
