#pragma once
// Deciphers enciphered sample data for the WAV reader. Implemented by the
// callers that own the cipher; the reader relies only on these operations.
// The slot order is part of the interface: do not reorder.
#include <cstdint>

class IDataDecipher
{
public:
    // True when the 16 bytes at the start of the sample data are a cipher header.
    virtual bool IsCipherHeader(const std::uint8_t* in_pHeader16) = 0;
    // The cipher's block size in bytes, a power of two.
    virtual std::uint32_t GetBlockSize() = 0;
    // Deciphers one block of GetBlockSize() bytes from in_pSource into out_pDest.
    virtual void DecipherBlock(const std::uint8_t* in_pSource, std::uint8_t* out_pDest) = 0;

protected:
    ~IDataDecipher() = default;
};
