// The audio-file layout: language ids and names, the original and cache paths, splitting a path
// into language and rest, language folders on disk and the cache version marker.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "base/fs/NativePath.h"
#include "base/tests/common/TempDir.h"
#include "common/ProjectTestDoubles.h"
#include "core/audiofiles/AudioFileLanguages.h"
#include "core/audiofiles/AudioFilesFinder.h"
#include "core/audiofiles/IAFMUIHandler.h"
#include "core/project/ProjectManager.h"
#include "core/project/ProjectPlatforms.h"
#include "core/services/sourcecontrol/SourceControlUtilities.h"
#include "pluginmgr/PluginMgrTestSupport.h"

namespace
{
using namespace ptest;
namespace fs = std::filesystem;
using Finder = AudioFilesFinder;
constexpr std::uint32_t kFinderSfx = 0x17705D3Eu;

class FinderTestPlatforms : public IProjectPlatforms
{
public:
    std::vector<GUID> GetPlatformList() const override
    {
        std::vector<GUID> platforms;
        Platforms::GetPlatformList(platforms);
        return platforms;
    }
};

class FinderTestHandler : public IAFMUIHandler
{
public:
    void Attach() override {}
    void OnFolderDeletionFailed(const CStdStr<wchar_t>& in_path) override { m_failed.push_back(Utf8(in_path)); }
    void OnFileDeletionFailed(const CStdStr<wchar_t>&) override {}
    std::vector<std::string> m_failed;
};

class AudioFilesFinderTest : public ProjectFixture
{
protected:
    AudioFilesFinderTest()
    {
        m_pManager = new ProjectManager();
        m_pManager->m_project = m_project.Get();
        m_pManager->m_projectFolder = Wide(m_temp.Native());
        m_pManager->m_rootFolders[0] = Wide(m_temp.Sub("Originals")) + L"\\";
        m_pManager->m_rootFolders[1] = Wide(m_temp.Sub("Cache")) + L"\\";
        m_project->PushStateFlags(IPropertySet::State_Loading);
        m_english = AddLanguage(L"English(US)");
        AddLanguage(L"SFX");
        m_project->PopStateFlags(IPropertySet::State_Loading);
        m_pc = m_project->AddPlatform(L"PC", Platforms::FindInfo(L"Windows"), GUID{});
        m_mac = m_project->AddPlatform(L"Mac", Platforms::FindInfo(L"Mac"), GUID{});
    }
    ~AudioFilesFinderTest() override
    {
        m_pManager->m_project = nullptr;
        m_pManager->Destroy();
    }

    static CStdStr<wchar_t> Wide(const std::string& in_native) { return za::NativePath::FromNative(in_native); }
    std::uint32_t AddLanguage(const wchar_t* in_pszName)
    {
        CSmartPtr<IZObject> language = Language(in_pszName);
        EXPECT_TRUE(m_project->AddLanguage(language.Get()));
        return language->GetShortId(true);
    }
    CStdStr<wchar_t> R() const { return m_pManager->m_rootFolders[0]; }
    CStdStr<wchar_t> C() const { return m_pManager->m_rootFolders[1]; }
    bool Exists(const std::string& in_relative) const { return fs::exists(m_temp.Sub(in_relative)); }

    zatest::TempDir m_temp;
    ProjectManager* m_pManager = nullptr;
    FinderTestPlatforms m_platformAnswers;
    KernelSeam<IProjectPlatforms>::Scoped m_platformSeam{m_platformAnswers};
    std::uint32_t m_english = 0;
    GUID m_pc{};
    GUID m_mac{};
    Finder m_sut;
};

TEST(AudioFileLanguages, InternalIdsAreTheHashesOfTheLowerCaseNames)
{
    EXPECT_EQ(AudioFileLanguages::k_uSfxId, 393239870u);
    EXPECT_EQ(AudioFileLanguages::k_uExternalId, 1442075084u);
    EXPECT_EQ(AudioFileLanguages::k_uMixedId, 3133553498u);
    EXPECT_TRUE(AudioFileLanguages::IsInternalLanguage(3133553498u));
    EXPECT_FALSE(AudioFileLanguages::IsInternalLanguage(0u));
    EXPECT_TRUE(AudioFileLanguages::IsInternalLanguage(CStdStr<wchar_t>(L"External")));
    EXPECT_FALSE(AudioFileLanguages::IsInternalLanguage(CStdStr<wchar_t>(L"sfx")));
    // Without a project nothing is named.
    EXPECT_TRUE(AudioFileLanguages::GetLanguageName(kFinderSfx).empty());
    EXPECT_EQ(AudioFileLanguages::GetLanguageID(L"SFX"), 0u);
    EXPECT_TRUE(Finder::GetOriginalRelativePath(12345u).empty());
}

TEST_F(AudioFilesFinderTest, LanguagesAreFoundByIdAndByNameIgnoringAsciiCase)
{
    EXPECT_EQ(Utf8(AudioFileLanguages::GetLanguageName(m_english)), "English(US)");
    EXPECT_EQ(Utf8(AudioFileLanguages::GetReferenceLanguageName(m_english)), "English(US) (Reference)");
    EXPECT_EQ(AudioFileLanguages::GetLanguageID(L"english(us)"), m_english);
    EXPECT_EQ(AudioFileLanguages::GetLanguageID(L"sfx"), kFinderSfx);
    EXPECT_EQ(AudioFileLanguages::GetLanguageID(L"Klingon"), 0u);
    EXPECT_TRUE(AudioFileLanguages::IsLanguage(m_english));
    EXPECT_EQ(AudioFileLanguages::GetLanguage(m_english), m_project->GetLanguages().front().Get());
    EXPECT_FALSE(AudioFileLanguages::IsLanguage(0));
}

TEST_F(AudioFilesFinderTest, PathsOfTheTwoTrees)
{
    const struct
    {
        const wchar_t* name;
        const char* relative; // by name
        const char* cache;    // by name, below C
    } cases[] = {
        {L"SFX", "SFX\\", "PC\\SFX\\"},
        {L"sfx", "SFX\\", "PC\\Voices\\sfx\\"}, // the cache path compares exactly
        {L"French", "Voices\\French\\", "PC\\Voices\\French\\"},
        {L"", "", ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(Utf8(c.name));
        EXPECT_EQ(Utf8(Finder::GetOriginalRelativePath(c.name)), c.relative);
        const CStdStr<wchar_t> cache = Finder::GetPath(c.name, m_pc, false);
        EXPECT_EQ(Utf8(cache), *c.cache ? Utf8(C()) + c.cache : "");
    }
    EXPECT_TRUE(Finder::GetOriginalRelativePath(0u).empty());
    EXPECT_TRUE(Finder::GetOriginalRelativePath(777u).empty());
    EXPECT_EQ(Utf8(Finder::GetOriginalRelativePath(m_english)), "Voices\\English(US)\\");
    EXPECT_EQ(Finder::GetPath(0u, m_mac, false), C() + L"Mac\\");
    EXPECT_EQ(Finder::GetPath(m_english, m_mac, false), C() + L"Mac\\Voices\\English(US)\\");
    EXPECT_TRUE(Finder::GetPath(777u, m_mac, false).empty());
    EXPECT_EQ(Finder::GetOriginalPathFile(L"a.wav", kFinderSfx), R() + L"SFX\\a.wav");

    EXPECT_FALSE(Exists("Cache/PC/SFX"));
    Finder::GetPath(kFinderSfx, m_pc, true);
    EXPECT_TRUE(Exists("Cache/PC/SFX"));

    CStdStr<wchar_t> upper = R();
    for (wchar_t& c : upper)
        c = za::AsciiLower(c) == c && c >= L'a' && c <= L'z' ? wchar_t(c - 32) : c;
    EXPECT_TRUE(Finder::DoesFileComeFromOriginal(upper + L"VOICES\\english(us)\\x.wav", m_english));
    EXPECT_FALSE(Finder::DoesFileComeFromOriginal(R() + L"SFX\\x.wav", m_english));
}

TEST_F(AudioFilesFinderTest, PluginsWithDataHaveFoldersByIdButNotByName)
{
    std::ofstream(m_temp.Sub("Data.xml"), std::ios::binary) << R"(<PluginModule>
      <SourcePlugin Name="Data" CompanyID="0" PluginID="1"><PluginInfo><PlatformSupport>
        <Platform Name="Any"><CanReferenceDataFile>true</CanReferenceDataFile></Platform></PlatformSupport></PluginInfo></SourcePlugin>
    </PluginModule>)";
    PluginMgr::Environment env;
    env.pluginsFolder = Wide(m_temp.Native());
    env.schemaPath = pluginmgrtest::ToPath(pluginmgrtest::SourceDataFolder() + "/Plugin.xsd");
    env.objectTypesPath = Wide(m_temp.Sub("none.xml"));
    env.log = [](const LogCentralMessages::Definition&, const CStdStr<wchar_t>&) {};
    PluginMgr* pRegistry = new PluginMgr(std::move(env));
    pRegistry->SetPlatforms(&Platforms::GetPluginPlatforms());
    pRegistry->Init();
    std::vector<std::pair<std::uint32_t, ZObjectType>> plugins;
    pRegistry->GetPluginWithDataList(plugins, PluginMgr::Guid{});
    ASSERT_EQ(plugins.size(), 1u);
    const std::uint32_t id = plugins[0].first;

    EXPECT_EQ(AudioFileLanguages::GetLanguageID(L"Data"), id);
    EXPECT_EQ(AudioFileLanguages::GetLanguageID(L"data"), 0u) << "plug-in names compare exactly";
    EXPECT_FALSE(AudioFileLanguages::IsLanguage(id));
    EXPECT_EQ(Utf8(Finder::GetOriginalRelativePath(id)), "Plugins\\Data\\");
    EXPECT_EQ(Utf8(Finder::GetOriginalRelativePath(L"Data")), "Voices\\Data\\");
    EXPECT_TRUE(m_sut.CreateOriginalsStructureForProject());
    EXPECT_TRUE(Exists("Originals/Plugins/Data"));
    pRegistry->Destroy();
}

TEST_F(AudioFilesFinderTest, ParsePathSplitsLanguageAndRest)
{
    const struct
    {
        CStdStr<wchar_t> path;
        std::uint32_t id;
        const char* rest;
    } cases[] = {
        {R() + L"Voices\\English(US)\\D\\F", m_english, "D\\F"},
        {R() + L"SFX\\F", kFinderSfx, "F"},
        {R() + L"Voices\\Klingon\\F", 0u, "F"},
        {R() + L"F", 0u, "F"},
        {L"Z:\\", 0u, ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(Utf8(c.path));
        std::uint32_t id = 99;
        CStdStr<wchar_t> rest = L"old";
        Finder::ParsePath(c.path, id, rest);
        EXPECT_EQ(id, c.id);
        EXPECT_EQ(Utf8(rest), c.rest);
    }
}

TEST_F(AudioFilesFinderTest, MoveRootOfAnOriginalIsItsLanguageFolder)
{
    SourceControlUtilitiesConsole utilities;
    wchar_t root[512] = {};
    const CStdStr<wchar_t> file = R() + L"Voices\\English(US)\\D\\F.wav";
    utilities.GetMoveRootPath(file.c_str(), root, 512);
    EXPECT_EQ(Utf8(root), Utf8(R() + L"Voices\\English(US)\\"));
}

TEST_F(AudioFilesFinderTest, CacheMarkerIsWrittenOnceAndChecked)
{
    EXPECT_FALSE(m_sut.IsCacheVersionValid()) << "no cache folder";
    ASSERT_TRUE(m_sut.CreateCacheStructureForProject());
    std::ifstream in(m_temp.Sub("Cache/CacheVersion"), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, std::string("\x44\0\0\0", 4));
    EXPECT_TRUE(m_sut.IsCacheVersionValid());

    std::ofstream(m_temp.Sub("Cache/CacheVersion"), std::ios::binary) << std::string("\x43\0\0\0", 4);
    EXPECT_FALSE(m_sut.IsCacheVersionValid());
    EXPECT_TRUE(m_sut.CreateCacheStructureForProject()) << "an existing marker stays as it is";
    EXPECT_FALSE(m_sut.IsCacheVersionValid());
}

TEST_F(AudioFilesFinderTest, DeletingTheCacheRemovesLanguageFoldersButNeverThroughALink)
{
    for (const char* folder : {"Cache/PC/SFX/x", "Cache/Mac/Voices/English(US)", "Cache/PC/Other"})
        fs::create_directories(m_temp.Sub(folder));
    // A platform folder that leads elsewhere: what it points to must survive.
    zatest::TempDir outside;
    fs::create_directories(outside.Sub("SFX"));
    fs::remove_all(m_temp.Sub("Cache/Mac"));
    fs::create_directory_symlink(outside.Native(), m_temp.Sub("Cache/Mac"));
    EXPECT_FALSE(m_sut.DeleteCacheFolder());
    EXPECT_TRUE(fs::exists(outside.Sub("SFX")));
    EXPECT_FALSE(Exists("Cache/PC/SFX"));
    EXPECT_TRUE(Exists("Cache/PC/Other"));

    fs::remove(m_temp.Sub("Cache/Mac"));
    fs::create_directories(m_temp.Sub("Cache/Mac/Voices/English(US)"));
    ASSERT_TRUE(m_sut.CreateCacheStructureForProject());
    EXPECT_TRUE(m_sut.DeleteCacheFolder());
    EXPECT_FALSE(Exists("Cache/CacheVersion"));
    EXPECT_FALSE(Exists("Cache/Mac/Voices/English(US)"));
    EXPECT_TRUE(Exists("Cache/Mac/Voices"));
}

TEST_F(AudioFilesFinderTest, StructuresHoldEveryLanguageFolder)
{
    EXPECT_TRUE(m_sut.CreateOriginalsStructureForProject());
    EXPECT_TRUE(Exists("Originals/SFX"));
    EXPECT_TRUE(Exists("Originals/Voices/English(US)"));
}

TEST_F(AudioFilesFinderTest, LanguageFoldersAreAddedRenamedAndRemovedOnDiskWithoutSourceControl)
{
    FinderTestHandler handler;
    m_sut.SetUIHandler(&handler);
    EXPECT_TRUE(m_sut.AddLanguageFolder(L"Mixed"));
    EXPECT_FALSE(Exists("Originals/Voices/Mixed"));

    EXPECT_TRUE(m_sut.AddLanguageFolder(m_english));
    EXPECT_TRUE(m_sut.LanguageFolderExists(L"English(US)"));
    EXPECT_TRUE(Exists("Cache/PC/Voices/English(US)"));
    EXPECT_TRUE(Exists("Cache/Mac/Voices/English(US)"));
    std::ofstream(m_temp.Sub("Originals/Voices/English(US)/a.wav")) << "x";

    for (std::uint32_t id : {0u, kFinderSfx, 0x55F451CCu})
    {
        EXPECT_FALSE(m_sut.RenameLanguageFolder(id, L"Other"));
        EXPECT_FALSE(m_sut.RemoveLanguageFolder(id));
    }
    EXPECT_FALSE(Exists("Originals/Voices/Other"));

    // The project renames a language before its folder: the folder still has the old name.
    EXPECT_TRUE(m_sut.RenameLanguageFolder(m_english, L"English(US)", L"English(UK)"));
    EXPECT_TRUE(Exists("Originals/Voices/English(UK)/a.wav"));
    EXPECT_FALSE(Exists("Originals/Voices/English(US)"));
    EXPECT_FALSE(Exists("Cache/PC/Voices/English(US)"));
    EXPECT_TRUE(Exists("Cache/Mac/Voices/English(UK)"));

    EXPECT_TRUE(m_sut.RemoveLanguageFolder(m_english, L"English(UK)"));
    EXPECT_FALSE(Exists("Originals/Voices/English(UK)"));
    EXPECT_FALSE(Exists("Cache/PC/Voices/English(UK)"));
    EXPECT_TRUE(handler.m_failed.empty());
}

TEST_F(AudioFilesFinderTest, NamesThatLeaveTheirRootTouchNothing)
{
    fs::create_directories(m_temp.Sub("Originals/Voices/English(US)"));
    fs::create_directories(m_temp.Sub("Keep"));
    EXPECT_FALSE(m_sut.AddLanguageFolder(L"..\\..\\Escape"));
    EXPECT_FALSE(Exists("Escape"));
    EXPECT_FALSE(m_sut.RenameLanguageFolder(m_english, L"English(US)", L"..\\..\\..\\Keep2"));
    EXPECT_TRUE(Exists("Originals/Voices/English(US)"));
    EXPECT_FALSE(m_sut.RemoveLanguageFolder(m_english, L"..\\..\\Keep"));
    EXPECT_TRUE(Exists("Keep"));
}
} // namespace
