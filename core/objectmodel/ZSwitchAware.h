#pragma once
// The switch layer: the switch or state group that chooses among the object's children (its
// behaviour comes with the switch operations). Stands on the class built so far (T); the class
// interface declares ISwitchAware.
#include <cstdint>

#include "core/objectmodel/ISwitchAware.h"

template <class T>
class ZSwitchAware : public T
{
public:
    ZSwitchAware(const std::uint32_t* in_pClassId, std::uint32_t in_creationFlags) : T(in_pClassId, in_creationFlags) {}

    ISwitchAware* GetSwitchAware() override { return this; }
};
