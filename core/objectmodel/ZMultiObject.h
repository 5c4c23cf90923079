#pragma once
// The multi-selection object (type 70). Its own tables mirror the selection: the value every
// selected object agrees on (empty where they differ), the common reference target (a "-"
// placeholder where they differ), unlinked platforms only where all are unlinked, and the
// common parent. Writes go to every selected object that has the property, in one undo step,
// with "LockUIUpdate" raised so that the mirror refreshes once per property at the end.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "core/objectmodel/IZMultiObject.h"
#include "core/objectmodel/PropertySetImpl.h"
#include "core/objectmodel/RefCountBase.h"
#include "core/objectmodel/ZObject.h"
#include "core/services/plugins/PluginDefinitionReaders.h"

class CNotifyItemBase;
class CProp;

class ZMultiObject final : public ZObject<RefCountBase<PropertySetImpl<IZMultiObject, 1>>>
{
    using Base = ZObject<RefCountBase<PropertySetImpl<IZMultiObject, 1>>>;

public:
    static constexpr std::uint32_t kClassId = 70;
    static constexpr std::uint32_t kNoPropertySetType = 0x4A0010;

    explicit ZMultiObject(std::uint32_t in_creationFlags);
    ~ZMultiObject() override;

    virtual CStdStr<wchar_t> GetDescription() const;

    // IZMultiObject.
    void SetObjects(const std::vector<CSmartPtr<IZObject>>& in_objects) override;
    std::size_t GetObjectCount() const override { return m_selection.size(); }
    const std::vector<CSmartPtr<IZObject>>& GetSelection() const override { return m_selection; }
    std::uint32_t GetPropertySetTypeOf(const ROString& in_name) const override;
    void GetPropertyUnion(PropertyUnion& out_union) const override;
    std::vector<IZObject*> GetObjects() const override;

    // Forwarded to the selection.
    bool SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value) override;
    bool GetDeclaredDefaultValue(const PropertyDescriptor& in_desc, za::Variant& out_value) const override;
    bool GetValueType(const ROString& in_name, za::VariantType& out_type) const override;
    bool GetPropertyRange(const ROString& in_name, za::Variant& out_min, za::Variant& out_max) const override;
    std::pair<bool, bool> GetUIRange(const ROString& in_name, double& out_min, double& out_max) const override;
    void SetUserInterfaceAttributesToProp(const ROString& in_name, CProp* io_pProp) const override;
    bool SetLinked(const PropertyDescriptor& in_desc, bool in_bLinked) override;
    bool IsLinkMixed(const PropertyDescriptor& in_desc) const override;
    bool GetPropertyNames(std::vector<ROString>& io_names) const override;
    bool Delete() override;
    bool AncestorHasValue(const PropertyDescriptor& in_desc) const override;
    PluginProperty* GetPluginProperty(const ROString& in_name) const override;
    IParamControlAware* GetParamControlAware() override { return this; }
    const IParamControlAware* GetParamControlAware() const override { return this; }
    IStateAware* GetStateAware() override { return this; }
    const IStateAware* GetStateAware() const override { return this; }

    ZObjectType GetType() const override { return ZObjectType_MultiObject; }
    ZObjectType GetBaseType() const override { return ZObjectType_MultiObject; }
    IZObject::ShortIdMode GetShortIdMode() const override { return IZObject::ShortId_None; }
    // Never persisted.
    CStdStr<wchar_t> GetTypeName() const override { return L"NotYetImplemented"; }
    const std::vector<IZObject*>& GetChildList() const override;
    IZObject* GetEffectiveObject() override;
    bool SetReference(const PropertyDescriptor& in_key, const GUID& in_target, const CStdStr<wchar_t>& in_targetName,
                      const GUID& in_targetWorkUnit, const ROString& in_pluginName, std::uint32_t in_pluginClassId,
                      bool in_bDeleteOldEmbedded) override;
    bool IsPropertyDeclared(const ROString& in_name) const override;
    bool IsValidReferenceTarget(const ROString& in_name, IZObject* in_pTarget) const override;
    void GetRestrictedTypes(const ROString& in_name, std::set<ZObjectType>& io_types) const override;
    void GetRestrictedCategories(const ROString& in_name, std::set<std::int32_t>& io_categories) const override;
    bool SetReferenceLinked(const PropertyDescriptor& in_key, bool in_bLinked, const GUID& in_target,
                            const CStdStr<wchar_t>& in_targetName) override;
    bool IsPropertyValid(const PropertyDescriptor& in_desc, std::vector<ValidationIssue>* io_pErrors) const override;
    bool IsValid(const GUID& in_platform, std::vector<ValidationIssue>* io_pErrors) const override;

    // IParamControlAware: answers from the selected objects; controls are not bound here.
    bool GetParamControls(ParamControlMap& out_controls) const override;
    bool GetPropertyParamControls(const ROString& in_name, std::vector<GUID>& io_guids) const override;
    bool GetAllParamControls(std::vector<GUID>& io_guids) const override;
    bool NotifyParamControlChanged(const ROString&, std::uint8_t) override { return true; }
    bool AddParamControl(const ROString&, IZParamControl*) override { return false; }
    bool RemoveParamControl(const ROString&, IZParamControl*) override { return false; }
    bool IsParamControlMixed(const ROString& in_name) const override;
    std::uint32_t GetParamControlKind() const override { return 0; }

    // IStateAware: only the questions about state properties are answered.
    void AddStateGroup(const GUID&, const CStdStr<wchar_t>&, std::uint32_t, SyncType) override {}
    void RemoveStateGroup(const GUID&) override {}
    const StateGroupList& GetStateGroups() const override;
    void OnStateAddedOrRemoved(IZObject*, IZObject*, std::int32_t) override {}
    void SetStateGroupSyncType(const GUID&, SyncType) override {}
    SyncType GetStateGroupSyncType(const GUID&) const override { return SyncType_Immediate; }
    void SetCustomState(const GUID&, const CStdStr<wchar_t>&, IZObject*) override {}
    void GetCustomStates(std::vector<CustomStateInfo>&) const override {}
    void GetCustomState(const GUID&, CSmartPtr<IZObject>& out_customState) const override { out_customState.Reset(); }
    void GetStateOfCustomState(IZObject*, CSmartPtr<IZObject>& out_state) const override { out_state.Reset(); }
    StatePropertySet GetStateProperties() const override { return {}; }
    void SetStateProperties(const StatePropertySet&) override {}
    bool IsStateProperty(const ROString& in_name) const override;
    bool IsStateMixed(const ROString& in_name) const override;

    // Callbacks.
    void OnMemberPropertyChange(const IPropertySet::PropertyChangeInfo* in_pInfo);
    void OnMemberReferenceChange(const IZObject::ReferenceChangeInfo* in_pInfo);
    void OnObjectNotification(CNotifyItemBase* in_pItem);
    void OnLockUIUpdateChanged(CProp& in_value);

private:
    struct DescriptorByBytes
    {
        bool operator()(const PropertyDescriptor& in_a, const PropertyDescriptor& in_b) const;
    };
    // Raises "LockUIUpdate" for its life; lowering it to 0 runs the deferred refreshes.
    class UiUpdateLock
    {
    public:
        UiUpdateLock();
        ~UiUpdateLock();
    };

    // SetObjects without holding the object (also run while it is destroyed).
    void ReplaceSelection(const std::vector<CSmartPtr<IZObject>>& in_objects);
    void RefreshProperty(const PluginProperty& in_decl);
    bool ComputeCommonValue(const PluginProperty& in_decl, za::Variant& out_value) const;
    bool ComputeCommonReference(const PluginProperty& in_decl, CSmartPtr<IObjectReference>& out_ref) const;
    void UpdateLinkState(const ROString& in_name);
    void UpdateCommonParent();
    bool DeferMemberChange(const PropertyDescriptor& in_desc, std::int32_t in_reasons);
    void OnMemberPropertyChanged(const PropertyDescriptor& in_desc, std::int32_t in_reasons);
    void RunDeferred();
    // Calls in_write for each member of a copy of the selection, as one undo step named after its first
    // (or, with in_bNameAfterLast, its last) event, with the views' refresh held until all are written.
    void WriteSelection(bool in_bNameAfterLast, const std::function<void(IZObject&)>& in_write);
    // The object whose value applies for the object: the source of its override property, when
    // the declaration names one that the object has; else the object.
    IZObject* OverrideSource(IZObject* in_pObject, const PluginProperty& in_decl) const;
    IZObject* FirstDeclaringObject(const ROString& in_name) const;
    IZObject* FirstObjectWithProperty(const ROString& in_name) const;

    std::vector<CSmartPtr<IZObject>> m_selection;
    GUID m_currentPlatform{};
    PluginPropertyMap m_propertyUnion;
    std::map<PropertyDescriptor, std::int32_t, DescriptorByBytes> m_pendingChanges;
    bool m_bParentRefreshPending = false;
    std::set<ROString, ROStringLess> m_mixedLinkNames;
    int m_linkRefreshLock = 0;
    CProp* m_pLockValue = nullptr;
};
