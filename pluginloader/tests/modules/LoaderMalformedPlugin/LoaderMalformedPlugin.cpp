// A container module whose container record has a wrong header word.
#include "pluginloader/PluginContainerInterface.h"

namespace
{
dv_zorrin_plugin_container s_container = {2, 1, 20190020150007667ULL, nullptr};
}

extern "C" {
dv_zorrin_plugin_container* dv_zorrin_plugin_container_export_LoaderMalformedPlugin = &s_container;
}
