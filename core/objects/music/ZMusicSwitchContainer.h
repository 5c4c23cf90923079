#pragma once
// The music switch container (object type 29): plays one of its music children chosen by the
// states and switches of its arguments, with transitions between them and stingers.
#include <cstdint>

#include "core/objects/music/IZMusicSwitchContainer.h"
#include "core/objectmodel/ZMultiSwitchAware.h"
#include "core/objectmodel/ZMusicStingerAware.h"
#include "core/objectmodel/ZMusicTransitionAware.h"
#include "core/objects/music/ZMusicNode.h"

class ZMusicSwitchContainer final : public ZMultiSwitchAware<ZMusicStingerAware<ZMusicTransitionAware<ZMusicNode<IZMusicSwitchContainer>>>>
{
    using Base = ZMultiSwitchAware<ZMusicStingerAware<ZMusicTransitionAware<ZMusicNode<IZMusicSwitchContainer>>>>;

public:
    explicit ZMusicSwitchContainer(std::uint32_t in_creationFlags);

    ZObjectType GetType() const override { return ZObjectType_MusicSwitchContainer; }
    IZObject::ShortIdMode GetShortIdMode() const override;
    CStdStr<wchar_t> GetTypeName() const override { return L"MusicSwitchContainer"; }
    bool UsesTransitions() const override { return true; }
};
