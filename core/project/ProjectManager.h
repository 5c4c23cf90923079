#pragma once
// The project service (service 101): owns the one project open in the process, its per-user
// settings, paths, top work units and folder watchers, the current platform and language, and
// the timed source-control status refresh. A singleton reached through m_pInstance.
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

#include "base/strings/GuidLess.h"
#include "base/system/DirectoryWatcher.h"
#include "core/objectmodel/Platforms.h"
#include "core/objectmodel/SmartPtr.h"
#include "core/project/IProjectManager.h"
#include "core/project/OpenProjectPtr.h"
#include "core/project/ProjectInstanceLock.h"
#include "core/project/SimpleBoolLock.h"
#include "core/repository/DefaultValuesManager.h"
#include "core/services/IServiceBase.h"
#include "core/project/IPersistLoadRecords.h"
#include "core/services/PersistResult.h"

namespace za
{
struct FindData;
}

// Work-unit folder listings by folder path, as the work-unit walks of one load read them.
using WorkUnitFolderListings = std::map<CStdStr<wchar_t>, std::vector<za::FindData>>;

class CNotifyItemBase;
class IProjectLoadProgress;
class IPersistFileReader;
class IProjectLoadUiHandler;
class IZWorkUnit;
struct PlatformToCreate;

class ProjectManager : public IServiceBase, public IProjectManager, public IPersistLoadRecords
{
public:
    // The result of create, load, save and media-id operations; texts and callers key on the
    // numbers (16 and 17 are not used).
    enum ProjectManagerResult
    {
        Success = 0,
        Failed = 1,
        FileNotFound = 2,
        DirectoryCreationFailed = 3,
        WriteAccessDenied = 4,
        FolderNameConflict = 5,
        Cancelled = 6,
        InvalidFileFormat = 7,
        PathTooLong = 8,
        MigrationFailed = 9,
        ProjectNotWritable = 10,
        SchemaNotFound = 11,
        SchemaCorrupted = 12,
        LoadDeclined = 13,
        CacheNotDeletable = 14,
        SavedWithNewerVersion = 15,
        MediaIdOperationFailed = 18,
    };

    // Where a document could not be read; line and column -1 when unknown.
    struct LoadErrorDetails
    {
        CStdStr<wchar_t> filePath;
        CStdStr<wchar_t> errorMessage;
        std::int32_t line = -1;
        std::int32_t column = -1;
    };

    // How loading treats a project whose documents have an older schema version.
    enum ProjectMigrationType
    {
        AskUser = 0,
        DoNotMigrate = 1,
        MigrateSilently = 2,
    };

    // The timer queue and the source-control request of the status refresh. Empty members take
    // the program's own: the base timer queue and the source-control manager.
    struct Environment
    {
        // Stores a handle and returns true, or returns false.
        std::function<bool(void*& out_hTimer, std::function<void()> in_callback, std::uint32_t in_uDueMs,
                           std::uint32_t in_uPeriodMs)>
            createTimer;
        // Does not wait for a callback that is running.
        std::function<void(void* in_hTimer)> killTimer;
        std::function<void(const CStdStr<wchar_t>& in_projectPath)> requestStatus;
    };

    // The operation whose per-file failures a text lists.
    enum Operation
    {
        OperationSave = 0,
        OperationCreate = 1,
    };

    static constexpr std::uint32_t kStatusPeriodMs = 120000;

    // The user's text for a result; the details (may be null) fill the file, error, line and
    // column where the text has them. Success, Failed, LoadDeclined and unknown values give
    // "Unknown error.".
    static CStdStr<wchar_t> GetOperationErrorMsg(ProjectManagerResult in_result, const LoadErrorDetails* in_pDetails);
    // Fills the bus's "AudioDevice" reference of the platform (null: the shared one) unless its
    // target is live: a reference to a missing device is cleared, then the first audio device
    // whose plug-in class id is in_pluginId x 65536 + 7 becomes its target (none: left empty).
    static void AssignAudioDeviceRefToBus(IZObject* in_pBus, std::uint32_t in_pluginId, const GUID& in_platform);
    // The text of a whole operation: with no per-file failure the text of in_result alone, else
    // the operation's header and one line per file in path order (in_result is then not used).
    static CStdStr<wchar_t> GetOperationErrorMsg(Operation in_operation, ProjectManagerResult in_result,
                                                 const std::map<CStdStr<wchar_t>, ProjectManagerResult>& in_results);

    // The program's project service; null when none exists.
    static inline ProjectManager* m_pInstance = nullptr;

    // Publishes the instance (also as IProjectManager's).
    explicit ProjectManager(Environment in_environment = {});
    // Terminates, then withdraws the instance.
    ~ProjectManager() override;
    ProjectManager(const ProjectManager&) = delete;
    ProjectManager& operator=(const ProjectManager&) = delete;

    // Creates the folder watchers (not started), publishes the null current platform, starts the
    // status timer in the graphical program, listens to source control and answers the object
    // kernel's platform and default-value questions. Always true.
    bool Init() override;
    // Stops the timer (waiting for a running callback), stops listening, closes an open project,
    // destroys the watchers and withdraws the kernel answers. Always true; harmless when
    // repeated.
    bool Term() override;
    void Destroy() override;

    // Makes the platform current: "PrePlatformChange" and "PostPlatformChange" on
    // "CurrentPlatform" around the change; nothing when it already is.
    void CurrentPlatformGUID(const GUID& in_platform);
    GUID CurrentPlatformGUID() const override { return m_currentPlatform; }
    void SetCurrentPlatformGUID(const GUID& in_platform) override { CurrentPlatformGUID(in_platform); }
    // Makes the language current and updates the global property; nothing for the current one.
    void CurrentLanguageID(std::uint32_t in_languageId);
    std::uint32_t CurrentLanguageID() const override { return m_currentLanguageId; }

    void SetDoNotLoadMainWorkUnits() { m_doNotLoadMainWorkUnits = true; }
    bool GetDoNotLoadMainWorkUnits() const { return m_doNotLoadMainWorkUnits; }
    void SetCustomTitleBarText(const CStdStr<wchar_t>& in_text) { m_customTitleBarText = in_text; }
    ZObjectCategories::Category CurrentlyLoadingCategory() const override { return m_loadingCategory; }
    IDefaultValuesManager* GetDefaultValuesManager() const override;

    // Project operations, built by their own components.
    ProjectManagerResult LoadProject(const CStdStr<wchar_t>& in_projectPath, bool in_bSettingsOnly,
                                     bool in_bAllowMigration, ProjectMigrationType in_migrationType,
                                     IProjectLoadProgress* in_pProgress, const IProjectLoadUiHandler* in_pUiHandler,
                                     LoadErrorDetails& out_errorDetails, bool& out_bCacheMissing,
                                     bool& out_bCacheDeleted);
    ProjectManagerResult CreateProject(const CStdStr<wchar_t>& in_name, const CStdStr<wchar_t>& in_location,
                                       const CStdStr<wchar_t>& in_originalsFolder,
                                       const std::vector<CStdStr<wchar_t>>& in_factoryAssets,
                                       std::map<CStdStr<wchar_t>, ProjectManagerResult>& out_failures,
                                       std::vector<PlatformToCreate>& in_platforms);
    ProjectManagerResult SaveProject(std::map<CStdStr<wchar_t>, ProjectManagerResult>& out_results);
    // The media-ids document: the project path with the extension "mediaid"; empty without a
    // project path.
    CStdStr<wchar_t> GetMediaIdFilePath() const;
    // Whether saving the project writes the media-ids document: ids kept in it, always saved,
    // and the media-id manager dirty. False without project or manager.
    bool IsMediaIdFileSaveNeeded() const;
    // Writes the media-ids document when ids are kept in it and the manager is dirty (Ok, nothing
    // written, otherwise). The manager is clean afterwards only when the document was written.
    PersistResult SaveMediaIdFile();
    // Writes the project document when it is dirty, every modified work unit, and the media-ids
    // document when IsMediaIdFileSaveNeeded, then the user's settings and preferences. Each
    // file that failed is in out_failures with its result (a file is not retried; the others
    // are still written). The result: the project document's failure, else that of the first
    // failed path, else Success.
    ProjectManagerResult SaveProjectFiles(const CStdStr<wchar_t>& in_projectPath,
                                          std::map<CStdStr<wchar_t>, ProjectManagerResult>& out_failures);
    // Takes the open project down without saving its documents: "Pre_Close" and "Post_Close" on
    // "Project", the user's last platform and language stored for the project, the per-user
    // settings written, the watchers stopped and every piece of per-project state emptied. Runs
    // the same steps (both notifications included) when no project is open.
    void CloseProject();

    // --- What the project's objects and the other services ask ---
    IZProject* GetProject() const override;
    void SetLoadedProject(IZProject* in_pProject) override;
    CStdStr<wchar_t> GetPlatformName(const GUID& in_platform) const override;
    bool GetTopWorkUnit(ZObjectCategories::Category in_category, CSmartPtr<IZObject>& out_workUnit) const override;
    const std::vector<Platforms::PlatformInfo>& GetBasePlatformList() const override;
    Platforms::BasePlatformID GetDefaultNativeAuthoringPlaybackPlatform() const override;
    IPropertySet* GetProjectObject() const override;
    IPropertySet* GetUserProjectSettings() const override;
    // Gives the project or user settings object the default bank generation settings of every
    // platform; whether anything changed.
    bool EnsureHasDefaultSoundBankSettings(bool in_bForce, IZObject* io_pObject) override;
    CStdStr<wchar_t> GetProjectFilePath() const override { return m_projectPath; }
    CStdStr<wchar_t> GetProjectFolder() const override { return m_projectFolder; }

    // What the persistence handlers record during a load: objects with values on platforms the
    // project does not know (answered while the manager is between Init and Term).
    void AddObjectWithPropOnUnknownPlatform(const GUID& in_object) override;
    void AddObjectWithPropOnBasePlatformUsedForUnknownPlatform(const GUID& in_object) override;

    // The source-control status of the project file, shown in the title; sends "StatusChanged"
    // on "Project".
    void OnSourceControlNotification(CNotifyItemBase* in_pItem);

    // --- Per-user project settings, folders, recent lists and title ---
    // "<project>.<login>.zsettings" beside the project file; empty without a project path or
    // when the login name is not usable in a file name (empty, control characters, characters
    // a file name may not hold, or only dots).
    CStdStr<wchar_t> GetUserProjectSettingsPath() const;
    // Keeps the object of the last qualifying "UserProjectSettingsInfo" section (and applies its
    // defaults); false when the file is missing or holds none. An unreadable file is logged.
    bool LoadUserProjectSettings();
    // False without a settings object, in the console program, or when the write failed; the
    // need-save mark is cleared in every case but the first two.
    bool SaveUserProjectSettings();
    // New sounds start with the user's "DefaultSoundVolume"; nothing without one.
    void OverrideDefaultsWithUserProjectSettings() override;
    // The stored language when the project has it, else the reference language.
    void RestoreLatestLanguage();
    // The stored platform by name, else the project's first; the null GUID without platforms.
    void RestoreLatestPlatform();
    // Loads the stored source-control plug-in, falling back to the default one (logged).
    void RestoreSourceControlPlugin();
    // Stores the current source-control plug-in's GUID (null without one) in the user's project
    // settings; nothing without a source-control manager.
    void SaveSourceControlPlugin();
    // Re-reads the user's override of the root from the preferences (the console program keeps
    // the command line's), then resolves the folders again.
    void OnOverrideChanged(IZProject::RootType in_type);
    // An override from the command line; nothing is stored in the preferences. Unknown types
    // are ignored.
    void SetOriginalDirectoryFromCmdLine(IZProject::RootType in_type, const CStdStr<wchar_t>& in_path);
    // m_projectFolder from m_projectPath; with a project, each root folder from its override, else
    // the project's stored folder, else the default name in the project folder; relative paths
    // resolve against the project folder. Every folder ends with a separator.
    void ResolveProjectFolders();
    // "Add-ons" in the project folder.
    CStdStr<wchar_t> GetProjectAddonsDirectory() const;

    // Reads the four recent lists from the user preferences (entries that no longer exist are
    // skipped); run by Init.
    void LoadRecentLists();
    // Each list without the entries that no longer exist (or are of the wrong kind).
    void GetRecentProjects(std::vector<CStdStr<wchar_t>>& out_list);
    void GetRecentProjectRoots(std::vector<CStdStr<wchar_t>>& out_list);
    // Empty for an unknown type.
    void GetRecentRoots(IZProject::RootType in_type, std::vector<CStdStr<wchar_t>>& out_list);
    // Moves the path to the front of the type's list and rewrites its preference section.
    void SetMostRecentRoot(IZProject::RootType in_type, const CStdStr<wchar_t>& in_path);
    // Removes the first entry equal to the path (letter case counts), puts it in front and keeps
    // at most 13 entries.
    static void MoveToFrontOfRecentList(const CStdStr<wchar_t>& in_path, std::vector<CStdStr<wchar_t>>& io_list);
    static constexpr std::size_t kMaxRecentEntries = 13;

    // "[AUTOMATION MODE - ][<name>[.zproj][*][ - <status>] - ]<app> <version> [ <custom text>]".
    CStdStr<wchar_t> GetProjectDisplayTitle() const;
    // True when a save would overwrite an existing file (CollectFilesToSave lists one): a work
    // unit never written, or a project file that is not on disk, does not count.
    bool GetDirty() const;

    // True in the console program (global property ZorrinRunningMode 1).
    static bool IsCommandLineRunningMode();

    // --- Top and default work units, and the default content of a project ---
    // The top work unit of the object's category; false, out cleared, for null or none.
    bool GetTopWorkUnit(IZObject* in_pObject, CSmartPtr<IZObject>& out_workUnit) const;
    // The first child of the category's top work unit named "Default Work Unit" (ASCII case
    // ignored) when that child is a work unit; false, out cleared, otherwise.
    bool GetDefaultWorkUnit(ZObjectCategories::Category in_category, CSmartPtr<IZObject>& out_workUnit) const;
    // Nothing for null or without a default work unit for the object's category.
    void AddToDefaultWorkUnit(IZObject* in_pObject) override;
    // The first work unit registered for a category stays; it becomes a physical folder.
    void RegisterTopWorkUnit(IZObject* in_pWorkUnit);
    void CreateTopWorkUnits();
    // Reuses a top-level work unit of that name, else makes one with the category's fixed GUID.
    // Nothing for categories 0 and 22 or an empty name.
    void CreateTopWorkUnit(ZObjectCategories::Category in_category, const CStdStr<wchar_t>& in_name);
    // A new "Default Work Unit" under the category's top work unit (when there is one).
    void CreateDefaultWorkUnit(ZObjectCategories::Category in_category);
    // Makes a missing default work unit (logged as "MissingDefaultWU" when asked) and marks the
    // project modified.
    void EnsureDefaultWorkUnit(ZObjectCategories::Category in_category, bool in_bLog);
    // Adds what a loaded project lacks of its default content; a second run adds nothing.
    void CheckProjectDefaults(bool in_bLog);
    // The default audio devices, and the devices of the master busses.
    void CheckAudioDevices();
    // The default content of a new project.
    void CreateProjectDefaults(const std::vector<PlatformToCreate>& in_platforms);
    void CreateDefaultPlatforms(const std::vector<PlatformToCreate>& in_platforms);
    // The bank "Content" including the default work units of the actor-mixer hierarchy and
    // events; nothing unless those and the banks' default work unit exist.
    void CreateDefaultSoundbanks();
    // A device of the audio-device plug-in when the project has none and the plug-in is
    // installed.
    void EnsureAudioDevice(std::uint16_t in_pluginId);
    // Devices of the plug-ins 174 and 181 that the platforms support (every platform without
    // any).
    void CreateDefaultAudioDevices(const std::vector<PlatformToCreate>& in_platforms);
    // Copies the installation's factory work units and original files into the new project;
    // false when a copy failed.
    bool CopyDefaultProjectContent();
    // Copies the content of each named folder of the installation's factory assets into the
    // project folder (ProjectFactoryContent::CopyFactoryAssets).
    bool CopyFactoryAssetsToProject(const std::vector<CStdStr<wchar_t>>& in_names);

    // --- Work-unit loading ---
    // The reader's last error (message, line, column) into the details, with the document's path.
    static void FillLoadErrorDetails(IPersistFileReader& in_reader, const CStdStr<wchar_t>& in_path,
                                     LoadErrorDetails& io_details);
    // Reads the category's folder below the project folder into its top work unit; -12 without
    // a top work unit. m_loadingCategory names the category meanwhile.
    PersistResult LoadCategoryWorkUnits(ZObjectCategories::Category in_category, LoadErrorDetails& io_details,
                                        IProjectLoadProgress* in_pProgress);
    // Reads the folder named after the parent inside the base folder: its ".zwu" files (only
    // "Default Work Unit" in a category of one work unit) and, where the category allows several
    // work units, its sub-folders as physical folders (unknown ones made and logged). Stops at
    // the first failure; entries with unsafe names are logged and skipped; hidden entries are
    // passed over. -12 for a null parent or a folder outside the project folder.
    PersistResult LoadWorkUnitFolder(IZObject* in_pParent, const CStdStr<wchar_t>& in_baseFolder,
                                     ZObjectCategories::Category in_category, LoadErrorDetails& io_details,
                                     IProjectLoadProgress* in_pProgress);
    // True when a folder of work units of that name and path may be read: a safe name, inside
    // the project folder.
    bool IsWorkUnitFolderReadable(const CStdStr<wchar_t>& in_name, const CStdStr<wchar_t>& in_folder) const;
    // Appends the work-unit files that LoadWorkUnitFolder reads in the folder of that name in the
    // base folder, in the order it reads them; nothing is made, logged or opened.
    void CollectWorkUnitFiles(const CStdStr<wchar_t>& in_baseFolder, const CStdStr<wchar_t>& in_name, bool in_bMultiple,
                              std::vector<CStdStr<wchar_t>>& io_files) const;
    // The work-unit files that loading these categories in turn reads, in that order (the load
    // may stop earlier); none for a category without a top work unit.
    std::vector<CStdStr<wchar_t>> WorkUnitFilesInLoadOrder(
        const std::vector<ZObjectCategories::Category>& in_categories) const;
    // Reads one work-unit file under the parent, or leaves it unloaded (a placeholder, or a
    // deferred file of its unloaded root). -1 for a null parent; a failure fills the details.
    PersistResult LoadWorkUnitFile(IZObject* in_pParent, const CStdStr<wchar_t>& in_path, LoadErrorDetails& io_details);
    // Loads the unloaded work units (placeholders) of the list and the deferred files of their
    // roots, then repairs as after a project load. Stops at the first failure; null entries are
    // skipped.
    PersistResult LoadWorkUnits(const std::vector<IZObject*>& in_workUnits, IProjectLoadProgress* in_pProgress);
    // Moves each nested work unit to the place of its reference when the owner matches; logs
    // and drops references to missing units; logs nested units left without owner.
    void ResolveNestedWorkUnits();
    // Renames the objects whose names break the rules (logged).
    void ValidateObjectNames();

    // --- Work-unit saving and the project folder watchers ---
    // Writes the work unit to its file (atomically) and gives the file's path. -12 with an empty
    // path for null or a physical folder; -12 when the path is not inside its category folder or
    // its folder cannot be created; else the writer's status (1: written, the work unit clean).
    // The watchers ignore the file during the write and for the ignore expiry after it.
    PersistResult SaveWorkUnit(IZWorkUnit* in_pWorkUnit, CStdStr<wchar_t>& out_path) const;
    // Gives the project a default conversion-settings object when its reference is missing or
    // names no registered object (logged as "MissingDefaultConversion"). Nothing without a project.
    void EnsureDefaultConversion();
    // Starts every watcher that is not running: key 0 on the project folder, key n recursively
    // on category n's folder (in the disk's letter case). A watcher that cannot watch stays
    // stopped; such failures are logged once per call.
    void StartHooksOnDirectories();
    void StopHooksOnDirectories();
    // The path's changes are not reported until ClearIgnoreFileForHooks and the ignore expiry
    // have passed. The category is not used.
    void AddIgnoreFileForHooks(const CStdStr<wchar_t>& in_path, ZObjectCategories::Category in_category) const;
    void ClearIgnoreFileForHooks(ZObjectCategories::Category in_category) const;
    // A watcher's batch (on its thread): keeps work-unit files, the project file, entries
    // without extension outside the project folder itself and the empty path (changes lost), and
    // posts them as "WorkUnitChangeOnDisk" on "WorkUnit"; nothing when none is kept.
    void OnDirectoryChanged(DirectoryWatcher::ChangeSet* in_pChanges);

    // --- Media-id moves and platform operations ---
    // Moves the media ids into the work units (true) or into the media-ids document (false) and
    // saves the project. Failed without a project or when the property refuses the value;
    // MediaIdOperationFailed when a work unit is not loaded, the ids already are there, a file
    // cannot be written or a save fails. Every failure leaves one "MediaIdMoveError" entry in
    // the general log; a failure after the property changed puts back the property and the ids,
    // and leaves the media-ids document on disk.
    ProjectManagerResult MoveMediaIDs(bool in_bIntoWorkUnits);
    // Rewrites the media-ids document. Failed without a project; MediaIdOperationFailed when a
    // work unit is not loaded, the ids live in the work units or the document cannot be written
    // (each logged once as "MediaIdUpdateError").
    ProjectManagerResult UpdateMediaIDs();
    // Marks every work unit dirty; without in_bNotify no "DirtyChanged" is sent. Nothing without
    // a project.
    void SetWorkUnitsDirty(bool in_bNotify) const;

    // What the settings copy reports; all three are required when a progress object is given.
    struct CopySettingsProgress
    {
        // Object type number and how many objects of it there are.
        std::function<void(std::uint32_t in_type, std::size_t in_count)> typeStarted;
        // Objects done so far in the type, from 1.
        std::function<void(std::size_t in_done)> objectCopied;
        std::function<void()> typeFinished;
    };
    // A new platform on the base platform (unknown ids give a platform without one), with the
    // default conversion and bank settings; the null GUID when none was added.
    GUID AddPlatform(const Platforms::BasePlatformID& in_base, const CStdStr<wchar_t>& in_name);
    // Renames the platform and replaces its old name where it is a whole component of the
    // project's platform paths. Nothing for an unknown platform.
    void RenamePlatform(const GUID& in_platform, const CStdStr<wchar_t>& in_name);
    // Nothing for an unknown platform.
    void RemovePlatform(const GUID& in_platform);
    // Copies every object's values of the source platform to the destination, the platform paths
    // of the project and user settings taking the destination's name. The names given are not
    // used: they are taken from the platforms. in_pProgress may be null.
    void CopySettingsBetweenPlatforms(const GUID& in_source, const CStdStr<wchar_t>& in_sourceName,
                                      const GUID& in_destination, const CStdStr<wchar_t>& in_destinationName,
                                      const CopySettingsProgress* in_pProgress);
    // In each platform path of the object on the platform, the old name where it is a whole path
    // component (letter case ignored) becomes the new name. Without in_bRename an output path that
    // kept no such component (or was empty) becomes the platform's default output folder. Nothing
    // for a null object; an empty old name matches nothing.
    static void ReplacePlatformNameInPaths(IPropertySet* in_pObject, const GUID& in_platform,
                                           const CStdStr<wchar_t>& in_oldName, const CStdStr<wchar_t>& in_newName,
                                           bool in_bRename);

    // --- Project loading ---
    // Saves the per-user project settings when they need saving; nothing without them.
    void FinishLoading();
    // Reads the media-ids document into the media-id manager when ids are kept in it (Ok when
    // not). A missing document is recreated when the user agrees (graphical program only);
    // otherwise FileNotFound with the file's name alone in the details. A reader failure fills
    // the details with the full path.
    PersistResult LoadMediaIdFile(LoadErrorDetails& io_details);
    // Hands every custom property definition file (beside the project file, then in the
    // "Properties" folder of the project's, the user's and the installation's add-ons) to the
    // plug-in registry, each path once, in path order. Nothing without the registry.
    void LoadProjectCustomProperties();
    // Lets another process open the project; nothing when no claim is held.
    void ReleaseInstanceLock();
    // "<project>.<login>.validationcache" beside the project file; empty without a project path
    // or a login name.
    CStdStr<wchar_t> GetValidationCachePath() const;
    // "Project-<GUID>-<file-compatible local time>.tsv".
    static CStdStr<wchar_t> GetProjectStatisticsFileName(const GUID& in_project, std::int64_t in_timestamp);

    // --- Saving the project ---
    // SaveProject (declared with the project operations) writes every modified document
    // (SaveProjectFiles) between "Pre_Save" and "Post_Save" on "Project", the latter carrying
    // CollectFilesToSave's list. The current source-control plug-in is asked before and after
    // when the list is not empty; without a plug-in, or when its lock stays busy for 2 s (a
    // message says so), saving goes on without it. Failed without a project path (nothing
    // sent); Cancelled, nothing written, when the plug-in refuses. out_results: one entry per
    // file that failed.
    // The existing files a save would overwrite: the dirty project's file, the modified work
    // units' files, then the media-ids document when it is due. Empty without a project.
    void CollectFilesToSave(std::vector<CStdStr<wchar_t>>& out_files) const;
    // The files on disk of the work units that the filter (null: every work unit) selects.
    void GetWorkUnitFileList(std::vector<CStdStr<wchar_t>>& out_files,
                             const std::function<bool(IZObject*)>& in_filter) const;
    // A loaded work unit with a document of its own and unsaved changes; false for null. A work
    // unit the user unloaded holds none of its content, so it is never written over its file.
    static bool IsModifiedWorkUnit(IZObject* in_pObject);
    // The work units (no physical folder) written inside their owner's document, and those that
    // stand for such a work unit in their parent's place; false for null.
    static bool IsNestedWorkUnit(IZObject* in_pObject);
    static bool IsWorkUnitReference(IZObject* in_pObject);
    // The work units the filter (null: every work unit) selects, without extra references.
    void GetWorkUnitList(std::vector<IZObject*>& out_workUnits, const std::function<bool(IZObject*)>& in_filter) const;

    // --- Project creation ---
    // CreateProject (above) makes "<location>\<name>\<name>.zproj" with the default content of a
    // new project and the platforms given (none is allowed), saves it, copies the installation's
    // content and the factory assets named, closes it and loads it back from disk; the result is
    // that of the load, else the save's (files that failed in out_failures), else the failure.
    // Refused before anything changes on disk: a name that could not name an object or a folder
    // (empty, separators, dots, drive, control characters, device names: Failed; too long:
    // PathTooLong), a project file that exists already (FolderNameConflict), a project that is
    // open (Failed). Folders that cannot be made give DirectoryCreationFailed, with no project
    // open.
    // Moves the folder to the front of the recent project folders and rewrites their preference
    // section as keys "1", "2", ...
    void SetMostRecentProjectRoot(const CStdStr<wchar_t>& in_location);

    // --- Fields other components read directly ---
    OpenProjectPtr m_project;
    CSmartPtr<IZObject> m_userProjectSettings;
    bool m_userSettingsNeedSave = false;
    DefaultValuesManager m_defaultValues;
    std::map<ZObjectCategories::Category, CSmartPtr<IZObject>> m_topWorkUnits;
    // Key 0: the project folder; key n: category n's work-unit folder.
    std::map<std::int32_t, std::unique_ptr<DirectoryWatcher>> m_directoryWatchers;
    CStdStr<wchar_t> m_projectPath;
    CStdStr<wchar_t> m_projectFolder;
    // Resolved, with a trailing separator: 0 originals, 1 converted-media cache.
    std::array<CStdStr<wchar_t>, 2> m_rootFolders;
    CStdStr<wchar_t> m_sourceControlStatus;
    bool m_doNotLoadMainWorkUnits = false;
    GUID m_currentPlatform{};
    std::uint32_t m_currentLanguageId = 0;
    void* m_statusTimer = nullptr;
    ZObjectCategories::Category m_loadingCategory = ZObjectCategories::None;
    SimpleBoolLock m_createLock;
    std::array<bool, 2> m_rootOverrideActive{};
    std::array<CStdStr<wchar_t>, 2> m_rootOverridePath;
    CStdStr<wchar_t> m_customTitleBarText;
    std::map<GUID, std::vector<CStdStr<wchar_t>>, GUIDLess> m_deferredWorkUnits;
    // While a load reads its work units, the folder listings its walks share: the walk that
    // names the files to read ahead and the walk that loads them then see the same entries
    // (nothing in between writes to those folders). Null otherwise: each walk lists afresh.
    WorkUnitFolderListings* m_pKeptListings = nullptr;
    std::vector<CStdStr<wchar_t>> m_recentProjects;
    std::vector<CStdStr<wchar_t>> m_recentProjectRoots;
    std::array<std::vector<CStdStr<wchar_t>>, 2> m_recentRoots;
    std::set<GUID, GUIDLess> m_objectsWithPropsOnUnknownPlatform;
    std::set<GUID, GUIDLess> m_objectsWithPropsOnBasePlatformOfUnknown;
    SimpleBoolLock m_loadLock;
    // Held from a load's instance check until the project closes: tells other processes that
    // this one has the project open.
    ProjectInstanceLock m_instanceLock;

private:
    // Reuses the object of the default conversion's fixed GUID or makes it (in the conversion
    // settings' default work unit when it has no parent) and makes it the project's default.
    void CreateDefaultConversion();
    void EnsureMasterAudioBus();
    void EnsureControlSurfaceSession();
    void EnsureEnvironmentalCurves();
    // The MIDI folder, its four groups and the MIDI parameters 1 to 133, each only when missing.
    void EnsureMidiParameters();

    // Shared with the timer's callback, which may still be starting when the manager has gone.
    struct StatusTimerState
    {
        std::mutex lock; // held by a running callback, so that stopping can wait for it
        bool bStopped = false;
    };

    // On a thread of the timer queue.
    static void OnStatusTimer(StatusTimerState& io_state);
    // On the main thread.
    static void RefreshStatus();
    void StopStatusTimer();

    Environment m_env;
    std::shared_ptr<StatusTimerState> m_statusTimerState;
    bool m_bSourceControlRegistered = false;
    bool m_bKernelAnswersInstalled = false;
    IProjectPlatforms* m_pPreviousPlatforms = nullptr;
    IDefaultValueSets* m_pPreviousDefaultSets = nullptr;
    IPersistLoadRecords* m_pPreviousLoadRecords = nullptr;
};

// The project result of a persistence result: success for Ok and Consumed, the matching failure
// for the statuses that have one, Failed for every other value (Continue and NotOpen included).
ProjectManager::ProjectManagerResult PersistResultToProjectManagerResult(PersistResult in_result);
