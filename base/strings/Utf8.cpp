#include "base/strings/Utf8.h"

#include <cstdint>
#include <cstring>

namespace za
{
namespace
{
constexpr char32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char32_t in_u) { return in_u >= 0xD800 && in_u <= 0xDBFF; }
bool IsLowSurrogate(char32_t in_u) { return in_u >= 0xDC00 && in_u <= 0xDFFF; }
bool IsContinuation(unsigned char in_b) { return (in_b & 0xC0) == 0x80; }

// Reads one code point of UTF-16 at io_i (a pair is combined, an unpaired
// surrogate gives U+FFFD). A unit above 0xFFFF can only come from a UTF-32
// literal that slipped in; it is taken as the code point it names.
char32_t NextCodePoint(const wchar_t* in_p, std::size_t in_uUnits, std::size_t& io_i)
{
    const char32_t u = static_cast<char32_t>(in_p[io_i++]);
    if (u > 0x10FFFF)
        return kReplacement;
    if (IsHighSurrogate(u))
    {
        if (io_i < in_uUnits && IsLowSurrogate(static_cast<char32_t>(in_p[io_i])))
        {
            const char32_t low = static_cast<char32_t>(in_p[io_i++]);
            return 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00);
        }
        return kReplacement;
    }
    if (IsLowSurrogate(u))
        return kReplacement;
    return u;
}

std::size_t EncodedLength(char32_t in_cp)
{
    return in_cp < 0x80 ? 1 : in_cp < 0x800 ? 2 : in_cp < 0x10000 ? 3 : 4;
}

// Writes into storage sized beforehand to the worst case (a UTF-8 byte never
// gives more than one unit, a unit never more than four bytes), which is much
// faster than growing the string unit by unit.
template <typename CT>
struct Sink
{
    CT* p;
    void push_back(CT in_ch) { *p++ = in_ch; }
};

template <typename S>
void AppendEncoded(S& io_out, char32_t in_cp)
{
    if (in_cp < 0x80)
        io_out.push_back(static_cast<char>(in_cp));
    else if (in_cp < 0x800)
    {
        io_out.push_back(static_cast<char>(0xC0 | (in_cp >> 6)));
        io_out.push_back(static_cast<char>(0x80 | (in_cp & 0x3F)));
    }
    else if (in_cp < 0x10000)
    {
        io_out.push_back(static_cast<char>(0xE0 | (in_cp >> 12)));
        io_out.push_back(static_cast<char>(0x80 | ((in_cp >> 6) & 0x3F)));
        io_out.push_back(static_cast<char>(0x80 | (in_cp & 0x3F)));
    }
    else
    {
        io_out.push_back(static_cast<char>(0xF0 | (in_cp >> 18)));
        io_out.push_back(static_cast<char>(0x80 | ((in_cp >> 12) & 0x3F)));
        io_out.push_back(static_cast<char>(0x80 | ((in_cp >> 6) & 0x3F)));
        io_out.push_back(static_cast<char>(0x80 | (in_cp & 0x3F)));
    }
}

template <typename S>
void AppendUnits(S& io_out, char32_t in_cp)
{
    if (in_cp > 0xFFFF)
    {
        in_cp -= 0x10000;
        io_out.push_back(static_cast<wchar_t>(0xD800 + (in_cp >> 10)));
        io_out.push_back(static_cast<wchar_t>(0xDC00 + (in_cp & 0x3FF)));
    }
    else
        io_out.push_back(static_cast<wchar_t>(in_cp));
}
} // namespace

std::string WideToUtf8(const wchar_t* in_pText, std::size_t in_uUnits)
{
    std::string out;
    if (!in_pText)
        return out;
    out.resize(in_uUnits * 4);
    Sink<char> sink{out.data()};
    for (std::size_t i = 0; i < in_uUnits;)
    {
        if (static_cast<std::uint32_t>(in_pText[i]) < 0x80)
            sink.push_back(static_cast<char>(in_pText[i++]));
        else
            AppendEncoded(sink, NextCodePoint(in_pText, in_uUnits, i));
    }
    out.resize(static_cast<std::size_t>(sink.p - out.data()));
    return out;
}

std::string WideToUtf8(const wchar_t* in_pszText)
{
    return in_pszText ? WideToUtf8(in_pszText, std::char_traits<wchar_t>::length(in_pszText)) : std::string();
}

std::string WideToUtf8(std::wstring_view in_text)
{
    return WideToUtf8(in_text.data(), in_text.size());
}

bool WideToUtf8Strict(const wchar_t* in_pText, std::size_t in_uUnits, std::string& out_text)
{
    out_text.clear();
    if (!in_pText)
        return true;
    for (std::size_t i = 0; i < in_uUnits;)
    {
        const char32_t u = static_cast<char32_t>(in_pText[i]);
        if (NextCodePoint(in_pText, in_uUnits, i) == kReplacement && u != kReplacement)
            return false;
    }
    out_text = WideToUtf8(in_pText, in_uUnits);
    return true;
}

bool WideToUtf8Strict(std::wstring_view in_text, std::string& out_text)
{
    return WideToUtf8Strict(in_text.data(), in_text.size(), out_text);
}

bool Utf8OfWideForm(std::wstring_view in_text, std::string& out_text)
{
    if (WideToUtf8Strict(in_text, out_text) && Utf8ToWide(out_text) == in_text)
        return true;
    out_text.clear();
    return false;
}

std::size_t Utf8LengthOfWide(const wchar_t* in_pText, std::size_t in_uUnits)
{
    std::size_t uBytes = 0;
    for (std::size_t i = 0; i < in_uUnits;)
        uBytes += EncodedLength(NextCodePoint(in_pText, in_uUnits, i));
    return uBytes;
}

std::wstring Utf8ToWide(std::string_view in_text)
{
    std::wstring buffer(in_text.size(), L'\0');
    Sink<wchar_t> out{buffer.data()};
    const auto* p = reinterpret_cast<const unsigned char*>(in_text.data());
    const std::size_t n = in_text.size();
    std::size_t i = 0;
    while (i < n)
    {
        const unsigned char b = p[i];
        if (b < 0x80)
        {
            out.push_back(static_cast<wchar_t>(b));
            ++i;
            continue;
        }
        // Well-formed sequences as the Unicode standard tables them: the
        // second byte's range depends on the lead so that overlong forms,
        // surrogates and values above U+10FFFF are rejected at once.
        int iTrail;
        unsigned char lo = 0x80, hi = 0xBF;
        char32_t cp;
        if (b >= 0xC2 && b <= 0xDF) { iTrail = 1; cp = b & 0x1F; }
        else if (b >= 0xE0 && b <= 0xEF)
        {
            iTrail = 2;
            cp = b & 0x0F;
            if (b == 0xE0) lo = 0xA0;
            if (b == 0xED) hi = 0x9F;
        }
        else if (b >= 0xF0 && b <= 0xF4)
        {
            iTrail = 3;
            cp = b & 0x07;
            if (b == 0xF0) lo = 0x90;
            if (b == 0xF4) hi = 0x8F;
        }
        else
        {
            out.push_back(static_cast<wchar_t>(kReplacement));
            ++i;
            continue;
        }
        ++i;
        bool bOk = true;
        for (int t = 0; t < iTrail; ++t)
        {
            if (i >= n || p[i] < lo || p[i] > hi)
            {
                bOk = false; // the maximal ill-formed part ends here; resume at p[i]
                break;
            }
            cp = (cp << 6) | (p[i] & 0x3F);
            ++i;
            lo = 0x80;
            hi = 0xBF;
        }
        AppendUnits(out, bOk ? cp : kReplacement);
    }
    buffer.resize(static_cast<std::size_t>(out.p - buffer.data()));
    return buffer;
}

std::wstring Utf8ToWide(const char* in_pszText)
{
    return in_pszText ? Utf8ToWide(std::string_view(in_pszText)) : std::wstring();
}

void AppendUtf8Lenient(std::wstring& io_out, const char* in_pBytes, std::size_t in_uBytes)
{
    if (!in_pBytes)
        return;
    const auto* p = reinterpret_cast<const unsigned char*>(in_pBytes);
    const auto* pNul = static_cast<const unsigned char*>(std::memchr(p, 0, in_uBytes));
    const std::size_t n = pNul ? static_cast<std::size_t>(pNul - p) : in_uBytes;
    const std::size_t uOld = io_out.size();
    io_out.resize(uOld + n);
    Sink<wchar_t> out{io_out.data() + uOld};
    std::size_t i = 0;
    while (i < n)
    {
        const unsigned char b = p[i];
        if (b < 0x80)
        {
            out.push_back(static_cast<wchar_t>(b));
            ++i;
            continue;
        }
        if (b < 0xC0)
        {
            out.push_back(static_cast<wchar_t>(kReplacement));
            ++i;
            continue;
        }
        // The sequence length is the number of leading one bits (2 to 8);
        // leads from 0xF8 on announce values above U+10FFFF.
        std::size_t uLen = 0;
        while (uLen < 8 && (b & (0x80u >> uLen)))
            ++uLen;
        std::uint64_t value = b & (0x7Fu >> uLen);
        std::size_t j = 1;
        bool bBroken = false;
        for (; j < uLen && i + j < n; ++j)
        {
            if (!IsContinuation(p[i + j]))
            {
                bBroken = true;
                break;
            }
            value = (value << 6) | (p[i + j] & 0x3F);
        }
        if (bBroken)
        {
            // Pass over the lead and the continuation bytes read so far and
            // resume at the offending byte.
            out.push_back(static_cast<wchar_t>(kReplacement));
            i += j;
            continue;
        }
        if (j < uLen)
        {
            // Cut short by the end of the input. A four-byte sequence lacking
            // only its last byte still names its high surrogate; otherwise the
            // lead is dropped and the continuation bytes after it are taken as
            // stray ones.
            if (uLen == 4 && j == 3)
            {
                const std::uint64_t cp = value << 6;
                if (cp >= 0x10000 && cp <= 0x10FFFF)
                {
                    out.push_back(static_cast<wchar_t>(0xD800 + ((cp - 0x10000) >> 10)));
                    break;
                }
            }
            ++i;
            continue;
        }
        i += uLen;
        if (uLen > 4 || value > 0x10FFFF)
            out.push_back(static_cast<wchar_t>(kReplacement));
        else
            AppendUnits(out, static_cast<char32_t>(value));
    }
    io_out.resize(static_cast<std::size_t>(out.p - io_out.data()));
}

std::string WideToUtf8PerUnit(std::wstring_view in_text)
{
    std::string out(in_text.size() * 4, '\0');
    Sink<char> sink{out.data()};
    for (wchar_t ch : in_text)
    {
        const char32_t u = static_cast<char32_t>(ch);
        AppendEncoded(sink, u > 0x10FFFF ? kReplacement : u);
    }
    out.resize(static_cast<std::size_t>(sink.p - out.data()));
    return out;
}
} // namespace za
