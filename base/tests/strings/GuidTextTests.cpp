#include "base/strings/GuidText.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "common/TestText.h"

using zatest::Units;
using DV::ZorrinAuthoringAPI::DvGuid;

namespace
{
const DvGuid kSample = {0x0123ABCD, 0x4567, 0x89AB, {0xCD, 0xEF, 0x01, 0x23, 0x45, 0x67, 0x89, 0xAB}};
} // namespace

TEST(GuidText, WritesTheUpperCaseBraceForm)
{
    EXPECT_EQ(StringHelp::ConvertDvGuidToString(DvGuid{}), L"{00000000-0000-0000-0000-000000000000}");
    EXPECT_EQ(StringHelp::ConvertDvGuidToString(kSample), L"{0123ABCD-4567-89AB-CDEF-0123456789AB}");
    const DvGuid allAb = {0xABABABAB, 0xABAB, 0xABAB, {0xAB, 0xAB, 0xAB, 0xAB, 0xAB, 0xAB, 0xAB, 0xAB}};
    EXPECT_EQ(StringHelp::ConvertDvGuidToString(allAb), L"{ABABABAB-ABAB-ABAB-ABAB-ABABABABABAB}");
    EXPECT_EQ(StringHelp::ConvertDvGuidToString(kSample).size(), 38u);

    // Same text as the format the form is defined by, field by field.
    for (unsigned seed = 1; seed < 200; seed += 13)
    {
        DvGuid guid;
        guid.Data1 = seed * 0x9E3779B1u;
        guid.Data2 = static_cast<std::uint16_t>(seed * 0x3D5);
        guid.Data3 = static_cast<std::uint16_t>(~seed * 0x1F);
        for (int b = 0; b < 8; ++b)
            guid.Data4[b] = static_cast<std::uint8_t>(seed * (b + 3) + b);
        CStdStr<wchar_t> expected;
        expected.Format(L"{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", guid.Data1, guid.Data2, guid.Data3,
                        guid.Data4[0], guid.Data4[1], guid.Data4[2], guid.Data4[3], guid.Data4[4], guid.Data4[5],
                        guid.Data4[6], guid.Data4[7]);
        const CStdStr<wchar_t> text = StringHelp::ConvertDvGuidToString(guid);
        EXPECT_EQ(text, expected);
        EXPECT_EQ(StringHelp::ConvertStringToDvGuid(text), guid);
    }
}

TEST(GuidText, ParsesEitherCaseAndBothWidths)
{
    const CStdStr<wchar_t> text = StringHelp::ConvertDvGuidToString(kSample);
    EXPECT_EQ(StringHelp::ConvertStringToDvGuid(text), kSample);
    EXPECT_EQ(StringHelp::ConvertStringToDvGuid(L"{0123abcd-4567-89ab-cdef-0123456789ab}"), kSample);
    EXPECT_EQ(StringHelp::ConvertStringToDvGuid("{0123abcd-4567-89AB-cdef-0123456789Ab}"), kSample);
    EXPECT_EQ(StringHelp::ConvertStringToDvGuid(std::string("{0123ABCD-4567-89AB-CDEF-0123456789AB}")), kSample);
    // A view that is not NUL-terminated.
    const char padded[] = "x{0123ABCD-4567-89AB-CDEF-0123456789AB}yz";
    EXPECT_EQ(StringHelp::ConvertStringToDvGuid(za::BasicStringView<char>(padded + 1, 38)), kSample);
}

TEST(GuidText, EmptyAndMalformedTextGiveTheNullGuid)
{
    const char* malformed[] = {
        "",
        "{0123ABCD-4567-89AB-CDEF-0123456789A}",   // 37 characters
        "{0123ABCD-4567-89AB-CDEF-0123456789ABC}", // 39
        "[0123ABCD-4567-89AB-CDEF-0123456789AB]",
        "{0123ABCD-4567-89AB-CDEF-0123456789AG}",
        "{0123ABCD+4567-89AB-CDEF-0123456789AB}",
        "{0123ABCD-4567-89AB-CDEF0-123456789AB}",
        " 0123ABCD-4567-89AB-CDEF-0123456789AB ",
    };
    for (const char* psz : malformed)
    {
        EXPECT_EQ(StringHelp::ConvertStringToDvGuid(psz), DvGuid{}) << psz;
        EXPECT_EQ(StringHelp::ConvertStringToDvGuid(CStdStr<wchar_t>(std::string(psz))), DvGuid{}) << psz;
    }
    // A wide unit whose low byte looks like a digit is no digit.
    std::wstring wide = L"{0123ABCD-4567-89AB-CDEF-0123456789AB}";
    wide[5] = static_cast<wchar_t>(0x0130);
    EXPECT_EQ(StringHelp::ConvertStringToDvGuid(wide), DvGuid{});
}

// Every place of the text is checked, digits and separators alike, with the units that sit
// just outside the digit ranges, a byte above 0x7F and, for wide text, units above 0xFF.
TEST(GuidText, AnyWrongUnitAnywhereGivesTheNullGuid)
{
    const std::string good = "{0123ABCD-4567-89AB-CDEF-0123456789AB}";
    const char bytes[] = {'/', ':', '@', 'G', '`', 'g', '-', ' ', '\0', static_cast<char>(0xC1)};
    for (std::size_t i = 0; i < good.size(); ++i)
    {
        for (const char bad : bytes)
        {
            if (bad == good[i])
                continue;
            std::string text = good;
            text[i] = bad;
            EXPECT_EQ(StringHelp::ConvertStringToDvGuid(za::BasicStringView<char>(text.data(), text.size())), DvGuid{})
                << i << " " << static_cast<int>(bad);
        }
        for (const wchar_t bad : {static_cast<wchar_t>(0x0130), static_cast<wchar_t>(0x0141), static_cast<wchar_t>(0x1F600)})
        {
            std::wstring wide(good.begin(), good.end());
            wide[i] = bad;
            EXPECT_EQ(StringHelp::ConvertStringToDvGuid(wide), DvGuid{}) << i << " " << static_cast<int>(bad);
        }
    }
}

TEST(GuidText, WCharToUTF8KeepsWithinTheDestination)
{
    struct Case { int sourceLength; int capacity; int expected; const char* text; };
    const Case cases[] = {
        {-1, 4, 0, ""}, {-1, 5, 4, "abcd"}, {-1, 10, 5, "abcd"}, {4, 4, 3, "abc"}, {4, 5, 4, "abcd"}, {2, 1, 0, ""},
    };
    for (const Case& c : cases)
    {
        char dest[16];
        std::memset(dest, '#', sizeof dest);
        EXPECT_EQ(StringHelp::WCharToUTF8(L"abcd", c.sourceLength, dest, c.capacity), c.expected) << c.sourceLength << "/" << c.capacity;
        EXPECT_STREQ(dest, c.text);
        EXPECT_EQ(dest[c.capacity], '#') << "wrote beyond the capacity";
    }
    char dest[16];
    const std::wstring pair = Units({0xD83D, 0xDE00, 0xDC00, 0});
    EXPECT_EQ(StringHelp::WCharToUTF8(pair.c_str(), -1, dest, 16), 8);
    EXPECT_STREQ(dest, "\xF0\x9F\x98\x80\xEF\xBF\xBD");
    char untouched = 'u';
    EXPECT_EQ(StringHelp::WCharToUTF8(L"a", -1, &untouched, 0), 0);
    EXPECT_EQ(untouched, 'u');
}

TEST(GuidText, WCharToAnsiUsesWindows1252)
{
    char dest[16];
    const std::wstring text = Units({'A', 0xE9, 0x20AC, 0x0100, 0xD83D, 0xDE00, 0x0081, 0});
    EXPECT_EQ(StringHelp::WCharToAnsi(text.c_str(), -1, dest, 16), 7);
    EXPECT_STREQ(dest, "A\xE9\x80??\x81");
    EXPECT_EQ(StringHelp::WCharToAnsi(L"abcdef", 6, dest, 4), 0);
    EXPECT_STREQ(dest, "");
}

TEST(GuidText, UTF8ToWCharCountsUnits)
{
    wchar_t dest[8];
    EXPECT_EQ(StringHelp::UTF8ToWChar("\xF0\x9F\x98\x80" "a", -1, dest, 8), 4);
    EXPECT_EQ(std::wstring(dest), Units({0xD83D, 0xDE00, 'a'}));
    EXPECT_EQ(StringHelp::UTF8ToWChar("\xC3\xA9xyz", 3, dest, 8), 2);
    EXPECT_EQ(std::wstring(dest), Units({0xE9, 'x'}));
    EXPECT_EQ(StringHelp::UTF8ToWChar("abcdefgh", -1, dest, 8), 0);
    EXPECT_EQ(dest[0], L'\0');
    // The platform decoder replaces every malformed part, surrogates included.
    EXPECT_EQ(StringHelp::UTF8ToWChar("\xED\xA0\x80" "b\x80", -1, dest, 8), 6);
    EXPECT_EQ(std::wstring(dest), Units({0xFFFD, 0xFFFD, 0xFFFD, 'b', 0xFFFD}));
}

TEST(GuidText, CStringToUTF8ReportsWhatDidNotFit)
{
    char dest[8];
    EXPECT_EQ(StringHelp::CStringToUTF8(CStdStr<wchar_t>(Units({'a', 0xE9})), dest, 8), dest);
    EXPECT_STREQ(dest, "a\xC3\xA9");
    std::memset(dest, '#', sizeof dest);
    EXPECT_EQ(StringHelp::CStringToUTF8(L"abcdefgh", dest, 8), nullptr);
    EXPECT_STREQ(dest, "");
    EXPECT_EQ(StringHelp::CStringToUTF8(L"abcdefg", dest, 8), dest);
    EXPECT_STREQ(dest, "abcdefg");
    EXPECT_EQ(StringHelp::CStringToUTF8(L"", dest, 8), nullptr);
    EXPECT_STREQ(dest, "");
    EXPECT_EQ(StringHelp::CStringToUTF8(L"a", dest, 0), nullptr);
}

TEST(GuidText, TruncateForUTF8LeavesRoomForTheTerminator)
{
    struct Case { std::wstring text; unsigned limit; std::wstring expected; };
    const Case cases[] = {
        {L"abc", 0, L""},
        {L"abc", 1, L""},
        {L"abc", 3, L"ab"},
        {L"abc", 4, L"abc"},
        {Units({0xE9, 0xE9, 0xE9}), 6, Units({0xE9, 0xE9})},
        {Units({0xE9, 0xE9, 0xE9}), 7, Units({0xE9, 0xE9, 0xE9})},
        {Units({'a', 0xD83D, 0xDE00}), 6, Units({'a', 0xD83D, 0xDE00})},
        {Units({'a', 0xD83D, 0xDE00}), 5, Units({'a', 0xD83D})}, // the cut may split a pair
        {Units({'a', 0xD83D, 0xDE00}), 4, Units({'a'})},
        {Units({'a', 0xD83D, 0xDE00, 'b'}), 7, Units({'a', 0xD83D, 0xDE00, 'b'})},
        {Units({'a', 0xD83D, 0xDE00, 'b'}), 6, Units({'a', 0xD83D, 0xDE00})},
    };
    for (const Case& c : cases)
    {
        CStdStr<wchar_t> text(c.text);
        StringHelp::TruncateForUTF8(text, c.limit);
        EXPECT_EQ(text, c.expected) << c.limit;
    }
}

TEST(GuidText, BufferDecodingAndGlyphCount)
{
    EXPECT_EQ(StringHelp::StringFromBuffer(nullptr), L"");
    EXPECT_EQ(StringHelp::StringFromBuffer("a\xC3\xA9\xF0\x9F\x98\x80"), Units({'a', 0xE9, 0xD83D, 0xDE00}));
    EXPECT_EQ(StringHelp::StringFromBuffer("\xE0\x80\x80z"), Units({0xFFFD, 0xFFFD, 0xFFFD, 'z'}));
    EXPECT_EQ(StringHelp::StringFromBuffer("\xF0\x9F\x98"), Units({0xFFFD}));

    EXPECT_EQ(StringHelp::CountUTF8Glyphs(nullptr), 0u);
    EXPECT_EQ(StringHelp::CountUTF8Glyphs(""), 0u);
    EXPECT_EQ(StringHelp::CountUTF8Glyphs("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"), 4u);
}
