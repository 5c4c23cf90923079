#pragma once
// An object-setting association (object type 23): the settings a container keeps for one of its
// children, named by GUID. The container owns it. Main thread only.
#include <cstdint>

#include "core/objectmodel/IModifierAware.h"
#include "core/objectmodel/IZObject.h"
#include "core/objects/associations/ZObjectSettingAssocBase.h"

class IZSettingAssoc : public IZObject, public IModifierAware, public IZObjectSettingAssoc
{
public:
    // A new association of the object, owned by the owner, made through the repository (without
    // undo for temporary creation flags); null without a repository.
    static CSmartPtr<IZSettingAssoc> Create(IZObject* in_pOwner, const GUID& in_object, std::uint32_t in_creationFlags);

    // Stored as it is (the null GUID for none); marks the association modified.
    virtual void SetAssociatedObjectID(const GUID& in_guid) = 0;

protected:
    ~IZSettingAssoc() override = default;
};

class ZObjectSettingAssoc final : public ZObjectSettingAssocBase<IZSettingAssoc>
{
    using Base = ZObjectSettingAssocBase<IZSettingAssoc>;

public:
    explicit ZObjectSettingAssoc(std::uint32_t in_creationFlags);

    ZObjectType GetType() const override { return ZObjectType_ObjectSettingAssoc; }
    IZObject::ShortIdMode GetShortIdMode() const override { return IZObject::ShortId_None; }
    CStdStr<wchar_t> GetTypeName() const override { return L"ObjectSettingAssoc"; }

    void SetAssociatedObjectID(const GUID& in_guid) override { Base::SetAssociatedObjectID(in_guid); }
};
