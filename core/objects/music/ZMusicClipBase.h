#pragma once
// The base of the music clips and event cues of interface I: the object base with values per
// platform, a 64-bit field and the GUID of the clip's source, both empty at first.
#include <cstdint>

#include "core/objectmodel/ZObjectBase.h"

template <class I>
class ZMusicClipBase : public ZObjectBase<I, 1>
{
public:
    ZMusicClipBase(const std::uint32_t* in_pClassId, std::uint32_t in_creationFlags)
        : ZObjectBase<I, 1>(in_pClassId, in_creationFlags)
    {
    }

protected:
    std::uint64_t m_clipData = 0;
    GUID m_sourceGuid{};
};
