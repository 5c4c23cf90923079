#pragma once
// A control-surface binding (object type 65): ties one hardware key ("HardwareControllerKey") to
// one target ("TargetName", "TargetType", "ObjectIndexInView", the reference "TargetObject").
#include "core/objectmodel/IZObject.h"

class IZControlSurfaceBinding : public IZObject
{
};
