#include "core/objects/music/ZMusicSwitchContainer.h"

#include "core/objectmodel/ObjectTypeTable.h"

namespace
{
// The class of "MusicSwitchContainer" in the object definitions.
const std::uint32_t kMusicSwitchContainerClassId = 0x230010u;
} // namespace

ZMusicSwitchContainer::ZMusicSwitchContainer(std::uint32_t in_creationFlags) : Base(&kMusicSwitchContainerClassId, in_creationFlags)
{
}

IZObject::ShortIdMode ZMusicSwitchContainer::GetShortIdMode() const
{
    return static_cast<IZObject::ShortIdMode>(GetShortIdModeOfType(ZObjectType_MusicSwitchContainer, this->GetCreationFlags()));
}
