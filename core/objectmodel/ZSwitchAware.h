#pragma once
// The switch layer: the switch or state group that chooses among the object's children and its
// default switch or state, both shared references. Stands on the class built so far (T); the
// class interface declares ISwitchAware.
#include <cstdint>

#include "core/objectmodel/ISwitchAware.h"
#include "core/objectmodel/MixinUndo.h"
#include "core/objectmodel/MusicAwareCore.h"
#include "core/repository/undo/ComplexUndoEvent.h"

template <class T>
class ZSwitchAware : public T
{
public:
    ZSwitchAware(const std::uint32_t* in_pClassId, std::uint32_t in_creationFlags) : T(in_pClassId, in_creationFlags) {}

    ISwitchAware* GetSwitchAware() override { return this; }

    GUID GetSwitchGroupOrStateGroup() const override
    {
        return MusicAwareCore::ReferenceTarget(*this, MusicAwareCore::GroupName());
    }
    bool SetSwitchGroupOrStateGroup(const GUID& in_group, const CStdStr<wchar_t>& in_name) override
    {
        this->AsObject()->SetReference(PropertyDescriptor(GUID{}, MusicAwareCore::GroupName()), in_group, in_name);
        return true;
    }
    CStdStr<wchar_t> GetSwitchGroupOrStateGroupName() const override
    {
        return MusicAwareCore::ReferenceTargetName(*this, MusicAwareCore::GroupName());
    }
    GUID GetDefaultSwitchOrState() const override
    {
        return MusicAwareCore::ReferenceTarget(*this, MusicAwareCore::DefaultName());
    }
    bool SetDefaultSwitchOrState(const GUID& in_value, const CStdStr<wchar_t>& in_name) override
    {
        this->AsObject()->SetReference(PropertyDescriptor(GUID{}, MusicAwareCore::DefaultName()), in_value, in_name);
        return true;
    }
    CStdStr<wchar_t> GetDefaultSwitchOrStateName() const override
    {
        return MusicAwareCore::ReferenceTargetName(*this, MusicAwareCore::DefaultName());
    }

    bool SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value) override
    {
        const CSmartPtr<IZObject> hold(this);
        MixinUndo::ScopedValueSet scope(*this, new ComplexUndoWithFirstEventName());
        return T::SetValue(in_desc, in_value);
    }
    void OnReferenceChanging(const PropertyDescriptor& in_key, const IZObject::ReferenceData& in_old,
                             const GUID& in_new) override
    {
        // The assignments name the old group's switches: they go, with their own undo events,
        // before the group changes. Undo and redo restore them themselves.
        if (in_key.name == MusicAwareCore::GroupName() && !MixinUndo::IsBusy() &&
            (this->GetStateFlags() & IPropertySet::State_Loading) == 0)
            ClearSwitchAssignments();
        T::OnReferenceChanging(in_key, in_old, in_new);
    }
    void OnReferenceChanged(const PropertyDescriptor& in_key, const IZObject::ReferenceData& in_old,
                            const GUID& in_new) override
    {
        T::OnReferenceChanged(in_key, in_old, in_new);
        MusicAwareCore::OnSwitchReferenceChanged(*this, in_key, in_old.target, in_new);
    }
    // False for a null target; the group and the default are set on the target as they are,
    // whether their objects exist or not.
    bool CopyTo(IZObject* in_pTarget, bool in_bWithChildren) override
    {
        if (!in_pTarget)
            return false;
        if (ISwitchAware* pTarget = in_pTarget ? in_pTarget->GetSwitchAware() : nullptr)
        {
            pTarget->SetSwitchGroupOrStateGroup(GetSwitchGroupOrStateGroup(), GetSwitchGroupOrStateGroupName());
            pTarget->SetDefaultSwitchOrState(GetDefaultSwitchOrState(), GetDefaultSwitchOrStateName());
        }
        return T::CopyTo(in_pTarget, in_bWithChildren);
    }
    // The group and then the default, each only when its object exists (carried without name).
    bool CopyPropertiesTo(IZObject* in_pTarget) override
    {
        if (!T::CopyPropertiesTo(in_pTarget) || !in_pTarget)
            return false;
        MusicAwareCore::CopySwitchProperties(*this, in_pTarget);
        return true;
    }

    // Deletes every switch assignment the object holds; the class that holds them answers it.
    virtual void ClearSwitchAssignments() {}
};
