#include "base/fs/FileNameConstants.h"

#include <algorithm>
#include <bit>

#include <gtest/gtest.h>

TEST(FileNameConstants, DottedExtPutsOneFullStopInFrontOfWhateverItIsGiven)
{
    EXPECT_EQ(DVFileExtensions::DottedExt(DVFileExtensions::k_csProjectFile), L".zproj");
    EXPECT_EQ(DVFileExtensions::DottedExt(DVFileExtensions::k_csWorkUnit), L".zwu");
    EXPECT_EQ(DVFileExtensions::DottedExt(CStdStr<wchar_t>()), L".");
    EXPECT_EQ(DVFileExtensions::DottedExt(CStdStr<wchar_t>(L".wav")), L"..wav");
}

TEST(FileNameConstants, CharacterSetsAndSeparators)
{
    EXPECT_EQ(za::InvalidFileNameCharacters(), L":<>*?\"\\/|");
    EXPECT_EQ(za::InvalidPathCharacters(), L"<>*?\"|");
    EXPECT_EQ(za::PathNameSeparator(), L"\\");
    EXPECT_EQ(za::PathAltSeparator(), L"/");
    EXPECT_EQ(za::PathExtensionSeparator(), L".");
    EXPECT_EQ(za::AudioReaderExtensions()[0], L".amb");
    EXPECT_EQ(za::AudioReaderExtensions()[1], L".wav");
    EXPECT_EQ(za::AudioReaderExtensions()[2], L".zem");
}

TEST(FileNameConstants, ReservedDeviceNamesStopAtDigitNine)
{
    const auto& names = za::ReservedDeviceNames();
    ASSERT_EQ(names.size(), 22u);
    EXPECT_EQ(names.front(), L"AUX");
    EXPECT_EQ(names.back(), L"PRN");
    for (const wchar_t* psz : {L"COM0", L"LPT0", L"COM10"})
        EXPECT_EQ(std::find(names.begin(), names.end(), CStdStr<wchar_t>(psz)), names.end()) << psz;
    for (const wchar_t* psz : {L"COM9", L"LPT1", L"NUL", L"CON"})
        EXPECT_NE(std::find(names.begin(), names.end(), CStdStr<wchar_t>(psz)), names.end()) << psz;
}

TEST(FileNameConstants, SpeakerNameLookupTakesTheFirstEntryInTableOrder)
{
    const struct { std::uint32_t mask; const wchar_t* name; } cases[] = {
        {0x8, L"LFE"}, {0x208, L"SL"}, {0x1, L"L"}, {0x6, L"R"}, {0x110, L"BL"},
        {0x100, L"BC"}, {0x20000, L"HBR"}, {0xC0, L""}, {0x0, L""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(za::FindSpeakerChannelName(c.mask), c.name) << std::hex << c.mask;

    // Every entry names one bit, and no bit twice.
    std::uint32_t uSeen = 0;
    for (const auto& entry : za::SpeakerChannelNames())
    {
        EXPECT_EQ(std::popcount(entry.m_uBit), 1);
        EXPECT_EQ(uSeen & entry.m_uBit, 0u);
        uSeen |= entry.m_uBit;
    }
    EXPECT_EQ(za::SpeakerChannelNames().back().m_csName, L"LFE");
}

TEST(FileNameConstants, AmbisonicNamesHaveOneLetterPerChannel)
{
    EXPECT_EQ(za::AmbisonicChannelNames(4), L"WYZX");
    EXPECT_EQ(za::AmbisonicChannelNames(10), L"XXXXXXXXXX");
    EXPECT_EQ(za::AmbisonicChannelNames(16), L"WYZXVTRSUQOMKLNP");
    EXPECT_TRUE(za::AmbisonicChannelNames(0).empty());
    EXPECT_TRUE(za::AmbisonicChannelNames(17).empty());
    for (unsigned u = 1; u <= 16; ++u)
        EXPECT_EQ(za::AmbisonicChannelNames(u).size(), u);
}

TEST(FileNameConstants, StandardMasksMatchTheirChannelCount)
{
    const auto six = za::StandardChannelMasks(6);
    ASSERT_EQ(six.size(), 3u);
    EXPECT_EQ(six[0], 0x60Fu);
    EXPECT_EQ(six[1], 0x633u);
    EXPECT_EQ(six[2], 0x5603u);
    const auto twelve = za::StandardChannelMasks(12);
    ASSERT_EQ(twelve.size(), 3u);
    EXPECT_EQ(twelve[1], twelve[2]); // the duplicate is part of the table
    EXPECT_TRUE(za::StandardChannelMasks(0).empty());
    EXPECT_TRUE(za::StandardChannelMasks(15).empty());

    for (unsigned u = 1; u <= 14; ++u)
    {
        ASSERT_FALSE(za::StandardChannelMasks(u).empty()) << u;
        for (std::uint32_t uMask : za::StandardChannelMasks(u))
            EXPECT_EQ(static_cast<unsigned>(std::popcount(uMask)), u) << std::hex << uMask;
    }
}
