#pragma once
// A container plug-in instance as the core's plug-in bridge. No service
// bridges are built: the plug-in reaches the host through the host tables it
// received when it was created, and the core objects passed here reach it as
// they are.
#include "pluginloader/PluginContainerInterface.h"
#include "pluginloader/bridges/IPluginBridge.h"

class PluginNewGUIBridge;

class PluginNewBridge : public IPluginBridge
{
public:
    // The backend entry's table and instance (C-visible part), the plug-in's
    // information record and the array of entries its creation function
    // returned for this instance, which the bridge owns.
    PluginNewBridge(const dv_zorrin_plugin_backend_v1* in_pBackend, void* in_pBackendInstance,
                    dv_zorrin_plugin_info* in_pInfo, dv_zorrin_plugin_interface_entry* in_pEntries);
    // Deletes the sub-bridges, then hands the entries to the record's deletion
    // function, which destroys the instance.
    ~PluginNewBridge() override;
    PluginNewBridge(const PluginNewBridge&) = delete;
    PluginNewBridge& operator=(const PluginNewBridge&) = delete;

    // Sub-bridges pass into the bridge's ownership; a later one replaces (and
    // deletes) the earlier.
    void SetGUIBridge(PluginNewGUIBridge* in_pBridge);
    void SetMediaConverterBridge(IPluginMediaConverterBridge* in_pBridge);

    // Does nothing: a container plug-in is never asked for defaults here.
    void Initialize(bool in_bResetToDefaults) override;
    bool QueryFlag() override;
    void Delete() override;
    bool Load(za::IXmlReader& in_reader) override;
    bool Save(za::IXmlWriter& in_writer) override;
    bool CopyInto(IPluginBridge* in_pTarget) override;
    void OnPlatformSwitched(const DvPluginGuid& in_platform) override;
    void OnPropertyValueChanged(const DvPluginGuid& in_platform, const ROString& in_name) override;
    void OnInnerPropertyValueChanged(IPluginHostPropertySet& in_inner, const DvPluginGuid& in_platform,
                                     const ROString& in_name) override;
    void NotifyInnerObjectAddedRemoved(IPluginHostPropertySet& in_inner, std::uint32_t in_uIndex,
                                       std::int32_t in_iOperation) override;
    void OnMediaListChanged() override;
    bool WriteBankParameterBlock(const DvPluginGuid& in_platform, za::host::IBankWriter& in_writer) override;
    bool GetPluginData(const DvPluginGuid& in_platform, std::uint16_t in_uDataId,
                       za::host::IBankWriter& in_writer) override;
    bool DisplayNameForProp(const ROString& in_name, CStdStr<wchar_t>& out_name) override;
    bool ValueDisplayNamesForProp(const ROString& in_name, CStdStr<wchar_t>& out_names) override;
    void PassData(std::uint64_t in_uFirst, std::uint64_t in_uSecond, std::uint64_t in_uThird, bool in_bFlag) override;
    bool QuerySourceDurationRange(double& out_dMinimum, double& out_dMaximum) override;
    IPluginGUIBridge* GetGUIBridge() override;
    IPluginMediaConverterBridge* GetMediaConverterBridge() override;

private:
    const dv_zorrin_plugin_backend_v1* m_pBackend;
    void* m_pObject;
    dv_zorrin_plugin_info* m_pInfo;
    dv_zorrin_plugin_interface_entry* m_pEntries;
    PluginNewGUIBridge* m_pGUIBridge = nullptr;
    IPluginMediaConverterBridge* m_pMediaConverterBridge = nullptr;
};
