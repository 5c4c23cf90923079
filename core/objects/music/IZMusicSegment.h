#pragma once
// The interface of the class ZMusicSegment; its operations come with the class's behaviour.
#include "core/objectmodel/IMusicStingerAware.h"
#include "core/objects/media/IZBaseMediaNode.h"

class IZMusicSegment : public IZMusicNode, public IMusicStingerAware
{
};
