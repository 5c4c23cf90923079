// A container module meant to be opened under the file name "Loaderété": its
// export carries that name's UTF-8 form.
#include "pluginloader/PluginContainerInterface.h"

namespace
{
bool QueryFlag(void*) { return true; }

dv_zorrin_plugin_backend_v1 MakeBackend()
{
    dv_zorrin_plugin_backend_v1 table{};
    table.m_head = {DvPluginKind_Backend, 1};
    table.QueryFlag = &QueryFlag;
    return table;
}

dv_zorrin_plugin_backend_v1 s_backend = MakeBackend();
dv_zorrin_plugin_interface_entry s_entries[] = {{&s_backend.m_head, nullptr}};
const std::uint32_t k_uCompany = 64;
const std::uint32_t k_uPlugin = 90;

dv_zorrin_plugin_info MakeInfo()
{
    dv_zorrin_plugin_info info{};
    info.m_pCompanyId = &k_uCompany;
    info.m_pPluginId = &k_uPlugin;
    info.m_pType = &k_uPlugin;
    info.m_uInterfaceCount = 1;
    info.m_pInterfaces = s_entries;
    return info;
}

dv_zorrin_plugin_info s_info = MakeInfo();
dv_zorrin_plugin_container s_container = {1, 1, 20190010000000000ULL, &s_info};
} // namespace

extern "C" dv_zorrin_plugin_container* g_pUnicodeContainer __asm__("dv_zorrin_plugin_container_export_Loader\xC3\xA9t\xC3\xA9");
dv_zorrin_plugin_container* g_pUnicodeContainer = &s_container;
