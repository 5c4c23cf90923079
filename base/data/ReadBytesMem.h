#pragma once
#include <cstdint>

#include "base/data/IReadWriteBytes.h"

namespace za
{
// Reads from a memory block owned by somebody else, who keeps it alive while
// the reader is used.
class ReadBytesMem : public DV::IReadBytes
{
public:
    ReadBytesMem() = default;
    ReadBytesMem(const void* pData, std::int32_t size) { Attach(pData, size); }
    virtual ~ReadBytesMem() = default;

    // Replaces the block and rewinds to its start. A negative size counts as 0.
    void Attach(const void* pData, std::int32_t size);

    // Copies the smaller of size and the bytes left, advances past them, reports
    // the number copied and returns whether it was all of size. With no block
    // attached returns false and leaves read untouched; a negative size copies
    // nothing and returns false.
    bool ReadBytes(void* pBuffer, std::int32_t size, std::int32_t& read) override;

private:
    std::int32_t m_size = 0;
    const std::uint8_t* m_pData = nullptr;
    std::int32_t m_position = 0;
};
} // namespace za
