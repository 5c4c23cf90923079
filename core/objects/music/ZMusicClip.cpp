#include "core/objects/music/ZMusicClip.h"

#include "core/objectmodel/ObjectTypeTable.h"

namespace
{
// The class of "MusicClip" in the object definitions.
const std::uint32_t kMusicClipClassId = 0x3C0010u;
} // namespace

ZMusicClip::ZMusicClip(std::uint32_t in_creationFlags) : Base(&kMusicClipClassId, in_creationFlags)
{
}

IZObject::ShortIdMode ZMusicClip::GetShortIdMode() const
{
    return static_cast<IZObject::ShortIdMode>(GetShortIdModeOfType(ZObjectType_MusicClip, this->GetCreationFlags()));
}
