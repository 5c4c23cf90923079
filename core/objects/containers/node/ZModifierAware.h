#pragma once
// The modifier layer: randomizers attached to properties of the object, shared or per platform.
// Stands on the class built so far (T); the class interface declares IModifierAware.
#include <cstdint>

#include "core/objectmodel/IModifierAware.h"
#include "core/objects/containers/node/ModifierAwareCore.h"
#include "core/repository/undo/AutoComplexUndo.h"

template <class T>
class ZModifierAware : public T
{
public:
    ZModifierAware(const std::uint32_t* in_pClassId, std::uint32_t in_creationFlags)
        : T(in_pClassId, in_creationFlags)
    {
    }

    IZModifier* GetModifier(const PropertyDescriptor& in_desc, bool in_bIncludeDisabled) const override
    {
        return m_modifiers.Find(*this, in_desc, in_bIncludeDisabled);
    }
    IZModifier* GetOrCreateModifier(const PropertyDescriptor& in_desc) override
    {
        return m_modifiers.GetOrCreate(*this, in_desc, true);
    }
    void NotifyModifierChanged(const PropertyDescriptor& in_desc, std::uint8_t in_kind) override
    {
        this->NotifyPropertyChanged(in_desc, 4 * (std::int32_t(in_kind) + 1));
    }
    bool AddModifier(const PropertyDescriptor& in_desc, IZModifier* in_pModifier, bool in_bNotify) override
    {
        return m_modifiers.Add(*this, in_desc, in_pModifier, in_bNotify);
    }
    bool GetModifiers(IModifierAware::ModifierTable& out_table) const override
    {
        out_table = m_modifiers.GetTable();
        return !out_table.empty();
    }

    IModifierAware* GetModifierAware() override { return this; }
    const IModifierAware* GetModifierAware() const override { return this; }

    bool SetLinked(const PropertyDescriptor& in_desc, bool in_bLinked) override
    {
        return m_modifiers.SetLinked(*this, in_desc, in_bLinked, [&] { return T::SetLinked(in_desc, in_bLinked); });
    }
    bool Delete() override
    {
        if (this->IsDeleted())
            return true;
        const CSmartPtr<IZObject> hold(this);
        AutoZObjectDeleteComplexUndo group(this);
        DeleteModifiers(false);
        return T::Delete();
    }
    bool CopyTo(IZObject* in_pTarget, bool in_bWithChildren) override
    {
        if (!T::CopyTo(in_pTarget, in_bWithChildren))
            return false;
        CopyModifiersTo(in_pTarget);
        return true;
    }
    bool CopyPropertiesTo(IZObject* in_pTarget) override
    {
        if (!T::CopyPropertiesTo(in_pTarget))
            return false;
        if (in_pTarget)
            ModifierAwareCore::DeleteAll(*in_pTarget, true);
        CopyModifiersTo(in_pTarget);
        return true;
    }

    // Detaches every modifier and deletes it.
    void DeleteModifiers(bool in_bNotify) { ModifierAwareCore::DeleteAll(*this, in_bNotify); }
    // Copies of the enabled modifiers on the target.
    void CopyModifiersTo(IZObject* in_pTarget) const { m_modifiers.CopyTo(in_pTarget); }

private:
    ModifierAwareCore m_modifiers;
};
