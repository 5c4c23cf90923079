#pragma once
// The interface of the class ZMusicFade; its operations come with the class's behaviour.
#include "core/objectmodel/IZObject.h"

class IZMusicFade : public IZObject
{
};
