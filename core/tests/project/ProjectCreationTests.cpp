// Making a new project: names that cannot name a folder right under the location, folders that
// cannot be made, the project built, saved, closed and read back, and the platforms a command
// line names.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>

#include "base/fs/NativePath.h"
#include "common/LogTestDoubles.h"
#include "common/ProjectTestDoubles.h"
#include "common/WorkUnitDocumentDoubles.h"
#include "core/objectmodel/IZWorkUnit.h"
#include "core/project/CCommandLine.h"
#include "core/project/PlatformToCreate.h"
#include "core/project/ProjectManager.h"
#include "core/services/constants/PropNames.h"
#include "core/services/globals/ProjectPrefKeys.h"
#include "core/services/globals/TopWorkUnits.h"
#include "core/services/notifications/NotifyChannels.h"

namespace
{
using namespace ptest;
using Result = ProjectManager::ProjectManagerResult;

std::string CreationTempFolder()
{
    std::random_device random;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("project-creation-" + std::to_string(random()));
    std::filesystem::create_directories(folder);
    return folder.string();
}

// What a written object keeps on "disk": enough to make it again as reading its file would.
struct CreationDiskObject
{
    ZObjectType type;
    GUID guid;
    CStdStr<wchar_t> name;
    ZObjectCategories::Category category;
    // A project's "ZorrinVersionWhenCreated" on the manager's current platform.
    za::Variant version;
};

struct CreationDiskFile
{
    DocumentInfo info;
    std::string group;
    std::vector<CreationDiskObject> objects;
};

class CreationDiskWriter final : public wutest::CountedDouble<IPersistFileWriter>
{
public:
    CreationDiskWriter(std::map<std::wstring, CreationDiskFile>& io_files, std::wstring in_path)
        : m_files(io_files), m_path(std::move(in_path))
    {
    }
    PersistResult Open(const DocumentInfo& in_info, bool) override
    {
        m_file.info = in_info;
        return PersistResult::Ok;
    }
    PersistResult Write(const ElementGroups& in_groups) override
    {
        for (const ElementGroup& group : in_groups)
        {
            m_file.group = group.name;
            for (const auto& persistable : group.objects)
                if (auto* pObject = dynamic_cast<IZObject*>(persistable.Get()))
                {
                    const auto* pWorkUnit = dynamic_cast<const IZWorkUnit*>(pObject);
                    za::Variant version;
                    if (dynamic_cast<IZProject*>(pObject))
                        pObject->GetValue(PropertyDescriptor(IProjectManager::m_pInstance->CurrentPlatformGUID(),
                                                             PropNames::ZorrinVersionWhenCreated),
                                          version);
                    m_file.objects.push_back({pObject->GetType(), pObject->GetGuid(), pObject->GetName(),
                                              pWorkUnit ? pWorkUnit->GetCategory() : ZObjectCategories::None,
                                              version});
                }
        }
        return PersistResult::Ok;
    }
    int Close() override
    {
        std::string native;
        if (!za::NativePath::ToNative(m_path.c_str(), native))
            return -1;
        std::ofstream(native, std::ios::binary) << "document";
        m_files[m_path] = m_file;
        return 1;
    }

private:
    std::map<std::wstring, CreationDiskFile>& m_files;
    std::wstring m_path;
    CreationDiskFile m_file;
};

// A persistence service over the files its writers wrote: a reader makes new objects of the
// written types, GUIDs, names and categories (the project handed to the manager, as the
// project's element handler does), so that what a load reads is never what was written.
class CreationDisk : public pstest::NullPersistService
{
public:
    IPersistFileReader* CreateReader(const CStdStr<wchar_t>& in_path) override
    {
        const std::wstring path(in_path.c_str());
        const auto it = m_files.find(path);
        if (it == m_files.end())
            return new wutest::TestReader(nullptr, m_reads, path);
        wutest::Document& document = m_documents[path];
        document.info = it->second.info;
        const CreationDiskFile file = it->second;
        document.make = [file, this] {
            ElementGroups groups(1);
            groups[0].name = file.group;
            for (const CreationDiskObject& written : file.objects)
            {
                CSmartPtr<IZObject> object;
                object.Attach(IDataManager::Get()->CreateObject(written.type, 0, written.guid, 0));
                if (!object)
                    continue;
                object->SetName(written.name);
                if (auto* pWorkUnit = dynamic_cast<IZWorkUnit*>(object.Get()))
                    pWorkUnit->SetCategory(written.category);
                if (auto* pProject = dynamic_cast<IZProject*>(object.Get()))
                {
                    object->SetValue(PropertyDescriptor(GUID{}, PropNames::ZorrinVersionWhenCreated), written.version);
                    IProjectManager::m_pInstance->SetLoadedProject(pProject);
                    m_readProjects.push_back(object.Get());
                }
                groups[0].objects.emplace_back(dynamic_cast<IPersistable*>(object.Get()));
            }
            return groups;
        };
        return new wutest::TestReader(&document, m_reads, path);
    }
    IPersistFileWriter* CreateWriter(const CStdStr<wchar_t>& in_path) override
    {
        return new CreationDiskWriter(m_files, in_path.c_str());
    }
    void CollectProjectDocuments(const CStdStr<wchar_t>&, std::vector<CStdStr<wchar_t>>&,
                                 std::vector<CStdStr<wchar_t>>&, int& out_minVersion) override
    {
        out_minVersion = kCurrentSchemaVersion;
    }

    static constexpr int kCurrentSchemaVersion = 97;
    std::map<std::wstring, CreationDiskFile> m_files;
    std::map<std::wstring, wutest::Document> m_documents;
    std::vector<std::wstring> m_reads;
    // The projects that reads made (not owned).
    std::vector<IZObject*> m_readProjects;
};

class ProjectCreation : public ProjectFixture
{
protected:
    ProjectCreation()
    {
        m_classes.Declare(kProjectClass, R"(<Property Name="ZorrinVersionWhenCreated" Type="string" SupportLink="true"><DefaultValue></DefaultValue></Property>)");
        m_root = CreationTempFolder();
        m_location = za::NativePath::FromNative(m_root).c_str();
        m_env.m_services.Serve(ServiceId::PersistService, &m_disk);
        m_pNotify->Register(NotifyHelper::rosProject, NotifyHandler(this, &ProjectCreation::OnProject));
    }
    ~ProjectCreation() override
    {
        m_pNotify->Unregister(NotifyHelper::rosProject, NotifyHandler(this, &ProjectCreation::OnProject));
        m_manager.CloseProject();
        m_env.m_services.Serve(ServiceId::PersistService, nullptr);
        std::error_code error;
        std::filesystem::remove_all(m_root, error);
    }

    void OnProject(CNotifyItemBase* in_pItem) { m_projectEvents.push_back(in_pItem->GetName().c_str()); }

    // Where the event was first seen; the number of events when never.
    std::size_t EventIndex(const char* in_pszEvent) const
    {
        return static_cast<std::size_t>(std::find(m_projectEvents.begin(), m_projectEvents.end(), in_pszEvent) -
                                        m_projectEvents.begin());
    }

    Result Create(const CStdStr<wchar_t>& in_name, std::vector<PlatformToCreate> in_platforms = {},
                  const CStdStr<wchar_t>& in_originals = L"")
    {
        return m_manager.CreateProject(in_name, m_location, in_originals, {}, m_failures, in_platforms);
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

    std::string m_root;
    CStdStr<wchar_t> m_location;
    CreationDisk m_disk;
    zatest::FakeUserPreferences m_prefs;
    std::map<CStdStr<wchar_t>, Result> m_failures;
    std::vector<std::string> m_projectEvents;
    ProjectManager m_manager{[] {
        ProjectManager::Environment env;
        env.createTimer = [](void*&, std::function<void()>, std::uint32_t, std::uint32_t) { return false; };
        env.killTimer = [](void*) {};
        env.requestStatus = [](const CStdStr<wchar_t>&) {};
        return env;
    }()};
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
    EXPECT_TRUE(m_disk.m_files.empty());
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
    EXPECT_TRUE(m_disk.m_files.empty());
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
    EXPECT_TRUE(m_disk.m_files.empty()) << "nothing is saved";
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

TEST_F(ProjectCreation, TheCommandLineMakesTheProjectWithItsDefaultTreeAndOpensItFromDisk)
{
    CommandLineParametersLegacy params;
    const std::wstring path = std::wstring(m_location.c_str()) + L"\\Game\\Game.zproj";
    const wchar_t* argv[] = {L"ZorrinCLI", L"-CreateNewProject", path.c_str(), L"-Platform", L"windows", L"-Platform", L"Mac"};
    CCommandLine(params).Parse(static_cast<int>(std::size(argv)), argv);
    ASSERT_TRUE(params.m_bValid) << Utf8(params.m_strErrors);
    std::vector<PlatformToCreate> platforms;
    CStdStr<wchar_t> unknown;
    ASSERT_TRUE(PlatformsToCreateFromNames(params.m_vecPlatformNames, platforms, unknown));
    const za::Path projectPath(params.m_strProjectPath);
    const CStdStr<wchar_t> location = za::Path(projectPath.GetParent()).GetParent();
    EXPECT_EQ(Utf8(location), Utf8(m_location));

    ASSERT_EQ(m_manager.CreateProject(projectPath.GetStem(), location, L"", {}, m_failures, platforms),
              ProjectManager::Success);
    m_pNotify->ProcessPending();
    EXPECT_TRUE(m_failures.empty());

    // The project file and a default work unit in each category's folder, beside the roots.
    const std::vector<std::string> tree = Tree();
    const auto has = [&tree](const std::string& in_entry) {
        return std::find(tree.begin(), tree.end(), in_entry) != tree.end();
    };
    EXPECT_TRUE(has("Game/Game.zproj"));
    EXPECT_TRUE(has("Game/Originals/SFX"));
    EXPECT_TRUE(has("Game/.cache/CacheVersion"));
    for (const auto& [category, entry] : TopWorkUnits::GetTable())
        if (category >= 1 && category <= 21)
            EXPECT_TRUE(has("Game/" + Utf8(TopWorkUnits::GetTopWorkUnitName(category)) + "/Default Work Unit.zwu"))
                << category;

    // Open as read back from disk: "Created" came before the load, and the object is the one read.
    EXPECT_EQ(std::count(m_projectEvents.begin(), m_projectEvents.end(), "Created"), 1);
    EXPECT_LT(EventIndex("Created"), EventIndex("LoadingStarted"));
    EXPECT_LT(EventIndex("Created"), EventIndex("Loaded"));
    EXPECT_LT(EventIndex("Loaded"), m_projectEvents.size());
    ASSERT_FALSE(m_disk.m_readProjects.empty());
    EXPECT_EQ(m_manager.m_project.Get(), m_disk.m_readProjects.back());
    EXPECT_EQ(Utf8(m_manager.m_projectPath), Utf8(projectPath.GetFullPath()));
    EXPECT_EQ(Utf8(m_manager.m_project->GetName()), "Game");

    // The platforms by the names given, on the base platforms the names found; the creating
    // program is recorded.
    const CreationDiskFile& written = m_disk.m_files.at(projectPath.GetFullPath().c_str());
    ASSERT_EQ(written.objects.size(), 1u);
    const CStdStr<wchar_t> version = written.objects[0].version.Text();
    EXPECT_EQ(Utf8(version).rfind("Branch=", 0), 0u) << Utf8(version);
    EXPECT_NE(Utf8(version).find("|Build="), std::string::npos);
    EXPECT_NE(Utf8(version).find("|VersionName=v"), std::string::npos);
    EXPECT_NE(Utf8(version).find("|Config="), std::string::npos);
}

TEST_F(ProjectCreation, ZeroPlatformsAndTheDefaultOriginalsFolderLeaveTheRecentOriginalsAlone)
{
    m_prefs.SetString(L"RecentRoots", L"1", L"Z:\\kept");
    m_manager.m_recentRoots[0] = {L"Z:\\kept"};
    ASSERT_EQ(Create(L"Game"), ProjectManager::Success) << Utf8(ProjectManager::GetOperationErrorMsg(
        ProjectManager::OperationCreate, ProjectManager::Failed, m_failures));
    ASSERT_TRUE(m_manager.GetProject());
    EXPECT_TRUE(m_manager.GetProject()->GetPlatforms().empty());
    EXPECT_EQ(Utf8(m_manager.m_rootFolders[0]), Utf8(m_location + L"\\Game\\Originals\\"));
    EXPECT_EQ(m_manager.m_recentRoots[0], std::vector<CStdStr<wchar_t>>{L"Z:\\kept"});
    EXPECT_EQ(Utf8(m_prefs.GetString(L"RecentRoots", L"1", L"")), "Z:\\kept");
    EXPECT_FALSE(m_prefs.Exists(L"RecentRoots", L"2"));
    ASSERT_FALSE(m_manager.m_recentProjectRoots.empty());
    EXPECT_EQ(Utf8(m_manager.m_recentProjectRoots.front()), Utf8(m_location));
    EXPECT_EQ(Utf8(m_prefs.GetString(ProjectPrefKeys::k_szRecentProjectRoots, L"1", L"")), Utf8(m_location));

    // A folder of its own becomes the most recent one.
    m_manager.CloseProject();
    const CStdStr<wchar_t> shared = m_location + L"\\Shared";
    ASSERT_EQ(Create(L"Other", {}, shared), ProjectManager::Success);
    EXPECT_EQ(Utf8(m_manager.m_rootFolders[0]), Utf8(shared + L"\\"));
    ASSERT_EQ(m_manager.m_recentRoots[0].size(), 2u);
    EXPECT_EQ(Utf8(m_manager.m_recentRoots[0].front()), Utf8(shared));
    EXPECT_EQ(Utf8(m_prefs.GetString(L"RecentRoots", L"1", L"")), Utf8(shared));
}
