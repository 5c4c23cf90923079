#pragma once
#include <cstddef>

#include "base/strings/BasicStringView.h"
#include "base/strings/DvGuid.h"
#include "base/strings/StdStr.h"

// GUID text and bounded character-set conversions.
namespace StringHelp
{
// The one text form of a GUID: 38 characters, braces, hyphens and upper-case
// hexadecimal digits, e.g. {0123ABCD-4567-89AB-CDEF-0123456789AB}.
CStdStr<wchar_t> ConvertDvGuidToString(const DV::ZorrinAuthoringAPI::DvGuid& in_guid);

// Parses the text form (digits in either case). An empty text gives the null
// GUID; so does any text that is not of that exact form (callers that must
// tell the two apart check the form first).
DV::ZorrinAuthoringAPI::DvGuid ConvertStringToDvGuid(const za::BasicStringView<char>& in_text);
DV::ZorrinAuthoringAPI::DvGuid ConvertStringToDvGuid(const za::BasicStringView<wchar_t>& in_text);

// Bounded conversions. in_iSourceLength -1 means up to and including the
// source's NUL (then the returned count includes it). Output that does not fit
// in in_iDestCapacity gives 0 and an empty destination; otherwise the count is
// clamped to capacity - 1 and a NUL stored behind it. Nothing is written when
// the destination is null or its capacity below 1 (returns 0).
// UTF-16 -> UTF-8 (unpaired surrogates become U+FFFD). Returns bytes written.
int WCharToUTF8(const wchar_t* in_pSource, int in_iSourceLength, char* out_pDest, int in_iDestCapacity);
// UTF-16 -> Windows-1252; characters the code page lacks become '?'.
int WCharToAnsi(const wchar_t* in_pSource, int in_iSourceLength, char* out_pDest, int in_iDestCapacity);
// UTF-8 -> UTF-16 (malformed input becomes U+FFFD). Returns units written.
int UTF8ToWChar(const char* in_pSource, int in_iSourceLength, wchar_t* out_pDest, int in_iDestCapacity);

// Converts the whole string into at most capacity - 1 bytes plus a NUL.
// Returns out_pDest when at least one byte was converted; null when the string
// is empty or does not fit (then out_pDest holds "" if it has room for it).
char* CStringToUTF8(const CStdStr<wchar_t>& in_text, char* out_pDest, unsigned in_uDestCapacity);

// Shortens the string so its UTF-8 form fits in in_uByteLimit bytes with room
// for a NUL (limit 0 or 1 empties it). May cut between a surrogate pair.
void TruncateForUTF8(CStdStr<wchar_t>& io_text, unsigned in_uByteLimit);

// Decodes NUL-terminated UTF-8 (malformed input becomes U+FFFD); null gives "".
CStdStr<wchar_t> StringFromBuffer(const char* in_pszUtf8);

// The number of code points: bytes that are not continuation bytes. Null gives 0.
std::size_t CountUTF8Glyphs(const char* in_pszUtf8);
} // namespace StringHelp

namespace za::priv
{
// For the base library's readers that must tell GUID text from other text: the GUID of a
// text of the exact form (digits in either case); false, out_guid untouched, for any other.
bool ParseGuidText(const za::BasicStringView<char>& in_text, DV::ZorrinAuthoringAPI::DvGuid& out_guid);
} // namespace za::priv
