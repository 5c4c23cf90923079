#pragma once
// The conversion layer: the object's conversion settings (their behaviour comes with the
// conversion operations). Stands on the class built so far (T); the class interface declares
// IConversionAware.
#include <cstdint>

#include "core/objectmodel/IConversionAware.h"

template <class T>
class ZConversionAware : public T
{
public:
    ZConversionAware(const std::uint32_t* in_pClassId, std::uint32_t in_creationFlags)
        : T(in_pClassId, in_creationFlags)
    {
    }
};
