#pragma once
// The base of the associations of interface I (layer and object-setting associations):
// modifiers on the object base, values per platform, and the GUID of the associated object,
// null at first. It also holds their common set-up: the class id of their type and their
// creation through the repository.
#include "core/objects/containers/node/ZModifierAware.h"
#include "core/objectmodel/ZObjectBase.h"
#include "core/objectmodel/ZObjectType.h"

namespace SettingAssocSetup
{
// The class id of the type in the type table.
std::uint32_t ClassIdOf(ZObjectType in_type);
// A new object of the type with a reference, made through the repository (without undo for
// temporary creation flags); null without a repository or for an unknown type.
CSmartPtr<IZObject> CreateObject(ZObjectType in_type, std::uint32_t in_creationFlags);
} // namespace SettingAssocSetup

template <class I>
class ZObjectSettingAssocBase : public ZModifierAware<ZObjectBase<I, 1>>
{
    using Base = ZModifierAware<ZObjectBase<I, 1>>;

public:
    ZObjectSettingAssocBase(const std::uint32_t* in_pClassId, std::uint32_t in_creationFlags)
        : Base(in_pClassId, in_creationFlags)
    {
    }
    // With the class id of the type. Each interface serves one association type: its class id
    // is read once and kept.
    ZObjectSettingAssocBase(ZObjectType in_type, std::uint32_t in_creationFlags)
        : Base(&ClassIdOfType(in_type), in_creationFlags)
    {
    }

    // A new association of the type, owned by the owner; null without a repository or when the
    // type's objects are not of interface I.
    static CSmartPtr<I> CreateOwned(ZObjectType in_type, IZObject* in_pOwner, std::uint32_t in_creationFlags)
    {
        const CSmartPtr<IZObject> object = SettingAssocSetup::CreateObject(in_type, in_creationFlags);
        CSmartPtr<I> assoc;
        assoc = dynamic_cast<I*>(object.Get());
        if (assoc)
            assoc->SetOwner(in_pOwner);
        return assoc;
    }

    // Stored as it is (the null GUID for none); marks the association modified.
    void SetAssociatedObjectID(const GUID& in_guid)
    {
        m_associatedGuid = in_guid;
        this->MarkModified();
    }
    GUID GetAssociatedGuid() const { return m_associatedGuid; }

    // The object's copy with its modifiers; the target then concerns the same object.
    bool CopyTo(IZObject* in_pTarget, bool in_bWithChildren) override
    {
        if (!Base::CopyTo(in_pTarget, in_bWithChildren))
            return false;
        if (auto* pTarget = dynamic_cast<ZObjectSettingAssocBase*>(in_pTarget))
            pTarget->m_associatedGuid = m_associatedGuid;
        return true;
    }

protected:
    GUID m_associatedGuid{};

private:
    static const std::uint32_t& ClassIdOfType(ZObjectType in_type)
    {
        static const std::uint32_t s_classId = SettingAssocSetup::ClassIdOf(in_type);
        return s_classId;
    }
};
