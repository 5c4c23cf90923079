#pragma once
#include <cstdint>

namespace za
{
// Type codes of za::Variant. The numbers are those of the Windows VARIANT type
// codes, because values and their codes are stored and exchanged in that form.
// Only the thirteen codes below are supported; every other code is refused.
enum VariantType : std::uint16_t
{
    VT_EMPTY = 0,
    VT_I2 = 2,      // signed 16-bit integer
    VT_I4 = 3,      // signed 32-bit integer
    VT_R4 = 4,      // 32-bit float
    VT_R8 = 5,      // 64-bit double
    VT_BSTR = 8,    // UTF-16 text
    VT_BOOL = 11,   // one byte, 0 or 1
    VT_I1 = 16,     // signed 8-bit integer
    VT_UI1 = 17,    // unsigned 8-bit integer
    VT_UI2 = 18,    // unsigned 16-bit integer
    VT_UI4 = 19,    // unsigned 32-bit integer
    VT_I8 = 20,     // signed 64-bit integer
    VT_UI8 = 21,    // unsigned 64-bit integer

    // Flag bits of the Windows numbering; a code carrying either is unsupported.
    VT_BYREF = 0x4000,
    VT_RESERVED = 0x8000,
};

// True for the thirteen supported codes (flagged codes are never supported).
constexpr bool IsSupportedVariantType(VariantType type)
{
    switch (type)
    {
    case VT_EMPTY: case VT_I2: case VT_I4: case VT_R4: case VT_R8: case VT_BSTR: case VT_BOOL:
    case VT_I1: case VT_UI1: case VT_UI2: case VT_UI4: case VT_I8: case VT_UI8:
        return true;
    default:
        return false;
    }
}
} // namespace za
