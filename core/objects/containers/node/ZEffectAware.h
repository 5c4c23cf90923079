#pragma once
// The effect layer: four effect slots ("Effect0" to "Effect3"), each a per-platform reference
// with a bypass and a render flag, linked or unlinked together per platform. Stands on the
// class built so far (T); the class interface declares IEffectAware.
#include <cstdint>

#include "core/objectmodel/IEffectAware.h"
#include "core/objects/containers/node/EffectAwareCore.h"
#include "core/objects/containers/node/HeldValueSet.h"
#include "core/repository/undo/AutoComplexUndo.h"

template <class T>
class ZEffectAware : public T
{
public:
    ZEffectAware(const std::uint32_t* in_pClassId, std::uint32_t in_creationFlags) : T(in_pClassId, in_creationFlags) {}

    IEffectAware* GetEffectAware() override { return this; }

    bool HasUnlinkedEffects() const override { return EffectAwareCore::HasUnlinkedEffects(*this); }
    bool AreEffectsLinked(const GUID& in_platform) const override
    {
        return EffectAwareCore::AreEffectsLinked(*this, in_platform);
    }
    void SetEffectsLinked(const GUID& in_platform, bool in_bLinked) override
    {
        EffectAwareCore::SetEffectsLinked(*this, in_platform, in_bLinked);
    }

    bool SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value) override
    {
        const CSmartPtr<IZObject> hold(this);
        return SetValueHeld(in_desc, in_value);
    }
    // SetValue for a caller that holds the object for the whole call.
    using HeldValueSetLayer = ZEffectAware;
    bool SetValueHeld(const PropertyDescriptor& in_desc, const za::Variant& in_value)
    {
        return EffectAwareCore::SetValue(*this, in_desc, in_value,
                                         [&] { return HeldValueSet::SetBelow<T>(*this, in_desc, in_value); });
    }
    bool Delete() override
    {
        if (this->IsDeleted())
            return true;
        const CSmartPtr<IZObject> hold(this);
        AutoZObjectDeleteComplexUndo group(this);
        return T::Delete();
    }
    void FireLoaded() override
    {
        T::FireLoaded();
        EffectAwareCore::RepairAfterLoad(*this);
    }
    void CopyOverrides(const ROString& in_overrideName, IZObject* in_pOther) override
    {
        T::CopyOverrides(in_overrideName, in_pOther);
        EffectAwareCore::CopyOverrides(*this, in_overrideName, in_pOther);
    }
    bool CopyPropertiesTo(IZObject* in_pTarget) override
    {
        if (!T::CopyPropertiesTo(in_pTarget))
            return false;
        EffectAwareCore::CopyProperties(*this, in_pTarget);
        return true;
    }
    void OnReferenceChanged(const PropertyDescriptor& in_key, const IZObject::ReferenceData& in_old,
                            const GUID& in_new) override
    {
        EffectAwareCore::OnReferenceChanged(*this, in_key, in_new);
        T::OnReferenceChanged(in_key, in_old, in_new);
    }
    bool IsReferenceInEffect(IObjectReference* in_pRef) override
    {
        bool bHandled = false;
        const bool bInEffect = EffectAwareCore::IsReferenceInEffect(*this, in_pRef, bHandled);
        return bHandled ? bInEffect : T::IsReferenceInEffect(in_pRef);
    }

    // The target's four effect references become copies of this object's.
    void CopyEffectReferences(IZObject* in_pTarget) const { EffectAwareCore::CopyEffectReferences(*this, in_pTarget); }
};
