#pragma once
// The music segment (object type 31): tracks played together between its entry and exit cues.
#include <cstdint>

#include "core/objects/music/IZMusicSegment.h"
#include "core/objectmodel/ZMusicStingerAware.h"
#include "core/objects/music/ZMusicNode.h"

class ZMusicSegment final : public ZMusicStingerAware<ZMusicNode<IZMusicSegment>>
{
    using Base = ZMusicStingerAware<ZMusicNode<IZMusicSegment>>;

public:
    explicit ZMusicSegment(std::uint32_t in_creationFlags);

    ZObjectType GetType() const override { return ZObjectType_MusicSegment; }
    IZObject::ShortIdMode GetShortIdMode() const override;
    CStdStr<wchar_t> GetTypeName() const override { return L"MusicSegment"; }
};
