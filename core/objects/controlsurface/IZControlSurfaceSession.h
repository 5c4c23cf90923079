#pragma once
// A control-surface session (object type 63): the binding groups that tie the controls of a
// hardware control surface to the project. It adds no operation to the object.
#include "core/objectmodel/IZObject.h"

class IZControlSurfaceSession : public IZObject
{
};
