#include "core/objects/music/ZMusicPlaylistItem.h"

#include "core/objectmodel/ObjectTypeTable.h"

namespace
{
// The class of "MusicPlaylistItem" in the object definitions.
const std::uint32_t kMusicPlaylistItemClassId = 0x240010u;
} // namespace

ZMusicPlaylistItem::ZMusicPlaylistItem(std::uint32_t in_creationFlags) : Base(&kMusicPlaylistItemClassId, in_creationFlags)
{
}

IZObject::ShortIdMode ZMusicPlaylistItem::GetShortIdMode() const
{
    return static_cast<IZObject::ShortIdMode>(GetShortIdModeOfType(ZObjectType_MusicPlaylistItem, this->GetCreationFlags()));
}
