#pragma once
// The base of the positioning objects of interface I and storage flavour F: game-parameter
// controls on the object base. An owned positioning object is named after its owner.
#include <algorithm>

#include "core/objectmodel/ZObjectBase.h"
#include "core/objects/containers/node/ZParamControlAware.h"
#include "core/repository/helpers/ZObjectTypeNames.h"

template <class I, int F>
class PositioningBase : public ZParamControlAware<ZObjectBase<I, F>>
{
public:
    // The longest name an object takes, in UTF-16 units.
    static constexpr std::size_t kMaxNameLength = 260;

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
        const CStdStr<wchar_t> typeName = ZObjectHelpers::GetObjectTypeName(this->GetType(), false);
        std::size_t room = kMaxNameLength - 1 - std::min(typeName.size(), kMaxNameLength - 1);
        const CStdStr<wchar_t>& ownerName = pOwner->GetName();
        // A cut between the two units of a surrogate pair would leave half a character.
        if (room > 0 && room < ownerName.size() && ownerName[room - 1] >= 0xD800 && ownerName[room - 1] <= 0xDBFF)
            --room;
        return CStdStr<wchar_t>(ownerName.substr(0, room).c_str()) + L" " + typeName;
    }
};
