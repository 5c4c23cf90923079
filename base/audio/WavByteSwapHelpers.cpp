#include "base/audio/WavByteSwapHelpers.h"

#include <cstddef>

#include "base/audio/ByteOrder.h"

namespace WavByteSwapHelpers
{
namespace
{
void SwapFields32(void* io_pRecord, std::size_t in_uCount)
{
    for (std::size_t i = 0; i < in_uCount; ++i)
        za::bytes::SwapField32(io_pRecord, 4 * i);
}

void SwapFormatEx(void* io_pRecord)
{
    za::bytes::SwapField16(io_pRecord, 0);
    za::bytes::SwapField16(io_pRecord, 2);
    za::bytes::SwapField32(io_pRecord, 4);
    za::bytes::SwapField32(io_pRecord, 8);
    za::bytes::SwapField16(io_pRecord, 12);
    za::bytes::SwapField16(io_pRecord, 14);
    za::bytes::SwapField16(io_pRecord, 16);
}

void ConvertSamples(unsigned char* io_pData, unsigned long in_uByteCount, std::uint16_t in_uBits, bool in_bKeep8Bit)
{
    switch (in_uBits)
    {
    case 8:
        if (!in_bKeep8Bit)
            for (unsigned long i = 0; i < in_uByteCount; ++i)
                io_pData[i] = static_cast<unsigned char>(io_pData[i] - 0x80);
        break;
    case 16:
        for (unsigned long i = 0; i + 2 <= in_uByteCount; i += 2)
            za::bytes::SwapField16(io_pData, i);
        break;
    case 32:
        for (unsigned long i = 0; i + 4 <= in_uByteCount; i += 4)
            za::bytes::SwapField32(io_pData, i);
        break;
    default:
        break;
    }
}
} // namespace

void Convert(RIFFHEADER& io_header)
{
    za::bytes::SwapField32(&io_header, 4);
}

void Convert(DV::Zorrin::Plugin::RiffHeader& io_header)
{
    // The same 8-byte layout as RIFFHEADER.
    za::bytes::SwapField32(&io_header, 4);
}

void Convert(WAVEFORMATEXTENSIBLE& io_format)
{
    SwapFormatEx(&io_format);
    za::bytes::SwapField16(&io_format, 20);
    za::bytes::SwapField32(&io_format, 24);
}

void Convert(WaveFormatExtensible& io_format)
{
    SwapFormatEx(&io_format);
    za::bytes::SwapField16(&io_format, 18);
    za::bytes::SwapField32(&io_format, 20);
}

void Convert(tWAVEFORMATEX& io_format)
{
    SwapFormatEx(&io_format);
}

void Convert(SAMPLER& io_sampler)
{
    SwapFields32(&io_sampler, 9);
}

void Convert(SAMPLER_LOOP& io_loop)
{
    SwapFields32(&io_loop, 6);
}

void Convert(WAV_CUE& io_cue)
{
    za::bytes::SwapField32(&io_cue, 0);
    za::bytes::SwapField32(&io_cue, 4);
    za::bytes::SwapField32(&io_cue, 12);
    za::bytes::SwapField32(&io_cue, 16);
    za::bytes::SwapField32(&io_cue, 20);
}

void Convert(DvWAVStructs::IRMETADATA& io_metadata)
{
    SwapFields32(&io_metadata, 2);
}

void ConvertData(unsigned char* io_pData, unsigned long in_uByteCount, const WaveFormatExtensible& in_format,
                 bool in_bKeep8Bit)
{
    ConvertSamples(io_pData, in_uByteCount, in_format.Format.wBitsPerSample, in_bKeep8Bit);
}

void ConvertData(unsigned char* io_pData, unsigned long in_uByteCount, const WAVEFORMATEXTENSIBLE& in_format,
                 bool in_bKeep8Bit)
{
    ConvertSamples(io_pData, in_uByteCount, in_format.Format.wBitsPerSample, in_bKeep8Bit);
}
} // namespace WavByteSwapHelpers
