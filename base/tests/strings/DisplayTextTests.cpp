#include "base/strings/DisplayText.h"

#include <clocale>
#include <regex>

#include <gtest/gtest.h>

using W = CStdStr<wchar_t>;

TEST(DisplayText, SizeStrings)
{
    ASSERT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    const struct { std::int64_t size; bool perSecond; int decimals; const wchar_t* text; } cases[] = {
        {999, false, 2, L"999 Bytes"},
        {0, true, 3, L"0 Bytes/s"},
        {-5, false, 1, L"-5 Bytes"},
        {1000, false, 2, L"0.98 KB"},
        {1536, true, 1, L"1.5 KB/s"},
        {1023999, false, 0, L"1000 KB"},
        {1024000, false, 2, L"0.98 MB"},
        {1048576000, false, 1, L"1.0 GB"},
        {1073741824000LL, false, 2, L"0.98 TB"},
        {5LL * 1099511627776LL, true, 0, L"5 TB/s"},
        {2048, false, -3, L"2 KB"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringHelp::GetSizeString(c.size, c.perSecond, c.decimals), c.text) << c.size;

    // Decimals past the format limit give the limit's worth of the number.
    const W huge = StringHelp::GetSizeString(2048, false, 999999999);
    ASSERT_EQ(huge.size(), 43008u);
    EXPECT_EQ(huge.substr(0, 4), L"2.00");
    EXPECT_EQ(huge.find_first_not_of(L'0', 2), std::wstring::npos);
}

TEST(DisplayText, CompactNumberString)
{
    const struct { const wchar_t* in; const wchar_t* out; } cases[] = {
        {L"1.500", L"1.5"}, {L"2.000", L"2"}, {L"-0.000", L"0"}, {L"-0", L"0"}, {L"100", L"100"},
        {L"1e10", L"1e10"}, {L"1.5e10", L"1.5e10"}, {L"2.50E+20", L"2.50E+20"}, {L"0", L"0"}, {L".", L"."},
        {L"10.0", L"10"},
    };
    for (const auto& c : cases)
    {
        W text(c.in);
        StringHelp::CompactNumberString(text);
        EXPECT_EQ(text, c.out) << c.in;
    }
}

TEST(DisplayText, FormatNumberString)
{
    const struct { const wchar_t* in; unsigned decimals; const wchar_t* out; } cases[] = {
        {L"1234567.891", 2, L"1 234 567.89"},
        {L"0.5", 1, L".5"},
        {L"-1234.5", 0, L"-1 235"},
        {L"999.96", 1, L"1 000.0"},
        {L"0.3", 0, L"0"},
        {L"-0.04", 1, L".0"},
        {L"12", 3, L"12.000"},
        {L"007", 0, L"7"},
        {L"123456", 0, L"123 456"},
        {L"abc", 2, L""},
        {L"", 2, L""},
        {L"1,5", 1, L""},
        {L"1e5", 0, L""},
        {L"-", 0, L""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringHelp::FormatNumberString(c.in, c.decimals), c.out) << c.in << " / " << c.decimals;
    // Output of 128 units or more does not fit.
    EXPECT_EQ(StringHelp::FormatNumberString(W(200, L'1'), 0), L"");
}

TEST(DisplayText, DateAndTime)
{
    const W date = StringHelp::GetDateTime(StringHelp::DT_Date);
    const W time = StringHelp::GetDateTime(StringHelp::DT_Time);
    W both = StringHelp::GetDateTime(StringHelp::DT_DateTime);
    if (both != date + L" " + time) // the minute may have turned
        both = StringHelp::GetDateTime(StringHelp::DT_DateTime);
    EXPECT_FALSE(date.empty());
    EXPECT_FALSE(time.empty());
    EXPECT_EQ(both, StringHelp::GetDateTime(StringHelp::DT_Date) + L" " + StringHelp::GetDateTime(StringHelp::DT_Time));
    const std::string user = std::setlocale(LC_TIME, "");
    std::setlocale(LC_TIME, "C");
    if (user == "C" || user == "POSIX" || user.rfind("C.", 0) == 0)
    {
        EXPECT_TRUE(std::regex_match(std::wstring(date), std::wregex(L"\\d\\d/\\d\\d/\\d\\d"))) << date.size();
        EXPECT_TRUE(std::regex_match(std::wstring(time), std::wregex(L"\\d\\d:\\d\\d"))) << time.size();
    }
}

TEST(DisplayText, KeysSymbolsAndNames)
{
    W text;
    EXPECT_TRUE(StringHelp::VKeyToString(112, text));
    EXPECT_EQ(text, L"F1");
    EXPECT_TRUE(StringHelp::VKeyToString(135, text));
    EXPECT_EQ(text, L"F24");
    EXPECT_TRUE(StringHelp::VKeyToString(65, text)); // unchanged, still "F24"
    EXPECT_EQ(text, L"F24");
    W empty;
    EXPECT_FALSE(StringHelp::VKeyToString(65, empty));
    EXPECT_FALSE(StringHelp::VKeyToString(136, empty));
    EXPECT_TRUE(empty.empty());

    EXPECT_STREQ(StringHelp::GetSpecialCharacter(StringHelp::SC_Registered), L"\u00AE");
    EXPECT_STREQ(StringHelp::GetSpecialCharacter(StringHelp::SC_TradeMark), L"\u2122");
    EXPECT_STREQ(StringHelp::GetSpecialCharacter(StringHelp::SC_Degree), L"\u00B0");
    EXPECT_STREQ(StringHelp::GetSpecialCharacter(static_cast<StringHelp::SpecialChar>(3)), L"");

    const struct { const wchar_t* in; const wchar_t* out; } names[] = {
        {L"Sound_12", L"Sound"}, {L"Sound_", L"Sound_"}, {L"Sound12", L"Sound12"}, {L"_7", L""},
        {L"A_1_2", L"A_1"}, {L"", L""}, {L"12", L"12"},
    };
    for (const auto& c : names)
        EXPECT_EQ(StringHelp::RemoveUnderscoreDigitAtTheEnd(c.in), c.out) << c.in;

    EXPECT_EQ(StringHelp::Localize(nullptr), L"");
    EXPECT_EQ(StringHelp::Localize(L"Cannot open %s"), L"Cannot open %s");
}

TEST(DisplayText, Resources)
{
    static const char s_text[] = "caf\xC3\xA9\0tail";
    const za::ModuleResource table[] = {
        {"TEXT", "Readme", s_text, sizeof(s_text) - 1},
        {"#10", "#101", "x", 1},
        {nullptr, nullptr, nullptr, 0},
    };
    const za::ModuleResource* p = za::priv::FindModuleResource(table, L"README", L"text");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(za::priv::DecodeResourceText(p->m_pData, p->m_uSize, false), L"caf\u00E9");
    EXPECT_EQ(za::priv::DecodeResourceText(p->m_pData, p->m_uSize, true), W(L"caf\u00E9\0tail", 9));
    EXPECT_EQ(za::priv::FindModuleResource(table, reinterpret_cast<const wchar_t*>(101), reinterpret_cast<const wchar_t*>(10)), &table[1]);
    EXPECT_EQ(za::priv::FindModuleResource(table, L"Missing", L"TEXT"), nullptr);
    EXPECT_EQ(za::priv::DecodeResourceText(s_text, 0, true), L"");

    // The program offers no resources: every lookup gives the empty text.
    EXPECT_EQ(StringHelp::FindAndLoadResource(nullptr, L"Readme", L"TEXT", true), L"");
}
