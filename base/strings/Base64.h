#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// Base64 text (RFC 4648 alphabet, "=" padding) for binary values kept as text.
namespace DvBase64
{
// Replaces out_text with the Base64 text of the bytes followed by a NUL that
// is part of the output: 3 bytes give 5 units, no bytes give just the NUL.
void Encode(const std::uint8_t* in_pData, std::size_t in_uLength, std::vector<wchar_t>& out_text);

// Replaces out_bytes with the bytes of the text. Tab, line feed, carriage
// return and space are skipped anywhere; other characters count by their low
// 8 bits (so characters above 0x7F are read leniently). A padding character
// ends decoding after its group of four; a missing final padding is accepted.
// Any other character outside the alphabet empties the output.
void Decode(const wchar_t* in_pText, std::size_t in_uCount, std::vector<std::uint8_t>& out_bytes);
void Decode(const wchar_t* in_pText, std::size_t in_uCount, std::vector<char>& out_bytes);
} // namespace DvBase64
