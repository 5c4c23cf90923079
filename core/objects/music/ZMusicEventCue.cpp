#include "core/objects/music/ZMusicEventCue.h"

#include "core/objectmodel/ObjectTypeTable.h"

namespace
{
// The class of "MusicEventCue" in the object definitions.
const std::uint32_t kMusicEventCueClassId = 0x4D0010u;
} // namespace

ZMusicEventCue::ZMusicEventCue(std::uint32_t in_creationFlags) : Base(&kMusicEventCueClassId, in_creationFlags)
{
}

IZObject::ShortIdMode ZMusicEventCue::GetShortIdMode() const
{
    return static_cast<IZObject::ShortIdMode>(GetShortIdModeOfType(ZObjectType_MusicEventCue, this->GetCreationFlags()));
}
