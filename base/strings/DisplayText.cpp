#include "base/strings/DisplayText.h"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <cwchar>
#include <dlfcn.h>
#include <langinfo.h>
#include <link.h>
#include <locale.h>
#include <string>

#include "base/strings/AsciiCase.h"
#include "base/strings/Utf8.h"

namespace
{
constexpr std::size_t k_uMaxPartUnits = 128;

// ---- Dates and times -----------------------------------------------------

// The user's locale as a C locale object, built once; the C locale when the
// user's settings name a locale that is not installed.
locale_t UserCLocale()
{
    static const locale_t s_locale = [] {
        locale_t loc = newlocale(LC_ALL_MASK, "", static_cast<locale_t>(nullptr));
        return loc ? loc : newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    }();
    return s_locale;
}

// The locale's time format without its seconds field (and the separator in
// front of it), as the time of day is shown to the user.
std::string TimeFormatWithoutSeconds(const char* in_pszFormat)
{
    std::string result;
    for (const char* p = in_pszFormat; *p; ++p)
    {
        if (p[0] != '%' || !p[1])
        {
            result.push_back(*p);
            continue;
        }
        const char* pConv = p + 1;
        if (*pConv == 'E' || *pConv == 'O')
            ++pConv;
        switch (*pConv)
        {
        case 'T':
            result += "%H:%M";
            break;
        case 'r':
            result += "%I:%M %p";
            break;
        case 'S':
            // Drop the separator written just before the seconds, if any.
            if (!result.empty() && !(result.size() >= 2 && result[result.size() - 2] == '%'))
                result.pop_back();
            break;
        case '\0':
            result.append(p, pConv);
            p = pConv - 1;
            continue;
        default:
            result.append(p, pConv + 1);
            break;
        }
        p = pConv;
    }
    return result;
}

// Formats one part with the user's locale and returns it as UTF-16.
CStdStr<wchar_t> FormatTimePart(const std::tm& in_time, const std::string& in_format)
{
    const locale_t loc = UserCLocale();
    char buffer[512];
    const std::size_t uBytes = strftime_l(buffer, sizeof(buffer), in_format.c_str(), &in_time, loc);
    if (uBytes == 0)
        return CStdStr<wchar_t>();
    buffer[uBytes] = '\0';

    // The bytes are in the locale's own character set: read them as code
    // points under that locale, then write UTF-16 units.
    const locale_t previous = uselocale(loc);
    std::mbstate_t state{};
    const char* pSource = buffer;
    wchar_t codePoints[512];
    const std::size_t uPoints = std::mbsrtowcs(codePoints, &pSource, 511, &state);
    uselocale(previous);

    CStdStr<wchar_t> text;
    if (uPoints == static_cast<std::size_t>(-1))
    {
        text = za::Utf8ToWide(std::string_view(buffer, uBytes));
    }
    else
    {
        for (std::size_t u = 0; u < uPoints; ++u)
        {
            const auto cp = static_cast<std::uint32_t>(codePoints[u]);
            if (cp > 0xFFFF && cp <= 0x10FFFF)
            {
                text.push_back(static_cast<wchar_t>(0xD800 + ((cp - 0x10000) >> 10)));
                text.push_back(static_cast<wchar_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
            }
            else
                text.push_back(cp > 0x10FFFF ? L'\xFFFD' : static_cast<wchar_t>(cp));
        }
    }
    if (text.size() > k_uMaxPartUnits)
        text.resize(k_uMaxPartUnits);
    return text;
}

// ---- Numbers ---------------------------------------------------------------

bool IsDigit(wchar_t in_ch)
{
    return in_ch >= L'0' && in_ch <= L'9';
}

// Adds one unit in the last place of a digit string; true when it carried
// out of the first digit (the string is then all zeros).
bool IncrementDigits(std::wstring& io_digits)
{
    for (std::size_t u = io_digits.size(); u-- > 0;)
    {
        if (io_digits[u] != L'9')
        {
            ++io_digits[u];
            return false;
        }
        io_digits[u] = L'0';
    }
    return true;
}

// ---- Resources -------------------------------------------------------------

// A resource name or type as the table writes it: an id below 0x10000 given
// in place of a pointer is "#id".
std::string ResourceKey(const wchar_t* in_pszName)
{
    const auto uValue = reinterpret_cast<std::uintptr_t>(in_pszName);
    if (uValue < 0x10000)
        return "#" + std::to_string(uValue);
    return za::WideToUtf8(in_pszName);
}


// The resource table that the module itself exports (not one that the loader
// finds in a library the module depends on).
const za::ModuleResource* ModuleResourceTable(void* in_hModule)
{
    void* hModule = in_hModule ? in_hModule : dlopen(nullptr, RTLD_NOW);
    if (!hModule)
        return nullptr;
    const za::ModuleResource* pTable = nullptr;
    void* pSymbol = dlsym(hModule, ZA_MODULE_RESOURCES_SYMBOL);
    struct link_map* pModuleMap = nullptr;
    struct link_map* pSymbolMap = nullptr;
    Dl_info info;
    if (pSymbol && dlinfo(hModule, RTLD_DI_LINKMAP, &pModuleMap) == 0 &&
        dladdr1(pSymbol, &info, reinterpret_cast<void**>(&pSymbolMap), RTLD_DL_LINKMAP) != 0 && pSymbolMap == pModuleMap)
        pTable = static_cast<const za::ModuleResource*>(pSymbol);
    if (!in_hModule)
        dlclose(hModule);
    return pTable;
}
} // namespace

namespace StringHelp
{
CStdStr<wchar_t> Localize(const wchar_t* in_pszText)
{
    return CStdStr<wchar_t>(in_pszText);
}

CStdStr<wchar_t> GetSizeString(std::int64_t in_iSize, bool in_bPerSecond, int in_iDecimals)
{
    const wchar_t* pszUnit = L"Bytes";
    float fDivisor = 1.0f;
    if (in_iSize >= 1000LL * 1024 * 1024 * 1024)
    {
        pszUnit = L"TB";
        fDivisor = 1099511627776.0f;
    }
    else if (in_iSize >= 1000LL * 1024 * 1024)
    {
        pszUnit = L"GB";
        fDivisor = 1073741824.0f;
    }
    else if (in_iSize >= 1000LL * 1024)
    {
        pszUnit = L"MB";
        fDivisor = 1048576.0f;
    }
    else if (in_iSize >= 1000)
    {
        pszUnit = L"KB";
        fDivisor = 1024.0f;
    }

    CStdStr<wchar_t> csFormat;
    if (fDivisor == 1.0f)
        csFormat = L"%.0f %s";
    else
        csFormat.Format(L"%%.%df %%s", in_iDecimals < 0 ? 0 : in_iDecimals);

    CStdStr<wchar_t> csUnit(pszUnit);
    if (in_bPerSecond)
        csUnit.Format(L"%s/s", pszUnit);

    const float fValue = static_cast<float>(in_iSize) / fDivisor;
    CStdStr<wchar_t> csResult;
    csResult.Format(csFormat.c_str(), static_cast<double>(fValue), csUnit.c_str());
    return csResult;
}

void CompactNumberString(CStdStr<wchar_t>& io_number)
{
    const std::size_t uPeriod = io_number.find(L'.');
    if (io_number.size() >= 2 && uPeriod != CStdStr<wchar_t>::npos &&
        io_number.find_first_of(L"eE", uPeriod) == CStdStr<wchar_t>::npos)
    {
        // Zeros at the end of an exponent are part of its value: only decimals are trimmed.
        const std::size_t uLast = io_number.find_last_not_of(L'0');
        io_number.erase(uLast + 1);
        if (!io_number.empty() && io_number.back() == L'.')
            io_number.pop_back();
    }
    if (io_number == L"-0")
        io_number = L"0";
}

CStdStr<wchar_t> FormatNumberString(const CStdStr<wchar_t>& in_number, unsigned in_uDecimals)
{
    std::size_t u = 0;
    const bool bNegative = !in_number.empty() && in_number[0] == L'-';
    if (bNegative)
        ++u;
    std::wstring intDigits;
    std::wstring fracDigits;
    while (u < in_number.size() && IsDigit(in_number[u]))
        intDigits.push_back(in_number[u++]);
    if (u < in_number.size() && in_number[u] == L'.')
    {
        ++u;
        while (u < in_number.size() && IsDigit(in_number[u]))
            fracDigits.push_back(in_number[u++]);
    }
    if (u != in_number.size() || (intDigits.empty() && fracDigits.empty()) || in_uDecimals >= k_uMaxPartUnits)
        return CStdStr<wchar_t>();

    // Round half away from zero on the digits themselves, exactly as written.
    const bool bRoundUp = fracDigits.size() > in_uDecimals && fracDigits[in_uDecimals] >= L'5';
    fracDigits.resize(in_uDecimals, L'0');
    if (bRoundUp && IncrementDigits(fracDigits))
    {
        if (IncrementDigits(intDigits))
            intDigits.insert(intDigits.begin(), L'1');
    }
    const std::size_t uFirst = intDigits.find_first_not_of(L'0');
    intDigits.erase(0, uFirst == std::wstring::npos ? intDigits.size() : uFirst);

    CStdStr<wchar_t> result;
    const bool bZero = intDigits.empty() && fracDigits.find_first_not_of(L'0') == std::wstring::npos;
    if (bNegative && !bZero)
        result.push_back(L'-');
    for (std::size_t d = 0; d < intDigits.size(); ++d)
    {
        if (d > 0 && (intDigits.size() - d) % 3 == 0)
            result.push_back(L' ');
        result.push_back(intDigits[d]);
    }
    if (intDigits.empty() && in_uDecimals == 0)
        result.push_back(L'0');
    if (in_uDecimals > 0)
    {
        result.push_back(L'.');
        result.append(fracDigits);
    }
    if (result.size() >= k_uMaxPartUnits)
        return CStdStr<wchar_t>();
    return result;
}

CStdStr<wchar_t> GetDateTime(DateTime in_kind)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);

    CStdStr<wchar_t> text;
    if (in_kind == DT_Date || in_kind == DT_DateTime)
        text += FormatTimePart(local, nl_langinfo_l(D_FMT, UserCLocale()));
    if (in_kind == DT_Time || in_kind == DT_DateTime)
    {
        if (!text.empty())
            text += L" ";
        text += FormatTimePart(local, TimeFormatWithoutSeconds(nl_langinfo_l(T_FMT, UserCLocale())));
    }
    return text;
}

bool VKeyToString(std::uint16_t in_uVirtualKey, CStdStr<wchar_t>& io_text)
{
    if (in_uVirtualKey >= 112 && in_uVirtualKey <= 135)
        io_text.Format(L"F%u", static_cast<unsigned>(in_uVirtualKey - 111));
    return !io_text.empty();
}

const wchar_t* GetSpecialCharacter(SpecialChar in_kind)
{
    switch (in_kind)
    {
    case SC_Registered:
        return L"\u00AE";
    case SC_TradeMark:
        return L"\u2122";
    case SC_Degree:
        return L"\u00B0";
    default:
        return L"";
    }
}

CStdStr<wchar_t> RemoveUnderscoreDigitAtTheEnd(const CStdStr<wchar_t>& in_text)
{
    std::size_t uStart = in_text.size();
    while (uStart > 0 && IsDigit(in_text[uStart - 1]))
        --uStart;
    if (uStart < in_text.size() && uStart > 0 && in_text[uStart - 1] == L'_')
        return CStdStr<wchar_t>(in_text.data(), uStart - 1);
    return in_text;
}

CStdStr<wchar_t> FindAndLoadResource(void* in_hModule, const wchar_t* in_pszName, const wchar_t* in_pszType, bool in_bPlatformDecoder)
{
    const za::ModuleResource* pResource = za::priv::FindModuleResource(ModuleResourceTable(in_hModule), in_pszName, in_pszType);
    if (!pResource)
        return CStdStr<wchar_t>();
    return za::priv::DecodeResourceText(pResource->m_pData, pResource->m_uSize, in_bPlatformDecoder);
}
} // namespace StringHelp

namespace za::priv
{
const ModuleResource* FindModuleResource(const ModuleResource* in_pTable, const wchar_t* in_pszName, const wchar_t* in_pszType)
{
    if (!in_pTable || !in_pszName || !in_pszType)
        return nullptr;
    const std::string name = ResourceKey(in_pszName);
    const std::string type = ResourceKey(in_pszType);
    for (const ModuleResource* p = in_pTable; p->m_szType; ++p)
    {
        if (p->m_szName && za::EqualsNoAsciiCase<char>(type, p->m_szType) && za::EqualsNoAsciiCase<char>(name, p->m_szName))
            return p;
    }
    return nullptr;
}

CStdStr<wchar_t> DecodeResourceText(const void* in_pData, std::size_t in_uSize, bool in_bPlatformDecoder)
{
    if (!in_pData || in_uSize == 0)
        return CStdStr<wchar_t>();
    const char* pBytes = static_cast<const char*>(in_pData);
    if (in_bPlatformDecoder)
        return CStdStr<wchar_t>(za::Utf8ToWide(std::string_view(pBytes, in_uSize)));
    return Utf8ToWideString(pBytes, in_uSize);
}
} // namespace za::priv
