#pragma once
// Finds an object's property set again by the object's GUID each time it is asked (a deleted
// object counts as missing), so holders survive the deletion and re-creation of the object.
#include "core/objectmodel/IPropertySetGetter.h"
#include "core/objectmodel/RefCountBase.h"

class ZObjectPropertySetGetter : public RefCountBase<IPropertySetGetter>
{
public:
    explicit ZObjectPropertySetGetter(const GUID& in_guid) : m_guid(in_guid) {}

    // The object with a reference, or null; false when there is none.
    bool GetPropertySet(CSmartPtr<IPropertySet>& out_set) override;
    GUID GetID() const override { return m_guid; }
    // Another object getter: the 16 GUID bytes compared as memory. Another kind: the resolved
    // sets' addresses (0 when equal, also both null; -1 when this one's is lower).
    int Compare(IPropertySetGetter* in_pOther) override;

private:
    GUID m_guid;
};
