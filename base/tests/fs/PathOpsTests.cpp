#include "base/fs/Path.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/IProgress.h"
#include "base/fs/NativePath.h"
#include "common/TempDir.h"
#include "common/TestFiles.h"
#include "common/TestText.h"

using za::Path;
using zatest::U8;

using zatest::ReadAll;
using zatest::WriteAll;

namespace
{
bool NativeExists(const std::string& in_native)
{
    struct stat st;
    return ::lstat(in_native.c_str(), &st) == 0;
}

// A scratch folder seen through Windows-form paths under Z:.
class PathOps : public ::testing::Test
{
protected:
    Path At(const std::string& in_relative) const
    {
        return Path(za::NativePath::FromNative(m_dir.Sub(in_relative)));
    }
    std::string Native(const std::string& in_relative) const { return m_dir.Sub(in_relative); }

    zatest::TempDir m_dir;
};

class RecordingProgress : public IProgress
{
public:
    void SetCurrentOperationName(const wchar_t*) override {}
    void ClearCurrentOperationName() override {}
    void SetRange(std::uint32_t in_uLow, std::uint32_t in_uHigh) override { m_ranges.push_back({in_uLow, in_uHigh}); }
    void NotifyProgress(std::uint32_t in_uPosition) override { m_positions.push_back(in_uPosition); }
    bool IsCancelled() override { return false; }
    void ErrorMessage(const wchar_t*, int) override {}

    std::vector<std::pair<std::uint32_t, std::uint32_t>> m_ranges;
    std::vector<std::uint32_t> m_positions;
};

constexpr int kEINVAL = EINVAL;
} // namespace

TEST_F(PathOps, Queries)
{
    WriteAll(Native("f.bin"), "12345");
    ASSERT_EQ(::mkdir(Native("d").c_str(), 0755), 0);

    const Path file = At("f.bin"), folder = At("d"), missing = At("nothing");
    EXPECT_TRUE(file.Exists());
    EXPECT_TRUE(file.IsFile());
    EXPECT_FALSE(file.IsDirectory());
    EXPECT_TRUE(folder.Exists());
    EXPECT_TRUE(folder.DirectoryExists());
    EXPECT_FALSE(folder.FileExists());
    EXPECT_FALSE(missing.Exists());
    EXPECT_FALSE(missing.IsFile());
    EXPECT_FALSE(missing.IsDirectory());
    EXPECT_FALSE(missing.IsHidden());
    EXPECT_FALSE(Path().IsHidden());
    EXPECT_FALSE(Path().Exists());

    EXPECT_EQ(file.GetFileSize(), 5u);
    EXPECT_EQ(missing.GetFileSize(), 0u);
    EXPECT_EQ(missing.GetLastWriteTime(), -1);
    const struct timespec times[2] = {{10, 0}, {10, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, Native("f.bin").c_str(), times, 0), 0);
    EXPECT_EQ(file.GetLastWriteTime(), 10);

    EXPECT_TRUE(file.IsEquivalent(At("d\\..\\f.bin")));
    EXPECT_FALSE(file.IsEquivalent(folder));
    EXPECT_FALSE(missing.IsEquivalent(missing));

    // Read-only is the absence of the owner's write permission.
    EXPECT_FALSE(file.IsReadOnly());
    ASSERT_EQ(::chmod(Native("f.bin").c_str(), 0464), 0);
    EXPECT_TRUE(file.IsReadOnly());
    Path writable = file;
    EXPECT_TRUE(writable.RemoveReadOnlyStatus());
    EXPECT_FALSE(file.IsReadOnly());
    Path gone = missing;
    EXPECT_TRUE(gone.RemoveReadOnlyStatus());
}

TEST_F(PathOps, CaseFallbackReachesFilesFromCaseInsensitiveProjects)
{
    ASSERT_EQ(::mkdir(Native("Originals").c_str(), 0755), 0);
    WriteAll(Native("Originals/Kick.WAV"), "abc");
    const Path other = At("originals\\KICK.wav");
    EXPECT_TRUE(other.FileExists());
    EXPECT_EQ(other.GetFileSize(), 3u);

    // Folders created below an existing folder of other case go inside it.
    std::error_condition condition;
    EXPECT_TRUE(At("ORIGINALS\\sfx\\loops").CreateDirectories(&condition));
    EXPECT_EQ(condition.value(), 0);
    EXPECT_TRUE(NativeExists(Native("Originals/sfx/loops")));
    EXPECT_FALSE(NativeExists(Native("ORIGINALS")));
}

TEST_F(PathOps, RemoveSingleAndRecursive)
{
    ASSERT_EQ(::mkdir(Native("tree").c_str(), 0755), 0);
    ASSERT_EQ(::mkdir(Native("tree/sub").c_str(), 0755), 0);
    WriteAll(Native("tree/a.txt"), "a");
    WriteAll(Native("tree/sub/b.txt"), "b");
    WriteAll(Native("file.txt"), "f");
    ASSERT_EQ(::mkdir(Native("empty").c_str(), 0755), 0);

    EXPECT_FALSE(At("tree").Remove(false));
    EXPECT_TRUE(NativeExists(Native("tree/sub/b.txt")));
    EXPECT_TRUE(At("tree").Remove(true));
    EXPECT_FALSE(NativeExists(Native("tree")));

    EXPECT_TRUE(At("file.txt").Remove(true));
    EXPECT_FALSE(NativeExists(Native("file.txt")));
    EXPECT_TRUE(At("empty").Remove(false));
    EXPECT_FALSE(At("missing").Remove(false));
    EXPECT_FALSE(At("missing").Remove(true));
}

TEST_F(PathOps, RecursiveRemoveNeverFollowsLinksOutOfTheTree)
{
    ASSERT_EQ(::mkdir(Native("outside").c_str(), 0755), 0);
    WriteAll(Native("outside/keep.txt"), "precious");
    ASSERT_EQ(::mkdir(Native("tree").c_str(), 0755), 0);
    ASSERT_EQ(::mkdir(Native("tree/sub").c_str(), 0755), 0);
    WriteAll(Native("tree/sub/x.txt"), "x");
    ASSERT_EQ(::symlink(Native("outside").c_str(), Native("tree/sub/link").c_str()), 0);
    ASSERT_EQ(::symlink(Native("outside/keep.txt").c_str(), Native("tree/filelink").c_str()), 0);

    EXPECT_TRUE(At("tree").Remove(true));
    EXPECT_FALSE(NativeExists(Native("tree")));
    EXPECT_EQ(ReadAll(Native("outside/keep.txt")), "precious");

    // The path itself a link to a folder: the link goes, the folder stays.
    ASSERT_EQ(::symlink(Native("outside").c_str(), Native("dirlink").c_str()), 0);
    EXPECT_TRUE(At("dirlink").Remove(true));
    EXPECT_FALSE(NativeExists(Native("dirlink")));
    EXPECT_EQ(ReadAll(Native("outside/keep.txt")), "precious");
}

TEST_F(PathOps, CopyFile)
{
    WriteAll(Native("src.wav"), "new content");
    const struct timespec times[2] = {{1000, 0}, {1000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, Native("src.wav").c_str(), times, 0), 0);
    WriteAll(Native("dst.wav"), "old content that is longer");

    RecordingProgress progress;
    std::error_condition condition(99, std::generic_category());
    EXPECT_TRUE(At("src.wav").Copy(At("dst.wav"), &progress, &condition));
    EXPECT_EQ(ReadAll(Native("dst.wav")), "new content");
    EXPECT_EQ(At("dst.wav").GetLastWriteTime(), 1000);
    ASSERT_EQ(progress.m_ranges.size(), 1u);
    EXPECT_EQ(progress.m_ranges[0], std::make_pair(0u, 11u));
    ASSERT_FALSE(progress.m_positions.empty());
    EXPECT_EQ(progress.m_positions.front(), 0u);
    EXPECT_EQ(progress.m_positions.back(), 11u);

    // Missing folders of the destination are created.
    EXPECT_TRUE(At("src.wav").Copy(At("a\\b\\c.wav")));
    EXPECT_EQ(ReadAll(Native("a/b/c.wav")), "new content");

    // A file copied onto itself stays whole.
    condition = {};
    EXPECT_FALSE(At("src.wav").Copy(At("SRC.wav"), nullptr, &condition));
    EXPECT_NE(condition.value(), 0);
    EXPECT_EQ(ReadAll(Native("src.wav")), "new content");
}

TEST_F(PathOps, CopyEdges)
{
    std::error_condition condition;
    EXPECT_FALSE(At("missing").Copy(At("x"), nullptr, &condition));
    EXPECT_EQ(condition, std::error_condition(ENOENT, std::generic_category()));

    WriteAll(Native("f"), "f");
    condition = {};
    EXPECT_FALSE(At("f").Copy(Path(L"bare.txt"), nullptr, &condition));
    EXPECT_EQ(condition, std::error_condition(kEINVAL, std::generic_category()));

    // A folder copies as an empty folder.
    ASSERT_EQ(::mkdir(Native("folder").c_str(), 0755), 0);
    WriteAll(Native("folder/inner"), "i");
    EXPECT_TRUE(At("folder").Copy(At("copy")));
    EXPECT_TRUE(At("copy").IsDirectory());
    EXPECT_FALSE(NativeExists(Native("copy/inner")));
}

TEST_F(PathOps, CreateDirectory)
{
    std::error_condition condition;
    EXPECT_FALSE(At("a\\b").CreateDirectoryW(&condition));
    EXPECT_EQ(condition, std::error_condition(kEINVAL, std::generic_category()));
    EXPECT_FALSE(NativeExists(Native("a")));

    EXPECT_TRUE(At("a\\b").CreateDirectories(&condition));
    EXPECT_EQ(condition.value(), 0);
    EXPECT_TRUE(At("a\\b").IsDirectory());

    condition = std::error_condition(99, std::generic_category());
    EXPECT_TRUE(At("a\\b").CreateDirectoryW(&condition));
    EXPECT_EQ(condition.value(), 0);
    EXPECT_TRUE(At("a\\c").CreateDirectoryW(&condition));
    EXPECT_TRUE(At("a\\c").IsDirectory());

    EXPECT_FALSE(At("a\\x*y").CreateDirectoryW(&condition));
    EXPECT_EQ(condition.value(), kEINVAL);
    EXPECT_FALSE(At("a\\x*y\\z").CreateDirectories(&condition));
    EXPECT_EQ(condition.value(), kEINVAL);
    EXPECT_FALSE(Path().CreateDirectories(&condition));
    EXPECT_EQ(condition.value(), kEINVAL);

    WriteAll(Native("file"), "");
    condition = std::error_condition(99, std::generic_category());
    EXPECT_TRUE(At("file").CreateDirectories(&condition));
    EXPECT_EQ(condition, std::error_condition(0, std::generic_category()));
    EXPECT_FALSE(At("file\\sub").CreateDirectories(&condition));
    EXPECT_NE(condition.value(), 0);
    // Paths on drives without a mapping create nothing.
    EXPECT_FALSE(Path(L"C:\\zorrin-never\\x").CreateDirectories(&condition));
}

TEST_F(PathOps, HiddenStatus)
{
    WriteAll(Native(".cache"), "");
    EXPECT_TRUE(At(".cache").IsHidden());
    EXPECT_TRUE(At(".cache").SetHiddenStatus(true));

    WriteAll(Native("plain"), "");
    Path plain = At("plain");
    EXPECT_FALSE(plain.IsHidden());
    if (!plain.SetHiddenStatus(true))
        GTEST_SKIP() << "no user extended attributes on this file system";
    EXPECT_TRUE(plain.IsHidden());
    EXPECT_TRUE(plain.SetHiddenStatus(true));
    EXPECT_TRUE(plain.SetHiddenStatus(false));
    EXPECT_FALSE(plain.IsHidden());
    EXPECT_FALSE(At("missing").SetHiddenStatus(true));
}

TEST_F(PathOps, MoveRenamesReplacesAndChangesCase)
{
    WriteAll(Native("a.txt"), "a");
    WriteAll(Native("b.txt"), "b");
    EXPECT_TRUE(At("a.txt").Move(At("b.txt")));
    EXPECT_EQ(ReadAll(Native("b.txt")), "a");
    EXPECT_FALSE(NativeExists(Native("a.txt")));

    // A case-only rename keeps one file under the new name.
    EXPECT_TRUE(At("b.txt").Move(At("B.txt")));
    EXPECT_TRUE(NativeExists(Native("B.txt")));
    EXPECT_FALSE(NativeExists(Native("b.txt")));

    // A destination that exists with other case is the one replaced.
    WriteAll(Native("c.txt"), "c");
    EXPECT_TRUE(At("c.txt").Move(At("b.TXT")));
    EXPECT_EQ(ReadAll(Native("B.txt")), "c");
    EXPECT_FALSE(NativeExists(Native("b.TXT")));

    EXPECT_FALSE(At("missing").Move(At("x")));
}

TEST_F(PathOps, CurrentFolderAndFileDirectory)
{
    const Path saved = Path::GetCurrent();
    ASSERT_FALSE(saved.IsEmpty());
    ASSERT_EQ(::mkdir(Native("work").c_str(), 0755), 0);
    ASSERT_TRUE(Path::SetCurrent(At("work")));
    EXPECT_TRUE(Path::GetCurrent().IsEquivalent(At("work")));
    EXPECT_EQ(U8(Path::GetCurrent().GetFullPath().substr(0, 3)), "Z:\\");
    WriteAll(Native("work/rel.txt"), "r");
    EXPECT_TRUE(Path(L"rel.txt").FileExists());
    EXPECT_TRUE(Path::SetCurrent(saved));
    EXPECT_FALSE(Path::SetCurrent(At("missing")));

    EXPECT_EQ(At("work").GetFileDirectory(false), At("work").GetFullPath());
    EXPECT_EQ(At("work\\rel.txt").GetDirectory(true), At("work").GetFullPath() + L"\\");
    EXPECT_EQ(U8(Path(L"C:\\data\\x.wav").GetFileDirectory(false)), "C:\\data");
    EXPECT_EQ(U8(Path().GetFileDirectory(true)), "");
}

TEST_F(PathOps, RelativePaths)
{
    struct Case
    {
        const wchar_t* m_path;
        const wchar_t* m_base;
        const char* m_expected;
    };
    const Case cases[] = {
        {L"C:\\p\\a\\b.wav", L"C:\\p", "a\\b.wav"},    {L"C:\\p\\a\\b.wav", L"C:\\p\\x", "..\\a\\b.wav"},
        {L"C:\\p\\a\\b.wav", L"D:\\p", ""},            {L"C:\\p\\a\\b.wav", L"", "C:\\p\\a\\b.wav"},
        {L"C:\\p", L"C:\\p", "."},                     {L"C:\\p", L"C:\\p\\q\\r", "..\\.."},
        {L"C:\\p\\x", L"p", ""},                       {L"C:/p/./q/../r", L"C:\\p", "r"},
        {L"a\\b", L"a\\c", "..\\b"},                   {L"C:\\x:y\\z", L"C:\\", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(U8(Path(c.m_path).GetPathRelative(Path(c.m_base))), c.m_expected) << U8(c.m_path) << " from " << U8(c.m_base);

    // On disk, links are resolved before the comparison.
    ASSERT_EQ(::mkdir(Native("proj").c_str(), 0755), 0);
    ASSERT_EQ(::mkdir(Native("proj/Originals").c_str(), 0755), 0);
    WriteAll(Native("proj/Originals/k.wav"), "");
    ASSERT_EQ(::symlink(Native("proj").c_str(), Native("alias").c_str()), 0);
    EXPECT_EQ(U8(At("alias\\Originals\\k.wav").GetPathRelative(At("proj"))), "Originals\\k.wav");
    EXPECT_EQ(U8(At("proj\\Originals\\new\\n.wav").GetPathRelative(At("alias"))), "Originals\\new\\n.wav");

    Path path = At("proj\\Originals\\k.wav");
    path.MakePathRelative(At("proj"));
    EXPECT_EQ(U8(path.GetFullPath()), "Originals\\k.wav");
    Path other(L"C:\\p");
    other.MakePathRelative(Path(L"D:\\q"));
    EXPECT_EQ(U8(other.GetFullPath()), "C:\\p");
}

TEST_F(PathOps, MoveAcrossFileSystemsCopiesTheFile)
{
    struct stat shm, tmp;
    char pattern[] = "/dev/shm/zorrin-move-XXXXXX";
    if (::stat("/dev/shm", &shm) != 0 || ::stat(m_dir.Native().c_str(), &tmp) != 0 || shm.st_dev == tmp.st_dev
        || ::mkdtemp(pattern) == nullptr)
        GTEST_SKIP() << "no second file system to move to";
    const std::string other = pattern;

    WriteAll(Native("m.wav"), "payload");
    const Path dest(za::NativePath::FromNative(other + "/m.wav"));
    EXPECT_TRUE(At("m.wav").Move(dest));
    EXPECT_EQ(ReadAll(other + "/m.wav"), "payload");
    EXPECT_FALSE(NativeExists(Native("m.wav")));

    // A folder is not carried across, and stays where it was.
    ASSERT_EQ(::mkdir(Native("folder").c_str(), 0755), 0);
    EXPECT_FALSE(At("folder").Move(Path(za::NativePath::FromNative(other + "/folder"))));
    EXPECT_TRUE(NativeExists(Native("folder")));

    ::unlink((other + "/m.wav").c_str());
    ::rmdir(other.c_str());
}
