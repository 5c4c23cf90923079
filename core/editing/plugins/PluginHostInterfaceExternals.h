#pragma once
// The host queries the core answers for plug-ins of the container interface: the current
// platform and its base platform, the authoring playback platforms, automation calls, the undo
// manager and the service provider. Stateless; one process-wide instance, installed into the
// plug-in module loader's host interface before any plug-in is loaded.
#include "pluginloader/IPluginNewHostInterfaceExternals.h"

class PluginHostInterfaceExternals final : public IPluginNewHostInterfaceExternals
{
public:
    static PluginHostInterfaceExternals& Instance();
    // Installs the instance with PluginNewHostInterface::Get().SetExternals.
    static void Install();

    // The null GUID without a project.
    DvPluginGuid GetCurrentPlatform() override;
    // The null id without a current platform or when it is not in the project's list.
    BasePlatformID GetCurrentBasePlatform() override;
    // Windows.
    BasePlatformID GetDefaultNativeAuthoringPlaybackPlatform() override;
    DvPluginGuid GetAuthoringPlaybackPlatform() override;
    // Forwarded unchanged to the automation API manager's local call (service 151); without it
    // nothing is called and the out texts are left as they are.
    void ZaapiCall(const char* in_szUri, const char* in_szArgs, const char* in_szOptions,
                   DV::IDvPluginMemAlloc* in_pAllocator, char** out_pszResult, char** out_pszError) override;
    // The core's undo manager; null when there is none.
    za::host::IUndoMgr* GetUndoManager() override;
    za::IServiceProvider* GetServiceProvider() override;
};
