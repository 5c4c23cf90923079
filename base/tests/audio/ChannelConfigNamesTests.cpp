#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "base/audio/ChannelConfigNames.h"
#include "base/audio/WaveFormat.h"

namespace
{
DvChannelConfig Standard(std::uint32_t in_uChannels, std::uint32_t in_uMask)
{
    DvChannelConfig config;
    config.SetStandard(in_uChannels, in_uMask);
    return config;
}

DvChannelConfig Ambisonic(std::uint32_t in_uChannels)
{
    DvChannelConfig config;
    config.SetAmbisonic(in_uChannels);
    return config;
}

DvChannelConfig Anonymous(std::uint32_t in_uChannels)
{
    DvChannelConfig config;
    config.SetAnonymous(in_uChannels);
    return config;
}

std::vector<std::wstring> Names(DvChannelConfig in_config)
{
    std::vector<CStdStr<wchar_t>> names{L"stale"};
    StringHelp::ChannelConfigToDisplayNames(in_config, names);
    return std::vector<std::wstring>(names.begin(), names.end());
}

std::wstring ShortName(DvChannelConfig in_config)
{
    CStdStr<wchar_t> name(L"unchanged");
    StringHelp::ChannelConfigDisplayName(in_config, name);
    return name;
}

std::vector<std::wstring> Numbers(unsigned in_uCount)
{
    std::vector<std::wstring> numbers;
    for (unsigned i = 1; i <= in_uCount; ++i)
        numbers.push_back(std::to_wstring(i));
    return numbers;
}
} // namespace

TEST(ChannelConfigNames, NamesConfigurationsAndTheirChannels)
{
    struct Case
    {
        DvChannelConfig config;
        std::wstring shortName;
        std::vector<std::wstring> names;
    };
    const Case cases[] = {
        {Standard(6, 0x60F), L"5.1", {L"L", L"R", L"C", L"SL", L"SR", L"LFE"}},
        {Standard(8, 0x63F), L"7.1", {L"L", L"R", L"C", L"SL", L"SR", L"BL", L"BR", L"LFE"}},
        {Standard(2, 0x3), L"2.0", {L"L", L"R"}},
        {Ambisonic(4), L"4 (Ambisonics)", {L"W", L"Y", L"Z", L"X"}},
        {Ambisonic(10), L"10 (Ambisonics)", std::vector<std::wstring>(10, L"X")},
        {Ambisonic(20), L"20 (Ambisonics)", Numbers(20)},
        {Ambisonic(0), L"0 (Ambisonics)", {}},
        {Anonymous(3), L"3 (Anonymous)", {L"1", L"2", L"3"}},
        {DvChannelConfig(0x302), L"unchanged", {}},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(ShortName(c.config), c.shortName) << std::hex << c.config.Serialize();
        EXPECT_EQ(Names(c.config), c.names) << std::hex << c.config.Serialize();
    }
}

TEST(ChannelConfigNames, LabelsOverrideCandidates)
{
    using StringHelp::GetChannelConfigOverrideString;
    EXPECT_EQ(GetChannelConfigOverrideString(Standard(6, 0x60F), 0), L"5.1 (L,R,C,LFE,SL,SR)");
    EXPECT_EQ(GetChannelConfigOverrideString(Standard(6, 0x60F), 1), L"5.1 (L,C,R,SL,SR,LFE)");
    EXPECT_EQ(GetChannelConfigOverrideString(Ambisonic(4), 0), L"4 (Ambisonics) (AmbiX)");
    EXPECT_EQ(GetChannelConfigOverrideString(Ambisonic(4), 2), L"4 (Ambisonics) (FuMa)");
    EXPECT_EQ(GetChannelConfigOverrideString(Anonymous(3), 0), L"3 (Anonymous)");
    // A mask bit without a speaker name keeps its place between two commas.
    EXPECT_EQ(GetChannelConfigOverrideString(Standard(3, 0x43), 0), L"3.0 (L,R,)");
}

TEST(ChannelConfigNames, ListsOverrideCandidatesForAChannelCount)
{
    constexpr std::int64_t kFilm = std::int64_t(1) << 32;
    constexpr std::int64_t kFuMa = std::int64_t(2) << 32;
    auto candidates = [](unsigned in_uCount) {
        std::vector<std::int64_t> out;
        StringHelp::GetChannelConfigOverridePermutations(in_uCount, out);
        return out;
    };
    auto count = [](const std::vector<std::int64_t>& in_list, std::int64_t in_value) {
        return std::count(in_list.begin(), in_list.end(), in_value);
    };

    EXPECT_EQ(candidates(2), (std::vector<std::int64_t>{0x2, 0xC102, 0x3102, kFuMa | 0x202, 0x202}));

    const auto six = candidates(6);
    EXPECT_EQ(count(six, 0x60F106), 1);
    EXPECT_EQ(count(six, kFilm | 0x60F106), 1);
    EXPECT_EQ(count(six, 0x633106) + count(six, kFilm | 0x633106), 1);
    EXPECT_EQ(count(six, 0x5603106) + count(six, kFilm | 0x5603106), 1);

    EXPECT_EQ(count(candidates(12), 0x2D63F10C), 2);
    EXPECT_EQ(candidates(36), (std::vector<std::int64_t>{36, 0x224}));
    EXPECT_EQ(candidates(15), (std::vector<std::int64_t>{15}));
}

TEST(ChannelConfigFromWaveFormat, DerivesTheConfigurationWord)
{
    const auto kPcm = DvWaveSubFormat::Pcm;
    const auto kAmbi = DvWaveSubFormat::AmbisonicBFormatPcm;
    struct Case
    {
        std::uint16_t uTag;
        std::uint16_t uChannels;
        std::uint32_t uMask;
        DV::ZorrinAuthoringAPI::DvGuid subFormat;
        std::uint32_t uExpected;
    };
    const Case cases[] = {
        {1, 2, 0, kPcm, 0x3102},           // PCM: the default mask of the count
        {1, 6, 0, kPcm, 0x60F106},
        {1, 12, 0, kPcm, 0x00C},           // no default mask: anonymous
        {0xFFFE, 6, 0, kPcm, 0x60F106},    // no mask given
        {0xFFFE, 1, 0x1, kPcm, 0x4101},    // lone front left plays centred
        {0xFFFE, 6, 0x3F, kPcm, 0x60F106}, // back pair without side pair becomes the side pair
        {0xFFFE, 2, 0x7, kPcm, 0x3102},    // mask count differs: default
        {0xFFFE, 4, 0, kAmbi, 0x204},
        {0xFFFE, 25, 0, kAmbi, 0x219},
        {0xFFFE, 10, 0, kAmbi, 0x00A},
    };
    for (const Case& c : cases)
    {
        WAVEFORMATEXTENSIBLE format{};
        format.Format.wFormatTag = c.uTag;
        format.Format.nChannels = c.uChannels;
        format.dwChannelMask = c.uMask;
        format.SubFormat = c.subFormat;
        EXPECT_EQ(za::ChannelConfigFromWaveFormat(format).Serialize(), c.uExpected)
            << c.uChannels << " channels, mask " << std::hex << c.uMask;
    }
}
