#pragma once
// One entry of a multi-switch object: a path of one value per argument (a switch or state, or
// the argument's group for any value), the object it leads to per platform, and a few property
// values of its own. Outside its owner it is known by the owner's GUID and its path.
#include <cstdint>
#include <map>
#include <vector>

#include "core/objectmodel/IObjectReference.h"
#include "core/objectmodel/IPropertySet.h"
#include "core/objectmodel/SmartPtr.h"

class IZObject;

class IMultiSwitchEntry : public IPropertySet
{
public:
    using Path = std::vector<GUID>;
    // Platform GUID (null: the linked value) -> reference.
    using ReferenceMap = std::map<GUID, CSmartPtr<IObjectReference>, GuidLess>;

    // The owner; null for a detached copy.
    virtual IZObject* GetEntryOwner() const = 0;
    virtual const Path& GetPath() const = 0;
    // Replaces the path through the owner's index (undo event, "PathChanged"); a detached entry
    // only marks itself changed. Nothing when another entry of the owner already has the path.
    virtual void SetPath(const Path& in_path) = 0;
    // The path's objects that exist, in order.
    virtual void GetPathObjects(std::vector<CSmartPtr<IZObject>>& out_objects) const = 0;
    // The values' names joined with "."; "*" for any value; empty for a detached entry.
    virtual CStdStr<wchar_t> GetPathText() const = 0;
    // At or past the end appends (0xFFFF appends).
    virtual void InsertPathElement(const GUID& in_value, std::uint16_t in_index) = 0;
    // To counts positions before the removal.
    virtual void MovePathElement(std::uint16_t in_from, std::uint16_t in_to) = 0;
    // Nothing for an index out of range.
    virtual void RemovePathElement(std::uint16_t in_index) = 0;
    // The reference in effect for the platform, counted; null when none.
    virtual void GetObjectReference(const GUID& in_platform, CSmartPtr<IObjectReference>& out_ref) const = 0;
    // Copies every per-platform entry into the map, replacing what it held for those platforms.
    virtual void GetObjectReferences(ReferenceMap& io_refs) const = 0;
    // Assigns the object for the platform; the null target GUID clears it.
    virtual void SetObject(const GUID& in_platform, const GUID& in_target, const CStdStr<wchar_t>& in_name,
                           const GUID& in_targetWorkUnit) = 0;
    virtual bool IsTargetLinked(const GUID& in_platform) const = 0;
    virtual bool HasUnlinkedTarget() const = 0;
    virtual void LinkTarget(const GUID& in_platform) = 0;
    virtual void UnlinkTarget(const GUID& in_platform) = 0;
};
