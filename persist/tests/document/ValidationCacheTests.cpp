#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/time.h>

#include "common/PersistTestDoubles.h"
#include "core/services/ServiceLibraries.h"
#include "persist/document/ValidationCache.h"

using namespace ptest;

namespace
{
const char* const kCacheHeader = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";

void SetWriteTime(const std::string& in_native, long in_lSeconds)
{
    const struct timeval times[2] = {{in_lSeconds, 0}, {in_lSeconds, 0}};
    ASSERT_EQ(::utimes(in_native.c_str(), times), 0);
}

long WriteTime(const std::string& in_native)
{
    struct stat info{};
    return ::stat(in_native.c_str(), &info) == 0 ? static_cast<long>(info.st_mtime) : -1;
}

std::string CacheFile(const std::string& in_root, const std::string& in_items)
{
    return std::string(kCacheHeader) + in_root + "\n" + in_items + "</ValidationCache>\n";
}

// The cache as the service registry makes it: through the library's export.
IValidationCache* CreateThroughTheLibrary()
{
    static LibraryFunctionLoaderT<CreateServiceFunction> s_loader(ServiceLibraries::Persist(), "CreateValidationCache");
    IServiceBase* pService =
        ServiceLibraries::CreateFromLibrary(s_loader, ServiceLibraries::Persist(), "CreateValidationCache");
    return dynamic_cast<IValidationCache*>(pService);
}

struct CacheDeleter
{
    void operator()(IValidationCache* in_pCache) const { in_pCache->Destroy(); }
};
using CachePtr = std::unique_ptr<IValidationCache, CacheDeleter>;
} // namespace

TEST(ValidationCache, SavesItemsLargestPathFirst)
{
    zatest::TempDir dir;
    CachePtr cache(CreateThroughTheLibrary());
    ASSERT_TRUE(cache);
    EXPECT_TRUE(cache->Init());
    const std::string native = dir.Sub("Game.bob.validationcache");
    cache->Load(WinPath(native));
    // Neither file exists: their time is -1.
    cache->SetValidated(za::Path(L"C:/p/a.zwu"));
    cache->SetValidated(za::Path(L"C:/p/B.zwu"));
    cache->Save();
    EXPECT_EQ(
        ReadFile(native),
        CacheFile("<ValidationCache Version=\"1\" SchemaVersion=\"97\">",
                  "\t<ValidationCacheItem File=\"C:/p/B.zwu\" DateLow=\"4294967295\" DateHigh=\"4294967295\"/>\n"
                  "\t<ValidationCacheItem File=\"C:/p/a.zwu\" DateLow=\"4294967295\" DateHigh=\"4294967295\"/>\n"));
    EXPECT_EQ(FolderEntries(dir.Native()), std::vector<std::string>{"Game.bob.validationcache"});
    EXPECT_TRUE(cache->Term());
}

TEST(ValidationCache, ARewrittenDocumentIsValidatedAgain)
{
    zatest::TempDir dir;
    const std::string document = dir.Sub("Default Work Unit.zwu");
    WriteFile(document, "x");
    SetWriteTime(document, 1234567890);
    const std::string native = dir.Sub("Game.bob.validationcache");
    {
        ValidationCache cache;
        cache.Load(WinPath(native));
        EXPECT_FALSE(cache.IsValidated(WinPath(document)));
        cache.SetValidated(WinPath(document));
        EXPECT_TRUE(cache.IsValidated(WinPath(document)));
        cache.Save();
    }
    const std::string written = ReadFile(native);
    EXPECT_NE(written.find("DateLow=\"1234567890\" DateHigh=\"0\""), std::string::npos);

    // Validated again at the same time: the file is not touched.
    SetWriteTime(native, 1000);
    ValidationCache cache;
    cache.Load(WinPath(native));
    EXPECT_TRUE(cache.IsValidated(WinPath(document)));
    cache.SetValidated(WinPath(document));
    cache.Save();
    EXPECT_EQ(WriteTime(native), 1000);
    EXPECT_EQ(ReadFile(native), written);

    SetWriteTime(document, 1234567891);
    EXPECT_FALSE(cache.IsValidated(WinPath(document)));
    cache.SetValidated(WinPath(document));
    EXPECT_TRUE(cache.IsValidated(WinPath(document)));
    // Times past 2106 need the high half.
    SetWriteTime(document, 0x100000002L);
    cache.SetValidated(WinPath(document));
    cache.Save();
    EXPECT_NE(ReadFile(native).find("DateLow=\"2\" DateHigh=\"1\""), std::string::npos);
    EXPECT_NE(WriteTime(native), 1000);

    // Once saved, an unchanged cache does not write again; a file holding an item the cache
    // dropped is written back as a save writes it.
    SetWriteTime(native, 1000);
    cache.Save();
    EXPECT_EQ(WriteTime(native), 1000);
    std::string withDropped = written;
    withDropped.insert(withDropped.find("</ValidationCache>"),
                       "\t<ValidationCacheItem File=\"\" DateLow=\"0\" DateHigh=\"0\"/>\n");
    WriteFile(native, withDropped);
    cache.Load(WinPath(native));
    cache.Save();
    EXPECT_EQ(ReadFile(native), written);
}

TEST(ValidationCache, LoadKeepsOnlyWhatTheFormatAllows)
{
    zatest::TempDir dir;
    const std::string native = dir.Sub("Game.bob.validationcache");
    const std::string item =
        "\t<ValidationCacheItem File=\"C:/p/a.zwu\" DateLow=\"4294967295\" DateHigh=\"4294967295\"/>\n";
    const struct
    {
        std::string text;
        bool loaded;
    } rows[] = {
        {CacheFile("<ValidationCache Version=\"1\" SchemaVersion=\"97\">", item), true},
        {CacheFile("<ValidationCache Version=\"2\" SchemaVersion=\"97\">", item), false},
        {CacheFile("<ValidationCache Version=\"1\" SchemaVersion=\"96\">", item), false},
        {CacheFile("<ValidationCache SchemaVersion=\"97\">", item), false},
        {CacheFile("<ValidationCache Version=\"1\" SchemaVersion=\"97\">", "\t<Other/>\n" + item), false},
        {std::string(kCacheHeader) + "<Cache Version=\"1\" SchemaVersion=\"97\">\n" + item + "</Cache>\n", false},
        {"not xml", false},
    };
    for (const auto& row : rows)
    {
        WriteFile(native, row.text);
        ValidationCache cache;
        cache.SetValidated(za::Path(L"C:/p/a.zwu"));
        cache.Load(WinPath(native));
        EXPECT_EQ(cache.IsValidated(za::Path(L"C:/p/a.zwu")), row.loaded) << row.text;
    }

    // An empty cache element, and no file at all, load as an empty cache.
    WriteFile(native, std::string(kCacheHeader) + "<ValidationCache Version=\"1\" SchemaVersion=\"97\"/>\n");
    ValidationCache cache;
    cache.Load(WinPath(native));
    EXPECT_FALSE(cache.IsValidated(za::Path(L"C:/p/a.zwu")));
    cache.Load(WinPath(dir.Sub("missing.validationcache")));
    EXPECT_FALSE(cache.IsValidated(za::Path(L"C:/p/a.zwu")));
}

TEST(ValidationCache, PathsFoldOnlyAsciiLetters)
{
    zatest::TempDir dir;
    const std::string native = dir.Sub("Game.bob.validationcache");
    WriteFile(
        native,
        CacheFile("<ValidationCache Version=\"1\" SchemaVersion=\"97\">",
                  "\t<ValidationCacheItem File=\"C:/P/A.zwu\" DateLow=\"4294967295\" DateHigh=\"4294967295\"/>\n"
                  "\t<ValidationCacheItem File=\"c:/p/a.zwu\" DateLow=\"7\" DateHigh=\"0\"/>\n"
                  "\t<ValidationCacheItem File=\"\" DateLow=\"7\" DateHigh=\"0\"/>\n"
                  "\t<ValidationCacheItem File=\"C:/p/\xC3\x89.zwu\" DateLow=\"x9\" DateHigh=\"4294967295\"/>\n"
                  "\t<ValidationCacheItem File=\"C:/p/b.zwu\" DateLow=\"4294967295\" DateHigh=\"4294967296\"/>\n"));
    ValidationCache cache;
    cache.Load(WinPath(native));
    // The first of two items differing in ASCII case is kept.
    EXPECT_TRUE(cache.IsValidated(za::Path(L"c:/p/a.ZWU")));
    // Separators and other letters are not folded.
    EXPECT_FALSE(cache.IsValidated(za::Path(L"C:\\p\\a.zwu")));
    EXPECT_FALSE(cache.IsValidated(za::Path(L"C:/p/\u00e9.zwu")));
    // A malformed half reads as 0: the times no longer match.
    EXPECT_FALSE(cache.IsValidated(za::Path(L"C:/p/\u00c9.zwu")));
    EXPECT_FALSE(cache.IsValidated(za::Path(L"C:/p/b.zwu")));
    cache.Save();
    EXPECT_EQ(
        ReadFile(native),
        CacheFile("<ValidationCache Version=\"1\" SchemaVersion=\"97\">",
                  "\t<ValidationCacheItem File=\"C:/p/\xC3\x89.zwu\" DateLow=\"0\" DateHigh=\"4294967295\"/>\n"
                  "\t<ValidationCacheItem File=\"C:/p/b.zwu\" DateLow=\"4294967295\" DateHigh=\"0\"/>\n"
                  "\t<ValidationCacheItem File=\"C:/P/A.zwu\" DateLow=\"4294967295\" DateHigh=\"4294967295\"/>\n"));
}

TEST(ValidationCache, SaveWritesNothingBeforeLoadAndReportsAFailedWrite)
{
    zatest::TempDir dir;
    ValidationCache unloaded;
    unloaded.SetValidated(za::Path(L"C:/p/a.zwu"));
    unloaded.Save();

    WriteFile(dir.Sub("plain"), "x");
    ValidationCache cache;
    cache.Load(WinPath(dir.Sub("plain/Game.bob.validationcache")));
    testing::internal::CaptureStderr();
    cache.Save();
    const std::string reported = testing::internal::GetCapturedStderr();
    EXPECT_NE(reported.find(dir.Sub("plain/Game.bob.validationcache")), std::string::npos) << reported;
    EXPECT_EQ(FolderEntries(dir.Native()), std::vector<std::string>{"plain"});
}
