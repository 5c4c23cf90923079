#pragma once
// The parsed command line of one run. The parser (CCommandLine) fills the
// name-keyed fields; the id-keyed ones are filled once a project is loaded.
// The automation API's console operations fill the record themselves.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "base/strings/DvGuid.h"
#include "base/strings/GuidLess.h"
#include "base/strings/NoCaseStringComp.h"
#include "base/strings/StdStr.h"
#include "core/project/SoundBankSettings.h"

class CommandLineParametersLegacy
{
public:
    using GUID = DV::ZorrinAuthoringAPI::DvGuid;
    using NameSet = std::set<CStdStr<wchar_t>, za::NoCaseStringComp>;
    using CommandLineData = SoundBankSettings::CommandLineData;

    enum TabDelimitedOperation : std::int32_t
    {
        TabDelimited_CreateNew = 0,
        TabDelimited_UseExisting = 1,
        TabDelimited_ReplaceExisting = 2,
    };

    // The language id of "SFX" (32-bit FNV-1 of "sfx").
    static constexpr std::uint32_t k_uSfxLanguageId = 0x17705D3E;

    bool m_bValid = false;
    bool m_bHasProjectPath = false;
    CStdStr<wchar_t> m_strProjectPath;
    bool m_bCreateNewProject = false;
    bool m_bLoadProject = false;
    bool m_bGenerateSoundBanks = false;
    bool m_bLumbraServer = false;
    bool m_bZaapiServer = false;
    bool m_bImportDefinitionFile = false;
    bool m_bClearAudioFileCache = false;
    bool m_bGenerateHeaderFile = false;
    bool m_bShowNewProject = false;
    bool m_bDoNotLoadMainWorkUnits = false;
    CStdStr<wchar_t> m_strTitleBarText;
    bool m_bAbortOnLoadIssues = false;
    bool m_bConvertExternalSources = false;
    bool m_bCommandLineOnly = false;
    bool m_bTabDelimitedImport = false;
    TabDelimitedOperation m_eTabDelimitedOperation = TabDelimited_UseExisting;
    std::uint32_t m_uImportLanguageId = k_uSfxLanguageId;
    CStdStr<wchar_t> m_strImportLanguage;
    bool m_bSourceControlEnabled = true;
    bool m_bAudioSourceFromOriginal = false;
    // 0: any client.
    std::int32_t m_nLumbraClientProcessId = 0;
    // Empty when the switch was not given.
    std::optional<std::uint16_t> m_zaapiWampPort;
    std::optional<std::uint16_t> m_zaapiHttpPort;
    std::optional<std::uint8_t> m_zaapiHttpMaxClients;
    std::optional<std::uint8_t> m_zaapiWampMaxClients;
    // Empty keeps the server's own default.
    CStdStr<wchar_t> m_strZaapiAllowedAddr;
    CStdStr<wchar_t> m_strZaapiAllowedOrigin;
    bool m_bAutomationMode = false;
    bool m_bSave = false;
    bool m_bContinueOnError = false;
    bool m_bNoZorrinDat = false;
    bool m_bVerbose = false;
    bool m_bQuiet = false;
    bool m_bNoDecode = false;
    std::vector<std::uint32_t> m_vecLanguageIds;
    std::vector<CStdStr<wchar_t>> m_vecLanguageNames;
    std::vector<GUID> m_vecPlatformGuids;
    std::vector<CStdStr<wchar_t>> m_vecPlatformNames;
    NameSet m_setBanks;
    NameSet m_setDefinitionFiles;
    NameSet m_setTabDelimitedFiles;
    bool m_bSkipLanguages = false;
    bool m_bUseStableGuid = false;
    CStdStr<wchar_t> m_strHeaderFilePath;
    CStdStr<wchar_t> m_strCacheFolder;
    std::map<GUID, CStdStr<wchar_t>, GUIDLess> m_mapBankPaths;
    // The null GUID holds the global opening (pre) and closing (post) steps.
    std::map<GUID, CommandLineData, GUIDLess> m_mapPreGenerateSteps;
    std::map<GUID, CommandLineData, GUIDLess> m_mapPostGenerateSteps;
    std::map<CStdStr<wchar_t>, CStdStr<wchar_t>> m_mapBankPathsByName;
    std::map<CStdStr<wchar_t>, CommandLineData> m_mapPreGenerateStepsByName;
    std::map<CStdStr<wchar_t>, CommandLineData> m_mapPostGenerateStepsByName;
    std::map<GUID, CStdStr<wchar_t>, GUIDLess> m_mapExternalSourcesInput;
    std::map<GUID, CStdStr<wchar_t>, GUIDLess> m_mapExternalSourcesOutput;
    std::vector<GUID> m_vecExternalSourcePlatforms;
    std::vector<CStdStr<wchar_t>> m_vecExternalSourcePlatformNames;
    // One group per "ConvertExternalSources" / "ExternalSourcesOutput".
    std::vector<std::vector<CStdStr<wchar_t>>> m_vecConvertExternalSourcesArgs;
    std::vector<std::vector<CStdStr<wchar_t>>> m_vecExternalSourcesOutputArgs;
    // Error lines, each ending with "\r\n".
    CStdStr<wchar_t> m_strErrors;
    // The current folder when the command line was parsed: relative paths that only name
    // resolution can tell from platform names count from it, since the program changes its
    // current folder before it loads the project. Empty: the current folder.
    CStdStr<wchar_t> m_strStartFolder;

    // Appends the text and "\r\n" to m_strErrors (an empty text adds a bare line end).
    void LogError(const CStdStr<wchar_t>& in_text);

    // Adds the names of a text file (UTF-8, lines split at blanks) to
    // io_names; empty pieces are skipped. When the file cannot be opened, one
    // error line names it and io_names is left as it was.
    void ReadNamesFromFile(const CStdStr<wchar_t>& in_path, NameSet& io_names);

    // --- Once the project is loaded (each called once per record) ---
    // Turns the language names and the import language into ids. An unknown name adds
    // "Unknown language specified in command-line: <name>" and is left out; an unknown import
    // language keeps m_uImportLanguageId. Without a project every name is unknown.
    void ParseLanguageRelatedInformation();
    // Turns the platform names into GUIDs and re-keys the bank paths, the custom steps and the
    // external-source paths by platform GUID. Each unknown platform name adds one line
    // "Unknown platform specified in command-line: <name>" and is left out (and removed from
    // m_vecPlatformNames). A first value of "ConvertExternalSources" or "ExternalSourcesOutput"
    // that names no platform is a path for every platform without its own entry.
    void ParsePlatformRelatedInformation();
    // The GUID of the project's platform of that name (ASCII case ignored); the null GUID, and
    // unless in_bSilent the unknown-platform line, when there is none.
    GUID CheckForValidPlatformGUID(const CStdStr<wchar_t>& in_name, bool in_bSilent);
    const std::vector<GUID>& GetExternalSourcePlatforms() const { return m_vecExternalSourcePlatforms; }
};
