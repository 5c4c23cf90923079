#include "base/fs/MemoryMappedFile.h"

#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/fs/NativePath.h"
#include "base/fs/Path.h"
#include "common/TempDir.h"
#include "common/TestFiles.h"

using zatest::ReadAll;

namespace
{
za::Path MappedPath(const std::string& in_native)
{
    return za::Path(za::NativePath::FromNative(in_native));
}

class MappedFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string content(1000, '\0');
        for (std::size_t i = 0; i < content.size(); ++i)
            content[i] = static_cast<char>(i * 7);
        std::ofstream(m_native, std::ios::binary) << content;
    }

    zatest::TempDir m_dir;
    std::string m_native = m_dir.Sub("m.bin");
    za::Path m_path = MappedPath(m_native);
};

TEST_F(MappedFileTest, MapsAWholeFileForReading)
{
    za::MemoryMappedFile mapped;
    EXPECT_FALSE(mapped.Unmap());
    EXPECT_EQ(mapped.GetFileSize(), ~std::uint64_t(0));

    const auto* pBytes = static_cast<const unsigned char*>(mapped.Map(m_path, DvOpenMode_Read, 0, 0));
    ASSERT_NE(pBytes, nullptr);
    EXPECT_EQ(mapped.GetFileSize(), 1000u);
    EXPECT_EQ(pBytes[0], 0);
    EXPECT_EQ(pBytes[999], static_cast<unsigned char>(999 * 7));
    EXPECT_TRUE(mapped.Unmap());
    EXPECT_FALSE(mapped.Unmap());
    EXPECT_EQ(::unlink(m_native.c_str()), 0);
}

TEST_F(MappedFileTest, FailuresLeaveNothingOpen)
{
    za::MemoryMappedFile mapped;
    EXPECT_EQ(mapped.Map(MappedPath(m_dir.Sub("missing")), DvOpenMode_Read, 0, 0), nullptr);
    // Write-only access cannot back a mapping.
    EXPECT_EQ(mapped.Map(m_path, DvOpenMode_Write, 0, 0), nullptr);
    // A read-only file cannot grow.
    EXPECT_EQ(mapped.Map(m_path, DvOpenMode_Read, 0, 4096), nullptr);
    std::ofstream(m_dir.Sub("empty"), std::ios::binary);
    EXPECT_EQ(mapped.Map(MappedPath(m_dir.Sub("empty")), DvOpenMode_Read, 0, 0), nullptr);
    EXPECT_EQ(mapped.GetFileSize(), ~std::uint64_t(0));

    // Nothing was left holding the file: it can be opened for writing.
    za::File writer;
    EXPECT_EQ(writer.Open(m_path, DvOpenMode_ReadWrite, 0), DV_Success);
    EXPECT_EQ(ReadAll(m_native).size(), 1000u);
}

TEST_F(MappedFileTest, WritableMappingGrowsAndIsTruncatedAtUnmap)
{
    za::MemoryMappedFile mapped;
    auto* pBytes = static_cast<char*>(mapped.Map(m_path, DvOpenMode_ReadWrite, 0, 4096));
    ASSERT_NE(pBytes, nullptr);
    EXPECT_EQ(mapped.GetFileSize(), 4096u);
    std::memcpy(pBytes + 1000, "tail", 4);
    EXPECT_TRUE(mapped.UnmapAndTruncate(1004));
    EXPECT_FALSE(mapped.UnmapAndTruncate(10));

    const std::string content = ReadAll(m_native);
    ASSERT_EQ(content.size(), 1004u);
    EXPECT_EQ(content.substr(1000), "tail");
    EXPECT_EQ(content[1], static_cast<char>(7));
}

TEST_F(MappedFileTest, MappingAgainReleasesTheFirstFile)
{
    const std::string second = m_dir.Sub("n.bin");
    std::ofstream(second, std::ios::binary) << "second";
    {
        za::MemoryMappedFile mapped;
        ASSERT_NE(mapped.Map(m_path, DvOpenMode_ReadWrite, za::kFileOpenDeleteOnClose, 0), nullptr);
        const auto* pBytes = static_cast<const char*>(mapped.Map(MappedPath(second), DvOpenMode_Read, 0, 0));
        ASSERT_NE(pBytes, nullptr);
        EXPECT_EQ(std::string(pBytes, 6), "second");
        EXPECT_EQ(mapped.GetFileSize(), 6u);
        // The first file was closed, and removed as asked.
        struct stat st;
        EXPECT_NE(::stat(m_native.c_str(), &st), 0);
    }
    // Destruction released the second: it can be written again.
    za::File writer;
    EXPECT_EQ(writer.Open(MappedPath(second), DvOpenMode_WriteOverwrite, 0), DV_Success);
}
} // namespace
