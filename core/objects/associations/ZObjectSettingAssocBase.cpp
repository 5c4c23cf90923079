#include "core/objects/associations/ZObjectSettingAssocBase.h"

#include "core/objectmodel/ObjectTypeTable.h"
#include "core/repository/IDataManager.h"

std::uint32_t SettingAssocSetup::ClassIdOf(ZObjectType in_type)
{
    const ZObjectTypeInfo* pInfo = GetZObjectTypeInfo(in_type);
    return pInfo ? pInfo->ClassId() : 0u;
}

CSmartPtr<IZObject> SettingAssocSetup::CreateObject(ZObjectType in_type, std::uint32_t in_creationFlags)
{
    CSmartPtr<IZObject> object;
    IDataManager* pRepository = IDataManager::Get();
    if (!pRepository)
        return object;
    if (in_creationFlags & IZObject::Creation_Temporary)
        object.Attach(pRepository->CreateObjectNoUndo(in_type, in_creationFlags, GUID{}));
    else
        object.Attach(pRepository->CreateObject(in_type, 0, GUID{}, in_creationFlags));
    return object;
}
