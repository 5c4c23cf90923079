#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "base/strings/StdStr.h"

// Cutting texts into pieces and words, joining, stripping, case and escaping.
namespace StringHelp
{
// "&" -> "&amp;", then "<" -> "&lt;", ">" -> "&gt;", "'" -> "&apos;" and
// '"' -> "&quot;" (the inserted ampersands are not escaped again).
CStdStr<wchar_t> XmlEscape(CStdStr<wchar_t> in_text);
// Every "&" doubled, so a menu shows it instead of taking it as an accelerator mark.
CStdStr<wchar_t> MenuEscape(CStdStr<wchar_t> in_text);

// Empties out_pieces, then appends the pieces between delimiters: consecutive
// delimiters give empty pieces and so does a leading one; a delimiter at the
// very end gives no empty last piece; an empty text gives no piece.
void SplitString(const std::wstring& in_text, wchar_t in_delimiter, std::vector<std::wstring>& out_pieces);
void SplitString(const std::string& in_text, char in_delimiter, std::vector<std::string>& out_pieces);
// The same; each piece ends at its first embedded NUL, if any.
void SplitString(const CStdStr<wchar_t>& in_text, wchar_t in_delimiter, std::vector<CStdStr<wchar_t>>& out_pieces);

// out_text becomes the elements joined with the separator (empty for none).
void VectorToString(const std::vector<CStdStr<wchar_t>>& in_elements, CStdStr<wchar_t>& out_text, const CStdStr<wchar_t>& in_separator);

// Removes every unit from U+0001 to U+001F in place (U+007F stays); returns the text.
CStdStr<wchar_t>& RemoveControlCharacters(CStdStr<wchar_t>& io_text);

// Lower-cases with the C library's mapping of the current C locale (bytes
// one by one; wide text code point by code point).
void ToLower(std::string& io_text);
void ToLower(std::wstring& io_text);

// Removes every unit that occurs in the set, keeping the order of the others.
void Remove(std::wstring& io_text, const std::wstring& in_set);
void Remove(std::string& io_text, const std::string& in_set);

// Removes the leading and trailing units that occur in the set; a text of set
// units only becomes empty.
void Trim(std::wstring& io_text, const std::wstring& in_set);
void Trim(std::string& io_text, const std::string& in_set);

// Receives a word: the context given to SplitEachWord, the word's first unit
// inside the text and its length in units. Returns true to stop the splitting.
using WordCallback = bool (*)(void* in_pContext, const wchar_t* in_pWord, std::size_t in_uLength);

// Reports the words of the text: runs of letters (ASCII, or above 127 as the
// user's locale classifies them) and digits, cut at every other unit, at each
// lower-to-upper step (reporting each camel-case part and then the whole
// compound), and, with in_bSplitAtDigits, between letters and digits.
// Returns true when the callback asked to stop; false otherwise, and for a
// null or empty text or one without any word.
bool SplitEachWord(const wchar_t* in_pszText, void* in_pContext, bool in_bSplitAtDigits, WordCallback in_callback);

// Empties out_words, then appends every word SplitEachWord reports, lower-cased
// with the global locale in force at the call. "fooBar baz" gives foo, bar,
// foobar, baz.
void SplitWords(const CStdStr<wchar_t>& in_text, std::vector<CStdStr<wchar_t>>& out_words, bool in_bSplitAtDigits);
} // namespace StringHelp
