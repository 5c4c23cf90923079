#pragma once
// The transition layer of music objects: an owned transition root, made when first needed (its
// behaviour comes with the music operations). Stands on the class built so far (T); the class
// interface declares IMusicTransitionAware.
#include <cstdint>

#include "core/objectmodel/IMusicTransitionAware.h"

template <class T>
class ZMusicTransitionAware : public T
{
public:
    ZMusicTransitionAware(const std::uint32_t* in_pClassId, std::uint32_t in_creationFlags)
        : T(in_pClassId, in_creationFlags)
    {
    }
    // A root still held elsewhere survives with no owner.
    ~ZMusicTransitionAware() override
    {
        if (m_pTransitionRoot)
        {
            m_pTransitionRoot->SetOwner(nullptr);
            m_pTransitionRoot.Reset();
        }
    }

protected:
    CSmartPtr<IZObject> m_pTransitionRoot;
    bool m_bTransitionFlag = true;
};
