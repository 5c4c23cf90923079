#pragma once
// On-disk records of RIFF/WAVE files and the system's own 24-byte format record.
// Records are held in memory in host order; files are read and written field
// by field with an explicit byte order (see ByteOrder.h), and the layouts here
// are also what the byte-order conversion reverses field by field.
#include <cstddef>
#include <cstdint>

#include "base/audio/ByteOrder.h"
#include "base/audio/DvChannelConfig.h"
#include "base/strings/DvGuid.h"

// Chunk identifiers, as the little-endian value of their four characters.
namespace DvChunkId
{
constexpr std::uint32_t Riff = za::bytes::FourCC('R', 'I', 'F', 'F');
constexpr std::uint32_t Rifx = za::bytes::FourCC('R', 'I', 'F', 'X');
constexpr std::uint32_t Wave = za::bytes::FourCC('W', 'A', 'V', 'E');
constexpr std::uint32_t Fmt = za::bytes::FourCC('f', 'm', 't', ' ');
constexpr std::uint32_t Data = za::bytes::FourCC('d', 'a', 't', 'a');
constexpr std::uint32_t Cue = za::bytes::FourCC('c', 'u', 'e', ' ');
constexpr std::uint32_t List = za::bytes::FourCC('L', 'I', 'S', 'T');
constexpr std::uint32_t Adtl = za::bytes::FourCC('a', 'd', 't', 'l');
constexpr std::uint32_t Labl = za::bytes::FourCC('l', 'a', 'b', 'l');
constexpr std::uint32_t Smpl = za::bytes::FourCC('s', 'm', 'p', 'l');
constexpr std::uint32_t Junk = za::bytes::FourCC('J', 'U', 'N', 'K');
} // namespace DvChunkId

enum : std::uint16_t
{
    DvWaveFormatTag_Pcm = 1,
    DvWaveFormatTag_IeeeFloat = 3,
    DvWaveFormatTag_Extensible = 0xFFFE,
};

// The 8 header bytes of every chunk: identifier, then data size (held in host
// order once read).
struct RIFFHEADER
{
    std::uint32_t fccChunk;
    std::uint32_t dwDataSize;
};
static_assert(sizeof(RIFFHEADER) == 8);
static_assert(offsetof(RIFFHEADER, dwDataSize) == 4);

#pragma pack(push, 1)
// The 18-byte leading part shared by every wave format record.
struct tWAVEFORMATEX
{
    std::uint16_t wFormatTag;
    std::uint16_t nChannels;
    std::uint32_t nSamplesPerSec;
    std::uint32_t nAvgBytesPerSec;
    std::uint16_t nBlockAlign;
    std::uint16_t wBitsPerSample;
    std::uint16_t cbSize;
};
#pragma pack(pop)
using WAVEFORMATEX = tWAVEFORMATEX;
// The leading fields of either format record (tag to extra size).
using WaveFormatEx = tWAVEFORMATEX;
static_assert(sizeof(tWAVEFORMATEX) == 18);
static_assert(offsetof(tWAVEFORMATEX, nSamplesPerSec) == 4);
static_assert(offsetof(tWAVEFORMATEX, nAvgBytesPerSec) == 8);
static_assert(offsetof(tWAVEFORMATEX, nBlockAlign) == 12);
static_assert(offsetof(tWAVEFORMATEX, wBitsPerSample) == 14);
static_assert(offsetof(tWAVEFORMATEX, cbSize) == 16);

// The standard 40-byte extensible format.
struct WAVEFORMATEXTENSIBLE
{
    WAVEFORMATEX Format;
    union
    {
        std::uint16_t wValidBitsPerSample;
        std::uint16_t wSamplesPerBlock;
        std::uint16_t wReserved;
    } Samples;
    std::uint32_t dwChannelMask;
    DV::ZorrinAuthoringAPI::DvGuid SubFormat;
};
static_assert(sizeof(WAVEFORMATEXTENSIBLE) == 40);
static_assert(offsetof(WAVEFORMATEXTENSIBLE, Samples) == 18);
static_assert(offsetof(WAVEFORMATEXTENSIBLE, dwChannelMask) == 20);
static_assert(offsetof(WAVEFORMATEXTENSIBLE, SubFormat) == 24);

// The system's 24-byte format record: every audio file reader reports a
// source's format in it, and its last word is the source's channel layout. The
// same 24 bytes (little-endian) are the data of a 24-byte "fmt " chunk.
struct WaveFormatExtensible
{
    WaveFormatEx Format;                 // tag 0xFFFE for PCM and float data once read
    std::uint16_t wValidBitsPerSample;
    DvChannelConfig channelConfig;
};
static_assert(sizeof(WaveFormatExtensible) == 24);
static_assert(offsetof(WaveFormatExtensible, wValidBitsPerSample) == 18);
static_assert(offsetof(WaveFormatExtensible, channelConfig) == 20);

// Sub-format identifiers met in extensible formats.
namespace DvWaveSubFormat
{
constexpr DV::ZorrinAuthoringAPI::DvGuid Pcm{0x00000001, 0x0000, 0x0010, {0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};
constexpr DV::ZorrinAuthoringAPI::DvGuid IeeeFloat{0x00000003, 0x0000, 0x0010, {0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};
constexpr DV::ZorrinAuthoringAPI::DvGuid AmbisonicBFormatPcm{0x00000001, 0x0721, 0x11D3, {0x86, 0x44, 0xC8, 0xC1, 0xCA, 0x00, 0x00, 0x00}};
} // namespace DvWaveSubFormat

namespace za
{
// Byte forms of the records. in_bBig applies the system's big-endian form,
// the one WavByteSwapHelpers::Convert gives: every field of the 24-byte record
// reversed; of the 40-byte record the fields at 0, 2, 12, 14, 16 and 4, 8, 24
// reversed, the low half of the speaker mask reversed as one 16-bit value and
// the valid bits and the mask's high half left, so that big-endian files
// written and read by the system agree.
void WaveFormatFromBytes(const std::uint8_t* in_pBytes, WAVEFORMATEXTENSIBLE& out_format, bool in_bBig = false);
void WaveFormatToBytes(const WAVEFORMATEXTENSIBLE& in_format, std::uint8_t* out_pBytes, bool in_bBig = false);
void WaveFormatFromBytes(const std::uint8_t* in_pBytes, WaveFormatExtensible& out_format, bool in_bBig = false);
void WaveFormatToBytes(const WaveFormatExtensible& in_format, std::uint8_t* out_pBytes, bool in_bBig = false);

// The channel configuration of a wave format: a non-extensible tag takes the
// default mask of its channel count (anonymous when there is none); an
// extensible format with mask 0 and the ambisonic B-format sub-format with 0 to
// 9, 11, 16, 25 or 36 channels is ambisonic; a mask whose bit count (of the
// bits 0x3FF3F) equals the channel count is used, with a lone front left
// turned into front centre and back left/right turned into side left/right
// when no side speaker is set; any other mask falls back to the default.
DvChannelConfig ChannelConfigFromWaveFormat(const WAVEFORMATEXTENSIBLE& in_format);

// What the bytes of one "fmt " chunk say.
struct FmtChunkContent
{
    WaveFormatExtensible format{};   // the completed 24-byte record
    WAVEFORMATEXTENSIBLE record{};   // the 40-byte record as read (PCM and float made extensible)
    std::uint32_t uGivenMask = 0;    // the speaker mask the file gave (or the one assumed for PCM and float)
    bool bCompact = false;           // the chunk was the system's 24-byte extensible record
};

// Reads a "fmt " chunk: in_pBytes holds the first min(size, 40) bytes of its
// data, zero-filled to 40, of which in_uBytesRead arrived; in_bBig for a
// big-endian file. A 24-byte extensible chunk is taken as the 24-byte record
// (extra size set to 6). Otherwise PCM (tag 1) and float (tag 3) become
// extensible with the default speaker mask and the PCM or float sub-format,
// the channel configuration is derived, and the record is completed: channel
// count from the configuration, block alignment at least channels times bits
// over 8, extra size 6. False when the configuration has no channels, or when
// a 24-byte record's configuration disagrees with its channel count.
bool ParseFmtChunk(const std::uint8_t* in_pBytes, std::uint32_t in_uBytesRead, bool in_bBig, FmtChunkContent& out_content);

} // namespace za
