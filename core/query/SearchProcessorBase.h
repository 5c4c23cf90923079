#pragma once
// The base of the search processors: keeps the criterion (the property set whose values the user
// entered) and gives the tests that several processors share. Criterion values are read with the
// key (platform, name); a value the criterion does not hold makes a test fail. Main thread only.
#include "base/data/Variant.h"
#include "base/strings/ROString.h"
#include "core/query/ISearchProcessor.h"

class IPropertySet;

class SearchProcessorBase : public ISearchProcessor
{
public:
    // The criterion is not counted: it owns the processor.
    explicit SearchProcessorBase(const IPropertySet* in_pCriterion) : m_pCriterion(in_pCriterion) {}

    // Whether the criterion's "IsUsed" on the platform equals the flag.
    bool IsUsedMatch(bool in_bUsed, const GUID& in_platform) const;
    // The criterion's "PropertyName" on the platform in out_name; whether the object has that
    // property.
    bool GetCriterionProperty(const IPropertySet* in_pObject, const GUID& in_platform, ROString& out_name) const;
    // The object's value of the criterion's property on the platform against the criterion: a
    // boolean with "IsChecked", a text with the wildcard pattern "UserString" (whole text, ASCII
    // case ignored), a number as NumericValueMatch (special sample rates with "IsSpecialSearch"
    // and "SampleRateConversionType"). False when the object lacks the property.
    bool PropertyValueMatch(const IPropertySet* in_pObject, const GUID& in_platform) const;
    // The value against "LeftValue" and "RightValue" with "NumericOperator", read with the key.
    bool NumericValueMatch(const za::Variant& in_value, const GUID& in_key) const;
    // 0 equal to left, 1 less, 2 greater, 3 not equal, 4 between left and right inclusive; any
    // other operator, and values that cannot be compared, never match.
    static bool CompareWithOperator(const za::Variant& in_value, const za::Variant& in_left,
                                    const za::Variant& in_right, std::int32_t in_operator);

protected:
    // The criterion's value converted to the type; false when it has none or it does not convert.
    bool ReadCriterion(const GUID& in_platform, const ROString& in_name, za::VariantType in_type,
                       za::Variant& out_value) const;
    bool ReadCriterionBool(const GUID& in_platform, const ROString& in_name, bool& out_value) const;

    const IPropertySet* m_pCriterion;
};
