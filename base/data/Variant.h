#pragma once
// The tagged value in which property values, defaults, ranges and preference
// values travel between the libraries. A number or boolean is held in place;
// text lives in a wide string owned by the value.
#include <cstdint>
#include <cstring>
#include <utility>

#include "base/data/VariantType.h"
#include "base/strings/StdStr.h"

namespace za
{
struct Variant
{
    // The 8 value bytes, read according to m_vt. `bits` comes first so that
    // value-initialisation clears all eight bytes.
    union Value
    {
        std::uint64_t bits;
        std::int8_t i1;
        std::uint8_t ui1;
        std::int16_t i2;
        std::uint16_t ui2;
        std::int32_t i4;
        std::uint32_t ui4;
        std::int64_t i8;
        std::uint64_t ui8;
        float r4;
        double r8;
        std::uint8_t boolVal;   // 0 or 1, never all-ones
        const wchar_t* text;    // VT_BSTR: the characters of m_pStorage; null counts as ""
    };

    // Text storage owned by this value, or null. It survives conversions to
    // numbers and assignments of non-text values so a later conversion back to
    // text can reuse it; it is released by a conversion to empty and on destruction.
    CStdStr<wchar_t>* m_pStorage = nullptr;
    Value m_value{};
    VariantType m_vt = VT_EMPTY;

    Variant() = default;

    // A text value holding a copy of szText (null gives the empty text).
    explicit Variant(const wchar_t* szText) { AssignString(szText); }
    // A text value that takes over the characters of in_text (left empty).
    explicit Variant(CStdStr<wchar_t>&& in_text)
        : m_pStorage(new CStdStr<wchar_t>(std::move(in_text))), m_vt(VT_BSTR)
    {
        m_value.text = m_pStorage->c_str();
    }
    // const char* would otherwise silently pick the bool constructor.
    Variant(const char*) = delete;

    explicit Variant(std::int8_t v) { SetInt8(v); }
    explicit Variant(std::uint8_t v) { SetUInt8(v); }
    explicit Variant(std::int16_t v) { SetInt16(v); }
    explicit Variant(std::uint16_t v) { SetUInt16(v); }
    explicit Variant(std::int32_t v) { SetInt32(v); }
    explicit Variant(std::uint32_t v) { SetUInt32(v); }
    explicit Variant(std::int64_t v) { SetInt64(v); }
    explicit Variant(std::uint64_t v) { SetUInt64(v); }
    explicit Variant(float v) { SetFloat(v); }
    explicit Variant(double v) { SetDouble(v); }
    explicit Variant(bool v) { SetBool(v); }

    // A copy of a text value gets storage of its own; two values never share it.
    Variant(const Variant& other) { CopyFrom(other); }
    Variant& operator=(const Variant& other)
    {
        if (this != &other)
            CopyFrom(other);
        return *this;
    }

    // A move takes the value; text storage travels with a text value only, as with a copy, so
    // a number parsed from text never carries its spare buffer into the value it moves to. The
    // moved-from value is empty and keeps any storage it did not give away.
    Variant(Variant&& other) noexcept : m_value(other.m_value), m_vt(other.m_vt)
    {
        if (other.m_vt == VT_BSTR)
        {
            m_pStorage = other.m_pStorage;
            other.m_pStorage = nullptr;
        }
        other.m_value.bits = 0;
        other.m_vt = VT_EMPTY;
    }
    Variant& operator=(Variant&& other) noexcept
    {
        if (this == &other)
            return *this;
        if (other.m_vt == VT_BSTR)
        {
            delete m_pStorage;
            m_pStorage = other.m_pStorage;
            other.m_pStorage = nullptr;
        }
        m_value = other.m_value;
        m_vt = other.m_vt;
        other.m_value.bits = 0;
        other.m_vt = VT_EMPTY;
        return *this;
    }

    ~Variant() { delete m_pStorage; }

    // Replaces the value by a copy of szText (null gives the empty text), in
    // fresh storage; the previous storage is released.
    void AssignString(const wchar_t* szText)
    {
        auto* pNew = new CStdStr<wchar_t>(szText);
        delete m_pStorage;
        m_pStorage = pNew;
        m_value.bits = 0;
        m_value.text = m_pStorage->c_str();
        m_vt = VT_BSTR;
    }

    // Number setters clear the 8 value bytes, store the number and set its code.
    // Any text storage stays in place for reuse.
    void SetInt8(std::int8_t v) { Clear(VT_I1); m_value.i1 = v; }
    void SetUInt8(std::uint8_t v) { Clear(VT_UI1); m_value.ui1 = v; }
    void SetInt16(std::int16_t v) { Clear(VT_I2); m_value.i2 = v; }
    void SetUInt16(std::uint16_t v) { Clear(VT_UI2); m_value.ui2 = v; }
    void SetInt32(std::int32_t v) { Clear(VT_I4); m_value.i4 = v; }
    void SetUInt32(std::uint32_t v) { Clear(VT_UI4); m_value.ui4 = v; }
    void SetInt64(std::int64_t v) { Clear(VT_I8); m_value.i8 = v; }
    void SetUInt64(std::uint64_t v) { Clear(VT_UI8); m_value.ui8 = v; }
    void SetFloat(float v) { Clear(VT_R4); m_value.r4 = v; }
    void SetDouble(double v) { Clear(VT_R8); m_value.r8 = v; }
    void SetBool(bool v) { Clear(VT_BOOL); m_value.boolVal = v ? 1 : 0; }

    // The characters of a text value; "" for a null character pointer. Only
    // meaningful while m_vt is VT_BSTR.
    const wchar_t* Text() const { return m_value.text ? m_value.text : L""; }

    // True only when both codes are equal, neither carries the 0x4000 flag and
    // the values are equal for that code: integers and byte types by their bits,
    // reals numerically (NaN equals nothing, +0.0 equals -0.0), text unit by unit
    // (null as ""), two empties are equal; any other code is never equal.
    bool operator==(const Variant& other) const
    {
        if (m_vt != other.m_vt || (m_vt & VT_BYREF) != 0)
            return false;
        switch (m_vt)
        {
        case VT_EMPTY: return true;
        case VT_BOOL:
        case VT_I1:
        case VT_UI1: return m_value.ui1 == other.m_value.ui1;
        case VT_I2:
        case VT_UI2: return m_value.ui2 == other.m_value.ui2;
        case VT_I4:
        case VT_UI4: return m_value.ui4 == other.m_value.ui4;
        case VT_I8:
        case VT_UI8: return m_value.ui8 == other.m_value.ui8;
        case VT_R4: return m_value.r4 == other.m_value.r4;
        case VT_R8: return m_value.r8 == other.m_value.r8;
        case VT_BSTR:
        {
            const wchar_t* a = Text();
            const wchar_t* b = other.Text();
            while (*a != 0 && *a == *b)
            {
                ++a;
                ++b;
            }
            return *a == *b;
        }
        default: return false;
        }
    }
    bool operator!=(const Variant& other) const { return !(*this == other); }

private:
    void Clear(VariantType type)
    {
        m_value.bits = 0;
        m_vt = type;
    }

    void CopyFrom(const Variant& other)
    {
        if (other.m_vt == VT_BSTR)
        {
            AssignString(other.m_value.text);
            return;
        }
        m_value = other.m_value;
        m_vt = other.m_vt;
    }
};

// Converts value in place to type. Returns true on success; on failure returns
// false and leaves value unchanged. Conversion to VT_EMPTY always succeeds (even
// from an unsupported code) and releases the text storage; a supported code to
// itself or to text never fails. Refused: unsupported codes, numbers outside the
// target's range, NaN to an integer, doubles too large for a float, and text
// the target's parser rejects.
bool VariantChangeType(Variant& value, VariantType type);

// Sets value to what VariantChangeType gives a text value holding text when converted to type,
// without making that text value first. False (value unchanged) for VT_EMPTY, VT_BSTR, an
// unsupported code and text the target's parser rejects.
bool VariantFromText(const CStdStr<wchar_t>& text, VariantType type, Variant& value);
} // namespace za
