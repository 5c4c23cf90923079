#include "base/fs/RecursiveFileOps.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sys/stat.h>
#include <unistd.h>

#include "base/fs/NativePath.h"
#include "base/fs/Path.h"
#include "base/fs/PathChecks.h"
#include "base/strings/Utf8.h"
#include "common/TempDir.h"
#include "common/TestFiles.h"

using zatest::ReadAll;

namespace
{
using Texts = std::vector<CStdStr<wchar_t>>;

CStdStr<wchar_t> NativeToWide(const std::string& in_native)
{
    return za::NativePath::FromNative(in_native);
}

void TouchNative(const std::string& in_native, const std::string& in_content = "x")
{
    std::ofstream(in_native, std::ios::binary) << in_content;
}

bool RecursiveExists(const std::string& in_native)
{
    struct stat st;
    return ::lstat(in_native.c_str(), &st) == 0;
}

TEST(PathChecksTest, SeparatorsAndInvalidCharacters)
{
    EXPECT_TRUE(za::IsPathSeparator(L"\\"));
    EXPECT_TRUE(za::IsPathSeparator(L"/"));
    EXPECT_FALSE(za::IsPathSeparator(L"\\\\"));
    EXPECT_FALSE(za::IsPathSeparator(L""));

    EXPECT_TRUE(za::FileNameHasInvalidCharacters(L"a/b"));
    EXPECT_TRUE(za::FileNameHasInvalidCharacters(L"a:b"));
    EXPECT_FALSE(za::FileNameHasInvalidCharacters(L"a b.wav"));
    EXPECT_FALSE(za::FilePathHasInvalidCharacters(L"C:\\a\\b"));
    EXPECT_TRUE(za::FilePathHasInvalidCharacters(L"C:\\a?"));
    EXPECT_TRUE(za::FilePathHasInvalidCharacters(L"a|b"));
}

TEST(PathChecksTest, BasicFilterRefusesTrivialPathsAndDriveRoots)
{
    const std::pair<const wchar_t*, bool> cases[] = {
        {L"C:\\Data", true}, {L"..\\x", true}, {L"C:\\x", true}, {L"a", true},    {L"", true},     {L"C:\\\\", true},
        {L"..", false},      {L"\\", false},   {L"C:", false},   {L"c:\\", false}, {L"D:/", false}, {L"...", false},
        {L"/./", false},     {L".", false},    {L"./", false},   {L"..\\..", false}, {L"//..", false}, {L"_:", false},
    };
    const CStdStr<wchar_t> expression = LR"(^((\.+(/|\\)*)+|((/|\\)+\.*)+|([A-z]:(/|\\)?))$)";
    for (const auto& [szPath, bPasses] : cases)
    {
        EXPECT_EQ(za::PathFilter::Basic(szPath), bPasses) << za::WideToUtf8(szPath);
        EXPECT_EQ(za::RegexPathFilter(szPath, expression), !bPasses);
    }
    // A long run of dots before a name is answered at once.
    EXPECT_TRUE(za::PathFilter::Basic(CStdStr<wchar_t>(std::wstring(200, L'.') + L"x")));

    EXPECT_TRUE(za::RegexPathFilter(L"C:\\a\\b.wav", LR"(.*\.wav)"));
    EXPECT_FALSE(za::RegexPathFilter(L"C:\\a\\b.WAV", LR"(.*\.wav)"));
    EXPECT_THROW(za::RegexPathFilter(L"a", L"("), std::regex_error);
}

class RecursiveTest : public ::testing::Test
{
protected:
    // top/a.txt, top/b.wav, top/.hidden.wav, top/sub/c.wav, top/sub/deep/d.txt, top/empty/
    void SetUp() override
    {
        ::mkdir(Native("").c_str(), 0777);
        ::mkdir(Native("sub").c_str(), 0777);
        ::mkdir(Native("sub/deep").c_str(), 0777);
        ::mkdir(Native("empty").c_str(), 0777);
        TouchNative(Native("a.txt"), "a");
        TouchNative(Native("b.wav"), "b");
        TouchNative(Native(".hidden.wav"), "h");
        TouchNative(Native("sub/c.wav"), "c");
        TouchNative(Native("sub/deep/d.txt"), "d");
    }

    std::string Native(const std::string& in_rel) const { return in_rel.empty() ? m_dir.Sub("top") : m_dir.Sub("top/" + in_rel); }
    CStdStr<wchar_t> Wide(const std::string& in_rel) const { return NativeToWide(Native(in_rel)); }

    zatest::TempDir m_dir;
};

TEST_F(RecursiveTest, ExistenceTests)
{
    EXPECT_TRUE(za::PathFileExistsW(Wide("sub")));
    EXPECT_FALSE(za::FileExists(Wide("sub")));
    EXPECT_TRUE(za::FileExists(Wide("a.txt")));
    EXPECT_FALSE(za::FileExists(Wide("missing")));
    EXPECT_FALSE(za::PathFileExistsW(Wide("missing")));
}

TEST_F(RecursiveTest, ListsEveryFileBelowAFolder)
{
    Texts files{L"kept"};
    EXPECT_TRUE(za::ListDirectoryRecursive(Wide("") + L"\\", files));
    std::sort(files.begin() + 1, files.end());
    Texts expected{L"kept", Wide(".hidden.wav"), Wide("a.txt"), Wide("b.wav"), Wide("sub\\c.wav"), Wide("sub\\deep\\d.txt")};
    std::sort(expected.begin() + 1, expected.end());
    EXPECT_EQ(files, expected);

    Texts none;
    EXPECT_TRUE(za::ListDirectoryRecursive(Wide("empty"), none));
    EXPECT_TRUE(za::ListDirectoryRecursive(Wide("a.txt"), none));
    EXPECT_TRUE(none.empty());
    EXPECT_FALSE(za::ListDirectoryRecursive(Wide("missing"), none));
}

TEST_F(RecursiveTest, SearchesWithAPatternAndListsEveryFolder)
{
    std::set<CStdStr<wchar_t>> paths;
    EXPECT_TRUE(za::GetFilesRecursive(Wide(""), paths, L"*.wav", false));
    EXPECT_EQ(paths, (std::set<CStdStr<wchar_t>>{Wide(""), Wide("b.wav"), Wide("empty"), Wide("sub"),
                                                  Wide("sub\\c.wav"), Wide("sub\\deep")}));

    std::set<CStdStr<wchar_t>> withHidden;
    EXPECT_TRUE(za::GetFilesRecursive(Wide(""), withHidden, L"*.wav", true));
    EXPECT_EQ(withHidden.count(Wide(".hidden.wav")), 1u);

    std::set<CStdStr<wchar_t>> empty;
    EXPECT_TRUE(za::GetFilesRecursive(Wide("empty"), empty, L"*", false));
    EXPECT_EQ(empty, (std::set<CStdStr<wchar_t>>{Wide("empty")}));
    EXPECT_FALSE(za::GetFilesRecursive(Wide("a.txt"), empty, L"*", false));
    EXPECT_EQ(empty.size(), 1u);

    // A link back up the tree is not entered.
    ASSERT_EQ(::symlink("..", Native("sub/up").c_str()), 0);
    std::set<CStdStr<wchar_t>> looped;
    EXPECT_TRUE(za::GetFilesRecursive(Wide(""), looped, L"*.wav", false));
    EXPECT_EQ(looped.size(), paths.size());
}

TEST_F(RecursiveTest, EnsuresFolderChainsAndRemovesMatchingFiles)
{
    EXPECT_FALSE(za::EnsureDirectoryExists(L""));
    EXPECT_TRUE(za::EnsureDirectoryExists(Wide("new\\x\\y") + L"\\"));
    struct stat st;
    EXPECT_EQ(::stat(Native("new/x/y").c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));

    EXPECT_TRUE(za::RemoveFiles(za::Path(Wide("")), L"*.mp3", false));
    EXPECT_TRUE(za::RemoveFiles(za::Path(Wide("")), L"*.wav", false));
    EXPECT_FALSE(RecursiveExists(Native("b.wav")));
    EXPECT_TRUE(RecursiveExists(Native(".hidden.wav")));
    EXPECT_TRUE(RecursiveExists(Native("sub/c.wav")));
    EXPECT_TRUE(RecursiveExists(Native("a.txt")));
    EXPECT_FALSE(za::RemoveFiles(za::Path(Wide("missing")), L"*", false));
}

TEST_F(RecursiveTest, RemovesATreeExceptWhatTheFilterKeeps)
{
    const CStdStr<wchar_t> kept = Wide("sub\\deep\\d.txt");
    EXPECT_TRUE(za::RemoveDirectoryRecursive(Wide(""), [&kept](const CStdStr<wchar_t>& in_path) { return in_path != kept; }));
    EXPECT_TRUE(RecursiveExists(Native("sub/deep/d.txt")));
    EXPECT_FALSE(RecursiveExists(Native("sub/c.wav")));
    EXPECT_FALSE(RecursiveExists(Native("empty")));
    EXPECT_FALSE(RecursiveExists(Native("a.txt")));
    EXPECT_FALSE(RecursiveExists(Native(".hidden.wav")));

    EXPECT_FALSE(za::RemoveDirectoryRecursive(Wide(""), [](const CStdStr<wchar_t>&) { return false; }));
    EXPECT_TRUE(za::RemoveDirectoryRecursive(Wide(""), za::PathTextFilter()));
    EXPECT_FALSE(RecursiveExists(Native("")));
    EXPECT_FALSE(za::RemoveDirectoryRecursive(Wide(""), za::PathTextFilter()));
}

TEST_F(RecursiveTest, RemovingATreeNeverFollowsLinksOutOfIt)
{
    const std::string outside = m_dir.Sub("outside");
    ::mkdir(outside.c_str(), 0777);
    TouchNative(outside + "/precious.txt", "keep");
    ASSERT_EQ(::symlink(outside.c_str(), Native("sub/linkdir").c_str()), 0);
    ASSERT_EQ(::symlink((outside + "/precious.txt").c_str(), Native("linkfile").c_str()), 0);
    ASSERT_EQ(::symlink("nowhere", Native("dangling").c_str()), 0);

    EXPECT_TRUE(za::RemoveDirectoryRecursive(Wide(""), za::PathTextFilter()));
    EXPECT_FALSE(RecursiveExists(Native("")));
    EXPECT_EQ(ReadAll(outside + "/precious.txt"), "keep");

    // A top folder that is itself a link: only the link goes.
    const std::string link = m_dir.Sub("toplink");
    ASSERT_EQ(::symlink(outside.c_str(), link.c_str()), 0);
    EXPECT_TRUE(za::RemoveDirectoryRecursive(NativeToWide(link), za::PathTextFilter()));
    EXPECT_FALSE(RecursiveExists(link));
    EXPECT_EQ(ReadAll(outside + "/precious.txt"), "keep");

    // A file given as the folder is deleted.
    EXPECT_TRUE(za::RemoveDirectoryRecursive(NativeToWide(outside + "/precious.txt"), za::PathTextFilter()));
    EXPECT_FALSE(RecursiveExists(outside + "/precious.txt"));
}

TEST_F(RecursiveTest, CopiesATreeWithFilterAndHiddenChoice)
{
    const std::string outside = m_dir.Sub("secret.txt");
    TouchNative(outside, "secret");
    ASSERT_EQ(::symlink(outside.c_str(), Native("out.txt").c_str()), 0);
    ASSERT_EQ(::symlink("a.txt", Native("in.txt").c_str()), 0);

    const std::string dest = m_dir.Sub("copy/of/top");
    auto noTxtInSub = [this](const CStdStr<wchar_t>& in_path) { return in_path != Wide("sub\\deep\\d.txt"); };
    EXPECT_TRUE(za::CopyFilesRecursive(Wide(""), NativeToWide(dest), noTxtInSub, false));
    EXPECT_EQ(ReadAll(dest + "/a.txt"), "a");
    EXPECT_EQ(ReadAll(dest + "/sub/c.wav"), "c");
    EXPECT_EQ(ReadAll(dest + "/in.txt"), "a");
    EXPECT_FALSE(RecursiveExists(dest + "/out.txt"));
    EXPECT_FALSE(RecursiveExists(dest + "/.hidden.wav"));
    EXPECT_FALSE(RecursiveExists(dest + "/sub/deep"));
    EXPECT_FALSE(RecursiveExists(dest + "/empty"));

    // Into an existing destination, hidden files included, replacing files.
    TouchNative(dest + "/a.txt", "old");
    EXPECT_TRUE(za::CopyFilesRecursive(Wide(""), NativeToWide(dest), za::PathTextFilter(), true));
    EXPECT_EQ(ReadAll(dest + "/a.txt"), "a");
    EXPECT_EQ(ReadAll(dest + "/.hidden.wav"), "h");
    EXPECT_EQ(ReadAll(dest + "/sub/deep/d.txt"), "d");

    EXPECT_FALSE(za::CopyFilesRecursive(Wide("missing"), NativeToWide(dest), za::PathTextFilter(), false));
}

TEST_F(RecursiveTest, AFolderThatCannotBeOpenedMidWalkThrows)
{
    ASSERT_EQ(::chmod(Native("sub/deep").c_str(), 0), 0);
    auto throwsMidWalk = [this] {
        bool bOk = true;
        Texts files;
        try
        {
            za::ListDirectoryRecursive(Wide(""), files);
            bOk = false;
        }
        catch (const std::filesystem::filesystem_error&)
        {
        }
        try
        {
            za::CopyFilesRecursive(Wide(""), NativeToWide(m_dir.Sub("dest")), za::PathTextFilter(), false);
            bOk = false;
        }
        catch (const std::filesystem::filesystem_error&)
        {
        }
        // The destination made before the walk stays; the steps after it never ran.
        return bOk && RecursiveExists(m_dir.Sub("dest")) && !RecursiveExists(m_dir.Sub("dest/a.txt"));
    };
    if (::geteuid() != 0)
        EXPECT_TRUE(throwsMidWalk());
    else
    {
        // Permissions do not bind root: check as an unprivileged user.
        ASSERT_EQ(::chmod(m_dir.Native().c_str(), 0777), 0);
        EXPECT_EXIT(
            {
                if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                    std::_Exit(2);
                std::_Exit(throwsMidWalk() ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "");
    }
    ::chmod(Native("sub/deep").c_str(), 0777);
}
} // namespace
