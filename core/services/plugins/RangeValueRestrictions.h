#pragma once
#include "core/services/plugins/IValueRestrictions.h"

// Values from a minimum to a maximum, both included, ordered by za::VariantCmp.
class RangeValueRestrictions : public IRangeValueRestrictions
{
public:
    RangeValueRestrictions() = default;
    RangeValueRestrictions(const za::Variant& in_min, const za::Variant& in_max) : m_min(in_min), m_max(in_max) {}

    void Destroy() override { delete this; }
    // Always the plain class, also for a range read from a document.
    IValueRestrictions* Clone() const override { return new RangeValueRestrictions(m_min, m_max); }
    bool IsValid(const za::Variant& in_value) const override;
    // {"type": "range", "min": ..., "max": ...}
    DvJsonBase ToJson() const override;
    // The value brought into the range in its own type; a value that cannot be clamped (text,
    // boolean, empty) comes back unchanged.
    za::Variant Clamp(const za::Variant& in_value) const override;

    const za::Variant& GetMin() const override { return m_min; }
    const za::Variant& GetMax() const override { return m_max; }
    // Property definitions convert their range when their value type changes.
    za::Variant& MinRef() { return m_min; }
    za::Variant& MaxRef() { return m_max; }

protected:
    ~RangeValueRestrictions() override = default;

private:
    za::Variant m_min;
    za::Variant m_max;
};
