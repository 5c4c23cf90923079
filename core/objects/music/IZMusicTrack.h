#pragma once
// The interface of the class ZMusicTrack; its operations come with the class's behaviour.
#include "core/objectmodel/IMusicTransitionAware.h"
#include "core/objectmodel/ISwitchAware.h"
#include "core/objects/media/IZBaseMediaNode.h"

class IZMusicTrack : public IZMusicNode, public IMusicTransitionAware, public ISwitchAware
{
public:
    // Deletes the child sources that no clip of the track plays.
    virtual void DeleteUnusedSources() = 0;
};
