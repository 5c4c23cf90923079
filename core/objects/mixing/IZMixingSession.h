#pragma once
// A mixing session (object type 51): the ordered list of objects that one layout of the mixing
// desk shows as strips. Each entry is a reference record owned by the session, so an entry
// survives while its target is not loaded and goes when its target is deleted or found missing.
#include <cstdint>
#include <vector>

#include "core/objectmodel/IObjectReference.h"
#include "core/objectmodel/IZObject.h"

class IZMixingSession : public IZObject
{
public:
    using Entries = std::vector<CSmartPtr<IObjectReference>>;

    // Inserts an entry for the object at the index (past the end: appended), as one undo step,
    // announced with the index where it went.
    virtual void InsertObject(std::uint32_t in_index, const GUID& in_objectId, const CStdStr<wchar_t>& in_objectName,
                              const GUID& in_workUnitId) = 0;
    // Removes the entry at the index, as one undo step; false, changing nothing, when the index
    // is out of range.
    virtual bool RemoveObject(std::uint32_t in_index) = 0;
    // The entries in display order.
    virtual const Entries& GetObjects() const = 0;
};
