#pragma once
// The auxiliary bus (object type 20): a bus that objects feed through their auxiliary sends. It
// always sits under a bus or another auxiliary bus, so it is never a master bus and has no
// audio device, ducking list or hidden properties.
#include <cstdint>

#include "core/objects/busses/IZBus.h"
#include "core/objects/busses/ZBusBase.h"

class ZAuxBus final : public ZBusBase<IZAuxBus, ZObjectType_AuxBus>
{
    using Base = ZBusBase<IZAuxBus, ZObjectType_AuxBus>;

public:
    explicit ZAuxBus(std::uint32_t in_creationFlags);

    CStdStr<wchar_t> GetTypeName() const override { return L"AuxBus"; }

    // The chain's copy, then every value and reference of this bus; the effect slots and their
    // bypass and render values go only to another auxiliary bus.
    bool CopyPropertiesTo(IZObject* in_pTarget) override;
    void OnReferenceChanged(const PropertyDescriptor& in_key, const IZObject::ReferenceData& in_old,
                            const GUID& in_new) override;
};
