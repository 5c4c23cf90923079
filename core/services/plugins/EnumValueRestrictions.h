#pragma once
#include <map>

#include "base/data/VariantOperations.h"
#include "core/services/plugins/IValueRestrictions.h"

// Orders values by za::VariantCmp, so that values of different types but equal numbers share a
// display name.
struct VariantCmpLess
{
    bool operator()(const za::Variant& in_a, const za::Variant& in_b) const
    {
        return za::VariantCmp(in_a, in_b) == za::VARCMP_LT;
    }
};

// An ordered list of allowed values, some with display names.
class EnumValueRestrictions : public IEnumValueRestrictions
{
public:
    using DisplayNameMap = std::map<za::Variant, CStdStr<wchar_t>, VariantCmpLess>;

    EnumValueRestrictions() = default;

    void Destroy() override { delete this; }
    // Always the plain class, also for an enumeration read from a document.
    IValueRestrictions* Clone() const override;
    // True only for a value equal to one of the values in type and value.
    bool IsValid(const za::Variant& in_value) const override;
    // {"type": "enum", "values": [{"value": ..., "displayName": ...}]}; a value without a display
    // name shows its value as text.
    DvJsonBase ToJson() const override;
    // The first value nearest to the given one by 32-bit integer content (ties to the earlier
    // value); an empty enumeration gives the value unchanged.
    za::Variant Clamp(const za::Variant& in_value) const override;

    const std::vector<za::Variant>& GetValues() const override { return m_values; }
    bool HasDisplayNames() const override { return !m_displayNames.empty(); }
    bool GetValueDisplayName(const za::Variant& in_value, CStdStr<wchar_t>& out_name) const override;

    // Appends the value; a non-empty name replaces the name of an equal value.
    void AddValue(const za::Variant& in_value, const CStdStr<wchar_t>& in_displayName);

protected:
    ~EnumValueRestrictions() override = default;

private:
    std::vector<za::Variant> m_values;
    DisplayNameMap m_displayNames;
};
