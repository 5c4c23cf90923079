#pragma once
// The bank data writer as plug-ins reach it: its first ten operations, in the
// order the data-writer table forwards them. Byte order and encodings are the
// writer's; each operation answers whether it wrote.
#include <cstdint>

namespace za::host
{
class IBankWriter
{
public:
    virtual ~IBankWriter() = default;
    virtual bool WriteBytes(const void* in_pData, std::uint32_t in_uSize, std::uint32_t* out_puWritten) = 0;
    // Zero-terminated UTF-16 units, then a zero unit.
    virtual bool WriteUtf16String(const char16_t* in_pszText) = 0;
    // Zero-terminated UTF-8 text.
    virtual bool WriteUtf8String(const char* in_pszText) = 0;
    virtual bool WriteBool(bool in_bValue) = 0;
    virtual bool WriteInt8(std::int8_t in_value) = 0;
    virtual bool WriteInt16(std::int16_t in_value) = 0;
    virtual bool WriteInt32(std::int32_t in_value) = 0;
    virtual bool WriteInt64(std::int64_t in_value) = 0;
    virtual bool WriteReal32(float in_value) = 0;
    virtual bool WriteReal64(double in_value) = 0;
};
} // namespace za::host
