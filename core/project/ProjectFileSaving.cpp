// Writing the project's files: the project document, the modified work units and the media-ids
// document.
#include "base/fs/Path.h"
#include "core/audiofiles/MediaIdManager.h"
#include "core/audiofiles/MediaIdPersistable.h"
#include "core/objectmodel/IZObject.h"
#include "core/objectmodel/IZWorkUnit.h"
#include "core/project/IUserPreferences.h"
#include "core/project/IZProject.h"
#include "core/project/ProjectManager.h"
#include "core/repository/IDataManager.h"
#include "core/services/IPersistService.h"
#include "core/services/IServiceProvider.h"
#include "core/services/ServiceIds.h"
#include "persist/document/IPersistFileWriter.h"
#include "persist/service/IValidationCache.h"

namespace
{
// Open, write and commit one document; the first failure, or Ok.
PersistResult WriteProjectFileDocument(const CStdStr<wchar_t>& in_path, Persist::DocumentType in_type,
                                       const ElementGroups& in_groups)
{
    auto* pService = za::FindService<IPersistService>(ServiceId::PersistService);
    IPersistFileWriter* pWriter = pService ? pService->CreateWriter(in_path) : nullptr;
    if (!pWriter)
        return PersistResult::Failed;
    DocumentInfo info;
    info.Type = in_type;
    PersistResult result = pWriter->Open(info, false);
    if (result == PersistResult::Ok)
        result = pWriter->Write(in_groups);
    const int committed = pWriter->Close();
    pWriter->Release();
    if (result == PersistResult::Ok && committed != 1)
        result = PersistResult::Failed;
    return result;
}
} // namespace

CStdStr<wchar_t> ProjectManager::GetMediaIdFilePath() const
{
    if (m_projectPath.empty())
        return {};
    za::Path path(m_projectPath);
    path.ReplaceExtension(L"mediaid");
    path.Canonicalize();
    return path.c_str();
}

bool ProjectManager::IsMediaIdFileSaveNeeded() const
{
    const IZProject* pProject = GetProject();
    const MediaIdManager* pManager = MediaIdManager::Get();
    return pProject && pManager && pProject->GetMediaIDsInSingleFile() && pProject->GetAlwaysSaveMediaIDsFile() &&
           pManager->IsDirty();
}

PersistResult ProjectManager::SaveMediaIdFile()
{
    MediaIdManager* pManager = MediaIdManager::Get();
    const IZProject* pProject = GetProject();
    if (!pManager || !pProject || !pProject->GetMediaIDsInSingleFile() || !pManager->IsDirty())
        return PersistResult::Ok;

    const CStdStr<wchar_t> path = GetMediaIdFilePath();
    MediaIdPersistable persistable;
    ElementGroups groups(1);
    groups[0].name = "MediaIDInfo";
    groups[0].objects.emplace_back(&persistable);
    for (const auto& [key, pWatcher] : m_directoryWatchers)
        if (pWatcher)
            pWatcher->AddIgnoreFile(path);
    const PersistResult result = WriteProjectFileDocument(path, Persist::DocumentType_MediaIDs, groups);
    for (const auto& [key, pWatcher] : m_directoryWatchers)
        if (pWatcher)
            pWatcher->ClearIgnoreFiles();
    // Writing the record cleans the manager; a document that did not reach the disk must be
    // written again by the next save.
    if (result == PersistResult::Ok)
        pManager->ClearDirty();
    else
        pManager->MarkDirty();
    return result;
}

ProjectManager::ProjectManagerResult ProjectManager::SaveProjectFiles(
    const CStdStr<wchar_t>& in_projectPath, std::map<CStdStr<wchar_t>, ProjectManagerResult>& out_failures)
{
    out_failures.clear();
    ProjectManagerResult result = Success;
    // The documents written below are recorded as validated; the cache must be this project's,
    // also when the project was made in this session rather than loaded.
    auto* pValidation = za::FindService<IValidationCache>(ServiceId::ValidationCache);
    const CStdStr<wchar_t> validationCachePath = GetValidationCachePath();
    if (pValidation && !validationCachePath.empty() &&
        !(pValidation->GetCacheFile() == za::Path(validationCachePath)))
        pValidation->Load(za::Path(validationCachePath));
    IZProject* pProject = GetProject();
    if (pProject && pProject->IsDirty())
    {
        ElementGroups groups(1);
        groups[0].name = "ProjectInfo";
        groups[0].objects.emplace_back(dynamic_cast<IPersistable*>(m_project.Get()));
        SaveSourceControlPlugin();
        AddIgnoreFileForHooks(in_projectPath, ZObjectCategories::None);
        const PersistResult written = WriteProjectFileDocument(in_projectPath, Persist::DocumentType_Project, groups);
        ClearIgnoreFileForHooks(ZObjectCategories::None);
        if (written == PersistResult::Ok)
            pProject->ClearDirty();
        else
        {
            result = PersistResultToProjectManagerResult(written);
            out_failures[in_projectPath] = result;
        }
        if (!m_createLock.IsLocked() && m_env.requestStatus)
            m_env.requestStatus(in_projectPath);
    }

    std::vector<CSmartPtr<IZObject>> workUnits;
    if (IDataManager* pData = IDataManager::Get())
        pData->ForEachObjectOfType(ZObjectType_WorkUnit, [&workUnits](IZObject* in_pObject) {
            if (IsModifiedWorkUnit(in_pObject))
                workUnits.emplace_back(in_pObject);
        });
    for (const CSmartPtr<IZObject>& workUnit : workUnits)
    {
        CStdStr<wchar_t> path;
        const PersistResult saved = SaveWorkUnit(dynamic_cast<IZWorkUnit*>(workUnit.Get()), path);
        if (saved != PersistResult::Ok)
            out_failures[path] = PersistResultToProjectManagerResult(saved);
    }

    // The manager stays dirty when its document should have been written and was not.
    bool bMediaIdsSaved = true;
    if (IsMediaIdFileSaveNeeded())
    {
        const PersistResult saved = SaveMediaIdFile();
        bMediaIdsSaved = saved == PersistResult::Ok;
        if (!bMediaIdsSaved)
            out_failures[GetMediaIdFilePath()] = PersistResultToProjectManagerResult(saved);
    }
    if (MediaIdManager* pManager = MediaIdManager::Get(); pManager && bMediaIdsSaved)
        pManager->ClearDirty();

    if (result == Success && !out_failures.empty())
        result = out_failures.begin()->second;
    SaveUserProjectSettings();
    if (IUserPreferences* pPreferences = IUserPreferences::Get())
        pPreferences->Save();
    // So that the next load does not validate what was just written.
    if (pValidation && !validationCachePath.empty())
        pValidation->Save();
    return result;
}
