#include "core/objects/music/ZMusicTrack.h"

#include "core/objectmodel/ObjectTypeTable.h"

namespace
{
// The class of "MusicTrack" in the object definitions.
const std::uint32_t kMusicTrackClassId = 0x1C0010u;
} // namespace

ZMusicTrack::ZMusicTrack(std::uint32_t in_creationFlags) : Base(&kMusicTrackClassId, in_creationFlags)
{
    // A new track has an empty transition root: its default transition comes when it becomes a
    // switch track.
    m_bCreateDefaultTransition = false;
}

IZObject::ShortIdMode ZMusicTrack::GetShortIdMode() const
{
    return static_cast<IZObject::ShortIdMode>(GetShortIdModeOfType(ZObjectType_MusicTrack, this->GetCreationFlags()));
}
