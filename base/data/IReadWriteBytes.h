#pragma once
// The byte source and byte sink of the whole system. Objects are always
// destroyed through their concrete type: the interfaces have no virtual destructor.
#include <cstdint>

namespace DV
{
class IReadBytes
{
public:
    // Copies up to size bytes into pBuffer; read receives the number copied.
    // True only when exactly size bytes were read.
    virtual bool ReadBytes(void* pBuffer, std::int32_t size, std::int32_t& read) = 0;

protected:
    ~IReadBytes() = default;
};

class IWriteBytes
{
public:
    // Takes up to size bytes from pData; written receives the number taken.
    // True only when all size bytes were taken.
    virtual bool WriteBytes(const void* pData, std::int32_t size, std::int32_t& written) = 0;

protected:
    ~IWriteBytes() = default;
};

// A sink that keeps what was written in one memory block.
class IWriteBuffer : public IWriteBytes
{
public:
    // Bytes written so far.
    virtual std::int32_t Count() const = 0;
    // First byte of the block; null while no block is allocated.
    virtual std::uint8_t* Bytes() const = 0;
    // Sets the count of written bytes; the block is neither grown nor checked.
    virtual void SetCount(std::int32_t count) = 0;
    // Makes the block hold at least size bytes; false when it cannot be grown.
    virtual bool Reserve(std::int32_t size) = 0;
    // Count back to 0; the block and its capacity stay for reuse.
    virtual void Clear() = 0;
    // Hands the block to the caller (release it with free()); the writer is left
    // with no block, capacity 0 and count 0.
    virtual std::uint8_t* Detach() = 0;

protected:
    ~IWriteBuffer() = default;
};
} // namespace DV
