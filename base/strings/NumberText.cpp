#include "base/strings/NumberText.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <string>

#include "base/strings/AsciiCase.h"

namespace
{
// Numbers in files and settings always use the period, whatever locale a
// display guard has switched to, so every conversion runs under this one.
locale_t NumberCLocale()
{
    static const locale_t s_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return s_locale;
}

// The C conversions accept ASCII only, so the units are narrowed first; a
// unit outside ASCII (or a NUL inside the text) can never be part of a number
// and fails the reading. This also keeps UTF-16 units away from functions that
// would take them for UTF-32 characters.
bool ToAscii(const CStdStr<wchar_t>& in_text, std::string& out_ascii)
{
    if (in_text.empty())
        return false;
    out_ascii.resize(in_text.size());
    for (std::size_t u = 0; u < in_text.size(); ++u)
    {
        const wchar_t ch = in_text[u];
        if (ch <= 0 || ch > 0x7F)
            return false;
        out_ascii[u] = static_cast<char>(ch);
    }
    return true;
}

bool IsCSpace(char in_ch)
{
    return in_ch == ' ' || (in_ch >= '\t' && in_ch <= '\r');
}

// The first character after the leading white space that the C conversions skip.
char FirstSignificant(const std::string& in_ascii)
{
    for (char ch : in_ascii)
    {
        if (!IsCSpace(ch))
            return ch;
    }
    return '\0';
}

bool ParseSigned(const CStdStr<wchar_t>& in_text, std::int64_t in_iMin, std::int64_t in_iMax, std::int64_t& out_iValue)
{
    std::string ascii;
    if (!ToAscii(in_text, ascii))
        return false;
    char* pEnd = nullptr;
    errno = 0;
    const long long llValue = strtoll_l(ascii.c_str(), &pEnd, 10, NumberCLocale());
    if (errno == ERANGE || pEnd != ascii.c_str() + ascii.size() || pEnd == ascii.c_str())
        return false;
    if (llValue < in_iMin || llValue > in_iMax)
        return false;
    out_iValue = llValue;
    return true;
}

bool ParseUnsigned(const CStdStr<wchar_t>& in_text, std::uint64_t in_uMax, std::uint64_t& out_uValue)
{
    std::string ascii;
    if (!ToAscii(in_text, ascii))
        return false;
    // The C conversion would wrap " -1" round to the largest value.
    if (FirstSignificant(ascii) == '-')
        return false;
    char* pEnd = nullptr;
    errno = 0;
    const unsigned long long ullValue = strtoull_l(ascii.c_str(), &pEnd, 10, NumberCLocale());
    if (errno == ERANGE || pEnd != ascii.c_str() + ascii.size() || pEnd == ascii.c_str())
        return false;
    if (ullValue > in_uMax)
        return false;
    out_uValue = ullValue;
    return true;
}

template <typename T>
bool ParseReal(const CStdStr<wchar_t>& in_text, T& out_value)
{
    std::string ascii;
    if (!ToAscii(in_text, ascii))
        return false;
    char* pEnd = nullptr;
    errno = 0;
    T value;
    if constexpr (std::is_same_v<T, float>)
        value = strtof_l(ascii.c_str(), &pEnd, NumberCLocale());
    else
        value = strtod_l(ascii.c_str(), &pEnd, NumberCLocale());
    if (errno == ERANGE || pEnd != ascii.c_str() + ascii.size() || pEnd == ascii.c_str())
        return false;
    // "nan" and "inf" are read by the C library but are no finite number.
    if (!std::isfinite(value))
        return false;
    out_value = value;
    return true;
}


struct TypeName
{
    const wchar_t* m_pszName;
    za::VariantType m_varType;
    int m_iDvType;
};

// Indexed by the DvVariant code minus 1; VT_EMPTY marks names without a
// za::Variant counterpart.
constexpr TypeName k_typeNames[] = {
    {L"Uint8", za::VT_EMPTY, 1},   {L"Uint16", za::VT_UI2, 2}, {L"Uint32", za::VT_UI4, 3},
    {L"Uint64", za::VT_UI8, 4},    {L"int8", za::VT_EMPTY, 5},  {L"int16", za::VT_I2, 6},
    {L"int32", za::VT_I4, 7},      {L"int64", za::VT_I8, 8},    {L"Real32", za::VT_R4, 9},
    {L"Real64", za::VT_R8, 10},    {L"bool", za::VT_BOOL, 11},  {L"string", za::VT_BSTR, 12},
    {L"wstring", za::VT_EMPTY, 13}, {L"guid", za::VT_EMPTY, 14},
};

const TypeName* FindTypeName(const CStdStr<wchar_t>& in_name)
{
    for (const TypeName& entry : k_typeNames)
    {
        if (za::EqualsNoAsciiCase<wchar_t>(in_name, entry.m_pszName))
            return &entry;
    }
    return nullptr;
}
} // namespace

namespace StringHelp
{
void IntToString(std::int32_t in_iValue, CStdStr<wchar_t>& out_text)
{
    out_text.Format(L"%d", in_iValue);
}

void UInt32ToString(std::uint32_t in_uValue, CStdStr<wchar_t>& out_text)
{
    out_text.Format(L"%u", in_uValue);
}

void UIntToString(std::uint32_t in_uValue, CStdStr<wchar_t>& out_text, bool in_bTwoDigits)
{
    out_text.Format((in_bTwoDigits && in_uValue < 10) ? L"0%u" : L"%u", in_uValue);
}

void Int64ToString(std::int64_t in_iValue, CStdStr<wchar_t>& out_text)
{
    out_text.Format(L"%lld", static_cast<long long>(in_iValue));
}

void UInt64ToString(std::uint64_t in_uValue, CStdStr<wchar_t>& out_text)
{
    out_text.Format(L"%llu", static_cast<unsigned long long>(in_uValue));
}

void FloatToString(float in_fValue, CStdStr<wchar_t>& out_text)
{
    out_text.Format(L"%.7G", static_cast<double>(in_fValue));
}

void DoubleToString(double in_dValue, CStdStr<wchar_t>& out_text)
{
    out_text.Format(L"%.15G", in_dValue);
}

CStdStr<wchar_t> BoolToString(bool in_bValue)
{
    return CStdStr<wchar_t>(in_bValue ? L"true" : L"false");
}

CStdStr<wchar_t> BoolToCapitalizedString(bool in_bValue)
{
    return CStdStr<wchar_t>(in_bValue ? L"True" : L"False");
}

bool StringToUInt8(const CStdStr<wchar_t>& in_text, std::uint8_t& out_uValue)
{
    std::uint64_t uValue = 0;
    if (!ParseUnsigned(in_text, std::numeric_limits<std::uint8_t>::max(), uValue))
        return false;
    out_uValue = static_cast<std::uint8_t>(uValue);
    return true;
}

bool StringToUInt16(const CStdStr<wchar_t>& in_text, std::uint16_t& out_uValue)
{
    std::uint64_t uValue = 0;
    if (!ParseUnsigned(in_text, std::numeric_limits<std::uint16_t>::max(), uValue))
        return false;
    out_uValue = static_cast<std::uint16_t>(uValue);
    return true;
}

bool StringToUInt32(const CStdStr<wchar_t>& in_text, std::uint32_t& out_uValue)
{
    std::uint64_t uValue = 0;
    if (!ParseUnsigned(in_text, std::numeric_limits<std::uint32_t>::max(), uValue))
        return false;
    out_uValue = static_cast<std::uint32_t>(uValue);
    return true;
}

bool StringToUInt64(const CStdStr<wchar_t>& in_text, std::uint64_t& out_uValue)
{
    return ParseUnsigned(in_text, std::numeric_limits<std::uint64_t>::max(), out_uValue);
}

bool StringToInt8(const CStdStr<wchar_t>& in_text, std::int8_t& out_iValue)
{
    std::int64_t iValue = 0;
    if (!ParseSigned(in_text, std::numeric_limits<std::int8_t>::min(), std::numeric_limits<std::int8_t>::max(), iValue))
        return false;
    out_iValue = static_cast<std::int8_t>(iValue);
    return true;
}

bool StringToInt16(const CStdStr<wchar_t>& in_text, std::int16_t& out_iValue)
{
    std::int64_t iValue = 0;
    if (!ParseSigned(in_text, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max(), iValue))
        return false;
    out_iValue = static_cast<std::int16_t>(iValue);
    return true;
}

bool StringToInt32(const CStdStr<wchar_t>& in_text, std::int32_t& out_iValue)
{
    std::int64_t iValue = 0;
    if (!ParseSigned(in_text, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(), iValue))
        return false;
    out_iValue = static_cast<std::int32_t>(iValue);
    return true;
}

bool StringToInt64(const CStdStr<wchar_t>& in_text, std::int64_t& out_iValue)
{
    return ParseSigned(in_text, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(), out_iValue);
}

bool StringToFloat(const CStdStr<wchar_t>& in_text, float& out_fValue)
{
    return ParseReal(in_text, out_fValue);
}

bool StringToDouble(const CStdStr<wchar_t>& in_text, double& out_dValue)
{
    return ParseReal(in_text, out_dValue);
}

bool HexStringToUInt32(const wchar_t* in_pszText, std::uint32_t& out_uValue)
{
    if (!in_pszText || !*in_pszText)
        return false;
    return HexStringToUInt32(CStdStr<wchar_t>(in_pszText), out_uValue);
}

bool HexStringToUInt32(const CStdStr<wchar_t>& in_text, std::uint32_t& out_uValue)
{
    std::string ascii;
    if (!ToAscii(in_text, ascii))
        return false;
    char* pEnd = nullptr;
    errno = 0;
    const unsigned long long ullValue = strtoull_l(ascii.c_str(), &pEnd, 16, NumberCLocale());
    if (errno == ERANGE || pEnd != ascii.c_str() + ascii.size() || pEnd == ascii.c_str())
        return false;
    const bool bNegative = FirstSignificant(ascii) == '-';
    const unsigned long long ullMagnitude = bNegative ? 0ULL - ullValue : ullValue;
    if (ullMagnitude > std::numeric_limits<std::uint32_t>::max())
        return false;
    out_uValue = static_cast<std::uint32_t>(ullValue);
    return true;
}

bool StringToBool(const CStdStr<wchar_t>& in_text, bool& out_bValue)
{
    if (in_text == L"1" || za::EqualsNoAsciiCase<wchar_t>(in_text, L"true"))
    {
        out_bValue = true;
        return true;
    }
    if (in_text == L"0" || za::EqualsNoAsciiCase<wchar_t>(in_text, L"false"))
    {
        out_bValue = false;
        return true;
    }
    return false;
}

bool IsAllDigit(const CStdStr<wchar_t>& in_text)
{
    if (in_text.empty())
        return false;
    for (wchar_t ch : in_text)
    {
        if (ch < L'0' || ch > L'9')
            return false;
    }
    return true;
}

za::VariantType StringToVarType(const CStdStr<wchar_t>& in_name)
{
    const TypeName* pEntry = FindTypeName(in_name);
    return pEntry ? pEntry->m_varType : za::VT_EMPTY;
}

CStdStr<wchar_t> VarTypeToString(za::VariantType in_type)
{
    const unsigned uCode = static_cast<unsigned>(in_type) & 0xFFFFu;
    if (uCode != za::VT_EMPTY)
    {
        for (const TypeName& entry : k_typeNames)
        {
            if (entry.m_varType == uCode)
                return CStdStr<wchar_t>(entry.m_pszName);
        }
    }
    return CStdStr<wchar_t>();
}

int StringToDvVariantType(const CStdStr<wchar_t>& in_name)
{
    const TypeName* pEntry = FindTypeName(in_name);
    return pEntry ? pEntry->m_iDvType : 0;
}

CStdStr<wchar_t> DvVariantTypeToString(int in_iType)
{
    if (in_iType < 1 || in_iType > static_cast<int>(std::size(k_typeNames)))
        return CStdStr<wchar_t>();
    return CStdStr<wchar_t>(k_typeNames[in_iType - 1].m_pszName);
}
} // namespace StringHelp
