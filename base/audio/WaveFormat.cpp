#include "base/audio/WaveFormat.h"

#include <algorithm>
#include <bit>

#include "base/audio/WavByteSwapHelpers.h"
#include "base/audio/WavStructs.h"

namespace za
{
namespace
{
void GuidFromLE(const std::uint8_t* in_p, DV::ZorrinAuthoringAPI::DvGuid& out_guid)
{
    out_guid.Data1 = bytes::LoadLE32(in_p);
    out_guid.Data2 = bytes::LoadLE16(in_p + 4);
    out_guid.Data3 = bytes::LoadLE16(in_p + 6);
    for (int i = 0; i < 8; ++i)
        out_guid.Data4[i] = in_p[8 + i];
}

void GuidToLE(const DV::ZorrinAuthoringAPI::DvGuid& in_guid, std::uint8_t* out_p)
{
    bytes::StoreLE32(out_p, in_guid.Data1);
    bytes::StoreLE16(out_p + 4, in_guid.Data2);
    bytes::StoreLE16(out_p + 6, in_guid.Data3);
    for (int i = 0; i < 8; ++i)
        out_p[8 + i] = in_guid.Data4[i];
}

void FormatExFromLE(const std::uint8_t* in_p, WAVEFORMATEX& out_format)
{
    out_format.wFormatTag = bytes::LoadLE16(in_p);
    out_format.nChannels = bytes::LoadLE16(in_p + 2);
    out_format.nSamplesPerSec = bytes::LoadLE32(in_p + 4);
    out_format.nAvgBytesPerSec = bytes::LoadLE32(in_p + 8);
    out_format.nBlockAlign = bytes::LoadLE16(in_p + 12);
    out_format.wBitsPerSample = bytes::LoadLE16(in_p + 14);
    out_format.cbSize = bytes::LoadLE16(in_p + 16);
}

void FormatExToLE(const WAVEFORMATEX& in_format, std::uint8_t* out_p)
{
    bytes::StoreLE16(out_p, in_format.wFormatTag);
    bytes::StoreLE16(out_p + 2, in_format.nChannels);
    bytes::StoreLE32(out_p + 4, in_format.nSamplesPerSec);
    bytes::StoreLE32(out_p + 8, in_format.nAvgBytesPerSec);
    bytes::StoreLE16(out_p + 12, in_format.nBlockAlign);
    bytes::StoreLE16(out_p + 14, in_format.wBitsPerSample);
    bytes::StoreLE16(out_p + 16, in_format.cbSize);
}
} // namespace

// The big-endian forms are defined as "the little-endian form, then the
// system's field reversal", so reading and writing go through one rule.
void WaveFormatFromBytes(const std::uint8_t* in_pBytes, WAVEFORMATEXTENSIBLE& out_format, bool in_bBig)
{
    FormatExFromLE(in_pBytes, out_format.Format);
    out_format.Samples.wValidBitsPerSample = bytes::LoadLE16(in_pBytes + 18);
    out_format.dwChannelMask = bytes::LoadLE32(in_pBytes + 20);
    GuidFromLE(in_pBytes + 24, out_format.SubFormat);
    if (in_bBig)
        WavByteSwapHelpers::Convert(out_format);
}

void WaveFormatToBytes(const WAVEFORMATEXTENSIBLE& in_format, std::uint8_t* out_pBytes, bool in_bBig)
{
    WAVEFORMATEXTENSIBLE format = in_format;
    if (in_bBig)
        WavByteSwapHelpers::Convert(format);
    FormatExToLE(format.Format, out_pBytes);
    bytes::StoreLE16(out_pBytes + 18, format.Samples.wValidBitsPerSample);
    bytes::StoreLE32(out_pBytes + 20, format.dwChannelMask);
    GuidToLE(format.SubFormat, out_pBytes + 24);
}

void WaveFormatFromBytes(const std::uint8_t* in_pBytes, WaveFormatExtensible& out_format, bool in_bBig)
{
    FormatExFromLE(in_pBytes, out_format.Format);
    out_format.wValidBitsPerSample = bytes::LoadLE16(in_pBytes + 18);
    out_format.channelConfig = DvChannelConfig(bytes::LoadLE32(in_pBytes + 20));
    if (in_bBig)
        WavByteSwapHelpers::Convert(out_format);
}

void WaveFormatToBytes(const WaveFormatExtensible& in_format, std::uint8_t* out_pBytes, bool in_bBig)
{
    WaveFormatExtensible format = in_format;
    if (in_bBig)
        WavByteSwapHelpers::Convert(format);
    FormatExToLE(format.Format, out_pBytes);
    bytes::StoreLE16(out_pBytes + 18, format.wValidBitsPerSample);
    bytes::StoreLE32(out_pBytes + 20, format.channelConfig.Serialize());
}

DvChannelConfig ChannelConfigFromWaveFormat(const WAVEFORMATEXTENSIBLE& in_format)
{
    const std::uint32_t uChannels = in_format.Format.nChannels & 0xFFu;
    auto fromDefault = [uChannels]() {
        DvChannelConfig config;
        const std::uint32_t uMask = GetDefaultChannelMask(uChannels);
        if (uMask != 0)
            config.SetStandard(uChannels, uMask);
        else
            config.SetAnonymous(uChannels);
        return config;
    };

    if (in_format.Format.wFormatTag != DvWaveFormatTag_Extensible)
        return fromDefault();

    std::uint32_t uMask = in_format.dwChannelMask;
    if (uMask == 0)
    {
        const bool bAmbisonicCount = uChannels <= 9 || uChannels == 11 || uChannels == 16 || uChannels == 25 ||
                                     uChannels == 36;
        if (in_format.SubFormat == DvWaveSubFormat::AmbisonicBFormatPcm && bAmbisonicCount)
        {
            DvChannelConfig config;
            config.SetAmbisonic(uChannels);
            return config;
        }
        return fromDefault();
    }

    if (static_cast<std::uint32_t>(std::popcount(uMask & 0x3FF3Fu)) != uChannels)
        return fromDefault();

    // A mono file marked front left plays centred; a back pair without side
    // speakers is the side pair of the standard layouts.
    if ((uMask & 0x7u) == 0x1u)
        uMask = (uMask & ~0x1u) | 0x4u;
    if ((uMask & 0x210u) == 0x10u)
        uMask = (uMask & ~0x30u) | 0x600u;
    return DvChannelConfig(static_cast<std::uint32_t>(std::popcount(uMask)) + 0x100u + (uMask << 12));
}

bool ParseFmtChunk(const std::uint8_t* in_pBytes, std::uint32_t in_uBytesRead, bool in_bBig, FmtChunkContent& out_content)
{
    out_content = FmtChunkContent{};
    const std::uint16_t uTag = bytes::Load16(in_pBytes, in_bBig);
    if (uTag == DvWaveFormatTag_Extensible && in_uBytesRead == 24)
    {
        // The 24-byte record is read with its own field layout, so big-endian
        // files of that form come back as they were written.
        WaveFormatFromBytes(in_pBytes, out_content.format, in_bBig);
        out_content.format.Format.cbSize = 6;
        out_content.uGivenMask = out_content.format.channelConfig.ChannelMask();
        out_content.bCompact = true;
        // The compact record states its configuration itself. Callers size
        // their buffers by either count, so the two must agree.
        const std::uint32_t uConfigChannels = out_content.format.channelConfig.NumChannels();
        return uConfigChannels != 0 && uConfigChannels == out_content.format.Format.nChannels;
    }

    WAVEFORMATEXTENSIBLE& record = out_content.record;
    WaveFormatFromBytes(in_pBytes, record, in_bBig);
    if (record.Format.wFormatTag == DvWaveFormatTag_Pcm || record.Format.wFormatTag == DvWaveFormatTag_IeeeFloat)
    {
        record.SubFormat =
            record.Format.wFormatTag == DvWaveFormatTag_Pcm ? DvWaveSubFormat::Pcm : DvWaveSubFormat::IeeeFloat;
        record.Format.wFormatTag = DvWaveFormatTag_Extensible;
        record.dwChannelMask = GetDefaultChannelMask(record.Format.nChannels);
        record.Samples.wValidBitsPerSample = 0;
    }
    out_content.uGivenMask = record.dwChannelMask;

    const DvChannelConfig config = ChannelConfigFromWaveFormat(record);
    const std::uint32_t uChannels = config.NumChannels();
    if (uChannels == 0)
        return false;

    WaveFormatExtensible& format = out_content.format;
    format.Format = record.Format;
    format.Format.nChannels = static_cast<std::uint16_t>(uChannels);
    const auto uMinAlign = static_cast<std::uint16_t>(uChannels * record.Format.wBitsPerSample / 8);
    const std::uint16_t uReadAlign = record.Format.nBlockAlign;
    format.Format.nBlockAlign = std::max(uReadAlign, uMinAlign);
    format.Format.cbSize = 6;
    format.wValidBitsPerSample = record.Samples.wValidBitsPerSample;
    format.channelConfig = config;
    return true;
}

void CueFromBytes(const std::uint8_t* in_p, WAV_CUE& out_cue, bool in_bBig)
{
    out_cue.dwIdentifier = bytes::Load32(in_p, in_bBig);
    out_cue.dwPosition = bytes::Load32(in_p + 4, in_bBig);
    out_cue.fccChunk = bytes::LoadLE32(in_p + 8);
    out_cue.dwChunkStart = bytes::Load32(in_p + 12, in_bBig);
    out_cue.dwBlockStart = bytes::Load32(in_p + 16, in_bBig);
    out_cue.dwSampleOffset = bytes::Load32(in_p + 20, in_bBig);
}

void CueToBytes(const WAV_CUE& in_cue, std::uint8_t* out_p, bool in_bBig)
{
    bytes::Store32(out_p, in_cue.dwIdentifier, in_bBig);
    bytes::Store32(out_p + 4, in_cue.dwPosition, in_bBig);
    bytes::StoreLE32(out_p + 8, in_cue.fccChunk);
    bytes::Store32(out_p + 12, in_cue.dwChunkStart, in_bBig);
    bytes::Store32(out_p + 16, in_cue.dwBlockStart, in_bBig);
    bytes::Store32(out_p + 20, in_cue.dwSampleOffset, in_bBig);
}

void SamplerFromBytes(const std::uint8_t* in_p, SAMPLER& out_sampler, bool in_bBig)
{
    std::uint32_t* fields[] = {&out_sampler.dwManufacturer, &out_sampler.dwProduct, &out_sampler.dwSamplePeriod,
                               &out_sampler.dwMIDIUnityNote, &out_sampler.dwMIDIPitchFraction,
                               &out_sampler.dwSMPTEFormat, &out_sampler.dwSMPTEOffset, &out_sampler.cSampleLoops,
                               &out_sampler.cbSamplerData};
    for (std::size_t i = 0; i < 9; ++i)
        *fields[i] = bytes::Load32(in_p + 4 * i, in_bBig);
}

void SamplerToBytes(const SAMPLER& in_sampler, std::uint8_t* out_p, bool in_bBig)
{
    const std::uint32_t fields[] = {in_sampler.dwManufacturer, in_sampler.dwProduct, in_sampler.dwSamplePeriod,
                                    in_sampler.dwMIDIUnityNote, in_sampler.dwMIDIPitchFraction,
                                    in_sampler.dwSMPTEFormat, in_sampler.dwSMPTEOffset, in_sampler.cSampleLoops,
                                    in_sampler.cbSamplerData};
    for (std::size_t i = 0; i < 9; ++i)
        bytes::Store32(out_p + 4 * i, fields[i], in_bBig);
}

void LoopFromBytes(const std::uint8_t* in_p, SAMPLER_LOOP& out_loop, bool in_bBig)
{
    out_loop.dwIdentifier = bytes::Load32(in_p, in_bBig);
    out_loop.dwType = bytes::Load32(in_p + 4, in_bBig);
    out_loop.dwStart = bytes::Load32(in_p + 8, in_bBig);
    out_loop.dwEnd = bytes::Load32(in_p + 12, in_bBig);
    out_loop.dwFraction = bytes::Load32(in_p + 16, in_bBig);
    out_loop.dwPlayCount = bytes::Load32(in_p + 20, in_bBig);
}

void LoopToBytes(const SAMPLER_LOOP& in_loop, std::uint8_t* out_p, bool in_bBig)
{
    bytes::Store32(out_p, in_loop.dwIdentifier, in_bBig);
    bytes::Store32(out_p + 4, in_loop.dwType, in_bBig);
    bytes::Store32(out_p + 8, in_loop.dwStart, in_bBig);
    bytes::Store32(out_p + 12, in_loop.dwEnd, in_bBig);
    bytes::Store32(out_p + 16, in_loop.dwFraction, in_bBig);
    bytes::Store32(out_p + 20, in_loop.dwPlayCount, in_bBig);
}
} // namespace za
