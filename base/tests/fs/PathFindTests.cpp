#include "base/fs/PathFind.h"

#include <fcntl.h>
#include <fstream>
#include <map>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "base/fs/FileInfo.h"
#include "base/fs/FolderSearch.h"
#include "base/fs/NativePath.h"
#include "base/strings/Utf8.h"
#include "common/TempDir.h"

namespace
{
CStdStr<wchar_t> ToWide(const std::string& in_native)
{
    return za::NativePath::FromNative(in_native);
}

void Touch(const std::string& in_native, const std::string& in_content = "x")
{
    std::ofstream(in_native, std::ios::binary) << in_content;
}

std::vector<CStdStr<wchar_t>> Drain(za::PathFind& io_find)
{
    std::vector<CStdStr<wchar_t>> paths;
    while (io_find.HasNext())
        paths.push_back(io_find.Next().GetFullPath());
    return paths;
}

class PathFindTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* szName : {"a.wav", "B.WAV", "c.txt", ".b.wav", "noext", "d.wave"})
            Touch(m_dir.Sub(szName));
        ::mkdir(m_dir.Sub("sub").c_str(), 0777);
    }

    CStdStr<wchar_t> Wide(const std::string& in_name) const { return ToWide(m_dir.Sub(in_name)); }

    zatest::TempDir m_dir;
};

TEST_F(PathFindTest, MatchesWithoutCaseInSortedOrder)
{
    za::PathFind find(Wide("*.wav"), false);
    EXPECT_EQ(Drain(find), (std::vector<CStdStr<wchar_t>>{Wide("a.wav"), Wide("B.WAV")}));

    za::PathFind hidden(Wide("*.WAV"), true);
    EXPECT_EQ(Drain(hidden), (std::vector<CStdStr<wchar_t>>{Wide(".b.wav"), Wide("a.wav"), Wide("B.WAV")}));

    // Never '.' or '..'; folders are entries too; "*.*" takes names without a dot.
    za::PathFind all(Wide("*.*"), false);
    EXPECT_EQ(Drain(all), (std::vector<CStdStr<wchar_t>>{Wide("a.wav"), Wide("B.WAV"), Wide("c.txt"), Wide("d.wave"),
                                                         Wide("noext"), Wide("sub")}));

    za::PathFind one(Wide("C.TXT"), false);
    EXPECT_EQ(Drain(one), (std::vector<CStdStr<wchar_t>>{Wide("c.txt")}));
}

TEST_F(PathFindTest, NothingMatchedGivesNoEntries)
{
    for (const std::string& pattern : {std::string("*.mp3"), std::string("missing/*"), std::string("sub/*")})
    {
        za::PathFind find(Wide(pattern), true);
        EXPECT_FALSE(find.HasNext()) << pattern;
        EXPECT_TRUE(find.Next().IsEmpty()) << pattern;
        EXPECT_FALSE(find.HasNext()) << pattern;
    }
}

TEST_F(PathFindTest, ACopyWalksOnItsOwn)
{
    za::PathFind find(Wide("*.wav"), false);
    EXPECT_EQ(find.Next().GetFullPath(), Wide("a.wav"));
    za::PathFind copy(find);
    EXPECT_EQ(Drain(find), (std::vector<CStdStr<wchar_t>>{Wide("B.WAV")}));
    EXPECT_EQ(Drain(copy), (std::vector<CStdStr<wchar_t>>{Wide("B.WAV")}));
}

TEST(WildcardTest, MatchesLikeWindows)
{
    struct Case
    {
        const wchar_t* szName;
        const wchar_t* szPattern;
        bool bMatch;
    };
    const Case cases[] = {
        {L"abc", L"a?c", true},   {L"ac", L"a?c", false},     {L"ABC", L"a*", true},     {L"abc", L"*", true},
        {L"abc", L"*.*", true},   {L"a.b.c", L"*.c", true},   {L"a.b", L"*.c", false},   {L"abc", L"abc.*", true},
        {L"abc", L"*.", true},    {L"a.c", L"*.", false},     {L"aXbXc", L"a*b*c", true}, {L"ab", L"a*b*c", false},
        {L"", L"*", true},        {L"x.wav", L"*.WAV", true}, {L"x.wave", L"*.wav", false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(za::WildcardMatch(c.szName, std::wcslen(c.szName), c.szPattern, std::wcslen(c.szPattern)), c.bMatch)
            << za::WideToUtf8(c.szName) << " ~ " << za::WideToUtf8(c.szPattern);
    }
}

// A search for names and kinds gives the entries, order and kind bits of a full search
// (links followed, a dangling link reported as itself), whatever it reads from the listing.
TEST(FolderSearchTest, KindDetailKeepsTheEntriesAndKindsOfAFullSearch)
{
    zatest::TempDir dir;
    Touch(dir.Sub("b.zwu"));
    Touch(dir.Sub("ReadOnly.zwu"));
    ::chmod(dir.Sub("ReadOnly.zwu").c_str(), 0444);
    Touch(dir.Sub(".hidden"));
    ::mkdir(dir.Sub("Folder").c_str(), 0777);
    ::mkdir(dir.Sub(".svn").c_str(), 0777);
    ASSERT_EQ(::symlink("Folder", dir.Sub("LinkToFolder").c_str()), 0);
    ASSERT_EQ(::symlink("b.zwu", dir.Sub("LinkToFile").c_str()), 0);
    ASSERT_EQ(::symlink("missing", dir.Sub("Dangling").c_str()), 0);

    const auto list = [&dir](za::FindDetail in_detail) {
        std::vector<std::pair<CStdStr<wchar_t>, std::uint32_t>> entries;
        za::FindData data;
        constexpr std::uint32_t kKindBits =
            za::kFileAttributeDirectory | za::kFileAttributeReparsePoint | za::kFileAttributeHidden;
        for (auto pSearch = za::FolderSearch::Start((ToWide(dir.Native()) + L"\\*").c_str(), data, in_detail);
             pSearch;)
        {
            entries.emplace_back(data.name, data.uAttributes & kKindBits);
            if (!pSearch->Next(data))
                break;
        }
        return entries;
    };
    const auto kinds = list(za::FindDetail::Kind);
    EXPECT_EQ(kinds, list(za::FindDetail::Full));

    const std::map<std::wstring, std::uint32_t> expected = {
        {L"b.zwu", 0},
        {L"ReadOnly.zwu", 0},
        {L".hidden", za::kFileAttributeHidden},
        {L"Folder", za::kFileAttributeDirectory},
        {L".svn", za::kFileAttributeDirectory | za::kFileAttributeHidden},
        {L"LinkToFolder", za::kFileAttributeDirectory | za::kFileAttributeReparsePoint},
        {L"LinkToFile", za::kFileAttributeReparsePoint},
        {L"Dangling", za::kFileAttributeReparsePoint},
    };
    for (const auto& [name, attributes] : kinds)
    {
        if (name == L"." || name == L"..")
            continue;
        const auto it = expected.find(std::wstring(name.c_str()));
        ASSERT_NE(it, expected.end()) << za::WideToUtf8(name.c_str());
        EXPECT_EQ(attributes, it->second) << za::WideToUtf8(name.c_str());
    }
    EXPECT_EQ(kinds.size(), expected.size() + 2);
}

TEST(FileInfoTest, ReportsWholeSecondsAndSize)
{
    zatest::TempDir dir;
    const std::string file = dir.Sub("f.bin");
    Touch(file, "12345");
    const struct timespec times[2] = {{3, 0}, {1, 900000000}};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);

    const za::FileInfo info = za::GetFileInfo(ToWide(file));
    EXPECT_EQ(info.lastWriteTime, 1);
    EXPECT_EQ(info.lastAccessTime, 3);
    EXPECT_EQ(info.size, 5u);
    // First match of a wildcard name.
    EXPECT_EQ(za::GetFileInfo(ToWide(dir.Sub("*.bin"))).size, 5u);

    const za::FileInfo missing = za::GetFileInfo(ToWide(dir.Sub("missing")));
    EXPECT_EQ(missing.lastWriteTime, 0);
    EXPECT_EQ(missing.size, 0u);
    EXPECT_EQ(missing.creationTime, 0);
    EXPECT_EQ(missing.lastAccessTime, 0);
}

TEST(FileInfoTest, WalksSubFoldersFirstAndSkipsDotFolders)
{
    zatest::TempDir dir;
    ::mkdir(dir.Sub("sub").c_str(), 0777);
    ::mkdir(dir.Sub(".git").c_str(), 0777);
    Touch(dir.Sub("x.txt"));
    Touch(dir.Sub("sub/y.txt"));
    Touch(dir.Sub(".git/z.txt"));
    // A link back up the tree must not make the walk endless.
    ASSERT_EQ(::symlink("..", dir.Sub("sub/up").c_str()), 0);

    const CStdStr<wchar_t> top = ToWide(dir.Native());
    std::vector<CStdStr<wchar_t>> seen;
    za::GetFilesInfo(
        top, [&seen](const CStdStr<wchar_t>& in_path, const za::FileInfo&) { seen.push_back(in_path); },
        za::FileNameFilter());
    EXPECT_EQ(seen, (std::vector<CStdStr<wchar_t>>{top + L"\\sub\\y.txt", top + L"\\x.txt"}));

    seen.clear();
    za::GetFilesInfo(
        top + L"\\missing", [&seen](const CStdStr<wchar_t>& in_path, const za::FileInfo&) { seen.push_back(in_path); },
        za::FileNameFilter());
    EXPECT_TRUE(seen.empty());
}

TEST(FileInfoTest, ExtensionFilterIsExactAndCaseSensitive)
{
    zatest::TempDir dir;
    for (const char* szName : {"a.wav", "b.tar.wav", "c.WAV", "d.wave", ".wav"})
        Touch(dir.Sub(szName));
    const CStdStr<wchar_t> top = ToWide(dir.Native());

    za::FileInfoMap files;
    za::GetFilesInfo(top, files, CStdStr<wchar_t>(L".wav"));
    std::vector<CStdStr<wchar_t>> keys;
    for (const auto& entry : files)
        keys.push_back(entry.first);
    EXPECT_EQ(keys, (std::vector<CStdStr<wchar_t>>{top + L"\\.wav", top + L"\\a.wav", top + L"\\b.tar.wav"}));
    EXPECT_EQ(files[top + L"\\a.wav"].size, 1u);

    za::FileInfoMap filtered;
    za::GetFilesInfo(top, filtered, [](za::BasicStringView<wchar_t> in_name) { return in_name.size() == 5; });
    EXPECT_EQ(filtered.size(), 2u); // a.wav, c.WAV
}
} // namespace
