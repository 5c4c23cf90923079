#pragma once
// A sub-track of a music track (object type 56): the clips and event cues on one line, owned
// by the track. Item changes record their undo events and, while the sub-track sits in a track,
// are announced in the track's name.
#include <cstdint>

#include "core/objects/music/IZMusicTrackSequence.h"
#include "core/objectmodel/ZObjectBase.h"

class ZMusicTrackSequence final : public ZObjectBase<IZMusicTrackSequence, 1>
{
    using Base = ZObjectBase<IZMusicTrackSequence, 1>;

public:
    explicit ZMusicTrackSequence(std::uint32_t in_creationFlags);
    // The items lose their owner sub-track.
    ~ZMusicTrackSequence() override;

    ZObjectType GetType() const override { return ZObjectType_MusicTrackSequence; }
    IZObject::ShortIdMode GetShortIdMode() const override;
    CStdStr<wchar_t> GetTypeName() const override { return L"MusicTrackSequence"; }

    void InsertItem(CSmartPtr<IZMusicClipBase> in_pItem, std::uint32_t in_index) override;
    bool RemoveItem(IZMusicClipBase* in_pItem) override;
    void DeleteAllItems() override;
    CSmartPtr<IZMusicClipBase> GetItemAt(std::uint32_t in_index) const override;
    bool FindItemIndex(const IZMusicClipBase* in_pItem, std::int32_t& out_index) const override;
    const ItemList& GetItems() const override { return m_items; }
    double GetEndPosition() const override;
    IZMusicTrack* GetOwnerTrack() const override { return m_pOwnerTrack; }
    void SetOwnerTrack(IZMusicTrack* in_pTrack) override { m_pOwnerTrack = in_pTrack; }

    // Deletes the items (unless temporary), leaves the track and deletes the sub-track, as one
    // undo step.
    bool Delete() override;
    // The generic copy (the "TrackSequenceSwitch" reference among it); a sub-track target gets
    // copies of all items in order, whatever the deep flag says.
    bool CopyTo(IZObject* in_pTarget, bool in_bWithChildren) override;
    // "Music Track Sequence #<position from 1>" while in a track; empty without one.
    CStdStr<wchar_t> GetNameQualifier() const override;
    // The owner track; null without one.
    IZObject* GetNamingOwner() const override;

private:
    // The event the event cue posts, when the item is one and its reference resolves.
    static CSmartPtr<IZObject> PostedEventOf(IZMusicClipBase* in_pItem);

    ItemList m_items;
    IZMusicTrack* m_pOwnerTrack = nullptr;
};
