#include "core/objects/music/ZMusicTransition.h"

#include "core/objectmodel/ObjectTypeTable.h"

namespace
{
// The class of "MusicTransition" in the object definitions.
const std::uint32_t kMusicTransitionClassId = 0x250010u;
} // namespace

ZMusicTransition::ZMusicTransition(std::uint32_t in_creationFlags) : Base(&kMusicTransitionClassId, in_creationFlags)
{
}

IZObject::ShortIdMode ZMusicTransition::GetShortIdMode() const
{
    return static_cast<IZObject::ShortIdMode>(GetShortIdModeOfType(ZObjectType_MusicTransition, this->GetCreationFlags()));
}
