#include "base/fs/FileOperation.h"
#include "base/fs/NativePath.h"
#include "base/system/LastError.h"

#include "common/TempDir.h"
#include "common/TestFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include <gtest/gtest.h>

namespace fo = za::FileOperation;
using namespace std::string_literals;

using zatest::WriteAll;

namespace
{
za::Path PathOf(const std::string& in_native)
{
    return za::Path(za::NativePath::FromNative(in_native));
}

std::size_t CountEntries(const std::string& in_native)
{
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(in_native),
                                                  std::filesystem::directory_iterator()));
}
} // namespace

TEST(FileOperation, ReadsWholeFiles)
{
    zatest::TempDir dir;
    const struct
    {
        std::string bytes;
        std::string raw;      // ReadUtf8FileRaw
        std::wstring text;    // ReadTextFile
    } cases[] = {
        {"\xEF\xBB\xBF" "a", "a", L"\uFEFFa"},
        {"\xEF\xBB\xBF", "", L"\uFEFF"},
        {"", "", L""},
        {std::string("a\0b", 3), std::string("a\0b", 3), L"a"},
        {"\xC3\xA9\x80", "\xC3\xA9\x80", L"\u00e9\uFFFD"},
    };
    for (const auto& c : cases)
    {
        const std::string file = dir.Sub("f.bin");
        WriteAll(file, c.bytes);
        EXPECT_EQ(fo::ReadUtf8FileRaw(PathOf(file)), c.raw);
        EXPECT_EQ(std::wstring(fo::ReadTextFile(PathOf(file))), c.text);
    }
    WriteAll(dir.Sub("m.txt"), "\xEF\xBB\xBFx\xC3\xA9");
    EXPECT_EQ(std::wstring(fo::ReadUtf8File(PathOf(dir.Sub("m.txt")))), L"x\u00e9");

    EXPECT_EQ(fo::ReadUtf8FileRaw(PathOf(dir.Sub("missing"))), "");
    EXPECT_EQ(std::wstring(fo::ReadTextFile(za::Path())), L"");
}

TEST(FileOperation, FileOf4GiBIsNotReadAtItsLow32Bits)
{
    zatest::TempDir dir;
    const std::string file = dir.Sub("huge.bin");
    const int fd = ::open(file.c_str(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    // Sparse: 4 GiB of holes and one byte 'x', so that the low 32 bits of
    // the size would say "1 byte".
    const bool bSized = ::ftruncate(fd, (std::int64_t(1) << 32)) == 0 &&
                        ::pwrite(fd, "x", 1, std::int64_t(1) << 32) == 1;
    ::close(fd);
    if (!bSized)
        GTEST_SKIP() << "the file system cannot hold a 4 GiB sparse file";
    EXPECT_EQ(fo::ReadUtf8FileRaw(PathOf(file)), "");
    EXPECT_EQ(std::wstring(fo::ReadTextFile(PathOf(file))), L"");
}

TEST(FileOperation, OpenTextStreamDetectsEncoding)
{
    zatest::TempDir dir;
    const struct
    {
        std::string bytes;
        std::wstring first;
    } cases[] = {
        {"\xFF\xFE" "h\0i\0\n\0"s, L"hi"},     // UTF-16 LE with mark
        {"\xFE\xFF\0h\0i"s, L"hi"},             // UTF-16 BE with mark
        {"\xEF\xBB\xBF" "h\xC3\xA9\r\n", L"h\u00e9"}, // UTF-8 with mark
        {"plain", L"plain"},
    };
    for (const auto& c : cases)
    {
        const std::string file = dir.Sub("t.txt");
        WriteAll(file, c.bytes);
        za::WideIfstream stream;
        ASSERT_TRUE(fo::OpenTextStream(stream, PathOf(file)));
        std::wstring line;
        stream.getline(line);
        EXPECT_EQ(line, c.first);
        stream.getline(line);
        EXPECT_EQ(std::wstring(fo::GetTextStreamErrorString(stream)), L"End-of-File reached");
    }
    WriteAll(dir.Sub("empty.txt"), "");
    za::WideIfstream empty;
    EXPECT_FALSE(fo::OpenTextStream(empty, PathOf(dir.Sub("empty.txt"))));
    za::WideIfstream missing;
    EXPECT_FALSE(fo::OpenTextStream(missing, PathOf(dir.Sub("none.txt"))));
    EXPECT_EQ(std::wstring(fo::GetTextStreamErrorString(missing)), L"Logical error on I/O");
}

TEST(FileOperation, ErrorStringsByState)
{
    za::WideIfstream stream;
    EXPECT_EQ(std::wstring(fo::GetTextStreamErrorString(stream)), L"");
    stream.setstate(std::ios_base::badbit);
    EXPECT_EQ(std::wstring(fo::GetTextStreamErrorString(stream)), L"Read error on I/O");
    stream.setstate(std::ios_base::failbit);
    EXPECT_EQ(std::wstring(fo::GetTextStreamErrorString(stream)), L"Logical error on I/O");
    stream.setstate(std::ios_base::eofbit);
    EXPECT_EQ(&fo::GetTextStreamErrorString(stream), &fo::GetTextStreamErrorString(stream));
    EXPECT_EQ(std::wstring(fo::GetTextStreamErrorString(stream)), L"End-of-File reached");
}

TEST(FileOperation, AreFilesIdentical)
{
    zatest::TempDir dir;
    WriteAll(dir.Sub("a"), "same text");
    WriteAll(dir.Sub("b"), "same text");
    WriteAll(dir.Sub("c"), "same texT");
    EXPECT_TRUE(fo::AreFilesIdentical(PathOf(dir.Sub("a")), PathOf(dir.Sub("b"))));
    EXPECT_FALSE(fo::AreFilesIdentical(PathOf(dir.Sub("a")), PathOf(dir.Sub("c"))));
    EXPECT_FALSE(fo::AreFilesIdentical(PathOf(dir.Sub("x")), PathOf(dir.Sub("y"))));
    EXPECT_FALSE(fo::AreFilesIdentical(PathOf(dir.Sub("a")), PathOf(dir.Sub("y"))));

    // Equal as decoded text, different as files: after a zero byte, and in
    // bytes that both decode to the replacement character.
    const std::pair<std::string, std::string> differing[] = {
        {std::string("ab\0c", 4), std::string("ab\0d", 4)},
        {"x\x80", "x\x81"},
    };
    for (const auto& [left, right] : differing)
    {
        WriteAll(dir.Sub("l"), left);
        WriteAll(dir.Sub("r"), right);
        EXPECT_FALSE(fo::AreFilesIdentical(PathOf(dir.Sub("l")), PathOf(dir.Sub("r"))));
    }
    // Larger than one block of the comparison, differing only at the end.
    std::string big(200000, 'q');
    WriteAll(dir.Sub("l"), big);
    WriteAll(dir.Sub("r"), big);
    EXPECT_TRUE(fo::AreFilesIdentical(PathOf(dir.Sub("l")), PathOf(dir.Sub("r"))));
    big.back() = 'z';
    WriteAll(dir.Sub("r"), big);
    EXPECT_FALSE(fo::AreFilesIdentical(PathOf(dir.Sub("l")), PathOf(dir.Sub("r"))));
}

TEST(FileOperation, CreateNewIsExclusive)
{
    zatest::TempDir dir;
    const za::Path path = PathOf(dir.Sub("new.bin"));
    za::File first = fo::CreateNew(path);
    ASSERT_TRUE(first.IsOpen());
    EXPECT_TRUE(first.WriteExact("abc", 3));
    za::File second = fo::CreateNew(path);
    EXPECT_FALSE(second.IsOpen());
    EXPECT_EQ(za::GetLastError(), za::kErrorFileExists);
    first.Close();

    // A dangling link is not followed into creating its target either.
    ASSERT_EQ(::symlink(dir.Sub("target").c_str(), dir.Sub("link").c_str()), 0);
    EXPECT_FALSE(fo::CreateNew(PathOf(dir.Sub("link"))).IsOpen());
    EXPECT_FALSE(std::filesystem::exists(dir.Sub("target")));
}

TEST(FileOperation, CreateNewHoldsTheFileAgainstOurOwnOpens)
{
    zatest::TempDir dir;
    const za::Path path = PathOf(dir.Sub("held.bin"));
    za::File created = fo::CreateNew(path);
    ASSERT_TRUE(created.IsOpen());
    za::File reader;
    EXPECT_NE(reader.Open(path, DvOpenMode_Read, 0), DV_Success);
    EXPECT_EQ(za::GetLastError(), za::kErrorSharingViolation);
    created.Close();
    EXPECT_EQ(reader.Open(path, DvOpenMode_Read, 0), DV_Success);
}

TEST(FileOperation, NamesMatchExistingFilesWithoutCase)
{
    zatest::TempDir dir;
    WriteAll(dir.Sub("Mixed.TXT"), "old");

    // A file that exists under another case exists: no second file is made.
    EXPECT_FALSE(fo::CreateNew(PathOf(dir.Sub("mixed.txt"))).IsOpen());
    EXPECT_EQ(za::GetLastError(), za::kErrorFileExists);

    // Writing through a C stream or a text stream replaces that file.
    std::FILE* pFile = fo::OpenFile(za::NativePath::FromNative(dir.Sub("MIXED.txt")), L"w");
    ASSERT_NE(pFile, nullptr);
    std::fputs("c", pFile);
    std::fclose(pFile);
    EXPECT_EQ(fo::ReadUtf8FileRaw(PathOf(dir.Sub("mixed.TXT"))), "c");

    za::WideOfstream out;
    ASSERT_TRUE(out.open(PathOf(dir.Sub("mixed.txt"))));
    out << L"w";
    out.close();
    EXPECT_EQ(fo::ReadUtf8FileRaw(PathOf(dir.Sub("Mixed.TXT"))), "w");
    EXPECT_EQ(CountEntries(dir.Native()), 1u);
}

TEST(FileOperation, CreateNewTempFileName)
{
    zatest::TempDir dir;
    za::Path out(L"unchanged");
    EXPECT_FALSE(fo::CreateNewTempFileName(PathOf(dir.Sub("missing")), out).IsOpen());
    EXPECT_EQ(std::wstring(out.GetFullPath()), L"unchanged");

    za::File file = fo::CreateNewTempFileName(PathOf(dir.Native()), out);
    ASSERT_TRUE(file.IsOpen());
    const std::wstring name = out.GetFileName();
    ASSERT_EQ(name.size(), 42u);
    EXPECT_EQ(name.front(), L'{');
    EXPECT_EQ(name.substr(37), L"}.tmp");
    EXPECT_TRUE(out.IsFile());

    za::Path other;
    za::File wav = fo::CreateNewTempFileName(PathOf(dir.Native()), L"wav", other);
    ASSERT_TRUE(wav.IsOpen());
    EXPECT_EQ(std::wstring(other.GetFileExtension()), L".wav");
    EXPECT_NE(out, other);
}

TEST(FileOperation, IsWritable)
{
    zatest::TempDir dir;
    const std::string existing = dir.Sub("existing.txt");
    WriteAll(existing, "keep");
    EXPECT_TRUE(fo::IsWritable(PathOf(existing)));
    std::ifstream in(existing);
    std::string content;
    in >> content;
    EXPECT_EQ(content, "keep");

    EXPECT_TRUE(fo::IsWritable(PathOf(dir.Sub("missing.txt"))));
    EXPECT_FALSE(std::filesystem::exists(dir.Sub("missing.txt")));
    EXPECT_TRUE(fo::IsWritable(PathOf(dir.Native())));
    EXPECT_EQ(CountEntries(dir.Native()), 1u);

    EXPECT_FALSE(fo::IsWritable(PathOf(dir.Sub("no/folder/x.txt"))));

    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the super-user";
    ::chmod(existing.c_str(), 0444);
    EXPECT_FALSE(fo::IsWritable(PathOf(existing)));
}

TEST(FileOperation, OpenFileWithModes)
{
    zatest::TempDir dir;
    const CStdStr<wchar_t> name = za::NativePath::FromNative(dir.Sub("c.txt"));
    std::FILE* pFile = nullptr;
    EXPECT_FALSE(fo::WithOpenFile(nullptr, name, L"wb"));
    EXPECT_FALSE(fo::WithOpenFile(&pFile, name, L"rb"));
    EXPECT_EQ(pFile, nullptr);
    ASSERT_TRUE(fo::WithOpenFile(&pFile, name, L"w, ccs=UTF-8"));
    std::fputs("z", pFile);
    std::fclose(pFile);
    pFile = fo::OpenFile(name, L"rb");
    ASSERT_NE(pFile, nullptr);
    EXPECT_EQ(std::fgetc(pFile), 'z');
    std::fclose(pFile);
}
