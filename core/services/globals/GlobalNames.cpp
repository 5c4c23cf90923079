#include "core/services/globals/GlobalNames.h"

#include <atomic>
#include <cmath>
#include <cwchar>

#include "base/strings/AsciiCase.h"
#include "core/project/IUserPreferences.h"
#include "core/services/constants/NameConstantInit.h"

namespace GlobalPropNames
{
ZORRIN_NAME_CONSTANT_INIT const ROString CurrentPlatform("CurrentPlatform");
ZORRIN_NAME_CONSTANT_INIT const ROString CurrentLanguageID("CurrentLanguageID");
ZORRIN_NAME_CONSTANT_INIT const ROString LockUIUpdate("LockUIUpdate");
ZORRIN_NAME_CONSTANT_INIT const ROString ZorrinRunningMode("ZorrinRunningMode");
ZORRIN_NAME_CONSTANT_INIT const ROString CommandLineZaapiWampPort("CommandLineZaapiWampPort");
ZORRIN_NAME_CONSTANT_INIT const ROString CommandLineZaapiHttpPort("CommandLineZaapiHttpPort");
ZORRIN_NAME_CONSTANT_INIT const ROString CommandLineZaapiWampMaxClients("CommandLineZaapiWampMaxClients");
ZORRIN_NAME_CONSTANT_INIT const ROString CommandLineZaapiHttpMaxClients("CommandLineZaapiHttpMaxClients");
ZORRIN_NAME_CONSTANT_INIT const ROString CommandLineZaapiAllowedAddr("CommandLineZaapiAllowedAddr");
ZORRIN_NAME_CONSTANT_INIT const ROString CommandLineZaapiAllowedOrigin("CommandLineZaapiAllowedOrigin");
ZORRIN_NAME_CONSTANT_INIT const ROString EnableZaapi("EnableZaapi");
} // namespace GlobalPropNames

namespace SharedNames
{
ZORRIN_NAME_CONSTANT_INIT const ROString Markers("Markers");
ZORRIN_NAME_CONSTANT_INIT const ROString Empty;
const double k_dLn2 = std::log(2.0);
} // namespace SharedNames

namespace
{
CStdStr<wchar_t> AsciiLowerText(const CStdStr<wchar_t>& in_text)
{
    CStdStr<wchar_t> lower(in_text);
    for (wchar_t& c : lower)
        c = za::AsciiLower(c);
    return lower;
}

UserPrefNames::PrefDefaults MakeDefaults(std::initializer_list<std::pair<const char*, double>> in_reals,
                                         std::initializer_list<std::pair<const char*, std::uint32_t>> in_dwords)
{
    UserPrefNames::PrefDefaults defaults;
    for (const auto& [szKey, value] : in_reals)
        defaults.emplace(ROString(szKey), za::Variant(value));
    for (const auto& [szKey, value] : in_dwords)
        defaults.emplace(ROString(szKey), za::Variant(value));
    return defaults;
}

// Out of range until the preference is first read.
std::atomic<int> s_displayMiddleC{-1};
} // namespace

const wchar_t* UserPrefNames::ListModeText(int in_listMode)
{
    return in_listMode == 1 ? L"Flat" : L"Tree";
}

const UserPrefNames::PrefDefaults& UserPrefNames::GetLoudnessMeterDefaults()
{
    static const PrefDefaults s_defaults = MakeDefaults(
        {{"LoudnessTarget", -23.0}, {"LoudnessTargetRange", 2.0}, {"LoudnessTargetExtendedRange", 5.0}},
        {{"Scale", 1u}, {"Unit", 0u}});
    return s_defaults;
}

const UserPrefNames::PrefDefaults& UserPrefNames::GetMeterDefaults()
{
    static const PrefDefaults s_defaults = MakeDefaults({{"Attack", 0.0},
                                                         {"Hold", 0.0},
                                                         {"Release", 0.1},
                                                         {"VolumeTarget1", -60.0},
                                                         {"VolumeTarget2", -30.0},
                                                         {"VolumeTarget3", -16.0},
                                                         {"VolumeTarget4", -8.0},
                                                         {"VolumeTarget5", -4.0},
                                                         {"VolumeTarget6", 0.0}},
                                                        {});
    return s_defaults;
}

bool FileSystemNames::IsOriginalFileExtension(const CStdStr<wchar_t>& in_extension)
{
    const CStdStr<wchar_t> lower = AsciiLowerText(in_extension);
    return lower == k_szOriginalFileExtAmb || lower == k_szOriginalFileExtMidi || lower == k_szOriginalFileExtWav;
}

const std::vector<CStdStr<wchar_t>>& FileSystemNames::GetNewProjectLanguages()
{
    static const std::vector<CStdStr<wchar_t>> s_languages = {L"English(US)", L"SFX", L"External", L"Mixed"};
    return s_languages;
}

bool FileSystemNames::IsInternalLanguage(const CStdStr<wchar_t>& in_name)
{
    return in_name == L"SFX" || in_name == L"Mixed" || in_name == L"External";
}

bool ObjectNameChars::IsValidName(const CStdStr<wchar_t>& in_name)
{
    return in_name.find_first_of(k_szInvalidNameChars) == CStdStr<wchar_t>::npos;
}

CStdStr<wchar_t> MidiNoteNames::GetNoteName(int in_note, int in_displayMiddleC)
{
    static const wchar_t* const s_pitchClasses[] = {L"C",  L"C#", L"D",  L"D#", L"E",  L"F",
                                                     L"F#", L"G",  L"G#", L"A",  L"A#", L"B"};
    const int note = in_note < 0 ? 0 : (in_note > 127 ? 127 : in_note);
    const int middleC = in_displayMiddleC < 0 || in_displayMiddleC > 2 ? 1 : in_displayMiddleC;
    wchar_t buffer[16];
    std::swprintf(buffer, 16, L"%d", note / 12 + middleC - 2);
    return CStdStr<wchar_t>(s_pitchClasses[note % 12]) + buffer;
}

CStdStr<wchar_t> MidiNoteNames::GetNoteName(int in_note)
{
    int middleC = s_displayMiddleC.load();
    if (middleC < 0 || middleC > 2)
    {
        middleC = 1;
        if (IUserPreferences* pPrefs = IUserPreferences::Get())
        {
            const CStdStr<wchar_t> text = pPrefs->GetString(UserPrefNames::k_szMidi, UserPrefNames::k_szDisplayMiddleC, L"1");
            if (text == L"0" || text == L"1" || text == L"2")
                middleC = text[0] - L'0';
        }
        s_displayMiddleC = middleC;
    }
    return GetNoteName(in_note, middleC);
}

void MidiNoteNames::SetDisplayMiddleC(int in_displayMiddleC)
{
    s_displayMiddleC = in_displayMiddleC;
    if (IUserPreferences* pPrefs = IUserPreferences::Get())
    {
        wchar_t buffer[16];
        std::swprintf(buffer, 16, L"%d", in_displayMiddleC);
        pPrefs->SetString(UserPrefNames::k_szMidi, UserPrefNames::k_szDisplayMiddleC, buffer);
    }
}

const std::vector<std::pair<CStdStr<wchar_t>, CStdStr<wchar_t>>>& DocumentationNames::GetSupportedLanguages()
{
    static const std::vector<std::pair<CStdStr<wchar_t>, CStdStr<wchar_t>>> s_languages = {
        {L"en", L"English"}, {L"ja", L"Japanese"}, {L"zh", L"Simplified Chinese"}, {L"ko", L"Korean"}};
    return s_languages;
}

CStdStr<wchar_t> DocumentationNames::ChooseDefaultLanguage(const CStdStr<wchar_t>& in_userCode,
                                                           const CStdStr<wchar_t>& in_systemCode)
{
    for (const CStdStr<wchar_t>* pCode : {&in_userCode, &in_systemCode})
        for (const auto& [code, name] : GetSupportedLanguages())
            if (code == *pCode)
                return code;
    return k_szFallbackLanguage;
}

const std::vector<std::pair<CStdStr<wchar_t>, int>>& SharedNames::GetDefaultBindingGroups()
{
    static const std::vector<std::pair<CStdStr<wchar_t>, int>> s_groups = {
        {L"Global", 0}, {L"Current Selection", 4}, {L"View Groups", 3}};
    return s_groups;
}
