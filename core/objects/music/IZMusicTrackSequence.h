#pragma once
// A sub-track of a music track: the clips and event cues on one line.
#include <vector>

#include "core/objectmodel/IZObject.h"
#include "core/objects/music/IZMusicClipBase.h"

class IZMusicTrack;

class IZMusicTrackSequence : public IZObject
{
public:
    using ItemList = std::vector<CSmartPtr<IZMusicClipBase>>;

    // Takes that very item off the list; false when it is not listed.
    virtual bool RemoveItem(IZMusicClipBase* in_pItem) = 0;
    // The items in the sub-track's order.
    virtual const ItemList& GetItems() const = 0;
    // The track holding the sub-track (not counted); null when none.
    virtual IZMusicTrack* GetOwnerTrack() const = 0;
};
