#include "core/services/plugins/PluginObjectModelQueries.h"

PluginObjectModelQueries& PluginObjectModelQueries::Get()
{
    static PluginObjectModelQueries s_queries;
    return s_queries;
}

ZObjectType PluginObjectModelQueries::ObjectTypeOfName(const CStdStr<wchar_t>& in_name)
{
    return Get().StringToObjectType ? Get().StringToObjectType(in_name) : ZObjectType_None;
}

CStdStr<wchar_t> PluginObjectModelQueries::ObjectTypeName(ZObjectType in_type)
{
    return Get().GetObjectTypeName ? Get().GetObjectTypeName(in_type) : CStdStr<wchar_t>();
}

std::int32_t PluginObjectModelQueries::CategoryOfType(ZObjectType in_type)
{
    return Get().GetZObjectCategory ? Get().GetZObjectCategory(in_type) : 0;
}

void PluginObjectModelQueries::TypesOfCategory(std::int32_t in_category, std::set<ZObjectType>& io_types)
{
    if (Get().GetSupportedObjectTypes)
        Get().GetSupportedObjectTypes(in_category, io_types);
}

std::int32_t PluginObjectModelQueries::CategoryOfDocSection(const CStdStr<wchar_t>& in_section)
{
    return Get().DocSectionToCategory ? Get().DocSectionToCategory(in_section) : 0;
}

CStdStr<wchar_t> PluginObjectModelQueries::TopWorkUnitName(std::int32_t in_category)
{
    return Get().GetTopWorkUnitName ? Get().GetTopWorkUnitName(in_category) : CStdStr<wchar_t>();
}

bool PluginObjectModelQueries::UndoBusy()
{
    return Get().IsUndoBusy ? Get().IsUndoBusy() : false;
}

void PluginObjectModelQueries::RegisterPropertyGroup(const std::string& in_group, const ROString& in_name)
{
    if (Get().SetGroupForProp)
        Get().SetGroupForProp(in_group, in_name);
}

bool PluginObjectModelQueries::Reference(const IZObject* in_pObject, const PropertyDescriptor& in_key, GUID& out_target,
                                         IZObject*& out_pTarget)
{
    out_pTarget = nullptr;
    return Get().GetReference ? Get().GetReference(in_pObject, in_key, out_target, out_pTarget) : false;
}

IZObject* PluginObjectModelQueries::SourceOfOverride(const IZObject* in_pObject, const PropertyDescriptor& in_key)
{
    return Get().GetSourceOfOverride ? Get().GetSourceOfOverride(in_pObject, in_key) : nullptr;
}

IZObject* PluginObjectModelQueries::ObjectOfGuid(const GUID& in_guid)
{
    return Get().FindObject ? Get().FindObject(in_guid) : nullptr;
}

std::uint32_t PluginObjectModelQueries::TypeClassId(ZObjectType in_type)
{
    return Get().GetTypeClassId ? Get().GetTypeClassId(in_type) : 0;
}

CStdStr<wchar_t> PluginObjectModelQueries::PluginName(const IZObject* in_pObject)
{
    return Get().GetPluginName ? Get().GetPluginName(in_pObject) : CStdStr<wchar_t>();
}
