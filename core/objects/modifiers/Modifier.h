#pragma once
// The randomizer object (type 25): attached to one property of one owner, on all platforms or
// on one, with an enable switch and the offsets "Min" and "Max" as its own values. Its values
// are the same on every platform; per-platform randomizers are separate modifiers.
#include <cstdint>

#include "core/objectmodel/IZModifier.h"
#include "core/objectmodel/ZObjectBase.h"

class Modifier final : public ZObjectBase<IZModifier, 0>
{
    using Base = ZObjectBase<IZModifier, 0>;

public:
    explicit Modifier(std::uint32_t in_creationFlags);

    void Connect(const GUID& in_owner, const PropertyDescriptor& in_target) override;
    const PropertyDescriptor& GetTargetDescriptor() const override { return m_target; }
    void SetTargetDescriptor(const PropertyDescriptor& in_target) override { m_target = in_target; }
    const GUID& GetOwnerId() const override { return m_ownerId; }
    std::uint32_t GetModifierKind() const override { return 1; }
    bool GetEnabledValue(const GUID& in_platform, za::Variant& out_value) const override;
    bool GetEnabledValue(za::Variant& out_value) const override;
    bool IsEnabled() const override;
    void SetEnabled(bool in_bEnabled, const GUID& in_platform) override;
    void SetEnabled(bool in_bEnabled) override;

    ZObjectType GetType() const override { return ZObjectType_Modifier; }
    IZObject::ShortIdMode GetShortIdMode() const override;
    CStdStr<wchar_t> GetTypeName() const override { return L"Modifier"; }
    // Tells the owner after a successful write outside loading.
    bool SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value) override;
    // "Min" spans minus the owner property's range to 0, "Max" 0 to the range; without owner
    // the modifier's own declaration answers.
    bool GetPropertyRange(const ROString& in_name, za::Variant& out_min, za::Variant& out_max) const override;
    std::pair<bool, bool> GetUIRange(const ROString& in_name, double& out_min, double& out_max) const override;
    // A modifier has no parent: its owner.
    void GetParentOrOwner(CSmartPtr<IZObject>& out_object) const override;
    IZObject* GetEffectiveObject() override;
    // Only into another modifier.
    bool CopyTo(IZObject* in_pTarget, bool in_bWithChildren) override;
    // "Randomizer: <display name of the property>".
    CStdStr<wchar_t> GetDynamicName() const override;

private:
    // Counted; null when not connected or the owner is not loaded.
    CSmartPtr<IZObject> FindOwner() const;

    GUID m_ownerId{};
    PropertyDescriptor m_target;
};
