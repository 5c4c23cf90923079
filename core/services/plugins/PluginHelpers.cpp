#include "core/services/plugins/PluginHelpers.h"

#include <algorithm>
#include <string>

#include "core/objectmodel/IZObject.h"
#include "core/objects/plugins/IPlugin.h"
#include "core/services/plugins/PluginMgr.h"
#include "core/services/plugins/PluginObjectModelQueries.h"

namespace
{
const PluginInfo* DescriptionOf(const IPlugin* in_pPlugin)
{
    if (!in_pPlugin || !PluginMgr::m_pInstance)
        return nullptr;
    return PluginMgr::m_pInstance->GetPluginInfo(in_pPlugin->GetClassID());
}
} // namespace

bool PluginHelpers::IsPluginInstalled(const IPlugin* in_pPlugin)
{
    return in_pPlugin && in_pPlugin->GetPluginBridge() != nullptr;
}

bool PluginHelpers::PlatformSupported(const IPlugin* in_pPlugin, const DV::ZorrinAuthoringAPI::DvGuid& in_platform)
{
    const PluginInfo* pInfo = DescriptionOf(in_pPlugin);
    return pInfo && pInfo->IsSupportedOnProjectPlatform(in_platform);
}

bool PluginHelpers::GetPluginCapability(const IPlugin* in_pPlugin, const DV::ZorrinAuthoringAPI::DvGuid& in_platform,
                                        ALPluginInfo::PlatformProperty in_eCapability)
{
    const auto* pInfo = dynamic_cast<const ALPluginInfo*>(DescriptionOf(in_pPlugin));
    return pInfo && pInfo->GetPlatformBoolProperty(in_eCapability, in_platform);
}

void PluginHelpers::GetSortedProperties(std::uint32_t in_classId, std::vector<ROString>& io_names)
{
    const PluginInfo* pInfo = PluginMgr::m_pInstance ? PluginMgr::m_pInstance->GetPluginInfo(in_classId) : nullptr;
    if (!pInfo)
        return;
    for (const auto& entry : pInfo->Properties())
        io_names.push_back(entry.first);
    std::stable_sort(io_names.begin(), io_names.end(), PluginInfo::PropertyIndexComp(*pInfo));
}

bool PluginHelpers::IsPluginType(ZObjectType in_type)
{
    return in_type == ZObjectType_SourcePlugin || in_type == ZObjectType_Effect ||
           in_type == ZObjectType_PluginInnerObject || in_type == ZObjectType_AudioDevice;
}

bool PluginHelpers::IsPluginZObject(const IZObject* in_pObject)
{
    return in_pObject != nullptr && IsPluginType(in_pObject->GetType());
}

std::uint32_t PluginHelpers::GetClassID(const IZObject* in_pObject, bool in_bTypeClassId)
{
    if (in_pObject == nullptr)
        return 0xFFFFFFFFu;
    if (const auto* pPlugin = dynamic_cast<const IPlugin*>(in_pObject))
        return pPlugin->GetClassID();
    if (IsPluginZObject(in_pObject))
        return in_pObject->GetClassId();
    return in_bTypeClassId ? PluginObjectModelQueries::TypeClassId(in_pObject->GetType()) : 0;
}

void PluginHelpers::GetClassIDVector(const std::vector<IZObject*>& in_objects, bool in_bTypeClassId,
                                     std::vector<std::uint32_t>& out_classIds)
{
    out_classIds.clear();
    for (const IZObject* pObject : in_objects)
        out_classIds.push_back(GetClassID(pObject, in_bTypeClassId));
}

CStdStr<wchar_t> PluginHelpers::GetAnonymousPluginName(const IZObject* in_pObject)
{
    if (in_pObject == nullptr ||
        (in_pObject->GetType() != ZObjectType_ConversionPlugin && !IsPluginZObject(in_pObject)))
        return CStdStr<wchar_t>();
    const std::uint32_t uClassId = in_pObject->GetClassId();
    const std::int16_t iLow = static_cast<std::int16_t>(uClassId & 0xFFFFu);
    if (iLow >= 1024 && iLow <= 4095)
        return CStdStr<wchar_t>(std::to_string(uClassId));
    return PluginObjectModelQueries::GetPluginName(in_pObject);
}
