#pragma once
// An event cue on a sub-track (object type 74): posts an event when playback reaches it.
#include <cstdint>

#include "core/objects/music/IZMusicEventCue.h"
#include "core/objects/music/ZMusicClipBase.h"

class ZMusicEventCue final : public ZMusicClipBase<IZMusicEventCue>
{
    using Base = ZMusicClipBase<IZMusicEventCue>;

public:
    explicit ZMusicEventCue(std::uint32_t in_creationFlags);

    ZObjectType GetType() const override { return ZObjectType_MusicEventCue; }
    IZObject::ShortIdMode GetShortIdMode() const override;
    CStdStr<wchar_t> GetTypeName() const override { return L"MusicEventCue"; }
};
