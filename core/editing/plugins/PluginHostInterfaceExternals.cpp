#include "core/editing/plugins/PluginHostInterfaceExternals.h"

#include "core/project/IProjectManager.h"
#include "core/project/ProjectPlatforms.h"
#include "core/repository/undo/IUndoMgr.h"
#include "core/services/IServiceProvider.h"
#include "core/services/IZaapiMgr.h"
#include "core/services/ServiceIds.h"
#include "pluginloader/PluginNewHostInterface.h"

PluginHostInterfaceExternals& PluginHostInterfaceExternals::Instance()
{
    static PluginHostInterfaceExternals s_instance;
    return s_instance;
}

void PluginHostInterfaceExternals::Install()
{
    PluginNewHostInterface::Get().SetExternals(&Instance());
}

DvPluginGuid PluginHostInterfaceExternals::GetCurrentPlatform()
{
    return IProjectManager::m_pInstance ? IProjectManager::m_pInstance->CurrentPlatformGUID() : DvPluginGuid{};
}

BasePlatformID PluginHostInterfaceExternals::GetCurrentBasePlatform()
{
    const DvPluginGuid current = GetCurrentPlatform();
    if (current == DvPluginGuid{})
        return BasePlatformID{};
    return Platforms::GetBasePlatformID(current);
}

BasePlatformID PluginHostInterfaceExternals::GetDefaultNativeAuthoringPlaybackPlatform()
{
    return Platforms::GetDefaultNativeAuthoringPlaybackPlatform();
}

DvPluginGuid PluginHostInterfaceExternals::GetAuthoringPlaybackPlatform()
{
    return Platforms::GetAuthoringPlaybackPlatform();
}

void PluginHostInterfaceExternals::ZaapiCall(const char* in_szUri, const char* in_szArgs, const char* in_szOptions,
                                             DV::IDvPluginMemAlloc* in_pAllocator, char** out_pszResult,
                                             char** out_pszError)
{
    if (auto* pZaapi = za::FindService<IZaapiMgr>(ServiceId::ZaapiMgr))
        pZaapi->LocalCall(in_szUri, in_szArgs, in_szOptions, in_pAllocator, out_pszResult, out_pszError);
}

za::host::IUndoMgr* PluginHostInterfaceExternals::GetUndoManager()
{
    return IUndoMgr::m_instance;
}

za::IServiceProvider* PluginHostInterfaceExternals::GetServiceProvider()
{
    return za::g_serviceProviderInstance;
}
