#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "base/strings/StdStr.h"

// Extensions of the product's own files, without their dot. Every library
// compares file names against these, so they are built before any other
// static object of this library and never change afterwards.
namespace DVFileExtensions
{
extern const CStdStr<wchar_t> k_csProjectFile;        // "zproj"
extern const CStdStr<wchar_t> k_csSettings;           // "zsettings"
extern const CStdStr<wchar_t> k_csValidationCache;    // "validationcache"
extern const CStdStr<wchar_t> k_csSoundBankFile;      // "bnk"
extern const CStdStr<wchar_t> k_csSoundBankInfoFile;  // "info"
extern const CStdStr<wchar_t> k_csSoundBankDefFile;   // "txt"
extern const CStdStr<wchar_t> k_csSoundBankMapFile;   // "map"
extern const CStdStr<wchar_t> k_csWorkUnit;           // "zwu"
extern const CStdStr<wchar_t> k_csConvertedFile;      // "zem"
extern const CStdStr<wchar_t> k_csDecodedFile;        // "decoded"
extern const CStdStr<wchar_t> k_csLayoutFile;         // "zlayout"
extern const CStdStr<wchar_t> k_csMainWindowInfoFile; // "zmain"
extern const CStdStr<wchar_t> k_csCmdLineFile;        // "zcmdline"
extern const CStdStr<wchar_t> k_csCustomProperties;   // "zcustomproperties"
extern const CStdStr<wchar_t> k_csWavAnalysisData;    // "dvd"
extern const CStdStr<wchar_t> k_csZorrinDatFile;      // "dat"
extern const CStdStr<wchar_t> k_csMediaIDFile;        // "mediaid"

// "." followed by the extension as given: no check for a dot already there,
// so "" gives "." and ".x" gives "..x".
CStdStr<wchar_t> DottedExt(const CStdStr<wchar_t>& in_csExtension);
} // namespace DVFileExtensions

// The tables below are for this library's own path, file and channel code.
// Each accessor returns a constant built on first use (safe from any static
// initialiser and any thread) that lives until the library unloads.
namespace za
{
// ".amb", ".wav", ".zem" (with their dot), in the order the audio reader
// factory compares them.
const std::array<CStdStr<wchar_t>, 3>& AudioReaderExtensions();

// The nine characters a single file name may not hold: : < > * ? " \ / |
const CStdStr<wchar_t>& InvalidFileNameCharacters();

// The six characters a whole path may not hold: < > * ? " |
// (colon and separators are allowed, so "C:\a\b" passes).
const CStdStr<wchar_t>& InvalidPathCharacters();

// "AUX", "COM1".."COM9", "CON", "LPT1".."LPT9", "NUL", "PRN" in that order.
const std::array<CStdStr<wchar_t>, 22>& ReservedDeviceNames();

// One-character texts: "\" (the separator paths write), "/" (also read as a
// separator) and "." (before an extension).
const CStdStr<wchar_t>& PathNameSeparator();
const CStdStr<wchar_t>& PathAltSeparator();
const CStdStr<wchar_t>& PathExtensionSeparator();

struct SpeakerChannelName
{
    std::uint32_t m_uBit;   // one speaker bit of a channel mask
    CStdStr<wchar_t> m_csName;
};

// The 16 speaker names in display order (not bit order): L R C BL BR SL SR
// BC T HFL HFC HFR HBL HBC HBR, LFE last.
const std::array<SpeakerChannelName, 16>& SpeakerChannelNames();

// Name of the first entry of SpeakerChannelNames whose bit is set in the
// mask (0x208 gives "SL", not "LFE"); the empty text when none is.
const CStdStr<wchar_t>& FindSpeakerChannelName(std::uint32_t in_uMask);

// Channel letters of an ambisonic layout of 1 to 16 channels (4 gives
// "WYZX"; counts that form no layout give that many "X"); the empty text
// for 0 and counts above 16.
const CStdStr<wchar_t>& AmbisonicChannelNames(unsigned in_uChannels);

// The standard speaker masks offered for a channel count of 1 to 14, in
// table order, duplicates kept; an empty span for any other count.
std::span<const std::uint32_t> StandardChannelMasks(unsigned in_uChannels);
} // namespace za
