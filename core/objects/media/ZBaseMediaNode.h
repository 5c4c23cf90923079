#pragma once
// The media mix-ins in their fixed order (conversion, effect, positioning, state, modifier,
// game-parameter control) over the routing part of the chain (T), and the settings every audio
// node shares: playback limits, virtual voices, priority, volume and loudness.
#include "core/objectmodel/MusicAwareCore.h"
#include "core/objects/containers/node/ZConversionAware.h"
#include "core/objects/containers/node/ZEffectAware.h"
#include "core/objects/containers/node/ZModifierAware.h"
#include "core/objects/containers/node/ZParamControlAware.h"
#include "core/objects/containers/node/ZPositionAware.h"
#include "core/objects/containers/node/ZStateAware.h"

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

    bool IsMediaNode() const override { return true; }
    bool IsChildInUse(const GUID&) const override { return true; }

    void CopyOverrides(const ROString& in_overrideName, IZObject* in_pOther) override
    {
        Base::CopyOverrides(in_overrideName, in_pOther);
        MediaNodeCore::CopyMediaOverrides(*this, in_overrideName, in_pOther);
    }
    bool CopyPropertiesTo(IZObject* in_pTarget) override
    {
        return Base::CopyPropertiesTo(in_pTarget) && MediaNodeCore::CopyMediaProperties(*this, in_pTarget);
    }

protected:
    bool IsChildCounted(IZObject* in_pChild) const override
    {
        return MediaNodeCore::IsMediaNodeChild(in_pChild) && this->IsChildInUse(in_pChild->GetGuid());
    }
};
