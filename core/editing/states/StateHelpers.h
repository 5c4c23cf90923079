#pragma once
// What the project gives state-aware objects by default.
#include "core/objectmodel/IStateAware.h"

class IZObject;

namespace StateHelpers
{
// The properties that states change on an object that has no list of its own, by its type's
// category: busses, auxiliary busses, the actor-mixer hierarchy and music each have theirs;
// every other type (plug-ins, devices ...) has none.
const IStateAware::StatePropertySet& GetDefaultStateProperties(const IZObject& in_object);
} // namespace StateHelpers
