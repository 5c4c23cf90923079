#pragma once
// The base of the modulators of interface I: game-parameter controls and modifiers on the
// object base, values per platform.
#include "core/objects/containers/node/ZModifierAware.h"
#include "core/objectmodel/ZObjectBase.h"
#include "core/objects/containers/node/ZParamControlAware.h"

template <class I>
class ZModulatorBase : public ZModifierAware<ZParamControlAware<ZObjectBase<I, 1>>>
{
    using Base = ZModifierAware<ZParamControlAware<ZObjectBase<I, 1>>>;

public:
    ZModulatorBase(const std::uint32_t* in_pClassId, std::uint32_t in_creationFlags)
        : Base(in_pClassId, in_creationFlags)
    {
    }
};
