#include "base/strings/Base64.h"

#include <array>

namespace
{
constexpr char k_alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t k_invalid = 0xFE;
constexpr std::uint8_t k_padding = 0xFF;

// Indexed by a character's low 8 bits: each alphabet character and the same
// character with the high bit set give its value; "=" and 0xBD are padding.
constexpr std::array<std::uint8_t, 256> MakeDecodingTable()
{
    std::array<std::uint8_t, 256> table{};
    for (auto& entry : table)
        entry = k_invalid;
    for (std::uint8_t v = 0; v < 64; ++v)
    {
        const auto c = static_cast<std::uint8_t>(k_alphabet[v]);
        table[c] = v;
        table[c + 0x80] = v;
    }
    table[0x3D] = k_padding;
    table[0xBD] = k_padding;
    return table;
}
constexpr std::array<std::uint8_t, 256> k_decoding = MakeDecodingTable();

template <typename Byte>
void DecodeInto(const wchar_t* in_pText, std::size_t in_uCount, std::vector<Byte>& out_bytes)
{
    out_bytes.clear();
    if (!in_pText)
        in_uCount = 0;
    out_bytes.reserve((in_uCount + 3) / 4 * 3 + 4);

    std::uint8_t values[4] = {};
    unsigned uHeld = 0;
    bool bPadded = false;
    const auto flush = [&] {
        const std::uint8_t bytes[3] = {
            static_cast<std::uint8_t>(values[0] << 2 | (values[1] >> 4 & 3)),
            static_cast<std::uint8_t>((values[1] << 4 | (values[2] >> 2 & 15)) & 255),
            static_cast<std::uint8_t>((values[2] << 6 | (values[3] & 63)) & 255),
        };
        for (unsigned u = 0; u < uHeld * 6 / 8; ++u)
            out_bytes.push_back(static_cast<Byte>(bytes[u]));
        values[0] = values[1] = values[2] = values[3] = 0;
        uHeld = 0;
    };

    for (std::size_t u = 0; u < in_uCount && !bPadded; ++u)
    {
        const wchar_t ch = in_pText[u];
        if (ch == L'\t' || ch == L'\n' || ch == L'\r' || ch == L' ')
            continue;
        const std::uint8_t value = k_decoding[static_cast<std::uint32_t>(ch) & 0xFF];
        if (value == k_invalid)
        {
            out_bytes.clear();
            return;
        }
        if (value == k_padding)
        {
            // The group ends here: what it holds before the padding counts.
            bPadded = true;
            break;
        }
        values[uHeld++] = value;
        if (uHeld == 4)
            flush();
    }
    flush();
}
} // namespace

namespace DvBase64
{
void Encode(const std::uint8_t* in_pData, std::size_t in_uLength, std::vector<wchar_t>& out_text)
{
    out_text.clear();
    if (!in_pData)
        in_uLength = 0;
    out_text.reserve((in_uLength + 2) / 3 * 4 + 4);
    for (std::size_t u = 0; u < in_uLength; u += 3)
    {
        const std::size_t uLeft = in_uLength - u;
        const std::uint8_t b0 = in_pData[u];
        const std::uint8_t b1 = uLeft > 1 ? in_pData[u + 1] : 0;
        const std::uint8_t b2 = uLeft > 2 ? in_pData[u + 2] : 0;
        out_text.push_back(static_cast<wchar_t>(k_alphabet[b0 >> 2]));
        out_text.push_back(static_cast<wchar_t>(k_alphabet[(b0 & 3) << 4 | b1 >> 4]));
        out_text.push_back(uLeft > 1 ? static_cast<wchar_t>(k_alphabet[(b1 & 15) << 2 | b2 >> 6]) : L'=');
        out_text.push_back(uLeft > 2 ? static_cast<wchar_t>(k_alphabet[b2 & 63]) : L'=');
    }
    out_text.push_back(L'\0');
}

void Decode(const wchar_t* in_pText, std::size_t in_uCount, std::vector<std::uint8_t>& out_bytes)
{
    DecodeInto(in_pText, in_uCount, out_bytes);
}

void Decode(const wchar_t* in_pText, std::size_t in_uCount, std::vector<char>& out_bytes)
{
    DecodeInto(in_pText, in_uCount, out_bytes);
}
} // namespace DvBase64
