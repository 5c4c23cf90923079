// A new project made by the project manager, written through the persistence library and read
// back from disk: the files a command line's creation leaves, the project that is open afterwards
// and the order of the notifications around it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "base/strings/Utf8.h"
#include "base/tests/common/TempDir.h"
#include "common/DocumentFileHelpers.h"
#include "common/RealPersistService.h"
#include "core/objectmodel/IZObject.h"
#include "core/project/CCommandLine.h"
#include "core/project/CommandLineParametersLegacy.h"
#include "core/project/IZProject.h"
#include "core/project/PlatformToCreate.h"
#include "core/project/ProjectManager.h"
#include "core/project/ProjectPlatforms.h"
#include "core/repository/DataManager.h"
#include "core/repository/notify/CNotifyMgr.h"
#include "core/services/IPersistService.h"
#include "core/services/ServiceIds.h"
#include "core/services/ServiceLibraries.h"
#include "core/services/constants/PropNames.h"
#include "core/services/globals/TopWorkUnits.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/plugins/PluginMgr.h"
#include "core/tests/common/KernelTestDoubles.h"
#include "core/tests/common/ScopedRuntimeDir.h"

namespace
{
std::string CreationUtf8(const CStdStr<wchar_t>& in_text)
{
    return za::WideToUtf8(in_text.c_str(), in_text.size());
}

// The real persistence library, a repository of the real object types and a project manager,
// over a scratch folder that is the location of the new projects.
class ProjectCreationRoundTrip : public ::testing::Test
{
protected:
    ProjectCreationRoundTrip()
    {
        std::filesystem::create_directories(m_dir.Sub("projects"));
        m_location = ptest::WinText(m_dir.Sub("projects"));

        m_pPersist = pstest::CreateRealPersistService();
        if (m_pPersist)
        {
            m_services.Serve(ServiceId::PersistService, m_pPersist);
            m_pPersist->Init();
        }
        m_pNotify = CNotifyMgr::Create();
        m_pNotify->SetMainThreadTest([] { return true; });
        m_pRepository = DataManager::Create();
        m_pRepository->Init();
        m_pRepository->StartTracking();
        // The object types as the program ships them, without plug-in modules.
        std::filesystem::create_directories(m_dir.Sub("plugins"));
        PluginMgr::Environment plugins;
        plugins.pluginsFolder = ptest::WinText(m_dir.Sub("plugins"));
        plugins.log = [](const LogCentralMessages::Definition&, const CStdStr<wchar_t>&) {};
        m_pPlugins = new PluginMgr(std::move(plugins));
        m_pPlugins->SetPlatforms(&Platforms::GetPluginPlatforms());
        m_pPlugins->Init();
        m_pNotify->Register(NotifyHelper::rosProject, NotifyHandler(this, &ProjectCreationRoundTrip::OnProject));
        ProjectManager::Environment environment;
        environment.createTimer = [](void*&, std::function<void()>, std::uint32_t, std::uint32_t) { return false; };
        environment.killTimer = [](void*) {};
        environment.requestStatus = [](const CStdStr<wchar_t>&) {};
        m_pManager = std::make_unique<ProjectManager>(std::move(environment));
        m_pManager->Init();
    }
    ~ProjectCreationRoundTrip() override
    {
        m_pManager->Term();
        m_pManager.reset();
        m_builtProject = nullptr;
        m_pNotify->Unregister(NotifyHelper::rosProject, NotifyHandler(this, &ProjectCreationRoundTrip::OnProject));
        m_pRepository->Clear();
        m_pPlugins->Destroy();
        m_pRepository->Term();
        m_pRepository->Destroy();
        m_pNotify->Destroy();
        if (m_pPersist)
        {
            m_pPersist->Term();
            m_pPersist->Destroy();
        }
    }

    // Keeps the project built in memory alive, so that it can be told from the one read back.
    void OnProject(CNotifyItemBase* in_pItem)
    {
        m_events.push_back(in_pItem->GetName().c_str());
        if (m_events.back() == "Created")
            m_builtProject = m_pManager->m_project;
    }
    std::size_t EventIndex(const char* in_pszEvent) const
    {
        return static_cast<std::size_t>(std::find(m_events.begin(), m_events.end(), in_pszEvent) - m_events.begin());
    }
    // The failure's text, for the assertion messages.
    std::string Failures(ProjectManager::ProjectManagerResult in_result) const
    {
        return CreationUtf8(ProjectManager::GetOperationErrorMsg(ProjectManager::OperationCreate, in_result, m_failures));
    }

    zatest::TempDir m_dir;
    // The instance lock of an open project lives in the runtime folder.
    ktest::ScopedRuntimeDir m_runtime{m_dir.Sub("run")};
    CStdStr<wchar_t> m_location;
    ktest::TestServiceProvider m_services;
    IPersistService* m_pPersist = nullptr;
    CNotifyMgr* m_pNotify = nullptr;
    IDataManager* m_pRepository = nullptr;
    PluginMgr* m_pPlugins = nullptr;
    std::unique_ptr<ProjectManager> m_pManager;
    std::map<CStdStr<wchar_t>, ProjectManager::ProjectManagerResult> m_failures;
    std::vector<std::string> m_events;
    CSmartPtr<IZObject> m_builtProject;
};
} // namespace

TEST_F(ProjectCreationRoundTrip, TheCommandLineMakesTheProjectWithItsDefaultTreeAndOpensItFromDisk)
{
    ASSERT_TRUE(m_pPersist);
    CommandLineParametersLegacy params;
    const CStdStr<wchar_t> path = m_location + L"\\Game\\Game.zproj";
    const wchar_t* argv[] = {L"ZorrinCLI", L"-CreateNewProject", path.c_str(), L"-Platform", L"windows", L"-Platform", L"Mac"};
    CCommandLine(params).Parse(static_cast<int>(std::size(argv)), argv);
    ASSERT_TRUE(params.m_bValid) << CreationUtf8(params.m_strErrors);
    std::vector<PlatformToCreate> platforms;
    CStdStr<wchar_t> unknown;
    ASSERT_TRUE(PlatformsToCreateFromNames(params.m_vecPlatformNames, platforms, unknown));
    const za::Path projectPath(params.m_strProjectPath);
    const CStdStr<wchar_t> location = za::Path(projectPath.GetParent()).GetParent();

    const ProjectManager::ProjectManagerResult result =
        m_pManager->CreateProject(projectPath.GetStem(), location, L"", {}, m_failures, platforms);
    ASSERT_EQ(result, ProjectManager::Success) << Failures(result);
    m_pNotify->ProcessPending();

    // The project file, and a default work unit in each category's folder.
    const std::string folder = m_dir.Sub("projects/Game");
    EXPECT_TRUE(std::filesystem::is_regular_file(folder + "/Game.zproj"));
    for (const auto& [category, entry] : TopWorkUnits::GetTable())
        if (category >= 1 && category <= 21)
        {
            EXPECT_TRUE(std::filesystem::is_regular_file(
                folder + "/" + CreationUtf8(TopWorkUnits::GetTopWorkUnitName(category)) + "/Default Work Unit.zwu"))
                << category;
        }
    EXPECT_TRUE(std::filesystem::is_directory(folder + "/Originals/SFX"));

    // Open as read back from disk: the same project, not the object built in memory, announced as
    // created before anything of its load.
    ASSERT_TRUE(m_builtProject);
    ASSERT_TRUE(m_pManager->m_project);
    EXPECT_NE(m_pManager->m_project.Get(), m_builtProject.Get());
    EXPECT_EQ(m_pManager->m_project->GetGuid(), m_builtProject->GetGuid());
    EXPECT_EQ(CreationUtf8(m_pManager->m_projectPath), CreationUtf8(projectPath.GetFullPath()));
    EXPECT_EQ(std::count(m_events.begin(), m_events.end(), "Created"), 1);
    EXPECT_LT(EventIndex("Created"), EventIndex("LoadingStarted"));
    EXPECT_LT(EventIndex("Created"), EventIndex("Loaded"));
    EXPECT_LT(EventIndex("Loaded"), m_events.size());

    // The platforms under the names given, on the base platforms the names found, and the
    // program that created the project, stored for the platform current while it was made (the
    // first one given).
    IZProject* pProject = m_pManager->GetProject();
    std::map<std::string, std::string> bases;
    GUID windows{};
    for (const auto& platform : pProject->GetPlatforms())
    {
        bases[CreationUtf8(platform->GetName())] = CreationUtf8(platform->GetBasePlatformName());
        if (platform->GetName() == L"windows")
            windows = platform->GetGuid();
    }
    EXPECT_EQ(bases, (std::map<std::string, std::string>{{"windows", "Windows"}, {"Mac", "Mac"}}));
    za::Variant version;
    m_pManager->m_project->GetValue(PropertyDescriptor(windows, PropNames::ZorrinVersionWhenCreated), version);
    const std::string text = za::WideToUtf8(version.Text());
    EXPECT_EQ(text.rfind("Branch=", 0), 0u) << text;
    EXPECT_NE(text.find("|Build="), std::string::npos) << text;
    EXPECT_NE(text.find("|VersionName=v"), std::string::npos) << text;
    EXPECT_NE(text.find("|Config="), std::string::npos) << text;
}

TEST_F(ProjectCreationRoundTrip, ZeroPlatformsAndTheDefaultOriginalsFolderLeaveTheRecentOriginalsAlone)
{
    ASSERT_TRUE(m_pPersist);
    m_pManager->m_recentRoots[0] = {L"Z:\\kept"};
    std::vector<PlatformToCreate> none;
    ProjectManager::ProjectManagerResult result = m_pManager->CreateProject(L"Game", m_location, L"", {}, m_failures, none);
    ASSERT_EQ(result, ProjectManager::Success) << Failures(result);
    // A document without platforms reads back with one platform per base platform.
    ASSERT_TRUE(m_pManager->GetProject());
    EXPECT_EQ(m_pManager->GetProject()->GetPlatforms().size(), Platforms::GetBasePlatformList().size());
    EXPECT_EQ(CreationUtf8(m_pManager->m_rootFolders[0]), CreationUtf8(m_location + L"\\Game\\Originals\\"));
    EXPECT_EQ(m_pManager->m_recentRoots[0], std::vector<CStdStr<wchar_t>>{L"Z:\\kept"});
    ASSERT_FALSE(m_pManager->m_recentProjectRoots.empty());
    EXPECT_EQ(CreationUtf8(m_pManager->m_recentProjectRoots.front()), CreationUtf8(m_location));

    // An originals folder of its own is stored in the project and becomes the most recent one.
    m_pManager->CloseProject();
    const CStdStr<wchar_t> shared = m_location + L"\\Shared";
    result = m_pManager->CreateProject(L"Other", m_location, shared, {}, m_failures, none);
    ASSERT_EQ(result, ProjectManager::Success) << Failures(result);
    EXPECT_EQ(CreationUtf8(m_pManager->GetProject()->GetRootFolder(IZProject::Root_Originals)), CreationUtf8(shared));
    EXPECT_EQ(CreationUtf8(m_pManager->m_rootFolders[0]), CreationUtf8(shared + L"\\"));
    ASSERT_EQ(m_pManager->m_recentRoots[0].size(), 2u);
    EXPECT_EQ(CreationUtf8(m_pManager->m_recentRoots[0].front()), CreationUtf8(shared));
}
