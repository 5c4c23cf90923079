#pragma once
// The side of a plug-in object that its inner objects and its object store report to; it passes
// each report on to the plug-in instance when there is one.
#include <cstdint>

#include "base/strings/ROString.h"
#include "core/objectmodel/PropertyDescriptor.h"

class IZObject;

class IInnerObjectOwner
{
public:
    // Operation codes of NotifyInnerObjectAddedRemoved.
    enum InnerObjectOperation : std::int32_t
    {
        InnerObject_Added = 0,
        InnerObject_Removed = 1,
    };

    // A property of one of the object's inner objects changed for the platform.
    virtual void NotifyInnerObjectPropertyChanged(IZObject* in_pInner, const GUID& in_platform,
                                                  const ROString& in_name) = 0;
    // An inner object was inserted at (or removed from) the index of its list.
    virtual void NotifyInnerObjectAddedRemoved(IZObject* in_pInner, std::uint32_t in_uIndex,
                                               std::int32_t in_iOperation) = 0;

protected:
    ~IInnerObjectOwner() = default;
};
