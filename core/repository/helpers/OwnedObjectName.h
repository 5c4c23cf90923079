#pragma once
// The name shown for an object that another object owns (a Position, a Panner, a conversion
// settings object held by one object): "<owner's name> <type's display name>".
#include <algorithm>

#include "core/objectmodel/IZObject.h"
#include "core/repository/helpers/ZObjectTypeNames.h"

namespace ZObjectHelpers
{
// The longest name an object takes, in UTF-16 units.
constexpr std::size_t kMaxObjectNameLength = 260;

// The owner's name is cut so that the whole fits the longest name, never between the two units
// of a surrogate pair.
inline CStdStr<wchar_t> GetOwnedObjectName(ZObjectType in_type, const IZObject& in_owner)
{
    const CStdStr<wchar_t> typeName = GetObjectTypeName(in_type, false);
    std::size_t room = kMaxObjectNameLength - 1 - std::min(typeName.size(), kMaxObjectNameLength - 1);
    const CStdStr<wchar_t>& ownerName = in_owner.GetName();
    if (room > 0 && room < ownerName.size() && ownerName[room - 1] >= 0xD800 && ownerName[room - 1] <= 0xDBFF)
        --room;
    return CStdStr<wchar_t>(ownerName.substr(0, room).c_str()) + L" " + typeName;
}
} // namespace ZObjectHelpers
