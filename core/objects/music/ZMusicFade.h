#pragma once
// A fade of a music transition (object type 40), owned by the transition.
#include <cstdint>

#include "core/objects/music/IZMusicFade.h"
#include "core/objectmodel/ZObjectBase.h"

class ZMusicFade final : public ZObjectBase<IZMusicFade, 1>
{
    using Base = ZObjectBase<IZMusicFade, 1>;

public:
    explicit ZMusicFade(std::uint32_t in_creationFlags);

    ZObjectType GetType() const override { return ZObjectType_MusicFade; }
    IZObject::ShortIdMode GetShortIdMode() const override;
    CStdStr<wchar_t> GetTypeName() const override { return L"MusicFade"; }
};
