#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "base/data/HashBytes.h"
#include "base/data/ReadBytesMem.h"
#include "base/data/WriteBytesMem.h"
#include "base/data/ZaFileBytes.h"
#include "base/fs/File.h"

using Bytes = std::vector<std::uint8_t>;

TEST(ReadBytesMem, ShortReadsCopyTheRestAndFail)
{
    const std::uint8_t block[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    za::ReadBytesMem reader(block, 10);
    std::uint8_t out[16] = {};
    std::int32_t read = -1;

    EXPECT_TRUE(reader.ReadBytes(out, 4, read));
    EXPECT_EQ(4, read);
    EXPECT_EQ(3, out[3]);

    EXPECT_FALSE(reader.ReadBytes(out, 8, read));
    EXPECT_EQ(6, read);
    EXPECT_EQ(Bytes({4, 5, 6, 7, 8, 9}), Bytes(out, out + 6));

    EXPECT_FALSE(reader.ReadBytes(out, 1, read));
    EXPECT_EQ(0, read);
    EXPECT_TRUE(reader.ReadBytes(out, 0, read));
    EXPECT_FALSE(reader.ReadBytes(out, -1, read));   // never a negative copy
    EXPECT_EQ(0, read);

    reader.Attach(block + 8, 2);
    EXPECT_TRUE(reader.ReadBytes(out, 2, read));
    EXPECT_EQ(Bytes({8, 9}), Bytes(out, out + 2));
}

TEST(ReadBytesMem, WithoutBlockFailsAndLeavesCountAlone)
{
    za::ReadBytesMem reader;
    std::uint8_t out[4];
    std::int32_t read = 77;
    EXPECT_FALSE(reader.ReadBytes(out, 4, read));
    EXPECT_FALSE(reader.ReadBytes(out, 0, read));
    EXPECT_EQ(77, read);
}

TEST(WriteBytesMem, GrowsInSteps_ClearKeepsBlock_DetachEmpties)
{
    za::WriteBytesMem writer;
    EXPECT_EQ(0, writer.Count());
    EXPECT_EQ(0, writer.Size());
    EXPECT_EQ(nullptr, writer.Bytes());

    std::int32_t written = 0;
    const std::vector<std::uint8_t> data(1024, 0xAB);
    ASSERT_TRUE(writer.WriteBytes("\x01", 1, written));
    EXPECT_EQ(1, written);
    EXPECT_EQ(1024, writer.Size());
    ASSERT_TRUE(writer.WriteBytes(data.data(), 1024, written));
    EXPECT_EQ(1025, writer.Count());
    EXPECT_EQ(2048, writer.Size());
    EXPECT_EQ(1, writer.Bytes()[0]);
    EXPECT_EQ(0xAB, writer.Bytes()[1024]);

    std::uint8_t* pBlock = writer.Bytes();
    writer.Clear();
    EXPECT_EQ(0, writer.Count());
    EXPECT_EQ(2048, writer.Size());
    ASSERT_TRUE(writer.WriteBytes("\x07\x08", 2, written));
    EXPECT_EQ(pBlock, writer.Bytes());
    EXPECT_EQ(7, writer.Bytes()[0]);

    std::uint8_t* pDetached = writer.Detach();
    EXPECT_EQ(pBlock, pDetached);
    EXPECT_EQ(0, writer.Count());
    EXPECT_EQ(0, writer.Size());
    EXPECT_EQ(nullptr, writer.Bytes());
    std::free(pDetached);

    ASSERT_TRUE(writer.WriteBytes("z", 1, written));   // usable again after Detach
    EXPECT_EQ('z', writer.Bytes()[0]);
}

TEST(WriteBytesMem, ReserveRoundsUpToWholeKilobytes)
{
    const std::pair<std::int32_t, std::int32_t> cases[] = {{0, 0}, {1, 1024}, {1024, 1024}, {1025, 2048}, {5000, 5120}};
    for (const auto& [request, capacity] : cases)
    {
        za::WriteBytesMem writer;
        EXPECT_TRUE(writer.Reserve(request));
        EXPECT_EQ(capacity, writer.Size()) << request;
        EXPECT_EQ(0, writer.Count());
    }
    za::WriteBytesMem writer;
    ASSERT_TRUE(writer.Reserve(3000));
    EXPECT_TRUE(writer.Reserve(10));   // never shrinks
    EXPECT_EQ(3072, writer.Size());
}

TEST(WriteBytesMem, RefusesWritesThatCannotFit)
{
    // A derived writer's Reserve takes part in every write.
    struct CappedWriter : za::WriteBytesMem
    {
        bool Reserve(std::int32_t size) override { return size <= 4 && WriteBytesMem::Reserve(size); }
    } capped;
    std::int32_t written = -1;
    EXPECT_TRUE(capped.WriteBytes("abcd", 4, written));
    EXPECT_FALSE(capped.WriteBytes("e", 1, written));
    EXPECT_EQ(0, written);
    EXPECT_EQ(4, capped.Count());

    // Past the 32-bit count: refused instead of overflowing.
    za::WriteBytesMem writer;
    writer.SetCount(std::numeric_limits<std::int32_t>::max() - 10);
    EXPECT_FALSE(writer.WriteBytes("0123456789abcdef", 16, written));
    EXPECT_EQ(0, written);
    EXPECT_EQ(0, writer.Size());
    EXPECT_FALSE(writer.Reserve(std::numeric_limits<std::int32_t>::max()));
    EXPECT_EQ(0, writer.Size());
}

TEST(HashBytes, Fnv1)
{
    const struct
    {
        const char* text;
        std::uint32_t hash;
    } cases[] = {{"", 0x811C9DC5u}, {"a", 0x050C5D7Eu}, {"foobar", 0x31F0B262u}, {"init", 1355168291u}, {"sfx", 393239870u}};
    for (const auto& c : cases)
    {
        za::HashBytes hash;
        std::int32_t written = -1;
        const auto size = static_cast<std::int32_t>(std::strlen(c.text));
        EXPECT_TRUE(hash.WriteBytes(c.text, size, written));
        EXPECT_EQ(size, written);
        EXPECT_EQ(c.hash, hash.m_hash) << c.text;
    }

    // In pieces, through a seeded continuation, or with empty writes: the same value.
    za::HashBytes pieces;
    std::int32_t written = 0;
    pieces.WriteBytes("foo", 3, written);
    EXPECT_TRUE(pieces.WriteBytes(nullptr, 0, written));
    EXPECT_EQ(0, written);
    za::HashBytes continued(pieces.m_hash);
    continued.WriteBytes("bar", 3, written);
    EXPECT_EQ(0x31F0B262u, continued.m_hash);
}

namespace
{
// A scratch file that an za::File owns; removed by the system when closed.
za::File ScratchFile()
{
    std::FILE* pStream = std::tmpfile();
    EXPECT_NE(nullptr, pStream);
    return za::File::CreateOwner(pStream);
}

Bytes FileBytes(const za::File& file)
{
    file.SetFilePointer(0, za::FilePointerPosition_Begin);
    Bytes bytes(4096);
    std::uint32_t read = 0;
    file.Read(bytes.data(), static_cast<std::uint32_t>(bytes.size()), read);
    bytes.resize(read);
    file.SetFilePointer(0, za::FilePointerPosition_Begin);
    return bytes;
}

void WriteRaw(const za::File& file, const Bytes& bytes)
{
    ASSERT_TRUE(file.WriteExact(bytes.data(), static_cast<std::uint32_t>(bytes.size())));
    file.SetFilePointer(0, za::FilePointerPosition_Begin);
}
} // namespace

TEST(ZaFileBytes, WithoutOpenFileOnlyEmptyTransfersSucceed)
{
    za::File closed;
    za::ReadBytesZaFile reader(&closed);
    za::WriteBytesZaFile writer(&closed);
    std::uint8_t buffer[4] = {};
    std::int32_t count = 9;
    EXPECT_FALSE(reader.ReadBytes(buffer, 4, count));
    EXPECT_EQ(0, count);
    EXPECT_TRUE(reader.ReadBytes(buffer, 0, count));
    count = 9;
    EXPECT_FALSE(writer.WriteBytes(buffer, 4, count));
    EXPECT_EQ(0, count);
    EXPECT_TRUE(writer.WriteBytes(buffer, 0, count));
}

TEST(ZaFileBytes, ShortReadReportsTheBytesThatCame)
{
    za::File file = ScratchFile();
    za::WriteBytesZaFile writer(&file);
    std::int32_t count = 0;
    ASSERT_TRUE(writer.WriteBytes("xyz", 3, count));
    EXPECT_EQ(3, count);
    file.SetFilePointer(0, za::FilePointerPosition_Begin);

    za::ReadBytesZaFile reader(&file);
    char buffer[8] = {};
    EXPECT_FALSE(reader.ReadBytes(buffer, 4, count));
    EXPECT_EQ(3, count);
    EXPECT_EQ(std::string("xyz"), buffer);
}

TEST(ZaFileBytes, StringRecordsRoundTrip)
{
    const struct
    {
        const wchar_t* text;
        Bytes record;
    } cases[] = {
        {L"", {0, 0, 0, 0}},
        {L"caf\x00E9", {5, 0, 0, 0, 'c', 'a', 'f', 0xC3, 0xA9}},
        {L"\xD83D\xDE00", {4, 0, 0, 0, 0xF0, 0x9F, 0x98, 0x80}},   // a surrogate pair is one 4-byte sequence
    };
    for (const auto& c : cases)
    {
        za::File file = ScratchFile();
        za::WriteBytesZaFile writer(&file);
        ASSERT_TRUE(writer.WriteZaString(CStdStr<wchar_t>(c.text)));
        EXPECT_EQ(c.record, FileBytes(file));

        za::ReadBytesZaFile reader(&file);
        CStdStr<wchar_t> back(L"untouched");
        ASSERT_TRUE(reader.ReadZaString(back));
        // A zero count leaves the destination as it was.
        EXPECT_EQ(*c.text ? std::wstring(c.text) : std::wstring(L"untouched"), std::wstring(back));
    }
}

TEST(ZaFileBytes, UnpairedSurrogateAndBadUtf8BecomeReplacementCharacters)
{
    za::File file = ScratchFile();
    za::WriteBytesZaFile writer(&file);
    ASSERT_TRUE(writer.WriteZaString(CStdStr<wchar_t>(L"a\xD800")));
    EXPECT_EQ(Bytes({4, 0, 0, 0, 'a', 0xEF, 0xBF, 0xBD}), FileBytes(file));

    za::File bad = ScratchFile();
    WriteRaw(bad, {3, 0, 0, 0, 'A', 0x80, 'C'});
    za::ReadBytesZaFile reader(&bad);
    CStdStr<wchar_t> text;
    ASSERT_TRUE(reader.ReadZaString(text));
    EXPECT_EQ(std::wstring(L"A\xFFFD" L"C"), std::wstring(text));
}

TEST(ZaFileBytes, DamagedRecordsFail)
{
    // The count itself is cut short: the destination is untouched.
    {
        za::File file = ScratchFile();
        WriteRaw(file, {5, 0});
        za::ReadBytesZaFile reader(&file);
        CStdStr<wchar_t> text(L"keep");
        EXPECT_FALSE(reader.ReadZaString(text));
        EXPECT_EQ(std::wstring(L"keep"), std::wstring(text));
    }
    // More announced than the file holds.
    {
        za::File file = ScratchFile();
        WriteRaw(file, {10, 0, 0, 0, 'a', 'b', 'c'});
        za::ReadBytesZaFile reader(&file);
        CStdStr<wchar_t> text;
        EXPECT_FALSE(reader.ReadZaString(text));
    }
    // A count of almost 4 GiB in a tiny file: refused without sizing anything to it.
    for (const Bytes& record : {Bytes{0xFF, 0xFF, 0xFF, 0xFF, 'a'}, Bytes{0xF0, 0xFF, 0xFF, 0x7F, 'a', 'b'}})
    {
        za::File file = ScratchFile();
        WriteRaw(file, record);
        za::ReadBytesZaFile reader(&file);
        CStdStr<wchar_t> text;
        EXPECT_FALSE(reader.ReadZaString(text));
        EXPECT_LE(text.size(), 2u);
        EXPECT_LT(text.capacity(), 1u << 20);
    }
}
