#pragma once
// Opens the two test plug-in modules (built beside the test programs) and
// makes plug-in bridges of their instances, doing for the container module
// what the loader does: it hands the record the host tables it asks for and
// wraps the created instance.
#include <memory>
#include <string>

#include "base/system/Library.h"
#include "common/PluginBehaviour.h"
#include "pluginloader/IPluginHost.h"
#include "pluginloader/IPluginHostObjectMedia.h"
#include "pluginloader/IPluginHostObjectStore.h"
#include "pluginloader/IPluginHostPropertySet.h"
#include "pluginloader/PluginNewDataWriterInterface.h"
#include "pluginloader/PluginNewHostInterface.h"
#include "pluginloader/PluginNewHostUndoManagerInterface.h"
#include "pluginloader/PluginNewXmlInterface.h"
#include "pluginloader/bridges/IAudioPlugin.h"
#include "pluginloader/bridges/PluginBridge.h"
#include "pluginloader/bridges/PluginNewBridge.h"
#include "pluginloader/bridges/PluginNewGUIBridge.h"

namespace test
{
enum class PluginKind
{
    Legacy,
    Container,
};

inline const char* NameOf(PluginKind in_eKind)
{
    return in_eKind == PluginKind::Legacy ? "TestLegacyPlugin" : "TestContainerPlugin";
}

class PluginModule
{
public:
    explicit PluginModule(PluginKind in_eKind) : m_eKind(in_eKind)
    {
        const std::string name = NameOf(in_eKind);
        m_hLibrary = za::LoadPluginLibrary(za::Path(za::GetLibraryName(CStdStr<wchar_t>(name))));
        if (m_hLibrary != nullptr)
            m_pfnLive = reinterpret_cast<int (*)()>(za::priv::GetProcAddress(m_hLibrary, "TestPluginLiveInstances"));
    }
    ~PluginModule() { za::FreeLibrary(m_hLibrary); }
    PluginModule(const PluginModule&) = delete;
    PluginModule& operator=(const PluginModule&) = delete;

    bool IsLoaded() const { return m_hLibrary != nullptr && m_pfnLive != nullptr; }
    int LiveInstances() const { return m_pfnLive(); }

    // A new bridge over a new instance; null when the module has none.
    IPluginBridge* Instantiate(IPluginHost& in_host, IPluginHostPropertySet& in_propertySet)
    {
        return m_eKind == PluginKind::Legacy ? InstantiateLegacy(in_host, in_propertySet)
                                             : InstantiateContainer(in_host, in_propertySet);
    }

private:
    IPluginBridge* InstantiateLegacy(IPluginHost& in_host, IPluginHostPropertySet& in_propertySet)
    {
        using CreateFn = DV::Zorrin::IAudioPlugin* (*)(std::uint16_t, std::uint16_t);
        auto pfnCreate = reinterpret_cast<CreateFn>(za::priv::GetProcAddress(m_hLibrary, "DvCreatePlugin"));
        if (pfnCreate == nullptr)
            return nullptr;
        DV::Zorrin::IAudioPlugin* pPlugin = pfnCreate(testplugin::k_uCompanyId, testplugin::k_uPluginId);
        return pPlugin ? new PluginBridge(in_host, in_propertySet, *pPlugin) : nullptr;
    }

    IPluginBridge* InstantiateContainer(IPluginHost& in_host, IPluginHostPropertySet& in_propertySet)
    {
        const std::string symbol = std::string(k_szContainerExportPrefix) + NameOf(m_eKind);
        auto* ppContainer = static_cast<dv_zorrin_plugin_container**>(za::priv::GetProcAddress(m_hLibrary, symbol.c_str()));
        if (ppContainer == nullptr || *ppContainer == nullptr)
            return nullptr;
        dv_zorrin_plugin_info* pInfo = (*ppContainer)->m_pFirstInfo;
        if (pInfo == nullptr)
            return nullptr;
        for (std::uint64_t i = 0; i < pInfo->m_uInterfaceCount; ++i)
        {
            dv_zorrin_plugin_interface_entry& entry = pInfo->m_pInterfaces[i];
            const dv_zorrin_plugin_base_interface* pHostTable = HostTable(entry.m_pInterface->m_kind);
            if (pHostTable != nullptr)
                entry.m_pInterface = pHostTable;
            switch (entry.m_pInterface->m_kind)
            {
            case DvPluginKind_Host: entry.m_pInstance = DvPluginInstanceOf(&in_host); break;
            case DvPluginKind_PropertySet: entry.m_pInstance = DvPluginInstanceOf(&in_propertySet); break;
            case DvPluginKind_UndoManager: entry.m_pInstance = const_cast<dv_zorrin_plugin_base_interface*>(entry.m_pInterface); break;
            default: break;
            }
        }
        dv_zorrin_plugin_interface_entry* pEntries = pInfo->m_pfnCreate(pInfo);
        if (pEntries == nullptr)
            return nullptr;
        PluginNewBridge* pBridge = nullptr;
        for (std::uint64_t i = 0; i < pInfo->m_uInterfaceCount; ++i)
        {
            if (pEntries[i].m_pInterface->m_kind == DvPluginKind_Backend)
                pBridge = new PluginNewBridge(reinterpret_cast<const dv_zorrin_plugin_backend_v1*>(pEntries[i].m_pInterface),
                                              pEntries[i].m_pInstance, pInfo, pEntries);
        }
        for (std::uint64_t i = 0; pBridge != nullptr && i < pInfo->m_uInterfaceCount; ++i)
        {
            if (pEntries[i].m_pInterface->m_kind == DvPluginKind_GUI)
                pBridge->SetGUIBridge(new PluginNewGUIBridge(
                    reinterpret_cast<const dv_zorrin_plugin_gui_v1*>(pEntries[i].m_pInterface), pEntries[i].m_pInstance));
        }
        return pBridge;
    }

    static const dv_zorrin_plugin_base_interface* HostTable(std::uint32_t in_uKind)
    {
        switch (in_uKind)
        {
        case DvPluginKind_Host: return &PluginNewHostInterface::GetCInterface(1)->m_head;
        case DvPluginKind_ObjectMedia: return &IPluginHostObjectMedia::GetCInterface(1)->m_head;
        case DvPluginKind_ObjectStore: return &IPluginHostObjectStore::GetCInterface(1)->m_head;
        case DvPluginKind_PropertySet: return &IPluginHostPropertySet::GetCInterface(1)->m_head;
        case DvPluginKind_UndoManager: return &PluginNewHostUndoManagerInterface::GetCInterface(1)->m_head;
        case DvPluginKind_DataWriter: return &PluginNewDataWriterInterface::GetCInterface(1)->m_head;
        case DvPluginKind_Xml: return &PluginNewXmlInterface::GetCInterface(1)->m_head;
        default: return nullptr;
        }
    }

    PluginKind m_eKind;
    void* m_hLibrary = nullptr;
    int (*m_pfnLive)() = nullptr;
};
} // namespace test
