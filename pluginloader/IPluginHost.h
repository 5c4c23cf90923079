#pragma once
// The host side of one plug-in object, implemented by the core's plug-in
// objects. Container plug-ins receive it as the instance of their host entry.
#include <cstdint>

#include "pluginloader/PluginContainerInterface.h"

class PluginNewHostInterface;

class IPluginHost : public dv_zorrin_plugin_cpp_base_instance, public dv_zorrin_plugin_host_instance_v1
{
public:
    // The plug-in's private data of that id changed.
    virtual void OnPrivateDataChanged(std::uint16_t in_uDataId, bool in_bMarkModified) = 0;
    // Whether the object records undo events now.
    virtual bool CanRecordUndo() = 0;

    // The one host interface (PluginNewHostInterface::Get).
    static PluginNewHostInterface& GetInterface();
};
