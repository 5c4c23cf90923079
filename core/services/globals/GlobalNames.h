#pragma once
// Names of program-wide state: global properties, the user preferences the library reads and
// writes, fixed folders and files of a project and its caches, original-file extensions, the
// characters object names may not contain, and a few names several components share.
// Built during the library's start; read-only afterwards.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "base/data/Variant.h"
#include "base/strings/ROString.h"
#include "base/strings/StdStr.h"

namespace GlobalPropNames
{
extern const ROString CurrentPlatform;
extern const ROString CurrentLanguageID;
extern const ROString LockUIUpdate;
extern const ROString ZorrinRunningMode;
extern const ROString CommandLineZaapiWampPort;
extern const ROString CommandLineZaapiHttpPort;
extern const ROString CommandLineZaapiWampMaxClients;
extern const ROString CommandLineZaapiHttpMaxClients;
extern const ROString CommandLineZaapiAllowedAddr;
extern const ROString CommandLineZaapiAllowedOrigin;
extern const ROString EnableZaapi;
} // namespace GlobalPropNames

namespace UserPrefNames
{
// Sections ("" is the root) and keys.
inline constexpr const wchar_t* k_szGeneral = L"General";
inline constexpr const wchar_t* k_szAutomaticAddToSourceControl = L"AutomaticAddToSourceControl";
inline constexpr const wchar_t* k_szEnableBackgroundProcessing = L"EnableBackgroundProcessing";
inline constexpr const wchar_t* k_szProjectSourceControlSection = L"General\\<PROJECT>\\Source Control\\";
inline constexpr const wchar_t* k_szSourceControl = L"SourceControl";
inline constexpr const wchar_t* k_szAsyncFileStatusEnabled = L"AsyncFileStatusEnabled";
inline constexpr const wchar_t* k_szDocumentationSource = L"DocumentationSource";
inline constexpr const wchar_t* k_szDocumentationServer = L"DocumentationServer";
inline constexpr const wchar_t* k_szLanguage = L"Language";
inline constexpr const wchar_t* k_szTransport = L"Transport";
inline constexpr const wchar_t* k_szOriginal = L"Original";
inline constexpr const wchar_t* k_szMidi = L"MIDI";
inline constexpr const wchar_t* k_szDisplayMiddleC = L"DisplayMiddleC";
inline constexpr const wchar_t* k_szGenerateSoundBanksSection = L"GenerateSoundBanks\\<PROJECT>";
inline constexpr const wchar_t* k_szSelectedSoundBanks = L"SelectedSoundBanks";
inline constexpr const wchar_t* k_szSelectedPlatforms = L"SelectedPlatforms";
inline constexpr const wchar_t* k_szSelectedLanguages = L"SelectedLanguages";
inline constexpr const wchar_t* k_szListMode = L"ListMode";
inline constexpr const wchar_t* k_szGameProfiling = L"Game Profiling";
inline constexpr const wchar_t* k_szPerformanceGraphSection = L"Game Profiling\\Performance\\Graph\\<PROJECT>\\<PLATFORM>";
inline constexpr const wchar_t* k_szObservableSettings = L"ObservableSettings4";
inline constexpr const wchar_t* k_sz3DGameObjectViewSection = L"Game Profiling\\GameObject\\3DGameObjectViewSettings.2";
inline constexpr const wchar_t* k_szLoudnessMeterSection = L"LoudnessMeterUserPref";
inline constexpr const wchar_t* k_szMeterSection = L"MeterUserPref";
inline constexpr const wchar_t* k_szUserPreferencesInfo = L"UserPreferencesInfo";
inline constexpr const wchar_t* k_szBackupSuffix = L".backup";

// The documentation server used when the preference is absent.
inline constexpr const wchar_t* k_szDefaultDocumentationServer = L"https://docs.zorrin.app";
// Online documentation.
inline constexpr std::uint32_t k_uDefaultDocumentationSource = 1;

// "Flat" for list mode 1, "Tree" for any other mode.
const wchar_t* ListModeText(int in_listMode);

using PrefDefaults = std::map<ROString, za::Variant, ROStringLess>;
// Key to default of the loudness meter and meter preferences.
const PrefDefaults& GetLoudnessMeterDefaults();
const PrefDefaults& GetMeterDefaults();
} // namespace UserPrefNames

namespace FileSystemNames
{
inline constexpr const wchar_t* k_szSFX = L"SFX";
inline constexpr const wchar_t* k_szVoices = L"Voices";
inline constexpr const wchar_t* k_szPlugins = L"Plugins";
inline constexpr const wchar_t* k_szSFXFolder = L"SFX\\";
inline constexpr const wchar_t* k_szVoicesFolder = L"Voices\\";
inline constexpr const wchar_t* k_szPluginsFolder = L"Plugins\\";
inline constexpr const wchar_t* k_szCacheVersionFile = L"CacheVersion";
inline constexpr std::uint32_t k_uCacheVersion = 68;
inline constexpr const wchar_t* k_szConsistencyFile = L"Zorrin.dat";
inline constexpr const wchar_t* k_szSourceControlFolder = L"SourceControl\\";
inline constexpr const wchar_t* k_szSourceControlPluginExt = L".dll";
inline constexpr const wchar_t* k_szInitBankName = L"Init";
inline constexpr const wchar_t* k_szSoundBankStatsFolder = L"SBStat";
inline constexpr const wchar_t* k_szSettingsExt = L".zsettings";

inline constexpr const wchar_t* k_szOriginalFileExtAmb = L".amb";
inline constexpr const wchar_t* k_szOriginalFileExtCaf = L".caf";
inline constexpr const wchar_t* k_szOriginalFileExtWav = L".wav";
inline constexpr const wchar_t* k_szOriginalFileExtMidi = L".mid";
// Whether the extension (with its dot) is ".amb", ".mid" or ".wav", ignoring case; ".caf" is not.
bool IsOriginalFileExtension(const CStdStr<wchar_t>& in_extension);

// The languages of a new project, in order; the first is the default language.
const std::vector<CStdStr<wchar_t>>& GetNewProjectLanguages();
// Whether the language name is "SFX", "Mixed" or "External" (case-sensitive).
bool IsInternalLanguage(const CStdStr<wchar_t>& in_name);
} // namespace FileSystemNames

namespace ObjectNameChars
{
// The characters object names may not contain, in their fixed order.
inline constexpr const wchar_t k_szInvalidNameChars[] = L":<>*?\"\\/|.%";
// Whether the name holds none of them.
bool IsValidName(const CStdStr<wchar_t>& in_name);
} // namespace ObjectNameChars

namespace MidiNoteNames
{
// The name of a note ("C4" for 60 with middle C shown as C4). The note is clamped to 0..127;
// a middle-C setting outside 0..2 is taken as 1.
CStdStr<wchar_t> GetNoteName(int in_note, int in_displayMiddleC);
// The name under the user's "DisplayMiddleC" preference (read once, default 1).
CStdStr<wchar_t> GetNoteName(int in_note);
// Stores the setting in the cache and in the preferences.
void SetDisplayMiddleC(int in_displayMiddleC);
} // namespace MidiNoteNames

namespace DocumentationNames
{
// The supported help languages (code, display name), in order; "en" is the fallback.
const std::vector<std::pair<CStdStr<wchar_t>, CStdStr<wchar_t>>>& GetSupportedLanguages();
inline constexpr const wchar_t* k_szFallbackLanguage = L"en";
// The user's locale code when supported, else the system locale's when supported, else "en".
CStdStr<wchar_t> ChooseDefaultLanguage(const CStdStr<wchar_t>& in_userCode, const CStdStr<wchar_t>& in_systemCode);
} // namespace DocumentationNames

namespace SharedNames
{
extern const ROString Markers;
extern const ROString Empty;
// The binding groups of a new control-surface session with their group kinds, in order.
const std::vector<std::pair<CStdStr<wchar_t>, int>>& GetDefaultBindingGroups();
inline constexpr const wchar_t* k_szSwitchToPlatformPrefix = L"SwitchToPlatform";
// ln 2, for frequency ratios to cents: cents = 1200 * ln(ratio) / ln 2.
extern const double k_dLn2;
} // namespace SharedNames
