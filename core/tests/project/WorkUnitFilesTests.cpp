// Writing work units to their documents, and the folder watchers that report changes made on
// disk by other programs while ignoring the program's own writes.
#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "base/fs/NativePath.h"
#include "common/ProjectTestDoubles.h"
#include "common/QuietProjectEnvironment.h"
#include "common/WorkUnitDocumentDoubles.h"
#include "core/objectmodel/IZWorkUnit.h"
#include "core/project/IZProject.h"
#include "core/project/IZUserProjectSettings.h"
#include "core/project/ProjectManager.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"

namespace
{
using namespace ptest;
using ZObjectCategories::Category;

std::string NewTempFolder(const char* in_pszStem)
{
    std::random_device random;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / (std::string(in_pszStem) + std::to_string(random()));
    std::filesystem::create_directories(folder);
    return folder.string();
}

std::wstring Wide(const std::string& in_native)
{
    return za::NativePath::FromNative(in_native).c_str();
}

class WorkUnitFiles : public ProjectFixture
{
protected:
    WorkUnitFiles()
    {
        m_root = NewTempFolder("work-unit-files-");
        m_env.m_services.Serve(ServiceId::PersistService, &m_documents);
        m_manager.m_project = m_project.Get();
        m_manager.m_projectFolder = Wide(m_root) + L"\\";
        m_manager.m_projectPath = Wide(m_root) + L"\\Game.zproj";
        m_project->SetProjectFolder(m_manager.m_projectFolder);
        m_manager.CreateTopWorkUnits();
        m_pNotify->Register(WorkUnitNotifications::rosWorkUnit, NotifyHandler(this, &WorkUnitFiles::OnWorkUnit));
    }
    ~WorkUnitFiles() override
    {
        m_manager.StopHooksOnDirectories();
        m_manager.m_directoryWatchers.clear();
        m_pNotify->Unregister(WorkUnitNotifications::rosWorkUnit, NotifyHandler(this, &WorkUnitFiles::OnWorkUnit));
        m_manager.m_project = nullptr;
        m_manager.m_topWorkUnits.clear();
        m_env.m_services.Serve(ServiceId::PersistService, nullptr);
        std::filesystem::remove_all(m_root);
    }

    void OnWorkUnit(CNotifyItemBase* in_pItem)
    {
        if (const auto* pParam =
                dynamic_cast<const WorkUnitNotifications::WorkUnitChangeOnDiskNotifParam*>(in_pItem->GetPayload()))
            for (const auto& path : pParam->m_paths)
                m_changed.push_back(path.c_str());
    }

    IZObject* Top(Category in_category) { return m_manager.m_topWorkUnits.at(in_category).Get(); }

    // A work unit of the category named so, added under the parent.
    CSmartPtr<IZObject> AddWorkUnit(IZObject* in_pParent, const wchar_t* in_pszName, Category in_category)
    {
        CSmartPtr<IZObject> workUnit = CreateWorkUnit(in_pszName, in_category);
        in_pParent->AddChild(workUnit.Get());
        return workUnit;
    }

    // Watchers as Init makes them, with the test's ignore expiry and a short quiet time.
    void MakeWatchers(std::uint32_t in_ignoreExpiryMs)
    {
        m_manager.m_directoryWatchers.clear();
        for (std::int32_t key = 0; key <= 21; ++key)
            m_manager.m_directoryWatchers[key] = std::make_unique<DirectoryWatcher>(50, in_ignoreExpiryMs);
    }

    // Delivers posted notifications until one names the path (true) or a generous bound passes.
    bool WaitForChange(const std::wstring& in_path)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < deadline)
        {
            m_pNotify->ProcessPending();
            if (std::find(m_changed.begin(), m_changed.end(), in_path) != m_changed.end())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    std::string m_root;
    wutest::TestDocuments m_documents;
    std::vector<std::wstring> m_changed;
    ProjectManager m_manager{ptest::QuietProjectEnvironment()};
};
} // namespace

TEST_F(WorkUnitFiles, PhysicalFoldersAndNullAreNotWritten)
{
    CStdStr<wchar_t> path = L"left over";
    EXPECT_EQ(m_manager.SaveWorkUnit(nullptr, path), PersistResult::InvalidObject);
    EXPECT_TRUE(path.empty());

    CSmartPtr<IZObject> folder = AddWorkUnit(Top(ZObjectCategories::Events), L"Folder", ZObjectCategories::Events);
    auto* pFolder = dynamic_cast<IZWorkUnit*>(folder.Get());
    pFolder->SetPhysicalFolder();
    path = L"left over";
    EXPECT_EQ(m_manager.SaveWorkUnit(pFolder, path), PersistResult::InvalidObject);
    EXPECT_TRUE(path.empty());
    EXPECT_TRUE(m_documents.m_written.empty());
}

TEST_F(WorkUnitFiles, AWorkUnitIsWrittenInItsSectionAndRecreatesItsDeletedFolder)
{
    CSmartPtr<IZObject> folder =
        AddWorkUnit(Top(ZObjectCategories::ActorMixerHierarchy), L"Weapons", ZObjectCategories::ActorMixerHierarchy);
    dynamic_cast<IZWorkUnit*>(folder.Get())->SetPhysicalFolder();
    CSmartPtr<IZObject> root = AddWorkUnit(folder.Get(), L"Guns", ZObjectCategories::ActorMixerHierarchy);
    CSmartPtr<IZObject> nested = CreateWorkUnit(L"Pistol", ZObjectCategories::ActorMixerHierarchy);
    root->AddChild(nested.Get());
    dynamic_cast<IZWorkUnit*>(nested.Get())->SetPersistMode(IZWorkUnit::PersistMode_Nested);
    ASSERT_FALSE(std::filesystem::exists(m_root + "/Actor-Mixer Hierarchy/Weapons"));

    CStdStr<wchar_t> path;
    auto* pRoot = dynamic_cast<IZWorkUnit*>(root.Get());
    EXPECT_EQ(m_manager.SaveWorkUnit(pRoot, path), PersistResult::Ok);
    EXPECT_EQ(std::wstring(path.c_str()), Wide(m_root) + L"\\Actor-Mixer Hierarchy\\Weapons\\Guns.zwu");
    EXPECT_TRUE(std::filesystem::exists(m_root + "/Actor-Mixer Hierarchy/Weapons/Guns.zwu"));
    EXPECT_FALSE(pRoot->IsDirty());

    EXPECT_EQ(m_manager.SaveWorkUnit(dynamic_cast<IZWorkUnit*>(nested.Get()), path), PersistResult::Ok);
    EXPECT_EQ(std::wstring(path.c_str()), Wide(m_root) + L"\\Actor-Mixer Hierarchy\\Weapons\\Pistol.zwu");

    ASSERT_EQ(m_documents.m_written.size(), 2u);
    const wutest::Written& first = m_documents.m_written[0];
    EXPECT_EQ(first.info.ID, root->GetGuid());
    EXPECT_EQ(first.info.Type, Persist::DocumentType_WorkUnit);
    EXPECT_EQ(first.info.RootDocumentID, GUID{}) << "a root work unit is its own root";
    ASSERT_EQ(first.groups.size(), 1u);
    EXPECT_EQ(first.groups[0].name, "AudioObjects");
    ASSERT_EQ(first.groups[0].objects.size(), 1u);
    EXPECT_EQ(dynamic_cast<IZObject*>(first.groups[0].objects[0].Get()), root.Get());
    EXPECT_EQ(m_documents.m_written[1].info.RootDocumentID, root->GetGuid()) << "a nested unit names its root";
}

TEST_F(WorkUnitFiles, AFailedCommitIsAFailureAndTheWorkUnitStaysDirty)
{
    CSmartPtr<IZObject> unit = AddWorkUnit(Top(ZObjectCategories::Events), L"Music", ZObjectCategories::Events);
    auto* pUnit = dynamic_cast<IZWorkUnit*>(unit.Get());
    unit->MarkModified();
    ASSERT_TRUE(pUnit->IsDirty());
    m_documents.m_closeResult = -1;

    CStdStr<wchar_t> path;
    EXPECT_EQ(m_manager.SaveWorkUnit(pUnit, path), PersistResult::Failed);
    EXPECT_EQ(std::wstring(path.c_str()), Wide(m_root) + L"\\Events\\Music.zwu") << "the caller records the failure";
    EXPECT_TRUE(pUnit->IsDirty());
}

TEST_F(WorkUnitFiles, AFolderThatCannotBeCreatedGivesInvalidObject)
{
    std::ofstream(m_root + "/Events", std::ios::binary) << "a file where the folder should be";
    CSmartPtr<IZObject> unit = AddWorkUnit(Top(ZObjectCategories::Events), L"Music", ZObjectCategories::Events);
    CStdStr<wchar_t> path;
    EXPECT_EQ(m_manager.SaveWorkUnit(dynamic_cast<IZWorkUnit*>(unit.Get()), path), PersistResult::InvalidObject);
    EXPECT_FALSE(path.empty());
    EXPECT_TRUE(m_documents.m_written.empty());
}

TEST_F(WorkUnitFiles, OnlyWorkUnitsTheProjectFileAndFoldersOutsideTheProjectFolderAreReported)
{
    std::filesystem::create_directories(m_root + "/Events/New Folder");
    std::filesystem::create_directories(m_root + "/Loose");
    const std::wstring root = Wide(m_root);
    DirectoryWatcher::ChangeSet changes{L"",
                                        root + L"\\Events\\A.zwu",
                                        root + L"\\Events\\B.ZWU",
                                        root + L"\\Game.zproj",
                                        root + L"\\Other.zproj",
                                        root + L"\\Events\\notes.txt",
                                        root + L"\\Events\\New Folder",
                                        root + L"\\Loose"};
    m_manager.OnDirectoryChanged(&changes);
    m_pNotify->ProcessPending();
    EXPECT_EQ(m_changed, (std::vector<std::wstring>{L"", root + L"\\Events\\A.zwu", root + L"\\Events\\New Folder",
                                                    root + L"\\Game.zproj"}));

    m_changed.clear();
    DirectoryWatcher::ChangeSet dropped{root + L"\\Events\\B.ZWU", root + L"\\Loose"};
    m_manager.OnDirectoryChanged(&dropped);
    m_pNotify->ProcessPending();
    EXPECT_TRUE(m_changed.empty()) << "nothing kept, nothing posted";
}

TEST_F(WorkUnitFiles, WatchersStartOnceAndIgnoreTheProgramsOwnWrites)
{
    std::filesystem::create_directories(m_root + "/Events");
    MakeWatchers(3600000);
    m_manager.StartHooksOnDirectories();
    ASSERT_TRUE(m_manager.m_directoryWatchers.at(0)->IsAlive());
    ASSERT_TRUE(m_manager.m_directoryWatchers.at(ZObjectCategories::Events)->IsAlive());
    EXPECT_TRUE(m_manager.m_directoryWatchers.at(ZObjectCategories::Events)->IsRecursive());
    EXPECT_FALSE(m_manager.m_directoryWatchers.at(0)->IsRecursive());
    DirectoryWatcher* pEvents = m_manager.m_directoryWatchers.at(ZObjectCategories::Events).get();
    m_manager.StartHooksOnDirectories();
    EXPECT_TRUE(pEvents->IsAlive()) << "a second start leaves the running watcher alone";

    CSmartPtr<IZObject> unit = AddWorkUnit(Top(ZObjectCategories::Events), L"Saved", ZObjectCategories::Events);
    CStdStr<wchar_t> path;
    ASSERT_EQ(m_manager.SaveWorkUnit(dynamic_cast<IZWorkUnit*>(unit.Get()), path), PersistResult::Ok);
    // A change by another program after the save: once it is reported, the save would have been.
    std::ofstream(m_root + "/Events/Other.zwu", std::ios::binary) << "other";
    ASSERT_TRUE(WaitForChange(Wide(m_root) + L"\\Events\\Other.zwu"));
    EXPECT_EQ(std::count(m_changed.begin(), m_changed.end(), std::wstring(path.c_str())), 0);
}

TEST_F(WorkUnitFiles, ACategoryFolderSpelledInAnotherCaseIsReportedInTheDisksCase)
{
    std::filesystem::create_directories(m_root + "/events");
    MakeWatchers(3600000);
    m_manager.StartHooksOnDirectories();
    ASSERT_TRUE(m_manager.m_directoryWatchers.at(ZObjectCategories::Events)->IsAlive());
    std::ofstream(m_root + "/events/Moved.zwu", std::ios::binary) << "moved";
    EXPECT_TRUE(WaitForChange(Wide(m_root) + L"\\events\\Moved.zwu"));
}

namespace
{
class WorkUnitLoading : public WorkUnitFiles
{
protected:
    static std::wstring WideRelative(const std::string& in_relative)
    {
        std::wstring text = Wide(in_relative);
        std::replace(text.begin(), text.end(), L'/', L'\\');
        return text;
    }
    std::wstring PathOf(const std::string& in_relative) { return Wide(m_root) + L"\\" + WideRelative(in_relative); }

    // An empty file at the path, whose document holds one work unit of the GUID (made when read)
    // in the section.
    wutest::Document& AddFile(const std::string& in_relative, const char* in_pszSection, const GUID& in_guid,
                              Category in_category, const GUID& in_root = GUID{})
    {
        const std::filesystem::path file = std::filesystem::path(m_root) / in_relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << "document";
        wutest::Document& document = m_documents.m_documents[PathOf(in_relative)];
        document.info.ID = in_guid;
        document.info.Type = Persist::DocumentType_WorkUnit;
        document.info.RootDocumentID = in_root;
        const std::string section = in_pszSection;
        document.make = [this, section, in_guid, in_category] {
            CSmartPtr<IZObject> object;
            object.Attach(m_pRepository->CreateObject(ZObjectType_WorkUnit, 0, in_guid, 0));
            if (auto* pWorkUnit = dynamic_cast<IZWorkUnit*>(object.Get()))
                pWorkUnit->SetCategory(in_category);
            ElementGroups groups(1);
            groups[0].name = section;
            groups[0].objects.emplace_back(object.Get());
            return groups;
        };
        return document;
    }

    std::vector<std::string> ChildNames(IZObject* in_pParent)
    {
        std::vector<CSmartPtr<IZObject>> children;
        in_pParent->GetChildren(children);
        std::vector<std::string> names;
        for (const auto& child : children)
            names.push_back(Utf8(child->GetName()));
        return names;
    }
    CSmartPtr<IZObject> Child(IZObject* in_pParent, const char* in_pszName)
    {
        std::vector<CSmartPtr<IZObject>> children;
        in_pParent->GetChildren(children);
        for (const auto& child : children)
            if (Utf8(child->GetName()) == in_pszName)
                return child;
        return nullptr;
    }
    std::vector<std::string> ReadNames() const
    {
        std::vector<std::string> names;
        for (const auto& path : m_documents.m_reads)
            names.push_back(Utf8(CStdStr<wchar_t>(path.substr(path.rfind(L'\\') + 1).c_str())));
        return names;
    }
    std::size_t Logged(const char* in_pszId) const
    {
        return std::count_if(m_env.m_logger.m_items.begin(), m_env.m_logger.m_items.end(),
                             [in_pszId](const auto& in_item) { return std::strcmp(in_item.pDefinition->m_id.c_str(), in_pszId) == 0; });
    }
    static GUID Guid(std::uint32_t in_value) { return GUID{in_value, 0x77, 0x88, {1, 2, 3, 4, 5, 6, 7, 8}}; }
};
} // namespace

TEST_F(WorkUnitLoading, ACategoryOfOneWorkUnitReadsOnlyItsDefaultWorkUnit)
{
    const auto single = static_cast<Category>(22);
    struct Case
    {
        std::vector<std::string> files;
        std::vector<std::string> read;
    };
    const Case cases[] = {
        {{"Default Work Unit.zwu", "Other.zwu", "Sub/Default Work Unit.zwu", "notes.txt"}, {"Default Work Unit.zwu"}},
        {{"Default Work Unit.ZWU"}, {}},
        {{"default work unit.zwu", "Other.zwu"}, {"default work unit.zwu"}},
    };
    std::uint32_t next = 1;
    for (const Case& test : cases)
    {
        std::filesystem::remove_all(m_root + "/Single");
        m_documents.m_reads.clear();
        m_documents.m_documents.clear();
        for (const std::string& file : test.files)
            AddFile("Single/" + file, "", Guid(next++), single);
        CSmartPtr<IZObject> top = CreateWorkUnit(L"Single", single);
        dynamic_cast<IZWorkUnit*>(top.Get())->SetPhysicalFolder();
        ProjectManager::LoadErrorDetails details;
        EXPECT_EQ(m_manager.LoadWorkUnitFolder(top.Get(), m_manager.m_projectFolder, single, details, nullptr),
                  PersistResult::Ok);
        EXPECT_EQ(ReadNames(), test.read) << test.files[0];
        EXPECT_EQ(ChildNames(top.Get()).size(), test.read.size()) << "no folder objects either";
    }
}

TEST_F(WorkUnitLoading, AnUnlistedFolderBecomesAPhysicalFolderLoggedOnceAndTheProjectDirty)
{
    auto* pProject = dynamic_cast<IZProject*>(m_project.Get());
    AddFile("Actor-Mixer Hierarchy/Default Work Unit.zwu", "AudioObjects", Guid(1), ZObjectCategories::ActorMixerHierarchy);
    AddFile("Actor-Mixer Hierarchy/Weapons/Guns.zwu", "AudioObjects", Guid(2), ZObjectCategories::ActorMixerHierarchy);
    AddFile("Actor-Mixer Hierarchy/Known/Ambience.zwu", "AudioObjects", Guid(3), ZObjectCategories::ActorMixerHierarchy);
    CSmartPtr<IZObject> known = CreateWorkUnit(L"Known", ZObjectCategories::ActorMixerHierarchy);
    pProject->AddPhysicalFolder(PathOf("Actor-Mixer Hierarchy/Known"), known.Get());
    pProject->ClearDirty();
    std::ofstream(m_root + "/Game.zproj") << "project"; // a dirty project counts once its file exists
    ASSERT_FALSE(m_manager.GetDirty());

    ProjectManager::LoadErrorDetails details;
    ASSERT_EQ(m_manager.LoadCategoryWorkUnits(ZObjectCategories::ActorMixerHierarchy, details, nullptr),
              PersistResult::Ok);
    EXPECT_EQ(m_manager.m_loadingCategory, ZObjectCategories::None);

    IZObject* pTop = Top(ZObjectCategories::ActorMixerHierarchy);
    EXPECT_EQ(ChildNames(pTop), (std::vector<std::string>{"Default Work Unit", "Known", "Weapons"}));
    EXPECT_EQ(Child(pTop, "Known"), known) << "the folder the project lists is reused";
    const CSmartPtr<IZObject> weapons = Child(pTop, "Weapons");
    ASSERT_TRUE(weapons);
    EXPECT_TRUE(dynamic_cast<IZWorkUnit*>(weapons.Get())->IsPhysicalFolder());
    EXPECT_EQ(dynamic_cast<IZWorkUnit*>(weapons.Get())->GetCategory(), ZObjectCategories::ActorMixerHierarchy);
    EXPECT_EQ(ChildNames(weapons.Get()), (std::vector<std::string>{"Guns"}));
    EXPECT_FALSE(dynamic_cast<IZWorkUnit*>(Child(weapons.Get(), "Guns").Get())->IsDirty());
    EXPECT_EQ(Logged("UnknownFolderFoundAtProjectLoad"), 1u);
    EXPECT_NE(std::find(m_env.m_log.begin(), m_env.m_log.end(),
                        "An unknown folder '" + Utf8(CStdStr<wchar_t>(PathOf("Actor-Mixer Hierarchy/Weapons").c_str())) +
                            "' was found during the project load.  A new ID has been assigned to the folder."),
              m_env.m_log.end());
    EXPECT_TRUE(m_manager.GetDirty());

    EXPECT_EQ(m_manager.LoadCategoryWorkUnits(ZObjectCategories::None, details, nullptr), PersistResult::InvalidObject)
        << "no top work unit";
}

TEST_F(WorkUnitLoading, WrongSectionsAndObjectsAreLoggedAndDropped)
{
    AddFile("Events/Wrong Section.zwu", "AudioObjects", Guid(1), ZObjectCategories::Events);
    wutest::Document& sound = AddFile("Events/Sound.zwu", "Events", Guid(2), ZObjectCategories::Events);
    sound.make = [this] {
        ElementGroups groups(1);
        groups[0].name = "Events";
        groups[0].objects.emplace_back(Create(ZObjectType_Sound, L"Stray").Get());
        return groups;
    };
    ProjectManager::LoadErrorDetails details;
    ASSERT_EQ(m_manager.LoadCategoryWorkUnits(ZObjectCategories::Events, details, nullptr), PersistResult::Ok);

    EXPECT_TRUE(ChildNames(Top(ZObjectCategories::Events)).empty());
    EXPECT_FALSE(m_pRepository->ObjectExists(Guid(1))) << "the contents of a wrong section are removed";
    CSmartPtr<IZObject> stray;
    m_pRepository->FindObjectByName(stray, L"Stray", ZObjectType_Sound);
    EXPECT_FALSE(stray);
    const std::string events = Utf8(CStdStr<wchar_t>(PathOf("Events").c_str()));
    EXPECT_NE(std::find(m_env.m_log.begin(), m_env.m_log.end(),
                        "The WorkUnit '" + events + "\\Wrong Section.zwu' XML file contains the following invalid "
                        "section: 'AudioObjects'. The expected section name for this type of WorkUnit is 'Events'. "
                        "The contents of the invalid section have been removed."),
              m_env.m_log.end());
    EXPECT_EQ(Logged("UnexpectedObjectInWorkUnit"), 1u);
}

TEST_F(WorkUnitLoading, AnUnreadableFileStopsTheCategoryAndNamesTheFile)
{
    AddFile("Events/A.zwu", "Events", Guid(1), ZObjectCategories::Events).readResult = PersistResult::XmlError;
    AddFile("Events/B.zwu", "Events", Guid(2), ZObjectCategories::Events);
    ProjectManager::LoadErrorDetails details;
    EXPECT_EQ(m_manager.LoadCategoryWorkUnits(ZObjectCategories::Events, details, nullptr), PersistResult::XmlError);
    EXPECT_EQ(ReadNames(), (std::vector<std::string>{"A.zwu"}));
    EXPECT_EQ(std::wstring(details.filePath.c_str()), PathOf("Events/A.zwu"));
    EXPECT_EQ(Utf8(details.errorMessage), "bad document");
    EXPECT_EQ(details.line, 3);
    EXPECT_EQ(details.column, 7);
}

TEST_F(WorkUnitLoading, UnsafeNamesOnDiskAreRefusedAndLogged)
{
    AddFile("Events/CON.zwu", "Events", Guid(1), ZObjectCategories::Events);
    AddFile("Events/Tab\tName/X.zwu", "Events", Guid(2), ZObjectCategories::Events);
    AddFile("Events/Good.zwu", "Events", Guid(3), ZObjectCategories::Events);
    ProjectManager::LoadErrorDetails details;
    ASSERT_EQ(m_manager.LoadCategoryWorkUnits(ZObjectCategories::Events, details, nullptr), PersistResult::Ok);
    EXPECT_EQ(ChildNames(Top(ZObjectCategories::Events)), (std::vector<std::string>{"Good"}));
    EXPECT_EQ(Logged("UnsafeWorkUnitNameRefused"), 2u);
}

TEST_F(WorkUnitLoading, MainWorkUnitsLeftUnloadedAreLoadedLaterWithTheirDeferredFiles)
{
    m_manager.m_userProjectSettings = Create(ZObjectType_UserProjectSettings);
    auto* pSettings = dynamic_cast<IZUserProjectSettings*>(m_manager.m_userProjectSettings.Get());
    ASSERT_TRUE(pSettings);
    const GUID main = Guid(2);
    AddFile("Actor-Mixer Hierarchy/Default Work Unit.zwu", "AudioObjects", Guid(1), ZObjectCategories::ActorMixerHierarchy);
    AddFile("Actor-Mixer Hierarchy/Main.zwu", "AudioObjects", main, ZObjectCategories::ActorMixerHierarchy);
    AddFile("Actor-Mixer Hierarchy/Parts/Part.zwu", "AudioObjects", Guid(3), ZObjectCategories::ActorMixerHierarchy, main);
    AddFile("Switches/Surfaces.zwu", "Switches", Guid(4), ZObjectCategories::Switches);
    m_manager.SetDoNotLoadMainWorkUnits();

    ProjectManager::LoadErrorDetails details;
    m_manager.m_loadLock.Lock();
    ASSERT_EQ(m_manager.LoadCategoryWorkUnits(ZObjectCategories::ActorMixerHierarchy, details, nullptr),
              PersistResult::Ok);
    ASSERT_EQ(m_manager.LoadCategoryWorkUnits(ZObjectCategories::Switches, details, nullptr), PersistResult::Ok);
    m_manager.m_loadLock.Unlock();

    IZObject* pTop = Top(ZObjectCategories::ActorMixerHierarchy);
    EXPECT_EQ(ReadNames(), (std::vector<std::string>{"Default Work Unit.zwu", "Surfaces.zwu"}));
    EXPECT_EQ(ChildNames(pTop), (std::vector<std::string>{"Default Work Unit", "Main", "Parts"}));
    EXPECT_EQ(ChildNames(Top(ZObjectCategories::Switches)), (std::vector<std::string>{"Surfaces"}))
        << "only the three main hierarchies are left unloaded";
    const CSmartPtr<IZObject> placeholder = Child(pTop, "Main");
    ASSERT_TRUE(placeholder);
    EXPECT_EQ(placeholder->GetGuid(), main);
    EXPECT_FALSE(dynamic_cast<IZWorkUnit*>(placeholder.Get())->IsLoaded());
    EXPECT_FALSE(pSettings->IsWorkUnitEnabled(main));
    ASSERT_EQ(m_manager.m_deferredWorkUnits.count(main), 1u);
    EXPECT_EQ(std::wstring(m_manager.m_deferredWorkUnits.at(main).at(0).c_str()), PathOf("Actor-Mixer Hierarchy/Parts/Part.zwu"));

    pSettings->SetWorkUnitEnabled(main, true);
    m_documents.m_reads.clear();
    EXPECT_EQ(m_manager.LoadWorkUnits({placeholder.Get()}, nullptr), PersistResult::Ok);
    EXPECT_EQ(ReadNames(), (std::vector<std::string>{"Main.zwu", "Part.zwu"}));
    EXPECT_EQ(ChildNames(pTop), (std::vector<std::string>{"Default Work Unit", "Parts", "Main"}));
    EXPECT_TRUE(dynamic_cast<IZWorkUnit*>(Child(pTop, "Main").Get())->IsLoaded());
    EXPECT_EQ(ChildNames(Child(pTop, "Parts").Get()), (std::vector<std::string>{"Part"}));
    EXPECT_TRUE(m_manager.m_deferredWorkUnits.empty());
}

TEST_F(WorkUnitLoading, NestedWorkUnitsJoinTheirOwnersReferenceOrStayWhenTheOwnerDiffers)
{
    IZObject* pTop = Top(ZObjectCategories::ActorMixerHierarchy);
    CSmartPtr<IZObject> folder = AddWorkUnit(pTop, L"Folder", ZObjectCategories::ActorMixerHierarchy);
    dynamic_cast<IZWorkUnit*>(folder.Get())->SetPhysicalFolder();
    CSmartPtr<IZObject> owner = AddWorkUnit(folder.Get(), L"Owner", ZObjectCategories::ActorMixerHierarchy);
    CSmartPtr<IZObject> sibling = AddWorkUnit(owner.Get(), L"Sibling", ZObjectCategories::ActorMixerHierarchy);
    const auto nestedUnder = [&](const wchar_t* in_pszName, const GUID& in_owner) {
        CSmartPtr<IZObject> unit = AddWorkUnit(folder.Get(), in_pszName, ZObjectCategories::ActorMixerHierarchy);
        auto* pUnit = dynamic_cast<IZWorkUnit*>(unit.Get());
        pUnit->SetPersistMode(IZWorkUnit::PersistMode_Nested);
        pUnit->SetLinkedID(in_owner);
        return unit;
    };
    const auto referenceTo = [&](const wchar_t* in_pszName, const GUID& in_target) {
        CSmartPtr<IZObject> reference = CreateWorkUnit(in_pszName, ZObjectCategories::ActorMixerHierarchy);
        auto* pReference = dynamic_cast<IZWorkUnit*>(reference.Get());
        pReference->SetPersistMode(IZWorkUnit::PersistMode_Reference);
        pReference->SetLinkedID(in_target);
        owner->AddChild(reference.Get());
        return reference;
    };
    CSmartPtr<IZObject> matching = nestedUnder(L"Matching", owner->GetGuid());
    CSmartPtr<IZObject> foreign = nestedUnder(L"Foreign", Guid(99));
    CSmartPtr<IZObject> first = referenceTo(L"Ref1", matching->GetGuid());
    owner->MoveChild(static_cast<int>(owner->GetChildIndex(first.Get())), 0, false);
    referenceTo(L"Ref2", foreign->GetGuid());
    referenceTo(L"Ref3", Guid(1234));
    for (IZObject* pObject : {owner.Get(), foreign.Get()})
        dynamic_cast<IZWorkUnit*>(pObject)->ClearDirty();
    ASSERT_EQ(ChildNames(owner.Get()), (std::vector<std::string>{"Ref1", "Sibling", "Ref2", "Ref3"}));

    m_manager.ResolveNestedWorkUnits();

    EXPECT_EQ(ChildNames(owner.Get()), (std::vector<std::string>{"Matching", "Sibling"}));
    EXPECT_EQ(foreign->GetParent(), folder.Get()) << "a unit of another owner stays where it is";
    EXPECT_TRUE(dynamic_cast<IZWorkUnit*>(owner.Get())->IsDirty());
    EXPECT_TRUE(dynamic_cast<IZWorkUnit*>(foreign.Get())->IsDirty());
    EXPECT_EQ(Logged("NestedWorkUnitSourceOwnerDoesNotMatch"), 1u);
    EXPECT_EQ(Logged("NestedWorkUnitSourceDoesExist"), 1u);
    EXPECT_EQ(Logged("NestedWorkUnitHasNoOwner"), 1u) << "the foreign unit still sits in a folder";
}
