#pragma once
// One row per object type: the single table behind the factory, the type-name functions,
// the categories, the short-id modes and the storage flavour of the values.
#include <cstdint>

#include "core/objectmodel/ZObjectType.h"

struct ZObjectTypeInfo
{
    // Category column values that are asked of the object instead of its type.
    static constexpr std::int32_t kCategoryOwn = -1;    // work units and folders carry one
    static constexpr std::int32_t kCategoryParent = -2; // the parent's category
    // Short-id mode of effects and audio devices: by name in their type when shareable,
    // generated when embedded.
    static constexpr std::int8_t kShortIdModeBySharing = -1;

    ZObjectType type;
    const wchar_t* typeName;   // null for the four creatable types without a name
    const char* className;     // the class the type's own issue provides
    std::uint16_t classNumber; // high 16 bits of the class id
    std::int32_t category;
    std::int8_t shortIdMode;   // 0 to 5, or kShortIdModeBySharing
    ZObjectType baseType;      // the type the object counts as (its short-id namespace)
    std::uint8_t flavour;      // 0: one value for every platform; 1: values per platform

    std::uint32_t ClassId() const { return (std::uint32_t(classNumber) << 16) | 0x10u; }
};

// The row of a type; null for 0, the obsolete codes 46 to 48 and codes above 76.
const ZObjectTypeInfo* GetZObjectTypeInfo(std::int32_t in_type);

// The short-id mode of a type for an object with the given creation flags; 0 for an
// unknown type.
int GetShortIdModeOfType(ZObjectType in_type, std::uint32_t in_creationFlags);

namespace ZObjectHelpers
{
// True exactly for the obsolete codes 46, 47 and 48.
bool IsObjectTypeObsolete(ZObjectType in_type);
} // namespace ZObjectHelpers
