#include "core/objects/music/ZMusicCue.h"

#include "core/objectmodel/ObjectTypeTable.h"

namespace
{
// The class of "MusicCue" in the object definitions.
const std::uint32_t kMusicCueClassId = 0x3B0010u;
} // namespace

ZMusicCue::ZMusicCue(std::uint32_t in_creationFlags) : Base(&kMusicCueClassId, in_creationFlags)
{
}

IZObject::ShortIdMode ZMusicCue::GetShortIdMode() const
{
    return static_cast<IZObject::ShortIdMode>(GetShortIdModeOfType(ZObjectType_MusicCue, this->GetCreationFlags()));
}

void ZMusicCue::SetName(const CStdStr<wchar_t>& in_name)
{
    Base::SetName(in_name);
    if (GetShortIdMode() >= IZObject::ShortId_NameInType)
        UpdateShortId(false);
}
