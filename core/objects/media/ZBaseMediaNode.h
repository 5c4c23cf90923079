#pragma once
// The media mix-ins in their fixed order, over the class built so far (T).
#include "core/objectmodel/ZConversionAware.h"
#include "core/objectmodel/ZEffectAware.h"
#include "core/objectmodel/ZModifierAware.h"
#include "core/objectmodel/ZParamControlAware.h"
#include "core/objectmodel/ZPositionAware.h"
#include "core/objectmodel/ZStateAware.h"

template <class T>
class ZBaseMediaNode
    : public ZConversionAware<ZEffectAware<ZPositionAware<ZStateAware<ZModifierAware<ZParamControlAware<T>>>>>>
{
    using Base = ZConversionAware<ZEffectAware<ZPositionAware<ZStateAware<ZModifierAware<ZParamControlAware<T>>>>>>;

public:
    ZBaseMediaNode(const std::uint32_t* in_pClassId, std::uint32_t in_creationFlags)
        : Base(in_pClassId, in_creationFlags)
    {
    }
};
