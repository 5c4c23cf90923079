#pragma once
// The text conversions every bridge uses, so that all of them convert alike.
// Old-interface plug-ins speak UTF-16 in 16-bit units (char16_t); container
// plug-ins speak zero-terminated UTF-8; the core speaks CStdStr (UTF-16 units
// in wchar_t) and ROString (UTF-8).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "base/strings/ROString.h"
#include "base/strings/StdStr.h"

namespace PluginTextHelpers
{
// The size of the fixed text buffers handed to plug-ins: 4096 UTF-16 units
// (old interface) or 4096 bytes (container interface).
inline constexpr std::uint32_t k_uFixedBufferSize = 4096;

// UTF-8 to UTF-16 into a caller's buffer, reading at most in_uMaxBytes bytes
// and stopping at a zero byte. A character that would not fit is not
// converted. The terminator always lands inside the buffer, after the text or,
// when the text fills the buffer, on its last unit (on its last character when
// that takes two units, so no half character is left); a capacity of 0 writes
// nothing. Returns the units converted.
// Malformed bytes (a stray continuation byte, a broken sequence, a value
// above U+10FFFF) each become U+FFFD.
std::uint32_t Utf8ToUtf16(const char* in_pText, std::size_t in_uMaxBytes, char16_t* out_pBuffer,
                          std::uint32_t in_uCapacity);
// The same decoding into a newly allocated text; null gives "".
std::u16string Utf8ToUtf16(const char* in_pszText);
// The same decoding into the core's string, reading at most in_uMaxBytes bytes
// (up to the first zero); null gives "".
CStdStr<wchar_t> Utf8ToStdStr(const char* in_pText, std::size_t in_uMaxBytes = SIZE_MAX);

// The standard decoding, used for values and paths: invalid or cut-off
// sequences become U+FFFD and decoding goes on; null gives "".
CStdStr<wchar_t> DecodeUtf8Standard(const char* in_pszText);

// UTF-16 to UTF-8 into a caller's buffer. A character that would not fit is
// not converted; the terminator always lands inside the buffer as above, never
// inside a character; a capacity of 0 writes nothing. An unpaired surrogate
// becomes U+FFFD. Returns the bytes written.
std::uint32_t Utf16ToUtf8(const wchar_t* in_pText, std::size_t in_uUnits, char* out_pBuffer,
                          std::uint32_t in_uCapacity);
// The same conversion into a newly allocated, zero-terminated array.
std::unique_ptr<char[]> Utf16ToUtf8(const CStdStr<wchar_t>& in_text);

// Copies the core's text into an old-interface caller's buffer: as many units
// as fit, the last one given up to the terminator when the text does not fit
// with it; a capacity of 0 writes nothing. Returns the units kept.
std::uint32_t CopyToBuffer(const CStdStr<wchar_t>& in_text, char16_t* out_pBuffer, std::uint32_t in_uCapacity);

// Old-interface text to and from the core's string, unit for unit. Null gives "".
CStdStr<wchar_t> FromUtf16(const char16_t* in_pszText);
// Reads at most in_uMaxUnits units, up to the first zero.
CStdStr<wchar_t> FromUtf16(const char16_t* in_pText, std::size_t in_uMaxUnits);
std::u16string ToUtf16(const CStdStr<wchar_t>& in_text);
// An old-interface name as the core's name.
ROString NameFromUtf16(const char16_t* in_pszText);
} // namespace PluginTextHelpers
