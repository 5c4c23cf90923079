// Making a new project: names that cannot name a folder right under the location, an existing or
// open project, folders that cannot be made, and the platforms a command line names. The project
// saved and read back through the persistence library is tested with that library.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>

#include "base/fs/NativePath.h"
#include "base/tests/common/TempDir.h"
#include "common/ProjectTestDoubles.h"
#include "common/QuietProjectEnvironment.h"
#include "common/WorkUnitDocumentDoubles.h"
#include "core/project/PlatformToCreate.h"
#include "core/project/ProjectManager.h"
#include "core/services/notifications/NotifyChannels.h"

namespace
{
using namespace ptest;
using Result = ProjectManager::ProjectManagerResult;

class ProjectCreation : public ProjectFixture
{
protected:
    ProjectCreation()
    {
        m_location = za::NativePath::FromNative(m_root).c_str();
        m_env.m_services.Serve(ServiceId::PersistService, &m_documents);
        m_pNotify->Register(NotifyHelper::rosProject, NotifyHandler(this, &ProjectCreation::OnProject));
    }
    ~ProjectCreation() override
    {
        m_pNotify->Unregister(NotifyHelper::rosProject, NotifyHandler(this, &ProjectCreation::OnProject));
        m_manager.CloseProject();
        m_env.m_services.Serve(ServiceId::PersistService, nullptr);
    }

    void OnProject(CNotifyItemBase* in_pItem) { m_projectEvents.push_back(in_pItem->GetName().c_str()); }

    Result Create(const CStdStr<wchar_t>& in_name)
    {
        std::vector<PlatformToCreate> platforms{{L"Windows", L"Windows"}};
        return m_manager.CreateProject(in_name, m_location, L"", {}, m_failures, platforms);
    }

    // Everything below the location, relative, in order.
    std::vector<std::string> Tree() const
    {
        std::vector<std::string> entries;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_root))
            entries.push_back(std::filesystem::relative(entry.path(), m_root).string());
        std::sort(entries.begin(), entries.end());
        return entries;
    }

    zatest::TempDir m_scratch;
    std::string m_root = m_scratch.Native();
    CStdStr<wchar_t> m_location;
    wutest::TestDocuments m_documents;
    std::map<CStdStr<wchar_t>, Result> m_failures;
    std::vector<std::string> m_projectEvents;
    ProjectManager m_manager{ptest::QuietProjectEnvironment()};
};
} // namespace

TEST_F(ProjectCreation, ANameThatCannotNameAFolderRightUnderTheLocationChangesNothing)
{
    const struct
    {
        CStdStr<wchar_t> name;
        Result expected;
    } cases[] = {
        {L"", ProjectManager::Failed},
        {L"..", ProjectManager::Failed},
        {L"a\\..\\..\\Escaped", ProjectManager::Failed},
        {L"sub/Game", ProjectManager::Failed},
        {L"C:Game", ProjectManager::Failed},
        {L"Z:\\tmp\\Game", ProjectManager::Failed},
        {L"Game.v2", ProjectManager::Failed},
        {CStdStr<wchar_t>(L"Ga") + L'\x01' + L"me", ProjectManager::Failed},
        {CStdStr<wchar_t>(L"Game") + L'\n', ProjectManager::Failed},
        {L"CON", ProjectManager::Failed},
        {L"lpt1", ProjectManager::Failed},
        {L"Ga*me", ProjectManager::Failed},
        {CStdStr<wchar_t>(261, L'g'), ProjectManager::PathTooLong},
    };
    for (const auto& test : cases)
    {
        EXPECT_EQ(Create(test.name), test.expected) << Utf8(test.name);
        EXPECT_TRUE(Tree().empty()) << Utf8(test.name);
        EXPECT_FALSE(m_manager.m_project) << Utf8(test.name);
        EXPECT_TRUE(m_manager.m_projectPath.empty()) << Utf8(test.name);
    }
    EXPECT_TRUE(m_documents.m_written.empty());
    EXPECT_TRUE(m_projectEvents.empty());
    EXPECT_FALSE(m_manager.m_createLock.IsLocked());
}

TEST_F(ProjectCreation, AnExistingProjectOrAnOpenOneIsNotOverwritten)
{
    std::filesystem::create_directories(m_root + "/Game");
    std::ofstream(m_root + "/Game/Game.zproj") << "mine";
    EXPECT_EQ(Create(L"Game"), ProjectManager::FolderNameConflict);
    EXPECT_EQ(Tree(), (std::vector<std::string>{"Game", "Game/Game.zproj"}));

    m_manager.m_project = m_project.Get();
    EXPECT_EQ(Create(L"Other"), ProjectManager::Failed);
    EXPECT_EQ(m_manager.m_project.Get(), m_project.Get());
    EXPECT_EQ(Tree(), (std::vector<std::string>{"Game", "Game/Game.zproj"}));
    EXPECT_TRUE(m_documents.m_written.empty());
    m_manager.m_project = nullptr;
}

TEST_F(ProjectCreation, ALocationThatCannotBeWrittenLeavesNoProjectOpen)
{
    // A file where the location should be: no folder can be made below it, whoever runs this.
    std::ofstream(m_root + "/file") << "x";
    m_location = za::NativePath::FromNative(m_root + "/file").c_str();
    EXPECT_EQ(Create(L"Game"), ProjectManager::DirectoryCreationFailed);
    EXPECT_FALSE(m_manager.m_project);
    EXPECT_TRUE(m_manager.m_projectPath.empty());
    EXPECT_TRUE(m_manager.m_projectFolder.empty());
    EXPECT_TRUE(m_documents.m_written.empty()) << "nothing is saved";
    EXPECT_TRUE(m_failures.empty());
    EXPECT_EQ(std::count(m_projectEvents.begin(), m_projectEvents.end(), "Created"), 0);
    EXPECT_FALSE(m_manager.m_createLock.IsLocked());
    std::vector<CStdStr<wchar_t>> roots;
    m_manager.GetRecentProjectRoots(roots);
    EXPECT_TRUE(roots.empty());
}

TEST(PlatformsToCreate, NamesFindTheirBasePlatformOrTheFirstUnknownOneIsGiven)
{
    std::vector<PlatformToCreate> platforms{{L"left", L"over"}};
    CStdStr<wchar_t> unknown = L"left over";
    ASSERT_TRUE(PlatformsToCreateFromNames({L"windows", L"Mac"}, platforms, unknown));
    ASSERT_EQ(platforms.size(), 2u);
    EXPECT_EQ(Utf8(platforms[0].name), "windows");
    EXPECT_EQ(Utf8(platforms[0].basePlatformName), "Windows");
    EXPECT_EQ(Utf8(platforms[1].name), "Mac");
    EXPECT_EQ(Utf8(platforms[1].basePlatformName), "Mac");
    EXPECT_TRUE(unknown.empty());

    EXPECT_FALSE(PlatformsToCreateFromNames({L"Windows", L"Amiga", L"Toaster"}, platforms, unknown));
    EXPECT_TRUE(platforms.empty());
    EXPECT_EQ(Utf8(unknown), "Amiga");

    EXPECT_TRUE(PlatformsToCreateFromNames({}, platforms, unknown));
    EXPECT_TRUE(platforms.empty());
}
