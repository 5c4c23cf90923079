#pragma once
#include <cstdint>

#include "base/strings/ModuleResource.h"
#include "base/strings/StdStr.h"

// Short texts for the user interface.
namespace StringHelp
{
enum DateTime
{
    DT_Time = 0,     // the time only
    DT_Date = 1,     // the date only
    DT_DateTime = 2, // the date followed by the time
};

enum SpecialChar
{
    SC_Registered = 0, // U+00AE
    SC_TradeMark = 1,  // U+2122
    SC_Degree = 2,     // U+00B0
};

// Every message for the user passes here before it is shown. Returns the text
// unchanged (null gives ""): no lookup or translation takes place.
CStdStr<wchar_t> Localize(const wchar_t* in_pszText);

// The size with its unit: "Bytes" below 1000 (never with decimals), then "KB",
// "MB", "GB", "TB" (1024-based) each from 1000 of the unit below, with
// in_iDecimals decimals (a negative count as 0); "/s" after the unit with
// in_bPerSecond. 1536 with 1 decimal per second gives "1.5 KB/s". Negative
// sizes are shown in bytes.
CStdStr<wchar_t> GetSizeString(std::int64_t in_iSize, bool in_bPerSecond, int in_iDecimals);

// Drops the trailing zeros of a number's decimals and a period left last
// ("1.500" -> "1.5", "2.000" -> "2"); "-0" becomes "0". Texts without a
// period, and numbers with an exponent, are left as they are.
void CompactNumberString(CStdStr<wchar_t>& io_number);

// A plain number ("-1234.5": optional minus, digits, optional period and
// digits) rounded half away from zero to in_uDecimals decimals and laid out
// with blank-separated groups of three, a period, a leading minus and no zero
// before the period: "1234567.891" with 2 gives "1 234 567.89", "0.5" with 1
// gives ".5". Any other text, or a result of 128 units or more, gives "".
CStdStr<wchar_t> FormatNumberString(const CStdStr<wchar_t>& in_number, unsigned in_uDecimals);

// The current local date and/or time in the user's locale: its short date
// format, and its time format without seconds, joined by a blank.
CStdStr<wchar_t> GetDateTime(DateTime in_kind);

// For the function keys F1 to F24 (virtual-key codes 112 to 135) writes "F1"
// to "F24"; any other code leaves the output as it was. Returns whether the
// output is non-empty afterwards.
bool VKeyToString(std::uint16_t in_uVirtualKey, CStdStr<wchar_t>& io_text);

// A constant one-character text for the three kinds; "" for any other value.
const wchar_t* GetSpecialCharacter(SpecialChar in_kind);

// The text without a final underscore-and-digits suffix: "Sound_12" ->
// "Sound", "A_1_2" -> "A_1", "_7" -> ""; "Sound_" and "Sound12" unchanged.
CStdStr<wchar_t> RemoveUnderscoreDigitAtTheEnd(const CStdStr<wchar_t>& in_text);

// The text of a resource of the module (a handle from za::LoadLibraryW; null
// for the program itself) found by name and type (see za::ModuleResource).
// With in_bPlatformDecoder the bytes are decoded as UTF-8 in full, NUL units
// included; otherwise decoding stops at the first NUL byte. "" when the
// module has no such resource.
CStdStr<wchar_t> FindAndLoadResource(void* in_hModule, const wchar_t* in_pszName, const wchar_t* in_pszType, bool in_bPlatformDecoder);
} // namespace StringHelp

namespace za::priv
{
// The entry of the table (ended by a null type) with that name and type, or null.
const ModuleResource* FindModuleResource(const ModuleResource* in_pTable, const wchar_t* in_pszName, const wchar_t* in_pszType);
// The resource's bytes as text, decoded as FindAndLoadResource does.
CStdStr<wchar_t> DecodeResourceText(const void* in_pData, std::size_t in_uSize, bool in_bPlatformDecoder);
} // namespace za::priv
