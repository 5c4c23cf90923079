#include "core/query/SearchProcessorBase.h"

#include "base/data/VariantOperations.h"
#include "base/strings/TextMatch.h"
#include "core/objectmodel/IPropertySet.h"
#include "core/services/constants/PropNames.h"

namespace
{
enum NumericOperator : std::int32_t
{
    Equal = 0,
    Less = 1,
    Greater = 2,
    NotEqual = 3,
    Between = 4,
};

// Sample-rate values that stand for a conversion setting rather than a rate.
bool IsSpecialSampleRate(const ROString& in_name, const za::Variant& in_value)
{
    za::Variant number(in_value);
    if (!za::VariantChangeType(number, za::VT_R8))
        return false;
    if (in_name == PropNames::SampleRate)
        return number.m_value.r8 <= 3.0;
    return (in_name == PropNames::MinSampleRate || in_name == PropNames::MaxSampleRate) && number.m_value.r8 == 0.0;
}
} // namespace

bool SearchProcessorBase::ReadCriterion(const GUID& in_platform, const ROString& in_name, za::VariantType in_type,
                                        za::Variant& out_value) const
{
    if (!m_pCriterion || !m_pCriterion->GetValue(PropertyDescriptor(in_platform, in_name), out_value))
        return false;
    return za::VariantChangeType(out_value, in_type);
}

bool SearchProcessorBase::ReadCriterionBool(const GUID& in_platform, const ROString& in_name, bool& out_value) const
{
    za::Variant value;
    if (!ReadCriterion(in_platform, in_name, za::VT_BOOL, value))
        return false;
    out_value = value.m_value.boolVal != 0;
    return true;
}

bool SearchProcessorBase::IsUsedMatch(bool in_bUsed, const GUID& in_platform) const
{
    bool bWanted = false;
    return ReadCriterionBool(in_platform, PropNames::IsUsed, bWanted) && bWanted == in_bUsed;
}

bool SearchProcessorBase::GetCriterionProperty(const IPropertySet* in_pObject, const GUID& in_platform,
                                               ROString& out_name) const
{
    za::Variant text;
    if (!in_pObject || !ReadCriterion(in_platform, PropNames::PropertyName, za::VT_BSTR, text))
        return false;
    out_name = ROString(text.Text());
    return !out_name.empty() && in_pObject->HasProperty(out_name);
}

bool SearchProcessorBase::PropertyValueMatch(const IPropertySet* in_pObject, const GUID& in_platform) const
{
    ROString name;
    if (!GetCriterionProperty(in_pObject, in_platform, name))
        return false;
    za::Variant value;
    if (!in_pObject->GetValue(PropertyDescriptor(in_platform, name), value))
        return false;
    if (value.m_vt == za::VT_BOOL)
    {
        bool bChecked = false;
        return ReadCriterionBool(in_platform, PropNames::IsChecked, bChecked) &&
               bChecked == (value.m_value.boolVal != 0);
    }
    if (value.m_vt == za::VT_BSTR)
    {
        za::Variant pattern;
        return ReadCriterion(in_platform, PropNames::UserString, za::VT_BSTR, pattern) &&
               StringHelp::WildcardTextCompare(value.Text(), pattern.Text(), false);
    }
    za::Variant left;
    za::Variant op;
    if (!ReadCriterion(in_platform, PropNames::LeftValue, za::VT_R8, left) ||
        !ReadCriterion(in_platform, PropNames::NumericOperator, za::VT_I4, op))
        return false;
    if ((op.m_value.i4 == Equal || op.m_value.i4 == NotEqual) && IsSpecialSampleRate(name, value))
    {
        bool bSpecial = false;
        za::Variant conversion;
        if (ReadCriterionBool(in_platform, PropNames::IsSpecialSearch, bSpecial) && bSpecial &&
            ReadCriterion(in_platform, PropNames::SampleRateConversionType, za::VT_R8, conversion))
            left = conversion;
    }
    za::Variant right;
    if (op.m_value.i4 == Between && !ReadCriterion(in_platform, PropNames::RightValue, za::VT_R8, right))
        return false;
    return CompareWithOperator(value, left, right, op.m_value.i4);
}

bool SearchProcessorBase::NumericValueMatch(const za::Variant& in_value, const GUID& in_key) const
{
    za::Variant left;
    za::Variant op;
    if (!ReadCriterion(in_key, PropNames::LeftValue, za::VT_R8, left) ||
        !ReadCriterion(in_key, PropNames::NumericOperator, za::VT_I4, op))
        return false;
    za::Variant right;
    if (op.m_value.i4 == Between && !ReadCriterion(in_key, PropNames::RightValue, za::VT_R8, right))
        return false;
    return CompareWithOperator(in_value, left, right, op.m_value.i4);
}

bool SearchProcessorBase::CompareWithOperator(const za::Variant& in_value, const za::Variant& in_left,
                                              const za::Variant& in_right, std::int32_t in_operator)
{
    const za::VariantOrd toLeft = za::VariantCmp(in_value, in_left);
    if (toLeft == za::VARCMP_BADTYPE)
        return false;
    switch (in_operator)
    {
    case Equal:
        return toLeft == za::VARCMP_EQ;
    case Less:
        return toLeft == za::VARCMP_LT;
    case Greater:
        return toLeft == za::VARCMP_GT;
    case NotEqual:
        return toLeft != za::VARCMP_EQ;
    case Between:
    {
        const za::VariantOrd toRight = za::VariantCmp(in_value, in_right);
        return toLeft != za::VARCMP_LT && (toRight == za::VARCMP_LT || toRight == za::VARCMP_EQ);
    }
    default:
        return false;
    }
}
