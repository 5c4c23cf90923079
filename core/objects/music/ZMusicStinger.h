#pragma once
// A stinger (object type 39): a segment played over the music when a trigger is posted, owned
// by a stinger-aware node.
#include <cstdint>

#include "core/objects/music/IZMusicStinger.h"
#include "core/objectmodel/ZObjectBase.h"

class ZMusicStinger final : public ZObjectBase<IZMusicStinger, 1>
{
    using Base = ZObjectBase<IZMusicStinger, 1>;

public:
    explicit ZMusicStinger(std::uint32_t in_creationFlags);

    ZObjectType GetType() const override { return ZObjectType_MusicStinger; }
    IZObject::ShortIdMode GetShortIdMode() const override;
    CStdStr<wchar_t> GetTypeName() const override { return L"MusicStinger"; }
};
