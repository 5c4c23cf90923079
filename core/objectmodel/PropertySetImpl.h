#pragma once
// The generic property set over an interface I (IPropertySet or an object interface). F picks
// the storage: 0 one value for every platform, 1 values per platform with linking. The template
// only forwards; the state and algorithms are PropertySetCore's.
#include "core/objectmodel/IPropertySet.h"
#include "core/objectmodel/Platforms.h"
#include "core/objectmodel/PropertySetCore.h"
#include "core/objectmodel/PropertySetHooks.h"

template <class I, int F>
class PropertySetImpl : public I, public IPropertySetImplPrivate, public PropertySetHooks
{
public:
    PropertySetImpl() : m_ps(F == 1) {}
    PropertySetImpl(const PropertySetImpl& in_other) : I(), m_ps(in_other.m_ps) {}
    virtual ~PropertySetImpl() = default;

    void ResetToDeclaredDefaults() override { m_ps.ResetToDeclaredDefaults(*this); }
    bool GetValue(const PropertyDescriptor& in_desc, za::Variant& out_value) const override
    {
        return m_ps.GetValue(in_desc, out_value);
    }
    bool SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value) override
    {
        return m_ps.SetValue(*this, *this, in_desc, in_value);
    }
    bool ClearValue(const PropertyDescriptor& in_desc) override { return m_ps.ClearValue(*this, in_desc); }
    bool RemoveValue(const PropertyDescriptor& in_desc) override { return m_ps.RemoveValue(*this, in_desc); }
    bool GetDeclaredDefaultValue(const PropertyDescriptor& in_desc, za::Variant& out_value) const override
    {
        return m_ps.GetDeclaredDefaultValue(in_desc, out_value);
    }
    bool GetPropertyFlags(const ROString& in_name, std::uint32_t& out_flags) const override;
    bool GetValueType(const ROString& in_name, za::VariantType& out_type) const override
    {
        return m_ps.GetValueType(in_name, out_type);
    }
    bool GetPropertyRange(const ROString& in_name, za::Variant& out_min, za::Variant& out_max) const override
    {
        return PropertySetDeclarations::GetRange(this->GetPluginProperty(in_name), out_min, out_max);
    }
    std::pair<bool, bool> GetUIRange(const ROString& in_name, double& out_min, double& out_max) const override
    {
        return PropertySetDeclarations::GetUIRange(this->GetPluginProperty(in_name), out_min, out_max);
    }
    CStdStr<wchar_t> GetDisplayName(const ROString& in_name) const override
    {
        return PropertySetDeclarations::GetDisplayName(this->GetPluginProperty(in_name), in_name);
    }
    bool GetEnumerationDisplayNames(const ROString& in_name,
                                    std::vector<IPropertySet::ValueDisplayName>& io_names) const override
    {
        return PropertySetDeclarations::GetEnumerationDisplayNames(this->GetPluginProperty(in_name), in_name, io_names);
    }
    void SetUserInterfaceAttributesToProp(const ROString& in_name, CProp* io_pProp) const override
    {
        PropertySetDeclarations::SetUserInterfaceAttributesToProp(this->GetPluginProperty(in_name), io_pProp);
    }
    void AddPropertySink(const PropertyDescriptor& in_desc, const IPropertySet::PropertySink& in_sink,
                         bool in_bNotifyNow) override
    {
        m_ps.AddPropertySink(*this, in_desc, in_sink, in_bNotifyNow);
    }
    void RemovePropertySink(const PropertyDescriptor& in_desc, const IPropertySet::PropertySink& in_sink) override
    {
        m_ps.RemovePropertySink(in_desc, in_sink);
    }
    bool SupportsPlatformLinking() const override { return F == 1; }
    bool IsLinked(const PropertyDescriptor& in_desc) const override { return m_ps.IsLinked(in_desc); }
    bool SetLinked(const PropertyDescriptor& in_desc, bool in_bLinked) override
    {
        return m_ps.SetLinked(*this, *this, in_desc, in_bLinked);
    }
    bool IsUnlinkedOnAnyPlatform(const ROString& in_name) const override
    {
        return m_ps.IsUnlinkedOnAnyPlatform(*this, in_name);
    }
    bool IsLinkedOnAnyPlatform(const ROString& in_name) const override
    {
        return m_ps.IsLinkedOnAnyPlatform(*this, in_name);
    }
    bool IsLinkMixed(const PropertyDescriptor&) const override { return false; }
    void PushStateFlags(std::uint32_t in_bits) override { m_ps.PushStateFlags(*this, in_bits); }
    void PopStateFlags(std::uint32_t in_bits) override { m_ps.PopStateFlags(*this, in_bits); }
    std::uint32_t GetStateFlags() const override { return m_ps.GetStateFlags(); }
    bool GetPropertyNames(std::vector<ROString>& io_names) const override { return m_ps.GetPropertyNames(io_names); }
    bool HasProperty(const ROString& in_name) const override { return m_ps.HasProperty(in_name); }
    bool Delete() override { return false; }
    bool IsDeleted() const override { return true; }
    void MarkModified() override {}
    bool AncestorHasValue(const PropertyDescriptor&) const override { return false; }
    bool CopyValueTo(const ROString& in_name, IPropertySet* in_pOther) const override
    {
        return m_ps.CopyValueTo(*this, in_name, in_pOther);
    }
    bool CopyValuesTo(IPropertySet* in_pOther) const override { return m_ps.CopyValuesTo(in_pOther); }
    void CopyPlatformSettings(const GUID& in_from, const GUID& in_to) override
    {
        m_ps.CopyPlatformSettings(*this, *this, in_from, in_to);
    }
    bool GetValues(IPropertySet::ValueTable& out_values) override { return m_ps.GetValues(out_values); }
    bool GetAllValues(IPropertySet::ValueTable& io_values) const override { return m_ps.GetAllValues(io_values); }
    bool IsEqualTo(IPropertySet* in_pOther) const override { return m_ps.IsEqualTo(*this, in_pOther); }
    void SetClassId(const std::uint32_t& in_classId) override { m_ps.SetClassId(in_classId); }
    const std::uint32_t& GetClassId() const override { return m_ps.GetClassId(); }
    CStdStr<wchar_t> GetClassName() const override { return m_ps.GetClassName(); }
    void ResetToDefaults(const std::vector<CStdStr<wchar_t>>& in_except) override
    {
        m_ps.ResetToDefaults(*this, in_except);
    }
    bool HasNonDefaultValues() override { return m_ps.HasNonDefaultValues(); }
    bool IsUndoEnabled() const override { return m_ps.IsUndoEnabled(); }
    void AttachDefaultSets(const std::uint32_t& in_classId) override { m_ps.AttachDefaultSets(in_classId); }
    PluginProperty* GetPluginProperty(const ROString&) const override { return nullptr; }
    IParamControlAware* GetParamControlAware() override { return nullptr; }
    const IParamControlAware* GetParamControlAware() const override { return nullptr; }
    IStateAware* GetStateAware() override { return nullptr; }
    const IStateAware* GetStateAware() const override { return nullptr; }

    void AssignValues(const IPropertySet::ValueTable& in_values) override { m_ps.AssignValues(in_values); }

    // Appends the element name of the persisted value list; true.
    virtual bool GetPersistElementNames(std::vector<CStdStr<wchar_t>>& io_names)
    {
        io_names.emplace_back(L"PropertyList");
        return true;
    }
    // Nothing is ever attached here: null.
    virtual void* GetAuxPointer1() { return nullptr; }
    virtual void* GetAuxPointer2() { return nullptr; }
    bool RawSetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value) override
    {
        return m_ps.RawSetValue(*this, *this, in_desc, in_value);
    }
    // Fires with the current value as old and new value.
    virtual void NotifyPropertyChanged(const PropertyDescriptor& in_desc, std::int32_t in_reason)
    {
        m_ps.NotifyPropertyChanged(*this, *this, in_desc, in_reason);
    }
    // Per platform: once for every platform of the project (none without platforms); one value
    // for every platform: once with the shared key.
    virtual void NotifyPropertyChangedByName(const ROString& in_name, std::int32_t in_reason)
    {
        if (F == 0)
        {
            NotifyPropertyChanged(PropertyDescriptor(GUID{}, in_name), in_reason);
            return;
        }
        for (const GUID& platform : Platforms::GetPlatformList())
            NotifyPropertyChanged(PropertyDescriptor(platform, in_name), in_reason);
    }
    void FirePropertyChanged(const PropertyDescriptor& in_desc, const za::Variant& in_old, const za::Variant& in_new,
                             std::int32_t in_reason) override
    {
        m_ps.FirePropertyChanged(*this, in_desc, in_old, in_new, in_reason);
    }
    void OnValueStored(const PropertyDescriptor& in_desc, const za::Variant& in_old, const za::Variant& in_new) override
    {
        m_ps.NotifyLinkedPlatforms(*this, *this, in_desc, in_old, in_new);
    }
    void OnStateFlagsEntered(std::uint32_t in_bits) override
    {
        if (in_bits & IPropertySet::State_SettingValue)
            m_ps.EnterSettingValue(*this);
    }
    void OnStateFlagsLeft(std::uint32_t in_bits) override
    {
        if (in_bits & IPropertySet::State_SettingValue)
            m_ps.LeaveSettingValue();
    }
    void LogPropertyLoadIssue(int, const PropertyDescriptor&, const za::Variant&) override {}

    // Attaches default-value sets directly (the default-value manager and tests).
    void SetDefaultSets(IPropertySet* in_pProjectDefaults, IPropertySet* in_pDeclaredDefaults)
    {
        m_ps.SetDefaultSets(in_pProjectDefaults, in_pDeclaredDefaults);
    }
    // The stored values as a table (a copy).
    IPropertySet::ValueTable GetValueTable() const { return m_ps.GetValueTable(); }

protected:
    PropertySetCore m_ps;
};

template <class I, int F>
bool PropertySetImpl<I, F>::GetPropertyFlags(const ROString& in_name, std::uint32_t& out_flags) const
{
    return PropertySetDeclarations::GetFlags(this->GetPluginProperty(in_name), m_ps.GetClassId(), in_name, out_flags);
}
