// Saving the open project as a whole: what is written, what the source-control plug-in is asked,
// which result a partly failed save gives, and when the project counts as dirty.
#include <dlfcn.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "base/fs/NativePath.h"
#include "base/system/SystemFolders.h"
#include "base/tests/common/TempDir.h"
#include "common/ProjectTestDoubles.h"
#include "common/QuietProjectEnvironment.h"
#include "common/WorkUnitDocumentDoubles.h"
#include "core/objectmodel/IZWorkUnit.h"
#include "core/project/IZProject.h"
#include "core/project/IZUserProjectSettings.h"
#include "core/project/ProjectManager.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"
#include "core/services/sourcecontrol/SourceControlMgr.h"

namespace
{
using namespace ptest;

// Writers of the listed paths fail to open with the given status; the others write.
class SavingTestDocuments : public wutest::TestDocuments
{
public:
    class RefusingWriter final : public wutest::CountedDouble<IPersistFileWriter>
    {
    public:
        explicit RefusingWriter(PersistResult in_result) : m_result(in_result) {}
        PersistResult Open(const DocumentInfo&, bool) override { return m_result; }
        PersistResult Write(const ElementGroups&) override { return PersistResult::Ok; }
        int Close() override { return 1; }

    private:
        PersistResult m_result;
    };

    IPersistFileWriter* CreateWriter(const CStdStr<wchar_t>& in_path) override
    {
        const auto it = m_openFailures.find(std::wstring(in_path.c_str()));
        if (it != m_openFailures.end())
            return new RefusingWriter(it->second);
        return wutest::TestDocuments::CreateWriter(in_path);
    }
    std::map<std::wstring, PersistResult> m_openFailures;
};

class ProjectSaving : public ProjectFixture
{
protected:
    ProjectSaving()
    {
        m_classes.Declare(kProjectClass, R"(<Property Name="MediaIDsInSingleFile" Type="bool"><DefaultValue>false</DefaultValue></Property>)");
        m_classes.Declare(kProjectClass, R"(<Property Name="AlwaysSaveMediaIDsFile" Type="bool"><DefaultValue>false</DefaultValue></Property>)");
        m_folder = za::NativePath::FromNative(m_root.string()).c_str();
        m_env.m_services.Serve(ServiceId::PersistService, &m_documents);
        m_manager.m_project = m_project.Get();
        m_manager.m_projectFolder = m_folder + L"\\";
        m_manager.m_projectPath = m_folder + L"\\Game.zproj";
        m_project->SetProjectFolder(m_manager.m_projectFolder);
        m_manager.CreateTopWorkUnits();
        m_project->ClearDirty();
        m_pNotify->Register(NotifyHelper::rosProject, NotifyHandler(this, &ProjectSaving::OnProject));
    }
    ~ProjectSaving() override
    {
        m_pNotify->Unregister(NotifyHelper::rosProject, NotifyHandler(this, &ProjectSaving::OnProject));
        if (m_pSourceControl)
        {
            m_pSourceControl->Term();
            m_pSourceControl->Destroy();
        }
        m_manager.m_project = nullptr;
        m_manager.m_topWorkUnits.clear();
        m_env.m_services.Serve(ServiceId::PersistService, nullptr);
    }

    void OnProject(CNotifyItemBase* in_pItem)
    {
        m_events.push_back(in_pItem->GetName().c_str());
        if (const auto* pSaved = dynamic_cast<const NotifyHelper::ProjectSavedParam*>(in_pItem->GetPayload()))
        {
            m_savedFiles.clear();
            for (const CStdStr<wchar_t>& file : pSaved->m_files)
                m_savedFiles.push_back(file.c_str());
        }
    }

    // The test plug-in library as the current source-control plug-in.
    void UseTestSourceControl()
    {
        std::string program;
        za::NativePath::ToNative(za::GetExecutablePath().GetParent().c_str(), program);
        std::filesystem::create_directories(m_root / "SourceControl");
        m_pluginPath = m_root / "SourceControl" / "Test.so";
        std::filesystem::copy_file(std::filesystem::path(program) / "TestSourceControl.so", m_pluginPath);
        m_pSourceControl =
            SourceControlMgr::CreateForFolder(za::NativePath::FromNative((m_root / "SourceControl").string()));
        ASSERT_TRUE(m_pSourceControl->LoadDefaultPlugin());
    }
    // The plug-in's checks before and after modifications so far.
    std::pair<int, int> PluginCalls() const
    {
        void* pLibrary = ::dlopen(m_pluginPath.c_str(), RTLD_NOW | RTLD_NOLOAD);
        auto* pCount = pLibrary ? reinterpret_cast<void (*)(int*, int*)>(::dlsym(pLibrary, "TestSourceControlModifyCalls"))
                                : nullptr;
        std::pair<int, int> calls{-1, -1};
        if (pCount)
            pCount(&calls.first, &calls.second);
        if (pLibrary)
            ::dlclose(pLibrary);
        return calls;
    }

    // A modified work unit of the category, named so, under its top work unit.
    IZWorkUnit* AddModifiedWorkUnit(const wchar_t* in_pszName, ZObjectCategories::Category in_category)
    {
        CSmartPtr<IZObject> workUnit = CreateWorkUnit(in_pszName, in_category);
        m_manager.m_topWorkUnits.at(in_category)->AddChild(workUnit.Get());
        m_project->ClearDirty(); // the new child of a folder is a change of the project
        workUnit->MarkModified();
        m_workUnits.push_back(workUnit);
        return dynamic_cast<IZWorkUnit*>(workUnit.Get());
    }
    std::wstring PathOf(const std::wstring& in_relative) const { return m_folder + L"\\" + in_relative; }

    zatest::TempDir m_scratch;
    std::filesystem::path m_root{m_scratch.Native()};
    std::wstring m_folder;
    std::filesystem::path m_pluginPath;
    SavingTestDocuments m_documents;
    SourceControlMgr* m_pSourceControl = nullptr;
    std::vector<CSmartPtr<IZObject>> m_workUnits;
    std::vector<std::string> m_events;
    std::vector<std::wstring> m_savedFiles;
    std::map<CStdStr<wchar_t>, ProjectManager::ProjectManagerResult> m_results;
    ProjectManager m_manager{ptest::QuietProjectEnvironment()};
};
} // namespace

TEST_F(ProjectSaving, ANewWorkUnitIsWrittenWithoutAskingThePluginAndLaterChangesAreAnnounced)
{
    UseTestSourceControl();
    IZWorkUnit* pMusic = AddModifiedWorkUnit(L"Music", ZObjectCategories::Events);
    const std::wstring musicPath = PathOf(L"Events\\Music.zwu");
    EXPECT_FALSE(m_manager.GetDirty()) << "a work unit never written does not count";

    EXPECT_EQ(m_manager.SaveProject(m_results), ProjectManager::Success);
    EXPECT_TRUE(m_results.empty());
    ASSERT_EQ(m_documents.m_written.size(), 1u);
    EXPECT_EQ(m_documents.m_written[0].path, musicPath);
    EXPECT_FALSE(pMusic->IsDirty());
    EXPECT_EQ(m_events, (std::vector<std::string>{"Pre_Save", "Post_Save"}));
    EXPECT_TRUE(m_savedFiles.empty()) << "only files that existed before are listed";
    EXPECT_EQ(PluginCalls(), std::make_pair(0, 0));

    // Now on disk: a change makes the project dirty, the plug-in is asked before and after, and
    // the file is announced.
    dynamic_cast<IZObject*>(pMusic)->MarkModified();
    EXPECT_TRUE(m_manager.GetDirty());
    EXPECT_EQ(m_manager.SaveProject(m_results), ProjectManager::Success);
    EXPECT_EQ(m_documents.m_written.size(), 2u);
    EXPECT_EQ(m_savedFiles, std::vector<std::wstring>{musicPath});
    EXPECT_EQ(PluginCalls(), std::make_pair(1, 1));
    EXPECT_FALSE(m_manager.GetDirty());
}

TEST_F(ProjectSaving, APluginThatRefusesCancelsTheWholeSave)
{
    UseTestSourceControl();
    IZWorkUnit* pUnit = AddModifiedWorkUnit(L"refuse", ZObjectCategories::Events);
    ASSERT_EQ(m_manager.SaveProject(m_results), ProjectManager::Success);
    dynamic_cast<IZObject*>(pUnit)->MarkModified();
    m_project->MarkModified();
    std::filesystem::path projectFile = m_root / "Game.zproj";
    std::ofstream(projectFile) << "project";
    m_events.clear();

    EXPECT_EQ(m_manager.SaveProject(m_results), ProjectManager::Cancelled);
    EXPECT_EQ(m_documents.m_written.size(), 1u) << "nothing more is written";
    EXPECT_TRUE(pUnit->IsDirty());
    EXPECT_TRUE(m_project->IsDirty());
    EXPECT_EQ(PluginCalls(), std::make_pair(1, 0));
    EXPECT_EQ(m_events, (std::vector<std::string>{"Pre_Save", "Post_Save"}));
    EXPECT_EQ(m_savedFiles, (std::vector<std::wstring>{PathOf(L"Game.zproj"), PathOf(L"Events\\refuse.zwu")}));
}

TEST_F(ProjectSaving, PartlyFailedSavesKeepTheRightResultAndDirtyState)
{
    // Two work units fail: the answer is the smaller path's.
    IZWorkUnit* pB = AddModifiedWorkUnit(L"B", ZObjectCategories::Events);
    IZWorkUnit* pA = AddModifiedWorkUnit(L"A", ZObjectCategories::Events);
    IZWorkUnit* pC = AddModifiedWorkUnit(L"C", ZObjectCategories::Events);
    m_documents.m_openFailures[PathOf(L"Events\\B.zwu")] = PersistResult::FileNotFound;
    m_documents.m_openFailures[PathOf(L"Events\\A.zwu")] = PersistResult::ReadOnly;
    EXPECT_EQ(m_manager.SaveProject(m_results), ProjectManager::WriteAccessDenied);
    EXPECT_EQ(m_results.size(), 2u);
    EXPECT_EQ(m_results[PathOf(L"Events\\B.zwu").c_str()], ProjectManager::FileNotFound);
    EXPECT_TRUE(pA->IsDirty());
    EXPECT_TRUE(pB->IsDirty());
    EXPECT_FALSE(pC->IsDirty()) << "one failure does not stop the others";

    // The project file fails and every work unit is written: only the project stays dirty.
    m_documents.m_openFailures.clear();
    m_documents.m_openFailures[PathOf(L"Game.zproj")] = PersistResult::FileNotFound;
    m_project->MarkModified();
    EXPECT_EQ(m_manager.SaveProject(m_results), ProjectManager::FileNotFound);
    EXPECT_EQ(m_results.size(), 1u);
    EXPECT_TRUE(m_project->IsDirty());
    EXPECT_FALSE(pA->IsDirty());
    EXPECT_FALSE(pB->IsDirty());
}

TEST_F(ProjectSaving, WithoutAProjectNothingIsSavedOrAnnounced)
{
    m_manager.m_projectPath.clear();
    EXPECT_EQ(m_manager.SaveProject(m_results), ProjectManager::Failed);
    EXPECT_TRUE(m_events.empty());
    EXPECT_TRUE(m_documents.m_written.empty());
}

TEST_F(ProjectSaving, AnUnloadedWorkUnitIsNeverWrittenOverItsFile)
{
    const GUID guid = za::CreateGuid();
    CSmartPtr<IZObject> settings = Create(ZObjectType_UserProjectSettings);
    dynamic_cast<IZUserProjectSettings*>(settings.Get())->SetWorkUnitEnabled(guid, false);
    m_manager.m_userProjectSettings = settings;
    CSmartPtr<IZObject> unit;
    unit.Attach(m_pRepository->CreateObject(ZObjectType_WorkUnit, 0, guid, 0));
    dynamic_cast<IZWorkUnit*>(unit.Get())->SetCategory(ZObjectCategories::Events);
    unit->SetName(L"Unloaded");
    m_manager.m_topWorkUnits.at(ZObjectCategories::Events)->AddChild(unit.Get());
    unit->MarkModified();
    ASSERT_FALSE(dynamic_cast<IZWorkUnit*>(unit.Get())->IsLoaded());
    ASSERT_TRUE(dynamic_cast<IZWorkUnit*>(unit.Get())->IsDirty());

    EXPECT_FALSE(ProjectManager::IsModifiedWorkUnit(unit.Get()));
    EXPECT_EQ(m_manager.SaveProject(m_results), ProjectManager::Success);
    EXPECT_TRUE(m_documents.m_written.empty());
    m_manager.m_userProjectSettings = nullptr;
}
