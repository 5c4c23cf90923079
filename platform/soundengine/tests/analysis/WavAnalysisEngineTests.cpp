// The engine's analysis data files: generated from the samples, stored beside
// the audio file atomically and stamped with its time, loaded back only while
// they still describe the file, and peaks that agree with the samples.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "base/tests/common/TempDir.h"
#include "common/WavTestFiles.h"
#include "platform/soundengine/WavAnalysisEngine.h"

namespace
{
constexpr std::uint32_t k_uFrames = 100003; // not a whole number of blocks
constexpr std::uint16_t k_uChannels = 3;
constexpr std::uint32_t k_uRate = 48000;

class WavAnalysisEngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_wav = m_dir.Sub("noise.wav");
        ASSERT_TRUE(wavtest::WritePcm16(m_wav, k_uRate, k_uChannels, wavtest::Noise(k_uFrames, k_uChannels)));
        m_source = wavtest::Wide(m_wav);
        m_data = m_wav + ".dvd";
    }

    bool Generate(std::uint32_t in_uMask = WavAnalysisEngine::DataTypeMask_All)
    {
        WavAnalysisEngine engine(in_uMask);
        engine.SetSource(m_source, false);
        return engine.ForceGenerateData();
    }

    std::vector<std::string> FolderEntries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_dir.Native()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    zatest::TempDir m_dir;
    std::string m_wav;
    std::string m_data;
    CStdStr<wchar_t> m_source;
};

struct Extremes
{
    std::vector<float> max, min;
};

Extremes FromSamples(const std::vector<float>& in_samples, std::uint32_t in_uChannels, std::uint32_t in_uFirst,
                     std::uint32_t in_uEnd)
{
    Extremes result{std::vector<float>(in_uChannels, -2.0f), std::vector<float>(in_uChannels, 2.0f)};
    for (std::uint32_t f = in_uFirst; f < in_uEnd && f < in_samples.size() / in_uChannels; ++f)
    {
        for (std::uint32_t c = 0; c < in_uChannels; ++c)
        {
            result.max[c] = std::max(result.max[c], in_samples[f * in_uChannels + c]);
            result.min[c] = std::min(result.min[c], in_samples[f * in_uChannels + c]);
        }
    }
    return result;
}
} // namespace

TEST(WavAnalysisEngineName, DataFileSitsBesideTheFileWithItsOwnExtensionAppended)
{
    EXPECT_EQ(WavAnalysisEngine::BuildDataFileName(L"Z:\\o\\SFX\\a.wav"), CStdStr<wchar_t>(L"Z:\\o\\SFX\\a.wav.dvd"));
    EXPECT_EQ(WavAnalysisEngine::BuildDataFileName(L"Z:\\o\\SFX\\a.amb"), CStdStr<wchar_t>(L"Z:\\o\\SFX\\a.amb.dvd"));
    EXPECT_EQ(WavAnalysisEngine::BuildDataFileName(L""), CStdStr<wchar_t>());
}

TEST_F(WavAnalysisEngineTest, PeaksFromTheAnalysisEqualThoseOfTheSamples)
{
    ASSERT_TRUE(Generate());
    std::uint32_t uChannels = 0;
    const std::vector<float> samples = wavtest::ReadSamples(m_wav, uChannels);
    ASSERT_EQ(uChannels, k_uChannels);

    WavAnalysisEngine engine(WavAnalysisEngine::DataTypeMask_All);
    engine.SetSource(m_source, false);
    ASSERT_TRUE(engine.Load(0));
    EXPECT_EQ(engine.GetChannelCount(), k_uChannels);
    EXPECT_EQ(engine.GetFrameCount(), k_uFrames);
    EXPECT_EQ(engine.GetSampleRate(), k_uRate);
    auto* pPeaks = static_cast<WavPeakAnalysis*>(engine.GetDataAnalysis(WavDataAnalysis::DataType_Peaks));
    ASSERT_NE(pPeaks, nullptr);

    constexpr std::uint32_t B = WavPeakAnalysis::k_uBlockFrames;
    struct Case
    {
        std::uint32_t uFirst, uEnd;       // asked
        std::uint32_t uFromS, uToS;       // the frames whose samples the answer stands for (from its block)
    } const cases[] = {
        {0, k_uFrames, 0, k_uFrames},                        // whole file, every level
        {2 * B, 5 * B, 2 * B, 5 * B},                        // aligned, just above the finest range
        {3 * B, 1000 * B, 3 * B, 1000 * B},                  // aligned, through coarser levels
        {17 * B, 18 * B + 129, 17 * B, 21 * B},              // unaligned end: whole blocks touched
        {100, 100 + 129, 64, 256},                           // unaligned both ends
        {k_uFrames - 300, k_uFrames + 5000, k_uFrames - 300, k_uFrames}, // frames past the end count nothing
    };
    auto check = [&](std::uint32_t in_uFirst, std::uint32_t in_uEnd, std::uint32_t in_uFromS, std::uint32_t in_uToS) {
        SCOPED_TRACE(testing::Message() << in_uFirst << ".." << in_uEnd);
        const Extremes expected = FromSamples(samples, uChannels, in_uFromS, in_uToS);
        std::vector<float> max(uChannels, -2.0f), min(uChannels, 2.0f);
        ASSERT_TRUE(pPeaks->GetPeaks(in_uFirst, in_uEnd, max.data(), min.data()));
        EXPECT_EQ(max, expected.max);
        EXPECT_EQ(min, expected.min);
    };
    for (const Case& c : cases)
        check(c.uFirst, c.uEnd, c.uFromS / B * B, c.uToS);

    // Ranges of every length and alignment, as the columns of views at any zoom.
    std::uint32_t uState = 7;
    for (int i = 0; i < 300; ++i)
    {
        uState = uState * 1664525u + 1013904223u;
        const std::uint32_t uFirst = (uState >> 8) % k_uFrames;
        uState = uState * 1664525u + 1013904223u;
        const std::uint32_t uLength = WavPeakAnalysis::k_uFinestRange + 1 + (uState >> 8) % (1u << (i % 17));
        const std::uint32_t uEnd = uFirst + uLength;
        const std::uint32_t uToS = std::min((uEnd + B - 1) / B * B, k_uFrames);
        check(uFirst, uEnd, uFirst / B * B, uToS);
    }
}

TEST_F(WavAnalysisEngineTest, PeaksDeclineWhatTheBlocksCannotStandFor)
{
    WavAnalysisEngine engine(WavAnalysisEngine::DataTypeMask_Peaks);
    engine.SetSource(m_source, true);
    ASSERT_TRUE(engine.Load(0));
    auto* pPeaks = static_cast<WavPeakAnalysis*>(engine.GetDataAnalysis(WavDataAnalysis::DataType_Peaks));
    ASSERT_NE(pPeaks, nullptr);
    EXPECT_EQ(engine.GetDataAnalysis(WavDataAnalysis::DataType_Hdr), nullptr); // not in the mask

    const std::pair<std::uint32_t, std::uint32_t> declined[] = {
        {0, WavPeakAnalysis::k_uFinestRange}, // zoomed in: samples are read instead
        {500, 500},                           // empty
        {900, 100},                           // reversed
        {k_uFrames, k_uFrames + 1000},        // past the end
    };
    for (const auto& [uFirst, uEnd] : declined)
    {
        std::vector<float> max(k_uChannels, 7.0f), min(k_uChannels, -7.0f);
        EXPECT_FALSE(pPeaks->GetPeaks(uFirst, uEnd, max.data(), min.data())) << uFirst << ".." << uEnd;
        EXPECT_EQ(max, std::vector<float>(k_uChannels, 7.0f));
        EXPECT_EQ(min, std::vector<float>(k_uChannels, -7.0f));
    }

    // The caller's values count: an answer only raises and lowers them.
    std::vector<float> max(k_uChannels, 7.0f), min(k_uChannels, -7.0f);
    EXPECT_TRUE(pPeaks->GetPeaks(0, 1000, max.data(), min.data()));
    EXPECT_EQ(max, std::vector<float>(k_uChannels, 7.0f));

    pPeaks->Clear();
    EXPECT_FALSE(pPeaks->GetPeaks(0, 1000, max.data(), min.data()));
}

TEST_F(WavAnalysisEngineTest, MissingDataIsNotLoadedUnlessAnalysedInMemory)
{
    WavAnalysisEngine engine(WavAnalysisEngine::DataTypeMask_All);
    engine.SetSource(m_source, false);
    EXPECT_FALSE(engine.Load(0));
    EXPECT_FALSE(engine.IsLoaded());
    EXPECT_EQ(engine.GetFrameCount(), 0u);
    EXPECT_EQ(engine.GetChannelCount(), 0u);
    EXPECT_EQ(engine.GetDataAnalysis(WavDataAnalysis::DataType_Peaks), nullptr);
    EXPECT_EQ(engine.GetDataAnalysis(WavDataAnalysis::DataType_Hdr), nullptr);

    engine.SetSource(m_source, true);
    EXPECT_TRUE(engine.Load(0));
    EXPECT_EQ(engine.GetFrameCount(), k_uFrames);
    EXPECT_NE(engine.GetDataAnalysis(WavDataAnalysis::DataType_Hdr), nullptr);
    EXPECT_FALSE(std::filesystem::exists(m_data)); // analysed, not stored

    // A missing file or an empty path is never loaded.
    engine.SetSource(wavtest::Wide(m_dir.Sub("missing.wav")), true);
    EXPECT_FALSE(engine.Load(0));
    engine.SetSource(L"", true);
    EXPECT_FALSE(engine.Load(0));
    EXPECT_FALSE(engine.ForceGenerateData());
}

TEST_F(WavAnalysisEngineTest, DataFileCarriesTheTimeOfTheFileAndGoesStaleWithIt)
{
    ASSERT_TRUE(wavtest::SetModifiedTime(m_wav, 1000000000));
    ASSERT_TRUE(Generate());
    ASSERT_TRUE(std::filesystem::exists(m_data));
    EXPECT_EQ(za::Path(wavtest::Wide(m_data)).GetLastWriteTime(), 1000000000);

    WavAnalysisEngine engine(WavAnalysisEngine::DataTypeMask_All);
    engine.SetSource(m_source, false);
    EXPECT_TRUE(engine.Load(k_uChannels));
    EXPECT_FALSE(engine.Load(k_uChannels + 1)); // data for another layout

    ASSERT_TRUE(wavtest::SetModifiedTime(m_wav, 1000000100));
    EXPECT_FALSE(engine.Load(0));
}

TEST_F(WavAnalysisEngineTest, DamagedDataFileIsNotLoaded)
{
    ASSERT_TRUE(Generate());
    const auto uSize = std::filesystem::file_size(m_data);
    WavAnalysisEngine engine(WavAnalysisEngine::DataTypeMask_All);
    engine.SetSource(m_source, false);

    std::filesystem::resize_file(m_data, uSize - 3);
    EXPECT_FALSE(engine.Load(0));

    std::ofstream(m_data, std::ios::binary) << "ZWAD garbage";
    EXPECT_FALSE(engine.Load(0));
}

TEST_F(WavAnalysisEngineTest, NarrowerEngineKeepsTheOtherAnalysesOfTheFile)
{
    ASSERT_TRUE(Generate(WavAnalysisEngine::DataTypeMask_All));
    ASSERT_TRUE(Generate(WavAnalysisEngine::DataTypeMask_Hdr));

    WavAnalysisEngine engine(WavAnalysisEngine::DataTypeMask_All);
    engine.SetSource(m_source, false);
    ASSERT_TRUE(engine.Load(0));
    EXPECT_NE(engine.GetDataAnalysis(WavDataAnalysis::DataType_Peaks), nullptr);
    EXPECT_NE(engine.GetDataAnalysis(WavDataAnalysis::DataType_Hdr), nullptr);

    // Data of a type the engine was not asked for does not make it loaded.
    const std::string other = m_dir.Sub("other.wav");
    ASSERT_TRUE(wavtest::WritePcm16(other, k_uRate, 1, wavtest::Noise(5000, 1)));
    WavAnalysisEngine peaksOnly(WavAnalysisEngine::DataTypeMask_Peaks);
    peaksOnly.SetSource(wavtest::Wide(other), false);
    ASSERT_TRUE(peaksOnly.ForceGenerateData());
    WavAnalysisEngine hdrOnly(WavAnalysisEngine::DataTypeMask_Hdr);
    hdrOnly.SetSource(wavtest::Wide(other), false);
    EXPECT_FALSE(hdrOnly.Load(0));
}

TEST_F(WavAnalysisEngineTest, FailedWriteLeavesNoPartialFile)
{
    // A folder where the data file belongs: the analysis runs, the file cannot
    // be put in place.
    std::filesystem::create_directory(m_data);
    WavAnalysisEngine engine(WavAnalysisEngine::DataTypeMask_All);
    engine.SetSource(m_source, false);
    EXPECT_FALSE(engine.ForceGenerateData());
    EXPECT_TRUE(engine.IsLoaded());
    EXPECT_TRUE(std::filesystem::is_directory(m_data));
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"noise.wav", "noise.wav.dvd"}));
}

TEST_F(WavAnalysisEngineTest, UnreadableSourceGivesNoData)
{
    const std::string text = m_dir.Sub("text.wav");
    std::ofstream(text) << "not a wave file";
    WavAnalysisEngine engine(WavAnalysisEngine::DataTypeMask_All);
    engine.SetSource(wavtest::Wide(text), true);
    EXPECT_FALSE(engine.ForceGenerateData());
    EXPECT_FALSE(engine.Load(0));
    EXPECT_FALSE(std::filesystem::exists(text + ".dvd"));
}
