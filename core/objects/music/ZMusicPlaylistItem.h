#pragma once
// A playlist item (object type 33): a segment or a group of items in a playlist container's
// playlist, owned by the container.
#include <cstdint>

#include "core/objects/music/IZMusicPlaylistItem.h"
#include "core/objectmodel/ZObjectBase.h"
#include "core/objects/containers/node/ZModifierAware.h"

class ZMusicPlaylistItem final : public ZModifierAware<ZObjectBase<IZMusicPlaylistItem, 1>>
{
    using Base = ZModifierAware<ZObjectBase<IZMusicPlaylistItem, 1>>;

public:
    explicit ZMusicPlaylistItem(std::uint32_t in_creationFlags);

    ZObjectType GetType() const override { return ZObjectType_MusicPlaylistItem; }
    IZObject::ShortIdMode GetShortIdMode() const override;
    CStdStr<wchar_t> GetTypeName() const override { return L"MusicPlaylistItem"; }
};
