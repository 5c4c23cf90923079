#pragma once
#include <cstddef>
#include <string>

// Case mapping of UTF-16 text held in wchar_t. The classification functions
// of the C and C++ libraries read a wchar_t as a whole code point, so a
// surrogate pair is joined into its code point before it is mapped and split
// again afterwards; an unpaired surrogate is left as it is.
namespace za::priv
{
inline bool IsHighSurrogate(wchar_t in_ch) { return in_ch >= 0xD800 && in_ch <= 0xDBFF; }
inline bool IsLowSurrogate(wchar_t in_ch) { return in_ch >= 0xDC00 && in_ch <= 0xDFFF; }
inline bool IsSurrogate(wchar_t in_ch) { return in_ch >= 0xD800 && in_ch <= 0xDFFF; }

// The code point that starts at in_pText[in_uPos] (in_uLen units in all), and
// in io_uUnits the number of units it takes (1 or 2). An unpaired surrogate is
// returned as it is, with one unit.
inline char32_t CodePointAt(const wchar_t* in_pText, std::size_t in_uLen, std::size_t in_uPos, std::size_t& out_uUnits)
{
    const wchar_t ch = in_pText[in_uPos];
    if (IsHighSurrogate(ch) && in_uPos + 1 < in_uLen && IsLowSurrogate(in_pText[in_uPos + 1]))
    {
        out_uUnits = 2;
        return 0x10000 + ((static_cast<char32_t>(ch) - 0xD800) << 10) + (static_cast<char32_t>(in_pText[in_uPos + 1]) - 0xDC00);
    }
    out_uUnits = 1;
    return static_cast<char32_t>(ch);
}

// Replaces every code point of the text by in_map(code point) in place
// (surrogates left alone; a mapping that leaves its plane is ignored, so the
// text keeps its length and every unit keeps its place).
template <typename Map>
void MapCodePoints(wchar_t* io_pText, std::size_t in_uLen, Map in_map)
{
    for (std::size_t u = 0; u < in_uLen;)
    {
        std::size_t uUnits = 1;
        const char32_t cp = CodePointAt(io_pText, in_uLen, u, uUnits);
        if (uUnits == 1 && IsSurrogate(io_pText[u]))
        {
            ++u;
            continue;
        }
        const char32_t mapped = static_cast<char32_t>(in_map(static_cast<wchar_t>(cp)));
        if (uUnits == 1 && mapped <= 0xFFFF && !(mapped >= 0xD800 && mapped <= 0xDFFF))
            io_pText[u] = static_cast<wchar_t>(mapped);
        else if (uUnits == 2 && mapped > 0xFFFF && mapped <= 0x10FFFF)
        {
            io_pText[u] = static_cast<wchar_t>(0xD800 + ((mapped - 0x10000) >> 10));
            io_pText[u + 1] = static_cast<wchar_t>(0xDC00 + ((mapped - 0x10000) & 0x3FF));
        }
        u += uUnits;
    }
}
} // namespace za::priv
