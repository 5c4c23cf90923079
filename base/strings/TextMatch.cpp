#include "base/strings/TextMatch.h"

#include <cwchar>
#include <cwctype>

#include "base/strings/AsciiCase.h"
#include "base/strings/CaseMapping.h"
#include "base/strings/UserLocale.h"

namespace
{
std::wstring UpperForSearch(const CStdStr<wchar_t>& in_text)
{
    std::wstring upper(in_text);
    const std::ctype<wchar_t>& ctype = za::priv::GetUserCType();
    za::priv::MapCodePoints(upper.data(), upper.size(), [&](wchar_t ch) { return ctype.toupper(ch); });
    return upper;
}

std::wstring TextOnly(const wchar_t* in_psz)
{
    std::wstring text;
    for (const wchar_t* p = in_psz; p && *p; ++p)
    {
        if (*p != L' ')
            text.push_back(*p);
    }
    za::priv::MapCodePoints(text.data(), text.size(), [](wchar_t ch) { return static_cast<wchar_t>(std::towlower(static_cast<wint_t>(ch))); });
    return text;
}

bool IsRegexSpecial(wchar_t in_ch)
{
    switch (in_ch)
    {
    case L'.': case L'^': case L'$': case L'|': case L'(': case L')': case L'[':
    case L']': case L'{': case L'}': case L'+': case L'?': case L'\\':
        return true;
    default:
        return false;
    }
}
} // namespace

namespace StringHelp
{
bool CaseInsensitiveSearch(const CStdStr<wchar_t>& in_text, const CStdStr<wchar_t>& in_sought)
{
    if (in_text.empty())
        return false;
    if (in_sought.empty())
        return true;
    return UpperForSearch(in_text).find(UpperForSearch(in_sought)) != std::wstring::npos;
}

bool CompareTextOnly(const wchar_t* in_pszLeft, const wchar_t* in_pszRight)
{
    return TextOnly(in_pszLeft) == TextOnly(in_pszRight);
}

bool WildcardTextCompare(const wchar_t* in_pszText, const wchar_t* in_pszPattern, bool in_bCaseSensitive,
                         wchar_t in_terminator, const wchar_t* in_pTextEnd)
{
    static const wchar_t s_empty[1] = {};
    const wchar_t* const pText = in_pszText ? in_pszText : s_empty;
    const wchar_t* const pPattern = in_pszPattern ? in_pszPattern : s_empty;
    if (!in_pszText)
        in_pTextEnd = nullptr;

    const auto textEnded = [&](std::size_t in_i) {
        if (in_pTextEnd && pText + in_i >= in_pTextEnd)
            return true;
        return pText[in_i] == L'\0' || pText[in_i] == in_terminator;
    };
    const auto patternEnded = [&](std::size_t in_j) { return pPattern[in_j] == L'\0' || pPattern[in_j] == in_terminator; };
    const auto same = [&](wchar_t in_a, wchar_t in_b) {
        return in_bCaseSensitive ? in_a == in_b : za::AsciiLower(in_a) == za::AsciiLower(in_b);
    };

    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::size_t i = 0;     // text position
    std::size_t j = 0;     // pattern position
    std::size_t s = kNone; // pattern position after the last star
    std::size_t b = kNone; // text position where the last star began to match
    for (;;)
    {
        const wchar_t y = pPattern[j];
        if (!textEnded(i))
        {
            const wchar_t x = pText[i];
            if (!patternEnded(j) && same(x, y))
            {
                ++i;
                ++j;
            }
            else if (!patternEnded(j) && y == L'*')
            {
                ++j;
                if (patternEnded(j))
                    return true;
                s = j;
                b = i;
            }
            else if (s == kNone)
                return false;
            else
            {
                if (j != s)
                {
                    j = s;
                    if (same(x, pPattern[s]))
                        ++j;
                }
                ++i;
            }
        }
        else
        {
            if (patternEnded(j))
                return true;
            if (y == L'*')
                ++j;
            else if (s == kNone || textEnded(b))
                return false;
            else
            {
                i = b;
                j = s;
                ++b;
            }
        }
    }
}
} // namespace StringHelp

namespace RegexHelpers
{
void RegexEscape(const wchar_t* in_pszText, std::wstring& out_text)
{
    std::wstring escaped;
    for (const wchar_t* p = in_pszText; p && *p; ++p)
    {
        if (IsRegexSpecial(*p))
            escaped.push_back(L'\\');
        escaped.push_back(*p);
    }
    out_text = std::move(escaped);
}

void BuildRegex(const CStdStr<wchar_t>& in_pattern, std::wregex& out_regex)
{
    std::wstring escaped;
    RegexEscape(in_pattern.c_str(), escaped);
    std::wstring expression;
    expression.reserve(escaped.size() + 8);
    for (std::size_t u = 0; u < escaped.size(); ++u)
    {
        if (escaped[u] != L'*')
            expression.push_back(escaped[u]);
        else if (u == 0 || escaped[u - 1] != L'*')
            expression.append(L".*");
    }
    out_regex.assign(expression, std::regex_constants::ECMAScript | std::regex_constants::icase);
}
} // namespace RegexHelpers
