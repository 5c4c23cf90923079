#pragma once
#include "base/data/IXmlReader.h"
#include "core/services/plugins/EnumValueRestrictions.h"

// An enumeration read from a description document (see PluginRestrictionRange).
class PluginRestrictionEnum : public EnumValueRestrictions
{
public:
    // Stands on an Enumeration element and consumes it. Type gives the value type; each child,
    // whatever its name, is one entry: its text converted to that type, and its DisplayName
    // attribute (absent: no name). Never fails.
    static PluginRestrictionEnum* LoadFromXml(za::IXmlReader& io_reader);

protected:
    ~PluginRestrictionEnum() override = default;
};
