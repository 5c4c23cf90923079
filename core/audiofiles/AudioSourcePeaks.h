#pragma once
// Per-channel peaks of one audio file for a waveform view: from the engine's
// peak analysis, or, for ranges too short for it, from raw samples that
// PrepareFileCache reads into one buffer shared by all providers.
#include <cstdint>
#include <vector>

#include "core/audiofiles/IAudioSourceDisplaySource.h"

class AudioSourcePeaks : public IAudioSourceDisplaySource
{
public:
    // Resolutions above this many frames per pixel are drawn from the analysis alone.
    static constexpr std::uint32_t k_uMaxCachedResolution = 128;

    // in_pEngine: not owned; it must outlive the provider.
    explicit AudioSourcePeaks(WavAnalysisEngine* in_pEngine);
    AudioSourcePeaks(const AudioSourcePeaks& in_other);
    AudioSourcePeaks& operator=(const AudioSourcePeaks& in_other) = default;
    // As Clear; the last provider alive also empties the shared buffer.
    ~AudioSourcePeaks() override;

    void SetDataDecipher(IDataDecipher* in_pDecipher) override;
    // A file that cannot be opened leaves every count and the configuration
    // 0 and is not handed to the engine. An override counts only when its
    // channel count is the file's. Frame and channel counts come from the
    // engine's data; without data they stay 0.
    void SetSource(const CStdStr<wchar_t>& in_path, std::uint64_t in_uConfigOverride,
                   bool in_bAnalyseIfMissing) override;
    DvChannelConfig GetChannelConfig() const override { return m_channelConfig; }
    DvSourceChannelOrdering GetChannelOrdering() const override { return m_channelOrdering; }
    // The analysis' answer, else the cached samples of the range (the cache
    // wraps round the end of the file); the arrays are left as they are
    // when neither has the range.
    void GetPeaks(std::uint32_t in_uFirst, std::uint32_t in_uEnd, float* io_pMax, float* io_pMin) override;
    // Caches min(frames, end - start) frames from in_iStart brought into the
    // file (negative counts back from the end), wrapping to frame 0 past the
    // end. Nothing for a resolution above k_uMaxCachedResolution, an empty
    // range or a file without frames.
    void PrepareFileCache(std::int64_t in_iStart, std::int64_t in_iEnd, std::uint32_t in_uResolution) override;
    // Forgets this provider's cache range; the shared buffer stays.
    void FlushFileCache() override;
    void Clear() override;
    WavAnalysisEngine* GetWavAnalysisEngine() const override { return m_pEngine; }

    std::uint32_t GetFrameCount() const { return m_uFrames; }
    std::uint32_t GetChannelCount() const { return m_uChannels; }
    std::uint32_t GetCacheStartFrame() const { return m_uCacheStart; }
    std::uint64_t GetCacheSize() const { return m_uCacheSize; }

    // The samples cached by the provider that prepared last, as 32-bit floats
    // interleaved by channel.
    static const std::vector<std::uint8_t>& GetSharedBuffer() { return s_sharedBuffer; }

private:
    // Reads in_uFrames frames from in_uStart, continuing at frame 0 past the
    // end, into the shared buffer; false when the file cannot be read as it was.
    bool ReadFromFile(std::uint32_t in_uStart, std::uint32_t in_uFrames);

    WavAnalysisEngine* m_pEngine = nullptr;
    std::uint32_t m_uFrames = 0;
    std::uint32_t m_uChannels = 0;
    DvChannelConfig m_channelConfig;
    DvSourceChannelOrdering m_channelOrdering = DvSourceChannelOrdering_Standard;
    CStdStr<wchar_t> m_path;
    IDataDecipher* m_pDecipher = nullptr;
    std::uint32_t m_uCacheStart = 0;
    std::uint64_t m_uCacheSize = 0; // bytes

    // Main thread only.
    static inline std::vector<std::uint8_t> s_sharedBuffer;
    static inline std::int32_t s_iInstanceCount = 0;
};
