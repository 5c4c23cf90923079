#pragma once
// A music transition (object type 38): how playback moves from one music object to another,
// owned by a transition-aware node; a folder of transitions when "IsFolder" is set.
#include <cstdint>

#include "core/objects/music/IZMusicTransition.h"
#include "core/objectmodel/ZObjectBase.h"

class ZMusicTransition final : public ZObjectBase<IZMusicTransition, 1>
{
    using Base = ZObjectBase<IZMusicTransition, 1>;

public:
    explicit ZMusicTransition(std::uint32_t in_creationFlags);

    ZObjectType GetType() const override { return ZObjectType_MusicTransition; }
    IZObject::ShortIdMode GetShortIdMode() const override;
    CStdStr<wchar_t> GetTypeName() const override { return L"MusicTransition"; }
};
