// The per-user project settings document, the values the manager keeps in it and the project's
// resolved folders.
#include <algorithm>
#include <mutex>

#include "base/fs/Path.h"
#include "base/fs/PathChecks.h"
#include "base/strings/AsciiCase.h"
#include "base/strings/GuidText.h"
#include "core/objectmodel/IZObject.h"
#include "core/objectmodel/ClassInformation.h"
#include "core/project/IUserPreferences.h"
#include "core/project/IUserProjectSettingsDocument.h"
#include "core/project/IZUserProjectSettings.h"
#include "core/project/PerUserFiles.h"
#include "core/project/ProjectManager.h"
#include "core/project/ProjectPlatforms.h"
#include "core/repository/IDataManager.h"
#include "core/services/IPersistService.h"
#include "core/services/IServiceProvider.h"
#include "core/services/ServiceIds.h"
#include "core/services/globals/ProjectPrefKeys.h"
#include "core/services/loadlog/LoadLogEntries.h"
#include "core/services/sourcecontrol/SourceControlMgr.h"

namespace
{
const wchar_t* const kOverrideSections[2] = {L"OverrideOriginalFolder\\<PROJECT>", L"OverrideCacheFolder\\<PROJECT>"};
const wchar_t* const kDefaultRootNames[2] = {L"Originals", L".cache"};

bool IsKnownRoot(IZProject::RootType in_type)
{
    return in_type == IZProject::Root_Originals || in_type == IZProject::Root_Cache;
}

// A login name that can stand between two dots of a file name in the project's folder.
bool IsUsableInFileName(const CStdStr<wchar_t>& in_name)
{
    if (in_name.empty() || za::FileNameHasInvalidCharacters(in_name))
        return false;
    bool bOnlyDots = true;
    for (wchar_t ch : in_name)
    {
        if (ch < 0x20 || ch == 0x7F)
            return false;
        bOnlyDots = bOnlyDots && ch == L'.';
    }
    return !bOnlyDots;
}

IUserProjectSettingsDocument* SettingsDocument()
{
    return dynamic_cast<IUserProjectSettingsDocument*>(za::FindService<IPersistService>(ServiceId::PersistService));
}

std::uint32_t EnglishUSLanguageId()
{
    IDataManager* pData = IDataManager::Get();
    return pData ? pData->ComputeShortIDFromName(L"English(US)") : 0;
}

// The path made absolute against the folder, in lexical normal form, with one trailing separator.
CStdStr<wchar_t> ResolveAgainst(const CStdStr<wchar_t>& in_folder, const CStdStr<wchar_t>& in_path)
{
    za::Path path(in_path);
    if (path.IsRelative())
        path = za::Path::Combine({in_folder, in_path});
    path.Canonicalize();
    path.AddTrailingSeparator();
    return path.GetFullPath();
}
} // namespace

CStdStr<wchar_t> ProjectManager::GetUserProjectSettingsPath() const
{
    if (m_projectPath.empty())
        return {};
    const CStdStr<wchar_t> user = PerUserFiles::GetUserNameForFiles();
    if (!IsUsableInFileName(user))
        return {};
    return PerUserFiles::GetPerUserFilePath(za::Path(m_projectPath), user, L"zsettings").GetFullPath();
}

bool ProjectManager::LoadUserProjectSettings()
{
    const CStdStr<wchar_t> path = GetUserProjectSettingsPath();
    if (path.empty() || !za::FileExists(path))
        return false;
    std::vector<IUserProjectSettingsDocument::Item> items;
    IUserProjectSettingsDocument* pDocument = SettingsDocument();
    const int result = pDocument ? pDocument->ReadUserProjectSettings(path, items) : -1;
    if (result != 1)
        LoadLogEntries::Add("CorruptedUserProjectSettingsFile", {LoadLogEntries::Text(path)});
    bool bTaken = false;
    if (result >= 1)
    {
        for (const IUserProjectSettingsDocument::Item& item : items)
        {
            const bool bNamed = za::EqualsNoAsciiCase(std::wstring_view(item.name.c_str(), item.name.size()),
                                                      std::wstring_view(L"UserProjectSettingsInfo"));
            auto* pObject = item.objects.size() == 1 ? dynamic_cast<IZObject*>(item.objects.front().Get()) : nullptr;
            if (!bNamed || !dynamic_cast<IZUserProjectSettings*>(pObject))
                break;
            m_userProjectSettings = pObject;
            OverrideDefaultsWithUserProjectSettings();
            bTaken = true;
        }
    }
    return bTaken;
}

bool ProjectManager::SaveUserProjectSettings()
{
    if (!m_userProjectSettings || IsCommandLineRunningMode())
        return false;
    const CStdStr<wchar_t> path = GetUserProjectSettingsPath();
    IUserProjectSettingsDocument* pDocument = SettingsDocument();
    int result = -1;
    if (!path.empty() && pDocument)
    {
        std::vector<IUserProjectSettingsDocument::Item> items(1);
        items.front().name = L"UserProjectSettingsInfo";
        items.front().objects.emplace_back(m_userProjectSettings.Get());
        // Our own write must not come back as a change made outside the program.
        const auto watcher = m_directoryWatchers.find(0);
        if (watcher != m_directoryWatchers.end() && watcher->second)
            watcher->second->AddIgnoreFile(path);
        result = pDocument->WriteUserProjectSettings(path, items);
        if (watcher != m_directoryWatchers.end() && watcher->second)
            watcher->second->ClearIgnoreFiles();
    }
    m_userSettingsNeedSave = false;
    return result == 1;
}

void ProjectManager::OverrideDefaultsWithUserProjectSettings()
{
    static const ROString s_defaultSoundVolume("DefaultSoundVolume");
    static const ROString s_volume("Volume");
    if (!m_userProjectSettings)
        return;
    const CSmartPtr<DefaultPropertySet> defaults =
        m_defaultValues.GetProjectDefaults(ZObjectHelpers::GetClassInfo(ZObjectType_Sound).classId);
    // Only a volume the user stored: the settings' own default is no choice of theirs.
    IPropertySet::ValueTable stored;
    m_userProjectSettings->GetValues(stored);
    const auto it = stored.find(s_defaultSoundVolume);
    if (!defaults || it == stored.end() || it->second.empty())
        return;
    const auto shared = it->second.find(GUID{});
    defaults->SetValue(PropertyDescriptor(GUID{}, s_volume),
                       shared != it->second.end() ? shared->second : it->second.begin()->second);
}

void ProjectManager::RestoreLatestLanguage()
{
    IZProject* pProject = GetProject();
    const IUserPreferences* pPreferences = IUserPreferences::Get();
    if (!pProject)
        return;
    std::uint32_t id = EnglishUSLanguageId();
    if (pPreferences)
        id = pPreferences->GetDword(ProjectPrefKeys::k_szProjectGeneralSection, ProjectPrefKeys::k_szLatestLanguage, id);
    std::vector<std::uint32_t> ids;
    pProject->GetLanguageIDs(ids);
    if (std::find(ids.begin(), ids.end(), id) == ids.end())
        id = pProject->GetDefaultLanguage();
    CurrentLanguageID(id);
}

void ProjectManager::RestoreLatestPlatform()
{
    IZProject* pProject = GetProject();
    if (!pProject)
        return;
    CStdStr<wchar_t> name;
    if (const IUserPreferences* pPreferences = IUserPreferences::Get())
        name = pPreferences->GetString(ProjectPrefKeys::k_szProjectGeneralSection, ProjectPrefKeys::k_szLatestPlatform,
                                       L"");
    GUID platform = Platforms::GetPlatformID(name.c_str());
    const IZProject::PlatformList& platforms = pProject->GetPlatforms();
    if (platform == GUID{} && !platforms.empty() && platforms.front())
        platform = platforms.front()->GetGuid();
    CurrentPlatformGUID(platform);
}

void ProjectManager::SaveSourceControlPlugin()
{
    SourceControlMgr* pSourceControl = SourceControlMgr::Get();
    IUserPreferences* pPreferences = IUserPreferences::Get();
    if (!pSourceControl || !pPreferences)
        return;
    const GUID id = pSourceControl->GetCurrentPlugin() ? pSourceControl->GetCurrentPluginID() : GUID{};
    pPreferences->SetString(ProjectPrefKeys::k_szProjectGeneralSection, ProjectPrefKeys::k_szSourceControlPluginID,
                            StringHelp::ConvertDvGuidToString(id));
}

void ProjectManager::RestoreSourceControlPlugin()
{
    GUID id{};
    if (const IUserPreferences* pPreferences = IUserPreferences::Get())
    {
        const CStdStr<wchar_t> text = pPreferences->GetString(ProjectPrefKeys::k_szProjectGeneralSection,
                                                              ProjectPrefKeys::k_szSourceControlPluginID, L"");
        id = StringHelp::ConvertStringToDvGuid(za::BasicStringView<wchar_t>(text.c_str()));
    }
    SourceControlMgr* pSourceControl = SourceControlMgr::Get();
    if (!pSourceControl)
        return;
    std::lock_guard<std::recursive_timed_mutex> lock(pSourceControl->GetLock());
    if (id == GUID{})
    {
        pSourceControl->LoadDefaultPlugin();
        return;
    }
    const bool bKnown = pSourceControl->GetPluginInfoMap().count(id) != 0;
    if (bKnown && pSourceControl->LoadPlugin(id))
        return;
    pSourceControl->LoadDefaultPlugin();
    if (!pSourceControl->GetCurrentPlugin())
        return;
    SaveSourceControlPlugin();
    CStdStr<wchar_t> name;
    if (const auto* pInfo = pSourceControl->GetCurrentPluginInfo(); pInfo && pInfo->m_szName)
        name = pInfo->m_szName;
    LoadLogEntries::Add("SourceControlPluginNotAvailable", {LoadLogEntries::Text(name)});
}

void ProjectManager::OnOverrideChanged(IZProject::RootType in_type)
{
    if (!IsKnownRoot(in_type))
        return;
    // The console program takes its folders from its command line only.
    const IUserPreferences* pPreferences = IUserPreferences::Get();
    if (pPreferences && !IsCommandLineRunningMode())
    {
        IZProject* pProject = GetProject();
        const CStdStr<wchar_t> stored = pProject ? pProject->GetRootFolder(in_type) : CStdStr<wchar_t>();
        m_rootOverrideActive[in_type] = pPreferences->GetBool(kOverrideSections[in_type], L"Active", false);
        m_rootOverridePath[in_type] = pPreferences->GetString(kOverrideSections[in_type], L"Path", stored);
    }
    ResolveProjectFolders();
}

void ProjectManager::SetOriginalDirectoryFromCmdLine(IZProject::RootType in_type, const CStdStr<wchar_t>& in_path)
{
    if (!IsKnownRoot(in_type))
        return;
    m_rootOverrideActive[in_type] = true;
    m_rootOverridePath[in_type] = in_path;
    ResolveProjectFolders();
}

void ProjectManager::ResolveProjectFolders()
{
    if (m_projectPath.empty())
        return;
    za::Path folder(za::Path(m_projectPath).GetParent());
    folder.AddTrailingSeparator();
    m_projectFolder = folder.GetFullPath();
    IZProject* pProject = GetProject();
    if (!pProject)
        return;
    for (IZProject::RootType type : {IZProject::Root_Originals, IZProject::Root_Cache})
    {
        CStdStr<wchar_t> path = m_rootOverrideActive[type] ? m_rootOverridePath[type] : pProject->GetRootFolder(type);
        if (path.empty())
            path = m_projectFolder + kDefaultRootNames[type];
        m_rootFolders[type] = ResolveAgainst(m_projectFolder, path);
    }
}

CStdStr<wchar_t> ProjectManager::GetProjectAddonsDirectory() const
{
    return za::Path::Combine({m_projectFolder, L"Add-ons"}).GetFullPath();
}
