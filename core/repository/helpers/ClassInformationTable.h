#pragma once
// The class information of every object type: the class id under which the plug-in registry
// describes the type (taken from the object type table), the types it may hold and be held by,
// and its behaviour flags. Built on first use on the main thread and kept until exit.
#include <cstdint>

#include "core/objectmodel/ClassInformation.h"

namespace ZObjectHelpers
{
// The type's record, building the table first when needed. A type without a row (work units,
// folders, unknown numbers) gets a new record with the defaults (class id with all bits set,
// no child or parent types, not playable, deletable, renamable), kept from then on. The
// reference stays valid until exit.
ZObjectClassInfo& GetClassInfoW(ZObjectType in_type);
// The class id of the type's record, inserting nothing; 0x190010 for work units and 0x020010
// for folders, which answer their record themselves; all bits set for any other type without
// a class (0, the obsolete types 46 to 48, numbers above 76).
std::uint32_t GetClassID(ZObjectType in_type);
} // namespace ZObjectHelpers

// The owner of the class-information table, answering the object kernel through its slot. The
// repository installs it when it starts.
class ClassInformationTable final : public IClassInformation
{
public:
    const ZObjectClassInfo& GetClassInfo(ZObjectType in_type) const override;
    // Whether the parent type's record lists the child type. Work units and folders decide by
    // their category, which only the object knows; by type they accept each other and every type
    // whose record names them as a possible parent.
    bool AllowsChildType(ZObjectType in_parent, ZObjectType in_child) const override;

    static ClassInformationTable& Instance();
};
