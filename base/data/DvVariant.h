#pragma once
// The typed scalar of a JSON value. Header-only: every library compiles it alike.
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "base/strings/Utf8.h"
#include "base/strings/DvGuid.h"

namespace DV::ZorrinAuthoringAPI
{
class DvVariant
{
public:
    // Type codes; the numbers are stored and exchanged, never renumber them.
    enum : int32_t
    {
        TypeNone = 0,
        TypeUint8 = 1,
        TypeUint16 = 2,
        TypeUint32 = 3,
        TypeUint64 = 4,
        TypeInt8 = 5,
        TypeInt16 = 6,
        TypeInt32 = 7,
        TypeInt64 = 8,
        TypeReal32 = 9,
        TypeReal64 = 10,
        TypeBool = 11,
        TypeString = 12,
        TypeWString = 13,
        TypeGuid = 14,
    };

    DvVariant() : m_type(TypeNone) { m_value.u64 = 0; }
    DvVariant(uint8_t v) : DvVariant() { m_type = TypeUint8; m_value.u8 = v; }
    DvVariant(uint16_t v) : DvVariant() { m_type = TypeUint16; m_value.u16 = v; }
    DvVariant(uint32_t v) : DvVariant() { m_type = TypeUint32; m_value.u32 = v; }
    DvVariant(uint64_t v) : DvVariant() { m_type = TypeUint64; m_value.u64 = v; }
    DvVariant(int8_t v) : DvVariant() { m_type = TypeInt8; m_value.i8 = v; }
    DvVariant(int16_t v) : DvVariant() { m_type = TypeInt16; m_value.i16 = v; }
    DvVariant(int32_t v) : DvVariant() { m_type = TypeInt32; m_value.i32 = v; }
    DvVariant(int64_t v) : DvVariant() { m_type = TypeInt64; m_value.i64 = v; }
    DvVariant(float v) : DvVariant() { m_type = TypeReal32; m_value.f32 = v; }
    DvVariant(double v) : DvVariant() { m_type = TypeReal64; m_value.f64 = v; }
    DvVariant(bool v) : DvVariant() { m_type = TypeBool; m_value.u8 = v ? 1 : 0; }
    // Type 12 owning a copy of the UTF-8 text; null is the empty text.
    DvVariant(const char* utf8) : DvVariant() { SetString(utf8); }
    // Type 12 (not 13): the UTF-16 text converted to UTF-8. A constructor cannot report a
    // failure, so an unpaired surrogate becomes U+FFFD instead of throwing out of it.
    DvVariant(const wchar_t* text) : DvVariant()
    {
        std::string utf8 = za::WideToUtf8(text);
        SetString(utf8.c_str());
    }

    // Copies are deep (CopyFrom), so two variants never share a payload.
    DvVariant(const DvVariant& other) : DvVariant() { CopyFrom(other); }
    DvVariant(DvVariant&& other) noexcept : m_type(other.m_type), m_value(other.m_value)
    {
        other.m_type = TypeNone;
        other.m_value.u64 = 0;
    }
    DvVariant& operator=(const DvVariant& other)
    {
        if (this != &other)
        {
            Clear();
            CopyFrom(other);
        }
        return *this;
    }
    DvVariant& operator=(DvVariant&& other) noexcept
    {
        std::swap(m_type, other.m_type);
        std::swap(m_value, other.m_value);
        return *this;
    }
    ~DvVariant() { Clear(); }

    int32_t GetType() const { return m_type; }

    // Takes the source's type code, then its value by code; owned payloads are duplicated.
    // Any payload this variant owned before is released first.
    void CopyFrom(const DvVariant& source)
    {
        if (this == &source)
            return;
        ReleasePayload();
        m_type = source.m_type;
        m_value.u64 = 0;
        switch (m_type)
        {
        case TypeUint16:
        case TypeInt16:
            m_value.u16 = source.m_value.u16;
            break;
        case TypeUint32:
        case TypeInt32:
        case TypeReal32:
            m_value.u32 = source.m_value.u32;
            break;
        case TypeUint64:
        case TypeInt64:
        case TypeReal64:
            m_value.u64 = source.m_value.u64;
            break;
        case TypeString:
            m_value.str = DuplicateText(source.m_value.str);
            break;
        case TypeWString:
            m_value.wstr = new std::wstring(source.m_value.wstr ? *source.m_value.wstr : std::wstring());
            break;
        case TypeGuid:
            m_value.guid = new DvGuid(source.m_value.guid ? *source.m_value.guid : DvGuid{});
            break;
        case TypeUint8:
        case TypeInt8:
        case TypeBool:
            m_value.u8 = source.m_value.u8;
            break;
        default:
            break;
        }
    }

    // Releases an owned text or GUID; leaves type 0.
    void Clear()
    {
        ReleasePayload();
        m_type = TypeNone;
        m_value.u64 = 0;
    }

    // Setters for the owning types; each releases what the variant held before.
    void SetString(const char* utf8)
    {
        Clear();
        m_value.str = DuplicateText(utf8 ? utf8 : "");
        m_type = TypeString;
    }
    void SetWString(const std::wstring& text)
    {
        Clear();
        m_value.wstr = new std::wstring(text);
        m_type = TypeWString;
    }
    void SetGuid(const DvGuid& guid)
    {
        Clear();
        m_value.guid = new DvGuid(guid);
        m_type = TypeGuid;
    }

    // Value accessors: meaningful only when the type code matches.
    uint8_t GetUint8() const { return m_value.u8; }
    uint16_t GetUint16() const { return m_value.u16; }
    uint32_t GetUint32() const { return m_value.u32; }
    uint64_t GetUint64() const { return m_value.u64; }
    int8_t GetInt8() const { return m_value.i8; }
    int16_t GetInt16() const { return m_value.i16; }
    int32_t GetInt32() const { return m_value.i32; }
    int64_t GetInt64() const { return m_value.i64; }
    float GetReal32() const { return m_value.f32; }
    double GetReal64() const { return m_value.f64; }
    bool GetBool() const { return m_value.u8 != 0; }
    // The UTF-8 text of type 12; "" for any other type.
    const char* GetString() const { return m_type == TypeString && m_value.str ? m_value.str : ""; }
    // The wide text of type 13; null for any other type.
    const std::wstring* GetWString() const { return m_type == TypeWString ? m_value.wstr : nullptr; }
    // The GUID of type 14; null for any other type.
    const DvGuid* GetGuid() const { return m_type == TypeGuid ? m_value.guid : nullptr; }

private:
    static char* DuplicateText(const char* text)
    {
        if (text == nullptr)
            text = "";
        size_t n = std::strlen(text);
        char* copy = new char[n + 1];
        std::memcpy(copy, text, n + 1);
        return copy;
    }

    void ReleasePayload()
    {
        switch (m_type)
        {
        case TypeString:
            delete[] m_value.str;
            break;
        case TypeWString:
            delete m_value.wstr;
            break;
        case TypeGuid:
            delete m_value.guid;
            break;
        default:
            break;
        }
        m_value.u64 = 0;
    }

    union Value
    {
        uint8_t u8;
        uint16_t u16;
        uint32_t u32;
        uint64_t u64;
        int8_t i8;
        int16_t i16;
        int32_t i32;
        int64_t i64;
        float f32;
        double f64;
        char* str;
        std::wstring* wstr;
        DvGuid* guid;
    };

    int32_t m_type;
    Value m_value;
};

static_assert(sizeof(DvVariant) == 16, "type code and 8-byte value");
} // namespace DV::ZorrinAuthoringAPI
