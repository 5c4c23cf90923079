#include "core/services/plugins/PluginObjectModelQueries.h"

#include "core/objectmodel/IZObject.h"
#include "core/objectmodel/ZObjectFactory.h"
#include "core/objects/plugins/IPluginNameHolder.h"
#include "core/project/WorkUnitHelpers.h"
#include "core/repository/IDataManager.h"
#include "core/repository/IPropertyGroupService.h"
#include "core/repository/helpers/ClassInformationTable.h"
#include "core/repository/helpers/ZObjectTypeNames.h"
#include "core/repository/undo/IUndoMgr.h"
#include "core/services/IServiceProvider.h"
#include "core/services/ServiceIds.h"

ZObjectType PluginObjectModelQueries::ObjectTypeOfName(const CStdStr<wchar_t>& in_name)
{
    return ZObjectFactory::StringToObjectType(in_name);
}

CStdStr<wchar_t> PluginObjectModelQueries::ObjectTypeName(ZObjectType in_type)
{
    CStdStr<wchar_t> name;
    if (!ZObjectHelpers::GetObjectTypeName(in_type, false, name))
        name.clear();
    return name;
}

std::int32_t PluginObjectModelQueries::CategoryOfType(ZObjectType in_type)
{
    return ZObjectCategories::GetZObjectCategory(in_type);
}

void PluginObjectModelQueries::TypesOfCategory(std::int32_t in_category, std::set<ZObjectType>& io_types)
{
    ZObjectCategories::GetSupportedObjectTypes(static_cast<ZObjectCategories::Category>(in_category), io_types);
}

std::int32_t PluginObjectModelQueries::CategoryOfDocSection(const CStdStr<wchar_t>& in_section)
{
    return WorkUnitHelpers::StringToCategory(in_section);
}

CStdStr<wchar_t> PluginObjectModelQueries::TopWorkUnitName(std::int32_t in_category)
{
    return WorkUnitHelpers::GetTopWorkUnitName(static_cast<ZObjectCategories::Category>(in_category));
}

bool PluginObjectModelQueries::Reference(const IZObject* in_pObject, const PropertyDescriptor& in_key, GUID& out_target,
                                         IZObject*& out_pTarget)
{
    out_pTarget = nullptr;
    if (!in_pObject)
        return false;
    CSmartPtr<IObjectReference> ref;
    in_pObject->GetReference(ref, in_key);
    if (!ref)
        return false;
    out_target = ref->GetTargetGuid();
    CSmartPtr<IZObject> target;
    ref->GetTarget(target);
    // Borrowed: a bound target stays alive while the record is bound.
    out_pTarget = target.Get();
    return true;
}

IZObject* PluginObjectModelQueries::SourceOfOverride(const IZObject* in_pObject, const PropertyDescriptor& in_key)
{
    return in_pObject ? in_pObject->GetSourceOfOverride(in_key) : nullptr;
}

IZObject* PluginObjectModelQueries::ObjectOfGuid(const GUID& in_guid)
{
    IDataManager* pRepository = IDataManager::Get();
    if (!pRepository)
        return nullptr;
    CSmartPtr<IZObject> object;
    object.Attach(pRepository->GetObject(in_guid));
    // Borrowed: the repository keeps a registered object alive.
    return object.Get();
}

std::uint32_t PluginObjectModelQueries::TypeClassId(ZObjectType in_type)
{
    const std::uint32_t classId = ZObjectHelpers::GetClassID(in_type);
    return classId == 0xFFFFFFFFu ? 0 : classId;
}

CStdStr<wchar_t> PluginObjectModelQueries::GetPluginName(const IZObject* in_pObject)
{
    const auto* pHolder = dynamic_cast<const IPluginNameHolder*>(in_pObject);
    return pHolder ? pHolder->GetPluginName() : CStdStr<wchar_t>();
}

bool PluginObjectModelQueries::UndoBusy()
{
    return IUndoMgr::m_instance && IUndoMgr::m_instance->IsBusy();
}

void PluginObjectModelQueries::RegisterPropertyGroup(const std::string& in_group, const ROString& in_name)
{
    if (auto* pGroups = za::FindService<IPropertyGroupService>(ServiceId::PropertyGroupService))
        pGroups->SetGroupForProp(in_group, in_name);
}
