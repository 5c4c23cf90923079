#pragma once
// The stingers of a music object, owned and in the user's order. An object that has the layer
// answers its accessor with it; the others with null.
#include <cstdint>
#include <vector>

#include "core/objectmodel/PropertyDescriptor.h"
#include "core/objectmodel/SmartPtr.h"

class IZObject;
class IZMusicStinger;

class IMusicStingerAware
{
public:
    // Inserts the stinger at min(index, count) (any index at or past the end appends) and makes
    // this object its owner. Nothing for null, for an object that is not a stinger, for a
    // stinger already listed here, and for a stinger whose segment is this object.
    virtual void AddStinger(IZObject* in_pStinger, std::uint32_t in_index) = 0;
    // Takes the stinger out of the list and clears its owner; its former index, -1 (changing
    // nothing) when it is null or not in the list.
    virtual std::int32_t RemoveStinger(IZObject* in_pStinger) = 0;
    // Replaces the content with the stingers in order, each counted.
    virtual void GetStingers(std::vector<CSmartPtr<IZMusicStinger>>& out_stingers) const = 0;
    // Whether a stinger of the list has a trigger reference to the GUID; false for the null GUID.
    virtual bool HasStingerWithTrigger(const GUID& in_trigger) const = 0;

protected:
    virtual ~IMusicStingerAware() = default;
};
