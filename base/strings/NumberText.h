#pragma once
#include <cstdint>

#include "base/data/VariantType.h"
#include "base/strings/StdStr.h"

// Numbers and booleans as plain decimal text, and the names of value types.
// Writers replace the output string and format under the C locale conventions
// of CStdStr<wchar_t>::Format. Readers return false and leave the output
// untouched for an empty text, a value out of range, a "nan" or infinite
// real, or any character left over after the number (white space included);
// leading white space and a sign are accepted.
namespace StringHelp
{
void IntToString(std::int32_t in_iValue, CStdStr<wchar_t>& out_text);
// Same function as IntToString.
inline void Int32ToString(std::int32_t in_iValue, CStdStr<wchar_t>& out_text) { IntToString(in_iValue, out_text); }
void UInt32ToString(std::uint32_t in_uValue, CStdStr<wchar_t>& out_text);
// With in_bTwoDigits a value below 10 gets a leading zero ("07").
void UIntToString(std::uint32_t in_uValue, CStdStr<wchar_t>& out_text, bool in_bTwoDigits);
void Int64ToString(std::int64_t in_iValue, CStdStr<wchar_t>& out_text);
void UInt64ToString(std::uint64_t in_uValue, CStdStr<wchar_t>& out_text);
// "%.7G" of the value widened to double.
void FloatToString(float in_fValue, CStdStr<wchar_t>& out_text);
// "%.15G".
void DoubleToString(double in_dValue, CStdStr<wchar_t>& out_text);
// "true" / "false".
CStdStr<wchar_t> BoolToString(bool in_bValue);
// "True" / "False".
CStdStr<wchar_t> BoolToCapitalizedString(bool in_bValue);

// Unsigned readers also refuse a minus sign (before or after leading blanks).
bool StringToUInt8(const CStdStr<wchar_t>& in_text, std::uint8_t& out_uValue);
bool StringToUInt16(const CStdStr<wchar_t>& in_text, std::uint16_t& out_uValue);
bool StringToUInt32(const CStdStr<wchar_t>& in_text, std::uint32_t& out_uValue);
bool StringToUInt64(const CStdStr<wchar_t>& in_text, std::uint64_t& out_uValue);
bool StringToInt8(const CStdStr<wchar_t>& in_text, std::int8_t& out_iValue);
bool StringToInt16(const CStdStr<wchar_t>& in_text, std::int16_t& out_iValue);
bool StringToInt32(const CStdStr<wchar_t>& in_text, std::int32_t& out_iValue);
bool StringToInt64(const CStdStr<wchar_t>& in_text, std::int64_t& out_iValue);
// Finite values only; the decimal separator is always the period.
bool StringToFloat(const CStdStr<wchar_t>& in_text, float& out_fValue);
bool StringToDouble(const CStdStr<wchar_t>& in_text, double& out_dValue);
// Base 16 with an optional "0x"; a null or empty text gives false. A leading
// minus sign is taken as the C library takes it: the magnitude must fit 32
// bits and is then negated modulo 2^32 ("-1" gives 0xFFFFFFFF).
bool HexStringToUInt32(const wchar_t* in_pszText, std::uint32_t& out_uValue);
bool HexStringToUInt32(const CStdStr<wchar_t>& in_text, std::uint32_t& out_uValue);
// "true" in any ASCII case or exactly "1" gives true; "false" in any ASCII
// case or exactly "0" gives false; anything else fails.
bool StringToBool(const CStdStr<wchar_t>& in_text, bool& out_bValue);

// True when the text is not empty and holds the digits 0 to 9 only.
bool IsAllDigit(const CStdStr<wchar_t>& in_text);

// Type names ("Uint8" ... "guid", ASCII case ignored) to and from the codes of
// za::Variant and of the automation API's DvVariant. Unknown names give 0,
// unknown codes the empty text.
za::VariantType StringToVarType(const CStdStr<wchar_t>& in_name);
// Only the low 16 bits of the code count.
CStdStr<wchar_t> VarTypeToString(za::VariantType in_type);
int StringToDvVariantType(const CStdStr<wchar_t>& in_name);
// Empty for 0 and for codes outside 1 to 14.
CStdStr<wchar_t> DvVariantTypeToString(int in_iType);
} // namespace StringHelp
