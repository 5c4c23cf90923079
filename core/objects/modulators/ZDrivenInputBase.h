#pragma once
// What the control inputs that carry game-parameter controls and randomizers themselves (the
// modulators and the acoustic textures) share: the layers over the per-platform object base
// and their way of copying properties, platform by platform through the target's SetValue and
// without link states.
#include "core/objects/containers/node/ZModifierAware.h"
#include "core/objects/containers/node/ZParamControlAware.h"
#include "core/objects/modulators/PerPlatformValueCopy.h"
#include "core/objectmodel/ZObjectBase.h"

template <class I>
class ZDrivenInputBase : public ZModifierAware<ZParamControlAware<ZObjectBase<I, 1>>>
{
    using Base = ZModifierAware<ZParamControlAware<ZObjectBase<I, 1>>>;

public:
    ZDrivenInputBase(const std::uint32_t* in_pClassId, std::uint32_t in_creationFlags)
        : Base(in_pClassId, in_creationFlags)
    {
    }

    IZControlInput* AsControlInput() override { return this; }

    // Every platform's value through the target's SetValue; see PerPlatformValueCopy::CopyValue.
    bool CopyValueTo(const ROString& in_name, IPropertySet* in_pOther) const override
    {
        return PerPlatformValueCopy::CopyValue(*this, in_name, in_pOther);
    }
    // "Color" and "OverrideColor", the target's controls and randomizers replaced by copies of
    // these, then every listed property; refused values are skipped. False only for a null
    // target.
    bool CopyPropertiesTo(IZObject* in_pTarget) override
    {
        if (!in_pTarget)
            return false;
        Base::CopyPropertiesTo(in_pTarget);
        PerPlatformValueCopy::CopyValues(*this, in_pTarget);
        return true;
    }

    bool HasParamControls() const override { return true; }
};
