// The waveform providers: channel layout chosen from the file and an override,
// peaks from the analysis or from the shared sample cache (wrapping round the
// end of the file), and the RMS envelope's extremes.
#include <algorithm>
#include <filesystem>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "base/tests/common/TempDir.h"
#include "core/audiofiles/AudioSourcePeaks.h"
#include "core/audiofiles/AudioSourceRMS.h"
#include "platform/soundengine/WavAnalysisEngine.h"
#include "platform/soundengine/tests/common/WavTestFiles.h"

namespace
{
constexpr std::uint32_t k_uPeaksFrames = 1000;
constexpr std::uint16_t k_uPeaksChannels = 2;

class AudioSourcePeaksTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_wav = m_dir.Sub("tone.wav");
        ASSERT_TRUE(wavtest::WritePcm16(m_wav, 48000, k_uPeaksChannels, wavtest::Noise(k_uPeaksFrames, k_uPeaksChannels)));
        m_source = wavtest::Wide(m_wav);
        std::uint32_t uChannels = 0;
        m_samples = wavtest::ReadSamples(m_wav, uChannels);
        ASSERT_EQ(m_samples.size(), std::size_t{k_uPeaksFrames} * k_uPeaksChannels);
        WavAnalysisEngine generator(WavAnalysisEngine::DataTypeMask_All);
        generator.SetSource(m_source, false);
        ASSERT_TRUE(generator.ForceGenerateData());
    }

    // Extremes of frames [first, end) of the file, frame numbers taken modulo its length.
    void FromSamples(std::uint32_t in_uFirst, std::uint32_t in_uEnd, std::vector<float>& out_max,
                     std::vector<float>& out_min) const
    {
        out_max.assign(k_uPeaksChannels, -2.0f);
        out_min.assign(k_uPeaksChannels, 2.0f);
        for (std::uint32_t f = in_uFirst; f < in_uEnd; ++f)
            for (std::uint32_t c = 0; c < k_uPeaksChannels; ++c)
            {
                const float fSample = m_samples[(f % k_uPeaksFrames) * k_uPeaksChannels + c];
                out_max[c] = std::max(out_max[c], fSample);
                out_min[c] = std::min(out_min[c], fSample);
            }
    }

    zatest::TempDir m_dir;
    std::string m_wav;
    CStdStr<wchar_t> m_source;
    std::vector<float> m_samples;
    WavAnalysisEngine m_engine{WavAnalysisEngine::DataTypeMask_All};
};

TEST_F(AudioSourcePeaksTest, UnopenableFileKeepsConfigurationZeroAndLeavesEngineAlone)
{
    AudioSourcePeaks peaks(&m_engine);
    peaks.SetSource(m_source, 0, false);
    ASSERT_TRUE(m_engine.IsLoaded());

    peaks.SetSource(wavtest::Wide(m_dir.Sub("missing.wav")), 0, false);
    EXPECT_EQ(peaks.GetChannelConfig().Serialize(), 0u);
    EXPECT_EQ(peaks.GetFrameCount(), 0u);
    // The engine still holds the earlier file: it was not handed the missing one.
    EXPECT_TRUE(m_engine.IsLoaded());
    EXPECT_EQ(m_engine.GetFrameCount(), k_uPeaksFrames);
}

TEST_F(AudioSourcePeaksTest, OverrideCountsOnlyWithTheFilesChannelCount)
{
    struct Case
    {
        std::uint64_t uOverride;
        bool bUsed;
    };
    DvChannelConfig stereo;
    stereo.SetAnonymous(2);
    DvChannelConfig quad;
    quad.SetStandard(4, 0x33);
    const Case cases[] = {
        {0, false},
        {stereo.Serialize() | (std::uint64_t{DvSourceChannelOrdering_Film} << 32), true},
        {quad.Serialize() | (std::uint64_t{DvSourceChannelOrdering_Film} << 32), false},
    };
    for (const Case& c : cases)
    {
        AudioSourcePeaks peaks(&m_engine);
        peaks.SetSource(m_source, c.uOverride, false);
        if (c.bUsed)
        {
            EXPECT_EQ(peaks.GetChannelConfig().Serialize(), stereo.Serialize());
            EXPECT_EQ(peaks.GetChannelOrdering(), DvSourceChannelOrdering_Film);
        }
        else
        {
            EXPECT_EQ(peaks.GetChannelConfig().NumChannels(), 2u);
            EXPECT_NE(peaks.GetChannelConfig().Serialize(), stereo.Serialize()); // the file's own, with its mask
            EXPECT_EQ(peaks.GetChannelOrdering(), DvSourceChannelOrdering_Standard);
        }
        EXPECT_EQ(peaks.GetFrameCount(), k_uPeaksFrames);
        EXPECT_EQ(peaks.GetChannelCount(), 2u);
    }
}

TEST_F(AudioSourcePeaksTest, LongRangesComeFromTheAnalysisShortOnesFromTheCache)
{
    AudioSourcePeaks peaks(&m_engine);
    peaks.SetSource(m_source, 0, false);

    std::vector<float> max(2, -2.0f), min(2, 2.0f), wantMax, wantMin;
    peaks.GetPeaks(128, 640, max.data(), min.data()); // whole blocks of the analysis, no cache
    FromSamples(128, 640, wantMax, wantMin);
    EXPECT_EQ(max, wantMax);
    EXPECT_EQ(min, wantMin);

    // Too short for the analysis and nothing cached: left as it was.
    max.assign(2, -2.0f);
    min.assign(2, 2.0f);
    peaks.GetPeaks(10, 20, max.data(), min.data());
    EXPECT_EQ(max, std::vector<float>(2, -2.0f));

    peaks.PrepareFileCache(0, 100, 129);
    EXPECT_EQ(peaks.GetCacheSize(), 0u);

    peaks.PrepareFileCache(10, 30, 128);
    EXPECT_EQ(peaks.GetCacheStartFrame(), 10u);
    EXPECT_EQ(peaks.GetCacheSize(), 20u * 2 * sizeof(float));
    peaks.GetPeaks(12, 25, max.data(), min.data());
    FromSamples(12, 25, wantMax, wantMin);
    EXPECT_EQ(max, wantMax);
    EXPECT_EQ(min, wantMin);

    peaks.FlushFileCache();
    max.assign(2, -2.0f);
    peaks.GetPeaks(12, 25, max.data(), min.data());
    EXPECT_EQ(max, std::vector<float>(2, -2.0f));
}

TEST_F(AudioSourcePeaksTest, NegativeStartCountsFromTheEndAndTheCacheWraps)
{
    AudioSourcePeaks peaks(&m_engine);
    peaks.SetSource(m_source, 0, false);
    peaks.PrepareFileCache(-10, 20, 1);
    EXPECT_EQ(peaks.GetCacheStartFrame(), 990u);
    ASSERT_EQ(peaks.GetCacheSize(), 30u * 2 * sizeof(float));

    const auto* pCache = reinterpret_cast<const float*>(AudioSourcePeaks::GetSharedBuffer().data());
    const std::vector<float> cached(pCache, pCache + 60);
    std::vector<float> want(m_samples.end() - 20, m_samples.end());
    want.insert(want.end(), m_samples.begin(), m_samples.begin() + 40);
    EXPECT_EQ(cached, want);

    // Frames 0..4 lie after the end in the cache, and a range may run across the end.
    std::vector<float> max(2, -2.0f), min(2, 2.0f), wantMax, wantMin;
    peaks.GetPeaks(0, 5, max.data(), min.data());
    FromSamples(0, 5, wantMax, wantMin);
    EXPECT_EQ(max, wantMax);
    EXPECT_EQ(min, wantMin);

    max.assign(2, -2.0f);
    min.assign(2, 2.0f);
    peaks.GetPeaks(995, 1000, max.data(), min.data());
    FromSamples(995, 1000, wantMax, wantMin);
    EXPECT_EQ(max, wantMax);

    // A start past the end is brought into the file as well.
    peaks.PrepareFileCache(2005, 2010, 1);
    EXPECT_EQ(peaks.GetCacheStartFrame(), 5u);
    peaks.PrepareFileCache(-1000, 10, 1);
    EXPECT_EQ(peaks.GetCacheStartFrame(), 0u);
}

TEST_F(AudioSourcePeaksTest, FileWithoutFramesOrGoneCachesNothing)
{
    AudioSourcePeaks peaks(&m_engine);
    peaks.SetSource(wavtest::Wide(m_dir.Sub("missing.wav")), 0, false);
    peaks.PrepareFileCache(-10, 20, 1);
    peaks.PrepareFileCache(5, 20, 1);
    EXPECT_EQ(peaks.GetCacheSize(), 0u);

    // A file gone since it was loaded caches nothing either.
    peaks.SetSource(m_source, 0, false);
    std::filesystem::remove(m_wav);
    peaks.PrepareFileCache(5, 20, 1);
    EXPECT_EQ(peaks.GetCacheSize(), 0u);
}

TEST_F(AudioSourcePeaksTest, LastProviderGoneEmptiesTheSharedBuffer)
{
    {
        AudioSourcePeaks first(&m_engine);
        first.SetSource(m_source, 0, false);
        first.PrepareFileCache(0, 50, 1);
        {
            AudioSourcePeaks copy(first);
            EXPECT_EQ(copy.GetCacheSize(), first.GetCacheSize());
        }
        EXPECT_FALSE(AudioSourcePeaks::GetSharedBuffer().empty()); // the copy was not the last
    }
    EXPECT_TRUE(AudioSourcePeaks::GetSharedBuffer().empty());

    AudioSourcePeaks later(&m_engine);
    later.SetSource(m_source, 0, false);
    std::vector<float> max(2, -2.0f), min(2, 2.0f), wantMax, wantMin;
    later.GetPeaks(10, 20, max.data(), min.data());
    EXPECT_EQ(max, std::vector<float>(2, -2.0f));
    later.GetPeaks(0, 1000, max.data(), min.data());
    FromSamples(0, 1000, wantMax, wantMin);
    EXPECT_EQ(max, wantMax);
}

TEST_F(AudioSourcePeaksTest, RmsGivesTheLargestEnvelopeValueMirrored)
{
    AudioSourceRMS rms(&m_engine);
    float fMax = 5.0f, fMin = -5.0f;
    rms.GetPeaks(0, 100, &fMax, &fMin);
    EXPECT_EQ(fMax, -1.0f);
    EXPECT_EQ(fMin, 1.0f);
    EXPECT_EQ(rms.GetChannelConfig().Serialize(), 1u);

    rms.SetSource(m_source, 0, false);
    WavAnalysisEngine reader(WavAnalysisEngine::DataTypeMask_Hdr);
    reader.SetSource(m_source, false);
    ASSERT_TRUE(reader.Load(0));
    std::vector<float> values;
    std::uint32_t uStep = 0;
    static_cast<WavHdrAnalysis*>(reader.GetDataAnalysis(WavDataAnalysis::DataType_Hdr))->GetRawRMSEnvelope(values, uStep);
    ASSERT_GT(uStep, 0u);
    ASSERT_GE(values.size(), 2u);

    // A range of whole windows: its values, ends included.
    rms.GetPeaks(0, uStep, &fMax, &fMin);
    const float fWant = std::max(values[0], values[1]);
    EXPECT_FLOAT_EQ(fMax, fWant);
    EXPECT_FLOAT_EQ(fMin, -fWant);

    // Past the end the last value stands alone.
    rms.GetPeaks(k_uPeaksFrames * 4, k_uPeaksFrames * 5, &fMax, &fMin);
    EXPECT_LE(fMax, values.back() + 1e-6f);
    EXPECT_GT(fMax, -1.0f);

    rms.Clear();
    rms.GetPeaks(0, 100, &fMax, &fMin);
    EXPECT_EQ(fMax, -1.0f);
}
} // namespace
