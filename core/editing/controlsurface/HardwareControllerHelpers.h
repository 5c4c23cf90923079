#pragma once
// Small helpers of the control-surface objects.
#include "core/objects/controlsurface/IZControlSurfaceBindingGroup.h"

namespace HardwareControllerHelpers
{
// The object's "GroupType" on the current platform, converted to 16 bits and sign-extended; 0
// for a null object or one whose value cannot be read as a number.
IZControlSurfaceBindingGroup::GroupType GetGroupType(const IZObject* in_pObject);
} // namespace HardwareControllerHelpers
