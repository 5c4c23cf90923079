#pragma once
// An old-interface property set over a host property set: the plug-in's
// UTF-16 names and VARIANT values against the core's names and values, and
// the host queries of the host externals.
#include "pluginloader/bridges/OldPluginServices.h"

class IPluginHost;
class IPluginHostPropertySet;

class PluginPropertySetBridge : public DV::Zorrin::IPluginPropertySet
{
public:
    PluginPropertySetBridge(IPluginHost* in_pHost, IPluginHostPropertySet* in_pPropertySet)
        : m_pHost(in_pHost), m_pPropertySet(in_pPropertySet)
    {
    }
    virtual ~PluginPropertySetBridge() = default;
    PluginPropertySetBridge(const PluginPropertySetBridge&) = delete;
    PluginPropertySetBridge& operator=(const PluginPropertySetBridge&) = delete;

    IPluginHostPropertySet* GetHostPropertySet() const { return m_pPropertySet; }
    // The host property set went away: calls on this bridge then do nothing
    // and answer false, null or zero.
    void DetachHostPropertySet() { m_pPropertySet = nullptr; }

    bool GetValue(const DvPluginGuid& in_platform, const char16_t* in_pszName, DV::VARIANT& out_value) override;
    bool SetValue(const DvPluginGuid& in_platform, const char16_t* in_pszName, const DV::VARIANT& in_value) override;
    bool PropertyHasParamControl(const char16_t* in_pszName) override;
    DvPluginGuid GetCurrentPlatform() override;
    BasePlatformID GetCurrentBasePlatform() override;
    BasePlatformID GetDefaultNativeAuthoringPlaybackPlatform() override;
    DvPluginGuid GetAuthoringPlaybackPlatform() override;
    void OnPrivateDataChanged(std::uint16_t in_uDataId, bool in_bMarkModified) override;
    bool CanRecordUndo() override;
    // The one undo manager of the library.
    DV::Zorrin::IUndoManager* GetUndoManager() override;
    // Reserved positions: do nothing.
    void Reserved1() override {}
    void Reserved2() override {}
    const DvPluginGuid& GetID() override;
    void ZaapiCall(const char* in_szUri, const char* in_szArgs, const char* in_szOptions,
                   DV::IDvPluginMemAlloc* in_pAllocator, char** out_pszResult, char** out_pszError) override;

private:
    IPluginHost* m_pHost;
    IPluginHostPropertySet* m_pPropertySet;
};
