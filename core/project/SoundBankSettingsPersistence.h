#pragma once
// Where the bank generation settings are kept: properties of the project object (shared by
// everyone who opens the project) or, when in_bUser is true, of the user's per-project
// settings; the bank, platform and language selection and the list mode in the user
// preferences; custom steps also as step files (".zcmdline"). Every read answers the declared
// default when nothing is stored, or when no project is open; writes without a project do
// nothing.
#include <cstdint>
#include <vector>

#include "base/data/XmlValidation.h"
#include "base/strings/ROString.h"
#include "core/project/SoundBankSettings.h"

class IZObject;
struct PropertyDescriptor;

namespace SoundBankSettingsPersistence
{
using GUID = SoundBankSettings::GUID;

enum ListMode : std::int32_t
{
    ListMode_Tree = 0,
    ListMode_Flat = 1,
};

// The stored name of flag 1 to 11 ("SoundBankGenerateHeaderFile" ...); empty for 0 and beyond.
ROString GetFlagName(std::size_t in_index);

// Flag 0 is always the project's "UseDefaultLanguage" for the current platform; flags 1 to 11
// come from the chosen object.
void GetFlags(SoundBankSettings::Flags& out_flags, bool in_bUser);
// Writes flags 1 to 11; flag 0 is not stored here.
void SetFlags(const SoundBankSettings::Flags& in_flags, bool in_bUser);

// Paths come back normalised; they are stored as given.
CStdStr<wchar_t> GetHeaderFilePath(bool in_bUser);
void SetHeaderFilePath(const CStdStr<wchar_t>& in_path, bool in_bUser);
CStdStr<wchar_t> GetSoundBankPath(const GUID& in_platform, bool in_bUser);
void SetSoundBankPath(const CStdStr<wchar_t>& in_path, const GUID& in_platform, bool in_bUser);

// The step of the platform (the null GUID: the global opening or closing step), marked with the
// object it came from.
SoundBankSettings::CommandLineData GetPreGenerateCmdLine(const GUID& in_platform, bool in_bUser);
void SetPreGenerateCmdLine(const GUID& in_platform, const CStdStr<wchar_t>& in_description,
                           const CStdStr<wchar_t>& in_commandLines, bool in_bUser);
SoundBankSettings::CommandLineData GetPostGenerateCmdLine(const GUID& in_platform, bool in_bUser);
void SetPostGenerateCmdLine(const GUID& in_platform, const CStdStr<wchar_t>& in_description,
                            const CStdStr<wchar_t>& in_commandLines, bool in_bUser);

// in_propertyName: "ExternalSourcesInputPath" or "ExternalSourcesOutputPath".
CStdStr<wchar_t> GetExternalSourcesPath(const ROString& in_propertyName, const GUID& in_platform, bool in_bUser);
void SetExternalSourcePath(const ROString& in_propertyName, const wchar_t* in_pszPath, const GUID& in_platform,
                           bool in_bUser);

// The user's override switches and "ConvertExternalSources", always in the user settings.
bool LoadSettingsUserOverride();
void SaveSettingsUserOverride(bool in_bValue);
bool LoadSoundBankPathUserOverride();
void SaveSoundBankPathUserOverride(bool in_bValue);
bool LoadPreGenerateStepUserOverride();
void SavePreGenerateStepUserOverride(bool in_bValue);
bool LoadPostGenerateStepUserOverride();
void SavePostGenerateStepUserOverride(bool in_bValue);
void LoadExternalSourcesUserOverride(bool& out_bInput, bool& out_bOutput);
void SaveExternalSourcesUserOverride(bool in_bInput, bool in_bOutput);
bool LoadConvertExternalSources();
void SaveConvertExternalSources(bool in_bValue);

// The selection of the bank manager view. A stored value whose length is not a whole number of
// entries (16 bytes per GUID, 4 per language id) is ignored. False when any list is empty.
bool LoadSoundBanksToGenerate(std::vector<GUID>& out_banks, std::vector<GUID>& out_platforms,
                              std::vector<std::uint32_t>& out_languages);
void SaveSoundBanksToGenerate(const std::vector<GUID>& in_banks, const std::vector<GUID>& in_platforms,
                              const std::vector<std::uint32_t>& in_languages);
// "Flat" for 1, "Tree" for anything else; only exactly "Flat" loads as flat.
void SaveListMode(ListMode in_mode);
ListMode LoadListMode();

// Reads a step file once it passed the check against "CmdLine.xsd" (no network, DTD or
// entities). False, both texts empty, when the file is invalid (the record says why) or its root
// is not "CmdLine".
bool LoadCmdLineFile(const wchar_t* in_pszPath, CStdStr<wchar_t>& out_description, CStdStr<wchar_t>& out_commandLines,
                     za::XmlValidationErrorInfo& out_error);
// Writes a step file; the file is replaced only once written whole. False for an empty path,
// when the file cannot be created (out_errorText untouched) or when writing fails
// (out_errorText says so).
bool SaveCmdLineFile(const wchar_t* in_pszPath, const CStdStr<wchar_t>& in_description,
                     const CStdStr<wchar_t>& in_commandLines, CStdStr<wchar_t>& out_errorText);

// Gives the project or user settings object the default folders and steps: an empty header
// folder and empty bank and external-source output folders get their defaults; every
// per-platform property is made platform-specific; the steps are replaced by the defaults
// (pre: none, post: the factory "Copy Streamed Files") when in_bForce or when they were still
// shared by all platforms. Whether anything changed.
bool EnsureHasDefaultSoundBankSettings(bool in_bForce, IZObject* io_pObject);
// Unlinks the property when linked, then writes the value when in_bForce or it was linked.
// Whether anything changed.
bool EnsureSoundbankDefaultAndUnlinked(bool in_bForce, const PropertyDescriptor& in_key,
                                       const CStdStr<wchar_t>& in_value, IZObject* io_pObject);
} // namespace SoundBankSettingsPersistence
