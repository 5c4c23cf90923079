#pragma once
#include "base/data/IXmlReader.h"
#include "core/services/plugins/RangeValueRestrictions.h"

// A range read from a description document. Only its class tells it from a plain range:
// definitions compare and report document ranges, not ranges set by code.
class PluginRestrictionRange : public RangeValueRestrictions
{
public:
    using RangeValueRestrictions::RangeValueRestrictions;

    // Stands on a Range element and consumes it. Its Type attribute gives the value type; the
    // first child's text is the minimum and the second child's the maximum, whatever their
    // names; a missing child gives an empty text, converted like the others. Never fails.
    static PluginRestrictionRange* LoadFromXml(za::IXmlReader& io_reader);

protected:
    ~PluginRestrictionRange() override = default;
};
