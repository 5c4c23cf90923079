#include "core/objects/music/ZMusicStinger.h"

#include "core/objectmodel/ObjectTypeTable.h"

namespace
{
// The class of "MusicStinger" in the object definitions.
const std::uint32_t kMusicStingerClassId = 0x260010u;
} // namespace

ZMusicStinger::ZMusicStinger(std::uint32_t in_creationFlags) : Base(&kMusicStingerClassId, in_creationFlags)
{
}

IZObject::ShortIdMode ZMusicStinger::GetShortIdMode() const
{
    return static_cast<IZObject::ShortIdMode>(GetShortIdModeOfType(ZObjectType_MusicStinger, this->GetCreationFlags()));
}
