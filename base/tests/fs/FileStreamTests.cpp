#include "base/fs/FileStream.h"
#include "base/fs/NativePath.h"

#include "common/TempDir.h"
#include "common/TestFiles.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using zatest::ReadAll;
using zatest::WriteAll;

namespace
{
std::wstring WideOf(const std::string& in_native)
{
    return za::NativePath::FromNative(in_native);
}
} // namespace

TEST(FileOutputStream, WritesCrLfUtf8WithoutMark)
{
    zatest::TempDir dir;
    const std::string file = dir.Sub("out.txt");
    {
        za::FileOutputStream out;
        ASSERT_TRUE(out.Open(WideOf(file)));
        EXPECT_TRUE(out.WriteLine(L"a"));
        EXPECT_TRUE(out.WriteLine(L"b"));
    }
    EXPECT_EQ(ReadAll(file), "a\r\nb\r\n");

    const struct
    {
        std::wstring text;
        std::string bytes;
    } cases[] = {
        {L"\u00e9", "\xC3\xA9"},
        {L"\u20ac", "\xE2\x82\xAC"},
        // U+1F600 as its surrogate pair: one four-byte sequence.
        {std::wstring{wchar_t(0xD83D), wchar_t(0xDE00)}, "\xF0\x9F\x98\x80"},
        // A lone half cannot be written as valid UTF-8.
        {std::wstring{wchar_t(0xDC00), L'x'}, "\xEF\xBF\xBDx"},
        {std::wstring{wchar_t(0xD83D)}, "\xEF\xBF\xBD"},
    };
    for (const auto& c : cases)
    {
        za::FileOutputStream out;
        ASSERT_TRUE(out.Open(WideOf(file)));
        EXPECT_TRUE(out.WriteString(c.text.c_str()));
        out.Close();
        EXPECT_EQ(ReadAll(file), c.bytes);
    }
}

TEST(FileOutputStream, PairSplitAcrossWritesAndNullText)
{
    zatest::TempDir dir;
    const std::string file = dir.Sub("pair.txt");
    za::FileOutputStream out;
    ASSERT_TRUE(out.Open(WideOf(file)));
    const wchar_t high[] = {wchar_t(0xD83D), 0};
    const wchar_t low[] = {wchar_t(0xDE00), 0};
    EXPECT_TRUE(out.WriteString(high));
    EXPECT_TRUE(out.WriteString(low));
    EXPECT_TRUE(out.WriteString(nullptr));
    EXPECT_TRUE(out.WriteLine(nullptr));
    out.Close();
    EXPECT_EQ(ReadAll(file), "\xF0\x9F\x98\x80\r\n");
}

TEST(FileOutputStream, OpenEmptiesAnExistingFileAndFailsInMissingFolder)
{
    zatest::TempDir dir;
    const std::string file = dir.Sub("old.txt");
    WriteAll(file, "old content");
    za::FileOutputStream out;
    ASSERT_TRUE(out.Open(WideOf(file)));
    out.Close();
    EXPECT_EQ(ReadAll(file), "");

    za::FileOutputStream missing;
    EXPECT_FALSE(missing.Open(WideOf(dir.Sub("no/such/folder.txt"))));
    EXPECT_FALSE(missing.IsOpen());
    EXPECT_TRUE(missing.GetState() & std::ios_base::failbit);
}

TEST(FileOutputStream, WritesTheExistingFileFoundWithoutCase)
{
    // Projects come from case-insensitive systems: writing 'notes.txt' must
    // replace 'Notes.TXT', not put a second file beside it.
    zatest::TempDir dir;
    WriteAll(dir.Sub("Notes.TXT"), "old content");
    {
        za::FileOutputStream out;
        ASSERT_TRUE(out.Open(WideOf(dir.Sub("notes.txt"))));
        EXPECT_TRUE(out.WriteLine(L"new"));
    }
    EXPECT_EQ(ReadAll(dir.Sub("Notes.TXT")), "new\r\n");
    EXPECT_FALSE(std::filesystem::exists(dir.Sub("notes.txt")));
}

TEST(FileInputStream, ReadsLinesAndHonoursTheMarkFlag)
{
    zatest::TempDir dir;
    const std::string file = dir.Sub("in.txt");
    WriteAll(file, "\xEF\xBB\xBF" "a\r\nb\nlast");
    for (bool bRemove : {true, false})
    {
        za::FileInputStream in;
        ASSERT_TRUE(in.Open(WideOf(file)));
        CStdStr<wchar_t> line;
        ASSERT_TRUE(in.ReadString(line, bRemove));
        EXPECT_EQ(std::wstring(line), bRemove ? L"a" : L"\uFEFFa");
        ASSERT_TRUE(in.ReadString(line, false));
        EXPECT_EQ(std::wstring(line), L"b");
        ASSERT_TRUE(in.ReadString(line, false)); // no line feed at the end
        EXPECT_EQ(std::wstring(line), L"last");
        EXPECT_FALSE(in.ReadString(line, false));
    }
}

TEST(FileInputStream, DecodesUtf8IncludingFourByteSequences)
{
    zatest::TempDir dir;
    const std::string file = dir.Sub("utf8.txt");
    WriteAll(file, "\xC3\xA9\xF0\x9F\x98\x80" "A\x80" "B\r\n");
    za::FileInputStream in;
    ASSERT_TRUE(in.Open(WideOf(file)));
    CStdStr<wchar_t> line;
    ASSERT_TRUE(in.ReadString(line, false));
    EXPECT_EQ(std::wstring(line), (std::wstring{L'\u00e9', wchar_t(0xD83D), wchar_t(0xDE00), L'A', wchar_t(0xFFFD), L'B'}));
}

TEST(FileInputStream, EmptinessSeekAndTell)
{
    zatest::TempDir dir;
    const std::string empty = dir.Sub("empty.txt");
    const std::string text = dir.Sub("text.txt");
    WriteAll(empty, "");
    WriteAll(text, "one\r\ntwo\r\n");

    za::FileInputStream in;
    ASSERT_TRUE(in.Open(WideOf(empty)));
    EXPECT_TRUE(in.IsEmpty());
    in.Close();

    za::FileInputStream in2;
    ASSERT_TRUE(in2.Open(WideOf(text)));
    EXPECT_FALSE(in2.IsEmpty());
    CStdStr<wchar_t> line;
    ASSERT_TRUE(in2.ReadString(line, false));
    EXPECT_EQ(in2.Tell(), 5);
    EXPECT_FALSE(in2.IsEmpty());
    EXPECT_TRUE(in2.Seek(za::FilePointerPosition_End));
    EXPECT_EQ(in2.Tell(), 10);
    EXPECT_FALSE(in2.ReadString(line, false));
    EXPECT_TRUE(in2.Seek(za::FilePointerPosition_Begin));
    ASSERT_TRUE(in2.ReadString(line, false));
    EXPECT_EQ(std::wstring(line), L"one");
    EXPECT_TRUE(in2.Seek(za::FilePointerPosition_Current));
}

TEST(FileInputStream, MissingFileAndMoves)
{
    zatest::TempDir dir;
    za::FileInputStream missing;
    EXPECT_FALSE(missing.Open(WideOf(dir.Sub("none.txt"))));
    EXPECT_FALSE(missing.IsOpen());

    const std::string file = dir.Sub("m.txt");
    WriteAll(file, "x\n");
    za::FileInputStream source;
    ASSERT_TRUE(source.Open(WideOf(file)));
    za::FileInputStream target(std::move(source));
    EXPECT_FALSE(source.IsOpen());
    ASSERT_TRUE(target.IsOpen());
    CStdStr<wchar_t> line;
    EXPECT_TRUE(target.ReadString(line, false));
    EXPECT_EQ(std::wstring(line), L"x");

    za::FileInputStream other;
    other = std::move(target);
    EXPECT_FALSE(target.IsOpen());
    EXPECT_TRUE(other.IsOpen());
}

TEST(WideIfstream, LineEndsAndBytePositions)
{
    zatest::TempDir dir;
    const std::string file = dir.Sub("w.txt");
    const struct
    {
        std::string bytes;
        za::WideTextEncoding encoding;
        std::wstring units;                // what get() delivers, in order
        std::vector<std::int64_t> offsets; // tellg before each unit, then at the end
    } cases[] = {
        // CR LF is one LF; a lone CR stays, also before another CR or at the end.
        {"a\r\xC3\xA9\r\nz\r\r\n\r", za::WideTextEncoding::Utf8, L"a\r\u00e9\nz\r\n\r", {0, 1, 2, 4, 6, 7, 8, 10, 11}},
        {std::string("\xFF\xFE" "a\0\r\0b\0\r\0\n\0", 12), za::WideTextEncoding::Utf16, L"a\rb\n", {2, 4, 6, 8, 12}},
        {"\xEF\xBB\xBFq\r\n", za::WideTextEncoding::Utf8Bmp, L"q\n", {3, 4, 6}},
    };
    for (const auto& c : cases)
    {
        WriteAll(file, c.bytes);
        za::WideIfstream in;
        ASSERT_TRUE(in.open(file, c.encoding));
        std::wstring units;
        std::vector<std::int64_t> offsets;
        for (;;)
        {
            if (in.peek() == WEOF)
                break;
            offsets.push_back(in.tellg());
            units.push_back(static_cast<wchar_t>(in.get()));
        }
        in.clear();
        offsets.push_back(in.tellg());
        EXPECT_EQ(units, c.units);
        EXPECT_EQ(offsets, c.offsets);
    }

    // A character held after a carriage return is dropped by a seek.
    WriteAll(file, "x\ry");
    za::WideIfstream in;
    ASSERT_TRUE(in.open(file));
    EXPECT_EQ(in.get(), std::wint_t(L'x'));
    EXPECT_EQ(in.get(), std::wint_t(L'\r'));
    in.seekg(0, std::ios_base::beg);
    std::wstring line;
    in.getline(line);
    EXPECT_EQ(line, L"x\ry");

    // Bytes that do not decode after a carriage return: the CR arrives, then the error.
    WriteAll(file, "a\r\xFF");
    za::WideIfstream strict;
    ASSERT_TRUE(strict.open(file, za::WideTextEncoding::Utf8Bmp));
    EXPECT_EQ(strict.get(), std::wint_t(L'a'));
    EXPECT_EQ(strict.get(), std::wint_t(L'\r'));
    EXPECT_EQ(strict.get(), WEOF);
    EXPECT_TRUE(strict.bad());
}
