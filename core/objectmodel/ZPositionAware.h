#pragma once
// The positioning layer: the object owns a Position and a Panner object, made when first
// needed (their behaviour comes with the positioning operations). Stands on the class built so
// far (T); the class interface declares IPositionAware.
#include <cstdint>

#include "core/objectmodel/IPositionAware.h"
#include "core/objectmodel/ZPositionAwareBase.h"

template <class T>
class ZPositionAware : public T, public ZPositionAwareBase
{
public:
    ZPositionAware(const std::uint32_t* in_pClassId, std::uint32_t in_creationFlags)
        : T(in_pClassId, in_creationFlags)
    {
    }
    // Objects still held elsewhere survive with no owner.
    ~ZPositionAware() override
    {
        if (m_pPanner)
            m_pPanner->SetOwner(nullptr);
        if (m_pPosition)
            m_pPosition->SetOwner(nullptr);
        m_pPanner.Reset();
        m_pPosition.Reset();
    }

    IPositionAware* GetPositionAware() override { return this; }

protected:
    CSmartPtr<IZObject> m_pPosition;
    CSmartPtr<IZObject> m_pPanner;
};
