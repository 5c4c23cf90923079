#include "pluginloader/loader/PluginFile.h"

#include <cstring>
#include <map>
#include <tuple>
#include <unordered_map>

#include "base/fs/Path.h"
#include "base/strings/DisplayText.h"
#include "base/strings/Utf8.h"
#include "base/system/Library.h"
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
#include "pluginloader/bridges/PluginTextHelpers.h"
#include "pluginloader/conversion/IPluginHostConversionHelpers.h"
#include "pluginloader/conversion/PluginConversionBridge.h"
#include "pluginloader/conversion/PluginMediaConverterBridge.h"
#include "pluginloader/conversion/PluginNewConversionBridge.h"
#include "pluginloader/loader/Registration.h"

namespace za
{
namespace
{
constexpr std::uint32_t k_uMinimumMajor = 2018;
constexpr std::uint32_t k_uMinimumMinor = 1;
constexpr std::uint32_t k_uMaxLegacyDevices = 20;

using CreatePluginFn = void* (*)(std::uint16_t, std::uint16_t);

// A sink device as old-interface libraries fill it: 516 bytes.
struct LegacyDevice
{
    char16_t m_name[256];
    std::uint32_t m_uId;
};
static_assert(sizeof(LegacyDevice) == 516);
using SinkDevicesFn = void (*)(std::uint16_t, std::uint16_t, LegacyDevice*, std::uint32_t*);

// Lists an old-interface library left in the hand-over slot without anyone
// taking them; they stay registered until the process ends.
std::vector<std::unique_ptr<Plugin::RegistrationList>>& KeptLists()
{
    static std::vector<std::unique_ptr<Plugin::RegistrationList>> s_kept;
    return s_kept;
}

CStdStr<wchar_t> Number(std::uint64_t in_uValue)
{
    return CStdStr<wchar_t>(std::to_wstring(in_uValue));
}

std::uint32_t IdentityValue(const std::uint32_t* in_pValue)
{
    return in_pValue != nullptr ? *in_pValue : 0;
}

// The host's table of a kind and version, or null.
const dv_zorrin_plugin_base_interface* HostTable(std::uint32_t in_uKind, std::uint32_t in_uVersion)
{
    const void* pTable = nullptr;
    switch (in_uKind)
    {
    case DvPluginKind_Host: pTable = PluginNewHostInterface::GetCInterface(in_uVersion); break;
    case DvPluginKind_ConversionHelpers: pTable = IPluginHostConversionHelpers::GetCInterface(in_uVersion); break;
    case DvPluginKind_ObjectMedia: pTable = IPluginHostObjectMedia::GetCInterface(in_uVersion); break;
    case DvPluginKind_ObjectStore: pTable = IPluginHostObjectStore::GetCInterface(in_uVersion); break;
    case DvPluginKind_PropertySet: pTable = IPluginHostPropertySet::GetCInterface(in_uVersion); break;
    case DvPluginKind_UndoManager: pTable = PluginNewHostUndoManagerInterface::GetCInterface(in_uVersion); break;
    case DvPluginKind_DataWriter: pTable = PluginNewDataWriterInterface::GetCInterface(in_uVersion); break;
    case DvPluginKind_Xml: pTable = PluginNewXmlInterface::GetCInterface(in_uVersion); break;
    default: break;
    }
    return static_cast<const dv_zorrin_plugin_base_interface*>(pTable);
}
} // namespace

const ROString& PluginFile::MessageFunctionNotFound()
{
    static const ROString s_id("PluginMgr_PluginFunctionNotFound");
    return s_id;
}

const ROString& PluginFile::MessageLoadFail()
{
    static const ROString s_id("PluginMgr_PluginDLLLoadFail");
    return s_id;
}

const ROString& PluginFile::MessageUnsupportedVersion()
{
    static const ROString s_id("PluginMgr_PluginUnsupportedVersion");
    return s_id;
}

// ---- the data of either interface ---------------------------------------------

class PluginFile::BaseData
{
public:
    virtual ~BaseData() = default;
    virtual bool HasBackend() const { return false; }
    virtual bool HasUserInterface() const { return false; }
    virtual IPluginBridge* Instantiate(IPluginHost& in_host, IPluginHostPropertySet& in_propertySet,
                                       std::uint16_t in_uCompanyId, std::uint16_t in_uPluginId, bool in_bWithUI) = 0;
    virtual IPluginConversionBridge* InstantiateConversion(std::uint16_t in_uCompanyId, std::uint16_t in_uPluginId) = 0;
    virtual IPluginConversionGUIBridge* InstantiateConversionGUI(std::uint16_t in_uCompanyId,
                                                                 std::uint16_t in_uPluginId) = 0;
    virtual bool GetSinkDevices(std::uint16_t in_uCompanyId, std::uint16_t in_uPluginId,
                                std::vector<Plugin::OutputDeviceDescriptor>& io_devices) = 0;
    virtual bool ReleaseRegistrations() = 0;

    bool m_bHasEngineRegistration = false;
};

class PluginFile::LegacyData : public PluginFile::BaseData
{
public:
    bool HasUserInterface() const override { return true; }

    IPluginBridge* Instantiate(IPluginHost& in_host, IPluginHostPropertySet& in_propertySet,
                               std::uint16_t in_uCompanyId, std::uint16_t in_uPluginId, bool /*in_bWithUI*/) override
    {
        auto* pPlugin = static_cast<DV::Zorrin::IAudioPlugin*>(m_pfnCreate(in_uCompanyId, in_uPluginId));
        return pPlugin != nullptr ? new PluginBridge(in_host, in_propertySet, *pPlugin) : nullptr;
    }

    IPluginConversionBridge* InstantiateConversion(std::uint16_t in_uCompanyId, std::uint16_t in_uPluginId) override
    {
        auto* pPlugin = static_cast<DV::Zorrin::IConversionPlugin*>(m_pfnCreate(in_uCompanyId, in_uPluginId));
        return pPlugin != nullptr ? new PluginConversionBridge(*pPlugin) : nullptr;
    }

    IPluginConversionGUIBridge* InstantiateConversionGUI(std::uint16_t in_uCompanyId, std::uint16_t in_uPluginId) override
    {
        auto* pPlugin = static_cast<DV::Zorrin::IConversionPlugin*>(m_pfnCreate(in_uCompanyId, in_uPluginId));
        return pPlugin != nullptr ? new PluginConversionGUIBridge(*pPlugin) : nullptr;
    }

    bool GetSinkDevices(std::uint16_t in_uCompanyId, std::uint16_t in_uPluginId,
                        std::vector<Plugin::OutputDeviceDescriptor>& io_devices) override
    {
        if (m_pfnSinkDevices == nullptr)
            return false;
        std::vector<LegacyDevice> devices(k_uMaxLegacyDevices);
        std::memset(devices.data(), 0, devices.size() * sizeof(LegacyDevice));
        std::uint32_t uCount = k_uMaxLegacyDevices;
        m_pfnSinkDevices(in_uCompanyId, in_uPluginId, devices.data(), &uCount);
        if (uCount == 0 || uCount > k_uMaxLegacyDevices)
            return false;
        for (std::uint32_t i = 0; i < uCount; ++i)
        {
            // A name that fills its 256 units has no terminator: it ends there.
            io_devices.push_back({PluginTextHelpers::FromUtf16(devices[i].m_name, 256), devices[i].m_uId});
        }
        return true;
    }

    bool ReleaseRegistrations() override
    {
        m_pCaptured.reset();
        return true;
    }

    CreatePluginFn m_pfnCreate = nullptr;
    SinkDevicesFn m_pfnSinkDevices = nullptr;
    std::unique_ptr<Plugin::RegistrationList> m_pCaptured;
};

class PluginFile::NewData : public PluginFile::BaseData
{
public:
    struct Entry
    {
        dv_zorrin_plugin_info* m_pInfo;
        std::int32_t m_iBackend;        // kind 2
        std::int32_t m_iConversion;     // kind 3
        std::int32_t m_iConversionGUI;  // kind 9
        std::int32_t m_iSink;           // kind 7
    };
    using Identity = std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>;
    struct IdentityHash
    {
        std::size_t operator()(const Identity& in_id) const
        {
            return std::hash<std::uint64_t>()(Plugin::Registration::KeyOf(std::get<2>(in_id), std::get<1>(in_id),
                                                                          std::get<0>(in_id)));
        }
    };

    bool HasBackend() const override { return !m_backends.empty(); }
    bool HasUserInterface() const override { return !m_userInterfaces.empty(); }

    IPluginBridge* Instantiate(IPluginHost& in_host, IPluginHostPropertySet& in_propertySet,
                               std::uint16_t in_uCompanyId, std::uint16_t in_uPluginId, bool in_bWithUI) override
    {
        const Entry* pEntry = Find(in_bWithUI ? m_userInterfaces : m_backends, in_uCompanyId, in_uPluginId);
        if (pEntry == nullptr || pEntry->m_iBackend < 0)
            return nullptr;
        dv_zorrin_plugin_info* pInfo = pEntry->m_pInfo;
        PointHelpersAtUs(*pInfo);
        for (std::uint64_t i = 0; i < pInfo->m_uInterfaceCount; ++i)
        {
            dv_zorrin_plugin_interface_entry& entry = pInfo->m_pInterfaces[i];
            if (entry.m_pInterface == nullptr)
                continue;
            switch (entry.m_pInterface->m_kind)
            {
            case DvPluginKind_Host: entry.m_pInstance = DvPluginInstanceOf(&in_host); break;
            case DvPluginKind_PropertySet: entry.m_pInstance = DvPluginInstanceOf(&in_propertySet); break;
            case DvPluginKind_UndoManager:
                entry.m_pInstance = const_cast<dv_zorrin_plugin_base_interface*>(entry.m_pInterface);
                break;
            case DvPluginKind_ServiceProvider:
            {
                IPluginNewHostInterfaceExternals* pExternals = PluginNewHostInterface::Get().GetExternals();
                void* pProvider = pExternals != nullptr ? static_cast<void*>(pExternals->GetServiceProvider()) : nullptr;
                entry.m_pInstance = pProvider != nullptr ? static_cast<char*>(pProvider) + k_uPluginInstanceOffset : nullptr;
                break;
            }
            default: break;
            }
        }
        dv_zorrin_plugin_interface_entry* pEntries = Usable(*pInfo, pInfo->m_pfnCreate(pInfo), pEntry->m_iBackend);
        if (pEntries == nullptr)
            return nullptr;
        const dv_zorrin_plugin_interface_entry& backend = pEntries[pEntry->m_iBackend];
        auto* pBridge = new PluginNewBridge(reinterpret_cast<const dv_zorrin_plugin_backend_v1*>(backend.m_pInterface),
                                            backend.m_pInstance, pInfo, pEntries);
        for (std::uint64_t i = 0; i < pInfo->m_uInterfaceCount; ++i)
        {
            if (pInfo->m_pInterfaces[i].m_pInterface == nullptr || pEntries[i].m_pInterface == nullptr)
                continue;
            const std::uint32_t uKind = pInfo->m_pInterfaces[i].m_pInterface->m_kind;
            if (uKind == DvPluginKind_MediaConverter)
                pBridge->SetMediaConverterBridge(new PluginNewMediaConverterBridge(
                    reinterpret_cast<const dv_zorrin_plugin_media_converter_v1*>(pEntries[i].m_pInterface),
                    pEntries[i].m_pInstance));
            else if (uKind == DvPluginKind_GUI)
                pBridge->SetGUIBridge(new PluginNewGUIBridge(
                    reinterpret_cast<const dv_zorrin_plugin_gui_v1*>(pEntries[i].m_pInterface), pEntries[i].m_pInstance));
        }
        return pBridge;
    }

    IPluginConversionBridge* InstantiateConversion(std::uint16_t in_uCompanyId, std::uint16_t in_uPluginId) override
    {
        const Entry* pEntry = Find(m_backends, in_uCompanyId, in_uPluginId);
        if (pEntry == nullptr || pEntry->m_iConversion < 0)
            return nullptr;
        dv_zorrin_plugin_interface_entry* pEntries = Create(*pEntry, pEntry->m_iConversion);
        if (pEntries == nullptr)
            return nullptr;
        const dv_zorrin_plugin_interface_entry& entry = pEntries[pEntry->m_iConversion];
        return new PluginNewConversionBridge(reinterpret_cast<const dv_zorrin_plugin_conversion_v1*>(entry.m_pInterface),
                                             DvPluginObjectOf(entry.m_pInstance), pEntry->m_pInfo, pEntries);
    }

    IPluginConversionGUIBridge* InstantiateConversionGUI(std::uint16_t in_uCompanyId, std::uint16_t in_uPluginId) override
    {
        const Entry* pEntry = Find(m_userInterfaces, in_uCompanyId, in_uPluginId);
        if (pEntry == nullptr || pEntry->m_iConversionGUI < 0)
            return nullptr;
        dv_zorrin_plugin_interface_entry* pEntries = Create(*pEntry, pEntry->m_iConversionGUI);
        if (pEntries == nullptr)
            return nullptr;
        const dv_zorrin_plugin_interface_entry& entry = pEntries[pEntry->m_iConversionGUI];
        return new PluginNewConversionGUIBridge(
            reinterpret_cast<const dv_zorrin_plugin_conversion_gui_v1*>(entry.m_pInterface),
            DvPluginObjectOf(entry.m_pInstance), pEntry->m_pInfo, pEntries);
    }

    bool GetSinkDevices(std::uint16_t in_uCompanyId, std::uint16_t in_uPluginId,
                        std::vector<Plugin::OutputDeviceDescriptor>& io_devices) override
    {
        const Entry* pEntry = Find(m_sinks, in_uCompanyId, in_uPluginId);
        if (pEntry == nullptr || pEntry->m_iSink < 0)
            return false;
        dv_zorrin_plugin_info* pInfo = pEntry->m_pInfo;
        dv_zorrin_plugin_interface_entry* pEntries = Usable(*pInfo, pInfo->m_pfnCreate(pInfo), pEntry->m_iSink);
        if (pEntries == nullptr)
            return false;
        const auto* pTable = reinterpret_cast<const dv_zorrin_plugin_sink_devices_v1*>(pEntries[pEntry->m_iSink].m_pInterface);
        void* pObject = DvPluginObjectOf(pEntries[pEntry->m_iSink].m_pInstance);
        const std::int32_t iCount = pTable->GetDeviceCount(pObject);
        if (iCount >= 1)
        {
            io_devices.reserve(io_devices.size() + static_cast<std::size_t>(iCount));
            for (std::int32_t i = 0; i < iCount; ++i)
            {
                const std::uint32_t uId = pTable->GetDeviceId(pObject, static_cast<std::uint32_t>(i));
                io_devices.push_back({PluginTextHelpers::Utf8ToStdStr(pTable->GetDeviceName(pObject, static_cast<std::uint32_t>(i))),
                                      uId});
            }
        }
        pInfo->m_pfnDelete(pEntries);
        return iCount >= 1;
    }

    bool ReleaseRegistrations() override
    {
        m_registrations.clear();
        return true;
    }

    // Reads one information record into the lists, the index and the engine
    // registrations; false when the record was skipped.
    bool AddRecord(dv_zorrin_plugin_info& io_info, const ErrorReporter& in_reporter)
    {
        Entry entry{&io_info, -1, -1, -1, -1};
        bool bUserInterface = false;
        bool bHasSink = false;
        for (std::uint64_t i = 0; i < io_info.m_uInterfaceCount; ++i)
        {
            dv_zorrin_plugin_interface_entry& item = io_info.m_pInterfaces[i];
            if (item.m_pInterface == nullptr)
            {
                in_reporter(MessageFunctionNotFound(), StringHelp::Localize(L"Invalid interface"));
                continue;
            }
            const std::uint32_t uKind = item.m_pInterface->m_kind;
            const auto iIndex = static_cast<std::int32_t>(i);
            switch (uKind)
            {
            case DvPluginKind_Backend: entry.m_iBackend = iIndex; break;
            case DvPluginKind_Conversion: entry.m_iConversion = iIndex; break;
            case DvPluginKind_ConversionGUI: entry.m_iConversionGUI = iIndex; bUserInterface = true; break;
            case DvPluginKind_GUI: bUserInterface = true; break;
            case DvPluginKind_SinkDevices: entry.m_iSink = iIndex; bHasSink = true; break;
            default: break;
            }
            if (uKind >= DvPluginKind_Host && uKind <= DvPluginKind_Xml)
            {
                const dv_zorrin_plugin_base_interface* pHost =
                    item.m_pInterface->m_version == 1 ? HostTable(uKind, 1) : nullptr;
                if (pHost == nullptr)
                    return false;
                item.m_pInterface = pHost;
            }
        }
        if (bUserInterface)
            m_userInterfaces.push_back(entry);
        else if (entry.m_iBackend >= 0 || entry.m_iConversion >= 0)
            m_backends.push_back(entry);
        else if (bHasSink)
            m_sinks.push_back(entry);

        if (io_info.m_pRegistration != nullptr)
        {
            const Identity id{IdentityValue(io_info.m_pPluginId), IdentityValue(io_info.m_pCompanyId),
                              IdentityValue(io_info.m_pType)};
            const dv_zorrin_plugin_info* pFound = m_index.emplace(id, &io_info).first->second;
            auto pRegistration = std::make_unique<Plugin::Registration>(*pFound->m_pRegistration);
            if (pRegistration->GetState() == Plugin::Registration::State_Registered)
                m_bHasEngineRegistration = true;
            const Identity order{pRegistration->GetType(), pRegistration->GetCompanyID(), pRegistration->GetPluginID()};
            m_registrations.emplace(order, std::move(pRegistration));
        }
        return true;
    }

private:
    static const Entry* Find(const std::vector<Entry>& in_list, std::uint16_t in_uCompanyId, std::uint16_t in_uPluginId)
    {
        for (const Entry& entry : in_list)
        {
            if (IdentityValue(entry.m_pInfo->m_pCompanyId) == in_uCompanyId &&
                IdentityValue(entry.m_pInfo->m_pPluginId) == in_uPluginId)
                return &entry;
        }
        return nullptr;
    }

    void PointHelpersAtUs(dv_zorrin_plugin_info& io_info)
    {
        for (std::uint64_t i = 0; i < io_info.m_uInterfaceCount; ++i)
        {
            dv_zorrin_plugin_interface_entry& entry = io_info.m_pInterfaces[i];
            if (entry.m_pInterface != nullptr && entry.m_pInterface->m_kind == DvPluginKind_ConversionHelpers)
                entry.m_pInstance = DvPluginInstanceOf(&m_helpers);
        }
    }

    // The created array when its entry at in_iPosition has a table and an instance to drive;
    // otherwise null, with the array given back to the plug-in.
    static dv_zorrin_plugin_interface_entry* Usable(dv_zorrin_plugin_info& in_info,
                                                    dv_zorrin_plugin_interface_entry* in_pEntries,
                                                    std::int32_t in_iPosition)
    {
        if (in_pEntries != nullptr &&
            (in_pEntries[in_iPosition].m_pInterface == nullptr || in_pEntries[in_iPosition].m_pInstance == nullptr))
        {
            in_info.m_pfnDelete(in_pEntries);
            return nullptr;
        }
        return in_pEntries;
    }

    // Creates an instance for a conversion bridge; null as Usable says.
    dv_zorrin_plugin_interface_entry* Create(const Entry& in_entry, std::int32_t in_iPosition)
    {
        dv_zorrin_plugin_info* pInfo = in_entry.m_pInfo;
        PointHelpersAtUs(*pInfo);
        return Usable(*pInfo, pInfo->m_pfnCreate(pInfo), in_iPosition);
    }

    std::vector<Entry> m_backends;
    std::vector<Entry> m_userInterfaces;
    std::vector<Entry> m_sinks;
    std::unordered_map<Identity, dv_zorrin_plugin_info*, IdentityHash> m_index;
    std::multimap<Identity, std::unique_ptr<Plugin::Registration>> m_registrations;
    IPluginHostConversionHelpers m_helpers;
};

// ---- the file ---------------------------------------------------------------

PluginFile::PluginFile(const CStdStr<wchar_t>& in_path, ErrorReporter in_reporter) : m_reporter(std::move(in_reporter))
{
    std::string stem;
    if (!za::WideToUtf8Strict(std::wstring_view(Path(in_path).GetFileNameOnly()), stem))
        stem.clear();

    std::unique_ptr<Plugin::RegistrationList> pCaptured;
    CStdStr<wchar_t> loadError;
    {
        std::lock_guard<std::recursive_mutex> guard(m_lock);
        if (Plugin::RegistrationList::g_legacyRegistration)
            KeptLists().push_back(std::move(Plugin::RegistrationList::g_legacyRegistration));
        m_hLibrary = LoadPluginLibrary(Path(in_path));
        // The loader's own reason, read before anything else can replace it.
        if (m_hLibrary == nullptr)
            loadError = GetLastLibraryError();
        pCaptured = std::move(Plugin::RegistrationList::g_legacyRegistration);
    }

    if (m_hLibrary == nullptr)
    {
        CStdStr<wchar_t> text = StringHelp::Localize(L"LoadLibrary failed");
        while (!loadError.empty() && (loadError.back() == L'\n' || loadError.back() == L'\r'))
            loadError.pop_back();
        if (!loadError.empty())
            text += L": " + loadError;
        m_reporter(MessageLoadFail(), text);
        return;
    }

    const std::string symbol = std::string(k_szContainerExportPrefix) + stem;
    auto* ppContainer = static_cast<dv_zorrin_plugin_container**>(priv::GetProcAddress(m_hLibrary, symbol.c_str()));
    if (ppContainer != nullptr && *ppContainer != nullptr)
        ReadContainer(**ppContainer);
    else
        ReadLegacy(m_hLibrary, pCaptured);
    // Whatever was not taken over is unregistered here.
    pCaptured.reset();
}

PluginFile::PluginFile(dv_zorrin_plugin_container* in_pContainer, ErrorReporter in_reporter)
    : m_reporter(std::move(in_reporter))
{
    if (in_pContainer != nullptr)
        ReadContainer(*in_pContainer);
}

PluginFile::~PluginFile()
{
    if (m_pData != nullptr)
    {
        const bool bReleased = m_pData->ReleaseRegistrations();
        m_pData.reset();
        if (bReleased)
            FreeLibrary(m_hLibrary);
    }
    else if (m_hLibrary != nullptr)
    {
        FreeLibrary(m_hLibrary);
    }
}

bool PluginFile::CheckVersion()
{
    // Compared as a (major, minor) pair: a packed form overflows for large
    // majors and lets a minor of 256 or more spill into the major.
    const std::uint32_t uMajor = m_version[0];
    const std::uint32_t uMinor = m_version[1];
    if (uMajor > k_uMinimumMajor || (uMajor == k_uMinimumMajor && uMinor >= k_uMinimumMinor))
        return true;
    CStdStr<wchar_t> text = L"Version is not supported: " + Number(uMajor) + L"." + Number(uMinor);
    if (m_version[2] != 0 || m_version[3] != 0)
        text += L"." + Number(m_version[2]) + L" (" + Number(m_version[3]) + L")";
    text += L" < " + Number(k_uMinimumMajor) + L"." + Number(k_uMinimumMinor);
    m_reporter(MessageUnsupportedVersion(), text);
    return false;
}

void PluginFile::ReadLegacy(void* in_hLibrary, std::unique_ptr<Plugin::RegistrationList>& io_captured)
{
    auto pData = std::make_unique<LegacyData>();
    if (io_captured)
    {
        pData->m_pCaptured = std::move(io_captured);
        pData->m_bHasEngineRegistration = true;
    }
    else
    {
        pData->m_bHasEngineRegistration = priv::GetProcAddress(in_hLibrary, "g_pDVPluginList") != nullptr;
    }
    auto pfnCreate = reinterpret_cast<CreatePluginFn>(priv::GetProcAddress(in_hLibrary, "DvCreatePlugin"));
    if (pfnCreate == nullptr)
        m_reporter(MessageFunctionNotFound(), StringHelp::Localize(L"DvCreatePlugin not found"));

    m_version[0] = priv::GetProcAddress(in_hLibrary, "DvGetSoundEngineCallbacks") != nullptr ? 2015 : 2018;
    m_version[1] = 1;
    m_version[2] = 0;
    m_version[3] = 0;
    if (CheckVersion() && pfnCreate != nullptr)
    {
        pData->m_pfnCreate = pfnCreate;
        pData->m_pfnSinkDevices = reinterpret_cast<SinkDevicesFn>(priv::GetProcAddress(in_hLibrary, "DvGetSinkPluginDevices"));
        m_pData = std::move(pData);
    }
}

void PluginFile::ReadContainer(dv_zorrin_plugin_container& in_container)
{
    if (in_container.m_header != 1)
    {
        m_reporter(MessageUnsupportedVersion(), L"Invalid plugin container interface: malformed header");
        return;
    }
    if (in_container.m_containerVersion != 1)
    {
        m_reporter(MessageUnsupportedVersion(),
                   L"Invalid plugin container interface: unknown version " + Number(in_container.m_containerVersion) +
                       L". Please update the host application to use this plug-in.");
        return;
    }
    const std::uint64_t uVersion = in_container.m_interfaceVersion;
    m_version[0] = static_cast<std::uint32_t>(uVersion / 10000000000000ull);
    m_version[1] = static_cast<std::uint32_t>(uVersion % 10000000000000ull / 10000000000ull);
    m_version[2] = static_cast<std::uint32_t>(uVersion % 10000000000ull / 10000000ull);
    m_version[3] = static_cast<std::uint32_t>(uVersion % 10000000ull);
    if (!CheckVersion())
        return;

    auto pData = std::make_unique<NewData>();
    for (dv_zorrin_plugin_info* pInfo = in_container.m_pFirstInfo; pInfo != nullptr; pInfo = pInfo->m_pNext)
        pData->AddRecord(*pInfo, m_reporter);
    if (!pData->HasBackend() && !pData->HasUserInterface())
    {
        m_reporter(MessageFunctionNotFound(), StringHelp::Localize(L"Plug-in contains no PluginInfo compatible with our host"));
        return;
    }
    m_pData = std::move(pData);
}

bool PluginFile::HasCLI() const
{
    return m_pData != nullptr && m_pData->HasBackend();
}

bool PluginFile::HasGUI() const
{
    return m_pData != nullptr && m_pData->HasUserInterface();
}

bool PluginFile::HasSoundEngineRegistration() const
{
    return m_pData != nullptr && m_pData->m_bHasEngineRegistration;
}

IPluginBridge* PluginFile::Instantiate(IPluginHost& in_host, IPluginHostPropertySet& in_propertySet,
                                       std::uint16_t in_uCompanyId, std::uint16_t in_uPluginId, bool in_bWithUserInterface)
{
    return m_pData != nullptr
               ? m_pData->Instantiate(in_host, in_propertySet, in_uCompanyId, in_uPluginId, in_bWithUserInterface)
               : nullptr;
}

IPluginConversionBridge* PluginFile::InstantiateConversion(std::uint16_t in_uCompanyId, std::uint16_t in_uPluginId)
{
    return m_pData != nullptr ? m_pData->InstantiateConversion(in_uCompanyId, in_uPluginId) : nullptr;
}

IPluginConversionGUIBridge* PluginFile::InstantiateConversionGUI(std::uint16_t in_uCompanyId, std::uint16_t in_uPluginId)
{
    return m_pData != nullptr ? m_pData->InstantiateConversionGUI(in_uCompanyId, in_uPluginId) : nullptr;
}

bool PluginFile::GetSinkPluginDevices(std::uint16_t in_uCompanyId, std::uint16_t in_uPluginId,
                                      std::vector<Plugin::OutputDeviceDescriptor>& io_devices)
{
    return m_pData != nullptr && m_pData->GetSinkDevices(in_uCompanyId, in_uPluginId, io_devices);
}
} // namespace za
