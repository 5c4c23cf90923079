// The HDR analysis: the raw RMS envelope per window, the envelope in decibels
// per two windows, and the envelope points chosen for a sensitivity.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "base/tests/common/TempDir.h"
#include "common/WavTestFiles.h"
#include "platform/soundengine/WavAnalysisEngine.h"

namespace
{
constexpr std::uint32_t k_uHdrRate = 48000;

// Half a second each of silence, a sine of amplitude 0.5 and one of 0.05, and
// a few frames more so that the last window is short.
std::vector<std::int16_t> Steps()
{
    std::vector<std::int16_t> samples;
    const double dAmplitudes[] = {0.0, 0.5, 0.05};
    for (double dAmplitude : dAmplitudes)
    {
        for (std::uint32_t i = 0; i < k_uHdrRate / 2; ++i)
            samples.push_back(static_cast<std::int16_t>(32767.0 * dAmplitude * std::sin(2 * M_PI * 1000.0 * i / k_uHdrRate)));
    }
    for (int i = 0; i < 100; ++i)
        samples.push_back(samples[samples.size() - 48]);
    return samples;
}

// Largest distance between the values and the line through the chosen points.
double LargestDeviation(const std::vector<float>& in_values, const std::uint32_t* in_pIndices, std::uint32_t in_uCount)
{
    double dLargest = 0.0;
    for (std::uint32_t k = 0; k + 1 < in_uCount; ++k)
    {
        const std::uint32_t a = in_pIndices[k], b = in_pIndices[k + 1];
        for (std::uint32_t i = a; i <= b; ++i)
        {
            const double dLine = in_values[a] + (static_cast<double>(in_values[b]) - in_values[a]) * (i - a) / (b - a);
            dLargest = std::max(dLargest, std::fabs(in_values[i] - dLine));
        }
    }
    return dLargest;
}

class WavHdrAnalysisTest : public ::testing::Test
{
protected:
    // The HDR analysis of a file as a mask-4 engine loads it after a full
    // generation; null when there is none.
    WavHdrAnalysis* Analyse(const std::string& in_native)
    {
        WavAnalysisEngine generator(WavAnalysisEngine::DataTypeMask_All);
        generator.SetSource(wavtest::Wide(in_native), false);
        if (!generator.ForceGenerateData())
            return nullptr;
        m_engine.SetSource(wavtest::Wide(in_native), false);
        if (!m_engine.Load(0))
            return nullptr;
        return static_cast<WavHdrAnalysis*>(m_engine.GetDataAnalysis(WavDataAnalysis::DataType_Hdr));
    }

    zatest::TempDir m_dir;
    WavAnalysisEngine m_engine{WavAnalysisEngine::DataTypeMask_Hdr};
};
} // namespace

TEST_F(WavHdrAnalysisTest, EnvelopeHasItsWindowLengthAndValuesOfTheSamples)
{
    const std::string wav = m_dir.Sub("steps.wav");
    ASSERT_TRUE(wavtest::WritePcm16(wav, k_uHdrRate, 1, Steps()));
    WavHdrAnalysis* pHdr = Analyse(wav);
    ASSERT_NE(pHdr, nullptr);
    EXPECT_EQ(m_engine.GetDataAnalysis(WavDataAnalysis::DataType_Peaks), nullptr); // not in the mask
    const std::uint32_t uFrames = m_engine.GetFrameCount();
    ASSERT_EQ(uFrames, 3 * k_uHdrRate / 2 + 100);

    std::vector<float> raw;
    std::uint32_t uStep = 0;
    pHdr->GetRawRMSEnvelope(raw, uStep);
    EXPECT_EQ(uStep, 480u); // 10 ms
    EXPECT_EQ(pHdr->GetWindowLength(), 480u);
    ASSERT_EQ(raw.size(), (uFrames + 479) / 480);

    std::uint32_t uChannels = 0;
    const std::vector<float> samples = wavtest::ReadSamples(wav, uChannels);
    for (std::size_t j = 0; j < raw.size(); ++j)
    {
        double dSum = 0.0;
        std::uint32_t uCount = 0;
        for (std::size_t f = j * 480; f < (j + 1) * 480 && f < samples.size(); ++f, ++uCount)
            dSum += static_cast<double>(samples[f]) * samples[f];
        EXPECT_NEAR(raw[j], std::sqrt(dSum / uCount), 1e-6) << j;
    }

    // One decibel value per 20 ms, the first at frame 0, the last at or before
    // the end.
    const std::vector<float>& values = pHdr->GetEnvelopeValues();
    ASSERT_EQ(values.size(), uFrames / 960 + 1);
    EXPECT_EQ(values[10], WavHdrAnalysis::k_fSilenceDb);
    EXPECT_NEAR(values[37], 20 * std::log10(0.5 / std::sqrt(2.0)), 0.1);
    EXPECT_NEAR(values[62], 20 * std::log10(0.05 / std::sqrt(2.0)), 0.1);
}

TEST_F(WavHdrAnalysisTest, EnvelopeIndicesFollowTheLevelWithinTheSensitivity)
{
    const std::string wav = m_dir.Sub("steps.wav");
    ASSERT_TRUE(wavtest::WritePcm16(wav, k_uHdrRate, 1, Steps()));
    WavHdrAnalysis* pHdr = Analyse(wav);
    ASSERT_NE(pHdr, nullptr);
    const std::vector<float> values = pHdr->GetEnvelopeValues();

    std::uint32_t uPrevious = 0;
    for (float fSensitivity : {0.0f, 20.0f, 50.0f, 100.0f})
    {
        SCOPED_TRACE(fSensitivity);
        std::uint32_t uCount = 0;
        const std::uint32_t* pIndices = pHdr->GetEnvelopeIndices(fSensitivity, uCount);
        ASSERT_NE(pIndices, nullptr);
        ASSERT_GE(uCount, 2u);
        EXPECT_EQ(pIndices[0], 0u);
        EXPECT_EQ(pIndices[uCount - 1], values.size() - 1);
        for (std::uint32_t k = 1; k < uCount; ++k)
            EXPECT_LT(pIndices[k - 1], pIndices[k]);
        const double dTolerance = WavHdrAnalysis::k_fCoarsestToleranceDb * (100.0 - fSensitivity) / 100.0;
        EXPECT_LE(LargestDeviation(values, pIndices, uCount), dTolerance + 1e-9);
        EXPECT_GE(uCount, uPrevious);
        uPrevious = uCount;
    }

    // Three flat stretches need only their corners at a moderate sensitivity.
    std::uint32_t uCount = 0;
    pHdr->GetEnvelopeIndices(50.0f, uCount);
    EXPECT_LE(uCount, 8u);
    // Out-of-range sensitivities are clamped.
    std::uint32_t uClamped = 0;
    pHdr->GetEnvelopeIndices(-5.0f, uClamped);
    std::uint32_t uZero = 0;
    pHdr->GetEnvelopeIndices(0.0f, uZero);
    EXPECT_EQ(uClamped, uZero);
    pHdr->GetEnvelopeIndices(std::nanf(""), uClamped);
    EXPECT_EQ(uClamped, uZero);
}

TEST_F(WavHdrAnalysisTest, ShortAndEmptyFiles)
{
    struct Case
    {
        const char* szName;
        std::uint32_t uRate, uFrames;
        std::uint32_t uWindow, uRaw, uValues;
    } const cases[] = {
        {"short.wav", 8000, 50, 80, 1, 1},
        {"twowindows.wav", 8000, 160, 80, 2, 2}, // the last value stands at the end
        {"empty.wav", 44100, 0, 441, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.szName);
        const std::string wav = m_dir.Sub(c.szName);
        ASSERT_TRUE(wavtest::WritePcm16(wav, c.uRate, 2, wavtest::Noise(c.uFrames, 2)));
        WavHdrAnalysis* pHdr = Analyse(wav);
        ASSERT_NE(pHdr, nullptr);
        std::vector<float> raw;
        std::uint32_t uStep = 0;
        pHdr->GetRawRMSEnvelope(raw, uStep);
        EXPECT_EQ(uStep, c.uWindow);
        EXPECT_EQ(raw.size(), c.uRaw);
        EXPECT_EQ(pHdr->GetEnvelopeValues().size(), c.uValues);
        std::uint32_t uCount = 99;
        const std::uint32_t* pIndices = pHdr->GetEnvelopeIndices(50.0f, uCount);
        EXPECT_EQ(uCount, c.uValues);
        EXPECT_EQ(pIndices == nullptr, c.uValues == 0);

        pHdr->Clear();
        pHdr->GetRawRMSEnvelope(raw, uStep);
        EXPECT_TRUE(raw.empty());
        EXPECT_EQ(uStep, 0u);
        EXPECT_EQ(pHdr->GetEnvelopeIndices(50.0f, uCount), nullptr);
        EXPECT_EQ(uCount, 0u);
    }
}
