#pragma once
// What a waveform view asks of the provider of one audio file's drawing data:
// the channel layout, and the extremes of a frame range for each channel.
#include <cstdint>

#include "base/audio/DvAudioFileReader.h"
#include "base/audio/DvChannelConfig.h"
#include "base/strings/StdStr.h"

class IDataDecipher;
class WavAnalysisEngine;

class IAudioSourceDisplaySource
{
public:
    // Used to read enciphered files (null for none); not owned. Also handed
    // to the engine.
    virtual void SetDataDecipher(IDataDecipher* in_pDecipher) = 0;
    // Loads the file's data. in_uConfigOverride: 0 for none, else a channel
    // configuration in the low 32 bits and its channel ordering in the high
    // 32 bits. in_bAnalyseIfMissing is handed to the engine.
    virtual void SetSource(const CStdStr<wchar_t>& in_path, std::uint64_t in_uConfigOverride,
                           bool in_bAnalyseIfMissing) = 0;
    virtual DvChannelConfig GetChannelConfig() const = 0;
    virtual DvSourceChannelOrdering GetChannelOrdering() const = 0;
    // Raises io_pMax[c] and lowers io_pMin[c] (one value per channel of the
    // configuration, filled by the caller) to the extremes of frames
    // [in_uFirst, in_uEnd).
    virtual void GetPeaks(std::uint32_t in_uFirst, std::uint32_t in_uEnd, float* io_pMax, float* io_pMin) = 0;
    // Reads the samples of a range that the view is about to draw at
    // in_uResolution frames per pixel, when the analysis is too coarse for it.
    virtual void PrepareFileCache(std::int64_t in_iStart, std::int64_t in_iEnd, std::uint32_t in_uResolution) = 0;
    virtual void FlushFileCache() = 0;
    virtual void Clear() = 0;
    virtual WavAnalysisEngine* GetWavAnalysisEngine() const = 0;
    virtual ~IAudioSourceDisplaySource() = default;
};
