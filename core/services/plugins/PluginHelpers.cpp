#include "core/services/plugins/PluginHelpers.h"

#include <string>

#include "core/objectmodel/IZObject.h"
#include "core/services/plugins/PluginObjectModelQueries.h"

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
    return PluginObjectModelQueries::PluginName(in_pObject);
}
