#pragma once
// Plug-in instances and the registry that makes them, for the tests of any library: a plug-in
// instance (bridge) that records what its host tells it and answers as scripted, the library that
// makes such instances, and a plug-in registry over a temporary folder of descriptions. Includes
// library headers only.
#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "base/data/IXmlReader.h"
#include "base/data/IXmlWriter.h"
#include "base/fs/NativePath.h"
#include "base/strings/Utf8.h"
#include "core/services/plugins/IPluginLibrary.h"
#include "core/services/plugins/IPluginPlatforms.h"
#include "core/services/plugins/PluginMgr.h"
#include "pluginloader/bridges/IPluginBridge.h"

namespace pltest
{
// What the instances of a library answer, and the log of what their hosts told them.
struct BridgeScript
{
    std::vector<std::string> calls;
    std::map<std::string, std::wstring> displayNames;
    std::map<std::string, std::wstring> valueNames;
    bool bCopyResult = true;
    // The source duration range the instances report; none while bDuration is false.
    bool bDuration = false;
    double durationMin = 0.0;
    double durationMax = 0.0;
};

// One plug-in instance: every call is logged as "<call> <argument>".
class RecordingBridge : public IPluginBridge
{
public:
    explicit RecordingBridge(std::shared_ptr<BridgeScript> in_script) : m_script(std::move(in_script)) {}
    ~RecordingBridge() override { Log("Destroyed"); }

    void Initialize(bool in_bResetToDefaults) override { Log("Initialize", in_bResetToDefaults ? "1" : "0"); }
    bool QueryFlag() override { return true; }
    void Delete() override { Log("Delete"); }
    bool Load(za::IXmlReader& io_reader) override
    {
        const CStdStr<wchar_t> mode = io_reader.GetAttribute(CStdStr<wchar_t>(L"Mode"));
        Log("Load", za::WideToUtf8(mode.c_str(), mode.size()));
        return true;
    }
    bool Save(za::IXmlWriter& io_writer) override
    {
        Log("Save");
        io_writer.WriteStartElement("Recorded", za::XmlElementType_Members);
        io_writer.WriteEndElement();
        return true;
    }
    bool CopyInto(IPluginBridge* in_pTarget) override
    {
        Log("CopyInto", in_pTarget ? "bridge" : "none");
        return in_pTarget && m_script->bCopyResult;
    }
    void OnPlatformSwitched(const DvPluginGuid&) override { Log("PlatformSwitched"); }
    void OnPropertyValueChanged(const DvPluginGuid&, const ROString& in_name) override
    {
        Log("PropertyChanged", in_name.c_str());
    }
    void OnInnerPropertyValueChanged(IPluginHostPropertySet&, const DvPluginGuid&, const ROString& in_name) override
    {
        Log("InnerPropertyChanged", in_name.c_str());
    }
    void NotifyInnerObjectAddedRemoved(IPluginHostPropertySet&, std::uint32_t in_uIndex,
                                       std::int32_t in_iOperation) override
    {
        Log("InnerObject", std::to_string(in_uIndex) + " " + std::to_string(in_iOperation));
    }
    void OnMediaListChanged() override { Log("MediaChanged"); }
    bool WriteBankParameterBlock(const DvPluginGuid&, za::host::IBankWriter&) override { return false; }
    bool GetPluginData(const DvPluginGuid&, std::uint16_t, za::host::IBankWriter&) override { return false; }
    bool DisplayNameForProp(const ROString& in_name, CStdStr<wchar_t>& out_name) override
    {
        return Answer(m_script->displayNames, in_name, out_name);
    }
    bool ValueDisplayNamesForProp(const ROString& in_name, CStdStr<wchar_t>& out_names) override
    {
        return Answer(m_script->valueNames, in_name, out_names);
    }
    void PassData(std::uint64_t, std::uint64_t, std::uint64_t, bool) override {}
    bool QuerySourceDurationRange(double& out_min, double& out_max) override
    {
        if (!m_script->bDuration)
            return false;
        out_min = m_script->durationMin;
        out_max = m_script->durationMax;
        return true;
    }
    IPluginGUIBridge* GetGUIBridge() override { return nullptr; }
    IPluginMediaConverterBridge* GetMediaConverterBridge() override { return nullptr; }

private:
    void Log(const std::string& in_call, const std::string& in_argument = {})
    {
        m_script->calls.push_back(in_argument.empty() ? in_call : in_call + " " + in_argument);
    }
    static bool Answer(const std::map<std::string, std::wstring>& in_answers, const ROString& in_name,
                       CStdStr<wchar_t>& out_text)
    {
        out_text.clear();
        const auto it = in_answers.find(in_name.c_str());
        if (it == in_answers.end())
            return false;
        out_text.assign(it->second.data(), it->second.size()); // as given, terminators included
        return true;
    }

    std::shared_ptr<BridgeScript> m_script;
};

// A library whose instances are recording bridges (none while m_bMakesInstances is false).
class BridgeLibrary : public IPluginLibrary
{
public:
    explicit BridgeLibrary(std::shared_ptr<BridgeScript> in_script) : m_script(std::move(in_script)) {}
    bool IsValid() const override { return true; }
    bool HasSoundEngineRegistration() const override { return true; }
    const std::uint32_t* GetVersion() const override { return m_version; }
    IPluginBridge* Instantiate(IPluginHost&, IPluginHostPropertySet&, std::uint16_t, std::uint16_t, bool) override
    {
        ++m_instances;
        return m_bMakesInstances ? new RecordingBridge(m_script) : nullptr;
    }
    IPluginConversionBridge* InstantiateConversion(std::uint16_t, std::uint16_t) override { return nullptr; }
    IPluginConversionGUIBridge* InstantiateConversionGUI(std::uint16_t, std::uint16_t) override { return nullptr; }
    bool GetSinkPluginDevices(std::uint16_t, std::uint16_t, std::vector<za::Plugin::OutputDeviceDescriptor>&) override
    {
        return false;
    }

    std::atomic<int> m_instances{0};
    bool m_bMakesInstances = true;

private:
    std::shared_ptr<BridgeScript> m_script;
    std::uint32_t m_version[4] = {2024, 1, 0, 0};
};

inline GUID PlatformId(std::uint32_t in_u)
{
    GUID id{};
    id.Data1 = in_u;
    return id;
}
// "Windows" and the one project platform based on it.
inline const GUID kWindowsBase = PlatformId(0x6E0CB257);
inline const GUID kProjectPlatform = PlatformId(0x1001);

class TestPluginPlatforms : public IPluginPlatforms
{
public:
    bool FindBasePlatform(const CStdStr<wchar_t>& in_name, Guid& out_id) const override
    {
        if (!(in_name == L"Windows"))
            return false;
        out_id = kWindowsBase;
        return true;
    }
    Guid GetBasePlatform(const Guid& in_platform) const override
    {
        return in_platform == kProjectPlatform ? kWindowsBase : Guid{};
    }
};

// The class id of a description: plug-in id, company id and the effect kind's type code.
inline std::uint32_t EffectClassId(std::uint32_t in_pluginId, std::uint32_t in_companyId)
{
    return in_pluginId * 65536u + in_companyId * 16u + 3u;
}

// The plug-in registry over a temporary plug-ins folder, whose libraries are recording-bridge
// libraries, or the plug-in module loader's real libraries when m_bRealLibraries is set.
class TestPluginRegistry
{
public:
    TestPluginRegistry()
    {
        std::random_device random;
        m_root = std::filesystem::temp_directory_path() / ("pluginhost-" + std::to_string(random()));
        std::filesystem::create_directories(m_root / "Plugins");
    }
    ~TestPluginRegistry()
    {
        if (m_pMgr)
            m_pMgr->Destroy();
        std::filesystem::remove_all(m_root);
    }
    TestPluginRegistry(const TestPluginRegistry&) = delete;
    TestPluginRegistry& operator=(const TestPluginRegistry&) = delete;

    // A description file of the plug-ins folder (a PluginModule document).
    void Write(const std::string& in_relative, const std::string& in_text)
    {
        std::ofstream(m_root / in_relative, std::ios::binary) << in_text;
    }
    // Copies a module built beside the test program into the plug-ins folder.
    void CopyModule(const std::string& in_fileName)
    {
        const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe");
        std::filesystem::copy_file(exe.parent_path() / in_fileName, m_root / "Plugins" / in_fileName);
    }
    PluginMgr& Start()
    {
        PluginMgr::Environment env;
        env.pluginsFolder = za::NativePath::FromNative((m_root / "Plugins").string());
        env.schemaPath = za::NativePath::FromNative(
            (std::filesystem::path(ZORRIN_TEST_DATA_DIR).parent_path().parent_path().parent_path() / "data" /
             "Plugin.xsd")
                .string());
        env.objectTypesPath = za::NativePath::FromNative((m_root / "none.xml").string());
        env.log = [this](const LogCentralMessages::Definition& in_message, const CStdStr<wchar_t>&) {
            m_log.push_back(in_message.m_id.c_str());
        };
        if (!m_bRealLibraries)
            env.openLibrary = [this](const CStdStr<wchar_t>&, const PluginLibraryReporter&) {
                return std::shared_ptr<IPluginLibrary>(m_pLibrary);
            };
        m_pMgr = new PluginMgr(std::move(env));
        m_pMgr->SetPlatforms(m_pPlatforms ? m_pPlatforms : &m_platforms);
        m_pMgr->Init();
        return *m_pMgr;
    }

    std::shared_ptr<BridgeScript> m_script = std::make_shared<BridgeScript>();
    std::shared_ptr<BridgeLibrary> m_pLibrary = std::make_shared<BridgeLibrary>(m_script);
    std::vector<std::string> m_log;
    bool m_bRealLibraries = false;
    // The platform table to start with, when not the one "Windows" platform.
    const IPluginPlatforms* m_pPlatforms = nullptr;

private:
    std::filesystem::path m_root;
    TestPluginPlatforms m_platforms;
    PluginMgr* m_pMgr = nullptr;
};
} // namespace pltest
