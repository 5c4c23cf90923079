#pragma once
// Walks the objects of one type as the repository holds them (no copy): objects of that type
// must not be registered or unregistered while it is in use.
#include "core/objectmodel/IRefCount.h"

class IZObject;

class IZObjectIterator : public virtual IRefCount
{
public:
    // The current object (no reference added); null before the first MoveNext or at the end.
    virtual IZObject* GetCurrent() const = 0;
    // The first call moves to the first object, later calls to the next; false when none.
    virtual bool MoveNext() = 0;
    // Back to not started.
    virtual void Reset() = 0;
};
