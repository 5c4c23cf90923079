#include "core/objects/music/ZMusicTrackSequence.h"

#include "core/objectmodel/ObjectTypeTable.h"

namespace
{
// The class of "MusicTrackSequence" in the object definitions.
const std::uint32_t kMusicTrackSequenceClassId = 0x3A0010u;
} // namespace

ZMusicTrackSequence::ZMusicTrackSequence(std::uint32_t in_creationFlags) : Base(&kMusicTrackSequenceClassId, in_creationFlags)
{
}

IZObject::ShortIdMode ZMusicTrackSequence::GetShortIdMode() const
{
    return static_cast<IZObject::ShortIdMode>(GetShortIdModeOfType(ZObjectType_MusicTrackSequence, this->GetCreationFlags()));
}
