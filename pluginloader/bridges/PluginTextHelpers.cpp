#include "pluginloader/bridges/PluginTextHelpers.h"

#include <cstring>

#include "base/strings/Utf8.h"

namespace PluginTextHelpers
{
namespace
{
constexpr char32_t k_replacement = 0xFFFD;

bool IsContinuation(unsigned char in_byte)
{
    return (in_byte & 0xC0) == 0x80;
}

// Decodes the character at io_pos; false at the end of the text (a zero byte
// or the byte limit, also inside a character).
bool NextCodePoint(const unsigned char* in_pText, std::size_t in_uMaxBytes, std::size_t& io_pos,
                   char32_t& out_codePoint)
{
    if (io_pos >= in_uMaxBytes || in_pText[io_pos] == 0)
        return false;
    const unsigned char lead = in_pText[io_pos];
    std::size_t length = 1;
    char32_t value = 0;
    switch (lead >> 4)
    {
    case 0xC:
    case 0xD:
        length = 2;
        value = lead & 0x1F;
        break;
    case 0xE:
        length = 3;
        value = lead & 0x0F;
        break;
    case 0xF:
        length = 4;
        value = lead & 0x07;
        break;
    case 0x8:
    case 0x9:
    case 0xA:
    case 0xB:
        // A continuation byte where a character should start.
        ++io_pos;
        out_codePoint = k_replacement;
        return true;
    default:
        ++io_pos;
        out_codePoint = lead;
        return true;
    }
    for (std::size_t i = 1; i < length; ++i)
    {
        const std::size_t at = io_pos + i;
        if (at >= in_uMaxBytes || in_pText[at] == 0)
            return false;
        if (!IsContinuation(in_pText[at]))
        {
            // A broken sequence: one replacement, then go on at the byte that broke it.
            io_pos = at;
            out_codePoint = k_replacement;
            return true;
        }
        value = (value << 6) | (in_pText[at] & 0x3F);
    }
    io_pos += length;
    out_codePoint = value > 0x10FFFF ? k_replacement : value;
    return true;
}

// Where the terminator goes: after the text, or on the last unit when the text
// fills the buffer; never inside the last character, which would leave half
// of it in the buffer.
std::uint32_t TerminatorAt(std::uint32_t in_uCount, std::uint32_t in_uLastStart, std::uint32_t in_uCapacity)
{
    if (in_uCount < in_uCapacity)
        return in_uCount;
    return in_uLastStart < in_uCapacity - 1 ? in_uLastStart : in_uCapacity - 1;
}

template <typename Unit>
std::uint32_t DecodeInto(const char* in_pText, std::size_t in_uMaxBytes, Unit* out_pBuffer, std::uint32_t in_uCapacity)
{
    if (out_pBuffer == nullptr || in_uCapacity == 0)
        return 0;
    std::uint32_t count = 0;
    std::uint32_t lastStart = 0;
    if (in_pText != nullptr)
    {
        const auto* pText = reinterpret_cast<const unsigned char*>(in_pText);
        std::size_t pos = 0;
        char32_t codePoint = 0;
        while (NextCodePoint(pText, in_uMaxBytes, pos, codePoint))
        {
            if (codePoint > 0xFFFF)
            {
                if (static_cast<std::uint64_t>(count) + 2 > in_uCapacity)
                    break;
                lastStart = count;
                const char32_t offset = codePoint - 0x10000;
                out_pBuffer[count++] = static_cast<Unit>(0xD800 | (offset >> 10));
                out_pBuffer[count++] = static_cast<Unit>(0xDC00 | (offset & 0x3FF));
            }
            else
            {
                if (static_cast<std::uint64_t>(count) + 1 > in_uCapacity)
                    break;
                lastStart = count;
                out_pBuffer[count++] = static_cast<Unit>(codePoint);
            }
        }
    }
    out_pBuffer[TerminatorAt(count, lastStart, in_uCapacity)] = 0;
    return count;
}

std::size_t BoundedLength(const char* in_pText, std::size_t in_uMaxBytes)
{
    if (in_pText == nullptr)
        return 0;
    const void* pZero = std::memchr(in_pText, 0, in_uMaxBytes);
    return pZero ? static_cast<std::size_t>(static_cast<const char*>(pZero) - in_pText) : in_uMaxBytes;
}

std::size_t StrLen(const char* in_pText)
{
    return in_pText ? std::strlen(in_pText) : 0;
}
} // namespace

std::uint32_t Utf8ToUtf16(const char* in_pText, std::size_t in_uMaxBytes, char16_t* out_pBuffer,
                          std::uint32_t in_uCapacity)
{
    return DecodeInto(in_pText, in_uMaxBytes, out_pBuffer, in_uCapacity);
}

std::u16string Utf8ToUtf16(const char* in_pszText)
{
    const std::size_t bytes = StrLen(in_pszText);
    std::u16string text(bytes + 1, u'\0');
    const std::uint32_t units = DecodeInto(in_pszText, bytes, text.data(), static_cast<std::uint32_t>(text.size()));
    text.resize(units);
    return text;
}

CStdStr<wchar_t> Utf8ToStdStr(const char* in_pText, std::size_t in_uMaxBytes)
{
    const std::size_t bytes =
        in_uMaxBytes == SIZE_MAX ? StrLen(in_pText) : BoundedLength(in_pText, in_uMaxBytes);
    CStdStr<wchar_t> text;
    text.resize(bytes + 1);
    const std::uint32_t units = DecodeInto(in_pText, bytes, text.data(), static_cast<std::uint32_t>(text.size()));
    text.resize(units);
    return text;
}

CStdStr<wchar_t> DecodeUtf8Standard(const char* in_pszText)
{
    return CStdStr<wchar_t>(za::Utf8ToWide(in_pszText));
}

std::uint32_t Utf16ToUtf8(const wchar_t* in_pText, std::size_t in_uUnits, char* out_pBuffer,
                          std::uint32_t in_uCapacity)
{
    if (out_pBuffer == nullptr || in_uCapacity == 0)
        return 0;
    std::uint32_t count = 0;
    std::uint32_t lastStart = 0;
    for (std::size_t i = 0; in_pText != nullptr && i < in_uUnits && in_pText[i] != 0; ++i)
    {
        char32_t codePoint = static_cast<char32_t>(in_pText[i]) & 0xFFFF;
        if (codePoint >= 0xD800 && codePoint <= 0xDBFF && i + 1 < in_uUnits &&
            (static_cast<char32_t>(in_pText[i + 1]) & 0xFC00) == 0xDC00)
        {
            codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + ((static_cast<char32_t>(in_pText[i + 1]) & 0x3FF));
            ++i;
        }
        else if (codePoint >= 0xD800 && codePoint <= 0xDFFF)
        {
            codePoint = k_replacement;
        }
        char bytes[4];
        std::uint32_t length = 0;
        if (codePoint < 0x80)
        {
            bytes[length++] = static_cast<char>(codePoint);
        }
        else if (codePoint < 0x800)
        {
            bytes[length++] = static_cast<char>(0xC0 | (codePoint >> 6));
            bytes[length++] = static_cast<char>(0x80 | (codePoint & 0x3F));
        }
        else if (codePoint < 0x10000)
        {
            bytes[length++] = static_cast<char>(0xE0 | (codePoint >> 12));
            bytes[length++] = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
            bytes[length++] = static_cast<char>(0x80 | (codePoint & 0x3F));
        }
        else
        {
            bytes[length++] = static_cast<char>(0xF0 | (codePoint >> 18));
            bytes[length++] = static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
            bytes[length++] = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
            bytes[length++] = static_cast<char>(0x80 | (codePoint & 0x3F));
        }
        if (static_cast<std::uint64_t>(count) + length > in_uCapacity)
            break;
        lastStart = count;
        std::memcpy(out_pBuffer + count, bytes, length);
        count += length;
    }
    out_pBuffer[TerminatorAt(count, lastStart, in_uCapacity)] = 0;
    return count;
}

std::unique_ptr<char[]> Utf16ToUtf8(const CStdStr<wchar_t>& in_text)
{
    const std::size_t capacity = in_text.size() * 4 + 1;
    std::unique_ptr<char[]> text(new char[capacity]);
    Utf16ToUtf8(in_text.c_str(), in_text.size(), text.get(), static_cast<std::uint32_t>(capacity));
    return text;
}

std::uint32_t CopyToBuffer(const CStdStr<wchar_t>& in_text, char16_t* out_pBuffer, std::uint32_t in_uCapacity)
{
    if (out_pBuffer == nullptr || in_uCapacity == 0)
        return 0;
    const std::size_t length = in_text.size();
    std::uint32_t count = length < in_uCapacity ? static_cast<std::uint32_t>(length) : in_uCapacity;
    for (std::uint32_t i = 0; i < count; ++i)
        out_pBuffer[i] = static_cast<char16_t>(in_text[i]);
    if (length >= in_uCapacity)
        --count;
    out_pBuffer[count] = 0;
    return count;
}

CStdStr<wchar_t> FromUtf16(const char16_t* in_pszText)
{
    return FromUtf16(in_pszText, SIZE_MAX);
}

CStdStr<wchar_t> FromUtf16(const char16_t* in_pText, std::size_t in_uMaxUnits)
{
    CStdStr<wchar_t> text;
    for (std::size_t i = 0; in_pText != nullptr && i < in_uMaxUnits && in_pText[i] != 0; ++i)
        text.push_back(static_cast<wchar_t>(in_pText[i]));
    return text;
}

std::u16string ToUtf16(const CStdStr<wchar_t>& in_text)
{
    std::u16string text;
    text.reserve(in_text.size());
    for (wchar_t unit : in_text)
        text.push_back(static_cast<char16_t>(unit));
    return text;
}

ROString NameFromUtf16(const char16_t* in_pszText)
{
    return ROString(FromUtf16(in_pszText).c_str());
}
} // namespace PluginTextHelpers
