#pragma once
// A project with its originals and cache folders in a temporary folder, one language and two
// platforms, the audio files service, sources that tell about their files, and a plug-in registry
// whose conversion plug-ins answer prefetch questions.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "base/fs/NativePath.h"
#include "base/system/CreateGuid.h"
#include "base/tests/common/TempDir.h"
#include "common/ProjectTestDoubles.h"
#include "core/audiofiles/AudioFilesManager.h"
#include "core/objectmodel/ZTestObject.h"
#include "core/project/ProjectManager.h"
#include "core/project/ProjectPlatforms.h"
#include "core/project/SoundBankSettings.h"
#include "core/services/ISoundBankManager.h"
#include "pluginloader/conversion/IPluginConversionBridge.h"
#include "pluginmgr/PluginMgrTestSupport.h"

namespace aftest
{
using ktest::Utf8;
namespace fs = std::filesystem;

inline CStdStr<wchar_t> Wide(const std::string& in_native)
{
    return za::NativePath::FromNative(in_native);
}

// What a source tells about its file; the converted path comes from the service as the real
// sources answer it.
class FileAnswers : public IManagedFile
{
public:
    CStdStr<wchar_t> GetOriginalFilePath() const override { return m_original; }
    CStdStr<wchar_t> GetConvertedFilePath(const GUID& in_platform, std::uint32_t in_fileType,
                                          std::uint32_t in_pathType) const override
    {
        return AudioFilesManager::m_pInstance->GetConvertedFilePath(
            this, in_platform, static_cast<AudioFilesFinder::AudioFileType>(in_fileType),
            static_cast<IManagedFile::ConvertedFilePathType>(in_pathType));
    }
    std::uint32_t GetLanguage() const override { return m_language; }
    CStdStr<wchar_t> GetStoredPath() const override { return m_stored; }
    std::uint32_t GetConversionPluginId(const GUID&) const override { return m_plugin; }
    void GetConversionHash(const GUID&, std::uint32_t& io_hash) const override
    {
        if (m_bHasConversion)
            io_hash = m_hash;
    }
    void OnFileChanged() override { ++m_changes; }

    CStdStr<wchar_t> m_original;
    CStdStr<wchar_t> m_stored;
    std::uint32_t m_language = AudioFileLanguages::k_uSfxId;
    std::uint32_t m_plugin = 0;
    std::uint32_t m_hash = 0;
    bool m_bHasConversion = true;
    int m_changes = 0;
};

// A source object of the data model.
class SourceObject final : public ZTestObject, public FileAnswers
{
public:
    SourceObject() : ZTestObject(ZObjectType_AudioFileSource) { SetGuid(za::CreateGuid()); }
    // "PreFetchLength" on every platform.
    bool GetValue(const PropertyDescriptor& in_desc, za::Variant& out_value) const override
    {
        if (in_desc.name != ROString("PreFetchLength"))
            return ZTestObject::GetValue(in_desc, out_value);
        out_value = za::Variant(m_preFetchLength);
        return true;
    }
    std::int16_t m_preFetchLength = 0;
};

// The bank generation service as far as its settings go (external-source lists and folders).
class BankSettingsService : public ISoundBankManager
{
public:
    bool Init() override { return true; }
    bool Term() override { return true; }
    void Destroy() override {}
    SoundBankSettings& GetSoundBankSettings() override { return m_settings; }
    SoundBankSettings m_settings;
};

class AfTestPlatforms : public IProjectPlatforms
{
public:
    std::vector<GUID> GetPlatformList() const override
    {
        std::vector<GUID> platforms;
        Platforms::GetPlatformList(platforms);
        return platforms;
    }
};

// Answers a prefetch question with m_uSize (none when it is 0) and counts the questions.
class PrefetchBridge final : public IPluginConversionBridge
{
public:
    struct Answer
    {
        void* m_pData;
        std::uint32_t m_uSize;
        std::uint32_t m_uValue;
    };
    PrefetchBridge(std::uint32_t in_uSize, int& io_questions) : m_uSize(in_uSize), m_questions(io_questions) {}
    std::int32_t ConvertFile(za::Plugin::ConversionContext&) override { return Result_Failed; }
    bool GetConvertedData(const DvPluginGuid&, const BasePlatformID&, const CStdStr<wchar_t>&, std::uint32_t in_uValue,
                          void*& out_pHandle) override
    {
        ++m_questions;
        if (m_uSize == 0)
            return false;
        out_pHandle = new Answer{nullptr, m_uSize, in_uValue};
        return true;
    }
    void ReleaseConvertedData(void* in_pHandle) override { delete static_cast<Answer*>(in_pHandle); }

private:
    std::uint32_t m_uSize;
    int& m_questions;
};

class PrefetchLibrary final : public pluginmgrtest::FakeLibrary
{
public:
    PrefetchLibrary(std::uint32_t& io_size, int& io_questions)
        : FakeLibrary(true, true), m_size(io_size), m_questions(io_questions)
    {
    }
    IPluginConversionBridge* InstantiateConversion(std::uint16_t, std::uint16_t) override
    {
        return new PrefetchBridge(m_size, m_questions);
    }

private:
    std::uint32_t& m_size;
    int& m_questions;
};

class AudioFilesFixture : public ptest::ProjectFixture
{
protected:
    static constexpr std::uint32_t kCodec = 65537u;   // a conversion plug-in making decoded files
    static constexpr std::uint32_t kPlainCodec = 2u * 65536u + 1u;

    AudioFilesFixture()
    {
        m_pProjects = new ProjectManager();
        m_pProjects->m_project = m_project.Get();
        m_pProjects->m_projectFolder = Wide(m_temp.Native());
        m_pProjects->m_rootFolders[0] = Wide(m_temp.Sub("Originals")) + L"\\";
        m_pProjects->m_rootFolders[1] = Wide(m_temp.Sub("Cache")) + L"\\";
        m_pc = m_project->AddPlatform(L"PC", Platforms::FindInfo(L"Windows"), GUID{});
        m_mac = m_project->AddPlatform(L"Mac", Platforms::FindInfo(L"Mac"), GUID{});
        m_pSut = new AudioFilesManager();
        m_pSut->Init();
        m_pNotify->Register(NotifyHelper::rosProject, NotifyHandler(this, &AudioFilesFixture::OnProject));
    }
    ~AudioFilesFixture() override
    {
        m_pNotify->Unregister(NotifyHelper::rosProject, NotifyHandler(this, &AudioFilesFixture::OnProject));
        m_pSut->Term();
        m_pSut->Destroy();
        if (m_pPlugins)
            m_pPlugins->Destroy();
        m_pProjects->m_project = nullptr;
        m_pProjects->Destroy();
    }

    void OnProject(CNotifyItemBase* in_pItem) { m_projectEvents.push_back(in_pItem->GetName().c_str()); }

    // A registry with the two conversion plug-ins (and the modules of the document given);
    // their libraries answer prefetch questions.
    void StartPlugins(const std::string& in_moreModules = {})
    {
        const fs::path folder = m_temp.Sub("Plugins");
        fs::create_directories(folder);
        if (!in_moreModules.empty())
            std::ofstream(folder / "More.xml") << in_moreModules;
        std::ofstream(folder / "Codecs.xml")
            << R"(<PluginModule><ConversionPlugin Name="Codec" CompanyID="0" PluginID="1">)"
               R"(<ConversionInfo><GeneratesDecodedFile>true</GeneratesDecodedFile></ConversionInfo></ConversionPlugin>)"
               R"(<ConversionPlugin Name="Plain" CompanyID="0" PluginID="2"/></PluginModule>)";
        PluginMgr::Environment env;
        env.pluginsFolder = Wide(folder.string());
        env.schemaPath = Wide(pluginmgrtest::SourceDataFolder() + "/Plugin.xsd");
        env.objectTypesPath = Wide(m_temp.Sub("none.xml"));
        env.log = [](const LogCentralMessages::Definition&, const CStdStr<wchar_t>&) {};
        env.openLibrary = [this](const CStdStr<wchar_t>&, const PluginLibraryReporter&) {
            return std::shared_ptr<IPluginLibrary>(std::make_shared<PrefetchLibrary>(m_prefetchSize, m_questions));
        };
        m_pPlugins = new PluginMgr(std::move(env));
        m_pPlugins->SetPlatforms(&m_pluginPlatforms);
        m_pPlugins->Init();
    }

    // A file below the temporary folder with the given bytes; its path in the system's form.
    CStdStr<wchar_t> WriteFile(const std::string& in_relative, const std::string& in_bytes)
    {
        const fs::path path = m_temp.Sub(in_relative);
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << in_bytes;
        return Wide(path.string());
    }
    std::string ReadFile(const std::string& in_relative) const
    {
        std::ifstream in(m_temp.Sub(in_relative), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    CStdStr<wchar_t> Cache() const { return m_pProjects->m_rootFolders[1]; }
    CStdStr<wchar_t> Originals() const { return m_pProjects->m_rootFolders[0]; }

    zatest::TempDir m_temp;
    ProjectManager* m_pProjects = nullptr;
    AfTestPlatforms m_platformAnswers;
    KernelSeam<IProjectPlatforms>::Scoped m_platformSeam{m_platformAnswers};
    pluginmgrtest::FakePlatforms m_pluginPlatforms;
    GUID m_pc{};
    GUID m_mac{};
    AudioFilesManager* m_pSut = nullptr;
    PluginMgr* m_pPlugins = nullptr;
    std::uint32_t m_prefetchSize = 0;
    int m_questions = 0;
    std::vector<std::string> m_projectEvents;
};
} // namespace aftest
