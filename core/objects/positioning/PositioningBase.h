#pragma once
// The base of the positioning objects of interface I and storage flavour F: game-parameter
// controls on the object base. An owned positioning object is named after its owner.
#include <algorithm>

#include "core/objectmodel/ZObjectBase.h"
#include "core/objects/containers/node/ZParamControlAware.h"
#include "core/repository/helpers/OwnedObjectName.h"

template <class I, int F>
class PositioningBase : public ZParamControlAware<ZObjectBase<I, F>>
{
public:
    // The longest name an object takes, in UTF-16 units.
    static constexpr std::size_t kMaxNameLength = ZObjectHelpers::kMaxObjectNameLength;

    PositioningBase(const std::uint32_t* in_pClassId, std::uint32_t in_creationFlags)
        : ZParamControlAware<ZObjectBase<I, F>>(in_pClassId, in_creationFlags)
    {
    }

    // "<owner's name> <type's display name>", the owner's name cut so that the whole fits the
    // longest name; the object's own name without owner.
    CStdStr<wchar_t> GetNameCopy() const override
    {
        const IZObject* pOwner = this->GetOwner();
        if (!pOwner)
            return ZParamControlAware<ZObjectBase<I, F>>::GetNameCopy();
        return ZObjectHelpers::GetOwnedObjectName(this->GetType(), *pOwner);
    }
};
