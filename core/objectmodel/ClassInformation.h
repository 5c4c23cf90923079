#pragma once
// The class information of each object type (allowed children, possible parents, class flags),
// answered by the owner of the class-information table through its own slot.
#include <cstdint>
#include <set>

#include "core/objectmodel/KernelSeam.h"
#include "core/objectmodel/ZObjectType.h"

struct ZObjectClassInfo
{
    std::uint32_t classId = 0xFFFFFFFFu;
    std::set<ZObjectType> childTypes;
    std::set<ZObjectType> parentTypes;
    // [0] playable, [1] the class flag IsClassFlagB reads; the others belong to the classes.
    std::uint8_t flags[6] = {0, 0, 0, 1, 1, 1};
};

class IClassInformation
{
public:
    virtual ~IClassInformation() = default;
    // The record of a type; a new, empty record when the type has none.
    virtual const ZObjectClassInfo& GetClassInfo(ZObjectType) const
    {
        static const ZObjectClassInfo s_empty;
        return s_empty;
    }
    // Whether a parent of one type may hold a child of the other. Until the table exists every
    // pairing is allowed (stand-in), so trees can be built at all.
    virtual bool AllowsChildType(ZObjectType, ZObjectType) const { return true; }
};

namespace ZObjectHelpers
{
inline const ZObjectClassInfo& GetClassInfo(ZObjectType in_type)
{
    return KernelSeam<IClassInformation>::Get().GetClassInfo(in_type);
}
} // namespace ZObjectHelpers
