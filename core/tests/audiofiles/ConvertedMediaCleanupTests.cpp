// Cleaning a real temporary cache: exactly the unused and stale media go, consistency files and
// decoded companions stay, and nothing outside the cache folder is touched, links included.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "base/fs/NativePath.h"
#include "base/fs/Path.h"
#include "core/audiofiles/ConvertedMediaCleanup.h"

using namespace ConvertedMediaCleanup;
namespace fs = std::filesystem;

namespace
{
const GUID k_platform{1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}};
const GUID k_otherPlatform{9, 9, 9, {9, 9, 9, 9, 9, 9, 9, 9}};
constexpr std::uint32_t k_owner = k_uSfxLanguageId;

CStdStr<wchar_t> Windows(const fs::path& in_native)
{
    return za::NativePath::FromNative(in_native.string());
}

class TempCache : public IConvertedMediaCache
{
public:
    TempCache()
    {
        char pattern[] = "/tmp/zorrin-cleanup-XXXXXX";
        m_root = mkdtemp(pattern);
        fs::create_directories(m_root / "cache" / "sub");
        fs::create_directories(m_root / "cache2");
        fs::create_directories(m_root / "outside");
        fs::create_directories(m_root / "originals");
    }
    ~TempCache() override { fs::remove_all(m_root); }

    void Touch(const fs::path& in_relative) { std::ofstream(m_root / in_relative) << "x"; }
    bool Exists(const fs::path& in_relative) const { return fs::exists(fs::symlink_status(m_root / in_relative)); }

    CStdStr<wchar_t> GetCacheFolder(std::uint32_t, const GUID& in_platform) override
    {
        return Windows(m_root / (in_platform == k_platform ? "cache" : "cache2"));
    }
    CStdStr<wchar_t> GetOriginalsFolder(std::uint32_t) override { return Windows(m_root / "originals"); }
    void GetSources(std::uint32_t, const GUID&, ZObjectType, std::vector<SourceFiles>& out_sources) override
    {
        out_sources = m_sources;
    }
    std::uint32_t GetConversionHashFromFileName(const CStdStr<wchar_t>&) override { return 7; }
    bool IsConvertedFileValid(const CStdStr<wchar_t>& in_original, std::uint32_t in_hash,
                              const CStdStr<wchar_t>& in_converted) override
    {
        EXPECT_EQ(7u, in_hash);
        m_checkedOriginals.insert(in_original);
        return m_stale.count(za::Path(in_converted).GetFileName()) == 0;
    }
    bool RemoveFile(const CStdStr<wchar_t>& in_path) override
    {
        std::string native;
        EXPECT_TRUE(za::NativePath::ToNative(in_path.c_str(), native));
        m_removed.insert(fs::path(native).lexically_relative(m_root).generic_string());
        return ::unlink(native.c_str()) == 0;
    }
    void ResetConsistencyFiles() override { ++m_resets; }
    void SaveDirtyConsistencyFiles() override { ++m_saves; }
    void NotifyCacheChanged() override { ++m_notifications; }
    std::vector<std::uint32_t> GetLanguageIds() override { return {}; }
    std::vector<GUID> GetPlatforms() override { return {k_platform}; }
    std::vector<MediaPlugin> GetMediaPlugins() override { return {}; }

    fs::path m_root;
    std::vector<SourceFiles> m_sources;
    std::set<CStdStr<wchar_t>> m_stale;
    std::set<CStdStr<wchar_t>> m_checkedOriginals;
    std::set<std::string> m_removed;
    int m_resets = 0;
    int m_saves = 0;
    int m_notifications = 0;
};

TEST(ConvertedMediaCleanup, RemovesExactlyTheUnusedMediaAndNothingOutside)
{
    TempCache cache;
    for (const char* szFile : {"cache/used.zem", "cache/stale.zem", "cache/stale.decoded", "cache/orphan.zem",
                               "cache/Zorrin.dat", "cache/sub/orphan2.zem", "cache/sub/Used2.ZEM", "outside/keep.zem",
                               "outside/victim.zem", "cache2/other.zem"})
        cache.Touch(szFile);
    fs::create_directory_symlink(cache.m_root / "outside", cache.m_root / "cache" / "linkdir");
    fs::create_symlink(cache.m_root / "outside" / "victim.zem", cache.m_root / "cache" / "linkfile.zem");

    const CStdStr<wchar_t> cacheFolder = Windows(cache.m_root / "cache");
    cache.m_sources = {
        // Named through another spelling of the same path.
        {cacheFolder + L"\\sub\\..\\used.zem", L"", L"used.wav"},
        {cacheFolder + L"\\stale.zem", cacheFolder + L"\\stale.decoded", L"stale.wav"},
        {cacheFolder + L"/sub/used2.zem", L"", L""},
        // A source whose converted file lies outside the cache changes nothing there.
        {Windows(cache.m_root / "outside" / "keep.zem"), L"", L"keep.wav"},
    };
    cache.m_stale = {L"stale.zem", L"stale.decoded"};

    CleanCacheFolder(cache, k_owner, k_platform, ZObjectType_None);

    EXPECT_EQ((std::set<std::string>{"cache/stale.zem", "cache/orphan.zem", "cache/sub/orphan2.zem",
                                     "cache/linkfile.zem"}),
              cache.m_removed);
    for (const char* szKept : {"cache/used.zem", "cache/stale.decoded", "cache/Zorrin.dat", "cache/sub/Used2.ZEM",
                               "outside/keep.zem", "outside/victim.zem", "cache2/other.zem", "cache/linkdir"})
        EXPECT_TRUE(cache.Exists(szKept)) << szKept;
    EXPECT_FALSE(cache.Exists("cache/orphan.zem"));
    // The original of an expected file is looked for in the originals folder; none for an empty one.
    EXPECT_TRUE(cache.m_checkedOriginals.count(Windows(cache.m_root / "originals" / "used.wav")));
    EXPECT_TRUE(cache.m_checkedOriginals.count(L""));
}

TEST(ConvertedMediaCleanup, RemoveUnusedWalksEveryOwnerAndSavesConsistency)
{
    TempCache cache;
    cache.Touch("cache/orphan.zem");
    cache.Touch("cache/Zorrin.dat");
    RemoveUnusedConvertedMedia(cache, nullptr);
    EXPECT_EQ(std::set<std::string>{"cache/orphan.zem"}, cache.m_removed);
    EXPECT_EQ(1, cache.m_saves);
}

class CancelAfter : public IDoubleProgress
{
public:
    explicit CancelAfter(int in_checks) : m_checksLeft(in_checks) {}
    void SetRange(double in_min, double in_max) override { m_max = in_max - in_min; }
    void SetPos(double) override {}
    bool IsCancelled() override { return m_checksLeft-- <= 0; }
    int m_checksLeft;
    double m_max = 0.0;
};

TEST(ConvertedMediaCleanup, DeleteAllStopsAtCancelAndStillAnnounces)
{
    TempCache cache;
    cache.Touch("cache/a.zem");
    cache.Touch("cache/sub/b.zem");
    cache.Touch("cache2/c.zem");
    cache.Touch("outside/d.zem");
    fs::create_directory_symlink(cache.m_root / "outside", cache.m_root / "cache" / "linkdir");

    CancelAfter progress(1);
    DeleteConvertedMedia(cache, {k_platform, k_otherPlatform}, {k_owner}, &progress);

    EXPECT_DOUBLE_EQ(2.0, progress.m_max);
    EXPECT_EQ((std::set<std::string>{"cache/a.zem", "cache/sub/b.zem"}), cache.m_removed);
    EXPECT_TRUE(cache.Exists("cache/linkdir")) << "a link to a folder is neither entered nor removed";
    EXPECT_TRUE(cache.Exists("cache2/c.zem")) << "the folder after the cancel stays";
    EXPECT_TRUE(cache.Exists("outside/d.zem"));
    EXPECT_EQ(1, cache.m_resets);
    EXPECT_EQ(1, cache.m_notifications);
    EXPECT_EQ(1, cache.m_saves);
}
} // namespace
