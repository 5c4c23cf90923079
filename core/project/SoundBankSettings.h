#pragma once
// The bank generation settings of a run, per platform: the folders of the banks and the id
// header, the custom steps around generation and the external-source folders. Bank generation
// fills the cache once per run from the project (or the user's overrides, or the command line)
// and reads it by platform GUID; while it is empty every look-up gives an empty answer.
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "base/strings/DvGuid.h"
#include "base/strings/GuidLess.h"
#include "base/strings/StdStr.h"

class IZSoundBank;

class SoundBankSettings
{
public:
    using GUID = DV::ZorrinAuthoringAPI::DvGuid;

    // Where a custom step came from. Steps are commands that generation will run: one stored
    // in a shared project (or copied from elsewhere into it) may come from someone the user
    // does not trust, so generation asks before it runs one that the user did not give.
    enum class StepOrigin : std::uint8_t
    {
        Project = 0,      // the project object, shared with everyone who opens the project
        UserSettings = 1, // the user's own per-project settings
        Factory = 2,      // a step file of the installation
        CommandLine = 3,  // typed by the user on the command line
    };

    // A custom step run around bank generation. The steps are kept as data; nothing here runs
    // them or builds a shell text from them.
    struct CommandLineData
    {
        CStdStr<wchar_t> description;
        CStdStr<wchar_t> commandLines;
        // The least trusted origin unless the reader says otherwise.
        StepOrigin origin = StepOrigin::Project;
    };

    // 0: the project's "UseDefaultLanguage" for the current platform (read only); 1 to 11: the
    // stored switches (id header, content files, XML, JSON, one information file per bank,
    // main information file, banks may exceed their size, files named after the banks,
    // maximum attenuation, estimated durations, GUIDs).
    struct Flags
    {
        static constexpr std::size_t k_count = 12;
        // Names bank files by bank name instead of short id.
        static constexpr std::size_t k_useBankNames = 8;

        std::array<bool, k_count> values{};

        bool& operator[](std::size_t in_index) { return values[in_index]; }
        bool operator[](std::size_t in_index) const { return values[in_index]; }
        // The 32-bit FNV-1 hash of flags 1 to 11 as bytes 0 or 1; flag 0 takes no part.
        std::uint32_t ComputeHash() const;
    };

    // 0: the full output folder of a language; 1: the language sub-folder alone; any other
    // value gives an empty path.
    enum SoundBankFilePathType : std::int32_t
    {
        SoundBankFilePathType_Full = 0,
        SoundBankFilePathType_LanguageOnly = 1,
    };

    // The kind of generation bank generation asks for; only 1, 2 and 3 are told apart here.
    enum GenerateType : std::int32_t
    {
        GenerateType_1 = 1,
        GenerateType_2 = 2,
        GenerateType_3 = 3,
    };

    using PathMap = std::map<GUID, CStdStr<wchar_t>, GUIDLess>;
    using StepMap = std::map<GUID, CommandLineData, GUIDLess>;

    SoundBankSettings() = default;
    virtual ~SoundBankSettings() = default;
    SoundBankSettings(const SoundBankSettings&) = default;
    SoundBankSettings& operator=(const SoundBankSettings&) = default;

    // Fills the cache for the platforms (and the null GUID: the global opening and closing
    // steps). Each given value wins over the stored one: a path when it is not empty, a step
    // whenever the map has it. Stored values come from the user's settings where the user
    // overrides them, unless in_bIgnoreUserOverrides. Relative bank and header folders count
    // from the project folder; they end with a separator.
    void CacheStrings(const std::vector<GUID>& in_platforms, bool in_bIgnoreUserOverrides,
                      const CStdStr<wchar_t>* in_pHeaderPath, const PathMap* in_pBankPaths,
                      const StepMap* in_pPreSteps, const StepMap* in_pPostSteps, const PathMap* in_pExternalInputs,
                      const PathMap* in_pExternalOutputs);
    // Empties the cache; whether external sources are converted is kept.
    void ClearStringCache();

    // The flags of the user's settings when the user overrides them (and in_bIgnoreUserOverride
    // is false), else of the project.
    void GetFlags(Flags& out_flags, bool in_bIgnoreUserOverride) const;
    // False before the cache is filled; else whether every platform of the list has a bank
    // folder (true for an empty list).
    bool ArePlatformPathsCached(const std::vector<GUID>& in_platforms) const;
    // The filter mask for the bank content extractor: 4 for type 1, 3 for types 2 and 3, else 7.
    static std::uint32_t GetFalseBankFilterFlags(GenerateType in_type);

    // The cached header folder, created when missing (a failure to create it is not reported).
    CStdStr<wchar_t> GetHeaderFullFilePath() const;
    // Type 0: the platform's bank folder (empty when not cached), then the language's folder
    // unless the language is "SFX"; the folder is created when missing. Type 1: the language's
    // folder alone (empty for "SFX"). Other types: empty.
    CStdStr<wchar_t> GetSoundBankPath(std::uint32_t in_languageId, const GUID& in_platform,
                                      SoundBankFilePathType in_type) const;
    // The same folder followed by the bank's file name: its name or its short id, and ".bnk".
    // Empty for a null bank.
    CStdStr<wchar_t> GetSoundBankPath(IZSoundBank* in_pBank, const GUID& in_platform, std::uint32_t in_languageId,
                                      bool in_bUseNames, SoundBankFilePathType in_type) const;
    // The project file's folder joined with "GeneratedSoundBanks\", absolute.
    static CStdStr<wchar_t> BuildDefaultSoundBankPathFromProjectFullPath(const CStdStr<wchar_t>& in_projectPath);

    // The cached steps; an empty step for a platform without one.
    const CommandLineData& GetPreGenerateCmdLine(const GUID& in_platform) const;
    const CommandLineData& GetPostGenerateCmdLine(const GUID& in_platform) const;
    // The cached external-source paths; empty for a platform without one.
    const CStdStr<wchar_t>& GetExternalSourcesInputPaths(const GUID& in_platform) const;
    const CStdStr<wchar_t>& GetExternalSourcesOutputPaths(const GUID& in_platform) const;
    bool NeedExternalSourcesConversion() const { return m_bConvertExternalSources; }

private:
    CStdStr<wchar_t> LoadHeaderFullFilePath(bool in_bIgnoreUserOverride) const;
    CStdStr<wchar_t> LoadSoundBankPath(const GUID& in_platform, bool in_bIgnoreUserOverride) const;
    CommandLineData LoadPreGenerateCmdLine(const GUID& in_platform, bool in_bIgnoreUserOverride) const;
    CommandLineData LoadPostGenerateCmdLine(const GUID& in_platform, bool in_bIgnoreUserOverride) const;
    // Joins a relative path to the project folder and makes it absolute.
    static void HandleRelativePaths(CStdStr<wchar_t>& io_path);

    CStdStr<wchar_t> m_headerFilePath;
    PathMap m_bankPaths;
    StepMap m_preGenerateSteps;
    StepMap m_postGenerateSteps;
    PathMap m_externalSourcesInputPaths;
    PathMap m_externalSourcesOutputPaths;
    bool m_bCached = false;
    bool m_bConvertExternalSources = true;
};

// The bank file's name without extension: the bank's name when the flags (the user's when the
// user overrides them) name files after banks, else its short id in decimal. Empty for a null
// bank.
CStdStr<wchar_t> GetSoundBankFileBaseName(IZSoundBank* in_pBank);
// Whether the generated file (kind 0 ".xml", 1 ".json", 2 ".bnk"; "SoundbanksInfo" for a null
// bank) in the language folder of the bank manager's settings was last written at the time
// (never for -1, an unknown kind or without the bank manager).
bool IsSoundBankFileUpToDate(std::uint8_t in_kind, IZSoundBank* in_pBank, const SoundBankSettings::GUID& in_platform,
                             std::uint32_t in_languageId, std::int64_t in_timestamp);
