#include "core/objects/associations/ZObjectSettingAssoc.h"

CSmartPtr<IZSettingAssoc> IZSettingAssoc::Create(IZObject* in_pOwner, const GUID& in_object,
                                                 std::uint32_t in_creationFlags)
{
    CSmartPtr<IZSettingAssoc> assoc =
        ZObjectSettingAssocBase<IZSettingAssoc>::CreateOwned(ZObjectType_ObjectSettingAssoc, in_pOwner, in_creationFlags);
    if (assoc)
        assoc->SetAssociatedObjectID(in_object);
    return assoc;
}

ZObjectSettingAssoc::ZObjectSettingAssoc(std::uint32_t in_creationFlags)
    : Base(ZObjectType_ObjectSettingAssoc, in_creationFlags)
{
}
