#pragma once
// The base of the associations of interface I (layer and object-setting associations):
// modifiers on the object base, values per platform, and the GUID of the associated object,
// null at first.
#include "core/objects/containers/node/ZModifierAware.h"
#include "core/objectmodel/ZObjectBase.h"

template <class I>
class ZObjectSettingAssocBase : public ZModifierAware<ZObjectBase<I, 1>>
{
    using Base = ZModifierAware<ZObjectBase<I, 1>>;

public:
    ZObjectSettingAssocBase(const std::uint32_t* in_pClassId, std::uint32_t in_creationFlags)
        : Base(in_pClassId, in_creationFlags)
    {
    }

    // Stored as it is; the null GUID for none.
    void SetAssociatedObjectID(const GUID& in_guid) { m_associatedGuid = in_guid; }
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
};
