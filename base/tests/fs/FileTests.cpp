#include "base/fs/File.h"

#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/fs/NativePath.h"
#include "base/fs/Path.h"
#include "base/system/LastError.h"
#include "common/TempDir.h"
#include "common/TestFiles.h"

using zatest::ReadAll;
using zatest::WriteAll;

namespace
{
za::Path ToPath(const std::string& in_native)
{
    return za::Path(za::NativePath::FromNative(in_native));
}

bool ExistsNative(const std::string& in_native)
{
    struct stat st;
    return ::lstat(in_native.c_str(), &st) == 0;
}

class FileTest : public ::testing::Test
{
protected:
    zatest::TempDir m_dir;
    std::string m_native = m_dir.Sub("f.bin");
    za::Path m_path = ToPath(m_native);
};

TEST_F(FileTest, OpenModesCreateEmptyOrRequireTheFile)
{
    za::File file;
    EXPECT_EQ(file.Open(m_path, DvOpenMode_Read, 0), DV_FileNotFound);
    EXPECT_EQ(za::File::GetLastError(), za::FileError_NotFound);
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(file.Open(ToPath(m_dir.Sub("missing/f.bin")), DvOpenMode_WriteOverwrite, 0), DV_FileNotFound);

    for (DvOpenMode eMode : {DvOpenMode_Write, DvOpenMode_ReadWrite})
    {
        ::unlink(m_native.c_str());
        za::File created;
        EXPECT_EQ(created.Open(m_path, eMode, 0), DV_Success) << eMode;
        EXPECT_TRUE(ExistsNative(m_native)) << eMode;
    }

    WriteAll(m_native, "old content");
    {
        za::File overwrite;
        ASSERT_EQ(overwrite.Open(m_path, DvOpenMode_WriteOverwrite, 0), DV_Success);
        EXPECT_EQ(overwrite.GetFileSize(), 0u);
    }
    EXPECT_EQ(ReadAll(m_native), "");

    EXPECT_EQ(file.Open(za::Path(), DvOpenMode_Read, 0), DV_InvalidParameter);
    EXPECT_EQ(file.Open(m_path, static_cast<DvOpenMode>(4), 0), DV_InvalidParameter);
    // A folder is not a file.
    EXPECT_EQ(file.Open(ToPath(m_dir.Native()), DvOpenMode_Read, 0), DV_Fail);
    EXPECT_EQ(za::File::GetLastError(), za::FileError_AccessDenied);
}

TEST_F(FileTest, WriteReadSeekAndTruncate)
{
    za::File file;
    ASSERT_EQ(file.Open(m_path, DvOpenMode_WriteOverwrite, 0), DV_Success);
    char data[100];
    for (int i = 0; i < 100; ++i)
        data[i] = static_cast<char>(i);
    std::uint32_t uWritten = 0;
    EXPECT_TRUE(file.WriteExact(data, 100, uWritten));
    EXPECT_EQ(uWritten, 100u);
    // Buffered bytes count before any flush.
    EXPECT_EQ(file.GetFileSize(), 100u);

    char buffer[10] = {};
    std::uint32_t uRead = 99;
    EXPECT_EQ(file.SetFilePointer(-4, za::FilePointerPosition_End), 96);
    EXPECT_FALSE(file.ReadExact(buffer, 10, uRead));
    EXPECT_EQ(uRead, 4u);
    EXPECT_EQ(file.SetFilePointer(96, za::FilePointerPosition_Begin), 96);
    EXPECT_TRUE(file.Read(buffer, 10, uRead));
    EXPECT_EQ(uRead, 4u);
    EXPECT_EQ(buffer[3], 99);
    EXPECT_EQ(file.SetFilePointer(96, za::FilePointerPosition_Begin), 96);
    EXPECT_TRUE(file.Read(buffer, 10, uRead, 4));
    EXPECT_EQ(file.SetFilePointer(96, za::FilePointerPosition_Begin), 96);
    EXPECT_FALSE(file.Read(buffer, 10, uRead, 10));

    EXPECT_EQ(file.SetFilePointer(-200, za::FilePointerPosition_Current), -1);
    EXPECT_EQ(file.SetFilePointer(10, static_cast<za::FilePointerPosition>(7)), 10);
    EXPECT_EQ(file.SetFilePointer(5, za::FilePointerPosition_Current), 15);

    // Cut inside data the stream has already read ahead.
    EXPECT_EQ(file.SetFilePointer(0, za::FilePointerPosition_Begin), 0);
    EXPECT_TRUE(file.ReadExact(buffer, 2));
    EXPECT_EQ(file.SetFilePointer(50, za::FilePointerPosition_Begin), 50);
    EXPECT_TRUE(file.SetEndOfFile());
    EXPECT_EQ(file.GetFileSize(), 50u);
    EXPECT_EQ(file.SetFilePointer(70, za::FilePointerPosition_Begin), 70);
    EXPECT_TRUE(file.SetEndOfFile());
    EXPECT_EQ(file.GetFileSize(), 70u);
    EXPECT_EQ(file.Close(), DV_Success);
    EXPECT_EQ(file.Close(), DV_Fail);

    const std::string content = ReadAll(m_native);
    ASSERT_EQ(content.size(), 70u);
    EXPECT_EQ(content[49], 49);
    EXPECT_EQ(content[50], 0);
}

TEST_F(FileTest, AppendModesWriteAtTheEndAfterASeek)
{
    for (DvOpenMode eMode : {DvOpenMode_Write, DvOpenMode_ReadWrite})
    {
        WriteAll(m_native, "xyz");
        {
            za::File file;
            ASSERT_EQ(file.Open(m_path, eMode, 0), DV_Success);
            EXPECT_EQ(file.SetFilePointer(0, za::FilePointerPosition_Begin), 0);
            EXPECT_TRUE(file.WriteExact("abc", 3));
        }
        EXPECT_EQ(ReadAll(m_native), "xyzabc") << eMode;
    }
}

TEST_F(FileTest, WithoutStreamEverythingFails)
{
    za::File file;
    char buffer[4];
    std::uint32_t uCount = 7;
    EXPECT_FALSE(file.Read(buffer, 4, uCount));
    EXPECT_EQ(uCount, 0u);
    uCount = 7;
    EXPECT_FALSE(file.Write(buffer, 4, uCount));
    EXPECT_EQ(uCount, 0u);
    EXPECT_EQ(file.GetFileSize(), ~std::uint64_t(0));
    EXPECT_EQ(file.SetFilePointer(0, za::FilePointerPosition_Begin), -1);
    EXPECT_FALSE(file.SetEndOfFile());
    EXPECT_FALSE(file.SetLastWriteTime(m_path));
    EXPECT_EQ(file.Close(), DV_Fail);
    EXPECT_EQ(file.GetFileHandle(), nullptr);
}

TEST_F(FileTest, OthersMayReadButNotWriteWhileWriting)
{
    za::File writer;
    ASSERT_EQ(writer.Open(m_path, DvOpenMode_WriteOverwrite, 0), DV_Success);
    ASSERT_TRUE(writer.WriteExact("data", 4));
    ASSERT_EQ(writer.GetFileSize(), 4u);

    // A reader outside the product's locks can read.
    const int fd = ::open(m_native.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    char buffer[4];
    EXPECT_EQ(::read(fd, buffer, 4), 4);
    ::close(fd);

    for (DvOpenMode eMode : {DvOpenMode_Read, DvOpenMode_Write, DvOpenMode_WriteOverwrite, DvOpenMode_ReadWrite})
    {
        za::File other;
        EXPECT_EQ(other.Open(m_path, eMode, 0), DV_Fail) << eMode;
        EXPECT_EQ(za::File::GetLastError(), za::FileError_SharingViolation) << eMode;
    }
    // The refused overwrite did not empty the file under the writer.
    EXPECT_EQ(ReadAll(m_native), "data");

    writer.Close();
    za::File reader1;
    za::File reader2;
    EXPECT_EQ(reader1.Open(m_path, DvOpenMode_Read, 0), DV_Success);
    EXPECT_EQ(reader2.Open(m_path, DvOpenMode_Read, 0), DV_Success);
    za::File writer2;
    EXPECT_EQ(writer2.Open(m_path, DvOpenMode_ReadWrite, 0), DV_Fail);
}

TEST_F(FileTest, DeleteOnCloseFollowsTheStream)
{
    {
        za::File file;
        ASSERT_EQ(file.Open(m_path, DvOpenMode_WriteOverwrite, za::kFileOpenDeleteOnClose), DV_Success);
        EXPECT_TRUE(ExistsNative(m_native));
        EXPECT_EQ(file.Close(), DV_Success);
        EXPECT_FALSE(ExistsNative(m_native));
    }
    {
        za::File moved;
        {
            za::File file;
            ASSERT_EQ(file.Open(m_path, DvOpenMode_WriteOverwrite, za::kFileOpenDeleteOnClose), DV_Success);
            moved = std::move(file);
        }
        EXPECT_TRUE(ExistsNative(m_native));
    }
    EXPECT_FALSE(ExistsNative(m_native));

    {
        // Renamed while open: the file goes under its new name, and the file
        // that now bears the old name stays.
        za::File file;
        ASSERT_EQ(file.Open(m_path, DvOpenMode_WriteOverwrite, za::kFileOpenDeleteOnClose), DV_Success);
        const std::string renamed = m_dir.Sub("renamed.bin");
        ASSERT_EQ(::rename(m_native.c_str(), renamed.c_str()), 0);
        WriteAll(m_native, "new");
        EXPECT_EQ(file.Close(), DV_Success);
        EXPECT_EQ(ReadAll(m_native), "new");
        EXPECT_FALSE(ExistsNative(renamed));
        ::unlink(m_native.c_str());
    }

    // Opening again, or assigning over, closes the earlier stream first.
    const std::string second = m_dir.Sub("g.bin");
    za::File file;
    ASSERT_EQ(file.Open(m_path, DvOpenMode_WriteOverwrite, za::kFileOpenDeleteOnClose), DV_Success);
    ASSERT_EQ(file.Open(ToPath(second), DvOpenMode_WriteOverwrite, za::kFileOpenDeleteOnClose), DV_Success);
    EXPECT_FALSE(ExistsNative(m_native));
    za::File other;
    ASSERT_EQ(other.Open(m_path, DvOpenMode_WriteOverwrite, 0), DV_Success);
    file = std::move(other);
    EXPECT_FALSE(ExistsNative(second));
    EXPECT_TRUE(file.WriteExact("k", 1));
    EXPECT_EQ(file.Close(), DV_Success);
    EXPECT_EQ(ReadAll(m_native), "k");

    // A failed Open leaves no stream, and the earlier one was closed as asked.
    ASSERT_EQ(file.Open(ToPath(second), DvOpenMode_WriteOverwrite, za::kFileOpenDeleteOnClose), DV_Success);
    EXPECT_EQ(file.Open(za::Path(), DvOpenMode_Read, 0), DV_InvalidParameter);
    EXPECT_FALSE(file.IsOpen());
    EXPECT_FALSE(ExistsNative(second));
}

TEST_F(FileTest, ViewsShareTheStreamAndNeverCloseIt)
{
    za::File owner;
    ASSERT_EQ(owner.Open(m_path, DvOpenMode_WriteOverwrite, 0), DV_Success);
    {
        za::File view = za::File::CreateView(owner);
        EXPECT_EQ(view.GetFileHandle(), owner.GetFileHandle());
        EXPECT_TRUE(view.WriteExact("ab", 2));
        EXPECT_EQ(view.Close(), DV_Fail);
        EXPECT_EQ(view.Open(m_path, DvOpenMode_Read, 0), DV_Fail);
        EXPECT_TRUE(view.IsOpen());
    }
    EXPECT_TRUE(owner.WriteExact("cd", 2));
    EXPECT_EQ(owner.SetFilePointer(0, za::FilePointerPosition_Current), 4);

    // Moving leaves the source an empty view: destroying it closes nothing.
    za::File moved(std::move(owner));
    EXPECT_FALSE(owner.IsOpen());
    EXPECT_EQ(owner.Close(), DV_Fail);
    EXPECT_EQ(owner.Open(m_path, DvOpenMode_Read, 0), DV_Fail);
    EXPECT_TRUE(moved.WriteExact("e", 1));
    EXPECT_EQ(moved.Close(), DV_Success);
    EXPECT_EQ(ReadAll(m_native), "abcde");

    std::FILE* pStream = std::fopen(m_native.c_str(), "rb");
    ASSERT_NE(pStream, nullptr);
    {
        za::File view = za::File::CreateView(pStream);
        char c = 0;
        EXPECT_TRUE(view.ReadExact(&c, 1));
        EXPECT_EQ(c, 'a');
    }
    {
        za::File adopted = za::File::CreateOwner(pStream);
        EXPECT_EQ(adopted.Close(), DV_Success);
    }
}

TEST_F(FileTest, FullDiskIsReportedAndTheStreamIsGone)
{
    if (!ExistsNative("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    za::File file;
    ASSERT_EQ(file.Open(ToPath("/dev/full"), DvOpenMode_Write, 0), DV_Success);
    EXPECT_TRUE(file.Write("0123456789", 10));
    EXPECT_EQ(file.Close(), DV_Fail);
    EXPECT_EQ(za::File::GetLastError(), za::FileError_DiskFull);
    // The C library freed the stream: a second close must not touch it.
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(file.Close(), DV_Fail);
}

TEST_F(FileTest, LastWriteTimeIsTakenFromAnotherFile)
{
    const std::string other = m_dir.Sub("other.bin");
    WriteAll(other, "x");
    const struct timespec times[2] = {{0, UTIME_OMIT}, {1000, 500}};
    ASSERT_EQ(::utimensat(AT_FDCWD, other.c_str(), times, 0), 0);

    za::File file;
    ASSERT_EQ(file.Open(m_path, DvOpenMode_WriteOverwrite, 0), DV_Success);
    EXPECT_TRUE(file.WriteExact("pending", 7));
    EXPECT_TRUE(file.SetLastWriteTime(ToPath(other)));
    EXPECT_FALSE(file.SetLastWriteTime(ToPath(m_dir.Sub("missing"))));
    EXPECT_EQ(file.Close(), DV_Success);

    struct stat st;
    ASSERT_EQ(::stat(m_native.c_str(), &st), 0);
    EXPECT_EQ(st.st_mtim.tv_sec, 1000);
    EXPECT_EQ(ReadAll(m_native), "pending");
}

TEST(FileErrorTest, MapsWindowsErrors)
{
    const std::pair<std::uint32_t, za::FileError> cases[] = {
        {0, za::FileError_None},
        {za::kErrorDiskFull, za::FileError_DiskFull},
        {1450, za::FileError_NoSystemResources},
        {za::kErrorAccessDenied, za::FileError_AccessDenied},
        {za::kErrorSharingViolation, za::FileError_SharingViolation},
        {za::kErrorFileNotFound, za::FileError_NotFound},
        {za::kErrorPathNotFound, za::FileError_NotFound},
        {za::kErrorInvalidParameter, za::FileError_Other},
    };
    for (const auto& [uError, eExpected] : cases)
    {
        za::SetLastError(uError);
        EXPECT_EQ(za::File::GetLastError(), eExpected) << uError;
    }
}
} // namespace
