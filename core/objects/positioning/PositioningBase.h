#pragma once
// The base of the positioning objects of interface I and storage flavour F: game-parameter
// controls on the object base.
#include "core/objectmodel/ZObjectBase.h"
#include "core/objectmodel/ZParamControlAware.h"

template <class I, int F>
class PositioningBase : public ZParamControlAware<ZObjectBase<I, F>>
{
public:
    PositioningBase(const std::uint32_t* in_pClassId, std::uint32_t in_creationFlags)
        : ZParamControlAware<ZObjectBase<I, F>>(in_pClassId, in_creationFlags)
    {
    }
};
