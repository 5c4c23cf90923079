#pragma once
// The undo-manager table (kind 16): container plug-ins add undo events and
// open and close groups on the core's undo manager through it.
#include <cstdint>

#include "pluginloader/PluginContainerInterface.h"

class PluginNewHostUndoManagerInterface
{
public:
    static const dv_zorrin_plugin_undo_manager_v1* Get();
    // Null for any version but 1.
    static const dv_zorrin_plugin_undo_manager_v1* GetCInterface(std::uint32_t in_uVersion);
};
