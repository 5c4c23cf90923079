#pragma once
// The conversion layer: the object's conversion settings, the shared "Conversion" reference,
// which falls back on the project's default when cleared. Stands on the class built so far (T);
// the class interface declares IConversionAware.
#include <cstdint>

#include "core/objectmodel/IConversionAware.h"
#include "core/objects/containers/node/ConversionAwareCore.h"
#include "core/objects/containers/node/HeldValueSet.h"

template <class T>
class ZConversionAware : public T
{
public:
    ZConversionAware(const std::uint32_t* in_pClassId, std::uint32_t in_creationFlags)
        : T(in_pClassId, in_creationFlags)
    {
    }

    void GetConversion(CSmartPtr<IZObject>& out_conversion) const override
    {
        ConversionAwareCore::GetConversion(*this, out_conversion);
    }
    void SetConversion(const GUID& in_conversion, const CStdStr<wchar_t>& in_name) override
    {
        ConversionAwareCore::SetConversion(*this, in_conversion, in_name);
    }

    bool SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value) override
    {
        const CSmartPtr<IZObject> hold(this);
        return SetValueHeld(in_desc, in_value);
    }
    // SetValue for a caller that holds the object for the whole call.
    using HeldValueSetLayer = ZConversionAware;
    bool SetValueHeld(const PropertyDescriptor& in_desc, const za::Variant& in_value)
    {
        return ConversionAwareCore::SetValue(*this, in_desc, in_value,
                                             [&] { return HeldValueSet::SetBelow<T>(*this, in_desc, in_value); });
    }
    void OnReferenceChanged(const PropertyDescriptor& in_key, const IZObject::ReferenceData& in_old,
                            const GUID& in_new) override
    {
        ConversionAwareCore::OnReferenceChanged(*this, in_key, in_new);
        T::OnReferenceChanged(in_key, in_old, in_new);
    }
    // Settings that went away give way to the default conversion.
    void ClearReference(IObjectReference* in_pRef) override
    {
        if (!ConversionAwareCore::ResetDeletedConversion(*this, in_pRef))
            T::ClearReference(in_pRef);
    }
    void ResetToDeclaredDefaults() override
    {
        const ZObjectType type = this->GetType();
        if (type != ZObjectType_AudioFileSource && type != ZObjectType_MusicTrack)
            ApplyDefaultConversion();
        T::ResetToDeclaredDefaults();
    }
    void CopyOverrides(const ROString& in_overrideName, IZObject* in_pOther) override
    {
        T::CopyOverrides(in_overrideName, in_pOther);
        ConversionAwareCore::CopyOverrides(*this, in_overrideName, in_pOther);
    }
    bool CopyPropertiesTo(IZObject* in_pTarget) override
    {
        if (!T::CopyPropertiesTo(in_pTarget))
            return false;
        ConversionAwareCore::CopyProperties(*this, in_pTarget);
        return true;
    }
    bool IsReferenceInEffect(IObjectReference* in_pRef) override
    {
        bool bHandled = false;
        const bool bInEffect = ConversionAwareCore::IsReferenceInEffect(*this, in_pRef, bHandled);
        return bHandled ? bInEffect : T::IsReferenceInEffect(in_pRef);
    }

    // The conversion of the user project settings or the project's default; nothing changes
    // when neither names existing settings.
    void ApplyDefaultConversion() { ConversionAwareCore::ApplyDefaultConversion(*this); }
};
