#pragma once
// The base of the associations of interface I (layer and object-setting associations):
// modifiers on the object base, values per platform, and the GUID of the associated object,
// null at first.
#include "core/objects/containers/node/ZModifierAware.h"
#include "core/objectmodel/ZObjectBase.h"

template <class I>
class ZObjectSettingAssocBase : public ZModifierAware<ZObjectBase<I, 1>>
{
public:
    ZObjectSettingAssocBase(const std::uint32_t* in_pClassId, std::uint32_t in_creationFlags)
        : ZModifierAware<ZObjectBase<I, 1>>(in_pClassId, in_creationFlags)
    {
    }

protected:
    GUID m_associatedGuid{};
};
