#pragma once
// The stinger layer of music objects: the owned stingers (their behaviour comes with the music
// operations). Stands on the class built so far (T); the class interface declares
// IMusicStingerAware.
#include <cstdint>
#include <vector>

#include "core/objectmodel/IMusicStingerAware.h"

template <class T>
class ZMusicStingerAware : public T
{
public:
    ZMusicStingerAware(const std::uint32_t* in_pClassId, std::uint32_t in_creationFlags)
        : T(in_pClassId, in_creationFlags)
    {
    }
    // Stingers still held elsewhere survive with no owner.
    ~ZMusicStingerAware() override
    {
        for (const CSmartPtr<IZObject>& stinger : m_stingers)
            stinger->SetOwner(nullptr);
    }

    IMusicStingerAware* GetMusicStingerAware() override { return this; }

protected:
    std::vector<CSmartPtr<IZObject>> m_stingers;
};
