// Saving the project's files: the media-ids document written only when ids are kept in it, and
// the media-id manager left dirty when its document did not reach the disk.
#include <filesystem>
#include <random>

#include "base/fs/NativePath.h"
#include "base/tests/common/TempDir.h"
#include "common/ProjectTestDoubles.h"
#include "common/QuietProjectEnvironment.h"
#include "common/WorkUnitDocumentDoubles.h"
#include "core/audiofiles/MediaIdManager.h"
#include "core/project/IZProject.h"
#include "core/project/PerUserFiles.h"
#include "core/project/ProjectManager.h"
#include "persist/service/IValidationCache.h"

namespace
{
using namespace ptest;

class SavingTestMediaIds final : public MediaIdManager
{
public:
    SavingTestMediaIds() { Publish(); }
    bool AdjustConversionHash(IZObject*, const GUID&, std::uint32_t&) override { return false; }
    void Touch() { MarkDirty(); }
};

// Records which cache file is in use and when it is written.
class SavingValidationCache final : public IValidationCache
{
public:
    bool Init() override { return true; }
    bool Term() override { return true; }
    void Destroy() override {}
    bool IsValidated(const za::Path&) override { return false; }
    void SetValidated(const za::Path&) override {}
    void Load(const za::Path& in_cacheFile) override
    {
        m_file = in_cacheFile;
        m_calls.push_back(L"Load " + std::wstring(in_cacheFile.GetFullPath().c_str()));
    }
    void Save() override { m_calls.push_back(L"Save"); }
    za::Path GetCacheFile() const override { return m_file; }
    za::Path m_file;
    std::vector<std::wstring> m_calls;
};

class ProjectFileSaving : public ProjectFixture
{
protected:
    ProjectFileSaving()
    {
        m_classes.Declare(kProjectClass, R"(<Property Name="MediaIDsInSingleFile" Type="bool"><DefaultValue>false</DefaultValue></Property>)");
        m_classes.Declare(kProjectClass, R"(<Property Name="AlwaysSaveMediaIDsFile" Type="bool"><DefaultValue>false</DefaultValue></Property>)");
        m_folder = za::NativePath::FromNative(m_root.string()).c_str();
        m_env.m_services.Serve(ServiceId::PersistService, &m_documents);
        m_manager.m_project = m_project.Get();
        m_manager.m_projectFolder = m_folder + L"\\";
        m_manager.m_projectPath = m_folder + L"\\Game.zproj";
        m_project->ClearDirty();
    }
    ~ProjectFileSaving() override
    {
        // The media-ids document's stand-in lived only during its save: its pointers are dropped
        // unreleased; the other objects (the project) are released as usual.
        for (wutest::Written& written : m_documents.m_written)
        {
            std::size_t index = 0;
            for (ElementGroup& group : written.groups)
                for (auto& object : group.objects)
                    if (index < written.typeNames.size() && written.typeNames[index++] == L"MediaIDs")
                        object.Detach();
        }
        m_manager.m_project = nullptr;
        m_env.m_services.Serve(ServiceId::PersistService, nullptr);
    }
    void KeepIdsInOneFile(bool in_bAlwaysSave)
    {
        m_project->EnableMediaIDsInSingleFile();
        m_project->SetValue(PropertyDescriptor(GUID{}, ROString("AlwaysSaveMediaIDsFile")), za::Variant(in_bAlwaysSave));
        m_project->ClearDirty();
    }

    zatest::TempDir m_scratch;
    std::filesystem::path m_root{m_scratch.Native()};
    std::wstring m_folder;
    wutest::TestDocuments m_documents;
    SavingTestMediaIds m_ids;
    ProjectManager m_manager{ptest::QuietProjectEnvironment()};
};
} // namespace

TEST_F(ProjectFileSaving, IdsKeptInTheWorkUnitsWriteNoDocumentAndLeaveTheManagerClean)
{
    m_ids.Touch();
    EXPECT_EQ(m_manager.SaveMediaIdFile(), PersistResult::Ok);
    EXPECT_TRUE(m_documents.m_written.empty());

    std::map<CStdStr<wchar_t>, ProjectManager::ProjectManagerResult> failures;
    EXPECT_FALSE(m_manager.IsMediaIdFileSaveNeeded());
    EXPECT_EQ(m_manager.SaveProjectFiles(m_manager.m_projectPath, failures), ProjectManager::Success);
    EXPECT_TRUE(failures.empty());
    EXPECT_TRUE(m_documents.m_written.empty());
    EXPECT_FALSE(m_ids.IsDirty());
}

TEST_F(ProjectFileSaving, TheMediaIdsDocumentIsWrittenBesideTheProjectWhenAlwaysSaved)
{
    KeepIdsInOneFile(true);
    m_ids.Touch();
    ASSERT_TRUE(m_manager.IsMediaIdFileSaveNeeded());
    std::map<CStdStr<wchar_t>, ProjectManager::ProjectManagerResult> failures;
    EXPECT_EQ(m_manager.SaveProjectFiles(m_manager.m_projectPath, failures), ProjectManager::Success);
    EXPECT_TRUE(failures.empty());
    ASSERT_EQ(m_documents.m_written.size(), 1u) << "the clean project document is not written";
    const wutest::Written& written = m_documents.m_written[0];
    EXPECT_EQ(written.path, m_folder + L"\\Game.mediaid");
    EXPECT_EQ(written.info.Type, Persist::DocumentType_MediaIDs);
    EXPECT_EQ(written.info.ID, DV::ZorrinAuthoringAPI::DvGuid{});
    ASSERT_EQ(written.groups.size(), 1u);
    EXPECT_EQ(written.groups[0].name, "MediaIDInfo");
    EXPECT_EQ(written.typeNames, std::vector<std::wstring>{L"MediaIDs"});
    EXPECT_FALSE(m_ids.IsDirty());

    // Not always saved: saving the project leaves the document alone but still cleans.
    KeepIdsInOneFile(false);
    m_ids.Touch();
    EXPECT_FALSE(m_manager.IsMediaIdFileSaveNeeded());
    EXPECT_EQ(m_manager.SaveProjectFiles(m_manager.m_projectPath, failures), ProjectManager::Success);
    EXPECT_EQ(m_documents.m_written.size(), 1u);
    EXPECT_FALSE(m_ids.IsDirty());
}

TEST_F(ProjectFileSaving, AMediaIdsDocumentThatFailedStaysToBeWrittenByTheNextSave)
{
    KeepIdsInOneFile(true);
    m_ids.Touch();
    m_documents.m_closeResult = -1;
    EXPECT_EQ(m_manager.SaveMediaIdFile(), PersistResult::Failed);
    EXPECT_TRUE(m_ids.IsDirty());

    std::map<CStdStr<wchar_t>, ProjectManager::ProjectManagerResult> failures;
    EXPECT_EQ(m_manager.SaveProjectFiles(m_manager.m_projectPath, failures), ProjectManager::Failed);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(std::wstring(failures.begin()->first.c_str()), m_folder + L"\\Game.mediaid");
    EXPECT_TRUE(m_ids.IsDirty());

    m_documents.m_closeResult = 1;
    EXPECT_EQ(m_manager.SaveProjectFiles(m_manager.m_projectPath, failures), ProjectManager::Success);
    EXPECT_TRUE(failures.empty());
    EXPECT_FALSE(m_ids.IsDirty());
}

TEST_F(ProjectFileSaving, ADirtyProjectIsWrittenAndItsFailureComesFirst)
{
    KeepIdsInOneFile(true);
    m_project->MarkModified();
    m_ids.Touch();
    std::map<CStdStr<wchar_t>, ProjectManager::ProjectManagerResult> failures;
    EXPECT_EQ(m_manager.SaveProjectFiles(m_manager.m_projectPath, failures), ProjectManager::Success);
    ASSERT_EQ(m_documents.m_written.size(), 2u);
    EXPECT_EQ(m_documents.m_written[0].path, m_folder + L"\\Game.zproj");
    EXPECT_EQ(m_documents.m_written[0].info.Type, Persist::DocumentType_Project);
    EXPECT_EQ(m_documents.m_written[0].groups[0].name, "ProjectInfo");
    EXPECT_EQ(m_documents.m_written[0].groups[0].objects[0].Get(), static_cast<IPersistable*>(m_project.Get()));
    EXPECT_FALSE(m_project->IsDirty());

    // Both fail: both are recorded, the project's result is the answer, the project stays dirty.
    m_project->MarkModified();
    m_ids.Touch();
    m_documents.m_closeResult = -1;
    EXPECT_EQ(m_manager.SaveProjectFiles(m_manager.m_projectPath, failures), ProjectManager::Failed);
    EXPECT_EQ(failures.size(), 2u);
    EXPECT_TRUE(failures.contains(m_manager.m_projectPath));
    EXPECT_TRUE(m_project->IsDirty());
    EXPECT_TRUE(m_ids.IsDirty());
}

TEST_F(ProjectFileSaving, TheProjectsValidationCacheIsWrittenAfterTheDocuments)
{
    SavingValidationCache cache;
    m_env.m_services.Serve(ServiceId::ValidationCache, &cache);
    const std::wstring cacheFile = za::Path(CStdStr<wchar_t>(m_folder + L"\\Game." +
                                                             PerUserFiles::GetUserNameForFiles().c_str() +
                                                             L".validationcache"))
                                       .GetFullPath()
                                       .c_str();
    m_project->MarkModified();
    std::map<CStdStr<wchar_t>, ProjectManager::ProjectManagerResult> failures;

    // A cache of no project, or of another one, is replaced by this project's before writing.
    cache.m_file = za::Path(CStdStr<wchar_t>(m_folder + L"\\Other.someone.validationcache"));
    EXPECT_EQ(m_manager.SaveProjectFiles(m_manager.m_projectPath, failures), ProjectManager::Success);
    EXPECT_EQ(m_documents.m_written.size(), 1u);
    EXPECT_EQ(cache.m_calls, (std::vector<std::wstring>{L"Load " + cacheFile, L"Save"}));

    // Already this project's: kept as it is, with what this session recorded.
    cache.m_calls.clear();
    m_project->MarkModified();
    EXPECT_EQ(m_manager.SaveProjectFiles(m_manager.m_projectPath, failures), ProjectManager::Success);
    EXPECT_EQ(cache.m_calls, std::vector<std::wstring>{L"Save"});
    m_env.m_services.Serve(ServiceId::ValidationCache, nullptr);
}
