#include "base/data/Variant.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <type_traits>

#include "base/strings/NumberText.h"

namespace za
{
static_assert(sizeof(Variant::Value) == 8, "the value is 8 bytes");
static_assert(offsetof(Variant, m_pStorage) == 0 && offsetof(Variant, m_value) == sizeof(void*) &&
                  offsetof(Variant, m_vt) == sizeof(void*) + 8,
              "every library shares this one layout");

namespace
{
using Int128 = __int128;

bool IsSignedInteger(VariantType t) { return t == VT_I1 || t == VT_I2 || t == VT_I4 || t == VT_I8; }
bool IsUnsignedInteger(VariantType t) { return t == VT_UI1 || t == VT_UI2 || t == VT_UI4 || t == VT_UI8; }
bool IsInteger(VariantType t) { return IsSignedInteger(t) || IsUnsignedInteger(t); }

// Width in bytes of an integer code; a boolean counts as one byte.
int IntegerWidth(VariantType t)
{
    switch (t)
    {
    case VT_I1: case VT_UI1: case VT_BOOL: return 1;
    case VT_I2: case VT_UI2: return 2;
    case VT_I4: case VT_UI4: return 4;
    default: return 8;
    }
}

// The numeric value of an integer or boolean, sign- or zero-extended.
Int128 IntegerValue(const Variant::Value& v, VariantType t)
{
    switch (t)
    {
    case VT_I1: return v.i1;
    case VT_UI1: return v.ui1;
    case VT_BOOL: return v.boolVal != 0 ? 1 : 0;
    case VT_I2: return v.i2;
    case VT_UI2: return v.ui2;
    case VT_I4: return v.i4;
    case VT_UI4: return v.ui4;
    case VT_I8: return v.i8;
    default: return v.ui8;
    }
}

void IntegerRange(VariantType t, Int128& lo, Int128& hi)
{
    switch (t)
    {
    case VT_I1: lo = INT8_MIN; hi = INT8_MAX; break;
    case VT_UI1: lo = 0; hi = UINT8_MAX; break;
    case VT_I2: lo = INT16_MIN; hi = INT16_MAX; break;
    case VT_UI2: lo = 0; hi = UINT16_MAX; break;
    case VT_I4: lo = INT32_MIN; hi = INT32_MAX; break;
    case VT_UI4: lo = 0; hi = UINT32_MAX; break;
    case VT_I8: lo = INT64_MIN; hi = INT64_MAX; break;
    default: lo = 0; hi = UINT64_MAX; break;
    }
}

// Stores the low bits of n as an integer of type t, clearing the rest.
Variant::Value IntegerBits(Int128 n, VariantType t)
{
    Variant::Value out{};
    switch (IntegerWidth(t))
    {
    case 1: out.ui1 = static_cast<std::uint8_t>(n); break;
    case 2: out.ui2 = static_cast<std::uint16_t>(n); break;
    case 4: out.ui4 = static_cast<std::uint32_t>(n); break;
    default: out.ui8 = static_cast<std::uint64_t>(n); break;
    }
    return out;
}

bool IntegerToInteger(const Variant::Value& v, VariantType from, VariantType to, Variant::Value& out)
{
    // Same width, other signedness (a boolean being a byte): the bits are read again.
    if (IntegerWidth(from) == IntegerWidth(to))
    {
        out = IntegerBits(IntegerValue(v, from), to);
        return true;
    }
    const Int128 n = IntegerValue(v, from);
    Int128 lo, hi;
    IntegerRange(to, lo, hi);
    if (n < lo || n > hi)
        return false;
    out = IntegerBits(n, to);
    return true;
}

bool RealToInteger(double x, VariantType to, Variant::Value& out)
{
    if (std::isnan(x))
        return false;
    const double r = std::round(x);   // halves away from zero
    if (to == VT_I8)
    {
        if (!(r >= -9223372036854775808.0 && r < 9223372036854775808.0))
            return false;
        out = IntegerBits(static_cast<std::int64_t>(r), to);
        return true;
    }
    if (to == VT_UI8)
    {
        if (!(r >= 0.0 && r < 18446744073709551616.0))
            return false;
        out = IntegerBits(static_cast<std::uint64_t>(r), to);
        return true;
    }
    Int128 lo, hi;
    IntegerRange(to, lo, hi);
    if (!(r >= static_cast<double>(lo) && r <= static_cast<double>(hi)))
        return false;
    out = IntegerBits(static_cast<std::int64_t>(r), to);
    return true;
}

double IntegerToDouble(const Variant::Value& v, VariantType t)
{
    if (t == VT_UI8)
        return static_cast<double>(v.ui8);
    return static_cast<double>(static_cast<std::int64_t>(IntegerValue(v, t)));
}

float IntegerToFloat(const Variant::Value& v, VariantType t)
{
    if (t == VT_UI8)
        return static_cast<float>(v.ui8);
    return static_cast<float>(static_cast<std::int64_t>(IntegerValue(v, t)));
}

// Converts a number (not text) to another number type. Empty counts as 0.
bool NumberToNumber(const Variant::Value& v, VariantType from, VariantType to, Variant::Value& out)
{
    out = Variant::Value{};
    if (from == VT_EMPTY)
        return true;   // 0, 0.0 or false: all bytes clear

    const bool fromInteger = IsInteger(from) || from == VT_BOOL;
    if (to == VT_BOOL)
    {
        if (fromInteger)
            out.boolVal = IntegerValue(v, from) != 0 ? 1 : 0;
        else   // NaN is non-zero; -0.0 compares equal to 0
            out.boolVal = (from == VT_R4 ? v.r4 != 0.0f : v.r8 != 0.0) ? 1 : 0;
        return true;
    }
    if (IsInteger(to))
    {
        if (fromInteger)
            return IntegerToInteger(v, from, to, out);
        return RealToInteger(from == VT_R4 ? static_cast<double>(v.r4) : v.r8, to, out);
    }
    if (to == VT_R8)
    {
        out.r8 = fromInteger ? IntegerToDouble(v, from) : static_cast<double>(v.r4);
        return true;
    }
    // to == VT_R4
    if (fromInteger)
    {
        out.r4 = IntegerToFloat(v, from);
        return true;
    }
    const double x = v.r8;
    if (std::isnan(x))
    {
        out.r4 = static_cast<float>(x);
        return true;
    }
    if (std::fabs(x) > static_cast<double>(std::numeric_limits<float>::max()))
        return false;
    out.r4 = static_cast<float>(x);
    return true;
}

template <typename T, typename Parser>
bool ParseInto(const CStdStr<wchar_t>& text, Parser parse, T& target)
{
    T parsed{};
    if (!parse(text, parsed))
        return false;
    target = parsed;
    return true;
}

bool TextToNumber(const CStdStr<wchar_t>& text, VariantType to, Variant::Value& out)
{
    out = Variant::Value{};
    switch (to)
    {
    case VT_I1: return ParseInto(text, StringHelp::StringToInt8, out.i1);
    case VT_UI1: return ParseInto(text, StringHelp::StringToUInt8, out.ui1);
    case VT_I2: return ParseInto(text, StringHelp::StringToInt16, out.i2);
    case VT_UI2: return ParseInto(text, StringHelp::StringToUInt16, out.ui2);
    case VT_I4: return ParseInto(text, StringHelp::StringToInt32, out.i4);
    case VT_UI4: return ParseInto(text, StringHelp::StringToUInt32, out.ui4);
    case VT_I8: return ParseInto(text, StringHelp::StringToInt64, out.i8);
    case VT_UI8: return ParseInto(text, StringHelp::StringToUInt64, out.ui8);
    case VT_R4: return ParseInto(text, StringHelp::StringToFloat, out.r4);
    case VT_R8: return ParseInto(text, StringHelp::StringToDouble, out.r8);
    case VT_BOOL:
    {
        bool b = false;
        if (!StringHelp::StringToBool(text, b))
            return false;
        out.boolVal = b ? 1 : 0;
        return true;
    }
    default: return false;
    }
}

CStdStr<wchar_t> AsciiToText(const char* pBegin, const char* pEnd)
{
    CStdStr<wchar_t> text;
    text.reserve(static_cast<std::size_t>(pEnd - pBegin));
    for (const char* p = pBegin; p != pEnd; ++p)
        text.push_back(static_cast<wchar_t>(*p));
    return text;
}

// printf's %.<precision>G under the C locale, whatever the process locale: at
// most that many significant digits, no trailing zeros, the exponent form with
// "E" when the exponent is below -4 or at least the precision.
CStdStr<wchar_t> FormatReal(double x, int precision)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), x, std::chars_format::general, precision);
    for (char* p = buffer; p != result.ptr; ++p)
        if (*p >= 'a' && *p <= 'z')
            *p = static_cast<char>(*p - 'a' + 'A');
    return AsciiToText(buffer, result.ptr);
}

template <typename T>
CStdStr<wchar_t> FormatInteger(T n)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), n);
    return AsciiToText(buffer, result.ptr);
}

CStdStr<wchar_t> NumberToText(const Variant::Value& v, VariantType from)
{
    switch (from)
    {
    case VT_I1: case VT_I2: case VT_I4: return FormatInteger(static_cast<std::int32_t>(IntegerValue(v, from)));
    case VT_UI1: case VT_UI2: case VT_UI4: return FormatInteger(static_cast<std::uint32_t>(IntegerValue(v, from)));
    case VT_I8: return FormatInteger(v.i8);
    case VT_UI8: return FormatInteger(v.ui8);
    case VT_R4: return FormatReal(static_cast<double>(v.r4), 7);
    case VT_R8: return FormatReal(v.r8, 15);
    case VT_BOOL: return CStdStr<wchar_t>(v.boolVal != 0 ? L"True" : L"False");
    default: return CStdStr<wchar_t>();   // empty
    }
}
} // namespace

bool VariantChangeType(Variant& value, VariantType type)
{
    if (type == VT_EMPTY)
    {
        delete value.m_pStorage;
        value.m_pStorage = nullptr;
        value.m_value.bits = 0;
        value.m_vt = VT_EMPTY;
        return true;
    }
    if (!IsSupportedVariantType(type) || !IsSupportedVariantType(value.m_vt))
        return false;
    if (value.m_vt == type)
        return true;

    if (type == VT_BSTR)
    {
        CStdStr<wchar_t> text = NumberToText(value.m_value, value.m_vt);
        if (value.m_pStorage != nullptr)
            *value.m_pStorage = std::move(text);
        else
            value.m_pStorage = new CStdStr<wchar_t>(std::move(text));
        value.m_value.bits = 0;
        value.m_value.text = value.m_pStorage->c_str();
        value.m_vt = VT_BSTR;
        return true;
    }

    Variant::Value converted{};
    const bool ok = value.m_vt == VT_BSTR ? TextToNumber(CStdStr<wchar_t>(value.m_value.text), type, converted)
                                          : NumberToNumber(value.m_value, value.m_vt, type, converted);
    if (!ok)
        return false;
    value.m_value = converted;
    value.m_vt = type;
    return true;
}
bool VariantFromText(const CStdStr<wchar_t>& text, VariantType type, Variant& value)
{
    if (type == VT_EMPTY || type == VT_BSTR || !IsSupportedVariantType(type))
        return false;
    Variant::Value parsed{};
    if (!TextToNumber(text, type, parsed))
        return false;
    value.m_value = parsed;
    value.m_vt = type;
    return true;
}
} // namespace za
