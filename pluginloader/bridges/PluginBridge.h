#pragma once
// An old-interface plug-in instance as the core's plug-in bridge. It owns the
// plug-in object (its first member, which the core may read) and builds the
// service bridges through which the plug-in reaches its host.
#include "pluginloader/bridges/IPluginBridge.h"
#include "pluginloader/bridges/PluginObjectMediaBridge.h"
#include "pluginloader/bridges/PluginObjectStoreBridge.h"
#include "pluginloader/bridges/PluginPropertySetBridge.h"

class IPluginHost;
class PluginGUIBridge;

namespace DV::Zorrin
{
class IAudioPlugin;
}

class PluginBridge : public IPluginBridge
{
public:
    // The plug-in passes into the bridge's ownership. The property-set bridge
    // is hooked into the host property set.
    PluginBridge(IPluginHost& in_host, IPluginHostPropertySet& in_propertySet, DV::Zorrin::IAudioPlugin& in_plugin);
    // Destroys the user-interface bridge, then the plug-in; unhooks the
    // property-set bridge when the host property set still holds it.
    ~PluginBridge() override;
    PluginBridge(const PluginBridge&) = delete;
    PluginBridge& operator=(const PluginBridge&) = delete;

    DV::Zorrin::IAudioPlugin* GetPlugin() const { return m_pPlugin; }

    // Hands the plug-in its media, store and property set, then asks for
    // defaults when in_bResetToDefaults.
    void Initialize(bool in_bResetToDefaults) override;
    bool QueryFlag() override;
    void Delete() override;
    bool Load(za::IXmlReader& in_reader) override;
    bool Save(za::IXmlWriter& in_writer) override;
    bool CopyInto(IPluginBridge* in_pTarget) override;
    void OnPlatformSwitched(const DvPluginGuid& in_platform) override;
    void OnPropertyValueChanged(const DvPluginGuid& in_platform, const ROString& in_name) override;
    // The plug-in receives a property set valid for the call only.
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
    // Null when the plug-in gave no media converter.
    IPluginMediaConverterBridge* GetMediaConverterBridge() override;

private:
    DV::Zorrin::IAudioPlugin* m_pPlugin;
    PluginGUIBridge* m_pGUIBridge;
    IPluginMediaConverterBridge* m_pMediaConverterBridge = nullptr;
    IPluginHost* m_pHost;
    PluginPropertySetBridge m_propertySetBridge;
    PluginObjectMediaBridge m_objectMediaBridge;
    PluginObjectStoreBridge m_objectStoreBridge;
};
