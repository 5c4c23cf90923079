#pragma once
// Container conversion plug-ins (kinds 3 and 9) as the core's conversion and
// conversion user-interface bridges. Each owns the array of interface entries
// the plug-in's creation function returned and hands it to the record's
// deletion function when destroyed, which destroys the instance.
#include "pluginloader/PluginContainerInterface.h"
#include "pluginloader/conversion/ConversionPluginInterfaces.h"
#include "pluginloader/conversion/IPluginConversionBridge.h"
#include "pluginloader/conversion/IPluginConversionGUIBridge.h"

class PluginNewConversionBridge : public IPluginConversionBridge
{
public:
    // The table and object address of the kind-3 entry, the information record
    // and the created array.
    PluginNewConversionBridge(const dv_zorrin_plugin_conversion_v1* in_pTable, void* in_pObject,
                              dv_zorrin_plugin_info* in_pInfo, dv_zorrin_plugin_interface_entry* in_pEntries)
        : m_pTable(in_pTable), m_pObject(in_pObject), m_pInfo(in_pInfo), m_pEntries(in_pEntries)
    {
    }
    ~PluginNewConversionBridge() override;
    PluginNewConversionBridge(const PluginNewConversionBridge&) = delete;
    PluginNewConversionBridge& operator=(const PluginNewConversionBridge&) = delete;

    // No acceptance check; the plug-in's results are copied back as it left
    // them, whatever the outcome.
    std::int32_t ConvertFile(za::Plugin::ConversionContext& io_context) override;
    bool GetConvertedData(const DvPluginGuid& in_platform, const BasePlatformID& in_basePlatform,
                          const CStdStr<wchar_t>& in_convertedPath, std::uint32_t in_uValue, void*& out_pHandle) override;
    void ReleaseConvertedData(void* in_pHandle) override;

private:
    const dv_zorrin_plugin_conversion_v1* m_pTable;
    void* m_pObject;
    dv_zorrin_plugin_info* m_pInfo;
    dv_zorrin_plugin_interface_entry* m_pEntries;
};

class PluginNewConversionGUIBridge : public IPluginConversionGUIBridge
{
public:
    PluginNewConversionGUIBridge(const dv_zorrin_plugin_conversion_gui_v1* in_pTable, void* in_pObject,
                                 dv_zorrin_plugin_info* in_pInfo, dv_zorrin_plugin_interface_entry* in_pEntries)
        : m_pTable(in_pTable), m_pObject(in_pObject), m_pInfo(in_pInfo), m_pEntries(in_pEntries)
    {
    }
    ~PluginNewConversionGUIBridge() override;
    PluginNewConversionGUIBridge(const PluginNewConversionGUIBridge&) = delete;
    PluginNewConversionGUIBridge& operator=(const PluginNewConversionGUIBridge&) = delete;

    std::intptr_t EditCustomProperties(DV::WindowHandle in_hWindow, const DvPluginGuid& in_platform,
                                       IReadWriteProperties& io_settings) override;

private:
    const dv_zorrin_plugin_conversion_gui_v1* m_pTable;
    void* m_pObject;
    dv_zorrin_plugin_info* m_pInfo;
    dv_zorrin_plugin_interface_entry* m_pEntries;
};
