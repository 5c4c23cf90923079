#include "base/strings/TextMatch.h"

#include <gtest/gtest.h>

TEST(TextMatch, WildcardCases)
{
    const struct { const wchar_t* text; const wchar_t* pattern; bool caseSensitive; bool match; } cases[] = {
        {L"Sound_01", L"sound*", false, true},
        {L"Sound_01", L"sound*", true, false},
        {L"anything", L"*", false, true},
        {L"", L"*", false, true},
        {L"", L"", false, true},
        {L"a", L"", false, false},
        {L"", L"a", false, false},
        {L"aab", L"*ab", false, true},
        {L"abc", L"a*c", false, true},
        {L"ac", L"a*c", false, true},
        {L"ab", L"a*c", false, false},
        {L"a?c", L"a?c", false, true},
        {L"abc", L"a?c", false, false},
        {L"abcbc", L"a*bc", false, true},
        {L"mississippi", L"m*iss*pi", false, true},
        {L"mississippi", L"m*iss*x", false, false},
        {L"ab", L"a**b", false, true},
        {L"\u00C9t\u00E9", L"\u00E9*", false, false}, // only ASCII letters fold
        {L"ABC", L"abc", false, true},
        {L"ABC", L"abc", true, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringHelp::WildcardTextCompare(c.text, c.pattern, c.caseSensitive), c.match)
            << "text=" << testing::PrintToString(std::wstring(c.text)) << " pattern=" << testing::PrintToString(std::wstring(c.pattern));
}

TEST(TextMatch, WildcardTerminatorAndTextEnd)
{
    EXPECT_TRUE(StringHelp::WildcardTextCompare(L"abc;xyz", L"abc", false, L';'));
    EXPECT_TRUE(StringHelp::WildcardTextCompare(L"abc", L"abc;zzz", false, L';'));
    EXPECT_FALSE(StringHelp::WildcardTextCompare(L"abd;xyz", L"abc", false, L';'));
    const wchar_t* pszText = L"abcdef";
    EXPECT_TRUE(StringHelp::WildcardTextCompare(pszText, L"a*c", false, L'\0', pszText + 3));
    EXPECT_FALSE(StringHelp::WildcardTextCompare(pszText, L"a*f", false, L'\0', pszText + 3));
    // A terminator that is the star itself ends the pattern before it.
    EXPECT_FALSE(StringHelp::WildcardTextCompare(L"abx", L"ab*x", false, L'*'));
    EXPECT_TRUE(StringHelp::WildcardTextCompare(nullptr, L"*", false));
    EXPECT_FALSE(StringHelp::WildcardTextCompare(L"a", nullptr, false));
}

TEST(TextMatch, CaseInsensitiveSearch)
{
    EXPECT_TRUE(StringHelp::CaseInsensitiveSearch(L"Footstep_loop_01", L"LOOP"));
    EXPECT_FALSE(StringHelp::CaseInsensitiveSearch(L"Footstep_loop_01", L"LOOPS"));
    EXPECT_TRUE(StringHelp::CaseInsensitiveSearch(L"x", L""));
    EXPECT_FALSE(StringHelp::CaseInsensitiveSearch(L"", L""));
    EXPECT_FALSE(StringHelp::CaseInsensitiveSearch(L"", L"a"));
}

TEST(TextMatch, CompareTextOnlyIgnoresBlanksAndCase)
{
    EXPECT_TRUE(StringHelp::CompareTextOnly(L"My Sound", L"mysound"));
    EXPECT_FALSE(StringHelp::CompareTextOnly(L"My_Sound", L"MySound"));
    EXPECT_FALSE(StringHelp::CompareTextOnly(L"My\tSound", L"MySound")); // only U+0020 is dropped
    EXPECT_TRUE(StringHelp::CompareTextOnly(nullptr, L"  "));
}

TEST(TextMatch, RegexFromWildcard)
{
    std::wstring escaped;
    RegexHelpers::RegexEscape(L"a.b*(c)|[d]{e}+?^$\\", escaped);
    EXPECT_EQ(escaped, L"a\\.b*\\(c\\)\\|\\[d\\]\\{e\\}\\+\\?\\^\\$\\\\");

    std::wregex regex;
    RegexHelpers::BuildRegex(L"a*.wav", regex);
    EXPECT_TRUE(std::regex_search(std::wstring(L"ABC.WAV"), regex));
    EXPECT_FALSE(std::regex_search(std::wstring(L"ABCxWAV"), regex));
    EXPECT_TRUE(std::regex_search(std::wstring(L"xx_a.wav_yy"), regex)); // not anchored

    RegexHelpers::BuildRegex(L"a***b", regex);
    EXPECT_TRUE(std::regex_match(std::wstring(L"a-b"), regex));
    RegexHelpers::BuildRegex(L"(1+1)", regex);
    EXPECT_TRUE(std::regex_match(std::wstring(L"(1+1)"), regex));
    EXPECT_FALSE(std::regex_match(std::wstring(L"11"), regex));
}
