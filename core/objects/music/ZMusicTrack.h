#pragma once
// The music track (object type 32): the clips of its sub-tracks, played as one line of a
// segment.
#include <cstdint>

#include "core/objects/music/IZMusicTrack.h"
#include "core/objectmodel/ZMusicTransitionAware.h"
#include "core/objectmodel/ZSwitchAware.h"
#include "core/objects/music/ZMusicNode.h"

class ZMusicTrack final : public ZSwitchAware<ZMusicTransitionAware<ZMusicNode<IZMusicTrack>>>
{
    using Base = ZSwitchAware<ZMusicTransitionAware<ZMusicNode<IZMusicTrack>>>;

public:
    explicit ZMusicTrack(std::uint32_t in_creationFlags);

    ZObjectType GetType() const override { return ZObjectType_MusicTrack; }
    IZObject::ShortIdMode GetShortIdMode() const override;
    CStdStr<wchar_t> GetTypeName() const override { return L"MusicTrack"; }
    bool UsesTransitions() const override { return true; }
    // The track keeps no sub-tracks yet, so it knows of no clip playing its sources and deletes
    // none of them.
    void DeleteUnusedSources() override {}
};
