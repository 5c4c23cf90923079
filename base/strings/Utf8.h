#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 <-> UTF-16 conversions of the base library.
//
// Wide text is wchar_t holding UTF-16 code units (one unit per element, even
// though wchar_t is 32 bits wide here). Nothing that reads wchar_t as UTF-32
// (std::filesystem, mbstowcs, wide streams, codecvt) may see wide text: convert
// with these functions first. OS calls take the UTF-8 form.
namespace za
{
// UTF-16 -> UTF-8 as the platform converter does it: a surrogate pair becomes
// one four-byte sequence, an unpaired surrogate becomes U+FFFD (EF BF BD).
// Every unit is converted, NUL units included. A null pointer gives "".
std::string WideToUtf8(const wchar_t* in_pszText);
std::string WideToUtf8(const wchar_t* in_pText, std::size_t in_uUnits);
std::string WideToUtf8(std::wstring_view in_text);

// As WideToUtf8, but refuses text that is not valid UTF-16: false (and
// out_text emptied) at the first unpaired surrogate; null gives "" and true.
// For texts whose meaning would change if a unit were replaced (JSON strings).
bool WideToUtf8Strict(const wchar_t* in_pText, std::size_t in_uUnits, std::string& out_text);
bool WideToUtf8Strict(std::wstring_view in_text, std::string& out_text);

// The UTF-8 text whose Utf8ToWide form is exactly the wide text: a table of wide names can
// then be searched by UTF-8 names as documents hold them. False (out_text emptied) when no
// text has that form (an unpaired surrogate, a unit above 0xFFFF).
bool Utf8OfWideForm(std::wstring_view in_text, std::string& out_text);

// The byte count WideToUtf8 would produce for the same units.
std::size_t Utf8LengthOfWide(const wchar_t* in_pText, std::size_t in_uUnits);

// UTF-8 -> UTF-16 as the platform converter does it: code points above U+FFFF
// become surrogate pairs; every malformed part (a stray continuation byte, a
// truncated or overlong sequence, an encoded surrogate, a value above
// U+10FFFF) becomes one U+FFFD per maximal ill-formed subpart. Every byte is
// converted, NUL bytes included. A null pointer gives "".
std::wstring Utf8ToWide(const char* in_pszText);
std::wstring Utf8ToWide(std::string_view in_text);

// The lenient decoding of the wide string type (CStdStr<wchar_t>::AssignUtf8):
// reads at most in_uBytes bytes, stops at the first NUL among them and appends
// the decoded units to io_out. Never fails: stray continuation bytes, broken
// sequences and values above U+10FFFF each append one U+FFFD; surrogate values
// written as three-byte sequences are kept as they are.
void AppendUtf8Lenient(std::wstring& io_out, const char* in_pBytes, std::size_t in_uBytes);

// Encodes every 16-bit unit on its own (one to three bytes; the two halves of a
// surrogate pair become two three-byte sequences). Used where stored names were
// built that way.
std::string WideToUtf8PerUnit(std::wstring_view in_text);
} // namespace za
