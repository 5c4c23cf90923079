#include "base/fs/FileHelp.h"
#include "base/fs/NativePath.h"

#include "common/TempDir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

namespace
{
CStdStr<wchar_t> Wide(const std::string& in_native)
{
    return za::NativePath::FromNative(in_native);
}
} // namespace

TEST(FileHelp, TemporaryFileOutlivesItsObjectUntilDeleted)
{
    zatest::TempDir dir;
    za::Path kept;
    {
        FileHelp::TemporaryFile temp{za::Path(Wide(dir.Native()))};
        ASSERT_NE(temp.GetFileHandle(), nullptr);
        EXPECT_TRUE(temp.GetFile().WriteExact("data", 4));
        kept = temp.GetPath();
        EXPECT_EQ(std::wstring(kept.GetFileExtension()), L".tmp");
    }
    EXPECT_TRUE(kept.IsFile());
    EXPECT_EQ(kept.GetFileSize(), 4u);

    FileHelp::TemporaryFile wav(za::Path(Wide(dir.Native())), L"wav");
    EXPECT_EQ(std::wstring(wav.GetPath().GetFileExtension()), L".wav");
    wav.Close();
    EXPECT_EQ(wav.GetFileHandle(), nullptr);
    wav.Close();
    EXPECT_TRUE(wav.DeleteFileW());
    EXPECT_FALSE(wav.DeleteFileW());
    EXPECT_FALSE(wav.GetPath().Exists());

    FileHelp::TemporaryFile none(za::Path(Wide(dir.Sub("missing"))));
    EXPECT_EQ(none.GetFileHandle(), nullptr);
    EXPECT_FALSE(none.DeleteFileW());
}

TEST(FileHelp, SeparatorsAndTextForms)
{
    CStdStr<wchar_t> text(L"C:\\x\\");
    EXPECT_FALSE(FileHelp::FolderAddBackslash(text));
    EXPECT_EQ(std::wstring(text), L"C:\\x\\");
    text = L"C:\\data/";
    EXPECT_TRUE(FileHelp::FolderAddBackslash(text));
    EXPECT_EQ(std::wstring(text), L"C:\\data\\");

    CStdStr<wchar_t> add(L"C:\\x");
    EXPECT_EQ(std::wstring(FileHelp::PathAddBackslashW(add)), L"C:\\x\\");
    EXPECT_EQ(std::wstring(add), L"C:\\x\\");
    CStdStr<wchar_t> slash(L"a/");
    EXPECT_EQ(std::wstring(FileHelp::PathAddBackslashW(slash)), L"a/\\");
    CStdStr<wchar_t> empty;
    EXPECT_EQ(std::wstring(FileHelp::PathAddBackslashW(empty)), L"");

    EXPECT_EQ(std::wstring(FileHelp::PathRemoveTrailingSeparator(L"C:\\x\\\\")), L"C:\\x\\");
    CStdStr<wchar_t> folder(L"a\\b/");
    FileHelp::FolderRemoveBackslash(folder);
    EXPECT_EQ(std::wstring(folder), L"a\\b");

    CStdStr<wchar_t> messy(L"C:/a//b/");
    EXPECT_TRUE(FileHelp::NormalizeFilePath(messy));
    EXPECT_EQ(std::wstring(messy), L"C:\\a\\b");
    EXPECT_FALSE(FileHelp::NormalizeFilePath(messy));

    EXPECT_EQ(std::wstring(FileHelp::PathGetDirectory(L"C:\\data\\x.wav")), L"C:\\data");
    EXPECT_EQ(std::wstring(FileHelp::PathCombineW(L"C:\\a\\b", L"..\\c")), L"C:\\a\\c");
    EXPECT_EQ(std::wstring(FileHelp::GetFileNameNoExtension(L"C:\\a\\s.wav")), L"s");
    EXPECT_EQ(std::wstring(FileHelp::PathReplaceExtension(L"C:\\a\\s.wav", L"ogg")), L"C:\\a\\s.ogg");
}

TEST(FileHelp, ExtensionOfAView)
{
    const struct
    {
        const wchar_t* text;
        const wchar_t* extension;
    } cases[] = {
        {L"a.b.wav", L".wav"},
        {L"dir.x\\file", L".x\\file"},
        {L".profile", L""},
        {L"", L""},
        {L"x", L""},
    };
    for (const auto& c : cases)
    {
        const std::wstring text(c.text);
        const za::BasicStringView<wchar_t> ext = FileHelp::GetFileExtension(za::BasicStringView<wchar_t>(text));
        EXPECT_EQ(std::wstring(ext.begin(), ext.end()), c.extension);
    }
}

TEST(FileHelp, FileQueries)
{
    zatest::TempDir dir;
    std::ofstream(dir.Sub("f.txt")) << "12345";
    std::ofstream(dir.Sub(".hidden")) << "h";
    EXPECT_EQ(FileHelp::GetFileSize(Wide(dir.Sub("f.txt"))), 5);
    EXPECT_EQ(FileHelp::GetFileSize(Wide(dir.Sub("missing"))), 0);
    EXPECT_FALSE(FileHelp::IsHidden(L""));
    EXPECT_FALSE(FileHelp::IsHidden(Wide(dir.Sub("missing"))));
    EXPECT_TRUE(FileHelp::IsHidden(Wide(dir.Sub(".hidden"))));
    EXPECT_FALSE(FileHelp::IsReadOnly(Wide(dir.Sub("missing"))));
    EXPECT_FALSE(FileHelp::IsReadOnly(Wide(dir.Sub("f.txt"))));
    EXPECT_EQ(std::wstring(FileHelp::ReadTextFile(Wide(dir.Sub("f.txt")).c_str())), L"12345");
    EXPECT_EQ(std::wstring(FileHelp::ReadTextFile(nullptr)), L"");

    std::filesystem::create_directories(dir.Sub("tree/sub"));
    std::ofstream(dir.Sub("tree/sub/r.txt")) << "r";
    ::chmod(dir.Sub("tree/sub/r.txt").c_str(), 0444);
    FileHelp::RemoveReadOnlyFlagRecursive(Wide(dir.Sub("tree")));
    struct stat st{};
    ASSERT_EQ(::stat(dir.Sub("tree/sub/r.txt").c_str(), &st), 0);
    EXPECT_NE(st.st_mode & S_IWUSR, 0u);
    FileHelp::RemoveReadOnlyFlag(Wide(dir.Sub("missing"))); // ignored

    std::vector<CStdStr<wchar_t>> files{L"kept"};
    EXPECT_TRUE(FileHelp::ListDirectoryRecursive(Wide(dir.Sub("tree")).c_str(), files));
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(std::wstring(files[0]), L"kept");
    EXPECT_TRUE(FileHelp::RemoveDirectoryRecursive(Wide(dir.Sub("tree")).c_str()));
    EXPECT_FALSE(std::filesystem::exists(dir.Sub("tree")));
}

TEST(FileHelp, GetFilesRecursiveAddsTheFolderAsPassed)
{
    zatest::TempDir dir;
    std::filesystem::create_directories(dir.Sub("s"));
    std::ofstream(dir.Sub("s/a.wav")) << "a";
    std::ofstream(dir.Sub("b.txt")) << "b";
    std::set<CStdStr<wchar_t>, za::NoCaseStringComp> paths{L"previous"};
    const CStdStr<wchar_t> folder = Wide(dir.Native()) + L"/";
    FileHelp::GetFilesRecursive(folder, paths, L"*.wav");
    EXPECT_TRUE(paths.count(L"previous"));
    EXPECT_TRUE(paths.count(folder));
    EXPECT_TRUE(paths.count(Wide(dir.Native())));
    EXPECT_TRUE(paths.count(Wide(dir.Sub("s"))));
    EXPECT_TRUE(paths.count(Wide(dir.Sub("s")) + L"\\a.wav"));
    EXPECT_EQ(paths.size(), 5u);
}
