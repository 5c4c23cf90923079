#pragma once
// The host queries the core supplies to plug-ins; installed once into
// PluginNewHostInterface by the core's start-up code.
#include "pluginloader/PluginContainerInterface.h"

namespace za
{
class IServiceProvider;
namespace host
{
class IUndoMgr;
}
} // namespace za

class IPluginNewHostInterfaceExternals
{
public:
    // The project's current platform.
    virtual DvPluginGuid GetCurrentPlatform() = 0;
    virtual BasePlatformID GetCurrentBasePlatform() = 0;
    // The base platform on which the authoring tool itself plays sound.
    virtual BasePlatformID GetDefaultNativeAuthoringPlaybackPlatform() = 0;
    virtual DvPluginGuid GetAuthoringPlaybackPlatform() = 0;
    // Runs one automation call (UTF-8 texts); the result and error texts are
    // allocated with the given allocator and belong to the caller.
    virtual void ZaapiCall(const char* in_szUri, const char* in_szArgs, const char* in_szOptions,
                           DV::IDvPluginMemAlloc* in_pAllocator, char** out_pszResult, char** out_pszError) = 0;
    // Null when there is no undo manager.
    virtual za::host::IUndoMgr* GetUndoManager() = 0;
    virtual za::IServiceProvider* GetServiceProvider() = 0;

protected:
    ~IPluginNewHostInterfaceExternals() = default;
};
