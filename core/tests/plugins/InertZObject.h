#pragma once
// Every operation of a data-model object answering nothing, so that tests override only what
// they exercise. Regenerate the stubs when the object interfaces change.
#include "core/objectmodel/IZObject.h"
#include "core/objectmodel/RefCountBase.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

class InertZObject : public RefCountBase<IZObject>
{
public:
    CStdStr<wchar_t> GetTypeName() const override { return {}; }
    void ResetToDeclaredDefaults() override {}
    bool GetValue(const PropertyDescriptor& in_desc, za::Variant& out_value) const override { return {}; }
    bool SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value) override { return {}; }
    bool ClearValue(const PropertyDescriptor& in_desc) override { return {}; }
    bool GetDeclaredDefaultValue(const PropertyDescriptor& in_desc, za::Variant& out_value) const override { return {}; }
    bool GetPropertyFlags(const ROString& in_name, std::uint32_t& out_flags) const override { return {}; }
    bool GetValueType(const ROString& in_name, za::VariantType& out_type) const override { return {}; }
    void AddPropertySink(const PropertyDescriptor& in_desc, const PropertySink& in_sink, bool in_bNotifyNow) override {}
    void RemovePropertySink(const PropertyDescriptor& in_desc, const PropertySink& in_sink) override {}
    bool SupportsPlatformLinking() const override { return {}; }
    bool IsLinked(const PropertyDescriptor& in_desc) const override { return {}; }
    bool SetLinked(const PropertyDescriptor& in_desc, bool in_bLinked) override { return {}; }
    bool IsUnlinkedOnAnyPlatform(const ROString& in_name) const override { return {}; }
    bool IsLinkedOnAnyPlatform(const ROString& in_name) const override { return {}; }
    bool IsLinkMixed(const PropertyDescriptor& in_desc) const override { return {}; }
    void PushStateFlags(std::uint32_t in_bits) override {}
    void PopStateFlags(std::uint32_t in_bits) override {}
    std::uint32_t GetStateFlags() const override { return {}; }
    bool GetPropertyNames(std::vector<ROString>& io_names) const override { return {}; }
    bool HasProperty(const ROString& in_name) const override { return {}; }
    bool Delete() override { return {}; }
    bool IsDeleted() const override { return {}; }
    void MarkModified() override {}
    bool AncestorHasValue(const PropertyDescriptor& in_desc) const override { return {}; }
    bool CopyValueTo(const ROString& in_name, IPropertySet* in_pOther) const override { return {}; }
    bool CopyValuesTo(IPropertySet* in_pOther) const override { return {}; }
    void CopyPlatformSettings(const GUID& in_from, const GUID& in_to) override {}
    bool GetValues(ValueTable& out_values) override { return {}; }
    bool GetAllValues(ValueTable& io_values) const override { return {}; }
    bool IsEqualTo(IPropertySet* in_pOther) const override { return {}; }
    void SetClassId(const std::uint32_t& in_classId) override {}
    const std::uint32_t& GetClassId() const override { static const std::uint32_t s_value{}; return s_value; }
    CStdStr<wchar_t> GetClassName() const override { return {}; }
    void ResetToDefaults(const std::vector<CStdStr<wchar_t>>& in_except) override {}
    bool HasNonDefaultValues() override { return {}; }
    bool IsUndoEnabled() const override { return {}; }
    void AttachDefaultSets(const std::uint32_t& in_classId) override {}
    PluginProperty* GetPluginProperty(const ROString& in_name) const override { return {}; }
    IZObject* AsObject() override { return {}; }
    const IZObject* AsObject() const override { return {}; }
    ZObjectType GetType() const override { return {}; }
    ZObjectType GetBaseType() const override { return {}; }
    void SetGuid(const GUID& in_guid) override {}
    void RegenerateGuid() override {}
    const GUID& GetGuid() const override { static const GUID s_value{}; return s_value; }
    void SetShortId(std::uint32_t in_id) override {}
    std::uint32_t GetShortId(bool in_bAllocate) override { return {}; }
    void UpdateShortId(bool in_bForce) override {}
    ShortIdMode GetShortIdMode() const override { return {}; }
    bool IsPlayable() const override { return {}; }
    void FireCreated() override {}
    void FireLoaded() override {}
    void RegisterInRepository() override {}
    bool IsReferenceable() const override { return {}; }
    void SetOwner(IZObject* in_pOwner) override {}
    IZObject* GetOwner() const override { return {}; }
    void SetCreatedFrom(const GUID& in_guid) override {}
    GUID GetCreatedFrom() const override { return {}; }
    void SetName(const CStdStr<wchar_t>& in_name) override {}
    const CStdStr<wchar_t>& GetName() const override { static const CStdStr<wchar_t> s_value{}; return s_value; }
    bool CanRename() const override { return {}; }
    void SetNotes(const CStdStr<wchar_t>& in_notes) override {}
    CStdStr<wchar_t> GetNotes() const override { return {}; }
    std::uint32_t GetChildCount() const override { return {}; }
    const std::vector<IZObject*>& GetChildList() const override { static const std::vector<IZObject*> s_value{}; return s_value; }
    void GetChildren(std::vector<CSmartPtr<IZObject>>& out_children) const override {}
    void GetChildGuids(std::vector<GUID>& out_guids) const override {}
    void SetChildren(const std::vector<IZObject*>& in_children, bool in_bNotify) override {}
    void MoveChild(int in_from, int in_to, bool in_bNotify) override {}
    bool CanAddChild(IZObject* in_pChild) const override { return {}; }
    bool AddChild(IZObject* in_pChild) override { return {}; }
    bool RemoveChild(IZObject* in_pChild) override { return {}; }
    bool RemoveAllChildren() override { return {}; }
    bool DeleteAllChildren() override { return {}; }
    std::uint32_t GetChildIndex(IZObject* in_pChild) const override { return {}; }
    std::uint32_t GetChildIndexByGuid(const GUID& in_guid) const override { return {}; }
    std::uint32_t GetChildShortId(std::uint32_t in_index) override { return {}; }
    GUID GetParentGuid() const override { return {}; }
    IZObject* GetParent() const override { return {}; }
    void SetParent(IZObject* in_pParent, bool in_bLoading) override {}
    void GetParentOrOwner(CSmartPtr<IZObject>& out_object) const override {}
    void GetWorkUnit(CSmartPtr<IZObject>& out_workUnit) const override {}
    GUID GetWorkUnitGuid() const override { return {}; }
    bool HasInclusion() const override { return {}; }
    bool IsIncluded(const GUID& in_platform, bool in_bWithAncestors) const override { return {}; }
    bool IsParentIncluded(const GUID& in_platform) const override { return {}; }
    void SetIncluded(const GUID& in_platform) override {}
    void SetExcluded(const GUID& in_platform) override {}
    bool CopyTo(IZObject* in_pTarget, bool in_bWithChildren) override { return {}; }
    bool CreateDuplicate(IZObject*& out_pCopy, const CStdStr<wchar_t>& in_name, const CStdStr<wchar_t>& in_notes) override { return {}; }
    bool CopyPropertiesTo(IZObject* in_pTarget) override { return {}; }
    bool SetPresetMember(bool in_bMember) override { return {}; }
    CStdStr<wchar_t> GetNameCopy() const override { return {}; }
    bool IsTemporary() const override { return {}; }
    std::uint32_t GetCreationFlags() const override { return {}; }
    CStdStr<wchar_t> GetDynamicName() const override { return {}; }
    IZObject* GetEffectiveObject() override { return {}; }
    bool IsPropertyDeclared(const ROString& in_name) const override { return {}; }
    std::uint32_t GetPropertyFlagsOrZero(const ROString& in_name) const override { return {}; }
    void GetPropertySetGetter(CSmartPtr<IPropertySetGetter>& out_getter) override {}
};
