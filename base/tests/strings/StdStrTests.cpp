#include "base/strings/StdStr.h"

#include <climits>
#include <clocale>
#include <functional>
#include <locale.h>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "common/TestText.h"

using zatest::Units;
using WStr = CStdStr<wchar_t>;

TEST(StdStr, AssignmentAndAppendTakeNullAndOwnPointers)
{
    WStr text(L"abcdef");
    text = static_cast<const wchar_t*>(nullptr);
    EXPECT_TRUE(text.empty());

    text = L"abcdef";
    text = text.c_str() + 2;
    EXPECT_EQ(text, L"cdef");

    text += text.c_str() + 1;
    EXPECT_EQ(text, L"cdefdef");
    text += static_cast<const wchar_t*>(nullptr);
    EXPECT_EQ(text, L"cdefdef");

    text = text; // self-assignment keeps the text
    EXPECT_EQ(text, L"cdefdef");

    CStdStr<char> narrow("abcdef");
    narrow = narrow.c_str() + 3;
    EXPECT_EQ(narrow, "def");
    narrow = static_cast<const char*>(nullptr);
    EXPECT_TRUE(narrow.empty());
}

TEST(StdStr, ConcatenationAndComparisonWithCText)
{
    const WStr text(L"mid");
    const wchar_t* pszNull = nullptr;
    EXPECT_EQ(L"<" + text, L"<mid");
    EXPECT_EQ(text + L">", L"mid>");
    EXPECT_EQ(pszNull + text, L"mid");
    EXPECT_EQ(text + pszNull, L"mid");
    EXPECT_EQ((text + text).Left(4), L"midm");
    EXPECT_EQ(WStr(L'x'), L"x");
    EXPECT_EQ(WStr(pszNull), L"");

    EXPECT_TRUE(WStr() == pszNull);
    EXPECT_FALSE(text == pszNull);
    EXPECT_FALSE(text == L"Mid");
    EXPECT_FALSE(text == L"mi");
    EXPECT_FALSE(WStr(std::wstring(L"mid\0x", 5)) == L"mid");
}

TEST(StdStr, ReplaceNeverRescansInsertedText)
{
    struct Case { const wchar_t* text; const wchar_t* sought; const wchar_t* with; const wchar_t* expected; int count; };
    const Case cases[] = {
        {L"a&b&&c", L"&", L"&amp;", L"a&amp;b&amp;&amp;c", 3},
        {L"aaaa", L"aa", L"a", L"aa", 2},
        {L"abcabc", L"bc", nullptr, L"aa", 2},
        {L"abc", L"", L"x", L"abc", 0},
        {L"abc", nullptr, L"x", L"abc", 0},
        {L"abc", L"z", L"x", L"abc", 0},
        {L"xx", L"x", L"xx", L"xxxx", 2},
    };
    for (const Case& c : cases)
    {
        WStr text(c.text);
        EXPECT_EQ(text.Replace(c.sought, c.with), c.count) << c.text;
        EXPECT_EQ(text, c.expected) << c.text;
    }

    WStr text(L"abab");
    text.Replace(text.c_str() + 2, text.c_str() + 3); // "ab" by "b", both inside the string
    EXPECT_EQ(text, L"bb");
}

TEST(StdStr, TokenizeWalksTokensAndSkipsDelimiterRuns)
{
    const WStr text(L"a,,b");
    int iPos = 0;
    EXPECT_EQ(text.Tokenize(L",", iPos), L"a");
    EXPECT_EQ(iPos, 2);
    EXPECT_EQ(text.Tokenize(L",", iPos), L"b");
    EXPECT_EQ(iPos, 4);
    EXPECT_EQ(text.Tokenize(L",", iPos), L"");
    EXPECT_EQ(iPos, -1);

    iPos = 0;
    EXPECT_EQ(WStr(L" ;x y").Tokenize(L"; ", iPos), L"x");
    EXPECT_EQ(iPos, 4);
    iPos = 0;
    EXPECT_EQ(WStr(L",,,").Tokenize(L",", iPos), L"");
    EXPECT_EQ(iPos, -1);
    iPos = 9;
    EXPECT_EQ(text.Tokenize(L",", iPos), L"");
    EXPECT_EQ(iPos, -1);

    // Without delimiters the rest is returned and the position stays.
    iPos = 1;
    EXPECT_EQ(text.Tokenize(L"", iPos), L",,b");
    EXPECT_EQ(iPos, 1);
    EXPECT_EQ(text.Tokenize(nullptr, iPos), L",,b");
    iPos = 4;
    EXPECT_EQ(text.Tokenize(nullptr, iPos), L"");
    EXPECT_EQ(iPos, -1);

    iPos = -1;
    try
    {
        text.Tokenize(L",", iPos);
        FAIL() << "no exception";
    }
    catch (const std::invalid_argument& e)
    {
        EXPECT_STREQ(e.what(), "Invalid start");
    }
}

TEST(StdStr, MidAndLeftClampTheirArguments)
{
    const WStr ten(L"0123456789");
    struct Case { int start; int count; const wchar_t* expected; };
    const Case mids[] = {
        {4, 100, L"456789"}, {11, 2, L""}, {10, 1, L""}, {-3, 2, L"01"}, {2, -1, L""}, {2, 0, L""}, {8, 5, L"89"},
    };
    for (const Case& c : mids)
        EXPECT_EQ(ten.Mid(c.start, c.count), c.expected) << c.start << "," << c.count;
    EXPECT_EQ(ten.Mid(7), L"789");
    EXPECT_EQ(ten.Mid(-1), ten);
    EXPECT_EQ(ten.Left(-5), L"");
    EXPECT_EQ(ten.Left(3), L"012");
    EXPECT_EQ(ten.Left(50), ten);
}

TEST(StdStr, TrimLowerAndBuffer)
{
    WStr text(L" \t\r\n x y \n");
    EXPECT_EQ(text.TrimRight(), L" \t\r\n x y");
    EXPECT_EQ(text.TrimLeft(), L"x y");
    WStr blanks(L"   ");
    EXPECT_EQ(blanks.TrimRight(), L"");
    blanks = L" \t";
    EXPECT_EQ(blanks.TrimLeft(), L"");

    WStr mixed(L"MiXeD 1!");
    EXPECT_EQ(mixed.ToLower(std::locale::classic()), L"mixed 1!");

    WStr buffer(L"ab");
    wchar_t* p = buffer.GetBufferSetLength(4);
    EXPECT_EQ(buffer.size(), 4u);
    EXPECT_EQ(p[2], L'\0');
    p[2] = L'c';
    buffer.resize(3);
    EXPECT_EQ(buffer, L"abc");
    buffer.GetBufferSetLength(-2);
    EXPECT_TRUE(buffer.empty());
}

TEST(StdStr, Utf8DecodingReplacesWhatIsMalformed)
{
    struct Case { const char* name; std::string bytes; std::wstring expected; };
    const Case cases[] = {
        {"ascii", "Abc", L"Abc"},
        {"two and three bytes", "\xC3\xA9\xE2\x82\xAC", Units({0xE9, 0x20AC})},
        {"four bytes give a pair", "\xF0\x9F\x98\x80", Units({0xD83D, 0xDE00})},
        {"stray continuation", "A\x80" "C", Units({'A', 0xFFFD, 'C'})},
        {"lead without continuation", "\xE2" "A", Units({0xFFFD, 'A'})},
        {"lead broken after one continuation", "\xE2\x82" "A", Units({0xFFFD, 'A'})},
        {"surrogate kept", "\xED\xA0\x80", Units({0xD800})},
        {"above U+10FFFF", "\xF4\x90\x80\x80" "A", Units({0xFFFD, 'A'})},
        {"five-byte lead", "\xF8\x88\x80\x80\x80" "A", Units({0xFFFD, 'A'})},
        {"lead 0xFF", "\xFF\x80\x80\x80\x80\x80\x80\x80" "A", Units({0xFFFD, 'A'})},
        {"cut two-byte", "A\xC3", L"A"},
        {"cut three-byte", "\xE2\x82", Units({0xFFFD})},
        {"cut four-byte after two", "\xF0\x9F", Units({0xFFFD})},
        {"cut four-byte after three", "\xF0\x9F\x98", Units({0xD83D})},
        {"ends at NUL", std::string("A\0B", 3), L"A"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(WStr().AssignUtf8(c.bytes), c.expected) << c.name;
        EXPECT_EQ(WStr(c.bytes), c.expected) << c.name;
        EXPECT_EQ(Utf8ToWideString(c.bytes.data(), c.bytes.size()), c.expected) << c.name;
    }
    EXPECT_EQ(WStr(L"x").AssignUtf8(static_cast<const char*>(nullptr)), L"");
    EXPECT_EQ(WStr().AssignUtf8("\xC3\xA9t\xC3\xA9"), Units({0xE9, 't', 0xE9}));
    EXPECT_EQ(Utf8ToWideString("abcdef", 3), L"abc");
    EXPECT_EQ(Utf8ToWideString("\xC3\xA9", 1), L""); // the byte count cuts the sequence
    EXPECT_EQ(Utf8ToWideString(nullptr, 4), L"");
}

TEST(StdStrFormat, WideConventionForTextArguments)
{
    WStr text;
    EXPECT_EQ(text.Format(L"[%s|%ls|%S|%hs]", L"wide", L"ls", "narrow \xC3\xA9", "hs"), Units({
        '[', 'w', 'i', 'd', 'e', '|', 'l', 's', '|', 'n', 'a', 'r', 'r', 'o', 'w', ' ', 0xE9, '|', 'h', 's', ']'}));
    EXPECT_EQ(text.Format(L"%c%c%C%hc%lc", L'\x20AC', L'b', 'c', 'd', L'e'), Units({0x20AC, 'b', 'c', 'd', 'e'}));
    const wchar_t* pszNull = nullptr;
    EXPECT_EQ(text.Format(L"%s", pszNull), L"(null)");
    EXPECT_EQ(text.Format(L"[%5s|%-5s|%.2s|%*s]", L"ab", L"ab", L"abcd", 3, L"x"), L"[   ab|ab   |ab|  x]");
    const std::wstring pair = Units({'<', 0xD83D, 0xDE00, '>'});
    EXPECT_EQ(text.Format(L"%s", pair.c_str()), pair);
    EXPECT_EQ(text.Format(L"100%% %q"), L"100% %q");
    text = L"self";
    EXPECT_EQ(text.Format(L"%s+%s", text.c_str(), text.c_str()), L"self+self");
}

TEST(StdStrFormat, NumbersFollowPrintf)
{
    struct Case { WStr actual; const wchar_t* expected; };
    WStr s;
    const Case cases[] = {
        {s.Format(L"%d %i %u", -42, 7, 3000000000u), L"-42 7 3000000000"},
        {s.Format(L"[%5d|%-5d|%05d|%+d|% d]", 42, 42, 42, 42, 42), L"[   42|42   |00042|+42| 42]"},
        {s.Format(L"[%*d|%-*d|%*d]", 4, 1, 4, 2, -4, 3), L"[   1|2   |3   ]"},
        {s.Format(L"%x %X %#x %o", 255u, 255u, 255u, 8u), L"ff FF 0xff 10"},
        {s.Format(L"%08X-%04X", 0xABCDu, 0x12u), L"0000ABCD-0012"},
        {s.Format(L"%I64d %lld %llu", -5000000000LL, 6000000000LL, 18446744073709551615ULL),
         L"-5000000000 6000000000 18446744073709551615"},
        {s.Format(L"%I64u %I32d %zu %hu %hhd", 7ULL, -1, static_cast<std::size_t>(9), 65537u, 257), L"7 -1 9 1 1"},
        {s.Format(L"%ld %lu", -3L, 4UL), L"-3 4"},
        {s.Format(L"%.3f %5.1f %e", 3.14159, 2.25, 1234.5), L"3.142   2.2 1.234500e+03"},
        {s.Format(L"%.7G %.15G %g", 0.1f * 1.0, 1e20, 100000000.0), L"0.1 1E+20 1e+08"},
        {s.Format(L"%.*f|%-8.2f|", 2, 1.005, 1.5), L"1.00|1.50    |"},
        {s.Format(L"%Lf", 1.5L), L"1.500000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, c.expected);
}

TEST(StdStrFormat, PointerAndCountConversions)
{
    WStr text;
    EXPECT_EQ(text.Format(L"%p", reinterpret_cast<void*>(0xABCDEFu)), L"0000000000ABCDEF");
    int iWritten = 77;
    EXPECT_EQ(text.Format(L"ab%nc%d", &iWritten, 5), L"abc5");
    EXPECT_EQ(iWritten, 77);
}

TEST(StdStrFormat, LongOutputIsKeptUpToTheLimit)
{
    const std::wstring big(3000, L'x');
    WStr text;
    EXPECT_EQ(text.Format(L"%s!", big.c_str()), big + L"!");

    const std::wstring huge(50000, L'y');
    text.Format(L"a%s", huge.c_str());
    ASSERT_EQ(text.size(), 43008u);
    EXPECT_EQ(text[0], L'a');
    EXPECT_EQ(text.back(), L'y');

    text.Format(L"%43008d", 1);
    EXPECT_EQ(text.size(), 43008u);
    EXPECT_EQ(text.back(), L'1');
}

TEST(StdStrFormat, HugeWidthsAndPrecisionsKeepTheFirstUnitsWithinTheLimit)
{
    // Each gives its first 43008 units, built without the whole output.
    const std::wstring zeros(43008, L'0');
    const std::wstring blanks(43008, L' ');
    const struct
    {
        const char* name;
        std::function<void(WStr&)> format;
        std::wstring head;  // the expected start
        wchar_t fill;       // every unit after the start
    } cases[] = {
        {"*s", [](WStr& t) { t.Format(L"%*s", INT_MAX, L"x"); }, L"", L' '},
        {"-*s", [](WStr& t) { t.Format(L"%-*s", INT_MAX, L"x"); }, L"x", L' '},
        {"d", [](WStr& t) { t.Format(L"%999999999d", 1); }, L"", L' '},
        {"0d", [](WStr& t) { t.Format(L"%0999999999d", -1); }, L"-", L'0'},
        {"#0x", [](WStr& t) { t.Format(L"%#0*x", INT_MAX, 255u); }, L"0x", L'0'},
        {".d", [](WStr& t) { t.Format(L"ab%.999999999d", 7); }, L"ab", L'0'},
        {".f", [](WStr& t) { t.Format(L"%.999999999f", 1.0); }, L"1.", L'0'},
        {".*Lf", [](WStr& t) { t.Format(L"%.*Lf", INT_MAX, 0.5L); }, L"0.5", L'0'},
        {".e", [](WStr& t) { t.Format(L"%.999999999e", 2.0); }, L"2.", L'0'},
        {"#.g", [](WStr& t) { t.Format(L"%#.999999999g", 3.0); }, L"3.", L'0'},
        {"-f", [](WStr& t) { t.Format(L"%-999999999f|", 1.5); }, L"1.500000", L' '},
        {"*c", [](WStr& t) { t.Format(L"%*c", INT_MAX, L'z'); }, L"", L' '},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        WStr text;
        c.format(text);
        ASSERT_EQ(text.size(), 43008u);
        EXPECT_EQ(text.substr(0, c.head.size()), c.head);
        EXPECT_EQ(text.find_first_not_of(c.fill, c.head.size()), std::wstring::npos);
    }

    // Output reaching the limit in the middle of a later argument.
    WStr text;
    text.Format(L"%.43004f%s", 1.0, L"tail");
    EXPECT_EQ(text.size(), 43008u);
    EXPECT_EQ(text.substr(43004), L"00ta");
    EXPECT_EQ(text.Format(L"%.3g|%-4d|%04d", 2.0, 5, -5), L"2|5   |-005");
}

TEST(StdStrFormat, NumbersIgnoreTheGlobalAndThreadLocale)
{
    const char* candidates[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"};
    locale_t commaLocale = nullptr;
    for (const char* psz : candidates)
        if ((commaLocale = newlocale(LC_NUMERIC_MASK, psz, nullptr)) != nullptr)
            break;
    if (!commaLocale)
        GTEST_SKIP() << "no locale with a decimal comma installed";
    const locale_t previous = uselocale(commaLocale);
    WStr text;
    text.Format(L"%.2f %g", 1.5, 0.25);
    uselocale(previous);
    freelocale(commaLocale);
    EXPECT_EQ(text, L"1.50 0.25");
}
