#pragma once
// The send layer: user-defined, game-defined and early-reflections auxiliary sends and the
// copying of the colour. Stands on the object base; it adds no interface and no field (the
// sends live in the object's properties and references).
#include <cstdint>

#include "core/objects/containers/node/RoutingCore.h"

template <class T>
class ZAuxRoutable : public T
{
public:
    ZAuxRoutable(const std::uint32_t* in_pClassId, std::uint32_t in_creationFlags) : T(in_pClassId, in_creationFlags)
    {
    }

    bool SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value) override
    {
        return RoutingCore::SetAuxValue(*this, in_desc, in_value, [&] { return T::SetValue(in_desc, in_value); });
    }
    void CopyOverrides(const ROString& in_overrideName, IZObject* in_pOther) override
    {
        CopyAuxSendOverrides(in_overrideName, in_pOther);
        T::CopyOverrides(in_overrideName, in_pOther);
    }
    // The colour is copied here, in place of the object base's copy.
    bool CopyPropertiesTo(IZObject* in_pTarget) override
    {
        RoutingCore::CopyAuxProperties(*this, in_pTarget);
        return true;
    }
    void OnReferenceChanged(const PropertyDescriptor& in_key, const IZObject::ReferenceData& in_old,
                            const GUID& in_new) override
    {
        T::OnReferenceChanged(in_key, in_old, in_new);
        RoutingCore::OnAuxReferenceChanged(*this, in_key, in_old.target);
    }
    bool IsReferenceInEffect(IObjectReference* in_pRef) override
    {
        bool bHandled = false;
        const bool bInEffect = RoutingCore::IsAuxReferenceInEffect(*this, in_pRef, bHandled);
        return bHandled ? bInEffect : T::IsReferenceInEffect(in_pRef);
    }

    // Copies into the other object the send settings this one takes from its sources of
    // override (all three groups for the empty name).
    void CopyAuxSendOverrides(const ROString& in_overrideName, IZObject* in_pOther)
    {
        RoutingCore::CopyAuxSendOverrides(*this, in_overrideName, in_pOther);
    }
};
