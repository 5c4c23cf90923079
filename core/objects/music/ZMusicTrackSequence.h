#pragma once
// A sub-track of a music track (object type 56): the clips and event cues on one line, owned
// by the track.
#include <cstdint>

#include "core/objects/music/IZMusicTrackSequence.h"
#include "core/objectmodel/ZObjectBase.h"

class ZMusicTrackSequence final : public ZObjectBase<IZMusicTrackSequence, 1>
{
    using Base = ZObjectBase<IZMusicTrackSequence, 1>;

public:
    explicit ZMusicTrackSequence(std::uint32_t in_creationFlags);

    ZObjectType GetType() const override { return ZObjectType_MusicTrackSequence; }
    IZObject::ShortIdMode GetShortIdMode() const override;
    CStdStr<wchar_t> GetTypeName() const override { return L"MusicTrackSequence"; }

    // The sub-track lists no item yet: its item and track operations come with its list
    // editing, so nothing is removed and there is no owner track.
    bool RemoveItem(IZMusicClipBase*) override { return false; }
    const ItemList& GetItems() const override { return m_items; }
    IZMusicTrack* GetOwnerTrack() const override { return nullptr; }

private:
    ItemList m_items;
};
