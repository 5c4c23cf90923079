// Reading the work units of a project: the folders of each category, single files, the work
// units left unloaded and loaded later, and the repairs that follow a load.
#include <algorithm>
#include <set>

#include "base/data/FunctionRef.h"
#include "base/fs/FolderSearch.h"
#include "base/fs/InternalPath.h"
#include "base/fs/Path.h"
#include "base/strings/AsciiCase.h"
#include "base/strings/Utf8.h"
#include "core/objectmodel/IZObject.h"
#include "core/objectmodel/IZWorkUnit.h"
#include "core/objectmodel/MediaAnswers.h"
#include "core/project/IProjectLoadProgress.h"
#include "core/project/IZProject.h"
#include "core/project/IZUserProjectSettings.h"
#include "core/project/MarkLoadModifiedObjects.h"
#include "core/project/ProjectManager.h"
#include "core/project/WorkUnitHelpers.h"
#include "core/repository/IDataManager.h"
#include "core/repository/IObjectReferenceMgr.h"
#include "core/repository/helpers/ObjectNameChecker.h"
#include "core/repository/helpers/ZObjectHierarchy.h"
#include "core/repository/notify/INotifyMgr.h"
#include "core/repository/undo/IUndoMgr.h"
#include "core/services/IPersistService.h"
#include "core/services/IServiceProvider.h"
#include "core/services/ServiceIds.h"
#include "core/services/loadlog/LoadLogEntries.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"
#include "persist/document/IPersistFileReader.h"

using ZObjectCategories::Category;

namespace
{
constexpr std::uint32_t kStateTrackingOff = IPropertySet::State_ModificationTrackingOff; // 32
constexpr std::uint32_t kStateLoading = IPropertySet::State_Loading;                      // 256

const wchar_t kDefaultWorkUnitName[] = L"Default Work Unit";
const wchar_t kWorkUnitExtension[] = L".zwu";

Category CategoryOf(const IZObject* in_pObject)
{
    const auto* pWorkUnit = dynamic_cast<const IZWorkUnit*>(in_pObject);
    return pWorkUnit ? pWorkUnit->GetCategory() : ZObjectCategories::None;
}

// The category of the top-most work unit above the object (0 when there is none).
Category TopCategoryOf(const IZObject* in_pObject)
{
    Category category = ZObjectCategories::None;
    for (const IZObject* pUp = in_pObject ? in_pObject->GetParent() : nullptr; pUp; pUp = pUp->GetParent())
        if (pUp->GetType() == ZObjectType_WorkUnit && CategoryOf(pUp) != ZObjectCategories::None)
            category = CategoryOf(pUp);
    return category;
}

void ShowProgress(IProjectLoadProgress* in_pProgress, const CStdStr<wchar_t>& in_text)
{
    if (in_pProgress)
        in_pProgress->SetCurrentOperation(in_text);
}

void LogRefusedName(const CStdStr<wchar_t>& in_path)
{
    LoadLogEntries::Add("UnsafeWorkUnitNameRefused", {LoadLogEntries::Text(in_path)});
}

// The entries of a folder, sorted, with their names and kinds; "." and ".." left out.
std::vector<za::FindData> ListFolder(const CStdStr<wchar_t>& in_folder)
{
    std::vector<za::FindData> entries;
    za::FindData data;
    const CStdStr<wchar_t> pattern = za::Path::Join({in_folder, L"*"}).GetFullPath();
    for (auto search = za::FolderSearch::Start(pattern.c_str(), data, za::FindDetail::Kind); search; )
    {
        if (data.name != L"." && data.name != L"..")
            entries.push_back(data);
        if (!search->Next(data))
            break;
    }
    return entries;
}

// In a category of one work unit, the file read as its default work unit: "Default Work
// Unit.zwu", else the one entry that spells the name in another letter case (projects come
// from case-insensitive file systems); the extension must be ".zwu" exactly either way.
const za::FindData* FindDefaultWorkUnitFile(const std::vector<za::FindData>& in_entries)
{
    const CStdStr<wchar_t> exact = CStdStr<wchar_t>(kDefaultWorkUnitName) + kWorkUnitExtension;
    const za::FindData* pMatch = nullptr;
    std::size_t matches = 0;
    for (const za::FindData& entry : in_entries)
    {
        if (entry.uAttributes & za::kFileAttributeDirectory)
            continue;
        if (entry.name == exact)
            return &entry;
        const za::Path path(entry.name);
        if (path.GetFileExtension() == kWorkUnitExtension &&
            za::EqualsNoAsciiCase(std::wstring_view(path.GetStem()), std::wstring_view(kDefaultWorkUnitName)))
        {
            pMatch = &entry;
            ++matches;
        }
    }
    return matches == 1 ? pMatch : nullptr;
}

enum class LoadEntry
{
    SubFolder,
    RefusedFolder,   // a sub-folder with an unsafe name
    WorkUnitFile,
};

// The folder's entries: listed once per load while the load keeps listings, else listed now
// into io_fresh.
const std::vector<za::FindData>& LoadFolderEntries(const CStdStr<wchar_t>& in_folder,
                                                   WorkUnitFolderListings* io_pKept,
                                                   std::vector<za::FindData>& io_fresh)
{
    if (io_pKept == nullptr)
    {
        io_fresh = ListFolder(in_folder);
        return io_fresh;
    }
    const auto found = io_pKept->find(in_folder);
    if (found != io_pKept->end())
        return found->second;
    return io_pKept->emplace(in_folder, ListFolder(in_folder)).first->second;
}

// Calls in_visit, in the order a load reads them, with each entry of the folder that the load
// acts on: sub-folders where the category allows several work units, and the work-unit files
// (only the default one in a category of one). Hidden entries are passed over. Stops when
// in_visit returns false.
void ForEachLoadEntry(const CStdStr<wchar_t>& in_folder, bool in_bMultiple, WorkUnitFolderListings* io_pKept,
                      FunctionRef<bool(LoadEntry, const za::FindData&, const CStdStr<wchar_t>&)> in_visit)
{
    std::vector<za::FindData> fresh;
    const std::vector<za::FindData>& entries = LoadFolderEntries(in_folder, io_pKept, fresh);
    const za::FindData* pDefault = in_bMultiple ? nullptr : FindDefaultWorkUnitFile(entries);
    for (const za::FindData& entry : entries)
    {
        // Hidden entries (source-control folders and the like) belong to no project.
        if (entry.uAttributes & za::kFileAttributeHidden)
            continue;
        const CStdStr<wchar_t> fullPath = za::Path::Join({in_folder, entry.name}).GetFullPath();
        if (entry.uAttributes & za::kFileAttributeDirectory)
        {
            if (!in_bMultiple)
                continue;
            const LoadEntry kind =
                WorkUnitHelpers::IsSafePathName(entry.name) ? LoadEntry::SubFolder : LoadEntry::RefusedFolder;
            if (!in_visit(kind, entry, fullPath))
                return;
            continue;
        }
        const za::Path file(entry.name);
        if (file.GetFileExtension() != kWorkUnitExtension)
            continue;
        if (!in_bMultiple && &entry != pDefault)
            continue;
        if (!in_visit(LoadEntry::WorkUnitFile, entry, fullPath))
            return;
    }
}

// The section names of a document as one text, for the log.
CStdStr<wchar_t> SectionNames(const ElementGroups& in_groups)
{
    CStdStr<wchar_t> names;
    for (const ElementGroup& group : in_groups)
    {
        if (!names.empty())
            names += L", ";
        names += za::Utf8ToWide(group.name).c_str();
    }
    return names;
}

// Objects of a section that is not taken: without a parent nothing else holds them.
void DeleteParentlessObjects(const ElementGroups& in_groups)
{
    for (const ElementGroup& group : in_groups)
        for (const auto& object : group.objects)
            if (auto* pObject = dynamic_cast<IZObject*>(object.Get()); pObject && !pObject->GetParent())
                pObject->Delete();
}
} // namespace

PersistResult ProjectManager::LoadCategoryWorkUnits(Category in_category, LoadErrorDetails& io_details,
                                                    IProjectLoadProgress* in_pProgress)
{
    m_loadingCategory = in_category;
    PersistResult status = PersistResult::InvalidObject;
    const auto it = m_topWorkUnits.find(in_category);
    if (it != m_topWorkUnits.end() && it->second)
        status = LoadWorkUnitFolder(it->second.Get(), m_projectFolder, in_category, io_details, in_pProgress);
    m_loadingCategory = ZObjectCategories::None;
    return status;
}

PersistResult ProjectManager::LoadWorkUnitFolder(IZObject* in_pParent, const CStdStr<wchar_t>& in_baseFolder,
                                                 Category in_category, LoadErrorDetails& io_details,
                                                 IProjectLoadProgress* in_pProgress)
{
    if (!in_pParent)
        return PersistResult::InvalidObject;
    const CStdStr<wchar_t> folder = za::Path::Join({in_baseFolder, in_pParent->GetName()}).GetFullPath();
    if (!IsWorkUnitFolderReadable(in_pParent->GetName(), folder))
    {
        LogRefusedName(folder);
        return PersistResult::InvalidObject;
    }
    const bool bMultiple = WorkUnitHelpers::SupportsMultipleWorkUnits(in_category);
    PersistResult status = PersistResult::Ok;
    ForEachLoadEntry(folder, bMultiple, m_pKeptListings, [&](LoadEntry in_kind, const za::FindData& entry, const CStdStr<wchar_t>& fullPath) {
        if (in_kind == LoadEntry::RefusedFolder)
        {
            LogRefusedName(fullPath);
            return true;
        }
        if (in_kind == LoadEntry::SubFolder)
        {
            IZProject* pProject = m_project.GetProject();
            CSmartPtr<IZObject> physicalFolder = pProject ? pProject->TakePhysicalFolder(fullPath) : nullptr;
            if (!dynamic_cast<IZWorkUnit*>(physicalFolder.Get()))
            {
                IDataManager* pData = IDataManager::Get();
                physicalFolder = nullptr;
                if (pData)
                    physicalFolder.Attach(pData->CreateObject(ZObjectType_WorkUnit, 0, GUID{}, 0));
                if (!physicalFolder)
                {
                    status = PersistResult::InvalidObject;
                    return false;
                }
                LoadLogEntries::Add("UnknownFolderFoundAtProjectLoad", {LoadLogEntries::Text(fullPath)});
                if (m_project)
                    m_project->MarkModified();
            }
            auto* pWorkUnit = dynamic_cast<IZWorkUnit*>(physicalFolder.Get());
            physicalFolder->SetName(entry.name);
            pWorkUnit->SetCategory(in_category);
            pWorkUnit->SetPhysicalFolder();
            in_pParent->AddChild(physicalFolder.Get());
            status = LoadWorkUnitFolder(physicalFolder.Get(), folder, in_category, io_details, in_pProgress);
            return static_cast<std::int32_t>(status) > 0;
        }
        ShowProgress(in_pProgress, L"Loading Work Unit: \\" + in_pParent->GetName() + L"\\" + entry.name);
        status = LoadWorkUnitFile(in_pParent, fullPath, io_details);
        return static_cast<std::int32_t>(status) > 0;
    });
    return status;
}

bool ProjectManager::IsWorkUnitFolderReadable(const CStdStr<wchar_t>& in_name, const CStdStr<wchar_t>& in_folder) const
{
    return WorkUnitHelpers::IsSafePathName(in_name) && WorkUnitHelpers::IsPathInsideFolder(m_projectFolder, in_folder);
}

void ProjectManager::CollectWorkUnitFiles(const CStdStr<wchar_t>& in_baseFolder, const CStdStr<wchar_t>& in_name,
                                          bool in_bMultiple, std::vector<CStdStr<wchar_t>>& io_files) const
{
    const CStdStr<wchar_t> folder = za::Path::Join({in_baseFolder, in_name}).GetFullPath();
    if (!IsWorkUnitFolderReadable(in_name, folder))
        return;
    ForEachLoadEntry(folder, in_bMultiple, m_pKeptListings, [&](LoadEntry in_kind, const za::FindData& entry, const CStdStr<wchar_t>& fullPath) {
        if (in_kind == LoadEntry::SubFolder)
            CollectWorkUnitFiles(folder, entry.name, in_bMultiple, io_files);
        else if (in_kind == LoadEntry::WorkUnitFile && WorkUnitHelpers::IsSafePathName(za::Path(fullPath).GetStem()))
            io_files.push_back(fullPath);
        return true;
    });
}

std::vector<CStdStr<wchar_t>> ProjectManager::WorkUnitFilesInLoadOrder(const std::vector<Category>& in_categories) const
{
    std::vector<CStdStr<wchar_t>> files;
    for (const Category category : in_categories)
        if (const auto it = m_topWorkUnits.find(category); it != m_topWorkUnits.end() && it->second)
            CollectWorkUnitFiles(m_projectFolder, it->second->GetName(),
                                 WorkUnitHelpers::SupportsMultipleWorkUnits(category), files);
    return files;
}

PersistResult ProjectManager::LoadWorkUnitFile(IZObject* in_pParent, const CStdStr<wchar_t>& in_path,
                                               LoadErrorDetails& io_details)
{
    if (!in_pParent)
        return PersistResult::Failed;
    const CStdStr<wchar_t> stem = za::Path(in_path).GetStem();
    if (!WorkUnitHelpers::IsSafePathName(stem))
    {
        LogRefusedName(in_path);
        return PersistResult::Ok;
    }
    auto* pService = za::FindService<IPersistService>(ServiceId::PersistService);
    IPersistFileReader* pReader = pService ? pService->CreateReader(in_path) : nullptr;
    if (!pReader)
    {
        io_details.filePath = in_path;
        return PersistResult::Failed;
    }

    Category category = CategoryOf(in_pParent);
    if (category == ZObjectCategories::None)
        category = m_loadingCategory;
    auto* pSettings = dynamic_cast<IZUserProjectSettings*>(m_userProjectSettings.Get());
    DocumentInfo info;
    ElementGroups groups;
    bool bLoad = false;
    PersistResult status = pReader->Open();
    if (status == PersistResult::Ok)
    {
        if (const DocumentInfo* pInfo = pReader->GetDocumentInfo())
            info = *pInfo;
        const bool bMainHierarchy = category == ZObjectCategories::ActorMixerHierarchy ||
                                    category == ZObjectCategories::Events ||
                                    category == ZObjectCategories::InteractiveMusicHierarchy;
        if (pSettings && m_loadLock.IsLocked() && m_doNotLoadMainWorkUnits && bMainHierarchy &&
            stem != kDefaultWorkUnitName && info.RootDocumentID == GUID{})
            pSettings->SetWorkUnitEnabled(info.ID, false);
        bLoad = !pSettings || pSettings->IsWorkUnitEnabled(info.RootDocumentID != GUID{} ? info.RootDocumentID : info.ID);
        if (bLoad)
            status = pReader->Read(groups, true);
    }
    if (IsPersistFailure(status))
    {
        ProjectManager::FillLoadErrorDetails(*pReader, in_path, io_details);
    }
    pReader->Close();
    pReader->Release();
    if (static_cast<std::int32_t>(status) <= 0)
    {
        DeleteParentlessObjects(groups);
        return status;
    }

    if (bLoad)
    {
        const CStdStr<wchar_t> section = WorkUnitHelpers::WorkUnitTypeToDocSection(category);
        const bool bRightSection = groups.size() == 1 && groups[0].name == za::WideToUtf8(section.c_str());
        IZObject* pObject = bRightSection && groups[0].objects.size() == 1
                                ? dynamic_cast<IZObject*>(groups[0].objects[0].Get())
                                : nullptr;
        if (pObject && pObject->GetType() == ZObjectType_WorkUnit)
        {
            pObject->SetName(stem);
            in_pParent->AddChild(pObject);
            if (auto* pWorkUnit = dynamic_cast<IZWorkUnit*>(pObject))
                pWorkUnit->ClearDirty();
        }
        else if (pObject)
        {
            LoadLogEntries::Add("UnexpectedObjectInWorkUnit",
                                {LoadLogEntries::TypeOf(pObject), LoadLogEntries::Text(pObject->GetName()),
                                 LoadLogEntries::Text(section), LoadLogEntries::Text(in_path)});
            pObject->Delete();
        }
        else
        {
            LoadLogEntries::Add("UnexpectedSectionInWorkUnit",
                                {LoadLogEntries::Text(SectionNames(groups)), LoadLogEntries::Text(in_path),
                                 LoadLogEntries::Text(section)});
            DeleteParentlessObjects(groups);
        }
        return status;
    }

    if (info.RootDocumentID != GUID{})
    {
        m_deferredWorkUnits[info.RootDocumentID].push_back(in_path);
        return status;
    }
    IDataManager* pData = IDataManager::Get();
    CSmartPtr<IZObject> placeholder;
    if (pData)
        placeholder.Attach(pData->CreateObject(ZObjectType_WorkUnit, kStateTrackingOff, info.ID, 0));
    if (auto* pWorkUnit = dynamic_cast<IZWorkUnit*>(placeholder.Get()))
    {
        pWorkUnit->SetCategory(category);
        placeholder->SetName(stem);
        in_pParent->AddChild(placeholder.Get());
    }
    return status;
}

PersistResult ProjectManager::LoadWorkUnits(const std::vector<IZObject*>& in_workUnits,
                                            IProjectLoadProgress* in_pProgress)
{
    IUndoMgr* pUndo = IUndoMgr::m_instance;
    if (pUndo)
        pUndo->SuspendRecording(false);
    IProjectLoadLogger* pLogger = LoadLogEntries::Logger();
    if (pLogger)
        pLogger->StartLogging();

    PersistResult status = PersistResult::Ok;
    std::vector<GUID> loaded;
    for (IZObject* pEntry : in_workUnits)
    {
        if (status != PersistResult::Ok)
            break;
        if (!pEntry)
            continue;
        const CSmartPtr<IZObject> placeholder(pEntry);
        za::InternalPath objectPath;
        ZObjectHelpers::GetRelativeObjectPath(placeholder.Get(), nullptr, objectPath, false);
        ShowProgress(in_pProgress, L"Loading Work Unit: " + objectPath.GetFullPath());
        m_loadingCategory = TopCategoryOf(placeholder.Get());

        CStdStr<wchar_t> filePath;
        WorkUnitHelpers::GetWorkUnitFilePath(placeholder.Get(), filePath, false);
        const CSmartPtr<IZObject> parent(placeholder->GetParent());
        const GUID guid = placeholder->GetGuid();
        loaded.push_back(guid);
        if (parent)
            parent->RemoveChild(placeholder.Get());
        placeholder->Delete();
        if (!parent || filePath.empty())
            continue;

        parent->PushStateFlags(kStateLoading);
        LoadErrorDetails details;
        status = LoadWorkUnitFile(parent.Get(), filePath, details);
        if (const auto it = m_deferredWorkUnits.find(guid); it != m_deferredWorkUnits.end())
        {
            const std::vector<CStdStr<wchar_t>> paths = std::move(it->second);
            m_deferredWorkUnits.erase(it);
            for (const CStdStr<wchar_t>& path : paths)
            {
                const za::Path file(path);
                if (!file.FileExists() || !WorkUnitHelpers::IsPathInsideFolder(m_projectFolder, path))
                    continue;
                const CStdStr<wchar_t> folder = file.GetParent();
                const CStdStr<wchar_t> relative = folder.substr(std::min(folder.size(), m_projectFolder.size()));
                if (IZObject* pOwner = ZObjectHelpers::GetObjectFromPath(za::InternalPath(L"\\" + relative)))
                {
                    LoadErrorDetails deferredDetails;
                    LoadWorkUnitFile(pOwner, path, deferredDetails);
                }
            }
        }
        parent->PopStateFlags(kStateLoading);
    }

    ResolveNestedWorkUnits();
    if (IDataManager* pData = IDataManager::Get())
        if (IObjectReferenceMgr* pReferences = pData->GetObjectReferenceMgr())
        {
            pReferences->ResolveAll();
            pReferences->ReportUnresolved();
            pReferences->ValidateAll();
        }
    ValidateObjectNames();

    std::vector<CSmartPtr<IZObject>> objects;
    std::vector<IZObject*> toInvalidate;
    std::set<GUID, GUIDLess> seen;
    if (IDataManager* pData = IDataManager::Get())
        for (const GUID& guid : loaded)
        {
            CSmartPtr<IZObject> object;
            object.Attach(pData->GetObject(guid));
            if (object && seen.insert(guid).second)
            {
                toInvalidate.push_back(object.Get());
                objects.push_back(object);
            }
        }
    if (!toInvalidate.empty())
        MediaIdInvalidation::InvalidateObjectsMediaIDs(toInvalidate);

    if (pUndo)
        pUndo->SuspendRecording(true);
    if (pLogger)
    {
        pLogger->FlushPendingEntries();
        MarkLoadModifiedObjects();
        pLogger->ClearPendingEntries();
    }
    m_loadingCategory = ZObjectCategories::None;

    // The first entry was a placeholder and is gone: the announcement names what replaced it.
    if (!objects.empty() && !loaded.empty() && objects.front()->GetGuid() == loaded.front())
        if (INotifyMgr* pNotify = INotifyMgr::m_pInstance)
        {
            WorkUnitNotifications::WorkUnitDirtyChangedParam param(WorkUnitNotifications::rosDirtyChanged,
                                                                   objects.front().Get());
            pNotify->Notify(WorkUnitNotifications::rosWorkUnit, &param);
        }
    return status;
}

void ProjectManager::ResolveNestedWorkUnits()
{
    IDataManager* pData = IDataManager::Get();
    if (!pData)
        return;
    std::vector<CSmartPtr<IZObject>> nested;
    std::vector<CSmartPtr<IZObject>> references;
    pData->ForEachObjectOfType(ZObjectType_WorkUnit, [&](IZObject* in_pObject) {
        if (IsNestedWorkUnit(in_pObject))
            nested.emplace_back(in_pObject);
        else if (IsWorkUnitReference(in_pObject))
            references.emplace_back(in_pObject);
    });

    for (const CSmartPtr<IZObject>& reference : references)
    {
        const auto* pReference = dynamic_cast<const IZWorkUnit*>(reference.Get());
        CSmartPtr<IZObject> found;
        found.Attach(pData->GetObject(pReference->GetLinkedID()));
        const CSmartPtr<IZObject> parent(reference->GetParent());
        if (!found || !parent)
        {
            LoadLogEntries::Add("NestedWorkUnitSourceDoesExist", {LoadLogEntries::Text(reference->GetName())});
            if (parent)
                parent->RemoveChild(reference.Get());
            reference->Delete();
            continue;
        }
        const std::uint32_t index = parent->GetChildIndex(reference.Get());
        parent->PushStateFlags(kStateTrackingOff);
        parent->RemoveChild(reference.Get());
        reference->Delete();
        const auto* pFound = dynamic_cast<const IZWorkUnit*>(found.Get());
        if (pFound && pFound->GetLinkedID() == parent->GetGuid())
        {
            if (const CSmartPtr<IZObject> previous(found->GetParent()); previous)
                previous->RemoveChild(found.Get());
            found->PushStateFlags(kStateTrackingOff | kStateLoading);
            parent->AddChild(found.Get());
            found->PopStateFlags(kStateTrackingOff | kStateLoading);
            const std::uint32_t last = parent->GetChildIndex(found.Get());
            if (last != index)
                parent->MoveChild(static_cast<int>(last), static_cast<int>(index), false);
            parent->PopStateFlags(kStateTrackingOff);
            continue;
        }
        parent->PopStateFlags(kStateTrackingOff);
        CStdStr<wchar_t> foundPath;
        WorkUnitHelpers::GetWorkUnitFilePath(found.Get(), foundPath, false);
        LoadLogEntries::Add("NestedWorkUnitSourceOwnerDoesNotMatch",
                            {LoadLogEntries::Text(foundPath),
                             LoadLogEntries::Item<ProjectLoadLogSubItems::ZObjectLogSubItem>(found->GetParent(), false)});
        parent->MarkModified();
        found->MarkModified();
    }

    for (const CSmartPtr<IZObject>& workUnit : nested)
    {
        if (workUnit->IsDeleted())
            continue;
        const auto* pParent = dynamic_cast<const IZWorkUnit*>(workUnit->GetParent());
        if (!pParent || !pParent->IsPhysicalFolder())
            continue;
        LoadLogEntries::Add("NestedWorkUnitHasNoOwner",
                            {LoadLogEntries::Item<ProjectLoadLogSubItems::ZObjectLogSubItem>(workUnit.Get(), true)});
        workUnit->MarkModified();
    }
}

void ProjectManager::FillLoadErrorDetails(IPersistFileReader& in_reader, const CStdStr<wchar_t>& in_path,
                                          LoadErrorDetails& io_details)
{
    LoadError error;
    in_reader.GetLoadError(error);
    io_details.filePath = in_path;
    io_details.errorMessage = error.message;
    io_details.line = error.line;
    io_details.column = error.column;
}

void ProjectManager::ValidateObjectNames()
{
    ObjectNameChecker::RepairLoadedProject();
}
