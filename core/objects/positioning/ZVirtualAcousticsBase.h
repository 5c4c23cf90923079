#pragma once
// The base of the acoustic texture of interface I: a control input over 0..1 with
// game-parameter controls and randomizers on its own properties.
#include "core/objects/modulators/ZDrivenInputBase.h"

template <class I>
class ZVirtualAcousticsBase : public ZDrivenInputBase<I>
{
    using Base = ZDrivenInputBase<I>;

public:
    ZVirtualAcousticsBase(const std::uint32_t* in_pClassId, std::uint32_t in_creationFlags)
        : Base(in_pClassId, in_creationFlags)
    {
    }
};
