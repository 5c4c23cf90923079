#include "core/objects/conversion/ZConversionPlugin.h"

#include <algorithm>
#include <cstring>

#include "base/strings/Utf8.h"
#include "core/objectmodel/KernelSeam.h"
#include "core/objectmodel/PropertyDeclarations.h"
#include "core/objects/conversion/IZConversionSettings.h"
#include "core/repository/helpers/ClassInformationTable.h"
#include "core/services/plugins/PluginMgr.h"

namespace
{
const std::uint32_t& ConversionPluginTypeClassId()
{
    static const std::uint32_t s_classId = ZObjectHelpers::GetClassID(ZObjectType_ConversionPlugin);
    return s_classId;
}

const ConversionPluginInfo* ConversionPluginDescription(std::int32_t in_id)
{
    if (in_id == -1 || !PluginMgr::m_pInstance)
        return nullptr;
    return PluginMgr::m_pInstance->GetConversionPluginInfo(static_cast<std::uint32_t>(in_id));
}
} // namespace

ZConversionPlugin::ZConversionPlugin(std::uint32_t in_creationFlags)
    : Base(&ConversionPluginTypeClassId(), in_creationFlags)
{
}

bool ZConversionPlugin::IsDescribed() const
{
    return ConversionPluginDescription(m_id) != nullptr;
}

bool ZConversionPlugin::InitPlugin(const std::int32_t* in_pId, const CStdStr<wchar_t>& in_name)
{
    if (m_id != -1 || !in_pId)
        return false;
    m_id = *in_pId;
    m_name = in_name;
    const ConversionPluginInfo* pInfo = ConversionPluginDescription(m_id);
    if (!pInfo)
        return false;
    m_name = pInfo->Name();
    SetClassId(static_cast<std::uint32_t>(m_id));
    if (!(GetStateFlags() & IPropertySet::State_Loading))
        InitNewObject();
    return true;
}

bool ZConversionPlugin::GetSortedPropertyNames(std::vector<ROString>& out_names) const
{
    out_names.clear();
    GetPropertyNames(out_names);
    std::sort(out_names.begin(), out_names.end(),
              [](const ROString& in_a, const ROString& in_b) { return std::strcmp(in_a.c_str(), in_b.c_str()) < 0; });
    return !out_names.empty();
}

bool ZConversionPlugin::SetValue(const PropertyDescriptor& in_key, const za::Variant& in_value)
{
    const CSmartPtr<IZObject> hold(this);
    // Without its description the plug-in declares nothing: what the project stored is kept,
    // so that saving writes it back unchanged.
    const bool bKeepUndeclared = (GetStateFlags() & IPropertySet::State_Loading) != 0 && !IsDescribed();
    if (bKeepUndeclared)
        PushStateFlags(IPropertySet::State_CreateOnDemand);
    const bool bResult = Base::SetValue(in_key, in_value);
    if (bKeepUndeclared)
        PopStateFlags(IPropertySet::State_CreateOnDemand);
    if (bResult)
        if (auto* pOwner = dynamic_cast<IZConversionSettings*>(GetOwner()))
            pOwner->NotifySettingChanged(in_key.platform, in_key.name);
    return bResult;
}

CStdStr<wchar_t> ZConversionPlugin::GetDisplayName(const ROString& in_name) const
{
    return CStdStr<wchar_t>(za::Utf8ToWide(in_name.c_str()).c_str());
}

PluginProperty* ZConversionPlugin::GetPluginProperty(const ROString& in_name) const
{
    const IPropertyDeclarations& declarations = KernelSeam<IPropertyDeclarations>::Get();
    if (PluginProperty* pProperty = declarations.GetPluginProperty(ConversionPluginTypeClassId(), in_name))
        return pProperty;
    if (m_id == -1)
        return nullptr;
    return declarations.GetPluginProperty(static_cast<std::uint32_t>(m_id), in_name);
}

bool ZConversionPlugin::CopyTo(IZObject* in_pTarget, bool in_bWithChildren)
{
    auto* pTarget = dynamic_cast<ZConversionPlugin*>(in_pTarget);
    if (!pTarget)
        return false;
    pTarget->InitPlugin(&m_id, m_name);
    return Base::CopyTo(in_pTarget, in_bWithChildren);
}
