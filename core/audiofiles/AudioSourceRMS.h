#pragma once
// The RMS (loudness) envelope of one audio file for a waveform view, as one
// symmetric channel, from the engine's HDR analysis.
#include <cstdint>
#include <vector>

#include "core/audiofiles/IAudioSourceDisplaySource.h"

class AudioSourceRMS : public IAudioSourceDisplaySource
{
public:
    // in_pEngine: not owned; it must outlive the provider.
    explicit AudioSourceRMS(WavAnalysisEngine* in_pEngine) : m_pEngine(in_pEngine) {}

    void SetDataDecipher(IDataDecipher* in_pDecipher) override;
    // The override is ignored. Without HDR data the envelope stays empty.
    void SetSource(const CStdStr<wchar_t>& in_path, std::uint64_t in_uConfigOverride,
                   bool in_bAnalyseIfMissing) override;
    DvChannelConfig GetChannelConfig() const override { return DvChannelConfig(1); }
    DvSourceChannelOrdering GetChannelOrdering() const override { return DvSourceChannelOrdering_Standard; }
    // *io_pMax becomes the largest RMS value of the range, interpolated at its
    // ends, and *io_pMin its negative; -1 and 1 without an envelope.
    void GetPeaks(std::uint32_t in_uFirst, std::uint32_t in_uEnd, float* io_pMax, float* io_pMin) override;
    void PrepareFileCache(std::int64_t, std::int64_t, std::uint32_t) override {}
    void FlushFileCache() override {}
    void Clear() override;
    WavAnalysisEngine* GetWavAnalysisEngine() const override { return m_pEngine; }

    // Sets max to x and min to -x when x is above max.
    static void AssignValue(float in_fValue, float& io_fMax, float& io_fMin);

private:
    WavAnalysisEngine* m_pEngine = nullptr;
    std::vector<float> m_envelope;
    std::uint32_t m_uStep = 0;
    IDataDecipher* m_pDecipher = nullptr;
};
