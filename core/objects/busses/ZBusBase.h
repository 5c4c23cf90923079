#pragma once
// The chain both bus types stand on: sends, game-parameter controls, states, positioning and
// effects over the object base (no output routing, modifier or conversion layer). Busses and
// auxiliary busses share one short-id space, that of the bus.
#include <cstdint>

#include "core/objectmodel/ObjectTypeTable.h"
#include "core/objectmodel/ZObjectBase.h"
#include "core/objects/containers/node/ZAuxRoutable.h"
#include "core/objects/containers/node/ZEffectAware.h"
#include "core/objects/containers/node/ZParamControlAware.h"
#include "core/objects/containers/node/ZPositionAware.h"
#include "core/objects/containers/node/ZStateAware.h"

template <class I, ZObjectType Type>
class ZBusBase : public ZEffectAware<ZPositionAware<ZStateAware<ZParamControlAware<ZAuxRoutable<ZObjectBase<I, 1>>>>>>
{
    using Base = ZEffectAware<ZPositionAware<ZStateAware<ZParamControlAware<ZAuxRoutable<ZObjectBase<I, 1>>>>>>;

public:
    ZBusBase(const std::uint32_t* in_pClassId, std::uint32_t in_creationFlags) : Base(in_pClassId, in_creationFlags) {}

    ZObjectType GetType() const override { return Type; }
    ZObjectType GetBaseType() const override { return ZObjectType_Bus; }
    IZObject::ShortIdMode GetShortIdMode() const override
    {
        return static_cast<IZObject::ShortIdMode>(GetShortIdModeOfType(Type, this->GetCreationFlags()));
    }
    // A name-hash short id follows the name.
    void SetName(const CStdStr<wchar_t>& in_name) override
    {
        Base::SetName(in_name);
        if (this->GetShortIdMode() >= IZObject::ShortId_NameInType)
            this->UpdateShortId(false);
    }
};
