#pragma once
// What a reference may point to. Owned by the one definition that holds it.
#include "base/data/DvJsonBase.h"
#include "base/data/IXmlReader.h"

class IZObject;

class IObjectRestriction
{
public:
    // Whether the object may be the target of the reference that in_pOwner holds; either may
    // be null.
    virtual bool IsValid(IZObject* in_pObject, IZObject* in_pOwner) const = 0;
    // Stands on the restriction's element and consumes it.
    virtual void LoadFromXml(za::IXmlReader& io_reader) = 0;
    virtual DvJsonBase ToJson() const = 0;
    virtual ~IObjectRestriction() = default;
};
