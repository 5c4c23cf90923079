// Making a new project: it is built in memory with its default content, saved, given the
// installation's content, closed and read back from disk, so that a new project is open exactly
// as any project read from disk.
#include "base/data/Variant.h"
#include "base/fs/FileNameConstants.h"
#include "base/fs/Path.h"
#include "base/strings/Utf8.h"
#include "core/audiofiles/AudioFilesManager.h"
#include "core/project/PlatformToCreate.h"
#include "core/project/ProjectManager.h"
#include "core/project/ProjectPlatforms.h"
#include "core/repository/IDataManager.h"
#include "core/repository/helpers/ObjectName.h"
#include "core/repository/notify/INotifyMgr.h"
#include "core/repository/notify/NotifyData.h"
#include "core/repository/undo/IUndoMgr.h"
#include "core/repository/undo/UndoRecordingPause.h"
#include "core/services/constants/PropNames.h"
#include "core/services/notifications/NotifyChannels.h"

#ifndef ZORRIN_VERSION_TEXT
#define ZORRIN_VERSION_TEXT "v0.0.0"
#endif
#ifndef ZORRIN_BUILD_NUMBER
#define ZORRIN_BUILD_NUMBER 0
#endif
#ifndef ZORRIN_BRANCH_NAME
#define ZORRIN_BRANCH_NAME "main"
#endif
#define ZORRIN_CREATION_STRINGIFY2(x) #x
#define ZORRIN_CREATION_STRINGIFY(x) ZORRIN_CREATION_STRINGIFY2(x)

namespace
{
using Result = ProjectManager::ProjectManagerResult;

// Why the name cannot name a project, its folder and its file; Success when it can. The
// object-name rules refuse separators, dots (so "..", and a drive's colon) and the other
// characters a name may not hold; the path rules add what a folder name may not be (device
// names such as "CON"); control characters, which neither refuses, are refused here.
Result CheckNewProjectName(const CStdStr<wchar_t>& in_name)
{
    for (wchar_t ch : in_name)
        if (ch < 0x20 || ch == 0x7F)
            return ProjectManager::Failed;
    switch (ObjectName::ValidateObjectName(ZObjectType_Project, in_name, nullptr, nullptr, false))
    {
    case ObjectName::Valid:
        break;
    case ObjectName::NameTooLong:
        return ProjectManager::PathTooLong;
    default:
        return ProjectManager::Failed;
    }
    if (!za::Path(in_name).IsLegalDirectoryName())
        return ProjectManager::Failed;
    return ProjectManager::Success;
}

// "Branch=...|Build=...|VersionName=...|Config=..." of this program.
CStdStr<wchar_t> CreatingProgramText()
{
#ifdef NDEBUG
    const char* pszConfig = "Release";
#else
    const char* pszConfig = "Debug";
#endif
    CStdStr<wchar_t> text;
    text.Format(L"Branch=%s|Build=%s|VersionName=%s|Config=%s", za::Utf8ToWide(ZORRIN_BRANCH_NAME).c_str(),
                za::Utf8ToWide(ZORRIN_CREATION_STRINGIFY(ZORRIN_BUILD_NUMBER)).c_str(),
                za::Utf8ToWide(ZORRIN_VERSION_TEXT).c_str(), za::Utf8ToWide(pszConfig).c_str());
    return text;
}

// Makes the folder structures of the open project's originals and cache roots, through the
// audio files service's finder when there is one (the finder keeps no project state of its own).
bool CreateRootStructures()
{
    AudioFilesFinder localFinder;
    AudioFilesFinder& finder = AudioFilesManager::m_pInstance ? AudioFilesManager::m_pInstance->GetFinder() : localFinder;
    return finder.CreateOriginalsStructureForProject() && finder.CreateCacheStructureForProject();
}

} // namespace

bool PlatformsToCreateFromNames(const std::vector<CStdStr<wchar_t>>& in_names, std::vector<PlatformToCreate>& out_platforms,
                                CStdStr<wchar_t>& out_unknown)
{
    out_platforms.clear();
    out_unknown.clear();
    std::vector<PlatformToCreate> platforms;
    for (const CStdStr<wchar_t>& name : in_names)
    {
        const Platforms::PlatformInfo* pInfo = Platforms::FindInfo(name.c_str());
        if (!pInfo)
        {
            out_unknown = name;
            return false;
        }
        platforms.push_back({name, pInfo->name});
    }
    out_platforms = std::move(platforms);
    return true;
}

ProjectManager::ProjectManagerResult ProjectManager::CreateProject(
    const CStdStr<wchar_t>& in_name, const CStdStr<wchar_t>& in_location, const CStdStr<wchar_t>& in_originalsFolder,
    const std::vector<CStdStr<wchar_t>>& in_factoryAssets, std::map<CStdStr<wchar_t>, ProjectManagerResult>& out_failures,
    std::vector<PlatformToCreate>& in_platforms)
{
    // Refusals come before anything is touched: the name would otherwise place the project
    // folder anywhere, an existing project would be overwritten, and an open project's objects
    // would be saved into the new one.
    if (const ProjectManagerResult refused = CheckNewProjectName(in_name); refused != Success)
        return refused;
    if (m_project)
        return Failed;
    const CStdStr<wchar_t> projectPath =
        za::Path::Combine({za::Path::GetCurrent().GetFullPath(), in_location, in_name,
                           in_name + DVFileExtensions::DottedExt(DVFileExtensions::k_csProjectFile)})
            .GetFullPath();
    if (za::Path(projectPath).Exists())
        return FolderNameConflict;
    IDataManager* pData = IDataManager::Get();
    if (!pData)
        return Failed;

    m_createLock.Lock();
    m_defaultValues.Build();
    pData->StartTracking();
    UndoRecordingPause undoPause;

    m_projectPath = projectPath;
    ResolveProjectFolders();

    ProjectManagerResult result = Failed;
    m_project.Attach(pData->CreateObject(ZObjectType_Project, 0, GUID{}, 0));
    if (IZProject* pProject = GetProject())
    {
        m_project->SetName(in_name);
        pProject->SetOriginalsFolder(in_originalsFolder);
        OnOverrideChanged(IZProject::Root_Originals);
        OnOverrideChanged(IZProject::Root_Cache);

        // The project folder itself is made first: the project file goes there even when both
        // roots lie elsewhere.
        if (!za::Path(m_projectFolder).CreateDirectories() || !CreateRootStructures())
            result = DirectoryCreationFailed;
        else
        {
            CreateProjectDefaults(in_platforms);
            RestoreSourceControlPlugin();
            if (INotifyMgr* pNotify = INotifyMgr::m_pInstance)
            {
                NotifyData created(NotifyHelper::rosCreated);
                pNotify->Notify(NotifyHelper::rosProject, &created);
            }
            RestoreLatestLanguage();
            RestoreLatestPlatform();
            m_project->SetValue(PropertyDescriptor(m_currentPlatform, PropNames::ZorrinVersionWhenCreated),
                                za::Variant(CreatingProgramText().c_str()));
            result = SaveProject(out_failures);
            CopyDefaultProjectContent();
            CopyFactoryAssetsToProject(in_factoryAssets);
        }
    }

    undoPause.Resume();
    CloseProject();
    // A project object that could not be made leaves the paths behind: nothing is open.
    m_projectPath.clear();
    m_projectFolder.clear();

    if (result == Success)
    {
        SetMostRecentProjectRoot(za::Path::Combine({za::Path::GetCurrent().GetFullPath(), in_location}).GetFullPath());
        if (!in_originalsFolder.empty())
            SetMostRecentRoot(IZProject::Root_Originals, in_originalsFolder);
        LoadErrorDetails details;
        bool bCacheMissing = false;
        bool bCacheDeleted = false;
        result = LoadProject(projectPath, false, true, AskUser, nullptr, nullptr, details, bCacheMissing,
                             bCacheDeleted);
    }
    if (m_userProjectSettings && m_userSettingsNeedSave)
        SaveUserProjectSettings();
    m_createLock.Unlock();
    return result;
}
