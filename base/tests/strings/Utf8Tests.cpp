#include "base/strings/Utf8.h"

#include <string>

#include <gtest/gtest.h>

#include "common/TestText.h"

using zatest::Units;

TEST(Utf8, WideToUtf8CombinesPairsAndReplacesUnpairedHalves)
{
    EXPECT_EQ(za::WideToUtf8(static_cast<const wchar_t*>(nullptr)), "");
    EXPECT_EQ(za::WideToUtf8(Units({'a', 0xE9, 0x20AC, 0xD83D, 0xDE00})), "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
    EXPECT_EQ(za::WideToUtf8(Units({0xDE00, 0xD83D})), "\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(za::WideToUtf8(Units({0xD83D, 'x'})), "\xEF\xBF\xBDx");
    EXPECT_EQ(za::WideToUtf8(std::wstring(L"a\0b", 3)), std::string("a\0b", 3));
    EXPECT_EQ(za::Utf8LengthOfWide(Units({0xD83D, 0xDE00, 0xD83D}).data(), 3), 7u);
}

TEST(Utf8, Utf8ToWideReplacesEachMaximalMalformedPart)
{
    struct Case { const char* name; std::string bytes; std::wstring expected; };
    const Case cases[] = {
        {"valid", "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", Units({'a', 0xE9, 0x20AC, 0xD83D, 0xDE00})},
        {"stray continuation", "\x80\xBF", Units({0xFFFD, 0xFFFD})},
        {"overlong", "\xC0\xAF", Units({0xFFFD, 0xFFFD})},
        {"truncated then ascii", "\xE2\x82" "a", Units({0xFFFD, 'a'})},
        {"truncated at end", "\xF0\x9F\x98", Units({0xFFFD})},
        {"encoded surrogate", "\xED\xA0\x80", Units({0xFFFD, 0xFFFD, 0xFFFD})},
        {"above U+10FFFF", "\xF4\x90\x80\x80", Units({0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD})},
        {"NUL kept", std::string("a\0b", 3), Units({'a', 0, 'b'})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(za::Utf8ToWide(c.bytes), c.expected) << c.name;
    EXPECT_EQ(za::Utf8ToWide(static_cast<const char*>(nullptr)), L"");
}

TEST(Utf8, RoundTripsEveryCodePointClass)
{
    const std::wstring text = Units({0x7F, 0x80, 0x7FF, 0x800, 0xFFFF, 0xD800, 0xDC00, 0xDBFF, 0xDFFF});
    EXPECT_EQ(za::Utf8ToWide(za::WideToUtf8(text)), text);
    EXPECT_EQ(za::WideToUtf8PerUnit(Units({'a', 0xE9, 0xD83D, 0xDE00})), "a\xC3\xA9\xED\xA0\xBD\xED\xB8\x80");
}

TEST(Utf8Strict, RefusesUnpairedSurrogatesOnly)
{
    std::string out = "stale";
    EXPECT_TRUE(za::WideToUtf8Strict(std::wstring{L'a', wchar_t(0xD83D), wchar_t(0xDE00)}, out));
    EXPECT_EQ(out, "a\xF0\x9F\x98\x80");
    EXPECT_TRUE(za::WideToUtf8Strict(std::wstring{wchar_t(0xFFFD)}, out)); // a real U+FFFD is valid text
    EXPECT_EQ(out, "\xEF\xBF\xBD");
    for (const std::wstring& bad : {std::wstring{wchar_t(0xD83D)}, std::wstring{L'x', wchar_t(0xDE00), L'y'}})
    {
        out = "stale";
        EXPECT_FALSE(za::WideToUtf8Strict(bad, out));
        EXPECT_TRUE(out.empty());
    }
    EXPECT_TRUE(za::WideToUtf8Strict(nullptr, 3, out));
    EXPECT_TRUE(out.empty());
}
