#include "core/objects/music/ZMusicFade.h"

#include "core/objectmodel/ObjectTypeTable.h"

namespace
{
// The class of "MusicFade" in the object definitions.
const std::uint32_t kMusicFadeClassId = 0x270010u;
} // namespace

ZMusicFade::ZMusicFade(std::uint32_t in_creationFlags) : Base(&kMusicFadeClassId, in_creationFlags)
{
}

IZObject::ShortIdMode ZMusicFade::GetShortIdMode() const
{
    return static_cast<IZObject::ShortIdMode>(GetShortIdModeOfType(ZObjectType_MusicFade, this->GetCreationFlags()));
}
