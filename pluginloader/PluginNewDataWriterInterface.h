#pragma once
// The data-writer table (kind 17): container plug-ins write bank data through
// the core's bank writer, passed to them by its object address.
#include <cstdint>

#include "pluginloader/PluginContainerInterface.h"

class PluginNewDataWriterInterface
{
public:
    static const dv_zorrin_plugin_data_writer_v1* Get();
    // Null for any version but 1.
    static const dv_zorrin_plugin_data_writer_v1* GetCInterface(std::uint32_t in_uVersion);
};
