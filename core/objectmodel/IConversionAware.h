#pragma once
// The conversion settings of an object: the shared "Conversion" reference. An object that has
// the layer answers its accessor with it; the others with null.
#include "base/strings/StdStr.h"
#include "core/objectmodel/PropertyDescriptor.h"
#include "core/objectmodel/SmartPtr.h"

class IZObject;

class IConversionAware
{
public:
    // Counted; null when the reference is empty or unresolved.
    virtual void GetConversion(CSmartPtr<IZObject>& out_conversion) const = 0;
    virtual void SetConversion(const GUID& in_conversion, const CStdStr<wchar_t>& in_name) = 0;

protected:
    virtual ~IConversionAware() = default;
};
