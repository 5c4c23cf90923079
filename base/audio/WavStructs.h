#pragma once
// Marker and loop records of WAV files (cue points, sampler chunk and its
// loops) and the two small records the byte-order conversion also handles.
// Held in host order in memory; read and written with an explicit byte order.
#include <cstddef>
#include <cstdint>

// One cue point, 24 bytes in the "cue " chunk.
struct WAV_CUE
{
    std::uint32_t dwIdentifier;
    std::uint32_t dwPosition;     // sample frame of the cue in the data
    std::uint32_t fccChunk;       // "data": four characters, never byte-swapped
    std::uint32_t dwChunkStart;
    std::uint32_t dwBlockStart;
    std::uint32_t dwSampleOffset;
};
static_assert(sizeof(WAV_CUE) == 24);
static_assert(offsetof(WAV_CUE, fccChunk) == 8);
static_assert(offsetof(WAV_CUE, dwSampleOffset) == 20);

// The sampler chunk's leading record, 36 bytes; its loops follow it.
struct SAMPLER
{
    std::uint32_t dwManufacturer;
    std::uint32_t dwProduct;
    std::uint32_t dwSamplePeriod;
    std::uint32_t dwMIDIUnityNote;
    std::uint32_t dwMIDIPitchFraction;
    std::uint32_t dwSMPTEFormat;
    std::uint32_t dwSMPTEOffset;
    std::uint32_t cSampleLoops;
    std::uint32_t cbSamplerData;
};
static_assert(sizeof(SAMPLER) == 36);
static_assert(offsetof(SAMPLER, cSampleLoops) == 28);

// One loop of the sampler chunk, 24 bytes.
struct SAMPLER_LOOP
{
    std::uint32_t dwIdentifier;
    std::uint32_t dwType;      // 0: forward
    std::uint32_t dwStart;     // sample frame
    std::uint32_t dwEnd;       // sample frame
    std::uint32_t dwFraction;
    std::uint32_t dwPlayCount;
};
static_assert(sizeof(SAMPLER_LOOP) == 24);
static_assert(offsetof(SAMPLER_LOOP, dwStart) == 8);
static_assert(offsetof(SAMPLER_LOOP, dwEnd) == 12);

namespace DvWAVStructs
{
// Two 32-bit values stored beside impulse responses; only their byte order is
// handled here.
struct IRMETADATA
{
    std::uint32_t uValue0;
    std::uint32_t uValue1;
};
static_assert(sizeof(IRMETADATA) == 8);
} // namespace DvWAVStructs

namespace DV::Zorrin::Plugin
{
// The chunk header as the conversion plug-ins declare it: identifier, size.
struct RiffHeader
{
    std::uint32_t uID;
    std::uint32_t uSize;
};
static_assert(sizeof(RiffHeader) == 8);
} // namespace DV::Zorrin::Plugin

namespace za
{
// Byte forms of the records, every numeric field little-endian, or big-endian
// with in_bBig (a cue point's chunk code is copied as it is either way).
void CueFromBytes(const std::uint8_t* in_p, WAV_CUE& out_cue, bool in_bBig);
void CueToBytes(const WAV_CUE& in_cue, std::uint8_t* out_p, bool in_bBig);
void SamplerFromBytes(const std::uint8_t* in_p, SAMPLER& out_sampler, bool in_bBig);
void SamplerToBytes(const SAMPLER& in_sampler, std::uint8_t* out_p, bool in_bBig);
void LoopFromBytes(const std::uint8_t* in_p, SAMPLER_LOOP& out_loop, bool in_bBig);
void LoopToBytes(const SAMPLER_LOOP& in_loop, std::uint8_t* out_p, bool in_bBig);
} // namespace za
