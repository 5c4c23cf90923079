#pragma once
// What other subsystems ask of a work unit (object type 2) beyond its object operations. The
// work-unit class implements it beside IZObject; callers reach it with dynamic_cast.
#include "core/objectmodel/ZObjectType.h"

class IZWorkUnit
{
public:
    // False for a work unit the user unloaded.
    virtual bool IsLoaded() const = 0;
    // The category of the hierarchy the work unit belongs to (0 when none was set).
    virtual ZObjectCategories::Category GetCategory() const = 0;
    // A folder on disk with no document of its own (the top work units are such folders).
    virtual bool IsPhysicalFolder() const = 0;
    // Named "Default Work Unit" (ASCII case folded) directly under a top work unit.
    virtual bool IsDefaultWorkUnit() const = 0;

protected:
    ~IZWorkUnit() = default;
};
