#pragma once
// The dialog of a conversion plug-in's custom properties, whichever plug-in
// interface it was built against. Created for one use and deleted by the
// caller.
#include <cstdint>

#include "pluginloader/PluginContainerInterface.h"
#include "pluginloader/bridges/OldPluginPlatform.h"
#include "pluginloader/conversion/ConversionContext.h"

class IPluginConversionGUIBridge
{
public:
    virtual ~IPluginConversionGUIBridge() = default;

    // Shows the dialog over the settings' values for the platform (the core
    // passes a za::Plugin::PropertySetBridge over its settings object) and
    // returns the plug-in's result.
    virtual std::intptr_t EditCustomProperties(DV::WindowHandle in_hWindow, const DvPluginGuid& in_platform,
                                               IReadWriteProperties& io_settings) = 0;
};
