#include "base/strings/StdStr.h"

#include <algorithm>
#include <climits>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <locale.h>
#include <string>

namespace za
{
namespace
{
// The C locale, so numbers never pick up the decimal separator of the global
// or the thread's locale.
locale_t CLocale()
{
    static const locale_t s_cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return s_cLocale;
}

class CLocaleScope
{
public:
    CLocaleScope() : m_previous(CLocale() ? uselocale(CLocale()) : static_cast<locale_t>(nullptr)) {}
    ~CLocaleScope()
    {
        if (m_previous)
            uselocale(m_previous);
    }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    locale_t m_previous;
};

enum class Length { None, Char, Short, Long, LongLong, LongDouble, IntMax, Size, PtrDiff, Int32, Wide };

struct Spec
{
    std::string flags;
    bool bLeft = false;
    bool bZero = false;
    int iWidth = -1;     // -1: none
    int iPrecision = -1; // -1: none
    Length length = Length::None;
};

// Appends the narrow ASCII output of snprintf (numbers only) as wide units, at most
// in_uRoom of them.
template <typename T>
void AppendPrintf(std::wstring& io_out, const std::string& in_spec, T in_value, std::size_t in_uRoom)
{
    char buf[256];
    int n = std::snprintf(buf, sizeof buf, in_spec.c_str(), in_value);
    if (n < 0)
        return;
    if (static_cast<std::size_t>(n) < sizeof buf)
    {
        io_out.append(buf, buf + std::min(static_cast<std::size_t>(n), in_uRoom));
        return;
    }
    std::string big(static_cast<std::size_t>(n) + 1, '\0');
    n = std::snprintf(big.data(), big.size(), in_spec.c_str(), in_value);
    if (n > 0)
        io_out.append(big.begin(), big.begin() + static_cast<std::ptrdiff_t>(std::min(static_cast<std::size_t>(n), in_uRoom)));
}

// The exact decimal expansion of any long double ends within this many digits, and its
// integer part, sign, point and exponent take fewer than 5000 units.
constexpr std::size_t kExactDigits = 16500;
constexpr std::size_t kNumberBody = kExactDigits + 5000;

// Width and precision from a format or an argument may ask for up to INT_MAX units. Past
// what the output has room for they add only padding or zeros (or digits that are all
// zero), so they are lowered to what keeps the first in_uRoom units exactly as asked and
// the work bounded by the room.
void BoundForRoom(Spec& io_spec, std::size_t in_uRoom)
{
    const std::size_t uRoom = std::min<std::size_t>(in_uRoom, INT_MAX);
    const std::size_t uPrecisionCap = uRoom + kExactDigits;
    if (io_spec.iPrecision > 0 && static_cast<std::size_t>(io_spec.iPrecision) > uPrecisionCap)
        io_spec.iPrecision = static_cast<int>(uPrecisionCap);
    const std::size_t uWidthCap = uRoom + uPrecisionCap + kNumberBody;
    if (io_spec.iWidth > 0 && static_cast<std::size_t>(io_spec.iWidth) > uWidthCap)
        io_spec.iWidth = static_cast<int>(uWidthCap);
}

std::string NumberSpec(const Spec& in_spec, const char* in_pszLength, char in_conversion)
{
    std::string fmtSpec = "%" + in_spec.flags;
    if (in_spec.bLeft && in_spec.flags.find('-') == std::string::npos)
        fmtSpec += '-';
    if (in_spec.iWidth >= 0)
        fmtSpec += std::to_string(in_spec.iWidth);
    if (in_spec.iPrecision >= 0)
        fmtSpec += '.' + std::to_string(in_spec.iPrecision);
    fmtSpec += in_pszLength;
    fmtSpec += in_conversion;
    return fmtSpec;
}

// Text conversions pad with blanks, or with zeros under the 0 flag as the
// platform's printf does. At most in_uRoom units are appended.
void AppendPadded(std::wstring& io_out, const Spec& in_spec, const wchar_t* in_p, std::size_t in_uUnits,
                  std::size_t in_uRoom)
{
    const std::size_t uWidth = in_spec.iWidth > 0 ? static_cast<std::size_t>(in_spec.iWidth) : 0;
    std::size_t uPad = uWidth > in_uUnits ? uWidth - in_uUnits : 0;
    std::size_t uRoom = in_uRoom;
    auto pad = [&] {
        const std::size_t u = std::min(uPad, uRoom);
        io_out.append(u, (in_spec.bZero && !in_spec.bLeft) ? L'0' : L' ');
        uRoom -= u;
    };
    if (!in_spec.bLeft)
        pad();
    const std::size_t uText = std::min(in_uUnits, uRoom);
    io_out.append(in_p, uText);
    uRoom -= uText;
    if (in_spec.bLeft)
        pad();
}

void AppendText(std::wstring& io_out, const Spec& in_spec, const std::wstring& in_text, std::size_t in_uRoom)
{
    std::size_t uUnits = in_text.size();
    if (in_spec.iPrecision >= 0 && static_cast<std::size_t>(in_spec.iPrecision) < uUnits)
        uUnits = static_cast<std::size_t>(in_spec.iPrecision);
    AppendPadded(io_out, in_spec, in_text.data(), uUnits, in_uRoom);
}

int ReadNumber(const wchar_t*& io_p)
{
    long long value = 0;
    while (*io_p >= L'0' && *io_p <= L'9')
    {
        if (value < 100000000)
            value = value * 10 + (*io_p - L'0');
        ++io_p;
    }
    return static_cast<int>(value);
}

bool ReadLength(const wchar_t*& io_p, Length& out_length)
{
    switch (*io_p)
    {
    case L'h':
        ++io_p;
        if (*io_p == L'h')
        {
            ++io_p;
            out_length = Length::Char;
        }
        else
            out_length = Length::Short;
        return true;
    case L'l':
        ++io_p;
        if (*io_p == L'l')
        {
            ++io_p;
            out_length = Length::LongLong;
        }
        else
            out_length = Length::Long;
        return true;
    case L'L': ++io_p; out_length = Length::LongDouble; return true;
    case L'q': ++io_p; out_length = Length::LongLong; return true;
    case L'j': ++io_p; out_length = Length::IntMax; return true;
    case L'z': ++io_p; out_length = Length::Size; return true;
    case L't': ++io_p; out_length = Length::PtrDiff; return true;
    case L'w': ++io_p; out_length = Length::Wide; return true;
    case L'I':
        if (io_p[1] == L'6' && io_p[2] == L'4')
        {
            io_p += 3;
            out_length = Length::LongLong;
        }
        else if (io_p[1] == L'3' && io_p[2] == L'2')
        {
            io_p += 3;
            out_length = Length::Int32;
        }
        else
        {
            ++io_p;
            out_length = Length::PtrDiff;
        }
        return true;
    default: return false;
    }
}

long long ReadSigned(va_list& io_args, Length in_length)
{
    switch (in_length)
    {
    case Length::Char: return static_cast<signed char>(va_arg(io_args, int));
    case Length::Short: return static_cast<short>(va_arg(io_args, int));
    case Length::Long: return va_arg(io_args, long);
    case Length::LongLong:
    case Length::LongDouble: return va_arg(io_args, long long);
    case Length::IntMax: return va_arg(io_args, std::intmax_t);
    case Length::Size:
    case Length::PtrDiff: return va_arg(io_args, std::ptrdiff_t);
    default: return va_arg(io_args, int);
    }
}

unsigned long long ReadUnsigned(va_list& io_args, Length in_length)
{
    switch (in_length)
    {
    case Length::Char: return static_cast<unsigned char>(va_arg(io_args, unsigned int));
    case Length::Short: return static_cast<unsigned short>(va_arg(io_args, unsigned int));
    case Length::Long: return va_arg(io_args, unsigned long);
    case Length::LongLong:
    case Length::LongDouble: return va_arg(io_args, unsigned long long);
    case Length::IntMax: return va_arg(io_args, std::uintmax_t);
    case Length::Size:
    case Length::PtrDiff: return va_arg(io_args, std::size_t);
    default: return va_arg(io_args, unsigned int);
    }
}
} // namespace

std::wstring FormatWideV(const wchar_t* in_pszFormat, va_list in_args, std::size_t in_uMaxUnits)
{
    std::wstring out;
    if (!in_pszFormat)
        return out;
    va_list args;
    va_copy(args, in_args);
    const CLocaleScope cLocale;
    const wchar_t* p = in_pszFormat;
    // Once the output is full nothing more of the format is read.
    while (*p && out.size() < in_uMaxUnits)
    {
        const std::size_t uRoom = in_uMaxUnits - out.size();
        if (*p != L'%')
        {
            const wchar_t* pRun = p;
            while (*p && *p != L'%')
                ++p;
            out.append(pRun, std::min(static_cast<std::size_t>(p - pRun), uRoom));
            continue;
        }
        const wchar_t* pStart = p++;
        if (*p == L'%')
        {
            out.push_back(L'%');
            ++p;
            continue;
        }
        Spec fmtSpec;
        for (;; ++p)
        {
            if (*p == L'-')
                fmtSpec.bLeft = true;
            else if (*p == L'0')
                fmtSpec.bZero = true;
            else if (*p != L'+' && *p != L' ' && *p != L'#')
                break;
            fmtSpec.flags.push_back(static_cast<char>(*p));
        }
        if (*p == L'*')
        {
            ++p;
            fmtSpec.iWidth = va_arg(args, int);
            if (fmtSpec.iWidth < 0)
            {
                // A negative width from the arguments means left-justified.
                fmtSpec.bLeft = true;
                fmtSpec.iWidth = fmtSpec.iWidth == INT_MIN ? INT_MAX : -fmtSpec.iWidth;
            }
        }
        else if (*p >= L'0' && *p <= L'9')
            fmtSpec.iWidth = ReadNumber(p);
        if (*p == L'.')
        {
            ++p;
            if (*p == L'*')
            {
                ++p;
                fmtSpec.iPrecision = va_arg(args, int);
                if (fmtSpec.iPrecision < 0)
                    fmtSpec.iPrecision = -1; // as if none was given
            }
            else
                fmtSpec.iPrecision = ReadNumber(p);
        }
        ReadLength(p, fmtSpec.length);
        BoundForRoom(fmtSpec, uRoom);

        const wchar_t conversion = *p;
        if (conversion)
            ++p;
        switch (conversion)
        {
        case L'd':
        case L'i':
            AppendPrintf(out, NumberSpec(fmtSpec, "ll", 'd'), ReadSigned(args, fmtSpec.length), uRoom);
            break;
        case L'u':
        case L'o':
        case L'x':
        case L'X':
            AppendPrintf(out, NumberSpec(fmtSpec, "ll", static_cast<char>(conversion)), ReadUnsigned(args, fmtSpec.length), uRoom);
            break;
        case L'f':
        case L'F':
        case L'e':
        case L'E':
        case L'g':
        case L'G':
        case L'a':
        case L'A':
            if (fmtSpec.length == Length::LongDouble)
                AppendPrintf(out, NumberSpec(fmtSpec, "L", static_cast<char>(conversion)), va_arg(args, long double), uRoom);
            else
                AppendPrintf(out, NumberSpec(fmtSpec, "", static_cast<char>(conversion)), va_arg(args, double), uRoom);
            break;
        case L'c':
        case L'C':
        {
            // Windows wide convention: %c and %lc take a wide unit, %C and %hc
            // a narrow character.
            const int iValue = va_arg(args, int);
            const bool bNarrow = fmtSpec.length == Length::Short || (conversion == L'C' && fmtSpec.length != Length::Long && fmtSpec.length != Length::Wide);
            wchar_t unit;
            if (bNarrow)
            {
                const unsigned char byte = static_cast<unsigned char>(iValue);
                unit = byte < 0x80 ? static_cast<wchar_t>(byte) : static_cast<wchar_t>(0xFFFD);
            }
            else
                unit = static_cast<wchar_t>(static_cast<std::uint32_t>(iValue));
            AppendPadded(out, fmtSpec, &unit, 1, uRoom);
            break;
        }
        case L's':
        case L'S':
        {
            const bool bNarrow = fmtSpec.length == Length::Short || (conversion == L'S' && fmtSpec.length != Length::Long && fmtSpec.length != Length::Wide);
            std::wstring text;
            if (bNarrow)
            {
                const char* psz = va_arg(args, const char*);
                if (psz)
                    AppendUtf8Lenient(text, psz, std::strlen(psz));
                else
                    text = L"(null)";
            }
            else
            {
                const wchar_t* psz = va_arg(args, const wchar_t*);
                text = psz ? std::wstring(psz) : std::wstring(L"(null)");
            }
            AppendText(out, fmtSpec, text, uRoom);
            break;
        }
        case L'p':
        {
            // The platform prints a pointer as 16 upper-case hex digits.
            char buf[32];
            std::snprintf(buf, sizeof buf, "%016llX", static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(va_arg(args, void*))));
            const std::wstring text(buf, buf + std::strlen(buf));
            fmtSpec.bZero = false;
            AppendPadded(out, fmtSpec, text.data(), text.size(), uRoom);
            break;
        }
        case L'n':
            // Writing through a pointer taken from a format is never honoured.
            (void)va_arg(args, void*);
            break;
        default:
            // Not a conversion: keep what was written.
            out.append(pStart, std::min(static_cast<std::size_t>(p - pStart), uRoom));
            break;
        }
    }
    va_end(args);
    return out;
}
} // namespace za

CStdStr<wchar_t> Utf8ToWideString(const char* in_pBytes, std::size_t in_uBytes)
{
    std::wstring decoded;
    za::AppendUtf8Lenient(decoded, in_pBytes, in_uBytes);
    return CStdStr<wchar_t>(std::move(decoded));
}
