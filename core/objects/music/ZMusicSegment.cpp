#include "core/objects/music/ZMusicSegment.h"

#include "core/objectmodel/ObjectTypeTable.h"

namespace
{
// The class of "MusicSegment" in the object definitions.
const std::uint32_t kMusicSegmentClassId = 0x1B0010u;
} // namespace

ZMusicSegment::ZMusicSegment(std::uint32_t in_creationFlags) : Base(&kMusicSegmentClassId, in_creationFlags)
{
}

IZObject::ShortIdMode ZMusicSegment::GetShortIdMode() const
{
    return static_cast<IZObject::ShortIdMode>(GetShortIdModeOfType(ZObjectType_MusicSegment, this->GetCreationFlags()));
}
