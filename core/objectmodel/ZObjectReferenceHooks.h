#pragma once
// The reference hooks the object base appends after the interface's operations. Classes
// override them; the compiled part of the object base calls them through this interface.
#include "core/objectmodel/IZObject.h"

class ZObjectReferenceHooks
{
public:
    // Before and after one of the object's references changes (the old reference and the new
    // target).
    virtual void OnReferenceChanging(const PropertyDescriptor& in_key, const IZObject::ReferenceData& in_old,
                                     const GUID& in_newTarget) = 0;
    virtual void OnReferenceChanged(const PropertyDescriptor& in_key, const IZObject::ReferenceData& in_old,
                                    const GUID& in_newTarget) = 0;
    // Points the reference's key at nothing.
    virtual void ClearReference(IObjectReference* in_pRef) = 0;
    // Logs "ReferenceNotFound", then clears the reference.
    virtual void OnReferenceNotFound(IObjectReference* in_pRef) = 0;
    // Tells the reference sinks of every project platform about a change of the key's name.
    virtual void FireReferenceChanged(const PropertyDescriptor& in_key, const GUID& in_old, const GUID& in_new) = 0;

protected:
    ~ZObjectReferenceHooks() = default;
};
