#include "base/audio/DvAudioFileReader.h"

#include <cstddef>
#include <cstring>

#include "base/audio/ByteOrder.h"

namespace
{
// Four samples at a time through the compiler's vector types when the input
// and output do not overlap and there are at least 16 samples; the remainder
// one by one. Both paths do one exact conversion and one multiplication by a
// power of two per sample, so they give identical results.
using V4i = std::int32_t __attribute__((vector_size(16)));
using V4u = std::uint32_t __attribute__((vector_size(16)));
using V4s = std::int16_t __attribute__((vector_size(8)));
using V4us = std::uint16_t __attribute__((vector_size(8)));
using V4f = float __attribute__((vector_size(16)));

bool UseVectors(const void* in_pInput, std::size_t in_uInputBytes, const float* in_pOutput, std::size_t in_uCount)
{
    const auto uIn = reinterpret_cast<std::uintptr_t>(in_pInput);
    const auto uOut = reinterpret_cast<std::uintptr_t>(in_pOutput);
    const bool bOverlap = uIn < uOut + in_uCount * sizeof(float) && uOut < uIn + in_uInputBytes;
    return in_uCount >= 16 && !bOverlap;
}

template <bool kSwap>
void Convert16(const std::uint8_t* in_p, float* out_p, std::size_t in_uCount)
{
    constexpr float kScale = 1.0f / 32768.0f;
    std::size_t i = 0;
    if (UseVectors(in_p, 2 * in_uCount, out_p, in_uCount))
    {
        const V4f vScale = {kScale, kScale, kScale, kScale};
        for (; i + 4 <= in_uCount; i += 4)
        {
            V4us u;
            std::memcpy(&u, in_p + 2 * i, 8);
            if constexpr (kSwap)
                u = (u << 8) | (u >> 8);
            const V4f f = __builtin_convertvector(__builtin_convertvector(reinterpret_cast<V4s&>(u), V4i), V4f) * vScale;
            std::memcpy(out_p + i, &f, 16);
        }
    }
    for (; i < in_uCount; ++i)
    {
        std::uint16_t u;
        std::memcpy(&u, in_p + 2 * i, 2);
        if constexpr (kSwap)
            u = za::bytes::Swap16(u);
        out_p[i] = static_cast<float>(static_cast<std::int16_t>(u)) * kScale;
    }
}

template <bool kSwap>
void Convert32Int(const std::uint8_t* in_p, float* out_p, std::size_t in_uCount)
{
    constexpr float kScale = 1.0f / 2147483648.0f;
    std::size_t i = 0;
    if (UseVectors(in_p, 4 * in_uCount, out_p, in_uCount))
    {
        const V4f vScale = {kScale, kScale, kScale, kScale};
        for (; i + 4 <= in_uCount; i += 4)
        {
            V4u u;
            std::memcpy(&u, in_p + 4 * i, 16);
            if constexpr (kSwap)
                u = (u >> 24) | ((u >> 8) & 0xFF00u) | ((u << 8) & 0xFF0000u) | (u << 24);
            const V4f f = __builtin_convertvector(reinterpret_cast<V4i&>(u), V4f) * vScale;
            std::memcpy(out_p + i, &f, 16);
        }
    }
    for (; i < in_uCount; ++i)
    {
        std::uint32_t u;
        std::memcpy(&u, in_p + 4 * i, 4);
        if constexpr (kSwap)
            u = za::bytes::Swap32(u);
        out_p[i] = static_cast<float>(static_cast<std::int32_t>(u)) * kScale;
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
        in_bByteSwapped ? Convert16<true>(pIn, out_pOutput, uCount) : Convert16<false>(pIn, out_pOutput, uCount);
        return true;
    case 24:
        // Big-endian 24-bit samples are reversed like every other width.
        Convert24(pIn, out_pOutput, uCount, in_bByteSwapped);
        return true;
    case 32:
        if (in_uSampleType == 1)
            Convert32Float(pIn, out_pOutput, uCount, in_bByteSwapped);
        else
            in_bByteSwapped ? Convert32Int<true>(pIn, out_pOutput, uCount)
                            : Convert32Int<false>(pIn, out_pOutput, uCount);
        return true;
    default:
        return false;
    }
}
