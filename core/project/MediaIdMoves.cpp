// Moving the media ids between the work units and the media-ids document, and rewriting that
// document on request.
#include <optional>
#include <string>

#include "base/fs/FileOperation.h"
#include "base/fs/Path.h"
#include "base/strings/DisplayText.h"
#include "base/strings/WideFormat.h"
#include "core/audiofiles/MediaIdManager.h"
#include "core/objectmodel/IZObject.h"
#include "core/project/IZProject.h"
#include "core/project/IZUserProjectSettings.h"
#include "core/project/ProjectManager.h"
#include "core/repository/IDataManager.h"
#include "core/services/loadlog/ProjectLoadMessages.h"
#include "core/services/log/ILogCentral.h"

namespace
{
// One error entry on the general channel; an empty text leaves the definition's own.
void LogMediaIdOperationError(const LogCentralMessages::Definition& in_definition, const CStdStr<wchar_t>& in_text)
{
    ILogCentral* pLog = ILogCentral::m_pInstance;
    if (!pLog)
        return;
    ILogCentral::Item* pItem = pLog->BeginItem(in_definition.m_id, ILogCentral::Error, ILogCentral::General);
    if (!pItem)
        return;
    pItem->message = in_text.empty() ? in_definition.m_text : in_text;
    pLog->EndItem(pItem, ILogCentral::General);
}

// The text with the file's path in place of {0}.
CStdStr<wchar_t> TextWithPath(const wchar_t* in_pszFormat, const CStdStr<wchar_t>& in_path)
{
    const std::wstring_view path(in_path.c_str(), in_path.size());
    std::wstring text;
    za::VFormatWide(in_pszFormat, za::MakeWideFormatArgs(path), text);
    return CStdStr<wchar_t>(text.c_str());
}

// The folder takes new files, and the file, when it exists, can be replaced.
bool CanWriteMediaIdDocument(const CStdStr<wchar_t>& in_path)
{
    const za::Path file(in_path);
    const za::Path folder(file.GetParent());
    return za::FileOperation::IsWritable(folder) && (!file.FileExists() || za::FileOperation::IsWritable(file));
}

// Whether the user keeps a work unit of the project unloaded.
bool HasUnloadedWorkUnit(IZObject* in_pUserSettings)
{
    const auto* pSettings = dynamic_cast<const IZUserProjectSettings*>(in_pUserSettings);
    return pSettings && pSettings->HasUnloadedDisabledWorkUnits();
}

// Saves the project; false when it failed or any file did.
bool SaveProjectForMediaIdMove(ProjectManager& io_manager)
{
    std::map<CStdStr<wchar_t>, ProjectManager::ProjectManagerResult> results;
    const ProjectManager::ProjectManagerResult result = io_manager.SaveProject(results);
    if (result != ProjectManager::Success)
        return false;
    for (const auto& [path, fileResult] : results)
        if (fileResult != ProjectManager::Success)
            return false;
    return true;
}

void SetMediaIdsInSingleFile(IZProject& io_project, bool in_bInSingleFile)
{
    if (in_bInSingleFile)
        io_project.EnableMediaIDsInSingleFile();
    else
        io_project.DisableMediaIDsInSingleFile();
}
} // namespace

void ProjectManager::SetWorkUnitsDirty(bool in_bNotify) const
{
    const CSmartPtr<IZObject> project = m_project;
    IDataManager* pData = IDataManager::Get();
    if (!project || !pData)
        return;
    std::vector<CSmartPtr<IZObject>> workUnits;
    pData->ForEachObjectOfType(ZObjectType_WorkUnit,
                               [&workUnits](IZObject* in_pObject) { workUnits.emplace_back(in_pObject); });
    if (!in_bNotify)
        project->PushStateFlags(IPropertySet::State_NotificationsOff);
    for (const CSmartPtr<IZObject>& workUnit : workUnits)
    {
        if (!in_bNotify)
            workUnit->PushStateFlags(IPropertySet::State_NotificationsOff);
        workUnit->MarkModified();
        if (!in_bNotify)
            workUnit->PopStateFlags(IPropertySet::State_NotificationsOff);
    }
    if (!in_bNotify)
        project->PopStateFlags(IPropertySet::State_NotificationsOff);
}

ProjectManager::ProjectManagerResult ProjectManager::MoveMediaIDs(bool in_bIntoWorkUnits)
{
    const bool bIntoSingleFile = !in_bIntoWorkUnits;
    IZProject* pProject = GetProject();
    ProjectManagerResult result = Success;
    CStdStr<wchar_t> text;
    if (!pProject)
        result = Failed;
    else if (HasUnloadedWorkUnit(m_userProjectSettings.Get()))
    {
        text = StringHelp::Localize(L"Can't move media IDs; not all work units are loaded.");
        result = MediaIdOperationFailed;
    }
    else if (pProject->GetMediaIDsInSingleFile() == bIntoSingleFile)
    {
        text = StringHelp::Localize(L"Can't move media IDs; IDs are already in desired location.");
        result = MediaIdOperationFailed;
    }
    else
    {
        SetWorkUnitsDirty(false);
        if (!SaveProjectForMediaIdMove(*this))
        {
            text = StringHelp::Localize(L"Can't move media IDs; can't save project.");
            result = MediaIdOperationFailed;
        }
    }

    const CStdStr<wchar_t> mediaIdPath = GetMediaIdFilePath();
    if (result == Success && bIntoSingleFile && !CanWriteMediaIdDocument(mediaIdPath))
    {
        text = TextWithPath(L"Can't move media IDs; can't create file {0}.", mediaIdPath);
        result = MediaIdOperationFailed;
    }

    if (result == Success)
    {
        MediaIdManager* pManager = MediaIdManager::Get();
        std::optional<MediaIdManager::IdsSnapshot> snapshot;
        if (pManager)
            snapshot = pManager->TakeIdsSnapshot();
        SetMediaIdsInSingleFile(*pProject, bIntoSingleFile);
        if (pProject->GetMediaIDsInSingleFile() != bIntoSingleFile)
            result = Failed;
        else
        {
            if (pManager)
                pManager->InvalidateAllMediaIDs();
            if (bIntoSingleFile)
            {
                // Without the manager nothing would be written, and the project would name a
                // document that is not there.
                if (pManager)
                    pManager->MarkDirty();
                if (!pManager || SaveMediaIdFile() != PersistResult::Ok)
                {
                    text = TextWithPath(L"Can't move media IDs; can't create or write to file {0}.", mediaIdPath);
                    result = MediaIdOperationFailed;
                }
            }
            if (result == Success)
            {
                SetWorkUnitsDirty(false);
                if (!SaveProjectForMediaIdMove(*this))
                {
                    text = StringHelp::Localize(L"Can't move media IDs; can't save project.");
                    result = MediaIdOperationFailed;
                }
            }
            if (result != Success)
            {
                // Back to where the ids were: the property and the ids as before, and every work
                // unit to be written again, since the failed save may have written some of them
                // for the other place. The media-ids document stays on disk: the project file
                // on disk may already name it.
                SetMediaIdsInSingleFile(*pProject, in_bIntoWorkUnits);
                if (pManager && snapshot)
                    pManager->RestoreIdsSnapshot(*snapshot);
                SetWorkUnitsDirty(false);
            }
            else if (in_bIntoWorkUnits)
                za::Path(mediaIdPath).Remove();
        }
    }

    if (result != Success)
        LogMediaIdOperationError(ProjectLoadMessages::MediaIdMoveError, text);
    return result;
}

ProjectManager::ProjectManagerResult ProjectManager::UpdateMediaIDs()
{
    const IZProject* pProject = GetProject();
    ProjectManagerResult result = MediaIdOperationFailed;
    CStdStr<wchar_t> text;
    const CStdStr<wchar_t> mediaIdPath = GetMediaIdFilePath();
    if (!pProject)
        result = Failed;
    else if (HasUnloadedWorkUnit(m_userProjectSettings.Get()))
        text = StringHelp::Localize(L"Can't update media IDs; not all work units are loaded.");
    else if (!pProject->GetMediaIDsInSingleFile())
        text = TextWithPath(L"Can't update media IDs; IDs are not in single file {0}.", mediaIdPath);
    else if (!CanWriteMediaIdDocument(mediaIdPath))
        text = TextWithPath(L"Can't update media IDs; can't write file {0}.", mediaIdPath);
    else
    {
        // A clean manager may still differ from the document (a save that does not always write
        // it cleans the manager too): the document is written whatever the flag says.
        MediaIdManager* pManager = MediaIdManager::Get();
        if (pManager)
            pManager->MarkDirty();
        if (pManager && SaveMediaIdFile() == PersistResult::Ok)
            return Success;
        text = TextWithPath(L"Can't update media IDs; can't write to file {0}.", mediaIdPath);
    }
    LogMediaIdOperationError(ProjectLoadMessages::MediaIdUpdateError, text);
    return result;
}
