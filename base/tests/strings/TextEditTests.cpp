#include "base/strings/TextEdit.h"

#include <locale>

#include <gtest/gtest.h>

using W = CStdStr<wchar_t>;
using WV = std::vector<W>;

namespace
{
WV Words(const wchar_t* in_psz, bool in_bDigits)
{
    WV words;
    StringHelp::SplitWords(in_psz, words, in_bDigits);
    return words;
}
} // namespace

TEST(TextEdit, SplitWordsReportsPartsThenTheCompound)
{
    const struct { const wchar_t* text; bool digits; WV words; } cases[] = {
        {L"fooBarBaz qux", false, {L"foo", L"bar", L"baz", L"foobarbaz", L"qux"}},
        {L"XMLReader", false, {L"xmlreader"}},
        {L"fooBAR", false, {L"foo", L"bar", L"foobar"}},
        {L"ab12cd", false, {L"ab12cd"}},
        {L"ab12cd", true, {L"ab", L"12", L"cd"}},
        {L"fooBar2", true, {L"foo", L"bar", L"foobar", L"2"}},
        {L"  Sound_Loop-01 ", false, {L"sound", L"loop", L"01"}},
        {L" .,;-_ ", false, {}},
        {L"", false, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Words(c.text, c.digits), c.words) << c.text << " digits=" << c.digits;
}

TEST(TextEdit, SplitEachWordGivesPointersIntoTheTextAndStopsOnRequest)
{
    const wchar_t* pszText = L"oneTwo three";
    struct Seen { const wchar_t* p; std::size_t n; };
    std::vector<Seen> seen;
    auto collect = [](void* in_p, const wchar_t* in_pWord, std::size_t in_uLen) {
        static_cast<std::vector<Seen>*>(in_p)->push_back({in_pWord, in_uLen});
        return false;
    };
    EXPECT_FALSE(StringHelp::SplitEachWord(pszText, &seen, false, collect));
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].p, pszText);
    EXPECT_EQ(seen[0].n, 3u);
    EXPECT_EQ(seen[2].p, pszText); // the compound oneTwo
    EXPECT_EQ(seen[2].n, 6u);
    EXPECT_EQ(seen[3].p, pszText + 7);

    int iCalls = 0;
    EXPECT_TRUE(StringHelp::SplitEachWord(pszText, &iCalls, false, [](void* in_p, const wchar_t*, std::size_t) {
        return ++*static_cast<int*>(in_p) == 2;
    }));
    EXPECT_EQ(iCalls, 2);

    EXPECT_FALSE(StringHelp::SplitEachWord(L" !? ", nullptr, false, [](void*, const wchar_t*, std::size_t) { return true; }));
    EXPECT_FALSE(StringHelp::SplitEachWord(nullptr, nullptr, false, [](void*, const wchar_t*, std::size_t) { return true; }));
}

TEST(TextEdit, SplitWordsNeverCutsASurrogatePair)
{
    // U+1F3B5 (a symbol, not a letter) separates; the pair is never cut in half.
    EXPECT_EQ(Words(L"ab\xD83C\xDFB5" L"cd", false), (WV{L"ab", L"cd"}));
    // An unpaired surrogate is a separator too.
    EXPECT_EQ(Words(L"ab\xD800" L"cd", false), (WV{L"ab", L"cd"}));
}

TEST(TextEdit, SplitString)
{
    std::vector<std::wstring> pieces;
    StringHelp::SplitString(std::wstring(L"a,,b"), L',', pieces);
    EXPECT_EQ(pieces, (std::vector<std::wstring>{L"a", L"", L"b"}));
    StringHelp::SplitString(std::wstring(L"a,b,"), L',', pieces);
    EXPECT_EQ(pieces, (std::vector<std::wstring>{L"a", L"b"}));
    StringHelp::SplitString(std::wstring(L",a"), L',', pieces);
    EXPECT_EQ(pieces, (std::vector<std::wstring>{L"", L"a"}));
    StringHelp::SplitString(std::wstring(), L',', pieces);
    EXPECT_TRUE(pieces.empty());

    std::vector<std::string> narrow{"stale"};
    StringHelp::SplitString(std::string("x;y"), ';', narrow);
    EXPECT_EQ(narrow, (std::vector<std::string>{"x", "y"}));

    WV wide;
    StringHelp::SplitString(W(L"ab\0c;d", 6), L';', wide);
    EXPECT_EQ(wide, (WV{L"ab", L"d"})); // a piece ends at its embedded NUL
}

TEST(TextEdit, EscapingAndJoining)
{
    EXPECT_EQ(StringHelp::XmlEscape(L"a<b & c"), L"a&lt;b &amp; c");
    EXPECT_EQ(StringHelp::XmlEscape(L"\"x\" 'y' >"), L"&quot;x&quot; &apos;y&apos; &gt;");
    EXPECT_EQ(StringHelp::MenuEscape(L"Save && Close & Go"), L"Save &&&& Close && Go");

    W out(L"stale");
    StringHelp::VectorToString({}, out, L", ");
    EXPECT_EQ(out, L"");
    StringHelp::VectorToString({L"a", L"", L"c"}, out, L", ");
    EXPECT_EQ(out, L"a, , c");
}

TEST(TextEdit, RemovingTrimmingAndCase)
{
    W text(L"a\tb\r\nc\x7F");
    EXPECT_EQ(StringHelp::RemoveControlCharacters(text), W(L"abc\x7F"));

    std::wstring w(L" \t a b \t");
    StringHelp::Trim(w, L" \t");
    EXPECT_EQ(w, L"a b");
    w = L"   ";
    StringHelp::Trim(w, L" \t");
    EXPECT_EQ(w, L"");
    std::string n("--x-y--");
    StringHelp::Trim(n, "-");
    EXPECT_EQ(n, "x-y");
    StringHelp::Remove(n, "-");
    EXPECT_EQ(n, "xy");
    w = L"a.b,c";
    StringHelp::Remove(w, L".,");
    EXPECT_EQ(w, L"abc");

    n = "MiXeD 1";
    StringHelp::ToLower(n);
    EXPECT_EQ(n, "mixed 1");
    w = L"MiXeD \xD801\xDC00"; // the pair is kept whole under the C locale
    StringHelp::ToLower(w);
    EXPECT_EQ(w, L"mixed \xD801\xDC00");
}
