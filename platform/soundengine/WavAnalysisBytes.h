#pragma once
// Little-endian byte forms of the analysis data file, whatever the host.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/audio/ByteOrder.h"

namespace wavanalysis
{
inline void PutU32(std::vector<std::uint8_t>& io_bytes, std::uint32_t in_u)
{
    const std::size_t uAt = io_bytes.size();
    io_bytes.resize(uAt + 4);
    za::bytes::StoreLE32(io_bytes.data() + uAt, in_u);
}

inline void PutU64(std::vector<std::uint8_t>& io_bytes, std::uint64_t in_u)
{
    PutU32(io_bytes, static_cast<std::uint32_t>(in_u));
    PutU32(io_bytes, static_cast<std::uint32_t>(in_u >> 32));
}

inline void PutFloats(std::vector<std::uint8_t>& io_bytes, const std::vector<float>& in_values)
{
    std::size_t uAt = io_bytes.size();
    io_bytes.resize(uAt + 4 * in_values.size());
    for (float f : in_values)
    {
        za::bytes::StoreLE32(io_bytes.data() + uAt, std::bit_cast<std::uint32_t>(f));
        uAt += 4;
    }
}

// Reads fields in order from a byte range; every read past the end fails and
// leaves the reader failed.
class ByteReader
{
public:
    ByteReader(const std::uint8_t* in_pBytes, std::size_t in_uSize) : m_p(in_pBytes), m_uLeft(in_uSize) {}

    bool U32(std::uint32_t& out_u)
    {
        if (!Take(4))
            return false;
        out_u = za::bytes::LoadLE32(m_p - 4);
        return true;
    }
    bool U64(std::uint64_t& out_u)
    {
        std::uint32_t uLow = 0, uHigh = 0;
        if (!U32(uLow) || !U32(uHigh))
            return false;
        out_u = (static_cast<std::uint64_t>(uHigh) << 32) | uLow;
        return true;
    }
    // in_uCount floats into out_values (replaced).
    bool Floats(std::size_t in_uCount, std::vector<float>& out_values)
    {
        if (in_uCount > m_uLeft / 4 || !Take(4 * in_uCount))
            return false;
        const std::uint8_t* p = m_p - 4 * in_uCount;
        out_values.resize(in_uCount);
        for (std::size_t i = 0; i < in_uCount; ++i, p += 4)
            out_values[i] = std::bit_cast<float>(za::bytes::LoadLE32(p));
        return true;
    }
    // Skips in_uCount bytes, giving where they start.
    bool Bytes(std::uint64_t in_uCount, const std::uint8_t*& out_p)
    {
        out_p = m_p;
        return Take(in_uCount);
    }
    std::size_t Left() const { return m_uLeft; }

private:
    bool Take(std::uint64_t in_uCount)
    {
        if (in_uCount > m_uLeft)
        {
            m_uLeft = 0;
            return false;
        }
        m_p += in_uCount;
        m_uLeft -= static_cast<std::size_t>(in_uCount);
        return true;
    }

    const std::uint8_t* m_p;
    std::size_t m_uLeft;
};
} // namespace wavanalysis
