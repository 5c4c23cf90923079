#pragma once
// What other subsystems ask of a virtual folder (object type 3) beyond its object operations.
// The folder class implements it beside IZObject; callers reach it with dynamic_cast.
#include "core/objectmodel/ZObjectType.h"

class IZVirtualFolder
{
public:
    // Plain store: the class information already built is not rebuilt, so a folder's category
    // is set before it is first asked for it.
    virtual void SetCategory(ZObjectCategories::Category in_category) = 0;
    // The category the folder belongs to (0 when none was set).
    virtual ZObjectCategories::Category GetCategory() const = 0;
    // Takes the category of the work units the project manager is loading.
    virtual void InheritLoadingCategory() = 0;

protected:
    ~IZVirtualFolder() = default;
};
