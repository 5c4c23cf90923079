#pragma once
// The event that game code posts: its children are its actions, run in order.
#include "core/objectmodel/IZObject.h"

class IZEvent : public IZObject
{
};
