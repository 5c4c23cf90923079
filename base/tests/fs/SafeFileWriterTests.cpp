#include "base/fs/SafeFileWriter.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "base/fs/NativePath.h"
#include "common/TempDir.h"
#include "common/TestFiles.h"

namespace fs = std::filesystem;

using zatest::ReadAll;

namespace
{
size_t EntryCount(const std::string& in_folder)
{
    return static_cast<size_t>(std::distance(fs::directory_iterator(in_folder), fs::directory_iterator()));
}
} // namespace

TEST(SafeFileWriter, ReplacesTheTargetOnlyOnCommit)
{
    zatest::TempDir dir;
    const std::string target = dir.Sub("work.zwu");
    { std::ofstream(target) << "old"; }
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const za::Path path(za::NativePath::FromNative(target));

    {
        za::SafeFileWriter writer;
        ASSERT_TRUE(writer.Open(path));
        ASSERT_TRUE(writer.Write("new text", 8));
        EXPECT_EQ(ReadAll(target), "old"); // untouched while writing
        ASSERT_TRUE(writer.Commit());
    }
    EXPECT_EQ(ReadAll(target), "new text");
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(EntryCount(dir.Native()), 1u); // no temporary file left

    {
        za::SafeFileWriter writer;
        ASSERT_TRUE(writer.Open(path));
        writer.Write("abandoned", 9);
    } // destroyed without Commit
    EXPECT_EQ(ReadAll(target), "new text");
    EXPECT_EQ(EntryCount(dir.Native()), 1u);
}

TEST(SafeFileWriter, FailuresAreReportedAndLeaveTheTarget)
{
    zatest::TempDir dir;
    za::SafeFileWriter writer;
    EXPECT_FALSE(writer.Open(za::Path(za::NativePath::FromNative(dir.Sub("missing/folder/x.txt")))));
    EXPECT_FALSE(writer.Open(za::Path(L"Q:\\no\\mapping.txt")));
    EXPECT_FALSE(writer.Commit());

    const std::string target = dir.Sub("kept.txt");
    { std::ofstream(target) << "kept"; }
    ASSERT_TRUE(writer.Open(za::Path(za::NativePath::FromNative(target))));
    writer.Write("x", 1);
    writer.MarkFailed();
    EXPECT_FALSE(writer.Commit());
    EXPECT_EQ(ReadAll(target), "kept");
    EXPECT_EQ(EntryCount(dir.Native()), 1u);
}

TEST(SafeFileWriter, SyncToDiskTakesFilesAndFolders)
{
    zatest::TempDir dir;
    const std::string file = dir.Sub("copy.zwu");
    { std::ofstream(file) << "copied"; }
    EXPECT_TRUE(za::SyncToDisk(za::Path(za::NativePath::FromNative(file))));
    EXPECT_TRUE(za::SyncToDisk(za::Path(za::NativePath::FromNative(dir.Native()))));
    EXPECT_FALSE(za::SyncToDisk(za::Path(za::NativePath::FromNative(dir.Sub("missing")))));
    EXPECT_FALSE(za::SyncToDisk(za::Path(L"Q:\\no\\mapping")));
}
