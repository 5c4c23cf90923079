#pragma once
// A sub-track of a music track: the clips, MIDI clips and event cues on one line, in the order
// they were put there.
#include <cstdint>
#include <vector>

#include "core/objectmodel/IZObject.h"
#include "core/objects/music/IZMusicClipBase.h"

class IZMusicTrack;

class IZMusicTrackSequence : public IZObject
{
public:
    using ItemList = std::vector<CSmartPtr<IZMusicClipBase>>;

    // Inserts the item at the index, or appends it when the index is not below the count. A
    // null item is ignored.
    virtual void InsertItem(CSmartPtr<IZMusicClipBase> in_pItem, std::uint32_t in_index) = 0;
    // Takes that very item off the list; false when it is not listed.
    virtual bool RemoveItem(IZMusicClipBase* in_pItem) = 0;
    // Deletes every item, in list order.
    virtual void DeleteAllItems() = 0;
    // Null when the index is not below the count.
    virtual CSmartPtr<IZMusicClipBase> GetItemAt(std::uint32_t in_index) const = 0;
    // The position of that very item; false, the index left as it was, when it is not listed.
    virtual bool FindItemIndex(const IZMusicClipBase* in_pItem, std::int32_t& out_index) const = 0;
    // The items in the sub-track's order.
    virtual const ItemList& GetItems() const = 0;
    // The latest end (play-at plus end trim) of the items in milliseconds; never below 0.
    virtual double GetEndPosition() const = 0;
    // The track holding the sub-track (not counted); null when none.
    virtual IZMusicTrack* GetOwnerTrack() const = 0;
    // Only the track calls it, when it lists or unlists the sub-track.
    virtual void SetOwnerTrack(IZMusicTrack* in_pTrack) = 0;
};
