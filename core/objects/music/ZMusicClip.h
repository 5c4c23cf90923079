#pragma once
// An audio clip on a sub-track (object type 58): plays part of one of its track's sources.
#include <cstdint>

#include "core/objects/music/IZMusicClip.h"
#include "core/objects/music/ZMusicClipBase.h"

class ZMusicClip final : public ZMusicClipBase<IZMusicClip>
{
    using Base = ZMusicClipBase<IZMusicClip>;

public:
    explicit ZMusicClip(std::uint32_t in_creationFlags);

    ZObjectType GetType() const override { return ZObjectType_MusicClip; }
    IZObject::ShortIdMode GetShortIdMode() const override;
    CStdStr<wchar_t> GetTypeName() const override { return L"MusicClip"; }
};
