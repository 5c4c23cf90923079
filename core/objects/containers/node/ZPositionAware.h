#pragma once
// The positioning layer: the object owns a Position and a Panner object, made when first
// needed, and refers to an attenuation per platform. Stands on the class built so far (T); the
// class interface declares IPositionAware.
#include <cstdint>

#include "core/objectmodel/IPositionAware.h"
#include "core/objects/containers/node/HeldValueSet.h"
#include "core/objects/containers/node/PositionAwareCore.h"
#include "core/objects/containers/node/ZPositionAwareBase.h"
#include "core/repository/IDataManager.h"
#include "core/repository/undo/AutoComplexUndo.h"

template <class T>
class ZPositionAware : public T, public ZPositionAwareBase
{
public:
    ZPositionAware(const std::uint32_t* in_pClassId, std::uint32_t in_creationFlags)
        : T(in_pClassId, in_creationFlags)
    {
    }
    // Objects still held elsewhere survive with no owner.
    ~ZPositionAware() override
    {
        if (m_pPanner)
            m_pPanner->SetOwner(nullptr);
        if (m_pPosition)
            m_pPosition->SetOwner(nullptr);
        m_pPanner.Reset();
        m_pPosition.Reset();
    }

    IPositionAware* GetPositionAware() override { return this; }

    void GetPosition(CSmartPtr<IZObject>& out_position) const override { out_position = m_pPosition; }
    void GetAttenuation(const GUID& in_platform, CSmartPtr<IZObject>& out_attenuation) const override
    {
        out_attenuation.Reset();
        CSmartPtr<IObjectReference> ref;
        this->GetReference(ref, PropertyDescriptor(in_platform, AttenuationName()));
        if (ref)
            ref->GetTarget(out_attenuation);
    }
    void GetPanner(CSmartPtr<IZObject>& out_panner) const override { out_panner = m_pPanner; }
    void SetPositionByID(const GUID& in_position) override { SetPosition(FindPosition(in_position).Get()); }
    void SetPosition(IZObject* in_pPosition) override
    {
        PositionAwareCore::SetPosition(*this, m_pPosition, in_pPosition);
    }
    void SetAttenuationByID(const GUID& in_platform, const GUID& in_attenuation,
                            const CStdStr<wchar_t>& in_name) override
    {
        this->AsObject()->SetReference(PropertyDescriptor(in_platform, AttenuationName()), in_attenuation, in_name);
    }
    void SetAttenuation(const GUID& in_platform, IZObject* in_pAttenuation) override
    {
        SetAttenuationByID(in_platform, in_pAttenuation ? in_pAttenuation->GetGuid() : GUID{},
                           in_pAttenuation ? in_pAttenuation->GetName() : CStdStr<wchar_t>());
    }
    void SetPannerByID(const GUID& in_panner) override { SetPanner(FindPanner(in_panner).Get()); }
    void SetPanner(IZObject* in_pPanner) override { PositionAwareCore::SetPanner(*this, m_pPanner, in_pPanner); }
    bool IsAttenuationLinked(const GUID& in_platform) const override
    {
        return this->IsReferenceLinked(PropertyDescriptor(in_platform, AttenuationName()));
    }
    bool HasUnlinkedAttenuation() const override { return this->HasUnlinkedReference(AttenuationName()); }
    void SetAttenuationLinked(const GUID& in_platform, bool in_bLinked) override
    {
        this->AsObject()->SetReferenceLinked(PropertyDescriptor(in_platform, AttenuationName()), in_bLinked);
    }
    bool IsPositioningSupported() const override { return true; }

    void CopyPositionTo(IZObject* in_pTarget) const override
    {
        PositionAwareCore::CopyPositionTo(m_pPosition.Get(), in_pTarget);
    }
    void CopyPannerTo(IZObject* in_pTarget) const override
    {
        PositionAwareCore::CopyPannerTo(m_pPanner.Get(), in_pTarget);
    }

    bool SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value) override
    {
        const CSmartPtr<IZObject> hold(this);
        return SetValueHeld(in_desc, in_value);
    }
    // SetValue for a caller that holds the object for the whole call.
    using HeldValueSetLayer = ZPositionAware;
    bool SetValueHeld(const PropertyDescriptor& in_desc, const za::Variant& in_value)
    {
        return PositionAwareCore::SetValue(*this, in_desc, in_value,
                                           [&] { return HeldValueSet::SetBelow<T>(*this, in_desc, in_value); });
    }
    bool Delete() override
    {
        if (this->IsDeleted())
            return true;
        const CSmartPtr<IZObject> hold(this);
        AutoZObjectDeleteComplexUndo group(this);
        DeletePosition();
        SetPanner(nullptr);
        return T::Delete();
    }
    void FireLoaded() override
    {
        PositionAwareCore::RepairAfterLoad(*this);
        T::FireLoaded();
    }
    void CopyOverrides(const ROString& in_overrideName, IZObject* in_pOther) override
    {
        T::CopyOverrides(in_overrideName, in_pOther);
        PositionAwareCore::CopyOverrides(*this, in_overrideName, in_pOther);
    }
    bool CopyTo(IZObject* in_pTarget, bool in_bWithChildren) override
    {
        CopyPositionTo(in_pTarget);
        CopyPannerTo(in_pTarget);
        return T::CopyTo(in_pTarget, in_bWithChildren);
    }
    bool CopyPropertiesTo(IZObject* in_pTarget) override
    {
        if (!T::CopyPropertiesTo(in_pTarget))
            return false;
        PositionAwareCore::CopyProperties(*this, in_pTarget);
        return true;
    }
    void OnReferenceChanged(const PropertyDescriptor& in_key, const IZObject::ReferenceData& in_old,
                            const GUID& in_new) override
    {
        PositionAwareCore::OnReferenceChanged(*this, in_key, in_old.target, in_new);
        T::OnReferenceChanged(in_key, in_old, in_new);
    }
    bool IsReferenceInEffect(IObjectReference* in_pRef) override
    {
        bool bHandled = false;
        const bool bInEffect = PositionAwareCore::IsReferenceInEffect(*this, in_pRef, bHandled);
        return bHandled ? bInEffect : T::IsReferenceInEffect(in_pRef);
    }

    // Removes the Position object and deletes it.
    void DeletePosition() { PositionAwareCore::DeletePosition(*this); }
    // The repository's Position (Panner) object of the GUID; null when none or of another type.
    static CSmartPtr<IZObject> FindPosition(const GUID& in_guid) { return PositionAwareCore::FindPosition(in_guid); }
    static CSmartPtr<IZObject> FindPanner(const GUID& in_guid) { return PositionAwareCore::FindPanner(in_guid); }

protected:
    CSmartPtr<IZObject> m_pPosition;
    CSmartPtr<IZObject> m_pPanner;

private:
    static const ROString& AttenuationName()
    {
        static const ROString s_name("Attenuation");
        return s_name;
    }
};
