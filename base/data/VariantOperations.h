#pragma once
// Ordering, arithmetic, clamping and the raw byte form of za::Variant values.
#include <cstdint>

#include "base/data/IReadWriteBytes.h"
#include "base/data/Variant.h"

namespace za
{
// Result of VariantCmp.
enum VariantOrd : std::uint32_t
{
    VARCMP_LT = 0,
    VARCMP_EQ = 1,
    VARCMP_GT = 2,
    VARCMP_BADTYPE = 0x80020008u,   // the operands cannot be compared
};

// Orders left against right. Text orders after every number, empty equals the
// empty text, reals compare as doubles or floats when either side is one (NaN
// gives greater), integers by numeric value across signedness. Flagged or
// unsupported codes give VARCMP_BADTYPE, never equal. Operands are not changed.
VariantOrd VariantCmp(const Variant& left, const Variant& right);

// result = a + b (or a - b) in the type of a, integers wrapping in two's
// complement. b and result are converted to the type of a first. False, with
// result unchanged, when a is empty, text, boolean or unsupported, or when b
// cannot be converted to the type of a.
bool VariantAdd(const Variant& a, Variant b, Variant& result);
bool VariantSub(const Variant& a, Variant b, Variant& result);

// Clamps value into [minimum, maximum] in value's type; the maximum is tested
// first. False, with value unchanged, when value is empty, text, boolean or
// unsupported, or when a bound cannot be converted to value's type.
bool VariantClamp(Variant& value, Variant minimum, Variant maximum);

// Bits of a numeric type: 8, 16, 32 or 64; 0 for empty, text, boolean and
// unsupported codes.
int BitsInVariantType(VariantType type);

// Writes the value's little-endian bytes to the sink (booleans as one byte,
// text as a 32-bit unit count then the UTF-16 units). False, writing nothing,
// for empty and unsupported types; true for the others whatever the sink reports.
bool VariantToBytes(const Variant& value, DV::IWriteBytes* pSink);
} // namespace za
