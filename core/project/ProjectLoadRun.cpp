// The stages of a project load: schema check and migration, the project document, the work
// units, the finishing passes and the repairs and records after a migration.
#include <functional>
#include <set>

#include "base/data/Timestamp.h"
#include "base/fs/FolderSearch.h"
#include "base/fs/Path.h"
#include "base/fs/RecursiveFileOps.h"
#include "base/strings/AsciiCase.h"
#include "base/strings/DisplayText.h"
#include "base/strings/GuidText.h"
#include "base/strings/Utf8.h"
#include "core/audiofiles/AudioFilesManager.h"
#include "core/audiofiles/MediaIdManager.h"
#include "core/api/ZorrinConfig.h"
#include "core/objectmodel/ZObjectFactory.h"
#include "core/objectmodel/IZObject.h"
#include "core/project/IProjectLoadProgress.h"
#include "core/project/IUserPreferences.h"
#include "core/project/IZPlatform.h"
#include "core/project/IZProject.h"
#include "core/project/IZUserProjectSettings.h"
#include "core/project/MarkLoadModifiedObjects.h"
#include "core/project/PerUserFiles.h"
#include "core/project/ProjectLoadRun.h"
#include "core/project/ProjectManager.h"
#include "core/project/WorkUnitHelpers.h"
#include "core/services/plugins/PluginMgr.h"
#include "core/repository/IDataManager.h"
#include "core/repository/IObjectReferenceMgr.h"
#include "core/repository/helpers/ZObjectBaseHelpers.h"
#include "core/repository/notify/INotifyMgr.h"
#include "core/repository/services/LumbraLock.h"
#include "core/repository/undo/IUndoMgr.h"
#include "core/services/DVMessageBox.h"
#include "core/services/IPersistService.h"
#include "core/services/IServiceProvider.h"
#include "core/services/ISoundBankManager.h"
#include "core/services/ServiceIds.h"
#include "core/services/analytics/AnalyticsAnonymousAutoItem.h"
#include "core/services/analytics/AnalyticsCounterDataEntry.h"
#include "core/services/analytics/AnalyticsLogger.h"
#include "core/services/constants/PropNames.h"
#include "core/services/globals/ProjectPrefKeys.h"
#include "core/services/loadlog/LoadLogEntries.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/project/SoundBankSettings.h"
#include "persist/document/IPersistFileReader.h"
#include "persist/service/IValidationCache.h"

namespace
{
constexpr std::uint32_t kStepIconError = 0x10;
constexpr int kOldestSupportedVersion = 20;
constexpr int kOldestConsoleVersion = 38;
// Below this the documents need a migrator that this platform does not have.
constexpr int kOldestMigratableVersion = 56;

const wchar_t kTooOldText[] =
    L"This file is not a valid project file, or it was saved with a version of Zorrin older than the oldest "
    L"version this program can open.";
const wchar_t kNoLegacyMigratorText[] =
    L"This project was saved with a version of Zorrin too old to be upgraded here: its documents need the "
    L"legacy migrator, which this platform does not have. The project was not opened and nothing was changed. "
    L"Upgrade it first with a version of Zorrin that has the legacy migrator.";

bool GetBoolValue(const IZObject* in_pObject, const ROString& in_name, bool& out_value)
{
    za::Variant value;
    if (!in_pObject->GetValue(PropertyDescriptor(GUID{}, in_name), value) || !za::VariantChangeType(value, za::VT_BOOL))
        return false;
    out_value = value.m_value.boolVal != 0;
    return true;
}

// Has the persistence service parse the work units ahead while the load runs; whatever was
// not opened is dropped when the load leaves the work units, however it leaves them.
class WorkUnitReadAhead
{
public:
    explicit WorkUnitReadAhead(const std::vector<CStdStr<wchar_t>>& in_files)
        : m_pService(za::FindService<IPersistService>(ServiceId::PersistService))
    {
        if (m_pService && !in_files.empty())
            m_pService->ReadDocumentsAhead(in_files);
    }
    ~WorkUnitReadAhead()
    {
        if (m_pService)
            m_pService->EndReadAhead();
    }
    WorkUnitReadAhead(const WorkUnitReadAhead&) = delete;
    WorkUnitReadAhead& operator=(const WorkUnitReadAhead&) = delete;

private:
    IPersistService* m_pService;
};

// Has the walks of the work-unit folders share their listings for as long as it lives.
class KeptListings
{
public:
    KeptListings(ProjectManager& io_manager, WorkUnitFolderListings& io_listings) : m_manager(io_manager)
    {
        m_manager.m_pKeptListings = &io_listings;
    }
    ~KeptListings() { m_manager.m_pKeptListings = nullptr; }
    KeptListings(const KeptListings&) = delete;
    KeptListings& operator=(const KeptListings&) = delete;

private:
    ProjectManager& m_manager;
};

std::wstring LowerPath(const CStdStr<wchar_t>& in_path)
{
    std::wstring text(za::Path(in_path).GetFullPath().c_str());
    for (wchar_t& ch : text)
        ch = za::AsciiLower(ch);
    return text;
}
} // namespace

AudioFilesFinder* ProjectLoadSteps::ProjectFinder()
{
    return AudioFilesManager::m_pInstance ? &AudioFilesManager::m_pInstance->GetFinder() : nullptr;
}

void ProjectLoadSteps::ShowProgress(IProjectLoadProgress* in_pProgress, const wchar_t* in_pszText)
{
    if (in_pProgress)
        in_pProgress->SetCurrentOperation(in_pszText);
}

PersistResult ProjectLoadSteps::ReadDocumentSections(const CStdStr<wchar_t>& in_path, ElementGroups& out_groups,
                                                 ProjectManager::LoadErrorDetails& io_details)
{
    auto* pService = za::FindService<IPersistService>(ServiceId::PersistService);
    IPersistFileReader* pReader = pService ? pService->CreateReader(in_path) : nullptr;
    if (!pReader)
    {
        io_details.filePath = in_path;
        return PersistResult::Failed;
    }
    PersistResult status = pReader->Open();
    if (status == PersistResult::Ok)
        status = pReader->Read(out_groups, true);
    if (IsPersistFailure(status))
    {
        ProjectManager::FillLoadErrorDetails(*pReader, in_path, io_details);
    }
    pReader->Close();
    pReader->Release();
    return status;
}

void ProjectLoadRun::CheckSchemaAndMigrate(bool in_bAllowMigration, ProjectManager::ProjectMigrationType in_type,
                                    const IProjectLoadUiHandler* in_pUiHandler)
{
    auto* pService = za::FindService<IPersistService>(ServiceId::PersistService);
    if (!pService)
        return;
    const bool bConsole = ProjectManager::IsCommandLineRunningMode();
    std::vector<CStdStr<wchar_t>> all;
    pService->CollectProjectDocuments(manager.m_projectPath, all, migrated, minVersion);

    if (minVersion > ProjectLoadSteps::kNewestReadableVersion)
    {
        Fail(ProjectManager::SavedWithNewerVersion, PersistResult::SchemaVersionMismatch);
        return;
    }
    if (minVersion < kOldestSupportedVersion)
    {
        if (!bConsole)
            DVMessageBox(StringHelp::Localize(kTooOldText).c_str(), kStepIconError, nullptr);
        Fail(ProjectManager::LoadDeclined, PersistResult::XmlError);
        return;
    }
    if (minVersion < kOldestConsoleVersion && bConsole)
    {
        Fail(ProjectManager::LoadDeclined, PersistResult::XmlError);
        return;
    }
    if (migrated.empty())
        return;
    if (!in_bAllowMigration || in_type == ProjectManager::DoNotMigrate)
    {
        Fail(ProjectManager::LoadDeclined, PersistResult::XmlError);
        return;
    }
    // Declined before anything is copied or asked: no upgrade could follow.
    if (minVersion < kOldestMigratableVersion)
    {
        DVMessageBox(StringHelp::Localize(kNoLegacyMigratorText).c_str(), kStepIconError, nullptr);
        Fail(ProjectManager::LoadDeclined, PersistResult::XmlError);
        return;
    }
    if (in_type == ProjectManager::AskUser && !bConsole && in_pUiHandler &&
        !in_pUiHandler->ConfirmMigration(migrated, manager.m_projectPath))
    {
        Fail(ProjectManager::LoadDeclined, PersistResult::XmlError);
        return;
    }

    AnalyticsAnonymousAutoItem migrateItem(ROString("zorrin/project/migrate"));
    ProjectLoadSteps::ShowProgress(pProgress, L"Migrating...");
    // Without a copy of the old documents an upgrade could not be undone, and reading them as
    // they are would misread them: the load stops.
    if (!pService->BackupProject(manager.m_projectPath, migrated))
        Fail(ProjectManager::ProjectNotWritable, PersistResult::Failed);
    else
    {
        CStdStr<wchar_t> errorText;
        if (pService->MigrateProject(minVersion, manager.m_projectPath, migrated, &deletedByMigration,
                                     LoadLogEntries::Logger(), errorText))
            bDocumentsChanged = true;
        else
        {
            details.errorMessage = errorText;
            Fail(ProjectManager::MigrationFailed, PersistResult::Failed);
        }
    }
    ProjectLoadSteps::ShowProgress(pProgress, L"Loading Project...");
    migrateItem.Flush();
}

void ProjectLoadRun::ReadProjectFile()
{
    ElementGroups groups;
    status = ProjectLoadSteps::ReadDocumentSections(manager.m_projectPath, groups, details);
    for (const ElementGroup& group : groups)
    {
        if (!ProjectLoadSteps::IsPositive(status))
            break;
        const std::wstring name = za::Utf8ToWide(group.name);
        IZObject* pObject = group.objects.size() == 1 ? dynamic_cast<IZObject*>(group.objects[0].Get()) : nullptr;
        auto* pProject = dynamic_cast<IZProject*>(pObject);
        if (!manager.m_project || !za::EqualsNoAsciiCase(std::wstring_view(name), std::wstring_view(L"ProjectInfo")) ||
            !pProject)
        {
            status = PersistResult::XmlError;
            break;
        }
        std::vector<std::uint32_t> languages;
        pProject->GetLanguageIDs(languages);
        const std::uint32_t defaultLanguage = pProject->GetDefaultLanguage();
        const bool bKnown = std::find(languages.begin(), languages.end(), defaultLanguage) != languages.end();
        if ((defaultLanguage == 0 || !bKnown) && !languages.empty())
        {
            pProject->SetDefaultLanguage(languages.front(), false);
            LoadLogEntries::Add("NoDefaultLanguage",
                                {LoadLogEntries::Text(pProject->GetLanguageName(languages.front())),
                                 LoadLogEntries::Item<ProjectLoadLogSubItems::ZObjectLogSubItem>(pObject, true)});
        }
        pObject->SetName(za::Path(manager.m_projectPath).GetStem());
        pProject->ClearDirty();
    }
    // The project handler keeps the project; what a refused section made has no owner.
    for (const ElementGroup& group : groups)
        for (const auto& object : group.objects)
            if (auto* pObject = dynamic_cast<IZObject*>(object.Get());
                pObject && pObject != manager.m_project.Get() && !pObject->GetParent())
                pObject->Delete();
}

void ProjectLoadRun::ReadWorkUnits()
{
    manager.CreateTopWorkUnits();
    std::vector<ZObjectCategories::Category> order{ZObjectCategories::ConversionSettings};
    if (!bSettingsOnly)
        for (const ZObjectCategories::Category category : ZObjectCategories::GetActiveCategories())
            if (category != ZObjectCategories::ConversionSettings)
                order.push_back(category);
    WorkUnitFolderListings listings;
    const KeptListings keep(manager, listings);
    const WorkUnitReadAhead readAhead(manager.WorkUnitFilesInLoadOrder(order));
    for (const ZObjectCategories::Category category : order)
    {
        if (category != ZObjectCategories::ConversionSettings && !ProjectLoadSteps::IsPositive(status))
            break;
        status = manager.LoadCategoryWorkUnits(category, details, pProgress);
        if (category == ZObjectCategories::ConversionSettings)
        {
            manager.EnsureDefaultWorkUnit(ZObjectCategories::ConversionSettings, true);
            manager.EnsureDefaultConversion();
        }
    }
    if (!bSettingsOnly)
        if (IZProject* pProject = manager.GetProject())
            pProject->RemoveUnusedPhysicalFolders();
    manager.ResolveNestedWorkUnits();
}

// Makes the root's folder structure; a folder that cannot be reached falls back to the default
// folder in the project, remembered as the user's override.
bool ProjectLoadRun::CreateRootStructure(IZProject::RootType in_root)
{
    AudioFilesFinder* pFinder = ProjectLoadSteps::ProjectFinder();
    if (!pFinder)
        return true;
    const auto create = [pFinder, in_root] {
        return in_root == IZProject::Root_Originals ? pFinder->CreateOriginalsStructureForProject()
                                                    : pFinder->CreateCacheStructureForProject();
    };
    if (create())
        return true;
    const CStdStr<wchar_t> unusable = manager.m_rootFolders[in_root];
    if (za::Path(unusable).DirectoryExists())
        return false;
    manager.m_rootOverrideActive[in_root] = true;
    manager.m_rootOverridePath[in_root].clear();
    manager.ResolveProjectFolders();
    if (!create())
        return false;
    const wchar_t* pszSection =
        in_root == IZProject::Root_Originals ? L"OverrideOriginalFolder\\<PROJECT>" : L"OverrideCacheFolder\\<PROJECT>";
    if (IUserPreferences* pPreferences = IUserPreferences::Get())
    {
        pPreferences->SetBool(pszSection, L"Active", true);
        pPreferences->SetString(pszSection, L"Path", CStdStr<wchar_t>());
    }
    LoadLogEntries::Add(in_root == IZProject::Root_Originals ? "OverrideOriginalsFolder" : "OverrideCacheFolder",
                        {LoadLogEntries::Text(unusable)});
    return true;
}

void ProjectLoadRun::Finish()
{
    ProjectLoadSteps::ShowProgress(pProgress, L"Updating Project...");
    if (!CreateRootStructure(IZProject::Root_Originals) || !CreateRootStructure(IZProject::Root_Cache))
    {
        result = ProjectManager::DirectoryCreationFailed;
        return;
    }
    ProjectLoadSteps::ShowProgress(pProgress, L"Finalizing...");
    if (IDataManager* pData = IDataManager::Get())
        if (IObjectReferenceMgr* pReferences = pData->GetObjectReferenceMgr())
        {
            pReferences->ResolveAll();
            if (auto* pSettings = dynamic_cast<IZUserProjectSettings*>(manager.m_userProjectSettings.Get()))
                pSettings->OnProjectLoaded();
            pReferences->ReportUnresolved();
            pReferences->ValidateAll();
        }
    if (manager.m_defaultValues.IsModified())
        LoadLogEntries::Add("ModifiedSharedProperties",
                            {LoadLogEntries::Item<ProjectLoadLogSubItems::ZObjectLogSubItem>(manager.m_project.Get(), true)});
    if (auto* pBanks = za::FindService<ISoundBankManager>(ServiceId::SoundBankManager))
    {
        std::vector<GUID> platforms;
        if (IZProject* pProject = manager.GetProject())
            for (const auto& platform : pProject->GetPlatforms())
                if (platform)
                    platforms.push_back(platform->GetGuid());
        pBanks->GetSoundBankSettings().CacheStrings(platforms, ProjectManager::IsCommandLineRunningMode(), nullptr,
                                                    nullptr, nullptr, nullptr, nullptr, nullptr);
    }
}

// The project when the project file was upgraded, and each work unit whose file was.
void ProjectLoadRun::MarkMigratedDocumentsDirty()
{
    std::set<std::wstring> documents;
    for (const CStdStr<wchar_t>& path : migrated)
        documents.insert(LowerPath(path));
    if (documents.contains(LowerPath(manager.m_projectPath)) &&
        manager.m_project)
        manager.m_project->MarkModified();
    IDataManager* pData = IDataManager::Get();
    if (!pData)
        return;
    std::vector<CSmartPtr<IZObject>> workUnits;
    pData->ForEachObjectOfType(ZObjectType_WorkUnit, [&workUnits](IZObject* in_pObject) {
        workUnits.emplace_back(in_pObject);
    });
    for (const CSmartPtr<IZObject>& workUnit : workUnits)
    {
        CStdStr<wchar_t> path;
        WorkUnitHelpers::GetWorkUnitFilePath(workUnit.Get(), path, false);
        if (!path.empty() && documents.contains(LowerPath(path)))
            workUnit->MarkModified();
    }
}

// Projects older than the per-instance limit counted instances through every ancestor: an
// object that inherits the limit must not keep a switch of its own.
void ProjectLoadSteps::ClearInheritedMaxSoundSwitches()
{
    IDataManager* pData = IDataManager::Get();
    if (!pData)
        return;
    const PropertyDescriptor override(GUID{}, PropNames::IgnoreParentMaxSoundInstance);
    for (std::int32_t type = 1; type <= kZObjectTypeLast; ++type)
    {
        std::vector<CSmartPtr<IZObject>> objects;
        pData->ForEachObjectOfType(static_cast<ZObjectType>(type), [&](IZObject* in_pObject) {
            bool bUse = false;
            if (GetBoolValue(in_pObject, PropNames::UseMaxSoundPerInstance, bUse) && bUse &&
                ZObjectHelpers::GetSourceOfOverride(in_pObject, override) != in_pObject)
                objects.emplace_back(in_pObject);
        });
        for (const CSmartPtr<IZObject>& object : objects)
            object->SetValue(PropertyDescriptor(GUID{}, PropNames::UseMaxSoundPerInstance), za::Variant(false));
    }
}

void ProjectLoadSteps::WriteProjectStatistics(const IZObject* in_pProject)
{
    AnalyticsLogger* pLogger = AnalyticsLogger::Get();
    if (!in_pProject || !pLogger)
        return;
    const CStdStr<wchar_t> name =
        ProjectManager::GetProjectStatisticsFileName(in_pProject->GetGuid(), za::Timestamp::GetCurrentTimestamp());
    IAnalyticsChannel* pChannel =
        pLogger->CreateAnonymousCounterChannel(za::Path(name), AnalyticsLogger::ms_counterHeader);
    if (!pChannel)
        return;
    if (IDataManager* pData = IDataManager::Get())
        for (std::int32_t type = 1; type <= kZObjectTypeLast; ++type)
        {
            std::uint64_t count = 0;
            pData->ForEachObjectOfType(static_cast<ZObjectType>(type), [&count](IZObject*) { ++count; });
            if (count == 0)
                continue;
            const AnalyticsCounterDataEntry entry(ROString(("zorrin/project/objects/" + std::to_string(type)).c_str()),
                                                  count);
            pChannel->Write(&entry);
        }
    AnalyticsLogger::DeleteChannel(pChannel);
}
