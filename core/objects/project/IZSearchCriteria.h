#pragma once
// A search criterion (object type 37): one condition of a query, naming its search operation by
// GUID; a processor of the search subsystem evaluates objects from the criterion's properties. A
// group criterion combines its child criteria.
#include "core/objectmodel/IZObject.h"

class IZSearchCriteria : public IZObject
{
public:
    // Called once before and once after a query run; nothing without a processor.
    virtual void BeginSearch() = 0;
    virtual void EndSearch() = 0;
    // Whether the object matches on the platform; false without a processor.
    virtual bool Evaluate(const IZObject* in_pObject, const GUID& in_platform) = 0;
    virtual GUID GetSearchOperationID() const = 0;
    // Stores the operation and makes its processor (none for an unknown operation).
    virtual void SetSearchOperationID(const GUID& in_operation) = 0;
    // Whether the processor combines child criteria; false without a processor.
    virtual bool IsGroup() const = 0;
};
