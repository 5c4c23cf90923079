#pragma once
// What a value property may hold: a range or an enumeration. A restriction is owned by the one
// definition (or dependency condition) that holds it and is released through Destroy.
#include <vector>

#include "base/data/DvJsonBase.h"
#include "base/data/Variant.h"
#include "base/strings/StdStr.h"

class IValueRestrictions
{
public:
    virtual void Destroy() = 0;
    // A new, independent copy that the caller owns.
    virtual IValueRestrictions* Clone() const = 0;
    virtual bool IsValid(const za::Variant& in_value) const = 0;
    virtual DvJsonBase ToJson() const = 0;
    // The allowed value that stands for the given one.
    virtual za::Variant Clamp(const za::Variant& in_value) const = 0;

protected:
    virtual ~IValueRestrictions() = default;
};

class IRangeValueRestrictions : public IValueRestrictions
{
public:
    virtual const za::Variant& GetMin() const = 0;
    virtual const za::Variant& GetMax() const = 0;
};

class IEnumValueRestrictions : public IValueRestrictions
{
public:
    // In document order, duplicates kept.
    virtual const std::vector<za::Variant>& GetValues() const = 0;
    virtual bool HasDisplayNames() const = 0;
    // False (out untouched) when the value has no display name.
    virtual bool GetValueDisplayName(const za::Variant& in_value, CStdStr<wchar_t>& out_name) const = 0;
};
