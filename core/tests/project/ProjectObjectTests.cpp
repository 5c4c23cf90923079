// The project object: its platforms and their switch commands, its settings, its dirty state and
// the physical folders announced by the project document.
#include "common/ObjectHelperDoubles.h"
#include "common/ProjectTestDoubles.h"
#include "core/project/OpenProjectPtr.h"
#include "core/project/ProjectPlatformAnswers.h"
#include "core/project/ZPlatform.h"

namespace
{
using namespace ptest;

class ProjectObjectTest : public ProjectFixture
{
protected:
    std::vector<std::string> PlatformNames() const
    {
        std::vector<std::string> names;
        for (const auto& platform : m_project->GetPlatforms())
            names.push_back(Utf8(platform->GetName()));
        return names;
    }
    IZPlatform* Platform(const GUID& in_guid) const
    {
        for (const auto& platform : m_project->GetPlatforms())
            if (platform->GetGuid() == in_guid)
                return platform.Get();
        return nullptr;
    }
};

TEST_F(ProjectObjectTest, FactoryMakesTheProjectAndPlatformClasses)
{
    EXPECT_NE(m_project, nullptr);
    CSmartPtr<IZObject> platform = Create(ZObjectType_Platform);
    EXPECT_NE(dynamic_cast<ZPlatform*>(platform.Get()), nullptr);
    EXPECT_EQ(platform->GetClassId(), 0x450010u);
    EXPECT_EQ(Utf8(m_project->GetTypeName()), "Project");
}

TEST_F(ProjectObjectTest, TheOpenProjectHoldAnswersTheProjectOfWhatItHoldsNow)
{
    OpenProjectPtr held;
    EXPECT_EQ(held.GetProject(), nullptr);
    held = m_project.Get();
    EXPECT_EQ(held.GetProject(), static_cast<IZProject*>(m_project.Get()));
    const CSmartPtr<IZObject> platform = Create(ZObjectType_Platform);
    held = platform;
    EXPECT_EQ(held.Get(), platform.Get());
    EXPECT_EQ(held.GetProject(), nullptr) << "an object that is no project";
    m_project->AddRef();
    held.Attach(m_project.Get());
    EXPECT_EQ(held.GetProject(), static_cast<IZProject*>(m_project.Get()));
    held = nullptr;
    EXPECT_FALSE(held);
    EXPECT_EQ(held.GetProject(), nullptr);
}

TEST_F(ProjectObjectTest, PlatformsKeepNameOrderAndNeverReuseAnIndex)
{
    const GUID b = m_project->AddPlatform(L"b", nullptr, GUID{});
    m_project->AddPlatform(L"A", nullptr, GUID{});
    const GUID a = m_project->AddPlatform(L"a", nullptr, GUID{});
    EXPECT_EQ(PlatformNames(), (std::vector<std::string>{"A", "a", "b"}));
    EXPECT_EQ(Platform(b)->GetShortcutIndex(), 0);
    EXPECT_EQ(Platform(a)->GetShortcutIndex(), 2);

    m_project->RemovePlatform(b);
    const GUID c = m_project->AddPlatform(L"c", nullptr, GUID{});
    EXPECT_EQ(Platform(c)->GetShortcutIndex(), 3);
    EXPECT_EQ(PlatformNames(), (std::vector<std::string>{"A", "a", "c"}));

    // The removed platform's index selects nothing; playback blocks a switch.
    m_project->SelectPlatform(0);
    EXPECT_EQ(m_projects.m_platform, GUID{});
    m_editing.m_bPlayback = true;
    m_project->SelectPlatform(3);
    EXPECT_EQ(m_projects.m_platform, GUID{});
    m_editing.m_bPlayback = false;
    m_project->SelectPlatform(3);
    EXPECT_EQ(m_projects.m_platform, c);
}

TEST_F(ProjectObjectTest, TheKernelSeesTheOpenProjectsPlatformsInOrder)
{
    const GUID b = m_project->AddPlatform(L"b", nullptr, GUID{});
    const GUID a = m_project->AddPlatform(L"a", nullptr, GUID{});
    KernelSeam<IProjectPlatforms>::Scoped answers(ProjectPlatformAnswers::Instance());
    EXPECT_EQ(Platforms::GetPlatformList(), (std::vector<GUID>{a, b}));
    m_projects.m_pProject = nullptr;
    EXPECT_TRUE(Platforms::GetPlatformList().empty());
}

TEST_F(ProjectObjectTest, SwitchCommandShortcutsByIndex)
{
    const struct
    {
        std::int32_t index;
        const char* shortcut;
    } cases[] = {{0, "Alt+1"}, {8, "Alt+9"}, {9, "Alt+0"}, {10, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(Utf8(ZPlatform::GetShortcutText(c.index)), c.shortcut) << c.index;

    std::vector<GUID> guids;
    for (int i = 0; i < 11; ++i)
        guids.push_back(m_project->AddPlatform(CStdStr<wchar_t>(L"P") + wchar_t(L'a' + i), nullptr, GUID{}));
    EXPECT_EQ(m_commands.m_commands.at("SwitchToPlatformPj").shortcut, "Alt+0");
    EXPECT_EQ(m_commands.m_commands.at("SwitchToPlatformPk").shortcut, "");

    // The command switches to its platform.
    m_commands.m_pExecute(m_commands.m_commands.at("SwitchToPlatformPc").data);
    EXPECT_EQ(m_projects.m_platform, guids[2]);
}

TEST_F(ProjectObjectTest, RenamingAPlatformMovesItsCommand)
{
    m_project->AddPlatform(L"X", nullptr, GUID{});
    m_project->AddPlatform(L"Y", nullptr, GUID{});
    const GUID a = m_project->AddPlatform(L"A", nullptr, GUID{});
    Platform(a)->SetName(L"B");
    ASSERT_EQ(m_commands.m_commands.count("SwitchToPlatformA"), 0u);
    const auto& command = m_commands.m_commands.at("SwitchToPlatformB");
    EXPECT_EQ(command.display, "Platform/B");
    EXPECT_EQ(command.data, 2u);
    EXPECT_EQ(command.shortcut, "Alt+3");
}

TEST_F(ProjectObjectTest, PlatformsOfOneNameNeverRemoveEachOthersCommand)
{
    const GUID first = m_project->AddPlatform(L"Same", nullptr, GUID{});
    const GUID second = m_project->AddPlatform(L"Same", nullptr, GUID{});
    ASSERT_EQ(m_commands.m_commands.at("SwitchToPlatformSame").data, 0u);

    Platform(second)->SetName(L"Other");
    m_project->RemovePlatform(second);
    ASSERT_EQ(m_commands.m_commands.count("SwitchToPlatformSame"), 1u);
    EXPECT_EQ(m_commands.m_commands.at("SwitchToPlatformSame").data, 0u);
    EXPECT_EQ(m_commands.m_commands.count("SwitchToPlatformOther"), 0u);
    m_project->RemovePlatform(first);
    EXPECT_TRUE(m_commands.m_commands.empty());
}

TEST_F(ProjectObjectTest, PlatformWithoutBaseAnswersEmpty)
{
    const GUID p = m_project->AddPlatform(L"P", nullptr, GUID{});
    EXPECT_EQ(Platform(p)->GetBasePlatformID(), Platforms::BasePlatformID{});
    EXPECT_TRUE(Platform(p)->GetBasePlatformName().empty());
    Platforms::PlatformInfo info{ktest::MakeGuid(7), L"Windows", L"Windows (PC)"};
    Platform(p)->SetBasePlatformInfo(&info);
    EXPECT_EQ(Utf8(Platform(p)->GetBasePlatformUIName()), "Windows (PC)");
    Platform(p)->SetBasePlatformInfo(nullptr);
}

TEST_F(ProjectObjectTest, RootFoldersIgnoreACaseChangeAndEraseOnEmpty)
{
    m_project->ClearDirty();
    m_project->SetRootFolder(IZProject::Root_Originals, L"");
    EXPECT_FALSE(m_project->IsDirty());
    m_project->SetOriginalsFolder(L"Originals\\");
    EXPECT_TRUE(m_project->IsDirty());
    m_project->ClearDirty();
    m_project->SetRootFolder(IZProject::Root_Originals, L"ORIGINALS\\");
    EXPECT_FALSE(m_project->IsDirty());
    EXPECT_EQ(Utf8(m_project->GetOriginalsFolder()), "Originals\\");
    m_project->SetRootFolder(IZProject::Root_Originals, L"");
    EXPECT_TRUE(m_project->IsDirty());
    CStdStr<wchar_t> value;
    EXPECT_FALSE(m_project->GetMiscSetting(L"Originals", value));

    m_project->SetMiscSetting(L"Cache", L"mine");
    std::map<CStdStr<wchar_t>, CStdStr<wchar_t>> settings{{L"Cache", L"theirs"}};
    EXPECT_TRUE(m_project->GetMiscSettings(settings));
    EXPECT_EQ(Utf8(settings[L"Cache"]), "theirs");
}

TEST_F(ProjectObjectTest, DirtyStateIsAnnouncedAndSuspendable)
{
    m_project->ClearDirty();
    m_notes.clear();
    m_project->PushStateFlags(IPropertySet::State_ModificationTrackingOff);
    m_project->SetMiscSetting(L"k", L"v");
    m_project->PopStateFlags(IPropertySet::State_ModificationTrackingOff);
    EXPECT_FALSE(m_project->IsDirty());
    m_project->SetMiscSetting(L"k", L"w");
    m_project->SetMiscSetting(L"k", L"x");
    EXPECT_TRUE(m_project->IsDirty());
    m_project->ClearDirty();
    EXPECT_EQ(m_notes, (std::vector<std::string>{"ProjectDirtyChanged ", "ProjectDirtyChanged "}));
}

TEST_F(ProjectObjectTest, DiscoveryPortsReachTheGameConnectionOutsideLoading)
{
    const PropertyDescriptor broadcast(GUID{}, ROString("CommPortDiscoveryBroadcast"));
    m_project->PushStateFlags(IPropertySet::State_Loading);
    m_project->SetValue(broadcast, za::Variant(std::int32_t(70000)));
    EXPECT_TRUE(m_comm.m_ports.empty());
    m_project->PopStateFlags(IPropertySet::State_Loading);
    EXPECT_EQ(m_comm.m_ports[0], 70000 & 0xFFFF);
    m_project->SetValue(broadcast, za::Variant(std::int32_t(1234)));
    EXPECT_EQ(m_comm.m_ports[0], 1234);
}

TEST_F(ProjectObjectTest, PhysicalFoldersAreKeyedInsideTheProjectOnly)
{
    m_project->SetProjectFolder(L"Z:\\home\\u\\Game");
    CSmartPtr<ohtest::TestWorkUnit> first, second, outside;
    first.Attach(new ohtest::TestWorkUnit(ZObjectCategories::ActorMixerHierarchy, true));
    second.Attach(new ohtest::TestWorkUnit(ZObjectCategories::ActorMixerHierarchy, true));
    outside.Attach(new ohtest::TestWorkUnit(ZObjectCategories::Events, true));
    m_project->AddPhysicalFolder(L"Z:\\home\\u\\Game\\Actor-Mixer Hierarchy\\Music", first.Get());
    m_project->AddPhysicalFolder(L"z:/HOME/u/game/actor-mixer hierarchy/music", second.Get());
    // Same length as the project folder, elsewhere on disk; a sibling sharing its prefix; a
    // relative path climbing out.
    m_project->AddPhysicalFolder(L"Z:\\home\\u\\Gxme\\Events", outside.Get());
    m_project->AddPhysicalFolder(L"Z:\\home\\u\\Game2\\Events", outside.Get());
    m_project->AddPhysicalFolder(L"..\\Events", outside.Get());

    EXPECT_EQ(m_project->TakePhysicalFolder(L"\\Actor-Mixer Hierarchy\\Music").Get(), first.Get());
    EXPECT_EQ(m_project->TakePhysicalFolder(L"\\Events").Get(), nullptr);
    EXPECT_EQ(m_project->TakePhysicalFolder(L"Events").Get(), nullptr);
}

TEST_F(ProjectObjectTest, UnusedPhysicalFoldersAreLoggedAndDeleted)
{
    m_project->SetProjectFolder(L"Z:\\p");
    CSmartPtr<ohtest::TestWorkUnit> folder;
    folder.Attach(new ohtest::TestWorkUnit(ZObjectCategories::Events, true));
    m_pRepository->RegisterObject(folder.Get());
    m_project->AddPhysicalFolder(L"Events/Old", folder.Get());
    m_project->ClearDirty();
    m_project->RemoveUnusedPhysicalFolders();
    EXPECT_TRUE(folder->IsDeleted());
    EXPECT_TRUE(m_project->IsDirty());
    ASSERT_EQ(m_env.m_log.size(), 1u);
    EXPECT_NE(m_env.m_log[0].find("Events\\Old"), std::string::npos) << m_env.m_log[0];
    EXPECT_EQ(m_project->TakePhysicalFolder(L"Events\\Old").Get(), nullptr);
}
} // namespace
