#pragma once
// Finds a property set again each time it is asked, so that undo events and proxies survive
// the deletion and re-creation of the object.
#include "core/objectmodel/IRefCount.h"
#include "core/objectmodel/PropertyDescriptor.h"
#include "core/objectmodel/SmartPtr.h"

class IPropertySet;

class IPropertySetGetter : public virtual IRefCount
{
public:
    // The set with a reference for the caller, or null; false when it is gone.
    virtual bool GetPropertySet(CSmartPtr<IPropertySet>& out_set) = 0;
    virtual GUID GetID() const = 0;
    // Negative, zero or positive.
    virtual int Compare(IPropertySetGetter* in_pOther) = 0;
};
