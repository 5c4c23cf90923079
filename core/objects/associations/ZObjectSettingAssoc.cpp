#include "core/objects/associations/ZObjectSettingAssoc.h"

#include "core/objectmodel/ObjectTypeTable.h"
#include "core/repository/IDataManager.h"

namespace
{
const std::uint32_t& SettingAssocClassId()
{
    static const std::uint32_t s_classId = GetZObjectTypeInfo(ZObjectType_ObjectSettingAssoc)->ClassId();
    return s_classId;
}
} // namespace

CSmartPtr<IZSettingAssoc> IZSettingAssoc::Create(IZObject* in_pOwner, const GUID& in_object,
                                                 std::uint32_t in_creationFlags)
{
    CSmartPtr<IZSettingAssoc> assoc;
    IDataManager* pRepository = IDataManager::Get();
    if (!pRepository)
        return assoc;
    CSmartPtr<IZObject> object;
    if (in_creationFlags & IZObject::Creation_Temporary)
        object.Attach(pRepository->CreateObjectNoUndo(ZObjectType_ObjectSettingAssoc, in_creationFlags, GUID{}));
    else
        object.Attach(pRepository->CreateObject(ZObjectType_ObjectSettingAssoc, 0, GUID{}, in_creationFlags));
    assoc = dynamic_cast<IZSettingAssoc*>(object.Get());
    if (!assoc)
        return assoc;
    assoc->SetOwner(in_pOwner);
    assoc->SetAssociatedObjectID(in_object);
    return assoc;
}

ZObjectSettingAssoc::ZObjectSettingAssoc(std::uint32_t in_creationFlags) : Base(&SettingAssocClassId(), in_creationFlags)
{
}

void ZObjectSettingAssoc::SetAssociatedObjectID(const GUID& in_guid)
{
    Base::SetAssociatedObjectID(in_guid);
    MarkModified();
}
