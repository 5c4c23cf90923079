// Opening plug-in libraries of both interfaces: recognition, version checks,
// the reports of refused libraries, instantiation and sink devices.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "base/fs/NativePath.h"
#include "base/strings/Utf8.h"
#include "base/system/Library.h"
#include "base/system/SystemFolders.h"
#include "common/HostDoubles.h"
#include "common/LoaderPluginIds.h"
#include "pluginloader/bridges/IPluginBridge.h"
#include "pluginloader/conversion/IPluginConversionBridge.h"
#include "pluginloader/conversion/PluginMediaConverterBridge.h"
#include "pluginloader/loader/PluginFile.h"
#include "platform/soundengine/PluginRegistration.h"

using namespace loadertest;

namespace
{
using Report = std::pair<std::string, std::wstring>;

struct Reports
{
    std::vector<Report> m_items;
    za::PluginFile::ErrorReporter Reporter()
    {
        return [this](const ROString& in_id, const CStdStr<wchar_t>& in_text) {
            m_items.emplace_back(in_id.c_str(), std::wstring(in_text));
        };
    }
};

CStdStr<wchar_t> ModulePath(const char* in_szName)
{
    return CStdStr<wchar_t>(za::GetExecutablePath().GetParent().c_str()) + L"/" +
           za::GetLibraryName(CStdStr<wchar_t>(std::wstring(in_szName, in_szName + std::strlen(in_szName))));
}

// The engine, as the loader finds it; kept loaded so the chain can be read.
class Engine
{
public:
    Engine() : m_hEngine(za::LoadLibraryW(za::Path(za::GetLibraryName(CStdStr<wchar_t>(L"ZorrinSoundEngine"))))) {}
    ~Engine() { za::FreeLibrary(m_hEngine); }
    DV::PluginRegistration* Find(std::uint32_t in_uType, std::uint32_t in_uCompany, std::uint32_t in_uPlugin) const
    {
        auto pfnFind = reinterpret_cast<DV::PluginRegistration* (*)(std::uint32_t, std::uint32_t, std::uint32_t)>(
            za::priv::GetProcAddress(m_hEngine, "ZorrinSoundEngineFindPlugin"));
        return pfnFind(in_uType, in_uCompany, in_uPlugin);
    }

private:
    void* m_hEngine;
};

int Counter(const char* in_szName)
{
    void* hModule = za::LoadPluginLibrary(za::Path(ModulePath("LoaderContainerPlugin")));
    auto pfn = reinterpret_cast<int (*)(const char*)>(za::priv::GetProcAddress(hModule, "LoaderPluginCounter"));
    const int iValue = pfn(in_szName);
    za::FreeLibrary(hModule);
    return iValue;
}

TEST(PluginFile, RefusedLibrariesReportTheirReason)
{
    struct Case
    {
        const char* m_szModule;
        std::vector<Report> m_expected;
    };
    const Case cases[] = {
        {"LoaderOldVersionPlugin",
         {{"PluginMgr_PluginUnsupportedVersion", L"Version is not supported: 2015.1 < 2018.1"}}},
        {"LoaderMalformedPlugin",
         {{"PluginMgr_PluginUnsupportedVersion", L"Invalid plugin container interface: malformed header"}}},
        {"LoaderNoFactoryPlugin", {{"PluginMgr_PluginFunctionNotFound", L"DvCreatePlugin not found"}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_szModule);
        Reports reports;
        za::PluginFile file(ModulePath(c.m_szModule), reports.Reporter());
        EXPECT_FALSE(file.IsValid());
        EXPECT_FALSE(file.HasCLI());
        EXPECT_FALSE(file.HasGUI());
        EXPECT_EQ(reports.m_items, c.m_expected);
    }
}

TEST(PluginFile, AMissingLibraryKeepsTheLoadersReason)
{
    Reports reports;
    za::PluginFile file(ModulePath("NoSuchPluginModule"), reports.Reporter());
    EXPECT_FALSE(file.IsValid());
    ASSERT_EQ(reports.m_items.size(), 1u);
    EXPECT_EQ(reports.m_items[0].first, "PluginMgr_PluginDLLLoadFail");
    EXPECT_EQ(reports.m_items[0].second.rfind(L"LoadLibrary failed: ", 0), 0u);
    EXPECT_NE(reports.m_items[0].second.find(L"NoSuchPluginModule.so"), std::wstring::npos);
}

TEST(PluginFile, AModuleCutShortOrOfAnotherMachineIsReportedWithoutLoading)
{
    std::string module;
    ASSERT_TRUE(za::NativePath::ToNative(ModulePath("LoaderContainerPlugin").c_str(), module));
    const std::uintmax_t uSize = std::filesystem::file_size(module);
    struct Case
    {
        const char* m_szName;
        std::uintmax_t m_uSize;                           // cut to this many bytes
        std::vector<std::pair<std::size_t, char>> m_bytes; // then these bytes replaced
        const wchar_t* m_szReason;
    };
    const Case cases[] = {
        {"cut after the headers", 4096, {}, L"cut short: a loadable segment ends past the end of the file"},
        {"cut inside the program headers", 100, {}, L"cut short: no whole program header table"},
        {"cut inside the ELF header", 20, {}, L"not an ELF file, or cut short"},
        {"empty", 0, {}, L"not an ELF file, or cut short"},
        {"another class", uSize, {{4, 1}}, L"built for another machine"},
        {"another machine", uSize, {{18, 0x7F}}, L"built for another machine"},
        {"an executable", uSize, {{16, 2}}, L"not a shared object"},
    };
    char szDir[] = "/tmp/zorrin-cut-plugin-XXXXXX";
    ASSERT_NE(::mkdtemp(szDir), nullptr);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_szName);
        const std::string copy = std::string(szDir) + "/LoaderContainerPlugin.so";
        std::filesystem::remove(copy);
        std::filesystem::copy_file(module, copy);
        std::filesystem::resize_file(copy, c.m_uSize);
        if (!c.m_bytes.empty())
        {
            std::fstream file(copy, std::ios::in | std::ios::out | std::ios::binary);
            for (const auto& [uOffset, byte] : c.m_bytes)
            {
                file.seekp(static_cast<std::streamoff>(uOffset));
                file.put(byte);
            }
        }
        Reports reports;
        za::PluginFile file(za::NativePath::FromNative(copy), reports.Reporter());
        EXPECT_FALSE(file.IsValid());
        ASSERT_EQ(reports.m_items.size(), 1u);
        EXPECT_EQ(reports.m_items[0].first, "PluginMgr_PluginDLLLoadFail");
        const std::wstring expected = L"LoadLibrary failed: " + za::Utf8ToWide(copy) + L": " + c.m_szReason;
        EXPECT_EQ(reports.m_items[0].second, expected);
    }
    std::filesystem::remove_all(szDir);
}

TEST(PluginFile, ContainerLibraryIsReadAndRegistersItsRuntimePart)
{
    Engine engine;
    Reports reports;
    {
        za::PluginFile file(ModulePath("LoaderContainerPlugin"), reports.Reporter());
        ASSERT_TRUE(file.IsValid());
        EXPECT_TRUE(reports.m_items.empty());
        EXPECT_TRUE(file.HasCLI());
        EXPECT_TRUE(file.HasGUI());
        EXPECT_TRUE(file.HasSoundEngineRegistration());
        const std::uint32_t expected[] = {2019, 2, 15, 7667};
        EXPECT_TRUE(std::equal(expected, expected + 4, file.GetVersion()));
        EXPECT_NE(engine.Find(k_uEffectType, k_uCompany, k_uEffect), nullptr);

        // A second library file of the same plug-ins is refused by the engine
        // side, so the first file's code is never replaced or left behind.
        za::PluginFile second(ModulePath("LoaderContainerPlugin"), reports.Reporter());
        EXPECT_TRUE(second.IsValid());
        EXPECT_FALSE(second.HasSoundEngineRegistration());
    }
    EXPECT_EQ(engine.Find(k_uEffectType, k_uCompany, k_uEffect), nullptr);
}

TEST(PluginFile, ContainerInstancesAreBridgedWithTheirSubBridges)
{
    za::PluginFile file(ModulePath("LoaderContainerPlugin"), Reports().Reporter());
    test::FakeHost host;
    test::FakePropertySet properties;

    const int iCreated = Counter("created");
    std::unique_ptr<IPluginBridge> pBridge(file.Instantiate(host, properties, k_uCompany, k_uEffect, false));
    ASSERT_NE(pBridge, nullptr);
    EXPECT_TRUE(pBridge->QueryFlag());
    EXPECT_EQ(Counter("helpers.instance"), 1);
    auto* pMedia = dynamic_cast<PluginNewMediaConverterBridge*>(pBridge->GetMediaConverterBridge());
    ASSERT_NE(pMedia, nullptr);
    EXPECT_EQ(pMedia->ConvertFile(DvPluginGuid{9}, BasePlatformID{}, L"/in/\u00E9.wav", L"/out/x.zem", 3, 4, nullptr,
                                  nullptr),
              1);
    EXPECT_EQ(Counter("media.platform"), 9);
    EXPECT_EQ(Counter("media.source.ok"), 1);
    EXPECT_EQ(Counter("media.destination.ok"), 1);
    EXPECT_EQ(Counter("media.values"), 304);
    EXPECT_EQ(Counter("media.progress"), 0);
    EXPECT_EQ(Counter("media.errors"), 0);
    pBridge.reset();
    EXPECT_EQ(Counter("created"), iCreated + 1);
    EXPECT_EQ(Counter("live"), 0);

    // A record with a user interface is found only when one is asked for.
    EXPECT_EQ(file.Instantiate(host, properties, k_uCompany, k_uConversion, true), nullptr);
    EXPECT_EQ(file.Instantiate(host, properties, k_uCompany, 99, false), nullptr);
}

TEST(PluginFile, ABackendWithoutInstanceIsDeletedAndNotBridged)
{
    za::PluginFile file(ModulePath("LoaderContainerPlugin"), Reports().Reporter());
    test::FakeHost host;
    test::FakePropertySet properties;
    const int iCreated = Counter("created");
    const int iDeleted = Counter("deleted");
    EXPECT_EQ(file.Instantiate(host, properties, k_uCompany, k_uNullBackend, false), nullptr);
    EXPECT_EQ(Counter("created"), iCreated + 1);
    EXPECT_EQ(Counter("deleted"), iDeleted + 1);
    // The skipped record was never read: it creates nothing.
    EXPECT_EQ(file.Instantiate(host, properties, k_uCompany, k_uSkipped, false), nullptr);
    EXPECT_EQ(Counter("created"), iCreated + 1);
}

TEST(PluginFile, SinkDevicesOfBothInterfaces)
{
    za::PluginFile container(ModulePath("LoaderContainerPlugin"), Reports().Reporter());
    std::vector<za::Plugin::OutputDeviceDescriptor> devices = {{L"kept", 1}};
    ASSERT_TRUE(container.GetSinkPluginDevices(k_uCompany, k_uSink, devices));
    ASSERT_EQ(devices.size(), 3u);
    EXPECT_EQ(devices[1].m_displayName, L"Speakers");
    EXPECT_EQ(devices[1].m_uId, 5u);
    EXPECT_EQ(devices[2].m_displayName, L"Headphones");
    EXPECT_EQ(devices[2].m_uId, 6u);
    EXPECT_EQ(Counter("live"), 0);

    za::PluginFile legacy(ModulePath("LoaderLegacyPlugin"), Reports().Reporter());
    devices.clear();
    ASSERT_TRUE(legacy.GetSinkPluginDevices(k_uCompany, k_uLegacyConversion, devices));
    ASSERT_EQ(devices.size(), 2u);
    EXPECT_EQ(devices[0].m_displayName, L"Out A");
    EXPECT_EQ(devices[1].m_uId, 2u);
    // 21 devices do not fit the 20 records handed over.
    devices.clear();
    EXPECT_FALSE(legacy.GetSinkPluginDevices(65, k_uLegacyConversion, devices));
    EXPECT_TRUE(devices.empty());
}

TEST(PluginFile, LegacyLibraryHandsOverItsRegistrations)
{
    Engine engine;
    {
        Reports reports;
        za::PluginFile file(ModulePath("LoaderLegacyPlugin"), reports.Reporter());
        ASSERT_TRUE(file.IsValid());
        EXPECT_TRUE(reports.m_items.empty());
        EXPECT_FALSE(file.HasCLI());
        EXPECT_TRUE(file.HasGUI());
        EXPECT_TRUE(file.HasSoundEngineRegistration());
        EXPECT_NE(engine.Find(k_uEffectType, k_uCompany, k_uLegacyFirst), nullptr);
        EXPECT_NE(engine.Find(k_uEffectType, k_uCompany, k_uLegacySecond), nullptr);
    }
    EXPECT_EQ(engine.Find(k_uEffectType, k_uCompany, k_uLegacyFirst), nullptr);
    EXPECT_EQ(engine.Find(k_uEffectType, k_uCompany, k_uLegacySecond), nullptr);
}

TEST(PluginFile, TheExportNameUsesTheUtf8FormOfTheFileName)
{
    // The same module under a name outside ASCII, through a link beside it.
    std::string native;
    ASSERT_TRUE(za::NativePath::ToNative(za::GetExecutablePath().GetParent().c_str(), native));
    const std::string link = native + "/Loader\xC3\xA9t\xC3\xA9.so";
    ::unlink(link.c_str());
    ASSERT_EQ(::symlink((native + "/LoaderUnicodePlugin.so").c_str(), link.c_str()), 0);
    {
        Reports reports;
        za::PluginFile file(za::NativePath::FromNative(link), reports.Reporter());
        EXPECT_TRUE(file.IsValid());
        EXPECT_TRUE(reports.m_items.empty());
        EXPECT_TRUE(file.HasCLI());
    }
    ::unlink(link.c_str());
}

// ---- containers in memory -----------------------------------------------------

dv_zorrin_plugin_interface_entry* CreateNothing(dv_zorrin_plugin_info*)
{
    return nullptr;
}
void DeleteNothing(dv_zorrin_plugin_interface_entry*) {}

struct MemoryContainer
{
    explicit MemoryContainer(std::uint64_t in_uVersion, std::uint32_t in_uContainerVersion = 1)
        : m_container{1, in_uContainerVersion, in_uVersion, nullptr}
    {
    }
    void Add(std::initializer_list<dv_zorrin_plugin_base_interface> in_heads)
    {
        m_heads.emplace_back(std::make_unique<std::vector<dv_zorrin_plugin_base_interface>>(in_heads));
        auto& entries = *m_entries.emplace_back(std::make_unique<std::vector<dv_zorrin_plugin_interface_entry>>());
        for (const dv_zorrin_plugin_base_interface& head : *m_heads.back())
            entries.push_back({&head, nullptr});
        auto& info = *m_infos.emplace_back(std::make_unique<dv_zorrin_plugin_info>());
        info = dv_zorrin_plugin_info{};
        info.m_pCompanyId = &m_uCompany;
        info.m_pPluginId = &m_uPlugin;
        info.m_pType = &m_uPlugin;
        info.m_pfnCreate = &CreateNothing;
        info.m_pfnDelete = &DeleteNothing;
        info.m_uInterfaceCount = entries.size();
        info.m_pInterfaces = entries.data();
        info.m_pNext = m_container.m_pFirstInfo;
        m_container.m_pFirstInfo = &info;
    }

    dv_zorrin_plugin_container m_container;
    std::uint32_t m_uCompany = 1;
    std::uint32_t m_uPlugin = 2;
    std::vector<std::unique_ptr<std::vector<dv_zorrin_plugin_base_interface>>> m_heads;
    std::vector<std::unique_ptr<std::vector<dv_zorrin_plugin_interface_entry>>> m_entries;
    std::vector<std::unique_ptr<dv_zorrin_plugin_info>> m_infos;
};

// Plug-ins whose creation hands back an array the host cannot drive.
int g_iArraysCreated = 0;
int g_iArraysReturned = 0;
int g_dummyObject[4] = {};

dv_zorrin_plugin_interface_entry* CopyEntries(const dv_zorrin_plugin_info* in_pInfo, bool in_bTable)
{
    ++g_iArraysCreated;
    auto* pEntries = new dv_zorrin_plugin_interface_entry[in_pInfo->m_uInterfaceCount];
    for (std::uint64_t i = 0; i < in_pInfo->m_uInterfaceCount; ++i)
        pEntries[i] = in_bTable ? dv_zorrin_plugin_interface_entry{in_pInfo->m_pInterfaces[i].m_pInterface, nullptr}
                                : dv_zorrin_plugin_interface_entry{nullptr, &g_dummyObject[2]};
    return pEntries;
}
dv_zorrin_plugin_interface_entry* CreateWithoutInstance(dv_zorrin_plugin_info* in_pInfo)
{
    return CopyEntries(in_pInfo, true);
}
dv_zorrin_plugin_interface_entry* CreateWithoutTable(dv_zorrin_plugin_info* in_pInfo)
{
    return CopyEntries(in_pInfo, false);
}
void ReturnEntries(dv_zorrin_plugin_interface_entry* in_pEntries)
{
    ++g_iArraysReturned;
    delete[] in_pEntries;
}

constexpr std::uint64_t Version(std::uint64_t in_uMajor, std::uint64_t in_uMinor, std::uint64_t in_uSub = 0,
                                std::uint64_t in_uBuild = 0)
{
    return in_uMajor * 10000000000000ull + in_uMinor * 10000000000ull + in_uSub * 10000000ull + in_uBuild;
}

TEST(PluginFile, ContainerVersionsAndRecordsDecideAcceptance)
{
    const dv_zorrin_plugin_base_interface backend = {DvPluginKind_Backend, 1};
    const dv_zorrin_plugin_base_interface sink = {DvPluginKind_SinkDevices, 1};
    const dv_zorrin_plugin_base_interface propertySetV2 = {DvPluginKind_PropertySet, 2};
    const dv_zorrin_plugin_base_interface propertySetV1 = {DvPluginKind_PropertySet, 1};
    const std::wstring noneCompatible = L"Plug-in contains no PluginInfo compatible with our host";
    struct Case
    {
        const char* m_szName;
        std::uint64_t m_uVersion;
        std::uint32_t m_uContainerVersion;
        std::vector<std::vector<dv_zorrin_plugin_base_interface>> m_records;
        bool m_bValid;
        std::wstring m_expectedText;   // the one report, if any
    };
    const Case cases[] = {
        {"2019.2.15.7667", 20190020150007667ull, 1, {{backend}}, true, L""},
        {"2018.1 is the minimum", Version(2018, 1), 1, {{backend}}, true, L""},
        {"2018.0", Version(2018, 0), 1, {{backend}}, false, L"Version is not supported: 2018.0 < 2018.1"},
        {"long form with a build", Version(2017, 3, 0, 12), 1, {{backend}}, false,
         L"Version is not supported: 2017.3.0 (12) < 2018.1"},
        // Packed as major << 8 | minor this would pass.
        {"a minor of 300 stays with its major", Version(2017, 300), 1, {{backend}}, false,
         L"Version is not supported: 2017.300 < 2018.1"},
        {"unknown container version", Version(2019, 1), 2, {{backend}}, false,
         L"Invalid plugin container interface: unknown version 2. Please update the host application to use this "
         L"plug-in."},
        {"sink records only", Version(2019, 1), 1, {{sink}}, false, noneCompatible},
        {"only backend asks for a table version 2", Version(2019, 1), 1, {{backend, propertySetV2}}, false,
         noneCompatible},
        {"table version 1 is accepted", Version(2019, 1), 1, {{backend, propertySetV1}}, true, L""},
        {"no records", Version(2019, 1), 1, {}, false, noneCompatible},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_szName);
        MemoryContainer container(c.m_uVersion, c.m_uContainerVersion);
        for (const auto& record : c.m_records)
        {
            if (record.size() == 1)
                container.Add({record[0]});
            else
                container.Add({record[0], record[1]});
        }
        Reports reports;
        za::PluginFile file(&container.m_container, reports.Reporter());
        EXPECT_EQ(file.IsValid(), c.m_bValid);
        if (c.m_expectedText.empty())
        {
            EXPECT_TRUE(reports.m_items.empty());
        }
        else
        {
            ASSERT_EQ(reports.m_items.size(), 1u);
            EXPECT_EQ(reports.m_items[0].second, c.m_expectedText);
        }
    }
}

TEST(PluginFile, AnEntryWithoutTableIsReportedAndReadingGoesOn)
{
    MemoryContainer container(Version(2019, 1));
    container.Add({{DvPluginKind_Backend, 1}});
    container.m_entries.back()->push_back({nullptr, nullptr});
    container.m_infos.back()->m_uInterfaceCount = 2;
    container.m_infos.back()->m_pInterfaces = container.m_entries.back()->data();
    Reports reports;
    za::PluginFile file(&container.m_container, reports.Reporter());
    EXPECT_TRUE(file.IsValid());
    ASSERT_EQ(reports.m_items.size(), 1u);
    EXPECT_EQ(reports.m_items[0], Report("PluginMgr_PluginFunctionNotFound", L"Invalid interface"));
}

TEST(PluginFile, CreatedArraysWithoutTableOrInstanceAreGivenBackUnbridged)
{
    enum Call { Backend, Conversion, ConversionGUI, SinkDevices };
    const struct
    {
        const char* m_szName;
        std::uint32_t m_uKind;
        Call m_call;
    } cases[] = {
        {"backend", DvPluginKind_Backend, Backend},
        {"conversion", DvPluginKind_Conversion, Conversion},
        {"conversion user interface", DvPluginKind_ConversionGUI, ConversionGUI},
        {"sink devices", DvPluginKind_SinkDevices, SinkDevices},
    };
    test::FakeHost host;
    test::FakePropertySet properties;
    for (const auto& c : cases)
    {
        for (auto* pfnCreate : {&CreateWithoutInstance, &CreateWithoutTable})
        {
            SCOPED_TRACE(std::string(c.m_szName) + (pfnCreate == &CreateWithoutTable ? ", no table" : ", no instance"));
            MemoryContainer container(Version(2019, 1));
            // A user-interface record keeps the file valid beside a sink record.
            container.Add({{DvPluginKind_GUI, 1}});
            container.Add({{c.m_uKind, 1}});
            container.m_infos.back()->m_pfnCreate = pfnCreate;
            container.m_infos.back()->m_pfnDelete = &ReturnEntries;
            za::PluginFile file(&container.m_container, Reports().Reporter());
            ASSERT_TRUE(file.IsValid());
            const int iCreated = g_iArraysCreated;
            const int iReturned = g_iArraysReturned;
            std::vector<za::Plugin::OutputDeviceDescriptor> devices;
            switch (c.m_call)
            {
            case Backend:
                EXPECT_EQ(file.Instantiate(host, properties, 1, 2, false), nullptr);
                break;
            case Conversion: EXPECT_EQ(file.InstantiateConversion(1, 2), nullptr); break;
            case ConversionGUI: EXPECT_EQ(file.InstantiateConversionGUI(1, 2), nullptr); break;
            case SinkDevices:
                EXPECT_FALSE(file.GetSinkPluginDevices(1, 2, devices));
                EXPECT_TRUE(devices.empty());
                break;
            }
            EXPECT_EQ(g_iArraysCreated, iCreated + 1);
            EXPECT_EQ(g_iArraysReturned, iReturned + 1);
        }
    }
}
} // namespace
