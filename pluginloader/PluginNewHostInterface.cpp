#include "pluginloader/PluginNewHostInterface.h"

#include "pluginloader/IPluginHost.h"

namespace
{
PluginNewHostInterface& Owner(const dv_zorrin_plugin_host_v1* in_pTable)
{
    return static_cast<PluginNewHostInterface&>(const_cast<dv_zorrin_plugin_host_v1&>(*in_pTable));
}

IPluginHost* HostOf(void* in_pHost)
{
    return static_cast<IPluginHost*>(DvPluginCppObject(in_pHost));
}

void CurrentPlatform(DvPluginGuid* out_pResult, const dv_zorrin_plugin_host_v1* in_pTable)
{
    *out_pResult = Owner(in_pTable).GetCurrentPlatform();
}

void CurrentBasePlatform(BasePlatformID* out_pResult, const dv_zorrin_plugin_host_v1* in_pTable)
{
    *out_pResult = Owner(in_pTable).GetCurrentBasePlatform();
}

void DefaultNativePlatform(BasePlatformID* out_pResult, const dv_zorrin_plugin_host_v1* in_pTable)
{
    *out_pResult = Owner(in_pTable).GetDefaultNativeAuthoringPlaybackPlatform();
}

void AuthoringPlaybackPlatform(DvPluginGuid* out_pResult, const dv_zorrin_plugin_host_v1* in_pTable)
{
    *out_pResult = Owner(in_pTable).GetAuthoringPlaybackPlatform();
}

void InternalDataChanged(void* in_pHost, std::uint16_t in_uDataId, bool in_bMarkModified)
{
    HostOf(in_pHost)->OnPrivateDataChanged(in_uDataId, in_bMarkModified);
}

bool CanRecordUndo(void* in_pHost)
{
    return HostOf(in_pHost)->CanRecordUndo();
}

// The two reserved positions keep function 8 in its place; a call does nothing.
void Reserved()
{
}

void ZaapiCall(const dv_zorrin_plugin_host_v1* in_pTable, const char* in_szUri, const char* in_szArgs,
               const char* in_szOptions, DV::IDvPluginMemAlloc* in_pAllocator, char** out_pszResult,
               char** out_pszError)
{
    Owner(in_pTable).ZaapiCall(in_szUri, in_szArgs, in_szOptions, in_pAllocator, out_pszResult, out_pszError);
}
} // namespace

PluginNewHostInterface::PluginNewHostInterface()
{
    m_head = {DvPluginKind_Host, 1};
    dv_zorrin_plugin_host_v1::GetCurrentPlatform = &CurrentPlatform;
    dv_zorrin_plugin_host_v1::GetCurrentBasePlatform = &CurrentBasePlatform;
    dv_zorrin_plugin_host_v1::GetDefaultNativeAuthoringPlaybackPlatform = &DefaultNativePlatform;
    dv_zorrin_plugin_host_v1::GetAuthoringPlaybackPlatform = &AuthoringPlaybackPlatform;
    InternalDataChanged = &::InternalDataChanged;
    dv_zorrin_plugin_host_v1::CanRecordUndo = &::CanRecordUndo;
    Reserved6 = &Reserved;
    Reserved7 = &Reserved;
    dv_zorrin_plugin_host_v1::ZaapiCall = &::ZaapiCall;
}

PluginNewHostInterface& PluginNewHostInterface::Get()
{
    static PluginNewHostInterface s_instance;
    return s_instance;
}

const dv_zorrin_plugin_host_v1* PluginNewHostInterface::GetCInterface(std::uint32_t in_uVersion)
{
    return in_uVersion == 1 ? static_cast<const dv_zorrin_plugin_host_v1*>(&Get()) : nullptr;
}

PluginNewHostInterface& IPluginHost::GetInterface()
{
    return PluginNewHostInterface::Get();
}

DvPluginGuid PluginNewHostInterface::GetCurrentPlatform()
{
    return m_pExternals ? m_pExternals->GetCurrentPlatform() : DvPluginGuid{};
}

BasePlatformID PluginNewHostInterface::GetCurrentBasePlatform()
{
    return m_pExternals ? m_pExternals->GetCurrentBasePlatform() : BasePlatformID{};
}

BasePlatformID PluginNewHostInterface::GetDefaultNativeAuthoringPlaybackPlatform()
{
    return m_pExternals ? m_pExternals->GetDefaultNativeAuthoringPlaybackPlatform() : BasePlatformID{};
}

DvPluginGuid PluginNewHostInterface::GetAuthoringPlaybackPlatform()
{
    return m_pExternals ? m_pExternals->GetAuthoringPlaybackPlatform() : DvPluginGuid{};
}

void PluginNewHostInterface::ZaapiCall(const char* in_szUri, const char* in_szArgs, const char* in_szOptions,
                                       DV::IDvPluginMemAlloc* in_pAllocator, char** out_pszResult,
                                       char** out_pszError)
{
    if (m_pExternals)
        m_pExternals->ZaapiCall(in_szUri, in_szArgs, in_szOptions, in_pAllocator, out_pszResult, out_pszError);
}

za::host::IUndoMgr* PluginNewHostInterface::GetUndoManager()
{
    return m_pExternals ? m_pExternals->GetUndoManager() : nullptr;
}

za::IServiceProvider* PluginNewHostInterface::GetServiceProvider()
{
    return m_pExternals ? m_pExternals->GetServiceProvider() : nullptr;
}
