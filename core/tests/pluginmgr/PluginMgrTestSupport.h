#pragma once
// A registry over a temporary plug-ins folder, with a platform table of two base platforms,
// captured log entries and library doubles.
#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/fs/NativePath.h"
#include "base/strings/Utf8.h"
#include "core/services/plugins/IPluginLibrary.h"
#include "core/services/plugins/IPluginPlatforms.h"
#include "core/services/log/LogCentralMessageTables.h"
#include "core/services/plugins/PluginMgr.h"

namespace pluginmgrtest
{
using Guid = DV::ZorrinAuthoringAPI::DvGuid;

inline Guid MakeId(std::uint32_t in_u) { Guid id; id.Data1 = in_u; return id; }
inline const Guid kWindows = MakeId(0x6E0CB257);
inline const Guid kMac = MakeId(0x9C6217D5);
// Project platforms (GUIDs of platform objects) and their base platforms.
inline const Guid kProjectWindows = MakeId(0x1001);
inline const Guid kProjectMac = MakeId(0x1002);

class FakePlatforms : public IPluginPlatforms
{
public:
    bool FindBasePlatform(const CStdStr<wchar_t>& in_name, Guid& out_id) const override
    {
        if (in_name == L"Windows")
            out_id = kWindows;
        else if (in_name == L"Mac")
            out_id = kMac;
        else
            return false;
        return true;
    }
    Guid GetBasePlatform(const Guid& in_platform) const override
    {
        if (in_platform == kProjectWindows)
            return kWindows;
        if (in_platform == kProjectMac)
            return kMac;
        return Guid{};
    }
};

class FakeLibrary : public IPluginLibrary
{
public:
    FakeLibrary(bool in_bValid, bool in_bRegistration) : m_bValid(in_bValid), m_bRegistration(in_bRegistration) {}
    bool IsValid() const override { return m_bValid; }
    bool HasSoundEngineRegistration() const override { return m_bRegistration; }
    const std::uint32_t* GetVersion() const override { return m_version; }
    IPluginBridge* Instantiate(IPluginHost&, IPluginHostPropertySet&, std::uint16_t, std::uint16_t, bool) override
    {
        return nullptr;
    }
    IPluginConversionBridge* InstantiateConversion(std::uint16_t, std::uint16_t) override
    {
        ++m_conversions;
        return nullptr;
    }
    IPluginConversionGUIBridge* InstantiateConversionGUI(std::uint16_t, std::uint16_t) override { return nullptr; }
    bool GetSinkPluginDevices(std::uint16_t, std::uint16_t, std::vector<za::Plugin::OutputDeviceDescriptor>&) override
    {
        return false;
    }

    std::atomic<int> m_conversions{0};

private:
    bool m_bValid;
    bool m_bRegistration;
    std::uint32_t m_version[4] = {2024, 3, 0, 0};
};

struct LogEntry
{
    std::string id;
    std::wstring text;
};

// Source tree data folder (the schema and the shipped object types).
inline std::string SourceDataFolder()
{
    return (std::filesystem::path(ZORRIN_TEST_DATA_DIR).parent_path().parent_path().parent_path() / "data").string();
}

inline CStdStr<wchar_t> ToPath(const std::string& in_native) { return za::NativePath::FromNative(in_native); }

class RegistryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::random_device random;
        m_root = std::filesystem::temp_directory_path() / ("pluginmgr-" + std::to_string(random()));
        std::filesystem::create_directories(m_root / "Plugins");
    }
    void TearDown() override
    {
        if (m_pMgr)
            m_pMgr->Destroy();
        std::filesystem::remove_all(m_root);
    }

    void Write(const std::string& in_relative, const std::string& in_text)
    {
        std::ofstream(m_root / in_relative, std::ios::binary) << in_text;
    }
    std::string Native(const std::string& in_relative) const { return (m_root / in_relative).string(); }

    // Builds and starts the registry; the object types come from in_objectTypes (relative to the
    // temporary folder) or, when empty, from a file that does not exist.
    PluginMgr& Start(const std::string& in_objectTypes = "none.xml")
    {
        PluginMgr::Environment env;
        env.pluginsFolder = ToPath(Native("Plugins"));
        env.schemaPath = ToPath(SourceDataFolder() + "/Plugin.xsd");
        env.objectTypesPath = in_objectTypes.front() == '/' ? ToPath(in_objectTypes) : ToPath(Native(in_objectTypes));
        env.log = [this](const LogCentralMessages::Definition& in_message, const CStdStr<wchar_t>& in_text) {
            m_log.push_back({in_message.m_id.c_str(), std::wstring(in_text)});
        };
        if (!m_bRealLibraries)
          env.openLibrary = [this](const CStdStr<wchar_t>& in_path, const PluginLibraryReporter& in_reporter) {
            ++m_opens;
            m_openedPaths.push_back(std::wstring(in_path));
            if (!m_bLibraryLoads)
                in_reporter(LogCentralMessages::PluginMgr_PluginDLLLoadFail, L"cannot open");
            m_pLastLibrary = std::make_shared<FakeLibrary>(m_bLibraryLoads, m_bRegistration);
            return std::shared_ptr<IPluginLibrary>(m_pLastLibrary);
        };
        m_pMgr = new PluginMgr(std::move(env));
        m_pMgr->SetPlatforms(&m_platforms);
        m_pMgr->Init();
        return *m_pMgr;
    }

    // The texts logged under a message id.
    std::vector<std::wstring> Logged(const std::string& in_id) const
    {
        std::vector<std::wstring> texts;
        for (const LogEntry& entry : m_log)
            if (entry.id == in_id)
                texts.push_back(entry.text);
        return texts;
    }
    std::wstring WPath(const std::string& in_relative) const { return std::wstring(ToPath(Native(in_relative))); }
    std::wstring NativeW(const std::string& in_relative) const
    {
        return std::wstring(CStdStr<wchar_t>(Native(in_relative)));
    }

    std::filesystem::path m_root;
    PluginMgr* m_pMgr = nullptr;
    FakePlatforms m_platforms;
    std::vector<LogEntry> m_log;
    std::atomic<int> m_opens{0};
    std::vector<std::wstring> m_openedPaths;
    bool m_bRealLibraries = false; // the plug-in module loader opens the libraries
    bool m_bLibraryLoads = true;
    bool m_bRegistration = true;
    std::shared_ptr<FakeLibrary> m_pLastLibrary;
};
} // namespace pluginmgrtest
