#pragma once
// The interface of the class ZMusicStinger; its operations come with the class's behaviour.
#include "core/objectmodel/IZObject.h"

class IZMusicStinger : public IZObject
{
};
