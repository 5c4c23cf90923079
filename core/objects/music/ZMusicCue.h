#pragma once
// A cue of a music segment (object type 57): the entry cue, the exit cue or a custom cue at a
// time in the segment, owned by the segment.
#include <cstdint>

#include "core/objects/music/IZMusicCue.h"
#include "core/objectmodel/ZObjectBase.h"

class ZMusicCue final : public ZObjectBase<IZMusicCue, 1>
{
    using Base = ZObjectBase<IZMusicCue, 1>;

public:
    explicit ZMusicCue(std::uint32_t in_creationFlags);

    ZObjectType GetType() const override { return ZObjectType_MusicCue; }
    IZObject::ShortIdMode GetShortIdMode() const override;
    CStdStr<wchar_t> GetTypeName() const override { return L"MusicCue"; }
    // A cue's short id is made from its name, so it follows a new name.
    void SetName(const CStdStr<wchar_t>& in_name) override;
};
