#include "base/analysis/FFTHelper.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <complex>
#include <limits>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "base/IProgress.h"
#include "common/TempDir.h"
#include "analysis/AnalysisTestFiles.h"

using analysistest::ToPath;
using analysistest::WriteFloatWav;

namespace
{
const double kPi = 3.141592653589793;

// The peak-hold spectrum computed independently, in double precision, with a
// plain DFT.
std::vector<double> ReferenceSpectrum(const std::vector<float>& in_samples, std::uint32_t in_uChannels,
                                      std::uint32_t in_uSize, FFTHelper::WindowFunction in_eWindow)
{
    const std::uint32_t N = in_uSize;
    std::vector<double> window(N, 0.0);
    for (std::uint32_t i = 0; i < N; ++i)
    {
        const double dCos = std::cos(2.0 * kPi * i / (N - 1));
        if (in_eWindow == FFTHelper::Hann)
            window[i] = (1.0 - dCos) * 0.5;
        else if (in_eWindow == FFTHelper::Hamming)
            window[i] = 0.53836 - 0.46164 * dCos;
        else if (in_eWindow == FFTHelper::Triangle)
            window[i] = i < N / 2 ? double(i) / (N / 2) : 1.0 - double(i - N / 2) / (N / 2);
    }
    const std::size_t uFrames = in_samples.size() / in_uChannels;
    std::vector<double> peak(N / 2, 0.0);
    for (std::size_t uStart = 0;; uStart += N)
    {
        std::vector<double> x(N, 0.0);
        for (std::size_t j = 0; j < N && uStart + j < uFrames; ++j)
        {
            double dSum = 0.0;
            for (std::uint32_t c = 0; c < in_uChannels; ++c)
                dSum += in_samples[(uStart + j) * in_uChannels + c] / std::sqrt(double(in_uChannels));
            x[j] = dSum * window[j];
        }
        for (std::uint32_t k = 0; k < N / 2; ++k)
        {
            std::complex<double> X = 0.0;
            for (std::uint32_t j = 0; j < N; ++j)
                X += x[j] * std::polar(1.0, -2.0 * kPi * j * k / N);
            const double dPower =
                k == 0 ? 2.0 * X.real() * X.real() : std::norm(X) * (1.0 + std::sin(kPi * k / N)) / 2.0;
            peak[k] = std::max(peak[k], dPower);
        }
        if (uStart + N > uFrames)
            break;
    }
    double dHighest = -96.3;
    for (double& dBin : peak)
    {
        dBin = 10.0 * std::log10(dBin / N);
        dHighest = std::max(dHighest, dBin);
    }
    for (double& dBin : peak)
        dBin = (dBin + 96.3) * (96.3 / (dHighest + 96.3)) - 96.3;
    return peak;
}

std::vector<float> Noise(std::size_t in_uCount, unsigned in_uSeed)
{
    std::mt19937 random(in_uSeed);
    std::uniform_real_distribution<float> value(-0.8f, 0.8f);
    std::vector<float> out(in_uCount);
    for (float& f : out)
        f = value(random);
    return out;
}

class RecordingProgress : public IProgress
{
public:
    void SetCurrentOperationName(const wchar_t*) override {}
    void ClearCurrentOperationName() override {}
    void SetRange(std::uint32_t in_uLow, std::uint32_t in_uHigh) override { range = {in_uLow, in_uHigh}; }
    void NotifyProgress(std::uint32_t in_uPosition) override { positions.push_back(in_uPosition); }
    bool IsCancelled() override { return positions.size() >= uCancelAfter; }
    void ErrorMessage(const wchar_t*, int) override {}

    std::pair<std::uint32_t, std::uint32_t> range{};
    std::vector<std::uint32_t> positions;
    std::size_t uCancelAfter = std::numeric_limits<std::size_t>::max();
};
} // namespace

TEST(FFTHelper, SpectrumMatchesAPlainTransform)
{
    struct Case
    {
        const char* szName;
        std::uint16_t uChannels;
        std::uint32_t uSize;
        std::size_t uFrames;
        FFTHelper::WindowFunction eWindow;
    };
    const Case cases[] = {
        {"mono, Hann, last block partly filled", 1, 64, 200, FFTHelper::Hann},
        {"stereo mixed at 1/sqrt(2), Hamming, whole blocks and an empty one", 2, 32, 3 * 32, FFTHelper::Hamming},
        {"shorter than one block, triangle", 1, 16, 10, FFTHelper::Triangle},
        {"three channels, Hann", 3, 8, 40, FFTHelper::Hann},
    };
    zatest::TempDir dir;
    unsigned uSeed = 1;
    for (const Case& c : cases)
    {
        const std::vector<float> samples = Noise(c.uFrames * c.uChannels, uSeed++);
        const std::string path = dir.Sub("noise.wav");
        ASSERT_TRUE(WriteFloatWav(path, 44100, c.uChannels, samples));

        FFTHelper helper(c.uSize, c.eWindow);
        std::vector<float> spectrum;
        unsigned int uSampleRate = 0;
        ASSERT_TRUE(helper.GetSpectrum(ToPath(path).GetFullPath(), spectrum, uSampleRate, nullptr)) << c.szName;
        EXPECT_EQ(uSampleRate, 44100u);
        const std::vector<double> expected = ReferenceSpectrum(samples, c.uChannels, c.uSize, c.eWindow);
        ASSERT_EQ(spectrum.size(), c.uSize / 2) << c.szName;
        float fHighest = -1000.0f;
        for (std::size_t k = 0; k < expected.size(); ++k)
        {
            EXPECT_NEAR(spectrum[k], expected[k], 0.02) << c.szName << ", bin " << k;
            fHighest = std::max(fHighest, spectrum[k]);
        }
        EXPECT_NEAR(fHighest, 0.0f, 1e-4) << c.szName;
        // Nothing lies above 0 dB by more than rounding.
        EXPECT_EQ(FFTHelper::FindMaximumFrequency(spectrum, uSampleRate, 1.0), 0.0f) << c.szName;
    }
}

TEST(FFTHelper, SineShowsAtItsBin)
{
    // 6000 Hz at 48 kHz is bin 128 of 1024.
    zatest::TempDir dir;
    const std::string path = dir.Sub("sine.wav");
    ASSERT_TRUE(WriteFloatWav(path, 48000, 1, analysistest::SineFrom(8 * 1024, 0, 6000.0, 48000, 0.5)));
    FFTHelper helper(1024, FFTHelper::Hann);
    std::vector<float> spectrum;
    unsigned int uSampleRate = 0;
    ASSERT_TRUE(helper.GetSpectrum(ToPath(path).GetFullPath(), spectrum, uSampleRate, nullptr));
    EXPECT_EQ(std::max_element(spectrum.begin(), spectrum.end()) - spectrum.begin(), 128);
    EXPECT_EQ(spectrum[128], 0.0f);
    const float fFound = FFTHelper::FindMaximumFrequency(spectrum, uSampleRate, -20.0);
    EXPECT_GE(fFound, 6000.0f);
    EXPECT_LE(fFound, 6000.0f + 2 * 46.875f);
}

TEST(FFTHelper, SilenceGivesMinusInfinityAndNoFrequency)
{
    zatest::TempDir dir;
    const std::string path = dir.Sub("silence.wav");
    ASSERT_TRUE(WriteFloatWav(path, 48000, 2, std::vector<float>(2 * 300, 0.0f)));
    FFTHelper helper(64, FFTHelper::Hann);
    std::vector<float> spectrum;
    unsigned int uSampleRate = 0;
    ASSERT_TRUE(helper.GetSpectrum(ToPath(path).GetFullPath(), spectrum, uSampleRate, nullptr));
    ASSERT_EQ(spectrum.size(), 32u);
    for (float fBin : spectrum)
        EXPECT_EQ(fBin, -std::numeric_limits<float>::infinity());
    EXPECT_EQ(FFTHelper::FindMaximumFrequency(spectrum, uSampleRate, -1e30), 0.0f);

    // A window outside the named ones is all zeros: every bin is silent too.
    const std::string noise = dir.Sub("noise.wav");
    ASSERT_TRUE(WriteFloatWav(noise, 48000, 1, Noise(100, 7)));
    FFTHelper zero(16, static_cast<FFTHelper::WindowFunction>(9));
    std::vector<float> zeroSpectrum;
    ASSERT_TRUE(zero.GetSpectrum(ToPath(noise).GetFullPath(), zeroSpectrum, uSampleRate, nullptr));
    for (float fBin : zeroSpectrum)
        EXPECT_EQ(fBin, -std::numeric_limits<float>::infinity());
}

TEST(FFTHelper, FindMaximumFrequencyTakesTheHighestBinAboveTheLevel)
{
    // N = 8 at 48 kHz: bin 3 stands for 18000 Hz.
    const std::vector<float> spectrum{0.0f, -3.0f, -40.0f, -12.0f};
    EXPECT_EQ(FFTHelper::FindMaximumFrequency(spectrum, 48000, -20.0), 18000.0f);
    EXPECT_EQ(FFTHelper::FindMaximumFrequency(spectrum, 48000, -12.0), 6000.0f); // equal is not above
    EXPECT_EQ(FFTHelper::FindMaximumFrequency(spectrum, 48000, -1.0), 0.0f);     // bin 0 is 0 Hz
    EXPECT_EQ(FFTHelper::FindMaximumFrequency(spectrum, 48000, 1.0), 0.0f);
    EXPECT_EQ(FFTHelper::FindMaximumFrequency({}, 48000, -100.0), 0.0f);
}

TEST(FFTHelper, ProgressCoversTheFileAndCanCancel)
{
    zatest::TempDir dir;
    const std::string path = dir.Sub("noise.wav");
    ASSERT_TRUE(WriteFloatWav(path, 44100, 1, Noise(100, 3)));

    FFTHelper helper(32, FFTHelper::Hann);
    RecordingProgress progress;
    std::vector<float> spectrum;
    unsigned int uSampleRate = 0;
    ASSERT_TRUE(helper.GetSpectrum(ToPath(path).GetFullPath(), spectrum, uSampleRate, &progress));
    EXPECT_EQ(progress.range, (std::pair<std::uint32_t, std::uint32_t>{0, 100}));
    EXPECT_EQ(progress.positions, (std::vector<std::uint32_t>{32, 64, 96, 128}));

    RecordingProgress cancelling;
    cancelling.uCancelAfter = 2;
    std::vector<float> partial;
    EXPECT_FALSE(helper.GetSpectrum(ToPath(path).GetFullPath(), partial, uSampleRate, &cancelling));
    EXPECT_EQ(cancelling.positions.size(), 2u);
    for (float fBin : partial)
        EXPECT_GE(fBin, 0.0f); // still linear power
}

TEST(FFTHelper, RefusesWhatItCannotAnalyse)
{
    zatest::TempDir dir;
    const std::string path = dir.Sub("noise.wav");
    ASSERT_TRUE(WriteFloatWav(path, 44100, 1, Noise(100, 5)));
    std::vector<float> spectrum;
    unsigned int uSampleRate = 0;

    FFTHelper odd(7, FFTHelper::Hann); // kissfft refuses odd sizes
    EXPECT_FALSE(odd.GetSpectrum(ToPath(path).GetFullPath(), spectrum, uSampleRate, nullptr));
    FFTHelper none(0, FFTHelper::Hann);
    EXPECT_FALSE(none.GetSpectrum(ToPath(path).GetFullPath(), spectrum, uSampleRate, nullptr));

    FFTHelper helper(16, FFTHelper::Hann);
    EXPECT_FALSE(helper.GetSpectrum(ToPath(dir.Sub("missing.wav")).GetFullPath(), spectrum, uSampleRate, nullptr));
    std::ofstream(dir.Sub("text.wav")) << "not a wave file at all";
    EXPECT_FALSE(helper.GetSpectrum(ToPath(dir.Sub("text.wav")).GetFullPath(), spectrum, uSampleRate, nullptr));
    std::ofstream(dir.Sub("sound.txt")) << "x";
    EXPECT_FALSE(helper.GetSpectrum(ToPath(dir.Sub("sound.txt")).GetFullPath(), spectrum, uSampleRate, nullptr));
}
