#pragma once
// The interface of the class ZMusicRndSeqContainer; its operations come with the class's behaviour.
#include "core/objectmodel/IMusicStingerAware.h"
#include "core/objectmodel/IMusicTransitionAware.h"
#include "core/objects/media/IZBaseMediaNode.h"

class IZMusicRndSeqContainer : public IZMusicNode, public IMusicTransitionAware, public IMusicStingerAware
{
public:
    // The root item of the playlist; null when the container has none.
    virtual CSmartPtr<IZObject> GetPlaylistRoot() const = 0;
};
