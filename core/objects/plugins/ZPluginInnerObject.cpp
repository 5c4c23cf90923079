#include "core/objects/plugins/ZPluginInnerObject.h"

#include "base/strings/DisplayText.h"
#include "base/strings/Utf8.h"
#include "core/objectmodel/KernelSeam.h"
#include "core/objectmodel/MediaNotifications.h"
#include "core/objectmodel/ObjectTypeTable.h"
#include "core/objectmodel/PropertyDeclarations.h"
#include "core/objects/plugins/IPlugin.h"
#include "core/repository/helpers/ClassInformationTable.h"
#include "core/repository/undo/AutoComplexUndo.h"
#include "core/services/plugins/PluginInfo.h"
#include "core/services/plugins/PluginMgr.h"
#include "pluginloader/IPluginHostObjectStore.h"
#include "pluginloader/bridges/IPluginBridge.h"

namespace
{
const std::uint32_t& InnerObjectTypeClassId()
{
    static const std::uint32_t s_classId = GetZObjectTypeInfo(ZObjectType_PluginInnerObject)->ClassId();
    return s_classId;
}

// One flag for every inner object: a change made while some inner object was setting values
// waits for the end of that state.
bool s_bInnerCacheChangePending = false;

const PluginInfo* InnerObjectTypeInfo(std::uint32_t in_classId)
{
    return PluginMgr::m_pInstance ? PluginMgr::m_pInstance->GetPluginInfo(in_classId) : nullptr;
}

// The instance of the plug-in object that owns the inner object; null without one.
IPluginBridge* InnerObjectOwnerBridge(const IZObject& in_inner)
{
    IZObject* pOwner = in_inner.GetOwner();
    const IPlugin* pPlugin = pOwner ? pOwner->GetPlugin() : nullptr;
    return pPlugin ? pPlugin->GetPluginBridge() : nullptr;
}
} // namespace

ZPluginInnerObject::ZPluginInnerObject(std::uint32_t in_creationFlags)
    : Base(&InnerObjectTypeClassId(), in_creationFlags)
{
}

bool ZPluginInnerObject::InitPlugin(const std::uint32_t& in_classId, const CStdStr<wchar_t>& in_name)
{
    if (m_classId != 0xFFFFFFFFu)
        return false;
    m_classId = in_classId;
    m_pluginName = in_name;
    MarkModified();
    RefreshFromRegistry();
    return true;
}

void ZPluginInnerObject::RefreshFromRegistry()
{
    const PluginInfo* pInfo = InnerObjectTypeInfo(m_classId);
    if (pInfo)
        m_pluginName = pInfo->Name();
    SetClassId(m_classId);
    // While loading, the values read are the object's: nothing is reset under them.
    if (pInfo && !(GetStateFlags() & IPropertySet::State_Loading))
        ResetToDeclaredDefaults();
}

bool ZPluginInnerObject::GetValue(const DvPluginGuid& in_platform, const ROString& in_name, za::Variant& out_value)
{
    return GetValue(PropertyDescriptor(in_platform, in_name), out_value);
}

bool ZPluginInnerObject::SetValue(const DvPluginGuid& in_platform, const ROString& in_name,
                                  const za::Variant& in_value)
{
    return SetValue(PropertyDescriptor(in_platform, in_name), in_value);
}

bool ZPluginInnerObject::SetValue(const PropertyDescriptor& in_key, const za::Variant& in_value)
{
    if (HasProperty(in_key.name))
    {
        za::Variant current;
        if (GetValue(in_key, current) && current == in_value)
            return true;
    }
    const CSmartPtr<IZObject> hold(this);
    if (GetStateFlags() & IPropertySet::State_Loading)
    {
        // A value the current declarations do not know (a plug-in not installed, an inner type
        // that changed) is kept as the project has it.
        PushStateFlags(IPropertySet::State_CreateOnDemand);
        const bool bResult = Base::SetValue(in_key, in_value);
        PopStateFlags(IPropertySet::State_CreateOnDemand);
        return bResult;
    }
    CStdStr<wchar_t> name;
    name.Format(StringHelp::Localize(L"Change %s").c_str(), GetDisplayName(in_key.name).c_str());
    AutoComplexUndo group(name.c_str(), true);
    group.Open(nullptr);
    const bool bResult = Base::SetValue(in_key, in_value);
    if (!bResult)
        return false;
    if (auto* pOwner = dynamic_cast<IInnerObjectOwner*>(GetOwner()))
    {
        pOwner->NotifyInnerObjectPropertyChanged(this, in_key.platform, in_key.name);
        NotifyCacheChanged();
    }
    return true;
}

void ZPluginInnerObject::NotifyCacheChanged()
{
    if (GetStateFlags() & IPropertySet::State_SettingValue)
        s_bInnerCacheChangePending = true;
    else
        NotifyHelper::FireCacheChanged();
}

void ZPluginInnerObject::OnStateFlagsLeft(std::uint32_t in_bits)
{
    const CSmartPtr<IZObject> hold(this);
    if ((in_bits & IPropertySet::State_SettingValue) && s_bInnerCacheChangePending)
    {
        s_bInnerCacheChangePending = false;
        NotifyHelper::FireCacheChanged();
    }
    Base::OnStateFlagsLeft(in_bits);
}

void ZPluginInnerObject::OnReferenceChanged(const PropertyDescriptor& in_key, const IZObject::ReferenceData& in_old,
                                            const GUID& in_newTarget)
{
    Base::OnReferenceChanged(in_key, in_old, in_newTarget);
    if (GetStateFlags() & IPropertySet::State_NotificationsOff)
        return;
    if (IPluginBridge* pBridge = InnerObjectOwnerBridge(*this))
    {
        pBridge->OnPropertyValueChanged(in_key.platform, in_key.name);
        NotifyCacheChanged();
    }
}

CStdStr<wchar_t> ZPluginInnerObject::GetDisplayName(const ROString& in_name) const
{
    CStdStr<wchar_t> name = Base::GetDisplayName(in_name);
    if (name.empty())
    {
        IPluginBridge* pBridge = InnerObjectOwnerBridge(*this);
        CStdStr<wchar_t> answer;
        if (pBridge && pBridge->DisplayNameForProp(in_name, answer))
        {
            // The plug-in answers into a fixed buffer: its text ends at the first terminator.
            const std::size_t end = answer.find(L'\0');
            name = end == CStdStr<wchar_t>::npos ? answer : CStdStr<wchar_t>(answer.substr(0, end));
        }
    }
    name.TrimLeft();
    name.TrimRight();
    if (name.empty())
        name = CStdStr<wchar_t>(za::Utf8ToWide(in_name.c_str()).c_str());
    return name;
}

PluginProperty* ZPluginInnerObject::GetPluginProperty(const ROString& in_name) const
{
    const IPropertyDeclarations& declarations = KernelSeam<IPropertyDeclarations>::Get();
    if (m_classId != 0xFFFFFFFFu)
        if (PluginProperty* pProperty = declarations.GetPluginProperty(m_classId, in_name))
            return pProperty;
    return declarations.GetPluginProperty(ZObjectHelpers::GetClassID(ZObjectType_PluginInnerObject), in_name);
}

bool ZPluginInnerObject::Delete()
{
    if (IsDeleted())
        return true;
    const CSmartPtr<IZObject> hold(this);
    if (auto* pStore = dynamic_cast<IPluginHostObjectStore*>(GetOwner()))
        pStore->RemoveObject(this);
    return Base::Delete();
}

CStdStr<wchar_t> ZPluginInnerObject::GetObjectDisplayName() const
{
    return GetName().empty() ? m_pluginName : GetName();
}

IZObject* ZPluginInnerObject::GetNamingOwner() const
{
    IZObject* pOwner = GetOwner();
    return pOwner ? pOwner : Base::GetNamingOwner();
}

bool ZPluginInnerObject::CopyTo(IZObject* in_pTarget, bool in_bWithChildren)
{
    auto* pTarget = dynamic_cast<ZPluginInnerObject*>(in_pTarget);
    if (!pTarget || pTarget == this)
        return false;
    pTarget->m_classId = m_classId;
    pTarget->m_pluginName = m_pluginName;
    pTarget->RefreshFromRegistry();
    return Base::CopyTo(in_pTarget, in_bWithChildren);
}
