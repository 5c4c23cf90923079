#pragma once
// The stages of one project load that LoadProject runs in turn: the state they share and the
// routines that fill the load's result. Used by the project manager's loading only.
#include <cstdint>
#include <vector>

#include "base/strings/StdStr.h"
#include "core/project/ProjectManager.h"
#include "persist/service/PersistRecords.h"

class AudioFilesFinder;
class IProjectLoadProgress;
class IProjectLoadUiHandler;

namespace ProjectLoadSteps
{
// Schema versions: documents at or below 96 are upgraded on load.
inline constexpr int kNewestReadableVersion = 97;
// Projects older than this had an instance limit that counted every ancestor (fixed on migration).
inline constexpr int kMaxSoundFixVersion = 75;

inline bool IsPositive(PersistResult in_status)
{
    return static_cast<std::int32_t>(in_status) > 0;
}
// The audio files service's folder layout; null without the service.
AudioFilesFinder* ProjectFinder();
// Nothing without a progress display.
void ShowProgress(IProjectLoadProgress* in_pProgress, const wchar_t* in_pszText);
// Opens and reads the document's sections; a failure fills the details (full path, reader's
// message, line and column). Failed, with the path, without a persistence service.
PersistResult ReadDocumentSections(const CStdStr<wchar_t>& in_path, ElementGroups& out_groups,
                                   ProjectManager::LoadErrorDetails& io_details);
// Sets "UseMaxSoundPerInstance" false on every object that has it set without owning the
// "IgnoreParentMaxSoundInstance" override.
void ClearInheritedMaxSoundSwitches();
// The per-type object counts of the project in the session's statistics file; nothing while the
// analytics logger is not running.
void WriteProjectStatistics(const IZObject* in_pProject);
} // namespace ProjectLoadSteps

// One load's state; each stage reads and updates the status (a persistence result, positive is
// success) and the project result.
struct ProjectLoadRun
{
    ProjectLoadRun(ProjectManager& io_manager, bool in_bSettingsOnly, IProjectLoadProgress* in_pProgress,
                   ProjectManager::LoadErrorDetails& io_details)
        : manager(io_manager), bSettingsOnly(in_bSettingsOnly), pProgress(in_pProgress), details(io_details)
    {
    }

    ProjectManager& manager;
    bool bSettingsOnly;
    IProjectLoadProgress* pProgress;
    ProjectManager::LoadErrorDetails& details;
    PersistResult status = PersistResult::Ok;
    ProjectManager::ProjectManagerResult result = ProjectManager::Success;
    bool bDocumentsChanged = false;
    int minVersion = 0;
    // The documents that needed upgrading, and the files the upgrade deleted.
    std::vector<CStdStr<wchar_t>> migrated;
    std::vector<CStdStr<wchar_t>> deletedByMigration;

    void Fail(ProjectManager::ProjectManagerResult in_result, PersistResult in_status)
    {
        result = in_result;
        status = in_status;
    }

    // Refuses documents too new or too old, else backs up and upgrades old ones (asking first
    // where the type says so). A failed backup stops the load: old documents are never read
    // unmigrated. Versions that need the legacy migrator are declined before anything is written.
    void CheckSchemaAndMigrate(bool in_bAllowMigration, ProjectManager::ProjectMigrationType in_type,
                               const IProjectLoadUiHandler* in_pUiHandler);
    // The "ProjectInfo" section: the project's default language repaired, its name from the file.
    void ReadProjectFile();
    // Conversion settings first (with their default work unit and conversion), then the other
    // categories unless settings only.
    void ReadWorkUnits();
    // False when neither the folder in use nor the default folder can hold the structure.
    bool CreateRootStructure(IZProject::RootType in_root);
    // Folder structures, the reference passes and the bank settings' strings.
    void Finish();
    // The project when its file was upgraded, and each work unit whose file was.
    void MarkMigratedDocumentsDirty();
};
