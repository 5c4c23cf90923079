#include "base/data/VariantOperations.h"

#include <algorithm>
#include <climits>
#include <cwchar>
#include <vector>

namespace za
{
namespace
{
using Int128 = __int128;

bool IsFlagged(VariantType t) { return (t & (VT_BYREF | VT_RESERVED)) != 0; }

bool IsArithmetic(VariantType t)
{
    switch (t)
    {
    case VT_I1: case VT_UI1: case VT_I2: case VT_UI2: case VT_I4: case VT_UI4:
    case VT_I8: case VT_UI8: case VT_R4: case VT_R8:
        return true;
    default:
        return false;
    }
}

// Numeric value of an integer, boolean or empty value, sign- or zero-extended.
Int128 OperandInteger(const Variant& v)
{
    switch (v.m_vt)
    {
    case VT_I1: return v.m_value.i1;
    case VT_UI1: return v.m_value.ui1;
    case VT_BOOL: return v.m_value.boolVal != 0 ? 1 : 0;
    case VT_I2: return v.m_value.i2;
    case VT_UI2: return v.m_value.ui2;
    case VT_I4: return v.m_value.i4;
    case VT_UI4: return v.m_value.ui4;
    case VT_I8: return v.m_value.i8;
    case VT_UI8: return v.m_value.ui8;
    default: return 0;
    }
}

template <typename T>
VariantOrd Order(T left, T right)
{
    if (left == right)
        return VARCMP_EQ;
    return left < right ? VARCMP_LT : VARCMP_GT;   // NaN on either side: greater
}

VariantOrd CompareTexts(const wchar_t* a, const wchar_t* b)
{
    a = a ? a : L"";
    b = b ? b : L"";
    for (;; ++a, ++b)
    {
        const auto ua = static_cast<std::uint16_t>(*a);
        const auto ub = static_cast<std::uint16_t>(*b);
        if (ua != ub)
            return ua < ub ? VARCMP_LT : VARCMP_GT;
        if (ua == 0)
            return VARCMP_EQ;
    }
}

VariantOrd CompareSameType(const Variant& l, const Variant& r)
{
    const auto& a = l.m_value;
    const auto& b = r.m_value;
    switch (l.m_vt)
    {
    case VT_EMPTY: return VARCMP_EQ;
    case VT_I1: return Order(a.i1, b.i1);
    case VT_I2: return Order(a.i2, b.i2);
    case VT_I4: return Order(a.i4, b.i4);
    case VT_I8: return Order(a.i8, b.i8);
    case VT_UI1: return Order(a.ui1, b.ui1);
    case VT_BOOL: return Order(a.boolVal, b.boolVal);
    case VT_UI2: return Order(a.ui2, b.ui2);
    case VT_UI4: return Order(a.ui4, b.ui4);
    case VT_UI8: return Order(a.ui8, b.ui8);
    case VT_R4: return Order(a.r4, b.r4);
    case VT_R8: return Order(a.r8, b.r8);
    default: return VARCMP_BADTYPE;
    }
}

// Converts copies of both sides to type and compares them there.
VariantOrd CompareAs(const Variant& l, const Variant& r, VariantType type)
{
    Variant a(l);
    Variant b(r);
    if (!VariantChangeType(a, type) || !VariantChangeType(b, type))
        return VARCMP_BADTYPE;
    return CompareSameType(a, b);
}

// Two's complement arithmetic in the width of the type: compute in unsigned
// 64 bits, keep the low bits.
template <typename T>
T Wrap(T a, T b, bool subtract)
{
    const std::uint64_t ua = static_cast<std::uint64_t>(a);
    const std::uint64_t ub = static_cast<std::uint64_t>(b);
    return static_cast<T>(subtract ? ua - ub : ua + ub);
}

bool Arithmetic(const Variant& a, Variant b, Variant& result, bool subtract)
{
    const VariantType type = a.m_vt;
    // A b that does not convert would otherwise be read as bits of the wrong type.
    if (!VariantChangeType(b, type))
        return false;
    if (!IsArithmetic(type))
    {
        // Result still takes on a's type, as callers have always seen it.
        VariantChangeType(result, type);
        return false;
    }

    const auto& x = a.m_value;
    const auto& y = b.m_value;
    switch (type)
    {
    case VT_I1: result.SetInt8(Wrap(x.i1, y.i1, subtract)); break;
    case VT_UI1: result.SetUInt8(Wrap(x.ui1, y.ui1, subtract)); break;
    case VT_I2: result.SetInt16(Wrap(x.i2, y.i2, subtract)); break;
    case VT_UI2: result.SetUInt16(Wrap(x.ui2, y.ui2, subtract)); break;
    case VT_I4: result.SetInt32(Wrap(x.i4, y.i4, subtract)); break;
    case VT_UI4: result.SetUInt32(Wrap(x.ui4, y.ui4, subtract)); break;
    case VT_I8: result.SetInt64(Wrap(x.i8, y.i8, subtract)); break;
    case VT_UI8: result.SetUInt64(Wrap(x.ui8, y.ui8, subtract)); break;
    case VT_R4: result.SetFloat(subtract ? x.r4 - y.r4 : x.r4 + y.r4); break;
    default: result.SetDouble(subtract ? x.r8 - y.r8 : x.r8 + y.r8); break;
    }
    return true;
}

bool Write(DV::IWriteBytes* pSink, const void* pData, std::int32_t size)
{
    std::int32_t written = 0;
    return pSink->WriteBytes(pData, size, written);
}

void WriteText(const wchar_t* szText, DV::IWriteBytes* pSink)
{
    const std::size_t length = szText ? std::wcslen(szText) : 0;
    const std::uint32_t count = static_cast<std::uint32_t>(length);
    const std::uint8_t countBytes[4] = {static_cast<std::uint8_t>(count), static_cast<std::uint8_t>(count >> 8),
                                        static_cast<std::uint8_t>(count >> 16),
                                        static_cast<std::uint8_t>(count >> 24)};
    if (!Write(pSink, countBytes, 4) || count == 0)
        return;

    // wchar_t is wider than a UTF-16 unit here: the byte form holds 16-bit units.
    // Texts beyond what one call can carry go in pieces.
    constexpr std::size_t kMaxUnitsPerCall = INT32_MAX / 2;
    std::size_t done = 0;
    while (done < count)
    {
        const std::size_t units = std::min<std::size_t>(count - done, kMaxUnitsPerCall);
        std::vector<std::uint8_t> bytes(units * 2);
        for (std::size_t i = 0; i < units; ++i)
        {
            const auto unit = static_cast<std::uint16_t>(szText[done + i]);
            bytes[2 * i] = static_cast<std::uint8_t>(unit);
            bytes[2 * i + 1] = static_cast<std::uint8_t>(unit >> 8);
        }
        if (!Write(pSink, bytes.data(), static_cast<std::int32_t>(bytes.size())))
            return;
        done += units;
    }
}

template <typename T>
void ClampTo(T& value, T minimum, T maximum)
{
    if (value > maximum)
        value = maximum;
    else if (value < minimum)
        value = minimum;
}
} // namespace

VariantOrd VariantCmp(const Variant& left, const Variant& right)
{
    if (IsFlagged(left.m_vt) || IsFlagged(right.m_vt))
        return VARCMP_BADTYPE;

    const bool leftText = left.m_vt == VT_BSTR;
    const bool rightText = right.m_vt == VT_BSTR;
    if (leftText && rightText)
        return CompareTexts(left.m_value.text, right.m_value.text);
    if (leftText || rightText)
    {
        // Text orders after every other value; only empty equals the empty text.
        const Variant& text = leftText ? left : right;
        const Variant& other = leftText ? right : left;
        if (other.m_vt == VT_EMPTY && *text.Text() == 0)
            return VARCMP_EQ;
        return leftText ? VARCMP_GT : VARCMP_LT;
    }

    if (left.m_vt == right.m_vt)
        return CompareSameType(left, right);
    if (!IsSupportedVariantType(left.m_vt) || !IsSupportedVariantType(right.m_vt))
        return VARCMP_BADTYPE;

    if (left.m_vt == VT_R8 || right.m_vt == VT_R8)
        return CompareAs(left, right, VT_R8);
    if (left.m_vt == VT_R4 || right.m_vt == VT_R4)
        return CompareAs(left, right, VT_R4);
    // Integers, booleans and empty: 128 bits hold every value of both sides, so
    // signed against unsigned of any width orders by numeric value.
    return Order(OperandInteger(left), OperandInteger(right));
}

bool VariantAdd(const Variant& a, Variant b, Variant& result) { return Arithmetic(a, std::move(b), result, false); }

bool VariantSub(const Variant& a, Variant b, Variant& result) { return Arithmetic(a, std::move(b), result, true); }

bool VariantClamp(Variant& value, Variant minimum, Variant maximum)
{
    const VariantType type = value.m_vt;
    if (!IsArithmetic(type))
        return false;
    // A bound that does not convert would otherwise be read as bits of the wrong type.
    if (!VariantChangeType(minimum, type) || !VariantChangeType(maximum, type))
        return false;

    auto& v = value.m_value;
    const auto& lo = minimum.m_value;
    const auto& hi = maximum.m_value;
    switch (type)
    {
    case VT_I1: ClampTo(v.i1, lo.i1, hi.i1); break;
    case VT_UI1: ClampTo(v.ui1, lo.ui1, hi.ui1); break;
    case VT_I2: ClampTo(v.i2, lo.i2, hi.i2); break;
    case VT_UI2: ClampTo(v.ui2, lo.ui2, hi.ui2); break;
    case VT_I4: ClampTo(v.i4, lo.i4, hi.i4); break;
    case VT_UI4: ClampTo(v.ui4, lo.ui4, hi.ui4); break;
    case VT_I8: ClampTo(v.i8, lo.i8, hi.i8); break;
    case VT_UI8: ClampTo(v.ui8, lo.ui8, hi.ui8); break;
    case VT_R4: ClampTo(v.r4, lo.r4, hi.r4); break;
    default: ClampTo(v.r8, lo.r8, hi.r8); break;
    }
    return true;
}

int BitsInVariantType(VariantType type)
{
    switch (type)
    {
    case VT_I1: case VT_UI1: return 8;
    case VT_I2: case VT_UI2: return 16;
    case VT_I4: case VT_UI4: case VT_R4: return 32;
    case VT_I8: case VT_UI8: case VT_R8: return 64;
    default: return 0;
    }
}

bool VariantToBytes(const Variant& value, DV::IWriteBytes* pSink)
{
    std::uint8_t bytes[8];
    int size = 0;
    const auto put = [&](std::uint64_t bits, int width) {
        for (int i = 0; i < width; ++i)
            bytes[i] = static_cast<std::uint8_t>(bits >> (8 * i));
        size = width;
    };
    const auto& v = value.m_value;
    switch (value.m_vt)
    {
    case VT_BOOL: case VT_I1: case VT_UI1: put(v.ui1, 1); break;
    case VT_I2: case VT_UI2: put(v.ui2, 2); break;
    case VT_I4: case VT_UI4: case VT_R4: put(v.ui4, 4); break;
    case VT_I8: case VT_UI8: case VT_R8: put(v.ui8, 8); break;
    case VT_BSTR:
        if (pSink != nullptr)
            WriteText(v.text, pSink);
        return true;
    default:
        return false;
    }
    if (pSink != nullptr)
        Write(pSink, bytes, size);
    return true;
}
} // namespace za
