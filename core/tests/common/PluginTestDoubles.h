#pragma once
// Doubles for the plug-in objects: a plug-in instance (bridge) that records what its host tells
// it and answers as scripted, the library that makes such instances, a plug-in registry over a
// temporary folder of descriptions, the media ids' owner, and a class composed on ZPlugin the way
// the plug-in object classes compose theirs. The project manager is ktest::ProjectManagerDouble,
// the preset manager ohtest::TestPresetManager (ObjectHelperDoubles.h).
#include <gtest/gtest.h>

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
#include "common/KernelTestDoubles.h"
#include "core/objectmodel/IParamControlAware.h"
#include "core/objectmodel/IStateAware.h"
#include "core/objectmodel/MediaAnswers.h"
#include "core/objectmodel/ZObjectBase.h"
#include "core/objects/plugins/IZPluginInnerObject.h"
#include "core/objects/plugins/ZPlugin.h"
#include "core/services/plugins/IPluginLibrary.h"
#include "core/services/plugins/IPluginPlatforms.h"
#include "core/services/plugins/PluginMgr.h"
#include "pluginloader/bridges/IPluginBridge.h"

namespace pltest
{
using ktest::Utf8;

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
        Log("Load", Utf8(io_reader.GetAttribute(CStdStr<wchar_t>(L"Mode"))));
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

// The media ids' owner: notes the names of the objects whose media ids were invalidated.
class MediaIdRecorder : public IMediaIdInvalidation
{
public:
    void InvalidateObjectsMediaIDs(const std::vector<IZObject*>& in_objects) const override
    {
        for (const IZObject* pObject : in_objects)
            m_invalidated.push_back(pObject ? Utf8(pObject->GetName()) : std::string("none"));
    }
    mutable std::vector<std::string> m_invalidated;

private:
    KernelSeam<IMediaIdInvalidation>::Scoped m_slot{*this};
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

// The class interface of a plug-in object type.
class IZTestPlugin : public IZObject, public IPlugin, public IParamControlAware, public IStateAware
{
};

// A plug-in object class as the effect, audio-device and source plug-in classes compose theirs,
// of the type given (an effect unless told). Its load check takes the class id and name and
// creates the instance.
class TestPluginObject final : public ZPlugin<ZObjectBase<IZTestPlugin, 1>>
{
public:
    explicit TestPluginObject(ZObjectType in_type = ZObjectType_Effect, std::uint32_t in_creationFlags = 0)
        : ZPlugin<ZObjectBase<IZTestPlugin, 1>>(nullptr, in_creationFlags), m_type(in_type)
    {
    }
    ZObjectType GetType() const override { return m_type; }
    IZObject::ShortIdMode GetShortIdMode() const override { return IZObject::ShortId_None; }
    CStdStr<wchar_t> GetTypeName() const override { return L"Effect"; }
    bool CheckPluginOnLoad(std::uint32_t in_classId, const CStdStr<wchar_t>& in_pluginName) override
    {
        SetClassID(in_classId);
        SetPluginName(in_pluginName);
        return CreatePluginInstance(false);
    }

protected:
    const ROString* GetCreatedEventName() const override
    {
        static const ROString s_name("EffectCreated");
        return &s_name;
    }

private:
    ZObjectType m_type;
};

// A plug-in inner object that counts the copies made of it (set s_copies to 0 before counting).
class CountingInnerObject final : public ZObjectBase<IZPluginInnerObject, 1>
{
public:
    CountingInnerObject() : ZObjectBase<IZPluginInnerObject, 1>(nullptr, 0) {}
    using ZObjectBase<IZPluginInnerObject, 1>::GetValue;
    using ZObjectBase<IZPluginInnerObject, 1>::SetValue;
    ZObjectType GetType() const override { return ZObjectType_PluginInnerObject; }
    IZObject::ShortIdMode GetShortIdMode() const override { return IZObject::ShortId_None; }
    CStdStr<wchar_t> GetTypeName() const override { return L"PluginInnerObject"; }
    bool InitPlugin(const std::uint32_t&, const CStdStr<wchar_t>&) override { return true; }
    std::uint32_t GetClassID() const override { return 0xFFFFFFFFu; }
    CStdStr<wchar_t> GetPluginName() const override { return {}; }
    bool GetValue(const DvPluginGuid&, const ROString&, za::Variant&) override { return false; }
    bool SetValue(const DvPluginGuid&, const ROString&, const za::Variant&) override { return false; }
    bool PropertyHasParamControl(const ROString&) override { return false; }
    const DvPluginGuid& GetID() override { return GetGuid(); }
    IPluginHostObjectStore* GetObjectStore() override { return nullptr; }
    IPluginHostObjectMedia* GetObjectMedia() override { return nullptr; }
    bool CopyTo(IZObject* in_pTarget, bool in_bWithChildren) override
    {
        ++s_copies;
        return ZObjectBase<IZPluginInnerObject, 1>::CopyTo(in_pTarget, in_bWithChildren);
    }
    static inline int s_copies = 0;
};

} // namespace pltest
