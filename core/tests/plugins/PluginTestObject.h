#pragma once
// A data-model object for tests: a type, a parent, definitions and values set by the test.
#include <map>
#include <vector>

#include "core/objectmodel/SmartPtr.h"
#include "core/services/plugins/PluginProperty.h"
#include "core/tests/plugins/InertZObject.h"

class PluginTestObject : public InertZObject
{
public:
    explicit PluginTestObject(ZObjectType in_type = ZObjectType_Sound) : m_type(in_type) {}

    ZObjectType m_type;
    GUID m_guid{};
    IZObject* m_pParent = nullptr;
    bool m_bPlayable = false;
    std::uint32_t m_uStateFlags = 0;
    std::uint32_t m_uClassId = 0;
    std::map<ROString, CSmartPtr<PluginProperty>, ROStringLess> m_definitions;
    std::map<ROString, za::Variant, ROStringLess> m_values;
    std::map<ROString, bool, ROStringLess> m_ancestorHasValue;

    void Define(PluginProperty* in_pDefinition) { m_definitions[in_pDefinition->Name()] = in_pDefinition; }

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
};

// A test object made on the heap, released by the holder.
template <class T = PluginTestObject, class... Args>
CSmartPtr<T> MakeTestObject(Args&&... in_args)
{
    CSmartPtr<T> p;
    p.Attach(new T(std::forward<Args>(in_args)...));
    return p;
}
