#include "core/project/SoundBankSettingsPersistence.h"

#include <cstring>
#include <exception>

#include "base/data/Variant.h"
#include "base/data/XmlReader.h"
#include "base/data/XmlTextWriterLite.h"
#include "base/fs/Path.h"
#include "base/strings/DisplayText.h"
#include "core/api/ZorrinConfig.h"
#include "core/objectmodel/IZObject.h"
#include "core/project/IProjectManager.h"
#include "core/project/IUserPreferences.h"
#include "core/project/ProjectPlatforms.h"
#include "core/project/SoundBankDefaultSettings.h"
#include "core/services/constants/PropNames.h"
#include "core/services/globals/GlobalNames.h"

namespace SoundBankSettingsPersistence
{
namespace
{
using Step = SoundBankSettings::CommandLineData;

IPropertySet* SettingsObject(bool in_bUser)
{
    IProjectManager* pProjects = IProjectManager::m_pInstance;
    if (!pProjects)
        return nullptr;
    return in_bUser ? pProjects->GetUserProjectSettings() : pProjects->GetProjectObject();
}

za::Variant ReadSetting(const IPropertySet* in_pSet, const PropertyDescriptor& in_key)
{
    za::Variant value;
    if (in_pSet)
        in_pSet->GetValue(in_key, value);
    return value;
}

bool ReadSettingBool(const IPropertySet* in_pSet, const PropertyDescriptor& in_key)
{
    const za::Variant value = ReadSetting(in_pSet, in_key);
    return value.m_vt != za::VT_EMPTY && value.m_value.ui1 != 0;
}

CStdStr<wchar_t> ReadSettingText(const IPropertySet* in_pSet, const PropertyDescriptor& in_key)
{
    const za::Variant value = ReadSetting(in_pSet, in_key);
    return value.m_vt == za::VT_BSTR ? CStdStr<wchar_t>(value.Text()) : CStdStr<wchar_t>();
}

CStdStr<wchar_t> ReadSettingPath(const IPropertySet* in_pSet, const PropertyDescriptor& in_key)
{
    const CStdStr<wchar_t> text = ReadSettingText(in_pSet, in_key);
    if (text.empty())
        return text;
    za::Path path(text);
    path.NormalizeFilePath();
    return path.GetFullPath();
}

void WriteSetting(IPropertySet* in_pSet, const PropertyDescriptor& in_key, const za::Variant& in_value)
{
    if (in_pSet)
        in_pSet->SetValue(in_key, in_value);
}

void WriteSettingText(IPropertySet* in_pSet, const PropertyDescriptor& in_key, const CStdStr<wchar_t>& in_text)
{
    WriteSetting(in_pSet, in_key, za::Variant(in_text.c_str()));
}

Step ReadStep(const GUID& in_platform, bool in_bUser, const ROString& in_description, const ROString& in_lines)
{
    const IPropertySet* pSet = SettingsObject(in_bUser);
    Step step;
    step.description = ReadSettingText(pSet, PropertyDescriptor(in_platform, in_description));
    step.commandLines = ReadSettingText(pSet, PropertyDescriptor(in_platform, in_lines));
    step.origin = in_bUser ? SoundBankSettings::StepOrigin::UserSettings : SoundBankSettings::StepOrigin::Project;
    return step;
}

void WriteStep(const GUID& in_platform, bool in_bUser, const ROString& in_description, const ROString& in_lines,
               const CStdStr<wchar_t>& in_descriptionText, const CStdStr<wchar_t>& in_commandLines)
{
    IPropertySet* pSet = SettingsObject(in_bUser);
    WriteSettingText(pSet, PropertyDescriptor(in_platform, in_description), in_descriptionText);
    WriteSettingText(pSet, PropertyDescriptor(in_platform, in_lines), in_commandLines);
}

bool LoadUserSwitch(const ROString& in_name)
{
    return ReadSettingBool(SettingsObject(true), PropertyDescriptor(GUID{}, in_name));
}

void SaveUserSwitch(const ROString& in_name, bool in_bValue)
{
    WriteSetting(SettingsObject(true), PropertyDescriptor(GUID{}, in_name), za::Variant(in_bValue));
}

// The stored bytes as entries of the size; empty when the length is not a whole number of them.
template <class T>
std::vector<T> LoadSelection(const wchar_t* in_pszKey)
{
    std::vector<T> entries;
    IUserPreferences* pPrefs = IUserPreferences::Get();
    if (!pPrefs)
        return entries;
    std::uint8_t* pData = nullptr;
    std::uint32_t uSize = 0;
    if (!pPrefs->GetBinary(UserPrefNames::k_szGenerateSoundBanksSection, in_pszKey, pData, uSize))
        return entries;
    if (uSize % sizeof(T) == 0)
    {
        entries.resize(uSize / sizeof(T));
        std::memcpy(entries.data(), pData, uSize);
    }
    delete[] pData;
    return entries;
}

template <class T>
void SaveSelection(const wchar_t* in_pszKey, const std::vector<T>& in_entries)
{
    if (IUserPreferences* pPrefs = IUserPreferences::Get())
        pPrefs->SetBinary(UserPrefNames::k_szGenerateSoundBanksSection, in_pszKey,
                          reinterpret_cast<const std::uint8_t*>(in_entries.data()),
                          static_cast<std::uint32_t>(in_entries.size() * sizeof(T)));
}

// Unlinks the property when it is linked; whether it was.
bool UnlinkSetting(IPropertySet* io_pSet, const PropertyDescriptor& in_key)
{
    if (!io_pSet->IsLinked(in_key))
        return false;
    io_pSet->SetLinked(in_key, false);
    return true;
}

// Unlinks the folder and gives it the default when empty; whether anything changed.
bool EnsureFolder(IPropertySet* io_pSet, const PropertyDescriptor& in_key, const CStdStr<wchar_t>& in_default)
{
    bool bChanged = UnlinkSetting(io_pSet, in_key);
    if (ReadSettingText(io_pSet, in_key).empty())
    {
        WriteSettingText(io_pSet, in_key, in_default);
        bChanged = true;
    }
    return bChanged;
}
} // namespace

ROString GetFlagName(std::size_t in_index)
{
    static const ROString* const s_names[SoundBankSettings::Flags::k_count] = {
        nullptr,
        &PropNames::SoundBankGenerateHeaderFile,
        &PropNames::SoundBankGenerateDefinitionFile,
        &PropNames::GenerateSoundBankXML,
        &PropNames::GenerateSoundBankJSON,
        &PropNames::GenerateMultipleBanks,
        &PropNames::GenerateMainSoundBank,
        &PropNames::SoundBankAllowExceedingSB,
        &PropNames::SoundBankIncludeSoundbankNamesStrings,
        &PropNames::SoundBankGenerateMaxAttenuationInfo,
        &PropNames::SoundBankGenerateEstimatedDuration,
        &PropNames::SoundBankGeneratePrintGUID,
    };
    return in_index < SoundBankSettings::Flags::k_count && s_names[in_index] ? *s_names[in_index] : ROString();
}

void GetFlags(SoundBankSettings::Flags& out_flags, bool in_bUser)
{
    IProjectManager* pProjects = IProjectManager::m_pInstance;
    const GUID current = pProjects ? pProjects->CurrentPlatformGUID() : GUID{};
    out_flags[0] = ReadSettingBool(SettingsObject(false), PropertyDescriptor(current, PropNames::UseDefaultLanguage));
    const IPropertySet* pSet = SettingsObject(in_bUser);
    for (std::size_t i = 1; i < SoundBankSettings::Flags::k_count; ++i)
        out_flags[i] = ReadSettingBool(pSet, PropertyDescriptor(GUID{}, GetFlagName(i)));
}

void SetFlags(const SoundBankSettings::Flags& in_flags, bool in_bUser)
{
    IPropertySet* pSet = SettingsObject(in_bUser);
    for (std::size_t i : {7, 2, 3, 4, 5, 6, 1, 8, 9, 10, 11})
        WriteSetting(pSet, PropertyDescriptor(GUID{}, GetFlagName(i)), za::Variant(in_flags[i]));
}

CStdStr<wchar_t> GetHeaderFilePath(bool in_bUser)
{
    return ReadSettingPath(SettingsObject(in_bUser), PropertyDescriptor(GUID{}, PropNames::SoundBankHeaderFilePath));
}

void SetHeaderFilePath(const CStdStr<wchar_t>& in_path, bool in_bUser)
{
    WriteSettingText(SettingsObject(in_bUser), PropertyDescriptor(GUID{}, PropNames::SoundBankHeaderFilePath), in_path);
}

CStdStr<wchar_t> GetSoundBankPath(const GUID& in_platform, bool in_bUser)
{
    return ReadSettingPath(SettingsObject(in_bUser), PropertyDescriptor(in_platform, PropNames::SoundBankPaths));
}

void SetSoundBankPath(const CStdStr<wchar_t>& in_path, const GUID& in_platform, bool in_bUser)
{
    WriteSettingText(SettingsObject(in_bUser), PropertyDescriptor(in_platform, PropNames::SoundBankPaths), in_path);
}

SoundBankSettings::CommandLineData GetPreGenerateCmdLine(const GUID& in_platform, bool in_bUser)
{
    return ReadStep(in_platform, in_bUser, PropNames::SoundBankPreGenerateCustomCmdDescription,
                    PropNames::SoundBankPreGenerateCustomCmdLines);
}

void SetPreGenerateCmdLine(const GUID& in_platform, const CStdStr<wchar_t>& in_description,
                           const CStdStr<wchar_t>& in_commandLines, bool in_bUser)
{
    WriteStep(in_platform, in_bUser, PropNames::SoundBankPreGenerateCustomCmdDescription,
              PropNames::SoundBankPreGenerateCustomCmdLines, in_description, in_commandLines);
}

SoundBankSettings::CommandLineData GetPostGenerateCmdLine(const GUID& in_platform, bool in_bUser)
{
    return ReadStep(in_platform, in_bUser, PropNames::SoundBankPostGenerateCustomCmdDescription,
                    PropNames::SoundBankPostGenerateCustomCmdLines);
}

void SetPostGenerateCmdLine(const GUID& in_platform, const CStdStr<wchar_t>& in_description,
                            const CStdStr<wchar_t>& in_commandLines, bool in_bUser)
{
    WriteStep(in_platform, in_bUser, PropNames::SoundBankPostGenerateCustomCmdDescription,
              PropNames::SoundBankPostGenerateCustomCmdLines, in_description, in_commandLines);
}

CStdStr<wchar_t> GetExternalSourcesPath(const ROString& in_propertyName, const GUID& in_platform, bool in_bUser)
{
    return ReadSettingPath(SettingsObject(in_bUser), PropertyDescriptor(in_platform, in_propertyName));
}

void SetExternalSourcePath(const ROString& in_propertyName, const wchar_t* in_pszPath, const GUID& in_platform,
                           bool in_bUser)
{
    WriteSettingText(SettingsObject(in_bUser), PropertyDescriptor(in_platform, in_propertyName),
                     in_pszPath ? in_pszPath : L"");
}

bool LoadSettingsUserOverride() { return LoadUserSwitch(PropNames::SettingsUserOverride); }
void SaveSettingsUserOverride(bool in_bValue) { SaveUserSwitch(PropNames::SettingsUserOverride, in_bValue); }
bool LoadSoundBankPathUserOverride() { return LoadUserSwitch(PropNames::SoundBankPathUserOverride); }
void SaveSoundBankPathUserOverride(bool in_bValue) { SaveUserSwitch(PropNames::SoundBankPathUserOverride, in_bValue); }
bool LoadPreGenerateStepUserOverride() { return LoadUserSwitch(PropNames::PreGenerateStepUserOverride); }
void SavePreGenerateStepUserOverride(bool in_bValue)
{
    SaveUserSwitch(PropNames::PreGenerateStepUserOverride, in_bValue);
}
bool LoadPostGenerateStepUserOverride() { return LoadUserSwitch(PropNames::PostGenerateStepUserOverride); }
void SavePostGenerateStepUserOverride(bool in_bValue)
{
    SaveUserSwitch(PropNames::PostGenerateStepUserOverride, in_bValue);
}

void LoadExternalSourcesUserOverride(bool& out_bInput, bool& out_bOutput)
{
    out_bInput = LoadUserSwitch(PropNames::ExternalSourcesOverrideInputPath);
    out_bOutput = LoadUserSwitch(PropNames::ExternalSourcesOverrideOutputPath);
}

void SaveExternalSourcesUserOverride(bool in_bInput, bool in_bOutput)
{
    SaveUserSwitch(PropNames::ExternalSourcesOverrideInputPath, in_bInput);
    SaveUserSwitch(PropNames::ExternalSourcesOverrideOutputPath, in_bOutput);
}

bool LoadConvertExternalSources() { return LoadUserSwitch(PropNames::ConvertExternalSources); }
void SaveConvertExternalSources(bool in_bValue) { SaveUserSwitch(PropNames::ConvertExternalSources, in_bValue); }

bool LoadSoundBanksToGenerate(std::vector<GUID>& out_banks, std::vector<GUID>& out_platforms,
                              std::vector<std::uint32_t>& out_languages)
{
    static_assert(sizeof(GUID) == 16);
    out_banks = LoadSelection<GUID>(UserPrefNames::k_szSelectedSoundBanks);
    out_platforms = LoadSelection<GUID>(UserPrefNames::k_szSelectedPlatforms);
    out_languages = LoadSelection<std::uint32_t>(UserPrefNames::k_szSelectedLanguages);
    return !out_banks.empty() && !out_platforms.empty() && !out_languages.empty();
}

void SaveSoundBanksToGenerate(const std::vector<GUID>& in_banks, const std::vector<GUID>& in_platforms,
                              const std::vector<std::uint32_t>& in_languages)
{
    SaveSelection(UserPrefNames::k_szSelectedSoundBanks, in_banks);
    SaveSelection(UserPrefNames::k_szSelectedPlatforms, in_platforms);
    SaveSelection(UserPrefNames::k_szSelectedLanguages, in_languages);
}

void SaveListMode(ListMode in_mode)
{
    if (IUserPreferences* pPrefs = IUserPreferences::Get())
        pPrefs->SetString(UserPrefNames::k_szGenerateSoundBanksSection, UserPrefNames::k_szListMode,
                          UserPrefNames::ListModeText(in_mode));
}

ListMode LoadListMode()
{
    IUserPreferences* pPrefs = IUserPreferences::Get();
    const CStdStr<wchar_t> text =
        pPrefs ? pPrefs->GetString(UserPrefNames::k_szGenerateSoundBanksSection, UserPrefNames::k_szListMode, L"Tree")
               : CStdStr<wchar_t>(L"Tree");
    return text == L"Flat" ? ListMode_Flat : ListMode_Tree;
}

bool LoadCmdLineFile(const wchar_t* in_pszPath, CStdStr<wchar_t>& out_description, CStdStr<wchar_t>& out_commandLines,
                     za::XmlValidationErrorInfo& out_error)
{
    out_description.clear();
    out_commandLines.clear();
    const CStdStr<wchar_t> path = in_pszPath ? in_pszPath : L"";
    const CStdStr<wchar_t> schema = ZorrinConfig::GetDataDirectory(ZorrinConfig::Schemas) + L"CmdLine.xsd";
    if (!za::ValidateXmlFile(path, schema, out_error))
        return false;
    try
    {
        za::XmlReader reader{za::Path(path)};
        if (!reader.Read() || reader.MoveToContent() != za::XmlNode_Element || reader.GetLocalName() != L"CmdLine")
            return false;
        CStdStr<wchar_t> description = reader.GetAttribute(CStdStr<wchar_t>(L"Description"));
        CStdStr<wchar_t> commandLines = reader.ReadElementString();
        out_description = std::move(description);
        out_commandLines = std::move(commandLines);
        return true;
    }
    catch (const std::exception&)
    {
        out_error.errorCode = 8;
        out_error.line = -1;
        out_error.column = -1;
        out_error.message = StringHelp::Localize(L"Unexpected error while loading custom command-line from file.");
        out_error.fileName = path;
        return false;
    }
}

bool SaveCmdLineFile(const wchar_t* in_pszPath, const CStdStr<wchar_t>& in_description,
                     const CStdStr<wchar_t>& in_commandLines, CStdStr<wchar_t>& out_errorText)
{
    if (!in_pszPath || !*in_pszPath)
        return false;
    try
    {
        // The file replaces the old one only once written whole.
        XmlTextWriterLite writer{za::Path(in_pszPath)};
        if (!writer.IsReady())
            return false;
        writer.WriteStartDocument();
        writer.WriteStartElement("CmdLine", za::XmlElementType_Members);
        writer.WriteAttributeString("Description", in_description);
        writer.WriteString(in_commandLines);
        writer.WriteEndElement();
        writer.WriteEndDocument();
        if (writer.Commit())
            return true;
    }
    catch (const std::exception&)
    {
    }
    out_errorText = StringHelp::Localize(L"Unexpected error while saving custom command-line to file.");
    return false;
}

bool EnsureSoundbankDefaultAndUnlinked(bool in_bForce, const PropertyDescriptor& in_key,
                                       const CStdStr<wchar_t>& in_value, IZObject* io_pObject)
{
    if (!io_pObject)
        return false;
    const bool bWasLinked = UnlinkSetting(io_pObject, in_key);
    if (in_bForce || bWasLinked)
    {
        WriteSettingText(io_pObject, in_key, in_value);
        return true;
    }
    return false;
}

bool EnsureHasDefaultSoundBankSettings(bool in_bForce, IZObject* io_pObject)
{
    if (!io_pObject)
        return false;
    bool bChanged = false;
    const PropertyDescriptor header(GUID{}, PropNames::SoundBankHeaderFilePath);
    if (ReadSettingText(io_pObject, header).empty())
    {
        WriteSettingText(io_pObject, header, L"GeneratedSoundBanks\\");
        bChanged = true;
    }

    std::vector<GUID> platforms;
    Platforms::GetPlatformList(platforms);
    for (const GUID& platform : platforms)
    {
        CStdStr<wchar_t> folder;
        SoundBankDefaultSettings::GetDefaultPlatformOutputDirectory(Platforms::GetPlatformName(platform), folder);
        bChanged |= EnsureFolder(io_pObject, PropertyDescriptor(platform, PropNames::SoundBankPaths), folder);

        CStdStr<wchar_t> description, commandLines;
        SoundBankDefaultSettings::DefaultPreGenerateCmdLine(platform, description, commandLines);
        bChanged |= EnsureSoundbankDefaultAndUnlinked(
            in_bForce, PropertyDescriptor(platform, PropNames::SoundBankPreGenerateCustomCmdDescription), description,
            io_pObject);
        bChanged |= EnsureSoundbankDefaultAndUnlinked(
            in_bForce, PropertyDescriptor(platform, PropNames::SoundBankPreGenerateCustomCmdLines), commandLines,
            io_pObject);

        SoundBankDefaultSettings::DefaultPostGenerateCmdLine(platform, description, commandLines);
        bChanged |= EnsureSoundbankDefaultAndUnlinked(
            in_bForce, PropertyDescriptor(platform, PropNames::SoundBankPostGenerateCustomCmdDescription), description,
            io_pObject);
        bChanged |= EnsureSoundbankDefaultAndUnlinked(
            in_bForce, PropertyDescriptor(platform, PropNames::SoundBankPostGenerateCustomCmdLines), commandLines,
            io_pObject);

        bChanged |= EnsureFolder(io_pObject, PropertyDescriptor(platform, PropNames::ExternalSourcesOutputPath), folder);
        bChanged |= UnlinkSetting(io_pObject, PropertyDescriptor(platform, PropNames::ExternalSourcesInputPath));
    }
    return bChanged;
}
} // namespace SoundBankSettingsPersistence
