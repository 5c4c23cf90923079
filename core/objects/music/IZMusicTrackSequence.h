#pragma once
// The interface of the class ZMusicTrackSequence; its operations come with the class's behaviour.
#include "core/objectmodel/IZObject.h"

class IZMusicTrackSequence : public IZObject
{
};
