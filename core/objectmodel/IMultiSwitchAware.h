#pragma once
// The arguments (switch and state groups, in order) and the entry tree of a dialogue event or
// music switch container. An object that has the layer answers its accessor with it; the others
// with null.
#include <cstdint>
#include <vector>

#include "core/objectmodel/PropertyDescriptor.h"
#include "core/objectmodel/SmartPtr.h"
#include "core/objectmodel/ZObjectType.h"

class IZObject;

class IMultiSwitchAware
{
public:
    virtual std::vector<GUID> GetArguments() const = 0;
    // Replaces the content with the live groups, in argument order (missing ones left out).
    virtual void GetArgumentObjects(std::vector<CSmartPtr<IZObject>>& out_groups) const = 0;
    virtual bool HasArgument(const GUID& in_group) const = 0;
    // Inserts at min(position, count); false when the group already is an argument.
    virtual bool AddArgument(const GUID& in_group, const std::vector<GUID>& in_extra, std::uint32_t in_position) = 0;
    // Nothing when the group is not an argument / the position is out of range.
    virtual void RemoveArgument(const GUID& in_group) = 0;
    virtual void RemoveArgumentAt(std::uint32_t in_position) = 0;
    // Puts the argument at from before position to; nothing when the order would not change.
    virtual void MoveArgument(std::uint32_t in_from, std::uint32_t in_to) = 0;
    virtual bool IsGroupType(ZObjectType in_type) const = 0;
    virtual bool IsGroupValueType(ZObjectType in_type) const = 0;
    virtual bool AllowsDuplicateArguments() const = 0;
    // Borrowed; null while the object has no tree.
    virtual IZObject* GetEntryRoot() const = 0;

protected:
    virtual ~IMultiSwitchAware() = default;
};
