// The effective trim region, loop, crossfade, fades and start position of an audio-file source,
// the sample rate a conversion uses, and the reset of all of them.
#include <gtest/gtest.h>

#include "audiofiles/SourceHelpersTestSupport.h"
#include "core/audiofiles/AudioSourceTiming.h"

namespace
{
using namespace shtest;
namespace ash = AudioSourcesHelpers;

class SourceTiming : public SourceHelpersFixture
{
protected:
    std::pair<double, double> Trim()
    {
        std::pair<double, double> region{-1.0, -1.0};
        ash::GetTrimValues(m_source.Get(), GUID{}, region.first, region.second);
        return region;
    }
    std::pair<double, double> Loop()
    {
        std::pair<double, double> loop{-1.0, -1.0};
        ash::GetLoopValues(m_source.Get(), GUID{}, loop.first, loop.second);
        return loop;
    }
};
} // namespace

TEST_F(SourceTiming, TheTrimRegionKeepsInsideTheFile)
{
    UseFile("two.wav", Silence(2.0));
    struct Case
    {
        double begin, end;
        double B, E;
    };
    const Case cases[] = {
        {-0.001, -0.001, 0.0, 2.0}, // unset: the whole file
        {3.0, -0.001, 2.0, 2.0},    // a begin past the end: empty
        {0.5, 1.5, 0.5, 1.5},
        {0.5, 5.0, 0.5, 2.0},
        {1.5, 0.5, 1.5, 0.5}, // crossed trims are not put in order
    };
    for (const Case& c : cases)
    {
        Load("TrimBegin", c.begin);
        Load("TrimEnd", c.end);
        EXPECT_EQ(Trim(), std::make_pair(c.B, c.E)) << c.begin << " " << c.end;
        EXPECT_DOUBLE_EQ(ash::GetTrimmedDuration(GUID{}, m_source.Get()), c.E - c.B);
    }
    Load("TrimBegin", 0.5);
    Load("TrimEnd", 1.5);
    EXPECT_EQ(ash::ClampToTrim(m_source.Get(), GUID{}, 0.2), 0.5);
    EXPECT_EQ(ash::ClampToTrim(m_source.Get(), GUID{}, 1.7), 1.5);
    EXPECT_EQ(ash::ClampToTrim(m_source.Get(), GUID{}, 1.0), 1.0);
}

TEST_F(SourceTiming, TheLoopComesFromTheFileOrTheOverrideAndStaysInTheRegion)
{
    UseFile("plain.wav", Silence(2.0));
    Load("TrimBegin", 0.5);
    Load("TrimEnd", 1.5);
    EXPECT_EQ(Loop(), std::make_pair(0.5, 1.5)) << "a file without a loop loops the region";

    UseFile("looped.wav", Looped(2.0, 0.25, 1.0));
    EXPECT_EQ(Loop(), std::make_pair(0.5, 1.0)) << "the file's loop, clamped to the region";

    Load("OverrideWavLoop", za::Variant(true));
    Load("LoopBegin", 0.2);
    Load("LoopEnd", 1.8);
    EXPECT_EQ(Loop(), std::make_pair(0.5, 1.5));
    Load("LoopBegin", -0.001);
    Load("LoopEnd", 1.25);
    EXPECT_EQ(Loop(), std::make_pair(0.5, 1.25));
}

TEST_F(SourceTiming, TheCrossfadeIsLimitedByTheLoopAndTheRoomAroundIt)
{
    UseFile("two.wav", Silence(2.0));
    Load("LoopBegin", 0.05);
    Load("LoopEnd", 1.5);
    Load("CrossfadeDuration", 200.0);
    EXPECT_EQ(ash::GetCrossfadeDuration(m_source.Get(), GUID{}), 0.0) << "no loop override";
    Load("OverrideWavLoop", za::Variant(true));
    EXPECT_DOUBLE_EQ(ash::GetCrossfadeDuration(m_source.Get(), GUID{}), 0.1) << "0.05 s before the loop";
    Load("LoopBegin", 0.5);
    EXPECT_DOUBLE_EQ(ash::GetCrossfadeDuration(m_source.Get(), GUID{}), 0.2);
    Load("LoopEnd", 0.6);
    EXPECT_DOUBLE_EQ(ash::GetCrossfadeDuration(m_source.Get(), GUID{}), 0.1) << "the loop's length";
    Load("CrossfadeDuration", 0.0);
    EXPECT_EQ(ash::GetCrossfadeDuration(m_source.Get(), GUID{}), 0.0);

    // The export values move the loop by half the crossfade.
    Load("TrimBegin", 0.25);
    Load("TrimEnd", 1.75);
    Load("LoopEnd", 1.5);
    Load("CrossfadeDuration", 100.0);
    double loopStart = 0.0, loopEndToTrimEnd = 0.0, trimBegin = 0.0, trimmedAtEnd = 0.0;
    ash::GetTrimLoopInfoForExport(m_source.Get(), GUID{}, loopStart, loopEndToTrimEnd, trimBegin, trimmedAtEnd);
    EXPECT_DOUBLE_EQ(loopStart, 0.25 + 0.05);
    EXPECT_DOUBLE_EQ(loopEndToTrimEnd, 0.25 - 0.05);
    EXPECT_EQ(trimBegin, 0.25);
    EXPECT_EQ(trimmedAtEnd, 0.25);
}

TEST_F(SourceTiming, FadesAndTheStartPositionKeepInsideTheFile)
{
    UseFile("two.wav", Silence(2.0));
    Load("TrimBegin", 0.5);
    Load("FadeInDuration", 5.0);
    Load("FadeOutDuration", 0.25);
    double fadeIn = 0.0, fadeOut = 0.0;
    ash::GetFadeInOutDurations(m_source.Get(), GUID{}, fadeIn, fadeOut);
    EXPECT_EQ(fadeIn, 1.5) << "longer than the region: the region";
    EXPECT_EQ(fadeOut, 0.25);

    for (const auto& [set, read] : std::vector<std::pair<double, double>>{{-5.0, 0.0}, {700.0, 700.0}, {9000.0, 2000.0}})
    {
        m_source->SetPlayCursor(set, false);
        double position = -1.0;
        ash::GetStartPos(m_source.Get(), GUID{}, position);
        EXPECT_EQ(position, read) << set;
    }
    ash::SetStartPos(m_source.Get(), GUID{}, 9000.0);
    EXPECT_EQ(m_source->GetPlayCursor(), 2000.0) << "clamped to the trim end";
}

TEST_F(SourceTiming, TheSampleRateKeepsToTheConversionRangeAndTheCodecs)
{
    StartPlugins(R"(<PluginModule><ConversionPlugin Name="Narrow" CompanyID="0" PluginID="3"><UIRestrictions>)"
                 R"(<R Type="SampleRate"><Restriction><Range Type="int32"><Min>8000</Min><Max>32000</Max></Range>)"
                 R"(</Restriction></R></UIRestrictions></ConversionPlugin></PluginModule>)");
    constexpr std::uint32_t kNarrow = 0x30001u;
    const std::uint32_t cases[][3] = {
        // plug-in, asked, used
        {0, 96000, 48000},
        {0, 100, 300},
        {0, 22050, 22050},
        {0x10001u, 96000, 48000}, // a codec without restriction
        {kNarrow, 44100, 32000},
        {kNarrow, 100, 8000},
        {kNarrow, 22050, 22050},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ash::ValidateSampleRate(m_pc, c[0], c[1]), c[2]) << c[0] << " " << c[1];
}

TEST_F(SourceTiming, ResetPutsBackEveryTimingValueInOneStep)
{
    UseFile("two.wav", Silence(2.0));
    Load("TrimBegin", 0.5);
    Load("TrimEnd", 1.5);
    Load("OverrideWavLoop", za::Variant(true));
    Load("LoopBegin", 0.75);
    Load("CrossfadeDuration", 50.0);
    Load("FadeOutDuration", 0.25);
    Load("FadeInShape", za::Variant(std::int16_t{4}));

    ash::ResetProperties(m_source.Get(), GUID{});
    for (const char* name : {"TrimBegin", "TrimEnd", "LoopBegin", "LoopEnd"})
        EXPECT_EQ(Double(name), -0.001) << name;
    for (const char* name : {"OverrideWavLoop", "CrossfadeDuration", "FadeOutDuration"})
        EXPECT_EQ(Double(name), 0.0) << name;
    EXPECT_EQ(Double("FadeInShape"), 1.0);
    EXPECT_EQ(UndoNames(), std::vector<std::string>{"Reset Audio Source"});
}

TEST_F(SourceTiming, LoopPointsAreFixedWhereTheOwnerLoopsOnThePlatform)
{
    const auto* pFile = static_cast<const IManagedFile*>(static_cast<const AudioSourceManagedFile*>(m_source.Get()));
    EXPECT_FALSE(ash::NeedFixLoopPoints(pFile, m_pc)) << "no parent";
    EXPECT_FALSE(ash::NeedFixLoopPoints(nullptr, m_pc));

    m_classes.Declare(mtest::ClassIdOf<ZObjectType_Sound>(),
                      R"(<Property Name="IsLoopingEnabled" Type="bool" SupportLink="true"><DefaultValue>false</DefaultValue></Property>)");
    CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"Sound");
    ASSERT_TRUE(sound->AddChild(m_source.Get()));
    EXPECT_FALSE(ash::NeedFixLoopPoints(pFile, m_pc));
    const PropertyDescriptor pcLooping(m_pc, ROString("IsLoopingEnabled"));
    sound->SetLinked(pcLooping, false);
    ASSERT_TRUE(sound->SetValue(pcLooping, za::Variant(true)));
    EXPECT_TRUE(ash::NeedFixLoopPoints(pFile, m_pc)) << "looping on that platform";
    EXPECT_FALSE(ash::NeedFixLoopPoints(pFile, m_mac));
    sound->RemoveChild(m_source.Get());

    CSmartPtr<IZObject> track = Create(ZObjectType_MusicTrack, L"Track");
    ASSERT_TRUE(track->AddChild(m_source.Get()));
    EXPECT_TRUE(ash::NeedFixLoopPoints(pFile, m_mac)) << "a music track always";
    track->RemoveChild(m_source.Get());
}
