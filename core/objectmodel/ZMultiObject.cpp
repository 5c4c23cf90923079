#include "core/objectmodel/ZMultiObject.h"

#include <cfloat>
#include <cstring>

#include "base/data/VariantOperations.h"
#include "core/objectmodel/ObjectReference.h"
#include "core/objectmodel/Platforms.h"
#include "core/repository/IDataManager.h"
#include "core/repository/IGlobalPropMgr.h"
#include "core/repository/helpers/ZObjectEditingRules.h"
#include "core/repository/helpers/ZObjectPropertyAccess.h"
#include "core/repository/notify/INotifyMgr.h"
#include "core/repository/props/CPropMgr.h"
#include "core/repository/props/GlobalPropMgr.h"
#include "core/repository/undo/AutoComplexUndo.h"
#include "core/repository/undo/ComplexUndoEvent.h"
#include "core/services/globals/GlobalNames.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"
#include "core/services/plugins/PluginDependencyKinds.h"
#include "core/services/plugins/PluginProperty.h"

namespace
{
const std::uint32_t kMultiObjectClassId = ZMultiObject::kClassId;
constexpr std::uint32_t kStateMirror = IPropertySet::State_UndoOff | IPropertySet::State_ModificationTrackingOff |
                                       IPropertySet::State_CreateOnDemand | IPropertySet::State_ConvertTypes;
constexpr std::uint32_t kStateQuiet = IPropertySet::State_UndoOff | IPropertySet::State_ModificationTrackingOff;

std::int32_t LockLevel()
{
    return GlobalProps::GetInt32(GlobalPropNames::LockUIUpdate);
}

IPropertySet::PropertySink MemberSink(ZMultiObject* in_pSelf)
{
    return IPropertySet::PropertySink(in_pSelf, &ZMultiObject::OnMemberPropertyChange);
}

IZObject::ReferenceSink MemberReferenceSink(ZMultiObject* in_pSelf)
{
    return IZObject::ReferenceSink(in_pSelf, &ZMultiObject::OnMemberReferenceChange);
}

PropFuncPtrType LockCallback(ZMultiObject* in_pSelf)
{
    return PropFuncPtrType::Method<&ZMultiObject::OnLockUIUpdateChanged>(in_pSelf);
}

NotifyHandler ObjectHandler(ZMultiObject* in_pSelf)
{
    return NotifyHandler(in_pSelf, &ZMultiObject::OnObjectNotification);
}

double AsDouble(za::Variant in_value, bool& out_bOk)
{
    out_bOk = za::VariantChangeType(in_value, za::VT_R8);
    return out_bOk ? in_value.m_value.r8 : 0.0;
}
} // namespace

bool ZMultiObject::DescriptorByBytes::operator()(const PropertyDescriptor& in_a, const PropertyDescriptor& in_b) const
{
    const int order = std::memcmp(&in_a.platform, &in_b.platform, sizeof(GUID));
    if (order != 0)
        return order < 0;
    return ROStringLess()(in_a.name, in_b.name);
}

ZMultiObject::UiUpdateLock::UiUpdateLock()
{
    GlobalProps::AddToInt32(GlobalPropNames::LockUIUpdate, 1);
}

ZMultiObject::UiUpdateLock::~UiUpdateLock()
{
    GlobalProps::AddToInt32(GlobalPropNames::LockUIUpdate, -1);
}

ZMultiObject::ZMultiObject(std::uint32_t in_creationFlags) : Base(&kMultiObjectClassId, in_creationFlags)
{
    if (GlobalPropMgr* pGlobals = GlobalPropMgr::m_pInstance)
    {
        CProp& lock = pGlobals->Base().NewProp(GlobalPropNames::LockUIUpdate, za::VT_I4, CProp::PropState::Enable);
        if (!lock.IsPlaceholder())
        {
            // Held, so that the registration can be undone whichever goes first.
            m_pLockValue = &lock;
            m_pLockValue->AddRef();
            m_pLockValue->Register(LockCallback(this), false);
        }
    }
    if (INotifyMgr* pNotify = INotifyMgr::m_pInstance)
        pNotify->Register(ZObjNotify::rosZorrinObject, ObjectHandler(this));
    // Without a project service the object works on the null platform.
    m_currentPlatform = CPropMgr::CurrentProjectPlatform();
}

ZMultiObject::~ZMultiObject()
{
    if (INotifyMgr* pNotify = INotifyMgr::m_pInstance)
        pNotify->Unregister(ZObjNotify::rosZorrinObject, ObjectHandler(this));
    if (m_pLockValue)
    {
        m_pLockValue->UnRegister(LockCallback(this));
        m_pLockValue->Release();
        m_pLockValue = nullptr;
    }
    ReplaceSelection({});
}

CStdStr<wchar_t> ZMultiObject::GetDescription() const
{
    return L"Multi-Object: Represents one or more objects in a selection.";
}

// --- Selection and mirror ---

void ZMultiObject::SetObjects(const std::vector<CSmartPtr<IZObject>>& in_objects)
{
    const CSmartPtr<IZObject> hold(this);
    ReplaceSelection(in_objects);
}

void ZMultiObject::ReplaceSelection(const std::vector<CSmartPtr<IZObject>>& in_objects)
{
    for (const CSmartPtr<IZObject>& object : m_selection)
    {
        object->RemovePropertySink(PropertyDescriptor(m_currentPlatform, ROString()), MemberSink(this));
        object->RemoveReferenceSink(PropertyDescriptor(m_currentPlatform, ROString()), MemberReferenceSink(this));
    }
    m_currentPlatform = CPropMgr::CurrentProjectPlatform();
    // A null entry would be met by every forwarding operation: it is dropped here.
    std::vector<CSmartPtr<IZObject>> selection;
    for (const CSmartPtr<IZObject>& object : in_objects)
        if (object)
            selection.push_back(object);
    m_selection.swap(selection);

    PushStateFlags(IPropertySet::State_ModificationTrackingOff);
    for (const auto& entry : m_propertyUnion)
        Base::ClearValue(PropertyDescriptor(GUID{}, entry.first));
    PopStateFlags(IPropertySet::State_ModificationTrackingOff);

    m_propertyUnion.clear();
    ZObjectHelpers::FillPropertyNamesUnion(m_selection, m_propertyUnion);

    for (const CSmartPtr<IZObject>& object : m_selection)
    {
        object->AddPropertySink(PropertyDescriptor(m_currentPlatform, ROString()), MemberSink(this), false);
        object->AddReferenceSink(PropertyDescriptor(m_currentPlatform, ROString()), MemberReferenceSink(this), false);
    }
    UpdateCommonParent();
    m_mixedLinkNames.clear();
    for (const auto& entry : m_propertyUnion)
        UpdateLinkState(entry.first);
    const PluginPropertyMap properties = m_propertyUnion;
    for (const auto& entry : properties)
        RefreshProperty(*entry.second);
    // The old entries go last: a sink of theirs may still run above.
    selection.clear();
}

std::uint32_t ZMultiObject::GetPropertySetTypeOf(const ROString& in_name) const
{
    const ZObjectSmartPtr first = ZObjectHelpers::GetFirstObjectWithProperty(in_name, m_selection);
    return first ? first->GetClassId() : kNoPropertySetType;
}

void ZMultiObject::GetPropertyUnion(PropertyUnion& out_union) const
{
    out_union.clear();
    for (const auto& entry : m_propertyUnion)
        out_union.emplace(entry.first, entry.second.Get());
}

std::vector<IZObject*> ZMultiObject::GetObjects() const
{
    std::vector<IZObject*> objects;
    for (const CSmartPtr<IZObject>& object : m_selection)
        objects.push_back(object.Get());
    return objects;
}

IZObject* ZMultiObject::OverrideSource(IZObject* in_pObject, const PluginProperty& in_decl) const
{
    ROString overrideName;
    for (const auto& entry : in_decl.Dependencies())
    {
        const auto* pOverride = dynamic_cast<const OverrideDependency*>(entry.second.Get());
        if (!pOverride || pOverride->Name().empty() || pOverride->Name() == in_decl.Name() ||
            !in_pObject->HasProperty(pOverride->Name()))
            continue;
        overrideName = pOverride->Name();
        break;
    }
    if (overrideName.empty())
        return in_pObject;
    IZObject* pSource = in_pObject->GetSourceOfOverride(PropertyDescriptor(m_currentPlatform, overrideName));
    return pSource ? pSource : in_pObject;
}

bool ZMultiObject::ComputeCommonValue(const PluginProperty& in_decl, za::Variant& out_value) const
{
    bool bFirst = true;
    for (const CSmartPtr<IZObject>& object : m_selection)
    {
        if (!ZObjectHelpers::IsPropertyVisible(object.Get(), in_decl.Name()) ||
            !object->GetPluginProperty(in_decl.Name()))
            continue;
        IZObject* pSource = OverrideSource(object.Get(), in_decl);
        za::Variant value;
        pSource->GetValue(PropertyDescriptor(m_currentPlatform, in_decl.Name()), value);
        if (bFirst)
        {
            out_value = value;
            bFirst = false;
        }
        else if (!(value == out_value))
        {
            out_value = za::Variant();
            return false;
        }
    }
    return true;
}

bool ZMultiObject::ComputeCommonReference(const PluginProperty& in_decl, CSmartPtr<IObjectReference>& out_ref) const
{
    bool bFirst = true;
    for (const CSmartPtr<IZObject>& object : m_selection)
    {
        if (!ZObjectHelpers::IsPropertyVisible(object.Get(), in_decl.Name()) ||
            !object->GetPluginProperty(in_decl.Name()))
            continue;
        // Each object's own override property decides, as for values.
        IZObject* pSource = OverrideSource(object.Get(), in_decl);
        CSmartPtr<IObjectReference> reference;
        pSource->GetReference(reference, PropertyDescriptor(m_currentPlatform, in_decl.Name()));
        if (bFirst)
        {
            out_ref = reference;
            bFirst = false;
            continue;
        }
        const bool bSame = (!reference && !out_ref) ||
                           (reference && out_ref && reference->GetTargetGuid() == out_ref->GetTargetGuid());
        if (bSame)
            continue;
        CSmartPtr<IObjectReference> mixed;
        mixed.Attach(new ObjectReference<IZObject>(nullptr, MixedReferenceGuid(), L"-", GUID{}, -2, ROString(),
                                                   GUID{}, ROString(), 0));
        out_ref = mixed;
        return false;
    }
    return true;
}

void ZMultiObject::RefreshProperty(const PluginProperty& in_decl)
{
    const CSmartPtr<PluginProperty> holdDecl(const_cast<PluginProperty*>(&in_decl));
    const PropertyDescriptor desc(m_currentPlatform, in_decl.Name());
    if (in_decl.GetPluginPropertyType() == PluginPropertyType_Property)
    {
        za::Variant value;
        ComputeCommonValue(in_decl, value);
        PushStateFlags(kStateMirror);
        Base::SetValue(desc, value);
        PopStateFlags(kStateMirror);
        return;
    }
    if (in_decl.GetPluginPropertyType() != PluginPropertyType_Reference)
        return;
    CSmartPtr<IObjectReference> reference;
    ComputeCommonReference(in_decl, reference);
    PushStateFlags(kStateQuiet);
    if (reference)
        Base::SetReference(desc, reference->GetTargetGuid(), reference->GetTargetName(),
                           reference->GetTargetWorkUnitGuid(), ROString(), 0, true);
    else
        Base::SetReference(desc, GUID{}, CStdStr<wchar_t>(), GUID{}, ROString(), 0, true);
    PopStateFlags(kStateQuiet);
}

void ZMultiObject::UpdateLinkState(const ROString& in_name)
{
    ++m_linkRefreshLock;
    PushStateFlags(kStateMirror);
    const auto it = m_propertyUnion.find(in_name);
    if (it != m_propertyUnion.end())
    {
        const bool bReference = it->second->GetPluginPropertyType() == PluginPropertyType_Reference;
        m_mixedLinkNames.erase(in_name);
        const std::vector<GUID> platforms = Platforms::GetPlatformList();
        auto unlinkedOf = [&](const IZObject* in_pObject) {
            std::set<GUID, GuidLess> unlinked;
            for (const GUID& platform : platforms)
            {
                const PropertyDescriptor desc(platform, in_name);
                if (!(bReference ? in_pObject->IsReferenceLinked(desc) : in_pObject->IsLinked(desc)))
                    unlinked.insert(platform);
            }
            return unlinked;
        };
        std::set<GUID, GuidLess> common;
        for (std::size_t i = 0; i < m_selection.size(); ++i)
        {
            std::set<GUID, GuidLess> unlinked = unlinkedOf(m_selection[i].Get());
            if (i == 0)
                common = std::move(unlinked);
            else if (unlinked != common)
            {
                common.clear();
                m_mixedLinkNames.insert(in_name);
                break;
            }
        }
        for (const GUID& platform : platforms)
        {
            const PropertyDescriptor desc(platform, in_name);
            const bool bLinked = common.count(platform) == 0;
            if (bReference)
                Base::SetReferenceLinked(desc, bLinked, GUID{}, CStdStr<wchar_t>());
            else
                Base::SetLinked(desc, bLinked);
        }
    }
    PopStateFlags(kStateMirror);
    --m_linkRefreshLock;
}

void ZMultiObject::UpdateCommonParent()
{
    if (LockLevel() >= 1)
    {
        m_bParentRefreshPending = true;
        return;
    }
    m_bParentRefreshPending = false;
    IZObject* pParent = m_selection.empty() ? nullptr : m_selection.front()->GetParent();
    for (const CSmartPtr<IZObject>& object : m_selection)
        if (object->GetParent() != pParent)
        {
            pParent = nullptr;
            break;
        }
    Base::SetParent(pParent, false);
}

// --- Following the selected objects ---

bool ZMultiObject::DeferMemberChange(const PropertyDescriptor& in_desc, std::int32_t in_reasons)
{
    if (LockLevel() < 1)
        return false;
    const auto inserted = m_pendingChanges.emplace(in_desc, in_reasons);
    if (!inserted.second)
        inserted.first->second |= in_reasons;
    return true;
}

void ZMultiObject::OnMemberPropertyChange(const IPropertySet::PropertyChangeInfo* in_pInfo)
{
    if (in_pInfo && !DeferMemberChange(in_pInfo->descriptor, in_pInfo->reason))
        OnMemberPropertyChanged(in_pInfo->descriptor, in_pInfo->reason);
}

void ZMultiObject::OnMemberReferenceChange(const IZObject::ReferenceChangeInfo* in_pInfo)
{
    if (in_pInfo && !DeferMemberChange(in_pInfo->descriptor, 1))
        OnMemberPropertyChanged(in_pInfo->descriptor, 1);
}

void ZMultiObject::OnMemberPropertyChanged(const PropertyDescriptor& in_desc, std::int32_t in_reasons)
{
    const CSmartPtr<IZObject> hold(this);
    // Editors bound to the mirror redraw for the reasons that are not value or link changes.
    if (const std::int32_t others = in_reasons & 0x3FC)
        NotifyPropertyChanged(in_desc, others);
    if (in_reasons & 0x2)
        UpdateLinkState(in_desc.name);
    if (!(in_reasons & 0x3))
        return;
    const auto it = m_propertyUnion.find(in_desc.name);
    if (it == m_propertyUnion.end())
        return;
    const CSmartPtr<PluginProperty> decl = it->second;
    RefreshProperty(*decl);
    const PluginProperty::DependentSet dependents = decl->Dependents();
    for (const CSmartPtr<PluginProperty>& dependent : dependents)
        RefreshProperty(*dependent);
}

void ZMultiObject::OnObjectNotification(CNotifyItemBase* in_pItem)
{
    const auto* pParam = in_pItem ? dynamic_cast<const ZObjNotify::ZObjectNotifyParam*>(in_pItem->GetPayload()) : nullptr;
    if (!pParam)
        return;
    const ROString& name = pParam->m_eventName;
    if (name == ZObjNotify::rosReferenceLinked)
    {
        const auto* pLinked = dynamic_cast<const ZObjNotify::ReferenceLinkedParam*>(pParam);
        if (!pLinked || (pParam->m_pObject && pParam->m_pObject->GetType() == ZObjectType_MultiObject))
            return;
        if (!DeferMemberChange(pLinked->m_descriptor, 2))
            OnMemberPropertyChanged(pLinked->m_descriptor, 2);
    }
    else if (name == ZObjNotify::rosPostDestroy)
    {
        if (pParam->m_pObject && pParam->m_pObject == GetParent())
            UpdateCommonParent();
    }
    else if (name == ZObjNotify::rosChildAdded || name == ZObjNotify::rosChildRemoved)
        UpdateCommonParent();
}

void ZMultiObject::OnLockUIUpdateChanged(CProp& in_value)
{
    if (static_cast<std::int32_t>(in_value) > 0)
        return;
    RunDeferred();
}

void ZMultiObject::RunDeferred()
{
    const CSmartPtr<IZObject> hold(this);
    if (m_bParentRefreshPending)
        UpdateCommonParent();
    if (m_pendingChanges.empty())
        return;
    const auto pending = m_pendingChanges;
    for (const auto& entry : pending)
        OnMemberPropertyChanged(entry.first, entry.second);
    m_pendingChanges.clear();
}

// --- Writing to the selection ---

void ZMultiObject::WriteSelection(bool in_bNameAfterLast, const std::function<void(IZObject&)>& in_write)
{
    const CSmartPtr<IZObject> hold(this);
    AutoComplexUndo undo(L"", false);
    if (in_bNameAfterLast)
        undo.Open(new ComplexUndoWithLastEventName());
    else
        undo.Open(new ComplexUndoWithFirstEventName());
    UiUpdateLock lock;
    const std::vector<CSmartPtr<IZObject>> selection = m_selection;
    for (const CSmartPtr<IZObject>& object : selection)
        in_write(*object);
}

bool ZMultiObject::SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value)
{
    bool bResult = false;
    WriteSelection(false, [&](IZObject& in_object) {
        if (in_object.HasProperty(in_desc.name) && in_object.SetValue(in_desc, za::Variant(in_value)))
            bResult = true;
    });
    return bResult;
}

bool ZMultiObject::SetLinked(const PropertyDescriptor& in_desc, bool in_bLinked)
{
    bool bResult = true;
    WriteSelection(false, [&](IZObject& in_object) {
        if (in_object.HasProperty(in_desc.name) && in_object.SupportsPlatformLinking() &&
            !in_object.SetLinked(in_desc, in_bLinked))
            bResult = false;
    });
    return bResult;
}

bool ZMultiObject::SetReferenceLinked(const PropertyDescriptor& in_key, bool in_bLinked, const GUID&,
                                      const CStdStr<wchar_t>&)
{
    bool bResult = false;
    WriteSelection(false, [&](IZObject& in_object) {
        if (in_object.IsPropertyDeclared(in_key.name) &&
            (in_object.GetPropertyFlagsOrZero(in_key.name) & PluginPropertyFlag_SupportLink) &&
            in_object.SetReferenceLinked(in_key, in_bLinked, GUID{}, CStdStr<wchar_t>()))
            bResult = true;
    });
    return bResult;
}

bool ZMultiObject::SetReference(const PropertyDescriptor& in_key, const GUID& in_target,
                                const CStdStr<wchar_t>& in_targetName, const GUID& in_targetWorkUnit,
                                const ROString& in_pluginName, std::uint32_t in_pluginClassId,
                                bool in_bDeleteOldEmbedded)
{
    // The mirror's own link operations may call back here: they must not reach the selection.
    if (m_linkRefreshLock > 0)
        return false;
    CSmartPtr<IZObject> target;
    if (IDataManager* pRepository = IDataManager::Get(); pRepository && !(in_target == GUID{}))
        target.Attach(pRepository->GetObject(in_target));
    const bool bCustom = target && !target->IsReferenceable();
    bool bResult = false;
    WriteSelection(true, [&](IZObject& in_object) {
        if (!in_object.IsValidReferenceTarget(in_key.name, target.Get()))
            return;
        if (bCustom)
        {
            const ZObjectSmartPtr copy = ZObjectHelpers::CreateCustomObject(target.Get(), false);
            if (copy && in_object.SetReference(in_key, copy->GetGuid(), CStdStr<wchar_t>(), GUID{}, ROString(), 0,
                                               true))
                bResult = true;
        }
        else if (in_object.SetReference(in_key, in_target, in_targetName, in_targetWorkUnit, in_pluginName,
                                        in_pluginClassId, in_bDeleteOldEmbedded))
            bResult = true;
    });
    return bResult;
}

bool ZMultiObject::Delete()
{
    SetObjects({});
    return Base::Delete();
}

// --- Questions answered by the selection ---

IZObject* ZMultiObject::FirstObjectWithProperty(const ROString& in_name) const
{
    for (const CSmartPtr<IZObject>& object : m_selection)
        if (object->HasProperty(in_name))
            return object.Get();
    return nullptr;
}

IZObject* ZMultiObject::FirstDeclaringObject(const ROString& in_name) const
{
    return ZObjectHelpers::GetFirstObjectWithProperty(in_name, m_selection).Get();
}

bool ZMultiObject::GetDeclaredDefaultValue(const PropertyDescriptor& in_desc, za::Variant& out_value) const
{
    const IZObject* pObject = FirstObjectWithProperty(in_desc.name);
    return pObject && pObject->GetDeclaredDefaultValue(in_desc, out_value);
}

bool ZMultiObject::GetValueType(const ROString& in_name, za::VariantType& out_type) const
{
    za::Variant value;
    if (!GetValue(PropertyDescriptor(m_currentPlatform, in_name), value))
        return false;
    out_type = value.m_vt;
    return true;
}

bool ZMultiObject::GetPropertyRange(const ROString& in_name, za::Variant& out_min, za::Variant& out_max) const
{
    const PluginProperty* pDecl = GetPluginProperty(in_name);
    if (!m_selection.empty())
    {
        double low = -DBL_MAX, high = DBL_MAX;
        for (const CSmartPtr<IZObject>& object : m_selection)
        {
            za::Variant min, max;
            if (!object->GetPropertyRange(in_name, min, max))
                continue;
            bool bMinOk = false, bMaxOk = false;
            const double m = AsDouble(min, bMinOk), M = AsDouble(max, bMaxOk);
            if (bMinOk && m > low)
                low = m;
            if (bMaxOk && M < high)
                high = M;
        }
        if (low != -DBL_MAX && high != DBL_MAX && low < high && pDecl)
        {
            za::Variant min(low), max(high);
            if (za::VariantChangeType(min, pDecl->Type()) && za::VariantChangeType(max, pDecl->Type()))
            {
                out_min = min;
                out_max = max;
                return true;
            }
        }
    }
    return pDecl && pDecl->GetPropertyRange(out_min, out_max);
}

std::pair<bool, bool> ZMultiObject::GetUIRange(const ROString& in_name, double& out_min, double& out_max) const
{
    double low = -DBL_MAX, high = DBL_MAX;
    for (const CSmartPtr<IZObject>& object : m_selection)
    {
        double m = 0.0, M = 0.0;
        const std::pair<bool, bool> present = object->GetUIRange(in_name, m, M);
        if (present.first && m > low)
            low = m;
        if (present.second && M < high)
            high = M;
    }
    if (low != -DBL_MAX && high != DBL_MAX && low < high)
    {
        out_min = low;
        out_max = high;
        return {true, true};
    }
    const PluginProperty* pDecl = GetPluginProperty(in_name);
    return pDecl ? pDecl->GetUIRange(out_min, out_max) : std::pair<bool, bool>(false, false);
}

void ZMultiObject::SetUserInterfaceAttributesToProp(const ROString& in_name, CProp* io_pProp) const
{
    if (const IZObject* pObject = FirstObjectWithProperty(in_name))
        pObject->SetUserInterfaceAttributesToProp(in_name, io_pProp);
    else if (const PluginProperty* pDecl = GetPluginProperty(in_name); pDecl && io_pProp)
        pDecl->SetUserInterfaceAttributesToProp(*io_pProp);
}

bool ZMultiObject::IsLinkMixed(const PropertyDescriptor& in_desc) const
{
    return m_mixedLinkNames.count(in_desc.name) != 0;
}

bool ZMultiObject::GetPropertyNames(std::vector<ROString>& io_names) const
{
    for (const auto& entry : m_propertyUnion)
        io_names.push_back(entry.first);
    return !io_names.empty();
}

bool ZMultiObject::AncestorHasValue(const PropertyDescriptor& in_desc) const
{
    for (const CSmartPtr<IZObject>& object : m_selection)
        if (object->AncestorHasValue(in_desc))
            return true;
    return false;
}

PluginProperty* ZMultiObject::GetPluginProperty(const ROString& in_name) const
{
    const IZObject* pObject = FirstDeclaringObject(in_name);
    return pObject ? pObject->GetPluginProperty(in_name) : nullptr;
}

const std::vector<IZObject*>& ZMultiObject::GetChildList() const
{
    static const std::vector<IZObject*> s_none;
    return s_none;
}

IZObject* ZMultiObject::GetEffectiveObject()
{
    return m_selection.size() == 1 ? m_selection.front().Get() : nullptr;
}

bool ZMultiObject::IsPropertyDeclared(const ROString& in_name) const
{
    for (const CSmartPtr<IZObject>& object : m_selection)
        if (object->IsPropertyDeclared(in_name))
            return true;
    return false;
}

bool ZMultiObject::IsValidReferenceTarget(const ROString& in_name, IZObject* in_pTarget) const
{
    for (const CSmartPtr<IZObject>& object : m_selection)
        if (object->IsValidReferenceTarget(in_name, in_pTarget))
            return true;
    return false;
}

void ZMultiObject::GetRestrictedTypes(const ROString& in_name, std::set<ZObjectType>& io_types) const
{
    if (const IZObject* pObject = FirstDeclaringObject(in_name))
        pObject->GetRestrictedTypes(in_name, io_types);
}

void ZMultiObject::GetRestrictedCategories(const ROString& in_name, std::set<std::int32_t>& io_categories) const
{
    if (const IZObject* pObject = FirstDeclaringObject(in_name))
        pObject->GetRestrictedCategories(in_name, io_categories);
}

bool ZMultiObject::IsPropertyValid(const PropertyDescriptor& in_desc, std::vector<ValidationIssue>* io_pErrors) const
{
    for (const CSmartPtr<IZObject>& object : m_selection)
        if ((object->HasProperty(in_desc.name) || object->IsPropertyDeclared(in_desc.name)) &&
            !object->IsPropertyValid(in_desc, io_pErrors))
            return false;
    return true;
}

bool ZMultiObject::IsValid(const GUID& in_platform, std::vector<ValidationIssue>* io_pErrors) const
{
    for (const CSmartPtr<IZObject>& object : m_selection)
        if (!object->IsValid(in_platform, io_pErrors))
            return false;
    return true;
}

// --- Game-parameter controls and states of the selection ---

bool ZMultiObject::GetParamControls(ParamControlMap& out_controls) const
{
    std::vector<ParamControlMap> tables;
    for (const CSmartPtr<IZObject>& object : m_selection)
        if (const auto* pAware = dynamic_cast<const IParamControlAware*>(object.Get()))
        {
            ParamControlMap table;
            pAware->GetParamControls(table);
            tables.push_back(std::move(table));
        }
    for (const ParamControlMap& table : tables)
        for (const auto& entry : table)
        {
            ControlSet merged;
            for (const ParamControlMap& other : tables)
                if (const auto it = other.find(entry.first); it != other.end())
                    merged.insert(it->second.begin(), it->second.end());
            out_controls[entry.first] = std::move(merged);
        }
    return !out_controls.empty();
}

bool ZMultiObject::GetPropertyParamControls(const ROString& in_name, std::vector<GUID>& io_guids) const
{
    for (const CSmartPtr<IZObject>& object : m_selection)
        if (const auto* pAware = dynamic_cast<const IParamControlAware*>(object.Get()))
            pAware->GetPropertyParamControls(in_name, io_guids);
    return !io_guids.empty();
}

bool ZMultiObject::GetAllParamControls(std::vector<GUID>& io_guids) const
{
    for (const CSmartPtr<IZObject>& object : m_selection)
        if (const auto* pAware = dynamic_cast<const IParamControlAware*>(object.Get()))
            pAware->GetAllParamControls(io_guids);
    return !io_guids.empty();
}

bool ZMultiObject::IsParamControlMixed(const ROString& in_name) const
{
    // Controlled in the selection once the objects bind two controls to the property between
    // them (the same control counted once per object).
    std::vector<GUID> controls;
    return m_selection.size() >= 2 && GetPropertyParamControls(in_name, controls) && controls.size() >= 2;
}

const IStateAware::StateGroupList& ZMultiObject::GetStateGroups() const
{
    static const StateGroupList s_none;
    return s_none;
}

bool ZMultiObject::IsStateProperty(const ROString& in_name) const
{
    for (const CSmartPtr<IZObject>& object : m_selection)
        if (const auto* pAware = dynamic_cast<const IStateAware*>(object.Get()); pAware && pAware->IsStateProperty(in_name))
            return true;
    return false;
}

bool ZMultiObject::IsStateMixed(const ROString& in_name) const
{
    return m_selection.size() >= 2 && IsStateProperty(in_name);
}
