// A container-interface module with one record per role the loader reads.
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "common/LoaderPluginIds.h"
#include "pluginloader/PluginContainerInterface.h"
#include "pluginloader/conversion/ConversionPluginInterfaces.h"
#include "platform/soundengine/PluginRegistration.h"

using namespace loadertest;
using DV::ZorrinAuthoringAPI::DvVariant;

namespace
{
std::map<std::string, int> g_counters;

class Object : public dv_zorrin_plugin_cpp_base_instance
{
public:
    Object() { ++g_counters["live"]; }
    ~Object() override { --g_counters["live"]; }
    const dv_zorrin_plugin_host_conversion_helpers_v1* m_pHelpers = nullptr;
};

Object* Of(void* in_pObject)
{
    return static_cast<Object*>(DvPluginCppObject(in_pObject));
}

const std::uint32_t k_uCompanyValue = k_uCompany;

// ---- tables -------------------------------------------------------------------

bool QueryFlag(void*) { return true; }

std::int32_t MediaConvert(void*, const DvPluginGuid* in_pPlatform, const BasePlatformID*, const char* in_szSource,
                          const char* in_szDestination, std::uint32_t in_uFirst, std::uint32_t in_uSecond,
                          DV::Zorrin::Plugin::IProgress* in_pProgress, DV::Zorrin::Plugin::IWriteString* in_pErrors)
{
    g_counters["media.platform"] = static_cast<int>(in_pPlatform->Data1);
    g_counters["media.source.ok"] = std::strcmp(in_szSource, "/in/\xC3\xA9.wav") == 0;
    g_counters["media.destination.ok"] = std::strcmp(in_szDestination, "/out/x.zem") == 0;
    g_counters["media.values"] = static_cast<int>(in_uFirst * 100 + in_uSecond);
    g_counters["media.progress"] = in_pProgress != nullptr;
    g_counters["media.errors"] = in_pErrors != nullptr;
    if (in_pProgress != nullptr)
        in_pProgress->SetCurrentOperationName("media");
    if (in_pErrors != nullptr)
        in_pErrors->WriteString("media error", -1);
    return 1;
}

std::uint32_t MediaSettingsId(void*, const DvPluginGuid* in_pPlatform, std::uint32_t in_uValue)
{
    std::uint32_t uHash = 2166136261u;
    const auto* p = reinterpret_cast<const std::uint8_t*>(in_pPlatform);
    for (int i = 0; i < 16; ++i)
        uHash = (uHash * 16777619u) ^ p[i];
    for (int i = 0; i < 4; ++i)
        uHash = (uHash * 16777619u) ^ static_cast<std::uint8_t>(in_uValue >> (8 * i));
    return uHash;
}

std::int32_t Convert(void* in_pObject, dv_zorrin_plugin_conversion_record* io_pRecord)
{
    const dv_zorrin_plugin_host_conversion_helpers_v1* pHelpers = Of(in_pObject)->m_pHelpers;
    std::FILE* pFile = std::fopen(io_pRecord->m_szDestinationPath, "wb");
    if (pFile == nullptr)
        return 2;
    pHelpers->WriteFile(pFile, "RIFF", 4, io_pRecord->m_pErrors);
    const bool bChunk = pHelpers->WriteAnalysisChunk(pFile, io_pRecord, 10, false);
    std::fclose(pFile);
    g_counters["convert.chunk"] = bChunk;
    g_counters["convert.nodecode"] = io_pRecord->m_bNoDecode;
    g_counters["convert.default"] = io_pRecord->m_bIsDefault;
    g_counters["convert.types"] = static_cast<int>(io_pRecord->m_uAnalysisDataTypes);
    g_counters["convert.source.ok"] = std::strstr(io_pRecord->m_szSourcePath, "source.wav") != nullptr;
    DvVariant value;
    g_counters["convert.first"] = io_pRecord->m_pFirstProperties != nullptr &&
                                  io_pRecord->m_pFirstProperties->GetValue("Quality", value) ? value.GetInt32() : -1;
    if (io_pRecord->m_pProgress != nullptr)
        io_pRecord->m_pProgress->SetCurrentOperationName("Converting");
    if (io_pRecord->m_pErrors != nullptr)
        io_pRecord->m_pErrors->WriteString("warned", -1);
    ++io_pRecord->m_iResultFirst;
    ++io_pRecord->m_iResultSecond;
    ++io_pRecord->m_iResultThird;
    return 1;
}

struct ConvertedHandle
{
    const char* m_pData;
};

bool GetConverted(void*, const DvPluginGuid*, const BasePlatformID*, const char* in_szPath, std::uint32_t in_uValue,
                  void** out_ppHandle)
{
    if (std::strcmp(in_szPath, "missing") == 0)
        return false;
    g_counters["converted.value"] = static_cast<int>(in_uValue);
    *out_ppHandle = new ConvertedHandle{"abc"};
    ++g_counters["converted.handles"];
    return true;
}

void ReleaseConverted(void*, void* in_pHandle)
{
    delete static_cast<ConvertedHandle*>(in_pHandle);
    --g_counters["converted.handles"];
}

std::intptr_t EditProperties(void*, void*, const DvPluginGuid*, DV::Zorrin::Plugin::IReadWriteProperties* in_pProperties)
{
    DvVariant value;
    if (!in_pProperties->GetValue("Quality", value))
        return -1;
    in_pProperties->SetValue("Quality", DvVariant(value.GetInt32() + 1));
    return 42;
}

const char* s_deviceNames[] = {"Speakers", "Headphones"};
std::int32_t DeviceCount(void*) { return 2; }
const char* DeviceName(void*, std::uint32_t in_uIndex) { return s_deviceNames[in_uIndex]; }
std::uint32_t DeviceId(void*, std::uint32_t in_uIndex) { return 5 + in_uIndex; }

dv_zorrin_plugin_backend_v1 MakeBackend()
{
    dv_zorrin_plugin_backend_v1 table{};
    table.m_head = {DvPluginKind_Backend, 1};
    table.QueryFlag = &QueryFlag;
    return table;
}
dv_zorrin_plugin_backend_v1 s_backend = MakeBackend();
dv_zorrin_plugin_media_converter_v1 s_media = {{DvPluginKind_MediaConverter, 1}, &MediaConvert, &MediaSettingsId};
dv_zorrin_plugin_conversion_v1 s_conversion = {{DvPluginKind_Conversion, 1}, &Convert, &GetConverted, &ReleaseConverted};
dv_zorrin_plugin_conversion_gui_v1 s_conversionGui = {{DvPluginKind_ConversionGUI, 1}, &EditProperties};
dv_zorrin_plugin_sink_devices_v1 s_sink = {{DvPluginKind_SinkDevices, 1}, &DeviceCount, &DeviceName, &DeviceId};
const dv_zorrin_plugin_base_interface s_askHost = {DvPluginKind_Host, 1};
const dv_zorrin_plugin_base_interface s_askHelpers = {DvPluginKind_ConversionHelpers, 1};
const dv_zorrin_plugin_base_interface s_askPropertySetV2 = {DvPluginKind_PropertySet, 2};

// ---- creation -----------------------------------------------------------------

// A new array like the record's, with one new object as every plug-in
// entry's instance (host entries keep what the host set).
dv_zorrin_plugin_interface_entry* CreateEntries(dv_zorrin_plugin_info* in_pInfo)
{
    auto* pObject = new Object;
    auto* pEntries = new dv_zorrin_plugin_interface_entry[in_pInfo->m_uInterfaceCount];
    for (std::uint64_t i = 0; i < in_pInfo->m_uInterfaceCount; ++i)
    {
        pEntries[i] = in_pInfo->m_pInterfaces[i];
        const std::uint32_t uKind = pEntries[i].m_pInterface->m_kind;
        if (uKind == DvPluginKind_ConversionHelpers)
        {
            pObject->m_pHelpers = reinterpret_cast<const dv_zorrin_plugin_host_conversion_helpers_v1*>(pEntries[i].m_pInterface);
            g_counters["helpers.instance"] = pEntries[i].m_pInstance != nullptr;
        }
        if (uKind < DvPluginKind_Host)
            pEntries[i].m_pInstance = DvPluginInstanceOf(pObject);
    }
    ++g_counters["created"];
    return pEntries;
}

void DeleteEntries(dv_zorrin_plugin_interface_entry* in_pEntries)
{
    // Every plug-in entry of an array shares the one object.
    for (int i = 0;; ++i)
    {
        if (in_pEntries[i].m_pInterface->m_kind < DvPluginKind_Host)
        {
            delete static_cast<Object*>(DvPluginCppObject(DvPluginObjectOf(in_pEntries[i].m_pInstance)));
            break;
        }
    }
    delete[] in_pEntries;
    ++g_counters["deleted"];
}

dv_zorrin_plugin_interface_entry* CreateNullBackend(dv_zorrin_plugin_info* in_pInfo)
{
    auto* pEntries = new dv_zorrin_plugin_interface_entry[1];
    pEntries[0] = {in_pInfo->m_pInterfaces[0].m_pInterface, nullptr};
    ++g_counters["created"];
    return pEntries;
}

void DeleteNullBackend(dv_zorrin_plugin_interface_entry* in_pEntries)
{
    delete[] in_pEntries;
    ++g_counters["deleted"];
}

// ---- records ------------------------------------------------------------------

DV::PluginRegistration s_effectRegistration = {nullptr, k_uEffectType, k_uCompany, k_uEffect, {}};

const std::uint32_t k_uConversionValue = k_uConversion;
const std::uint32_t k_uSinkValue = k_uSink;
const std::uint32_t k_uNullValue = k_uNullBackend;
const std::uint32_t k_uSkippedValue = k_uSkipped;
const std::uint32_t k_uConversionType = 1;

dv_zorrin_plugin_interface_entry s_effectEntries[] = {
    {&s_backend.m_head, nullptr}, {&s_media.m_head, nullptr}, {&s_askHost, nullptr}, {&s_askHelpers, nullptr}};
dv_zorrin_plugin_interface_entry s_conversionEntries[] = {{&s_conversion.m_head, nullptr}, {&s_askHelpers, nullptr}};
dv_zorrin_plugin_interface_entry s_conversionGuiEntries[] = {{&s_conversionGui.m_head, nullptr}, {&s_askHelpers, nullptr}};
dv_zorrin_plugin_interface_entry s_sinkEntries[] = {{&s_sink.m_head, nullptr}};
dv_zorrin_plugin_interface_entry s_nullEntries[] = {{&s_backend.m_head, nullptr}};
dv_zorrin_plugin_interface_entry s_skippedEntries[] = {{&s_backend.m_head, nullptr}, {&s_askPropertySetV2, nullptr}};

dv_zorrin_plugin_info MakeInfo(const std::uint32_t* in_pPluginId, const std::uint32_t* in_pType,
                               DV::PluginRegistration* in_pRegistration, dv_zorrin_plugin_interface_entry* in_pEntries,
                               std::uint64_t in_uCount, bool in_bNullBackend = false)
{
    dv_zorrin_plugin_info info{};
    info.m_pCompanyId = &k_uCompanyValue;
    info.m_pPluginId = in_pPluginId;
    info.m_pType = in_pType;
    info.m_pRegistration = in_pRegistration;
    info.m_pfnCreate = in_bNullBackend ? &CreateNullBackend : &CreateEntries;
    info.m_pfnDelete = in_bNullBackend ? &DeleteNullBackend : &DeleteEntries;
    info.m_uInterfaceCount = in_uCount;
    info.m_pInterfaces = in_pEntries;
    return info;
}

dv_zorrin_plugin_info s_infos[] = {
    MakeInfo(&s_effectRegistration.m_uPluginID, &s_effectRegistration.m_uType, &s_effectRegistration, s_effectEntries, 4),
    MakeInfo(&k_uConversionValue, &k_uConversionType, nullptr, s_conversionEntries, 2),
    MakeInfo(&k_uConversionValue, &k_uConversionType, nullptr, s_conversionGuiEntries, 2),
    MakeInfo(&k_uSinkValue, &k_uConversionType, nullptr, s_sinkEntries, 1),
    MakeInfo(&k_uNullValue, &k_uConversionType, nullptr, s_nullEntries, 1, true),
    MakeInfo(&k_uSkippedValue, &k_uConversionType, nullptr, s_skippedEntries, 2),
};

dv_zorrin_plugin_container s_container = {1, 1, 20190020150007667ULL, nullptr};

// Each record links itself in front of the chain at start-up.
struct Linker
{
    Linker()
    {
        for (dv_zorrin_plugin_info& info : s_infos)
        {
            info.m_pNext = s_container.m_pFirstInfo;
            s_container.m_pFirstInfo = &info;
        }
    }
} s_linker;
} // namespace

extern "C" {
dv_zorrin_plugin_container* dv_zorrin_plugin_container_export_LoaderContainerPlugin = &s_container;

int LoaderPluginCounter(const char* in_szName)
{
    return g_counters[in_szName];
}
}
