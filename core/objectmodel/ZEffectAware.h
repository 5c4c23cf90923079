#pragma once
// The effect layer: four effect slots of the object (their behaviour comes with the effect
// operations). Stands on the class built so far (T); the class interface declares IEffectAware.
#include <cstdint>

#include "core/objectmodel/IEffectAware.h"

template <class T>
class ZEffectAware : public T
{
public:
    ZEffectAware(const std::uint32_t* in_pClassId, std::uint32_t in_creationFlags) : T(in_pClassId, in_creationFlags) {}

    IEffectAware* GetEffectAware() override { return this; }
};
