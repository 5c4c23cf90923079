#include "core/repository/props/PropProxyEx.h"

#include "base/data/VariantOperations.h"
#include "core/objectmodel/IParamControlAware.h"
#include "core/objectmodel/IStateAware.h"
#include "core/objects/modifiers/ModifierHelper.h"
#include "core/repository/helpers/ZObjectBaseHelpers.h"
#include "core/repository/helpers/ZObjectPropertyAccess.h"
#include "core/repository/props/CPropMgr.h"
#include "core/repository/props/GlobalPropMgr.h"
#include "core/services/constants/PropNames.h"
#include "core/services/globals/GlobalNames.h"
#include "core/services/plugins/PluginDependencyKinds.h"
#include "core/services/plugins/PluginProperty.h"

namespace
{
CProp* CurrentPlatformValue()
{
    GlobalPropMgr* pGlobals = GlobalPropMgr::m_pInstance;
    if (!pGlobals)
        return nullptr;
    CProp& value = pGlobals->Base().NewProp(GlobalPropNames::CurrentPlatform, CProp::PropType::Node,
                                            CProp::PropState::Enable);
    return value.IsPlaceholder() ? nullptr : &value;
}

PropFuncPtrType PlatformCallback(PropProxyEx* in_pProxy)
{
    return PropFuncPtrType::Method<&PropProxyEx::OnPlatformChange>(in_pProxy);
}

const ROString& OverrideAttachableMixerInput()
{
    static const ROString s_name("OverrideAttachableMixerInput");
    return s_name;
}

const ROString& OverrideOutput()
{
    static const ROString s_name("OverrideOutput");
    return s_name;
}

bool IsEffectSlotName(const ROString& in_name)
{
    static const ROString s_names[] = {
        ROString("RenderEffect0"), ROString("RenderEffect1"), ROString("RenderEffect2"), ROString("RenderEffect3"),
        ROString("BypassEffect0"), ROString("BypassEffect1"), ROString("BypassEffect2"), ROString("BypassEffect3"),
    };
    for (const ROString& name : s_names)
        if (name == in_name)
            return true;
    return false;
}
} // namespace

PropProxyEx::PropProxyEx(const ROString& in_name, const GUID& in_platform, bool in_bNotifyOnRegistration)
    : m_descriptor(in_platform, in_name), m_bUseCurrentPlatform(in_platform == GUID{}),
      m_bNotifyOnRegistration(in_bNotifyOnRegistration)
{
    if (!m_bUseCurrentPlatform)
        return;
    m_descriptor.platform = CPropMgr::CurrentProjectPlatform();
    if (CProp* pPlatform = CurrentPlatformValue())
        pPlatform->Register(PlatformCallback(this), false);
}

PropProxyEx::PropProxyEx(const PropProxyEx& in_other)
    : IUIPropHandler(), m_bUseCurrentPlatform(in_other.m_bUseCurrentPlatform),
      m_bNotifyOnRegistration(in_other.m_bNotifyOnRegistration)
{
    CopyFrom(in_other);
}

PropProxyEx& PropProxyEx::operator=(const PropProxyEx& in_other)
{
    if (this != &in_other)
        CopyFrom(in_other);
    return *this;
}

void PropProxyEx::CopyFrom(const PropProxyEx& in_other)
{
    m_propertySet = in_other.m_propertySet;
    m_inspected = in_other.m_inspected;
    m_overrideList = in_other.m_overrideList;
    m_propertyList = in_other.m_propertyList;
    m_dependencyList = in_other.m_dependencyList;
    m_referenceList = in_other.m_referenceList;
    m_descriptor = in_other.m_descriptor;
    m_overrideName = in_other.m_overrideName;
    m_propertyFlags = in_other.m_propertyFlags;
    m_bHasRTPC = in_other.m_bHasRTPC;
    m_bHasRTPCMixed = in_other.m_bHasRTPCMixed;
    m_bRTPCDisabled = in_other.m_bRTPCDisabled;
    m_bHasState = in_other.m_bHasState;
    m_bHasStateMixed = in_other.m_bHasStateMixed;
    m_bStateDisabled = in_other.m_bStateDisabled;
    m_modifierValue = in_other.m_modifierValue;
    m_bIgnoreDependencies = in_other.m_bIgnoreDependencies;
}

PropProxyEx::~PropProxyEx()
{
    // A copy that was never bound holds its original's lists without registrations.
    if (m_propertySet)
        UnregisterRelatedSinks();
    m_propertySet.Reset();
    m_inspected.Reset();
    if (m_bUseCurrentPlatform)
        if (CProp* pPlatform = CurrentPlatformValue())
            pPlatform->UnRegister(PlatformCallback(this));
}

IPropertySet::PropertySink PropProxyEx::PropSink()
{
    return IPropertySet::PropertySink(this, &PropProxyEx::OnPropChange);
}

IPropertySet::PropertySink PropProxyEx::DependencySink()
{
    return IPropertySet::PropertySink(this, &PropProxyEx::OnDependencyPropChange);
}

IPropertySet::PropertySink PropProxyEx::OverrideSink()
{
    return IPropertySet::PropertySink(this, &PropProxyEx::OnDependencyOverrideChange);
}

IZObject::ReferenceSink PropProxyEx::ReferenceSink()
{
    return IZObject::ReferenceSink(this, &PropProxyEx::OnDependencyRefChange);
}

void PropProxyEx::SetObject(IPropertySet* in_pObject)
{
    if (m_propertySet)
        UnregisterRelatedSinks();
    m_inspected = in_pObject;
    m_propertySet = in_pObject;
    m_overrideName = ROString();
    InitializeOverrideDependency();
    if (m_propertySet)
    {
        m_propertyFlags = 0;
        m_propertySet->GetPropertyFlags(m_descriptor.name, m_propertyFlags);
        RegisterOverride();
        RegisterDependency(m_descriptor.name);
        RegisterProperty();
    }
    else
        m_propertyFlags = 0;
    if (!m_bIgnoreDependencies)
        OnDependencyChange();
}

void PropProxyEx::SetProperty(const ROString& in_name)
{
    const CSmartPtr<IPropertySet> inspected = m_inspected;
    SetObject(nullptr);
    m_descriptor.name = in_name;
    SetObject(inspected.Get());
}

void PropProxyEx::SetProperty(const ROString& in_name, IPropertySet* in_pObject)
{
    SetObject(nullptr);
    m_descriptor.name = in_name;
    SetObject(in_pObject);
}

void PropProxyEx::InitializeOverrideDependency()
{
    if (!m_inspected)
        return;
    const PluginProperty* pDecl = m_inspected->GetPluginProperty(m_descriptor.name);
    if (!pDecl)
        return;
    for (const auto& entry : pDecl->Dependencies())
    {
        const auto* pOverride = dynamic_cast<const OverrideDependency*>(entry.second.Get());
        if (!pOverride)
            continue;
        if (pOverride->Name() == m_descriptor.name)
            return;
        if (m_inspected->HasProperty(pOverride->Name()))
        {
            m_overrideName = pOverride->Name();
            UpdateSourceOfOverride();
        }
        return;
    }
}

void PropProxyEx::UpdateSourceOfOverride()
{
    if (!m_inspected)
        return;
    IZObject* pObject = m_inspected->AsObject();
    IPropertySet* pSource = m_inspected.Get();
    if (!m_overrideName.empty() && pObject)
        pSource = pObject->GetSourceOfOverride(PropertyDescriptor(m_descriptor.platform, m_overrideName));
    m_propertySet = pSource;
}

void PropProxyEx::RegisterOverride()
{
    if (!m_inspected || m_overrideName.empty())
        return;
    const IZObject* pObject = m_inspected->AsObject();
    if (!pObject)
        return;
    std::vector<const IZObject*> walked;
    ZObjectHelpers::GetSourceOfOverride(pObject, PropertyDescriptor(m_descriptor.platform, m_overrideName), &walked);
    for (const IZObject* pWalked : walked)
    {
        auto* pSet = const_cast<IZObject*>(pWalked);
        const PropertyDescriptor key(m_descriptor.platform, m_overrideName);
        pSet->AddPropertySink(key, OverrideSink(), m_bNotifyOnRegistration);
        m_overrideList.push_back({CSmartPtr<IPropertySet>(pSet), key});
        if (m_overrideName == OverrideAttachableMixerInput())
        {
            const PropertyDescriptor output(m_descriptor.platform, OverrideOutput());
            pSet->AddPropertySink(output, OverrideSink(), m_bNotifyOnRegistration);
            m_overrideList.push_back({CSmartPtr<IPropertySet>(pSet), output});
        }
    }
}

void PropProxyEx::RegisterDependency(const ROString& in_name)
{
    std::vector<ROString> followed;
    RegisterDependencyOnce(in_name, followed);
}

void PropProxyEx::RegisterDependencyOnce(const ROString& in_name, std::vector<ROString>& io_followed)
{
    if (!m_inspected)
        return;
    for (const ROString& name : io_followed)
        if (name == in_name)
            return;
    io_followed.push_back(in_name);
    const PluginProperty* pDecl = m_inspected->GetPluginProperty(in_name);
    if (!pDecl)
        return;
    for (const auto& entry : pDecl->Dependencies())
    {
        const PluginDependency* pRule = entry.second.Get();
        if (dynamic_cast<const ObjectTypeDependency*>(pRule))
            continue;
        if (dynamic_cast<const PropertyDependency*>(pRule) && !pRule->Name().empty())
        {
            const PropertyDescriptor key(m_descriptor.platform, pRule->Name());
            m_inspected->AddPropertySink(key, DependencySink(), m_bNotifyOnRegistration);
            m_dependencyList.push_back({m_inspected, key});
            if (!(pRule->Name() == in_name))
                RegisterDependencyOnce(pRule->Name(), io_followed);
        }
        else if (dynamic_cast<const ReferenceDependency*>(pRule))
        {
            IZObject* pObject = m_inspected->AsObject();
            if (!pObject)
                continue;
            const PropertyDescriptor key(m_descriptor.platform, pRule->Name());
            pObject->AddReferenceSink(key, ReferenceSink(), m_bNotifyOnRegistration);
            m_referenceList.push_back({m_inspected, key});
        }
    }
}

void PropProxyEx::RegisterProperty()
{
    if (!m_propertySet)
        return;
    const CSmartPtr<IPropertySet> set = m_propertySet;
    m_propertyList.push_back({set, m_descriptor});
    set->AddPropertySink(m_descriptor, PropSink(), m_bNotifyOnRegistration);
}

void PropProxyEx::RegisterRelatedSinks()
{
    RegisterOverride();
    RegisterDependency(m_descriptor.name);
    RegisterProperty();
}

void PropProxyEx::UnregisterPropSyncs(SyncList& io_list, const IPropertySet::PropertySink& in_sink)
{
    SyncList list;
    list.swap(io_list);
    for (const RegisterSyncInfo& entry : list)
        entry.object->RemovePropertySink(entry.descriptor, in_sink);
}

void PropProxyEx::UnregisterRefSyncs(SyncList& io_list, const IZObject::ReferenceSink& in_sink)
{
    SyncList list;
    list.swap(io_list);
    for (const RegisterSyncInfo& entry : list)
        if (IZObject* pObject = entry.object->AsObject())
            pObject->RemoveReferenceSink(entry.descriptor, in_sink);
}

void PropProxyEx::UnregisterRelatedSinks()
{
    UnregisterPropSyncs(m_propertyList, PropSink());
    UnregisterPropSyncs(m_dependencyList, DependencySink());
    UnregisterPropSyncs(m_overrideList, OverrideSink());
    UnregisterRefSyncs(m_referenceList, ReferenceSink());
}

void PropProxyEx::OnPropChange(const IPropertySet::PropertyChangeInfo* in_pInfo)
{
    if (!in_pInfo)
        return;
    const std::int32_t reasons = in_pInfo->reason;
    if (reasons & 0xC)
        UpdateModifier();
    if (reasons & 0x30)
        UpdateRTPC();
    if (reasons & 0xC0)
        UpdateState();
}

void PropProxyEx::OnDependencyPropChange(const IPropertySet::PropertyChangeInfo* in_pInfo)
{
    if (in_pInfo && (in_pInfo->reason & 0x11) && !m_bIgnoreDependencies)
        OnDependencyChange();
}

void PropProxyEx::OnDependencyRefChange(const IZObject::ReferenceChangeInfo*)
{
    if (!m_bIgnoreDependencies)
        OnDependencyChange();
}

void PropProxyEx::OnDependencyOverrideChange(const IPropertySet::PropertyChangeInfo* in_pInfo)
{
    UnregisterPropSyncs(m_propertyList, PropSink());
    UpdateSourceOfOverride();
    RegisterProperty();
    if (in_pInfo && (in_pInfo->reason & 0x11) && !m_bIgnoreDependencies)
        OnDependencyChange();
}

void PropProxyEx::DependencyChange()
{
    if (!m_bIgnoreDependencies)
        OnDependencyChange();
}

void PropProxyEx::OnPlatformChange(CProp& in_value)
{
    if (!in_value.IsName(GlobalPropNames::CurrentPlatform))
        return;
    const bool bBound = m_propertySet.Get() != nullptr;
    if (bBound)
        UnregisterRelatedSinks();
    m_descriptor.platform = CPropMgr::CurrentProjectPlatform();
    if (bBound)
        RegisterRelatedSinks();
}

void PropProxyEx::SetValueFromUI(const za::Variant& in_value, Mode in_mode)
{
    if (!m_propertySet)
        return;
    const CSmartPtr<IPropertySet> set = m_propertySet;
    if (in_mode == Absolute)
    {
        set->SetValue(m_descriptor, in_value);
        return;
    }
    if (in_mode != Relative)
        return;
    za::Variant current;
    if (!set->GetValue(m_descriptor, current))
        return;
    // Text and booleans have no addition: writing the type's zero would lose the value.
    za::Variant sum;
    if (!za::VariantAdd(current, in_value, sum))
        return;
    set->SetValue(m_descriptor, sum);
}

void PropProxyEx::SetLinkedFromUI(bool in_bLinked)
{
    if (m_propertySet)
        m_propertySet->SetLinked(m_descriptor, in_bLinked);
}

void PropProxyEx::UpdateRTPC()
{
    m_bHasRTPC = m_bHasRTPCMixed = m_bRTPCDisabled = false;
    if (!m_propertySet || m_descriptor.name.empty())
        return;
    if (const IParamControlAware* pAware = m_propertySet->GetParamControlAware())
    {
        std::vector<GUID> controls;
        m_bHasRTPC = pAware->GetPropertyParamControls(m_descriptor.name, controls);
        m_bHasRTPCMixed = pAware->IsParamControlMixed(m_descriptor.name);
    }
    const IZObject* pObject = m_propertySet->AsObject();
    if (pObject && pObject->GetType() == ZObjectType_MultiObject)
    {
        const auto* pMulti = dynamic_cast<const IZMultiObject*>(pObject);
        m_bRTPCDisabled = pMulti && pMulti->GetObjectCount() != 1;
    }
}

void PropProxyEx::UpdateState()
{
    m_bHasState = m_bHasStateMixed = m_bStateDisabled = false;
    if (!m_propertySet)
        return;
    if (const IStateAware* pAware = m_propertySet->GetStateAware())
    {
        m_bHasState = pAware->IsStateProperty(m_descriptor.name);
        m_bHasStateMixed = !m_descriptor.name.empty() && pAware->IsStateMixed(m_descriptor.name);
    }
    const IZObject* pObject = m_propertySet->AsObject();
    if (pObject && pObject->GetType() == ZObjectType_MultiObject)
    {
        const auto* pMulti = dynamic_cast<const IZMultiObject*>(pObject);
        m_bStateDisabled = pMulti && pMulti->GetObjectCount() != 1;
    }
}

void PropProxyEx::UpdateModifier()
{
    m_modifierValue = za::Variant(false);
    if (m_propertySet)
        ModifierHelper::GetModifierUsed(m_propertySet.Get(), m_descriptor, m_modifierValue);
}

bool PropProxyEx::SupportsLink() const
{
    return m_propertySet && m_propertySet->SupportsPlatformLinking() && !IsEffectSlotName(m_descriptor.name) &&
           (m_propertyFlags & 0x20) != 0;
}

bool PropProxyEx::IsPropertyVisible() const
{
    return ZObjectHelpers::IsPropertyVisible(m_propertySet.Get(), m_descriptor.name);
}

bool PropProxyEx::IsPropertySupported() const
{
    return true;
}
