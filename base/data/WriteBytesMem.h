#pragma once
#include <cstdint>

#include "base/data/IReadWriteBytes.h"

namespace za
{
// A growable memory block (C heap, released with free()). Capacity is always 0
// or a multiple of 1024. Other libraries derive their serialisers from it.
class WriteBytesMem : public DV::IWriteBuffer
{
public:
    WriteBytesMem() = default;
    virtual ~WriteBytesMem();
    WriteBytesMem(const WriteBytesMem&) = delete;
    WriteBytesMem& operator=(const WriteBytesMem&) = delete;

    // Appends the bytes, growing the block through Reserve. False (nothing
    // written, written = 0) when the block cannot grow or size is negative.
    bool WriteBytes(const void* pData, std::int32_t size, std::int32_t& written) override;
    std::int32_t Count() const override { return m_count; }
    std::uint8_t* Bytes() const override { return m_pBytes; }
    void SetCount(std::int32_t count) override { m_count = count; }
    // Grows the capacity to size rounded up to a multiple of 1024, keeping the
    // contents. False when the memory cannot be had (the block is then unchanged).
    bool Reserve(std::int32_t size) override;
    void Clear() override { m_count = 0; }
    std::uint8_t* Detach() override;

    // The capacity in bytes.
    std::int32_t Size() const { return m_capacity; }

private:
    std::int32_t m_capacity = 0;
    std::uint8_t* m_pBytes = nullptr;
    std::int32_t m_count = 0;
};
} // namespace za
