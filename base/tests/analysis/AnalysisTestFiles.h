#pragma once
// Writes 32-bit float WAV files for the analysis tests with the product's WAV
// writer, and hands their paths over in the system's form.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "base/audio/DvWavFileWriter.h"
#include "base/fs/NativePath.h"
#include "base/fs/Path.h"

namespace analysistest
{
inline za::Path ToPath(const std::string& in_native)
{
    return za::Path(za::NativePath::FromNative(in_native));
}

// Interleaved samples, in_uChannels per frame; false when the writer fails.
inline bool WriteFloatWav(const std::string& in_native, std::uint32_t in_uSampleRate, std::uint16_t in_uChannels,
                          const std::vector<float>& in_samples)
{
    WAVEFORMATEXTENSIBLE format{};
    format.Format.wFormatTag = DvWaveFormatTag_Extensible;
    format.Format.nChannels = in_uChannels;
    format.Format.nSamplesPerSec = in_uSampleRate;
    format.Format.nBlockAlign = static_cast<std::uint16_t>(4 * in_uChannels);
    format.Format.nAvgBytesPerSec = in_uSampleRate * format.Format.nBlockAlign;
    format.Format.wBitsPerSample = 32;
    format.Format.cbSize = 22;
    format.Samples.wValidBitsPerSample = 32;
    format.dwChannelMask = GetDefaultChannelMask(in_uChannels);
    format.SubFormat = DvWaveSubFormat::IeeeFloat;

    DvWavFileWriter writer;
    if (!writer.Open(ToPath(in_native), false))
        return false;
    writer.SetFormat(format);
    const auto uFrames = static_cast<std::uint32_t>(in_samples.size() / in_uChannels);
    return writer.WriteChunks(0) && writer.WriteReal32AsPCMData(uFrames, in_samples.data()) && writer.Close();
}

// in_uFrames mono frames: silence before in_uStart, then a sine.
inline std::vector<float> SineFrom(std::uint32_t in_uFrames, std::uint32_t in_uStart, double in_dFrequency,
                                   std::uint32_t in_uSampleRate, double in_dAmplitude)
{
    std::vector<float> samples(in_uFrames, 0.0f);
    for (std::uint32_t i = in_uStart; i < in_uFrames; ++i)
        samples[i] = static_cast<float>(in_dAmplitude *
                                        std::sin(2.0 * 3.141592653589793 * in_dFrequency * (i - in_uStart) / in_uSampleRate));
    return samples;
}
} // namespace analysistest
