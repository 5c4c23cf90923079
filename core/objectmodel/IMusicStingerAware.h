#pragma once
// The stingers of a music object, owned and in the user's order. An object that has the layer
// answers its accessor with it; the others with null.
#include <cstdint>
#include <vector>

#include "core/objectmodel/PropertyDescriptor.h"
#include "core/objectmodel/SmartPtr.h"

class IZObject;

class IMusicStingerAware
{
public:
    // Inserts at min(position, count); nothing for null or a stinger this object owns already.
    virtual void AddStinger(IZObject* in_pStinger, std::uint32_t in_position) = 0;
    // The stinger's former position; 0xFFFFFFFF when it is not in the list.
    virtual std::uint32_t RemoveStinger(IZObject* in_pStinger) = 0;
    // Replaces the content with the stingers, each counted.
    virtual void GetStingers(std::vector<CSmartPtr<IZObject>>& out_stingers) const = 0;
    // Whether a stinger of the list references the trigger.
    virtual bool HasStingerForTrigger(const GUID& in_trigger) const = 0;

protected:
    virtual ~IMusicStingerAware() = default;
};
