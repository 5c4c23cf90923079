#pragma once
// The interface of the class ZMusicCue; its operations come with the class's behaviour.
#include "core/objectmodel/IZObject.h"

class IZMusicCue : public IZObject
{
};
