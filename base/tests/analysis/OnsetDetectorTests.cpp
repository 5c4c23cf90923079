#include "base/analysis/DvOnsetDetector.h"

#include <fstream>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/AnalysisTestFiles.h"
#include "common/TempDir.h"

using analysistest::SineFrom;
using analysistest::ToPath;
using analysistest::WriteFloatWav;

namespace
{
std::vector<double> Times(const DvOnsetDetector& in_detector, float in_fSensitivity)
{
    std::vector<double> times{-1.0}; // must be emptied
    in_detector.GetMarkerTimes(times, in_fSensitivity);
    return times;
}

// Adds a sine of the given amplitude from in_uStart on.
void AddSine(std::vector<float>& io_samples, std::uint32_t in_uStart, double in_dFrequency, double in_dAmplitude)
{
    const std::vector<float> sine =
        SineFrom(static_cast<std::uint32_t>(io_samples.size()), in_uStart, in_dFrequency, 44100, in_dAmplitude);
    for (std::size_t i = 0; i < io_samples.size(); ++i)
        io_samples[i] += sine[i];
}
} // namespace

TEST(OnsetDetector, ASineStartingAtOneSecondIsOneOnset)
{
    // 2 s at 44.1 kHz, silent until 1.0 s, then 440 Hz at half of full scale.
    zatest::TempDir dir;
    const std::string path = dir.Sub("onset.wav");
    ASSERT_TRUE(WriteFloatWav(path, 44100, 1, SineFrom(88200, 44100, 440.0, 44100, 0.5)));

    DvOnsetDetector detector;
    EXPECT_TRUE(Times(detector, 1.0f).empty());
    detector.SetSource(ToPath(path));
    EXPECT_EQ(detector.GetDetectionLength(), 197u);
    for (float fSensitivity : {1.0f, 0.5f, 0.01f, 2.0f, -0.5f})
    {
        const std::vector<double> times = Times(detector, fSensitivity);
        ASSERT_EQ(times.size(), 1u) << fSensitivity;
        EXPECT_NEAR(times[0], 1.0, 1e-12) << fSensitivity;
    }
    EXPECT_TRUE(Times(detector, 0.0f).empty());
}

TEST(OnsetDetector, SensitivityChoosesTheMostSalientOnsets)
{
    // Three tones entering at 0.5 s (faint), 1.0 s (loud) and 1.5 s (medium).
    std::vector<float> samples(44100 * 2, 0.0f);
    AddSine(samples, 22050, 440.0, 0.15);
    AddSine(samples, 44100, 1250.0, 0.6);
    AddSine(samples, 66150, 3100.0, 0.25);
    zatest::TempDir dir;
    const std::string path = dir.Sub("three.wav");
    ASSERT_TRUE(WriteFloatWav(path, 44100, 1, samples));

    DvOnsetDetector detector;
    detector.SetSource(ToPath(path));
    const std::vector<double> all = Times(detector, 1.0f);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_NEAR(all[0], 0.5, 1e-12);
    EXPECT_NEAR(all[1], 1.0, 1e-12);
    EXPECT_NEAR(all[2], 1.5, 1e-12);
    EXPECT_EQ(Times(detector, 1e-6f), (std::vector<double>{all[1]}));
    EXPECT_TRUE(Times(detector, -0.5f).empty());
    EXPECT_TRUE(Times(detector, 0.0f).empty());
    const std::vector<double> two = Times(detector, 0.95f);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two, (std::vector<double>{all[1], all[2]}));
}

TEST(OnsetDetector, StereoIsAveragedBeforeAnalysis)
{
    zatest::TempDir dir;
    const std::vector<float> mono = SineFrom(88200, 44100, 440.0, 44100, 0.5);
    std::vector<float> leftOnly(2 * mono.size(), 0.0f);
    std::vector<float> opposed(2 * mono.size(), 0.0f);
    for (std::size_t i = 0; i < mono.size(); ++i)
    {
        leftOnly[2 * i] = 2.0f * mono[i]; // (2x + 0) / 2 is x exactly
        opposed[2 * i] = mono[i];
        opposed[2 * i + 1] = -mono[i]; // cancels out
    }
    ASSERT_TRUE(WriteFloatWav(dir.Sub("left.wav"), 44100, 2, leftOnly));
    ASSERT_TRUE(WriteFloatWav(dir.Sub("opposed.wav"), 44100, 2, opposed));

    DvOnsetDetector left;
    left.SetSource(ToPath(dir.Sub("left.wav")));
    EXPECT_EQ(Times(left, 1.0f), (std::vector<double>{1.0}));
    DvOnsetDetector cancelled;
    cancelled.SetSource(ToPath(dir.Sub("opposed.wav")));
    EXPECT_EQ(cancelled.GetDetectionLength(), 197u);
    EXPECT_TRUE(Times(cancelled, 1.0f).empty());
}

TEST(OnsetDetector, FilesWithoutAnAnalysisStepGiveNothing)
{
    zatest::TempDir dir;
    // hop + 2048 frames are needed: 2488 at 44.1 kHz is one short.
    ASSERT_TRUE(WriteFloatWav(dir.Sub("short.wav"), 44100, 1, SineFrom(2488, 100, 440.0, 44100, 0.5)));
    // Under 100 Hz there is no hop at all.
    ASSERT_TRUE(WriteFloatWav(dir.Sub("slow.wav"), 50, 1, SineFrom(6000, 3000, 5.0, 50, 0.5)));
    std::ofstream(dir.Sub("text.wav")) << "not a wave file";

    for (const char* szName : {"short.wav", "slow.wav", "text.wav", "missing.wav"})
    {
        DvOnsetDetector detector;
        detector.SetSource(ToPath(dir.Sub(szName)));
        EXPECT_EQ(detector.GetDetectionLength(), 0u) << szName;
        EXPECT_TRUE(Times(detector, 1.0f).empty()) << szName;
    }
    DvOnsetDetector empty;
    empty.SetSource(za::Path(L""));
    EXPECT_TRUE(Times(empty, 1.0f).empty());

    // A new source replaces the candidates of the earlier one, even when it yields none.
    ASSERT_TRUE(WriteFloatWav(dir.Sub("onset.wav"), 44100, 1, SineFrom(88200, 44100, 440.0, 44100, 0.5)));
    DvOnsetDetector reused;
    reused.SetSource(ToPath(dir.Sub("onset.wav")));
    ASSERT_EQ(Times(reused, 1.0f).size(), 1u);
    reused.SetSource(ToPath(dir.Sub("short.wav")));
    EXPECT_TRUE(Times(reused, 1.0f).empty());
}
