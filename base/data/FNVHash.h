#pragma once
// 32-bit FNV-1 accumulator fed by the text writers with every byte they write to a file.
#include <cstddef>
#include <cstdint>

namespace DV
{
// Width tag of the accumulator: the state is one unsigned 32-bit value.
struct Hash32
{
    using HashType = uint32_t;
    static constexpr uint32_t kPrime = 16777619u;
    static constexpr uint32_t kOffsetBasis = 2166136261u;
};

template <typename Width>
class FNVHash
{
public:
    using HashType = typename Width::HashType;

    // Starts from the FNV offset basis unless the caller seeds another value.
    explicit FNVHash(HashType seed = Width::kOffsetBasis) : m_hash(seed) {}

    // FNV-1: multiply first, then XOR the byte. Null or zero-length input leaves the value.
    void Compute(const void* data, size_t size)
    {
        const unsigned char* p = static_cast<const unsigned char*>(data);
        HashType h = m_hash;
        for (size_t i = 0; i < size; ++i)
            h = static_cast<HashType>(h * Width::kPrime) ^ p[i];
        m_hash = h;
    }

    HashType Get() const { return m_hash; }
    void Set(HashType value) { m_hash = value; }

private:
    HashType m_hash;
};
} // namespace DV
