#include "base/audio/DvAudioFileReader.h"

#include <cstddef>
#include <cstring>

#include "base/audio/ByteOrder.h"

namespace
{
// Plain loops over independent samples: the compiler turns them into vector
// code, and the vector and scalar forms give identical results (each sample is
// one conversion and one multiplication by a power of two).
void Convert16(const std::uint8_t* in_p, float* out_p, std::size_t in_uCount, bool in_bSwap)
{
    constexpr float kScale = 1.0f / 32768.0f;
    for (std::size_t i = 0; i < in_uCount; ++i)
    {
        std::uint16_t u;
        std::memcpy(&u, in_p + 2 * i, 2);
        if (in_bSwap)
            u = za::bytes::Swap16(u);
        out_p[i] = static_cast<float>(static_cast<std::int16_t>(u)) * kScale;
    }
}

void Convert24(const std::uint8_t* in_p, float* out_p, std::size_t in_uCount, bool in_bSwap)
{
    constexpr float kScale = 1.0f / 8388608.0f;
    for (std::size_t i = 0; i < in_uCount; ++i)
    {
        const std::uint8_t* s = in_p + 3 * i;
        const std::uint32_t u = in_bSwap ? (std::uint32_t(s[0]) << 16) | (std::uint32_t(s[1]) << 8) | s[2]
                                         : (std::uint32_t(s[2]) << 16) | (std::uint32_t(s[1]) << 8) | s[0];
        // Sign-extend from bit 23.
        const std::int32_t v = static_cast<std::int32_t>(u << 8) >> 8;
        out_p[i] = static_cast<float>(v) * kScale;
    }
}

void Convert32Int(const std::uint8_t* in_p, float* out_p, std::size_t in_uCount, bool in_bSwap)
{
    constexpr float kScale = 1.0f / 2147483648.0f;
    for (std::size_t i = 0; i < in_uCount; ++i)
    {
        std::uint32_t u;
        std::memcpy(&u, in_p + 4 * i, 4);
        if (in_bSwap)
            u = za::bytes::Swap32(u);
        out_p[i] = static_cast<float>(static_cast<std::int32_t>(u)) * kScale;
    }
}

void Convert32Float(const std::uint8_t* in_p, float* out_p, std::size_t in_uCount, bool in_bSwap)
{
    if (!in_bSwap)
    {
        std::memmove(out_p, in_p, 4 * in_uCount);
        return;
    }
    for (std::size_t i = 0; i < in_uCount; ++i)
    {
        std::uint32_t u;
        std::memcpy(&u, in_p + 4 * i, 4);
        u = za::bytes::Swap32(u);
        std::memcpy(out_p + i, &u, 4);
    }
}
} // namespace

bool DvAudioFileReader::ConvertToFloat32(const void* in_pInput, float* out_pOutput, std::uint32_t in_uBitsPerSample,
                                         std::uint32_t in_uChannels, std::uint32_t in_uSampleType,
                                         std::uint32_t in_uFrames, bool in_bByteSwapped)
{
    const std::size_t uCount = static_cast<std::size_t>(in_uChannels) * in_uFrames;
    const auto* pIn = static_cast<const std::uint8_t*>(in_pInput);
    switch (in_uBitsPerSample)
    {
    case 16:
        Convert16(pIn, out_pOutput, uCount, in_bByteSwapped);
        return true;
    case 24:
        // Big-endian 24-bit samples are reversed like every other width.
        Convert24(pIn, out_pOutput, uCount, in_bByteSwapped);
        return true;
    case 32:
        if (in_uSampleType == 1)
            Convert32Float(pIn, out_pOutput, uCount, in_bByteSwapped);
        else
            Convert32Int(pIn, out_pOutput, uCount, in_bByteSwapped);
        return true;
    default:
        return false;
    }
}
