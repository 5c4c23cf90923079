#pragma once
// The XML table (kind 18): container plug-ins read and write their part of an
// object's XML element through the core's reader and writer, passed to them
// by their object addresses.
#include <cstdint>

#include "pluginloader/PluginContainerInterface.h"

class PluginNewXmlInterface
{
public:
    static const dv_zorrin_plugin_xml_v1* Get();
    // Null for any version but 1.
    static const dv_zorrin_plugin_xml_v1* GetCInterface(std::uint32_t in_uVersion);
};
