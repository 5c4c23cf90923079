#pragma once
// The interface of the class ZMusicRndSeqContainer: a music node that plays its segments in the
// order of a playlist whose root item it owns.
#include "core/objectmodel/IMusicStingerAware.h"
#include "core/objectmodel/IMusicTransitionAware.h"
#include "core/objects/media/IZBaseMediaNode.h"
#include "core/objects/music/IZMusicPlaylistItem.h"

class IZMusicRndSeqContainer : public IZMusicNode, public IMusicTransitionAware, public IMusicStingerAware
{
public:
    // The root item of the playlist; null when the container has none.
    virtual CSmartPtr<IZMusicPlaylistItem> GetPlaylistRoot() const = 0;
    // Makes the item the root (null, or an object that is not a playlist item, leaves none); the
    // previous root loses its owner but is not deleted. Records one undo event; posts nothing.
    virtual void SetPlaylistRoot(IZObject* in_pItem) = 0;
};
