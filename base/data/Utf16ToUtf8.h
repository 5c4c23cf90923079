#pragma once
// UTF-16 (wchar_t units) to UTF-8 for the JSON and XML code: a strict form that refuses
// unpaired surrogates, as the standard converter does, and a lenient form that puts U+FFFD
// in their place. Header-only because the JSON value types are compiled into every library.
#include <cstddef>
#include <string>

namespace za
{
namespace Utf16Detail
{
inline void AppendCodePoint(std::string& out, char32_t cp)
{
    if (cp < 0x80)
        out.push_back(static_cast<char>(cp));
    else if (cp < 0x800)
    {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
    else if (cp < 0x10000)
    {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
    else
    {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Returns false at the first unit that is not valid UTF-16 when strict; else replaces it.
inline bool Convert(const wchar_t* text, size_t count, std::string& out, bool strict)
{
    out.clear();
    out.reserve(count);
    for (size_t i = 0; i < count; ++i)
    {
        char32_t u = static_cast<char32_t>(text[i]);
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < count)
        {
            char32_t low = static_cast<char32_t>(text[i + 1]);
            if (low >= 0xDC00 && low <= 0xDFFF)
            {
                AppendCodePoint(out, 0x10000 + ((u & 0x3FF) << 10) + (low & 0x3FF));
                ++i;
                continue;
            }
        }
        if ((u >= 0xD800 && u <= 0xDFFF) || u > 0x10FFFF)
        {
            if (strict)
            {
                out.clear();
                return false;
            }
            u = 0xFFFD;
        }
        AppendCodePoint(out, u);
    }
    return true;
}
} // namespace Utf16Detail

// Converts count units; false (and empty out) when the text holds an unpaired surrogate.
inline bool Utf16ToUtf8Strict(const wchar_t* text, size_t count, std::string& out)
{
    if (text == nullptr)
    {
        out.clear();
        return true;
    }
    return Utf16Detail::Convert(text, count, out, true);
}

inline bool Utf16ToUtf8Strict(const std::wstring& text, std::string& out)
{
    return Utf16ToUtf8Strict(text.data(), text.size(), out);
}

// Never fails: unpaired surrogates become U+FFFD. Null gives the empty text.
inline std::string Utf16ToUtf8Lenient(const wchar_t* text, size_t count)
{
    std::string out;
    if (text != nullptr)
        Utf16Detail::Convert(text, count, out, false);
    return out;
}

inline std::string Utf16ToUtf8Lenient(const std::wstring& text)
{
    return Utf16ToUtf8Lenient(text.data(), text.size());
}
} // namespace za
