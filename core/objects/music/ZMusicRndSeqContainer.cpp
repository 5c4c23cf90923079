#include "core/objects/music/ZMusicRndSeqContainer.h"

#include "core/objectmodel/ObjectTypeTable.h"

namespace
{
// The class of "MusicPlaylistContainer" in the object definitions.
const std::uint32_t kMusicRndSeqContainerClassId = 0x220010u;
} // namespace

ZMusicRndSeqContainer::ZMusicRndSeqContainer(std::uint32_t in_creationFlags) : Base(&kMusicRndSeqContainerClassId, in_creationFlags)
{
}

IZObject::ShortIdMode ZMusicRndSeqContainer::GetShortIdMode() const
{
    return static_cast<IZObject::ShortIdMode>(GetShortIdModeOfType(ZObjectType_MusicPlaylistContainer, this->GetCreationFlags()));
}
