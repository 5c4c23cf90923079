#include "base/strings/GuidText.h"

#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

using DV::ZorrinAuthoringAPI::DvGuid;

namespace
{
// Each byte's value as a hexadecimal digit; 0xFF for the bytes that are none.
constexpr std::array<unsigned char, 256> HexDigitTable()
{
    std::array<unsigned char, 256> table{};
    for (unsigned char& value : table)
        value = 0xFF;
    for (unsigned i = 0; i < 10; ++i)
        table['0' + i] = static_cast<unsigned char>(i);
    for (unsigned i = 0; i < 6; ++i)
    {
        table['a' + i] = static_cast<unsigned char>(10 + i);
        table['A' + i] = static_cast<unsigned char>(10 + i);
    }
    return table;
}
constexpr std::array<unsigned char, 256> kHexDigits = HexDigitTable();

// The digit's value, or a value above 15 for a unit that is no hexadecimal digit.
template <typename CT>
unsigned HexDigitAt(const CT* in_p)
{
    const auto ch = static_cast<std::make_unsigned_t<CT>>(*in_p);
    if constexpr (sizeof(CT) > 1)
    {
        if (ch > 0xFF)
            return 0x100;
    }
    return kHexDigits[ch];
}

// Where the 32 digits of the GUID text form sit, in order.
constexpr std::array<std::uint8_t, 32> kGuidDigitPlaces = {1,  2,  3,  4,  5,  6,  7,  8,  10, 11, 12,
                                                           13, 15, 16, 17, 18, 20, 21, 22, 23, 25, 26,
                                                           27, 28, 29, 30, 31, 32, 33, 34, 35, 36};

// The GUID text form, or nothing when the text is not of that form. Every object and reference
// of a project carries one, so the digits are read at their fixed places through a table and
// checked once at the end.
template <typename CT>
std::optional<DvGuid> ParseGuid(const za::BasicStringView<CT>& in_text)
{
    if (in_text.size() != 38)
        return std::nullopt;
    const CT* p = in_text.data();
    if (p[0] != CT('{') || p[37] != CT('}') || p[9] != CT('-') || p[14] != CT('-') || p[19] != CT('-') ||
        p[24] != CT('-'))
        return std::nullopt;
    std::uint8_t digits[32];
    unsigned seen = 0;
    for (std::size_t i = 0; i < 32; ++i)
    {
        const unsigned digit = HexDigitAt(p + kGuidDigitPlaces[i]);
        seen |= digit;
        digits[i] = static_cast<std::uint8_t>(digit & 0xFu);
    }
    if ((seen & ~0xFu) != 0)
        return std::nullopt;
    DvGuid guid;
    guid.Data1 = 0;
    for (std::size_t i = 0; i < 8; ++i)
        guid.Data1 = (guid.Data1 << 4) | digits[i];
    guid.Data2 = static_cast<std::uint16_t>(digits[8] << 12 | digits[9] << 8 | digits[10] << 4 | digits[11]);
    guid.Data3 = static_cast<std::uint16_t>(digits[12] << 12 | digits[13] << 8 | digits[14] << 4 | digits[15]);
    for (std::size_t b = 0; b < 8; ++b)
        guid.Data4[b] = static_cast<std::uint8_t>(digits[16 + 2 * b] << 4 | digits[17 + 2 * b]);
    return guid;
}

// Windows-1252 bytes 0x80 to 0x9F; the five the code page leaves undefined map
// to the control character of the same number, as the platform does.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char ToCp1252(char32_t in_cp)
{
    if (in_cp < 0x80 || (in_cp >= 0xA0 && in_cp <= 0xFF))
        return static_cast<char>(in_cp);
    for (int i = 0; i < 32; ++i)
        if (kCp1252High[i] == in_cp)
            return static_cast<char>(0x80 + i);
    return '?';
}

// Runs the three steps shared by the bounded conversions on a converted text:
// too long for the destination gives 0, else clamp to capacity - 1 and terminate.
template <typename CT, typename Text>
int StoreBounded(const Text& in_converted, CT* out_pDest, int in_iDestCapacity)
{
    std::size_t n = in_converted.size();
    if (n > static_cast<std::size_t>(in_iDestCapacity))
        n = 0;
    else
        std::memcpy(out_pDest, in_converted.data(), n * sizeof(CT));
    if (n > static_cast<std::size_t>(in_iDestCapacity - 1))
        n = static_cast<std::size_t>(in_iDestCapacity - 1);
    out_pDest[n] = CT(0);
    return static_cast<int>(n);
}

template <typename CT>
std::size_t SourceLength(const CT* in_pSource, int in_iSourceLength)
{
    // -1: up to and including the terminator.
    return in_iSourceLength < 0 ? std::char_traits<CT>::length(in_pSource) + 1 : static_cast<std::size_t>(in_iSourceLength);
}
} // namespace

namespace StringHelp
{
CStdStr<wchar_t> ConvertDvGuidToString(const DvGuid& in_guid)
{
    // The text of "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", written
    // directly: GUID text is produced for every object saved.
    static constexpr wchar_t kDigits[] = L"0123456789ABCDEF";
    CStdStr<wchar_t> text(38, L'-');
    wchar_t* p = text.data();
    auto put = [&p](std::uint32_t in_value, int in_iDigits) {
        for (int i = in_iDigits - 1; i >= 0; --i)
            *p++ = kDigits[(in_value >> (4 * i)) & 0xF];
    };
    *p++ = L'{';
    put(in_guid.Data1, 8);
    ++p;
    put(in_guid.Data2, 4);
    ++p;
    put(in_guid.Data3, 4);
    ++p;
    put(in_guid.Data4[0], 2);
    put(in_guid.Data4[1], 2);
    ++p;
    for (int b = 2; b < 8; ++b)
        put(in_guid.Data4[b], 2);
    *p = L'}';
    return text;
}

DvGuid ConvertStringToDvGuid(const za::BasicStringView<char>& in_text)
{
    return ParseGuid(in_text).value_or(DvGuid{});
}

DvGuid ConvertStringToDvGuid(const za::BasicStringView<wchar_t>& in_text)
{
    return ParseGuid(in_text).value_or(DvGuid{});
}

int WCharToUTF8(const wchar_t* in_pSource, int in_iSourceLength, char* out_pDest, int in_iDestCapacity)
{
    if (!out_pDest || in_iDestCapacity < 1)
        return 0;
    if (!in_pSource || in_iSourceLength == 0)
        return StoreBounded(std::string(), out_pDest, in_iDestCapacity);
    return StoreBounded(za::WideToUtf8(in_pSource, SourceLength(in_pSource, in_iSourceLength)), out_pDest, in_iDestCapacity);
}

int WCharToAnsi(const wchar_t* in_pSource, int in_iSourceLength, char* out_pDest, int in_iDestCapacity)
{
    if (!out_pDest || in_iDestCapacity < 1)
        return 0;
    std::string converted;
    if (in_pSource && in_iSourceLength != 0)
    {
        const std::size_t uUnits = SourceLength(in_pSource, in_iSourceLength);
        converted.reserve(uUnits);
        for (std::size_t i = 0; i < uUnits; ++i)
        {
            const char32_t u = static_cast<char32_t>(in_pSource[i]);
            // A surrogate pair is one character the code page lacks.
            if (u >= 0xD800 && u <= 0xDBFF && i + 1 < uUnits && in_pSource[i + 1] >= 0xDC00 && in_pSource[i + 1] <= 0xDFFF)
                ++i;
            converted.push_back(ToCp1252(u));
        }
    }
    return StoreBounded(converted, out_pDest, in_iDestCapacity);
}

int UTF8ToWChar(const char* in_pSource, int in_iSourceLength, wchar_t* out_pDest, int in_iDestCapacity)
{
    if (!out_pDest || in_iDestCapacity < 1)
        return 0;
    if (!in_pSource || in_iSourceLength == 0)
        return StoreBounded(std::wstring(), out_pDest, in_iDestCapacity);
    return StoreBounded(za::Utf8ToWide(std::string_view(in_pSource, SourceLength(in_pSource, in_iSourceLength))), out_pDest,
                        in_iDestCapacity);
}

char* CStringToUTF8(const CStdStr<wchar_t>& in_text, char* out_pDest, unsigned in_uDestCapacity)
{
    if (!out_pDest || in_uDestCapacity == 0)
        return nullptr;
    const std::string converted = za::WideToUtf8(in_text.data(), in_text.size());
    if (converted.empty() || converted.size() > in_uDestCapacity - 1)
    {
        out_pDest[0] = '\0';
        return nullptr;
    }
    std::memcpy(out_pDest, converted.data(), converted.size());
    out_pDest[converted.size()] = '\0';
    return out_pDest;
}

void TruncateForUTF8(CStdStr<wchar_t>& io_text, unsigned in_uByteLimit)
{
    if (in_uByteLimit == 0)
    {
        io_text.clear();
        return;
    }
    // Byte length of every prefix in one pass: a prefix that ends inside a
    // surrogate pair converts its high half alone (to U+FFFD, three bytes).
    const std::size_t uUnits = std::min<std::size_t>(in_uByteLimit - 1, io_text.size());
    std::vector<std::size_t> prefix(uUnits + 1, 0);
    for (std::size_t n = 1; n <= uUnits; ++n)
    {
        const wchar_t u = io_text[n - 1];
        const bool bClosesPair = n >= 2 && u >= 0xDC00 && u <= 0xDFFF && io_text[n - 2] >= 0xD800 && io_text[n - 2] <= 0xDBFF;
        prefix[n] = bClosesPair ? prefix[n - 2] + 4 : prefix[n - 1] + za::Utf8LengthOfWide(&u, 1);
    }
    std::size_t n = uUnits;
    while (n != 0 && prefix[n] >= in_uByteLimit)
        --n;
    io_text.resize(n);
}

CStdStr<wchar_t> StringFromBuffer(const char* in_pszUtf8)
{
    if (!in_pszUtf8)
        return CStdStr<wchar_t>();
    return CStdStr<wchar_t>(za::Utf8ToWide(in_pszUtf8));
}

std::size_t CountUTF8Glyphs(const char* in_pszUtf8)
{
    std::size_t uCount = 0;
    if (in_pszUtf8)
        for (const char* p = in_pszUtf8; *p; ++p)
            if ((static_cast<unsigned char>(*p) & 0xC0) != 0x80)
                ++uCount;
    return uCount;
}
} // namespace StringHelp

namespace za::priv
{
bool ParseGuidText(const za::BasicStringView<char>& in_text, DvGuid& out_guid)
{
    const std::optional<DvGuid> guid = ParseGuid(in_text);
    if (guid)
        out_guid = *guid;
    return guid.has_value();
}
} // namespace za::priv
