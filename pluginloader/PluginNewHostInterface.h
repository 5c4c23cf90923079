#pragma once
// The host table (kind 11) with its owner, and the host queries it forwards to
// the externals the core installs.
#include <cstdint>

#include "pluginloader/IPluginNewHostInterfaceExternals.h"
#include "pluginloader/PluginContainerInterface.h"

class PluginNewHostInterface : public dv_zorrin_plugin_host_v1, public IPluginNewHostInterfaceExternals
{
public:
    PluginNewHostInterface();
    PluginNewHostInterface(const PluginNewHostInterface& in_other) = default;
    PluginNewHostInterface& operator=(const PluginNewHostInterface& in_other) = default;
    virtual ~PluginNewHostInterface() = default;

    // The one instance, built on first use.
    static PluginNewHostInterface& Get();
    // The host table of that version; null for any version but 1.
    static const dv_zorrin_plugin_host_v1* GetCInterface(std::uint32_t in_uVersion);

    // Installs the core's externals (null removes them).
    void SetExternals(IPluginNewHostInterfaceExternals* in_pExternals) { m_pExternals = in_pExternals; }
    IPluginNewHostInterfaceExternals* GetExternals() const { return m_pExternals; }

    // Forwarded to the externals; without them: zero GUIDs and ids, no call, null.
    DvPluginGuid GetCurrentPlatform() override;
    BasePlatformID GetCurrentBasePlatform() override;
    BasePlatformID GetDefaultNativeAuthoringPlaybackPlatform() override;
    DvPluginGuid GetAuthoringPlaybackPlatform() override;
    // Without externals the out texts are left as they are.
    void ZaapiCall(const char* in_szUri, const char* in_szArgs, const char* in_szOptions,
                   DV::IDvPluginMemAlloc* in_pAllocator, char** out_pszResult, char** out_pszError) override;
    za::host::IUndoMgr* GetUndoManager() override;
    za::IServiceProvider* GetServiceProvider() override;

private:
    IPluginNewHostInterfaceExternals* m_pExternals = nullptr;
};
