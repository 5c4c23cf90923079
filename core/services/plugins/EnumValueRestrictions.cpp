#include "core/services/plugins/EnumValueRestrictions.h"

#include <cstdint>

#include "core/services/plugins/VariantJson.h"

namespace
{
// The value as a 32-bit integer: converted when it converts, else its low 32 bits.
std::int64_t IntegerContent(const za::Variant& in_value)
{
    za::Variant copy(in_value);
    if (za::VariantChangeType(copy, za::VT_I4))
        return copy.m_value.i4;
    return in_value.m_value.i4;
}
} // namespace

IValueRestrictions* EnumValueRestrictions::Clone() const
{
    auto* pCopy = new EnumValueRestrictions();
    pCopy->m_values = m_values;
    pCopy->m_displayNames = m_displayNames;
    return pCopy;
}

bool EnumValueRestrictions::IsValid(const za::Variant& in_value) const
{
    for (const za::Variant& value : m_values)
        if (value == in_value)
            return true;
    return false;
}

DvJsonBase EnumValueRestrictions::ToJson() const
{
    DvJsonBase json;
    json.SetKind(DvJsonBase::Map);
    DvJsonBase values;
    values.SetKind(DvJsonBase::Array);
    for (const za::Variant& value : m_values)
    {
        DvJsonBase entry;
        entry.SetKind(DvJsonBase::Map);
        entry.GetMap().emplace(ROString("value"), VariantJson::FromVariant(value));
        CStdStr<wchar_t> name;
        if (!GetValueDisplayName(value, name))
        {
            za::Variant text(value);
            za::VariantChangeType(text, za::VT_BSTR);
            name = text.m_vt == za::VT_BSTR ? text.Text() : L"";
        }
        entry.GetMap().emplace(ROString("displayName"), VariantJson::FromText(name.c_str()));
        values.GetArray().push_back(std::move(entry));
    }
    json.GetMap().emplace(ROString("type"), VariantJson::FromText(L"enum"));
    json.GetMap().emplace(ROString("values"), std::move(values));
    return json;
}

za::Variant EnumValueRestrictions::Clamp(const za::Variant& in_value) const
{
    if (m_values.empty())
        return in_value;
    const std::int64_t iTarget = IntegerContent(in_value);
    const za::Variant* pBest = nullptr;
    std::int64_t iBestDistance = 0;
    for (const za::Variant& value : m_values)
    {
        std::int64_t iDistance = IntegerContent(value) - iTarget;
        if (iDistance < 0)
            iDistance = -iDistance;
        if (pBest == nullptr || iDistance < iBestDistance)
        {
            pBest = &value;
            iBestDistance = iDistance;
        }
    }
    return *pBest;
}

bool EnumValueRestrictions::GetValueDisplayName(const za::Variant& in_value, CStdStr<wchar_t>& out_name) const
{
    auto it = m_displayNames.find(in_value);
    if (it == m_displayNames.end())
        return false;
    out_name = it->second;
    return true;
}

void EnumValueRestrictions::AddValue(const za::Variant& in_value, const CStdStr<wchar_t>& in_displayName)
{
    m_values.push_back(in_value);
    if (!in_displayName.empty())
        m_displayNames[in_value] = in_displayName;
}
