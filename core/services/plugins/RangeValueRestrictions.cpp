#include "core/services/plugins/RangeValueRestrictions.h"

#include "base/data/VariantOperations.h"
#include "core/services/plugins/VariantJson.h"

bool RangeValueRestrictions::IsValid(const za::Variant& in_value) const
{
    return za::VariantCmp(in_value, m_min) != za::VARCMP_LT && za::VariantCmp(in_value, m_max) != za::VARCMP_GT;
}

DvJsonBase RangeValueRestrictions::ToJson() const
{
    DvJsonBase json;
    json.SetKind(DvJsonBase::Map);
    auto& map = json.GetMap();
    map.emplace(ROString("type"), VariantJson::FromText(L"range"));
    map.emplace(ROString("min"), VariantJson::FromVariant(m_min));
    map.emplace(ROString("max"), VariantJson::FromVariant(m_max));
    return json;
}

za::Variant RangeValueRestrictions::Clamp(const za::Variant& in_value) const
{
    za::Variant result(in_value);
    za::VariantClamp(result, m_min, m_max);
    return result;
}
