#pragma once
// The output layer: the output bus and its override group, on top of the send layer. Adds no
// interface and no field (the routing lives in the object's properties and references).
#include <cstdint>

#include "core/objects/containers/node/RoutingCore.h"

template <class T>
class ZRoutable : public T
{
public:
    ZRoutable(const std::uint32_t* in_pClassId, std::uint32_t in_creationFlags) : T(in_pClassId, in_creationFlags) {}

    // "OverrideAttachableMixerInput" reads only where a mixer plug-in decides it.
    bool GetValue(const PropertyDescriptor& in_desc, za::Variant& out_value) const override
    {
        static const ROString s_mixerInput("OverrideAttachableMixerInput");
        if (in_desc.name == s_mixerInput && !RoutingCore::CanReadMixerInput(*this, in_desc.platform))
            return false;
        return T::GetValue(in_desc, out_value);
    }
    bool SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value) override
    {
        return RoutingCore::SetOutputValue(*this, in_desc, in_value, [&] { return T::SetValue(in_desc, in_value); });
    }
    void CopyOverrides(const ROString& in_overrideName, IZObject* in_pOther) override
    {
        T::CopyOverrides(in_overrideName, in_pOther);
        RoutingCore::CopyOutputOverrides(*this, in_overrideName, in_pOther);
    }
    bool CopyPropertiesTo(IZObject* in_pTarget) override
    {
        if (!T::CopyPropertiesTo(in_pTarget))
            return false;
        RoutingCore::CopyOutputProperties(*this, in_pTarget);
        return true;
    }
    void FireCreated() override
    {
        RoutingCore::SetDefaultOutputBus(*this);
        T::FireCreated();
    }
    void FireLoaded() override
    {
        T::FireLoaded();
        RoutingCore::RepairOutputBusses(*this);
    }
    void OnReferenceChanged(const PropertyDescriptor& in_key, const IZObject::ReferenceData& in_old,
                            const GUID& in_new) override
    {
        RoutingCore::OnOutputReferenceChanged(*this, in_key, in_old.target);
        T::OnReferenceChanged(in_key, in_old, in_new);
    }
    void ClearReference(IObjectReference* in_pRef) override
    {
        if (!RoutingCore::ReRouteRemovedOutputBus(*this, in_pRef))
            T::ClearReference(in_pRef);
    }
    void OnReferenceNotFound(IObjectReference* in_pRef) override
    {
        if (!RoutingCore::ReRouteUnresolvedOutputBus(*this, in_pRef))
            T::OnReferenceNotFound(in_pRef);
    }
    bool IsReferenceInEffect(IObjectReference* in_pRef) override
    {
        bool bHandled = false;
        const bool bInEffect = RoutingCore::IsOutputReferenceInEffect(*this, in_pRef, bHandled);
        return bHandled ? bInEffect : T::IsReferenceInEffect(in_pRef);
    }
};
