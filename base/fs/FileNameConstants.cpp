#include "base/fs/FileNameConstants.h"

// Other static objects of this library (and every library loaded after it)
// may read the extensions while they are built, so these come first.
#define ZA_EARLY_CONSTANT __attribute__((init_priority(110)))

namespace DVFileExtensions
{
ZA_EARLY_CONSTANT const CStdStr<wchar_t> k_csProjectFile(L"zproj");
ZA_EARLY_CONSTANT const CStdStr<wchar_t> k_csSettings(L"zsettings");
ZA_EARLY_CONSTANT const CStdStr<wchar_t> k_csValidationCache(L"validationcache");
ZA_EARLY_CONSTANT const CStdStr<wchar_t> k_csSoundBankFile(L"bnk");
ZA_EARLY_CONSTANT const CStdStr<wchar_t> k_csSoundBankInfoFile(L"info");
ZA_EARLY_CONSTANT const CStdStr<wchar_t> k_csSoundBankDefFile(L"txt");
ZA_EARLY_CONSTANT const CStdStr<wchar_t> k_csSoundBankMapFile(L"map");
ZA_EARLY_CONSTANT const CStdStr<wchar_t> k_csWorkUnit(L"zwu");
ZA_EARLY_CONSTANT const CStdStr<wchar_t> k_csConvertedFile(L"zem");
ZA_EARLY_CONSTANT const CStdStr<wchar_t> k_csDecodedFile(L"decoded");
ZA_EARLY_CONSTANT const CStdStr<wchar_t> k_csLayoutFile(L"zlayout");
ZA_EARLY_CONSTANT const CStdStr<wchar_t> k_csMainWindowInfoFile(L"zmain");
ZA_EARLY_CONSTANT const CStdStr<wchar_t> k_csCmdLineFile(L"zcmdline");
ZA_EARLY_CONSTANT const CStdStr<wchar_t> k_csCustomProperties(L"zcustomproperties");
ZA_EARLY_CONSTANT const CStdStr<wchar_t> k_csWavAnalysisData(L"dvd");
ZA_EARLY_CONSTANT const CStdStr<wchar_t> k_csZorrinDatFile(L"dat");
ZA_EARLY_CONSTANT const CStdStr<wchar_t> k_csMediaIDFile(L"mediaid");

CStdStr<wchar_t> DottedExt(const CStdStr<wchar_t>& in_csExtension)
{
    CStdStr<wchar_t> csResult(L".");
    csResult.append(in_csExtension);
    return csResult;
}
} // namespace DVFileExtensions

namespace za
{
const std::array<CStdStr<wchar_t>, 3>& AudioReaderExtensions()
{
    static const std::array<CStdStr<wchar_t>, 3> s_aExtensions{
        CStdStr<wchar_t>(L".amb"), CStdStr<wchar_t>(L".wav"), CStdStr<wchar_t>(L".zem")};
    return s_aExtensions;
}

const CStdStr<wchar_t>& InvalidFileNameCharacters()
{
    static const CStdStr<wchar_t> s_cs(L":<>*?\"\\/|");
    return s_cs;
}

const CStdStr<wchar_t>& InvalidPathCharacters()
{
    static const CStdStr<wchar_t> s_cs(L"<>*?\"|");
    return s_cs;
}

const std::array<CStdStr<wchar_t>, 22>& ReservedDeviceNames()
{
    static const std::array<CStdStr<wchar_t>, 22> s_aNames{
        CStdStr<wchar_t>(L"AUX"),  CStdStr<wchar_t>(L"COM1"), CStdStr<wchar_t>(L"COM2"),
        CStdStr<wchar_t>(L"COM3"), CStdStr<wchar_t>(L"COM4"), CStdStr<wchar_t>(L"COM5"),
        CStdStr<wchar_t>(L"COM6"), CStdStr<wchar_t>(L"COM7"), CStdStr<wchar_t>(L"COM8"),
        CStdStr<wchar_t>(L"COM9"), CStdStr<wchar_t>(L"CON"),  CStdStr<wchar_t>(L"LPT1"),
        CStdStr<wchar_t>(L"LPT2"), CStdStr<wchar_t>(L"LPT3"), CStdStr<wchar_t>(L"LPT4"),
        CStdStr<wchar_t>(L"LPT5"), CStdStr<wchar_t>(L"LPT6"), CStdStr<wchar_t>(L"LPT7"),
        CStdStr<wchar_t>(L"LPT8"), CStdStr<wchar_t>(L"LPT9"), CStdStr<wchar_t>(L"NUL"),
        CStdStr<wchar_t>(L"PRN")};
    return s_aNames;
}

const CStdStr<wchar_t>& PathNameSeparator()
{
    static const CStdStr<wchar_t> s_cs(L"\\");
    return s_cs;
}

const CStdStr<wchar_t>& PathAltSeparator()
{
    static const CStdStr<wchar_t> s_cs(L"/");
    return s_cs;
}

const CStdStr<wchar_t>& PathExtensionSeparator()
{
    static const CStdStr<wchar_t> s_cs(L".");
    return s_cs;
}

const std::array<SpeakerChannelName, 16>& SpeakerChannelNames()
{
    static const std::array<SpeakerChannelName, 16> s_aNames{{
        {0x1, CStdStr<wchar_t>(L"L")},
        {0x2, CStdStr<wchar_t>(L"R")},
        {0x4, CStdStr<wchar_t>(L"C")},
        {0x10, CStdStr<wchar_t>(L"BL")},
        {0x20, CStdStr<wchar_t>(L"BR")},
        {0x200, CStdStr<wchar_t>(L"SL")},
        {0x400, CStdStr<wchar_t>(L"SR")},
        {0x100, CStdStr<wchar_t>(L"BC")},
        {0x800, CStdStr<wchar_t>(L"T")},
        {0x1000, CStdStr<wchar_t>(L"HFL")},
        {0x2000, CStdStr<wchar_t>(L"HFC")},
        {0x4000, CStdStr<wchar_t>(L"HFR")},
        {0x8000, CStdStr<wchar_t>(L"HBL")},
        {0x10000, CStdStr<wchar_t>(L"HBC")},
        {0x20000, CStdStr<wchar_t>(L"HBR")},
        {0x8, CStdStr<wchar_t>(L"LFE")},
    }};
    return s_aNames;
}

const CStdStr<wchar_t>& FindSpeakerChannelName(std::uint32_t in_uMask)
{
    for (const SpeakerChannelName& entry : SpeakerChannelNames())
    {
        if (entry.m_uBit & in_uMask)
            return entry.m_csName;
    }
    static const CStdStr<wchar_t> s_csNone;
    return s_csNone;
}

const CStdStr<wchar_t>& AmbisonicChannelNames(unsigned in_uChannels)
{
    static const std::array<CStdStr<wchar_t>, 17> s_aNames{
        CStdStr<wchar_t>(),
        CStdStr<wchar_t>(L"W"),
        CStdStr<wchar_t>(L"WY"),
        CStdStr<wchar_t>(L"WYX"),
        CStdStr<wchar_t>(L"WYZX"),
        CStdStr<wchar_t>(L"WYXVU"),
        CStdStr<wchar_t>(L"WYZXVU"),
        CStdStr<wchar_t>(L"WYXVUQP"),
        CStdStr<wchar_t>(L"WYZXVUQP"),
        CStdStr<wchar_t>(L"WYZXVTRSU"),
        CStdStr<wchar_t>(L"XXXXXXXXXX"),
        CStdStr<wchar_t>(L"WYZXVTRSUQP"),
        CStdStr<wchar_t>(L"XXXXXXXXXXXX"),
        CStdStr<wchar_t>(L"XXXXXXXXXXXXX"),
        CStdStr<wchar_t>(L"XXXXXXXXXXXXXX"),
        CStdStr<wchar_t>(L"XXXXXXXXXXXXXXX"),
        CStdStr<wchar_t>(L"WYZXVTRSUQOMKLNP")};
    return in_uChannels < s_aNames.size() ? s_aNames[in_uChannels] : s_aNames[0];
}

std::span<const std::uint32_t> StandardChannelMasks(unsigned in_uChannels)
{
    static constexpr std::uint32_t s_a1[] = {0x4, 0x8};
    static constexpr std::uint32_t s_a2[] = {0xC, 0x3};
    static constexpr std::uint32_t s_a3[] = {0xB, 0x7};
    static constexpr std::uint32_t s_a4[] = {0xF, 0x603};
    static constexpr std::uint32_t s_a5[] = {0x60B, 0x607};
    static constexpr std::uint32_t s_a6[] = {0x60F, 0x633, 0x5603};
    static constexpr std::uint32_t s_a7[] = {0x63B, 0x637, 0x5607};
    static constexpr std::uint32_t s_a8[] = {0x63F, 0x2D603, 0x560F};
    static constexpr std::uint32_t s_a9[] = {0x2D607, 0x5637};
    static constexpr std::uint32_t s_a10[] = {0x2D60F, 0x2DE07, 0x563F};
    static constexpr std::uint32_t s_a11[] = {0x2DE0F, 0x2FE07, 0x2D637};
    static constexpr std::uint32_t s_a12[] = {0x2FE0F, 0x2D63F, 0x2D63F};
    static constexpr std::uint32_t s_a13[] = {0x2FE37};
    static constexpr std::uint32_t s_a14[] = {0x2FE3F};
    static constexpr std::span<const std::uint32_t> s_aLists[] = {
        {},    s_a1,  s_a2,  s_a3,  s_a4,  s_a5,  s_a6,  s_a7,
        s_a8,  s_a9,  s_a10, s_a11, s_a12, s_a13, s_a14};
    return in_uChannels < std::size(s_aLists) ? s_aLists[in_uChannels] : std::span<const std::uint32_t>();
}
} // namespace za
