#pragma once
#include <regex>
#include <string>

#include "base/strings/StdStr.h"

// Loose text matching for searching and filtering.
namespace StringHelp
{
// True when in_sought occurs in in_text, both upper-cased with the user's
// locale. An empty sought text occurs in every text but the empty one.
bool CaseInsensitiveSearch(const CStdStr<wchar_t>& in_text, const CStdStr<wchar_t>& in_sought);

// True when both texts are equal once every blank (U+0020 only) is removed
// and both are lower-cased with the C library's mapping. Null is "".
bool CompareTextOnly(const wchar_t* in_pszLeft, const wchar_t* in_pszRight);

// Whether the whole text matches the pattern, in which "*" stands for any run
// of units (none included) and every other unit for itself. The text ends at
// its NUL, at in_terminator or at in_pTextEnd (when not null); the pattern at
// its NUL or at in_terminator. Without in_bCaseSensitive only the ASCII
// letters A-Z and a-z are taken as equal. Null texts count as "".
bool WildcardTextCompare(const wchar_t* in_pszText, const wchar_t* in_pszPattern, bool in_bCaseSensitive,
                         wchar_t in_terminator = L'\0', const wchar_t* in_pTextEnd = nullptr);
} // namespace StringHelp

namespace RegexHelpers
{
// out_text becomes the text with a backslash before each of . ^ $ | ( ) [ ] { }
// + ? and backslash (not before "*"). Null gives "".
void RegexEscape(const wchar_t* in_pszText, std::wstring& out_text);

// out_regex becomes the case-insensitive ECMAScript expression of a wildcard
// pattern: the pattern escaped, each run of "*" turned into ".*". It is not
// anchored: search with it, or match the whole text, as the caller needs.
void BuildRegex(const CStdStr<wchar_t>& in_pattern, std::wregex& out_regex);
} // namespace RegexHelpers
