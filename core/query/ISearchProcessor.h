#pragma once
// A search processor tests objects against one criterion of a search, on one platform. The
// search makes one per criterion, with the class whose DoesSupportOperation accepts the
// criterion's operation, and releases it through Destroy.
#include "core/objectmodel/PropertyDescriptor.h"

class IZObject;

class ISearchProcessor
{
public:
    // Destroys the processor and frees it.
    virtual void Destroy() = 0;
    // Called once before and once after a search pass; nothing by default.
    virtual void InitExecute() {}
    virtual void TermExecute() {}
    // Whether the object satisfies the criterion on the platform.
    virtual bool Match(const IZObject* in_pObject, const GUID& in_platform) const = 0;
    // Whether the criterion holds sub-criteria (only a group's does).
    virtual bool CriterionSupportsSubCriteria() const { return false; }
    virtual ~ISearchProcessor() = default;
};
