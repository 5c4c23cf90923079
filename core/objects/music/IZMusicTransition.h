#pragma once
// The interface of the class ZMusicTransition; its operations come with the class's behaviour.
#include "core/objectmodel/IZObject.h"

class IZMusicTransition : public IZObject
{
};
