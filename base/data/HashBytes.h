#pragma once
#include <cstdint>

#include "base/data/FNVHash.h"
#include "base/data/IReadWriteBytes.h"

namespace za
{
// A sink that stores nothing and folds every byte into a 32-bit FNV-1 hash
// (multiply, then XOR). Read m_hash after writing; seed a new HashBytes with it
// to continue a hash.
class HashBytes : public DV::IWriteBytes
{
public:
    static constexpr std::uint32_t kOffsetBasis = DV::Hash32::kOffsetBasis;

    explicit HashBytes(std::uint32_t seed = kOffsetBasis) : m_hash(seed) {}
    virtual ~HashBytes() = default;

    // Always true; written = size (0 for a negative size, which hashes nothing).
    bool WriteBytes(const void* pData, std::int32_t size, std::int32_t& written) override;

    std::uint32_t m_hash;
};
} // namespace za
