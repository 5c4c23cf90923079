#pragma once
// A data-model object for tests: a type, a parent, definitions, values, references and override
// sources set by the test.
#include <map>
#include <vector>

#include "core/objectmodel/RefCountBase.h"
#include "core/objectmodel/SmartPtr.h"
#include "core/objectmodel/ZTestObject.h"
#include "core/services/plugins/PluginProperty.h"

// A reference record that only answers its target.
class TestObjectReference : public RefCountBase<IObjectReference>
{
public:
    TestObjectReference(const GUID& in_target, IZObject* in_pTarget) : m_target(in_target), m_pTarget(in_pTarget) {}
    GUID GetTargetGuid() const override { return m_target; }
    const CStdStr<wchar_t>& GetTargetName() override { return m_name; }
    void GetTarget(CSmartPtr<IZObject>& out_target) const override { out_target = m_pTarget; }
    GUID GetTargetWorkUnitGuid() const override { return GUID{}; }
    std::int32_t GetKind() const override { return ReferenceKind::Named; }
    const ROString& GetPropertyName() const override { return m_property; }
    const GUID& GetPlatformGuid() const override { return m_platform; }
    const ROString& GetPluginName() const override { return m_property; }
    std::uint32_t GetPluginClassId() const override { return 0; }
    void RefreshTargetName() override {}
    bool IsResolved() const override { return m_pTarget != nullptr; }
    void ResolveAndNotify() override {}
    void DetachTarget() override {}
    std::uint32_t GetStatus() const override { return m_pTarget ? ReferenceStatus_Bound : ReferenceStatus_Missing; }
    IObjectReferenceOwner* GetReferenceOwner() const override { return nullptr; }
    void NotifyIfUnresolved() override {}
    void OnTargetAttached() override {}
    void OnTargetDetaching() override {}

private:
    GUID m_target;
    IZObject* m_pTarget;
    CStdStr<wchar_t> m_name;
    ROString m_property;
    GUID m_platform{};
};

class PluginTestObject : public ZTestObject
{
public:
    explicit PluginTestObject(ZObjectType in_type = ZObjectType_Sound) : ZTestObject(in_type) {}

    GUID m_guid{};
    IZObject* m_pParent = nullptr;
    bool m_bPlayable = false;
    std::uint32_t m_uStateFlags = 0;
    std::uint32_t m_uClassId = 0;
    std::map<ROString, CSmartPtr<PluginProperty>, ROStringLess> m_definitions;
    std::map<ROString, za::Variant, ROStringLess> m_values;
    std::map<ROString, bool, ROStringLess> m_ancestorHasValue;
    // Linked references by name, and override sources by override property name.
    std::map<ROString, CSmartPtr<IObjectReference>, ROStringLess> m_references;
    std::map<ROString, IZObject*, ROStringLess> m_overrideSources;

    void Define(PluginProperty* in_pDefinition) { m_definitions[in_pDefinition->Name()] = in_pDefinition; }
    // Holds a linked reference of the name to the GUID and its target (null: it does not exist).
    void Refer(const char* in_szName, const GUID& in_target, IZObject* in_pTarget)
    {
        m_references[ROString(in_szName)].Attach(new TestObjectReference(in_target, in_pTarget));
    }

    ZObjectType GetType() const override { return m_type; }
    const GUID& GetGuid() const override { return m_guid; }
    IZObject* GetParent() const override { return m_pParent; }
    GUID GetParentGuid() const override { return m_pParent ? m_pParent->GetGuid() : GUID{}; }
    bool IsPlayable() const override { return m_bPlayable; }
    std::uint32_t GetStateFlags() const override { return m_uStateFlags; }
    const std::uint32_t& GetClassId() const override { return m_uClassId; }
    PluginProperty* GetPluginProperty(const ROString& in_name) const override
    {
        auto found = m_definitions.find(in_name);
        return found == m_definitions.end() ? nullptr : found->second.Get();
    }
    bool HasProperty(const ROString& in_name) const override { return m_values.count(in_name) != 0; }
    bool GetValue(const PropertyDescriptor& in_desc, za::Variant& out_value) const override
    {
        auto found = m_values.find(in_desc.name);
        if (found == m_values.end())
            return false;
        out_value = found->second;
        return true;
    }
    bool AncestorHasValue(const PropertyDescriptor& in_desc) const override
    {
        auto found = m_ancestorHasValue.find(in_desc.name);
        return found != m_ancestorHasValue.end() && found->second;
    }
    void GetReference(CSmartPtr<IObjectReference>& out_ref, const PropertyDescriptor& in_key) const override
    {
        auto found = m_references.find(in_key.name);
        out_ref = found == m_references.end() ? CSmartPtr<IObjectReference>() : found->second;
    }
    IZObject* GetSourceOfOverride(const PropertyDescriptor& in_override) const override
    {
        auto found = m_overrideSources.find(in_override.name);
        return found == m_overrideSources.end() ? nullptr : found->second;
    }
};

// A test object made on the heap, released by the holder.
template <class T = PluginTestObject, class... Args>
CSmartPtr<T> MakeTestObject(Args&&... in_args)
{
    CSmartPtr<T> p;
    p.Attach(new T(std::forward<Args>(in_args)...));
    return p;
}
