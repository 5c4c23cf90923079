#pragma once
// A custom state (type 75): the values one state-aware object takes while one state is active.
// It borrows its owner's property declarations with state semantics: additive values are
// offsets (range mirrored around 0, default 0), multiplicative ones factors (default 1), and no
// property links, randomizes, binds to a game parameter or follows states of its own.
#include "core/objectmodel/ZObjectBase.h"
#include "core/objects/gamesyncs/IZState.h"

class ZCustomState final : public ZObjectBase<IZCustomState, 0>
{
    using Base = ZObjectBase<IZCustomState, 0>;

public:
    explicit ZCustomState(std::uint32_t in_creationFlags);

    ZObjectType GetType() const override { return ZObjectType_CustomState; }
    IZObject::ShortIdMode GetShortIdMode() const override { return IZObject::ShortId_Generated; }
    CStdStr<wchar_t> GetTypeName() const override { return L"CustomState"; }

    // Records the previous owner ("Set State Owner") and takes the owner's declarations (its
    // own class's without owner).
    void SetOwner(IZObject* in_pOwner) override;
    // "<state> (Custom)" while the owner knows the state; empty otherwise.
    CStdStr<wchar_t> GetDynamicName() const override;
    // The owner when set, else the custom state itself.
    IZObject* GetNamingOwner() const override;

    PluginProperty* GetPluginProperty(const ROString& in_name) const override;
    bool GetDeclaredDefaultValue(const PropertyDescriptor& in_desc, za::Variant& out_value) const override;
    bool GetPropertyFlags(const ROString& in_name, std::uint32_t& out_flags) const override;
    bool GetValueType(const ROString& in_name, za::VariantType& out_type) const override;
    bool GetPropertyRange(const ROString& in_name, za::Variant& out_min, za::Variant& out_max) const override;
    std::pair<bool, bool> GetUIRange(const ROString& in_name, double& out_min, double& out_max) const override;
    void SetUserInterfaceAttributesToProp(const ROString& in_name, CProp* io_pProp) const override;
    bool GetPropertyNames(std::vector<ROString>& io_names) const override;
    bool HasProperty(const ROString& in_name) const override;

    void ResetStateProperties(const Names& in_names) override;
    void RemoveStateProperties(const Names& in_names) override;
    void SetPropertiesToDefault(const Names& in_names) override;
    bool HasModifiedValues() const override;

private:
    // The owner's declared flags of the name; 0 when it has no declaration.
    std::uint32_t OwnerFlags(const ROString& in_name) const;
};
