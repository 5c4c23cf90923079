#pragma once
// Small 16-bit PCM WAV files written by the product's WAV writer, and their
// samples read back through the product's reader, for the analysis tests.
#include <cstdint>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>

#include "base/audio/DvAudioFileReader.h"
#include "base/audio/DvWavFileWriter.h"
#include "base/fs/NativePath.h"
#include "base/fs/Path.h"

namespace wavtest
{
inline CStdStr<wchar_t> Wide(const std::string& in_native)
{
    return za::NativePath::FromNative(in_native);
}

// Interleaved samples, in_uChannels per frame; false when the writer fails.
inline bool WritePcm16(const std::string& in_native, std::uint32_t in_uRate, std::uint16_t in_uChannels,
                       const std::vector<std::int16_t>& in_samples)
{
    WAVEFORMATEXTENSIBLE format{};
    format.Format.wFormatTag = DvWaveFormatTag_Extensible;
    format.Format.nChannels = in_uChannels;
    format.Format.nSamplesPerSec = in_uRate;
    format.Format.nBlockAlign = static_cast<std::uint16_t>(2 * in_uChannels);
    format.Format.nAvgBytesPerSec = in_uRate * format.Format.nBlockAlign;
    format.Format.wBitsPerSample = 16;
    format.Format.cbSize = 22;
    format.Samples.wValidBitsPerSample = 16;
    format.dwChannelMask = GetDefaultChannelMask(in_uChannels);
    format.SubFormat = DvWaveSubFormat::Pcm;

    DvWavFileWriter writer;
    if (!writer.Open(za::Path(Wide(in_native)), false))
        return false;
    writer.SetFormat(format);
    const auto uFrames = static_cast<std::uint32_t>(in_samples.size() / in_uChannels);
    return writer.WriteChunks(0) && writer.WriteInt16AsPCMData(uFrames, in_samples.data()) && writer.Close();
}

// Deterministic noise whose loudness rises through the file in channel 0,
// falls in channel 1 and stays in channel 2 (and so on), so that the extremes
// of a range depend on where exactly it starts and ends.
inline std::vector<std::int16_t> Noise(std::uint32_t in_uFrames, std::uint16_t in_uChannels)
{
    std::vector<std::int16_t> samples(static_cast<std::size_t>(in_uFrames) * in_uChannels);
    std::uint32_t uState = 12345;
    for (std::uint32_t f = 0; f < in_uFrames; ++f)
    {
        for (std::uint16_t c = 0; c < in_uChannels; ++c)
        {
            uState = uState * 1664525u + 1013904223u;
            const double dNoise = static_cast<double>(uState >> 16) / 32768.0 - 1.0;
            const double dPosition = static_cast<double>(f) / in_uFrames;
            const double dGain = c % 3 == 0 ? dPosition : c % 3 == 1 ? 1.0 - dPosition : 0.5;
            samples[static_cast<std::size_t>(f) * in_uChannels + c] = static_cast<std::int16_t>(32767.0 * dGain * dNoise);
        }
    }
    return samples;
}

// All samples of a file as the product's reader gives them; empty when it
// cannot be read.
inline std::vector<float> ReadSamples(const std::string& in_native, std::uint32_t& out_uChannels)
{
    std::vector<float> samples;
    out_uChannels = 0;
    DvAudioFileReader* pReader = DvAudioFileReader::Create(Wide(in_native), nullptr);
    if (pReader && pReader->ReadChunks(DvChunkBit_Format | DvChunkBit_Data))
    {
        out_uChannels = pReader->GetFormat().Format.nChannels;
        samples.resize(static_cast<std::size_t>(pReader->GetNumFrames()) * out_uChannels);
        pReader->SeekToAudioFrame(0);
        samples.resize(static_cast<std::size_t>(pReader->ReadPCMDataAsFloat32(pReader->GetNumFrames(), samples.data())) *
                       out_uChannels);
    }
    delete pReader;
    return samples;
}

inline bool SetModifiedTime(const std::string& in_native, std::int64_t in_iSeconds)
{
    const struct timespec times[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(in_iSeconds), 0}};
    return ::utimensat(AT_FDCWD, in_native.c_str(), times, 0) == 0;
}
} // namespace wavtest
