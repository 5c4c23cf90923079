#pragma once
#include "core/objectmodel/IPropertySet.h"
#include "core/objectmodel/IZObject.h"

// Whether the object is being loaded from its document (its state flags hold State_Loading).
inline bool IsObjectLoading(const IZObject& in_object)
{
    return (in_object.GetStateFlags() & IPropertySet::State_Loading) != 0;
}
