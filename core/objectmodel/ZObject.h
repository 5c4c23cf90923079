#pragma once
// The object base over T = RefCountBase<PropertySetImpl<I, F>>. Each operation either answers
// from ZObjectCore's state or overrides the layer below and then calls it. Every operation and
// hook has a neutral body here, so a class overrides only what it gives meaning to; concrete
// classes answer GetType, GetShortIdMode and GetTypeName.
#include <typeinfo>

#include "base/system/CreateGuid.h"
#include "base/system/Sync.h"
#include "core/objectmodel/ClassInformation.h"
#include "core/objectmodel/IZObject.h"
#include "core/objectmodel/ObjectLoadLog.h"
#include "core/objectmodel/ObjectMemoryPool.h"
#include "core/objectmodel/PropertyDeclarations.h"
#include "core/objectmodel/PropertySetCore.h"
#include "core/objectmodel/ZObjNotify.h"
#include "core/objectmodel/ZObjectCore.h"
#include "core/objectmodel/ZObjectReferenceHooks.h"
#include "core/objectmodel/ZObjectPropertySetGetter.h"
#include "core/repository/helpers/ZObjectBaseHelpers.h"
#include "core/services/IUiHost.h"

template <class T>
class ZObject : public T, public IZObjectLocal, public ZObjectReferenceHooks, public PoolAllocated
{
public:
    // A class id of 0xFFFFFFFF attaches no defaults.
    ZObject(const std::uint32_t* in_pClassId, std::uint32_t in_creationFlags) : m_obj(in_creationFlags)
    {
        if (in_pClassId && *in_pClassId != 0xFFFFFFFFu)
            T::SetClassId(*in_pClassId);
    }
    ZObject(const ZObject& in_other) : T(in_other), IZObjectLocal(), PoolAllocated(), m_obj(in_other.m_obj) {}
    ~ZObject() override { m_obj.Destroy(*this); }

    // IPropertySet operations of the object base.
    bool Delete() override { return m_obj.Delete(*this); }
    bool IsDeleted() const override { return m_obj.m_bDeleted; }
    void MarkModified() override { m_obj.MarkModified(*this); }
    bool AncestorHasValue(const PropertyDescriptor& in_desc) const override
    {
        za::Variant value;
        for (const IZObject* p = m_obj.m_pParent; p; p = p->GetParent())
            if (p->GetValue(in_desc, value))
                return true;
        return false;
    }
    void CopyPlatformSettings(const GUID& in_from, const GUID& in_to) override
    {
        // A sink may delete the object while the property-set part runs.
        const CSmartPtr<IZObject> hold(this);
        T::CopyPlatformSettings(in_from, in_to);
        m_obj.CopyPlatformSettings(*this, in_from, in_to);
        m_obj.CopyPlatformReferences(*this, in_from, in_to);
    }
    bool IsUndoEnabled() const override { return !IsTemporary() && T::IsUndoEnabled(); }
    PluginProperty* GetPluginProperty(const ROString& in_name) const override
    {
        return KernelSeam<IPropertyDeclarations>::Get().GetPluginProperty(T::GetClassId(), in_name);
    }
    IZObject* AsObject() override { return this; }
    const IZObject* AsObject() const override { return this; }

    // IZObject.
    ZObjectType GetBaseType() const override { return this->GetType(); }
    IEffectAware* GetEffectAware() override { return nullptr; }
    IModifierAware* GetModifierAware() override { return nullptr; }
    const IModifierAware* GetModifierAware() const override { return nullptr; }
    IMultiSwitchAware* GetMultiSwitchAware() override { return nullptr; }
    IMusicStingerAware* GetMusicStingerAware() override { return nullptr; }
    IPlugin* GetPlugin() override { return nullptr; }
    IPositionAware* GetPositionAware() override { return nullptr; }
    ISwitchAware* GetSwitchAware() override { return nullptr; }
    IZControlInput* AsControlInput() override { return nullptr; }
    const IZObject::ClassInfo& GetClassInfo() const override { return ZObjectHelpers::GetClassInfo(this->GetType()); }

    void SetGuid(const GUID& in_guid) override { m_obj.SetGuid(*this, in_guid); }
    void RegenerateGuid() override { SetGuid(za::CreateGuid()); }
    const GUID& GetGuid() const override { return m_obj.m_guid; }
    void SetShortId(std::uint32_t in_id) override { m_obj.SetShortId(*this, in_id); }
    std::uint32_t GetShortId(bool in_bAllocate) override { return m_obj.GetShortId(*this, in_bAllocate); }
    void UpdateShortId(bool in_bForce) override { m_obj.UpdateShortId(*this, in_bForce); }
    bool IsPlayable() const override { return GetClassInfo().flags[0] != 0; }
    std::uint32_t GetAudioEngineID(const ROString& in_name) const override
    {
        return PropertySetDeclarations::GetAudioEngineID(GetPluginProperty(in_name));
    }
    bool IsClassFlagB() const override { return GetClassInfo().flags[1] != 0; }
    bool GetNodeFlag() const override { return false; }
    void FireCreated() override
    {
        static const ROString s_name("Created");
        ZObjNotify::FireObjectNotification(s_name, this);
    }
    void FireLoaded() override
    {
        static const ROString s_name("Loaded");
        ZObjNotify::FireObjectNotification(s_name, this);
    }
    void RegisterInRepository() override { ZObjectCore::RegisterInRepository(this); }
    bool IsReferenceable() const override { return (m_obj.m_creationFlags & IZObject::Creation_Embedded) == 0; }
    void SetOwner(IZObject* in_pOwner) override { m_obj.m_pOwner = in_pOwner; }
    IZObject* GetOwner() const override { return m_obj.m_pOwner; }
    void SetCreatedFrom(const GUID& in_guid) override { m_obj.m_createdFrom = in_guid; }
    GUID GetCreatedFrom() const override { return m_obj.m_createdFrom; }

    void ForwardToChildren(std::set<CStdStr<wchar_t>>& io_files) override
    {
        const std::vector<CSmartPtr<IZObject>> children(m_obj.m_children.begin(), m_obj.m_children.end());
        for (const CSmartPtr<IZObject>& child : children)
            child->ForwardToChildren(io_files);
    }
    bool AnyChildTrue() override
    {
        const std::vector<CSmartPtr<IZObject>> children(m_obj.m_children.begin(), m_obj.m_children.end());
        for (const CSmartPtr<IZObject>& child : children)
            if (child->AnyChildTrue())
                return true;
        return false;
    }
    void GetDuration(const GUID& in_platform, std::int32_t in_mode, std::int32_t& out_kind, float& out_min,
                     float& out_max) override
    {
        m_obj.GetDuration(in_platform, in_mode, out_kind, out_min, out_max,
                          [this](IZObject* in_pChild) { return IsChildCounted(in_pChild); });
        ZObjectHelpers::AddInitialDelayToDuration(this, in_platform, out_min, out_max);
    }

    void SetName(const CStdStr<wchar_t>& in_name) override { m_obj.SetName(*this, in_name); }
    const CStdStr<wchar_t>& GetName() const override { return m_obj.m_name; }
    bool CanRename() const override { return true; }
    void SetNotes(const CStdStr<wchar_t>& in_notes) override { m_obj.SetNotes(*this, in_notes); }
    CStdStr<wchar_t> GetNotes() const override { return m_obj.m_notes; }

    std::uint32_t GetChildCount() const override { return static_cast<std::uint32_t>(m_obj.m_children.size()); }
    const std::vector<IZObject*>& GetChildList() const override { return m_obj.m_children; }
    void GetChildren(std::vector<CSmartPtr<IZObject>>& out_children) const override
    {
        out_children.assign(m_obj.m_children.begin(), m_obj.m_children.end());
    }
    void GetChildGuids(std::vector<GUID>& out_guids) const override { m_obj.GetChildGuids(out_guids); }
    void SetChildren(const std::vector<IZObject*>& in_children, bool in_bNotify) override
    {
        m_obj.SetChildren(*this, in_children, in_bNotify);
    }
    void MoveChild(int in_from, int in_to, bool in_bNotify) override
    {
        m_obj.MoveChild(*this, in_from, in_to, in_bNotify);
    }
    bool CanAddChild(IZObject* in_pChild) const override { return m_obj.CanAddChild(*this, in_pChild); }
    bool AddChild(IZObject* in_pChild) override { return m_obj.AddChild(*this, in_pChild); }
    bool RemoveChild(IZObject* in_pChild) override { return m_obj.RemoveChild(*this, in_pChild); }
    bool RemoveAllChildren() override { return m_obj.RemoveAllChildren(*this); }
    bool DeleteAllChildren() override { return m_obj.DeleteAllChildren(*this); }
    std::uint32_t GetChildIndex(IZObject* in_pChild) const override { return m_obj.GetChildIndex(in_pChild); }
    std::uint32_t GetChildIndexByGuid(const GUID& in_guid) const override
    {
        return m_obj.GetChildIndexByGuid(in_guid);
    }
    std::uint32_t GetChildShortId(std::uint32_t in_index) override
    {
        return in_index < m_obj.m_children.size() ? m_obj.m_children[in_index]->GetShortId(true) : 0;
    }
    GUID GetParentGuid() const override { return m_obj.m_pParent ? m_obj.m_pParent->GetGuid() : GUID{}; }
    IZObject* GetParent() const override { return m_obj.m_pParent; }
    void SetParent(IZObject* in_pParent, bool) override { m_obj.SetParent(*this, in_pParent); }

    IZObject* GetSourceOfOverride(const PropertyDescriptor& in_override) const override
    {
        return ZObjectHelpers::GetSourceOfOverride(this, in_override);
    }
    bool IsSourceOfOverride(const PropertyDescriptor& in_override) const override
    {
        return ZObjectHelpers::IsSourceOfOverride(this, in_override);
    }
    void CopyOverrides(const ROString& in_overrideName, IZObject* in_pOther) override
    {
        CopyInheritedOverridesTo(in_overrideName, in_pOther);
    }
    void CopyInheritedOverridesTo(const ROString&, IZObject*) override {}

    void GetParentOrOwner(CSmartPtr<IZObject>& out_object) const override
    {
        out_object = m_obj.m_pParent ? m_obj.m_pParent : m_obj.m_pOwner;
    }
    void GetWorkUnit(CSmartPtr<IZObject>& out_workUnit) const override { m_obj.GetWorkUnit(*this, out_workUnit); }
    GUID GetWorkUnitGuid() const override
    {
        CSmartPtr<IZObject> workUnit;
        GetWorkUnit(workUnit);
        return workUnit ? workUnit->GetGuid() : GUID{};
    }

    bool HasInclusion() const override { return this->HasProperty(InclusionName()); }
    bool IsIncluded(const GUID& in_platform, bool in_bWithAncestors) const override
    {
        return m_obj.IsIncluded(*this, in_platform, in_bWithAncestors);
    }
    bool IsParentIncluded(const GUID& in_platform) const override { return m_obj.IsParentIncluded(in_platform); }
    void SetIncluded(const GUID& in_platform) override { m_obj.SetInclusion(*this, in_platform, true); }
    void SetExcluded(const GUID& in_platform) override { m_obj.SetInclusion(*this, in_platform, false); }

    bool CopyTo(IZObject* in_pTarget, bool in_bWithChildren) override
    {
        if (!in_pTarget || typeid(*in_pTarget) != typeid(*this) || in_pTarget->GetType() != this->GetType())
            return false;
        return m_obj.CopyTo(*this, in_pTarget, in_bWithChildren);
    }
    bool CreateDuplicate(IZObject*& out_pCopy, const CStdStr<wchar_t>& in_name,
                         const CStdStr<wchar_t>& in_notes) override
    {
        return m_obj.CreateDuplicate(*this, out_pCopy, in_name, in_notes, DuplicatesWithChildren());
    }
    bool CopyPropertiesTo(IZObject* in_pTarget) override
    {
        this->CopyValueTo(ROString("Color"), in_pTarget);
        this->CopyValueTo(ROString("OverrideColor"), in_pTarget);
        return true;
    }
    bool SetPresetMember(bool in_bMember) override { return ZObjectCore::SetPresetMember(this, in_bMember); }
    CStdStr<wchar_t> GetNameCopy() const override { return m_obj.m_name; }
    bool IsTemporary() const override { return (m_obj.m_creationFlags & IZObject::Creation_Temporary) != 0; }
    std::uint32_t GetCreationFlags() const override { return m_obj.m_creationFlags; }
    CStdStr<wchar_t> GetDynamicName() const override { return {}; }
    CStdStr<wchar_t> GetObjectDisplayName() const override { return m_obj.m_name; }
    CStdStr<wchar_t> GetNameQualifier() const override { return {}; }
    CStdStr<wchar_t> GetInfoText() const override { return {}; }
    IZObject* GetEffectiveObject() override { return this; }
    IZObject* GetNamingOwner() const override { return const_cast<ZObject*>(this); }

    bool SetReference(const PropertyDescriptor& in_key, const GUID& in_target, const CStdStr<wchar_t>& in_targetName,
                      const GUID& in_targetWorkUnit, const ROString& in_pluginName, std::uint32_t in_pluginClassId,
                      bool in_bDeleteOldEmbedded) override
    {
        return m_obj.SetReference(*this, *this, in_key, in_target, in_targetName, in_targetWorkUnit, in_pluginName,
                                  in_pluginClassId, in_bDeleteOldEmbedded);
    }
    void GetReference(CSmartPtr<IObjectReference>& out_ref, const PropertyDescriptor& in_key) const override
    {
        m_obj.GetReference(out_ref, in_key);
    }
    bool IsPropertyDeclared(const ROString& in_name) const override { return GetPluginProperty(in_name) != nullptr; }
    bool IsValidReferenceTarget(const ROString& in_name, IZObject* in_pTarget) const override
    {
        return ZObjectCore::IsValidReferenceTarget(GetPluginProperty(in_name), in_pTarget, this);
    }
    void GetRestrictedTypes(const ROString& in_name, std::set<ZObjectType>& io_types) const override
    {
        ZObjectCore::GetRestrictedTypes(GetPluginProperty(in_name), io_types);
    }
    void GetRestrictedCategories(const ROString& in_name, std::set<std::int32_t>& io_categories) const override
    {
        ZObjectCore::GetRestrictedCategories(GetPluginProperty(in_name), io_categories);
    }
    const IZObject::ReferenceTable& GetReferences() const override { return m_obj.m_references; }
    bool IsReferenceLinked(const PropertyDescriptor& in_key) const override { return m_obj.IsReferenceLinked(in_key); }
    bool SetReferenceLinked(const PropertyDescriptor& in_key, bool in_bLinked, const GUID& in_target,
                            const CStdStr<wchar_t>& in_targetName) override
    {
        return m_obj.SetReferenceLinked(*this, *this, in_key, in_bLinked, in_target, in_targetName);
    }
    bool HasUnlinkedReference(const ROString& in_name) const override { return m_obj.HasUnlinkedReference(in_name); }
    std::uint32_t GetPropertyFlagsOrZero(const ROString& in_name) const override
    {
        std::uint32_t flags = 0;
        return this->GetPropertyFlags(in_name, flags) ? flags : 0;
    }
    bool IsPropertyValid(const PropertyDescriptor&, std::vector<ValidationIssue>*) const override { return true; }
    bool IsValid(const GUID&, std::vector<ValidationIssue>*) const override { return true; }
    void AddReferenceSink(const PropertyDescriptor& in_key, const IZObject::ReferenceSink& in_sink,
                          bool in_bNotifyNow) override
    {
        if (!m_obj.AddReferenceSink(in_key, in_sink) || !in_bNotifyNow)
            return;
        for (const PropertyDescriptor& key : ZObjectCore::SinkNotifyKeys(*this, in_key))
        {
            const GUID current = m_obj.CurrentTarget(key);
            FireReferenceChanged(key, current, current);
        }
    }
    void RemoveReferenceSink(const PropertyDescriptor& in_key, const IZObject::ReferenceSink& in_sink) override
    {
        m_obj.RemoveReferenceSink(in_key, in_sink);
    }
    bool IsPlugin() const override { return false; }
    void InitNewObject() override { this->ResetToDeclaredDefaults(); }
    void GetPropertySetGetter(CSmartPtr<IPropertySetGetter>& out_getter) override
    {
        out_getter.Attach(new ZObjectPropertySetGetter(m_obj.m_guid));
    }

    // IObjectReferenceOwner: each operation concerns only records of this object's own table.
    void ValidateReference(IObjectReference* in_pRef, std::set<IZObject*>&) override
    {
        m_obj.ValidateReference(*this, in_pRef);
    }
    void OnReferenceTargetRenamed(IObjectReference* in_pRef) override
    {
        if (m_obj.HoldsReference(in_pRef))
            MarkModified();
    }
    void OnReferenceResolved(IObjectReference* in_pRef) override { m_obj.OnReferenceResolved(*this, in_pRef); }
    void OnReferenceTargetRemoved(IObjectReference* in_pRef) override
    {
        if (m_obj.HoldsReference(in_pRef) && ZObjectCore::IsProjectOpen())
            ClearReference(in_pRef);
    }
    void OnReferenceUnresolved(IObjectReference* in_pRef) override
    {
        if (m_obj.HoldsReference(in_pRef) && in_pRef->GetStatus() == ReferenceStatus_Missing)
            OnReferenceNotFound(in_pRef);
    }
    void OnReferenceTargetDetaching(IObjectReference* in_pRef) override
    {
        if (m_obj.HoldsReference(in_pRef))
            MarkModified();
    }
    void OnReferenceTargetAttached(IObjectReference*) override {}
    IZObject* GetOwnerObject() override { return this; }
    bool IsReferenceInEffect(IObjectReference*) override { return true; }

    // Hooks of the object base's reference table.
    void OnReferenceChanging(const PropertyDescriptor&, const IZObject::ReferenceData&, const GUID&) override {}
    void OnReferenceChanged(const PropertyDescriptor&, const IZObject::ReferenceData&, const GUID&) override {}
    void ClearReference(IObjectReference* in_pRef) override { m_obj.ClearReference(*this, in_pRef); }
    void OnReferenceNotFound(IObjectReference* in_pRef) override
    {
        if (!in_pRef)
            return;
        const CSmartPtr<IObjectReference> hold(in_pRef);
        ObjectLoadLog::LogReferenceNotFound(this, in_pRef);
        ClearReference(in_pRef);
    }
    void FireReferenceChanged(const PropertyDescriptor& in_key, const GUID& in_old, const GUID& in_new) override
    {
        m_obj.FireReferenceChanged(*this, in_key, in_old, in_new);
    }
    // Runs once when loading ends; the object base announces "Loaded".
    virtual void OnLoaded() { FireLoaded(); }

    // Property-set hooks of the object base.
    void FirePropertyChanged(const PropertyDescriptor& in_desc, const za::Variant& in_old, const za::Variant& in_new,
                             std::int32_t in_reason) override
    {
        const CSmartPtr<IZObject> hold(this);
        T::FirePropertyChanged(in_desc, in_old, in_new, in_reason);
        if (!IsTemporary())
            m_obj.AfterPropertyChanged(*this, in_desc);
    }
    void OnStateFlagsEntered(std::uint32_t in_bits) override
    {
        if (in_bits & IPropertySet::State_ChildListBatch)
            m_obj.OnChildBatchEntered(*this);
        T::OnStateFlagsEntered(in_bits);
    }
    void OnStateFlagsLeft(std::uint32_t in_bits) override
    {
        if (in_bits & IPropertySet::State_ChildListBatch)
            m_obj.OnChildBatchLeft(*this);
        if (in_bits & IPropertySet::State_Loading)
            OnLoaded();
        T::OnStateFlagsLeft(in_bits);
    }
    void LogPropertyLoadIssue(int in_kind, const PropertyDescriptor& in_desc, const za::Variant& in_value) override
    {
        m_obj.LogPropertyLoadIssue(*this, in_kind, in_desc, in_value);
    }
    void OnFinalRelease() override { m_obj.OnFinalRelease(*this); }

    void OnInclusionChanged(bool in_bRecurse, bool in_bSelf) override
    {
        m_obj.OnInclusionChanged(*this, in_bRecurse, in_bSelf);
    }

protected:
    // Whether a duplicate takes the children along (the class decides; not here).
    virtual bool DuplicatesWithChildren() const { return false; }
    // Whether a child counts towards the duration (media nodes skip children not in use).
    virtual bool IsChildCounted(IZObject*) const { return true; }

    // A last release on another thread hands the destruction to the main thread, where the
    // data model lives; without a way there it happens at once.
    void FinalRelease() override
    {
        if (!IsMainThread() && UiHostCalls::RunOnMainThread([this] { T::FinalRelease(); }, false))
            return;
        T::FinalRelease();
    }

    static const ROString& InclusionName()
    {
        static const ROString s_name("Inclusion");
        return s_name;
    }

    ZObjectCore m_obj;
};
