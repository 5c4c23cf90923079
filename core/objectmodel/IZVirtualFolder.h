#pragma once
// What other subsystems ask of a virtual folder (object type 3) beyond its object operations.
// The folder class implements it beside IZObject; callers reach it with dynamic_cast.
#include "core/objectmodel/ZObjectType.h"

class IZVirtualFolder
{
public:
    // The category the folder belongs to (0 when none was set).
    virtual ZObjectCategories::Category GetCategory() const = 0;

protected:
    ~IZVirtualFolder() = default;
};
