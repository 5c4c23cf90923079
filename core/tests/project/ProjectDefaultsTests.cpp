// The top and default work units of a project, the default content of a new project, the
// repairs of a loaded one, the default audio devices and the copies of factory content.
#include <filesystem>
#include <fstream>

#include "base/fs/NativePath.h"
#include "common/ProjectTestDoubles.h"
#include "common/QuietProjectEnvironment.h"
#include "core/editing/gameparams/RTPCHelpers.h"
#include "core/objectmodel/IZVirtualFolder.h"
#include "core/objectmodel/IZWorkUnit.h"
#include "core/objects/plugins/IPlugin.h"
#include "core/objects/project/IZSoundBank.h"
#include "core/project/IZUserProjectSettings.h"
#include "core/project/PlatformToCreate.h"
#include "core/project/ProjectFactoryContent.h"
#include "core/project/ProjectManager.h"
#include "core/project/ProjectPlatforms.h"
#include "core/services/IControlSurfaceMgr.h"
#include "core/services/globals/TopWorkUnits.h"
#include "pluginmgr/PluginMgrTestSupport.h"

namespace
{
using namespace ptest;
using ZObjectCategories::Category;

class TestControlSurfaces : public IControlSurfaceMgr
{
public:
    bool Init() override { return true; }
    bool Term() override { return true; }
    void Destroy() override {}
    void SetSession(IZObject* in_pSession) override { m_sessions.push_back(in_pSession); }
    std::vector<IZObject*> m_sessions;
};

std::string TempFolder(const char* in_pszStem)
{
    std::random_device random;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / (std::string(in_pszStem) + std::to_string(random()));
    std::filesystem::create_directories(folder);
    return folder.string();
}

class ProjectDefaults : public ProjectFixture
{
protected:
    ProjectDefaults()
    {
        m_classes.Declare(0x150010u, "<Reference Name=\"AudioDevice\" SupportLink=\"true\"/>");
        m_root = TempFolder("project-defaults-");
        std::filesystem::create_directories(m_root + "/Plugins");
        std::ofstream(m_root + "/Plugins/Devices.xml", std::ios::binary) << R"(<PluginModule>
          <SinkPlugin Name="System" CompanyID="0" PluginID="174">
            <PluginInfo><PlatformSupport><Platform Name="Any"/></PlatformSupport></PluginInfo>
          </SinkPlugin>
          <SinkPlugin Name="Second Output" CompanyID="0" PluginID="181">
            <PluginInfo><PlatformSupport><Platform Name="Windows"/></PlatformSupport></PluginInfo>
          </SinkPlugin>
          <SinkPlugin Name="Motion" CompanyID="0" PluginID="507"/>
          <SinkPlugin Name="Other Device" CompanyID="0" PluginID="300"/>
        </PluginModule>)";
        PluginMgr::Environment env;
        env.pluginsFolder = pluginmgrtest::ToPath(m_root + "/Plugins");
        env.schemaPath = pluginmgrtest::ToPath(pluginmgrtest::SourceDataFolder() + "/Plugin.xsd");
        env.objectTypesPath = pluginmgrtest::ToPath(m_root + "/none.xml");
        env.log = [](const LogCentralMessages::Definition&, const CStdStr<wchar_t>&) {};
        m_pPlugins = new PluginMgr(std::move(env));
        m_pPlugins->SetPlatforms(&Platforms::GetPluginPlatforms());
        m_pPlugins->Init();
        m_manager.m_project = m_project.Get();
    }
    ~ProjectDefaults() override
    {
        m_manager.m_project = nullptr;
        m_manager.m_topWorkUnits.clear();
        m_env.m_services.Serve(ServiceId::ControlSurfaceMgr, nullptr);
        m_pPlugins->Destroy();
        std::filesystem::remove_all(m_root);
    }

    CSmartPtr<IZObject> DefaultWorkUnit(Category in_category)
    {
        CSmartPtr<IZObject> workUnit;
        m_manager.GetDefaultWorkUnit(in_category, workUnit);
        return workUnit;
    }
    CSmartPtr<IZObject> Object(const GUID& in_guid)
    {
        CSmartPtr<IZObject> object;
        object.Attach(m_pRepository->GetObject(in_guid));
        return object;
    }
    std::size_t Count(ZObjectType in_type)
    {
        std::size_t count = 0;
        m_pRepository->ForEachObjectOfType(in_type, [&count](IZObject*) { ++count; });
        return count;
    }
    // The plug-in ids of the audio devices, in repository order.
    std::multiset<std::uint32_t> DevicePluginIds()
    {
        std::multiset<std::uint32_t> ids;
        m_pRepository->ForEachObjectOfType(ZObjectType_AudioDevice, [&ids](IZObject* in_pObject) {
            ids.insert(in_pObject->GetPlugin()->GetClassID() >> 16);
        });
        return ids;
    }
    std::uint32_t DeviceOf(IZObject* in_pBus)
    {
        CSmartPtr<IObjectReference> ref;
        in_pBus->GetReference(ref, PropertyDescriptor(GUID{}, ROString("AudioDevice")));
        CSmartPtr<IZObject> device;
        if (ref)
            ref->GetTarget(device);
        return device ? device->GetPlugin()->GetClassID() >> 16 : 0;
    }
    std::vector<std::string> LoggedIds() const
    {
        std::vector<std::string> ids;
        for (const auto& item : m_env.m_logger.m_items)
            ids.push_back(item.pDefinition->m_id.c_str());
        return ids;
    }

    std::string m_root;
    PluginMgr* m_pPlugins = nullptr;
    TestControlSurfaces m_controlSurfaces;
    ProjectManager m_manager{ptest::QuietProjectEnvironment()};
};
} // namespace

TEST_F(ProjectDefaults, ANewProjectHoldsItsDefaultContent)
{
    m_env.m_services.Serve(ServiceId::ControlSurfaceMgr, &m_controlSurfaces);
    m_manager.CreateProjectDefaults({});
    m_manager.CheckProjectDefaults(false);
    m_manager.CheckAudioDevices();

    ASSERT_EQ(m_manager.m_topWorkUnits.size(), 21u);
    for (const auto& [category, top] : m_manager.m_topWorkUnits)
    {
        EXPECT_EQ(top->GetGuid(), TopWorkUnits::GetTopWorkUnitID(category));
        EXPECT_EQ(Utf8(top->GetName()), Utf8(TopWorkUnits::GetTopWorkUnitName(category)));
        EXPECT_TRUE(dynamic_cast<IZWorkUnit*>(top.Get())->IsPhysicalFolder());
        const CSmartPtr<IZObject> workUnit = DefaultWorkUnit(category);
        ASSERT_TRUE(workUnit) << category;
        EXPECT_EQ(workUnit->GetParent(), top.Get());
        EXPECT_EQ(Utf8(workUnit->GetName()), "Default Work Unit");
        EXPECT_EQ(dynamic_cast<IZWorkUnit*>(workUnit.Get())->GetCategory(), category);
    }

    std::vector<std::string> languages;
    for (const auto& language : m_project->GetLanguages())
        languages.push_back(Utf8(language->GetName()));
    EXPECT_EQ(languages, (std::vector<std::string>{"English(US)", "External", "Mixed", "SFX"}));
    EXPECT_EQ(m_project->GetDefaultLanguage(), m_project->GetLanguageID(L"English(US)"));
    EXPECT_EQ(m_finder.m_calls, (std::vector<std::string>{"add English(US)", "add SFX", "add External", "add Mixed"}));

    CSmartPtr<IZObject> bank;
    m_pRepository->FindObjectByName(bank, L"Content", ZObjectType_SoundBank);
    ASSERT_TRUE(bank);
    EXPECT_EQ(bank->GetParent(), DefaultWorkUnit(ZObjectCategories::SoundBanks).Get());
    auto* pBank = dynamic_cast<IZSoundBank*>(bank.Get());
    EXPECT_TRUE(pBank->IsIncluded(DefaultWorkUnit(ZObjectCategories::ActorMixerHierarchy)->GetGuid()));
    EXPECT_TRUE(pBank->IsIncluded(DefaultWorkUnit(ZObjectCategories::Events)->GetGuid()));

    const CSmartPtr<IZObject> master = Object(IDefaultSettings::MasterAudioBusGuid());
    ASSERT_TRUE(master);
    EXPECT_EQ(Utf8(master->GetName()), "Master Audio Bus");
    EXPECT_EQ(master->GetParent(), DefaultWorkUnit(ZObjectCategories::MasterMixerHierarchy).Get());
    EXPECT_EQ(DevicePluginIds(), (std::multiset<std::uint32_t>{174, 181})) << "no platform: every 174 and 181 device";
    EXPECT_EQ(DeviceOf(master.Get()), 174u);

    const CSmartPtr<IObjectReference> conversion = m_project->GetDefaultConversion();
    ASSERT_TRUE(conversion);
    const GUID conversionGuid{0x6D1B890C, 0x9826, 0x4384, {0xBF, 0x07, 0xC1, 0x52, 0x23, 0xE9, 0xFB, 0x56}};
    EXPECT_EQ(conversion->GetTargetGuid(), conversionGuid);
    EXPECT_EQ(Object(conversionGuid)->GetParent(), DefaultWorkUnit(ZObjectCategories::ConversionSettings).Get());

    ASSERT_EQ(m_controlSurfaces.m_sessions.size(), 1u) << "made once, by creation";
    EXPECT_EQ(m_controlSurfaces.m_sessions[0]->GetParent(),
              DefaultWorkUnit(ZObjectCategories::ControlSurfaceSessions).Get());

    // MIDI parameters 1 to 133 with their fixed GUIDs, below the MIDI folder's four groups.
    const CSmartPtr<IZObject> midi = Object(RTPCHelpers::GetMidiParamFolderGUID());
    ASSERT_TRUE(midi);
    EXPECT_EQ(midi->GetParent(), DefaultWorkUnit(ZObjectCategories::GameParameters).Get());
    std::vector<CSmartPtr<IZObject>> groups;
    midi->GetChildren(groups);
    std::vector<std::string> groupNames;
    for (const auto& group : groups)
        if (group->GetType() == ZObjectType_Folder)
            groupNames.push_back(Utf8(group->GetName()));
    EXPECT_EQ(groupNames, (std::vector<std::string>{"CC 0-31", "CC 32-63", "CC 64-95", "CC 96-127"}));
    EXPECT_EQ(Count(ZObjectType_MidiParameter), 133u);
    const GUID first{0xB618CBBD, 0x04FA, 0x4149, {0xA3, 0x6B, 0x37, 0xB8, 0xA1, 0xF2, 0xB6, 0x42}};
    const GUID last{0xB618CC41, 0x04FA, 0x4149, {0xA3, 0x6B, 0x37, 0xB8, 0xA1, 0xF2, 0xB6, 0x42}};
    ASSERT_TRUE(Object(first));
    ASSERT_TRUE(Object(last));
    EXPECT_EQ(Utf8(Object(first)->GetParent()->GetName()), "CC 0-31");
    EXPECT_EQ(Utf8(Object(RTPCHelpers::GUIDForMidiParamID(128))->GetParent()->GetName()), "CC 96-127");
    EXPECT_EQ(Object(last)->GetParent(), midi.Get());
    CStdStr<wchar_t> name;
    RTPCHelpers::GetMidiRTPCName(133, name);
    EXPECT_EQ(Object(last)->GetName(), name);

    for (std::int32_t set = 0; set < 2; ++set)
        for (std::int32_t curve = 0; curve < 3; ++curve)
        {
            EXPECT_TRUE(m_project->GetObsOccCurve(set, curve, GUID{})) << set << curve;
            EXPECT_EQ(m_project->IsObsOccCurveEnabled(set, curve, GUID{}), curve != 2) << set << curve;
        }
}

TEST_F(ProjectDefaults, CheckingTwiceAddsNothingTheSecondTime)
{
    m_env.m_services.Serve(ServiceId::ControlSurfaceMgr, &m_controlSurfaces);
    m_manager.CreateTopWorkUnits();
    m_manager.CheckProjectDefaults(true);
    m_manager.CheckAudioDevices();
    const std::vector<std::string> first = LoggedIds();
    EXPECT_EQ(std::count(first.begin(), first.end(), "MissingDefaultWU"), 21);
    EXPECT_TRUE(m_project->IsDirty()) << "the new work units must be saved";

    const ZObjectType types[] = {ZObjectType_WorkUnit, ZObjectType_Folder, ZObjectType_MidiParameter,
                                 ZObjectType_Bus, ZObjectType_ControlSurfaceSession, ZObjectType_AudioDevice,
                                 ZObjectType_Curve};
    std::vector<std::size_t> before;
    for (ZObjectType type : types)
        before.push_back(Count(type));
    m_env.m_logger.m_items.clear();
    m_manager.CheckProjectDefaults(true);
    m_manager.CheckAudioDevices();
    for (std::size_t i = 0; i < std::size(types); ++i)
        EXPECT_EQ(Count(types[i]), before[i]) << types[i];
    EXPECT_TRUE(LoggedIds().empty());
    EXPECT_EQ(m_controlSurfaces.m_sessions.size(), 1u);
}

TEST_F(ProjectDefaults, AnExistingMidiStructureIsKeptAndOnlyCompleted)
{
    m_manager.CreateTopWorkUnits();
    m_manager.CheckProjectDefaults(false);
    // Move things around the way a user may have: the folder elsewhere, a group renamed in
    // other letters, one parameter deleted.
    const CSmartPtr<IZObject> midi = Object(RTPCHelpers::GetMidiParamFolderGUID());
    const CSmartPtr<IZObject> other = Create(ZObjectType_WorkUnit, L"Controllers");
    dynamic_cast<IZWorkUnit*>(other.Get())->SetCategory(ZObjectCategories::GameParameters);
    ASSERT_TRUE(m_manager.m_topWorkUnits[ZObjectCategories::GameParameters]->AddChild(other.Get()));
    ASSERT_TRUE(other->AddChild(midi.Get()));
    const CSmartPtr<IZObject> cc5 = Object(RTPCHelpers::GUIDForMidiParamID(5));
    const CSmartPtr<IZObject> group = CSmartPtr<IZObject>(cc5->GetParent());
    group->SetName(L"cc 0-31");
    const CSmartPtr<IZObject> cc7 = Object(RTPCHelpers::GUIDForMidiParamID(7));
    ASSERT_TRUE(cc7->Delete());
    const std::size_t folders = Count(ZObjectType_Folder);

    m_manager.CheckProjectDefaults(false);
    EXPECT_EQ(Object(RTPCHelpers::GetMidiParamFolderGUID()).Get(), midi.Get());
    EXPECT_EQ(midi->GetParent(), other.Get());
    EXPECT_EQ(Count(ZObjectType_Folder), folders) << "no second group";
    EXPECT_EQ(Object(RTPCHelpers::GUIDForMidiParamID(5)).Get(), cc5.Get());
    EXPECT_EQ(Count(ZObjectType_MidiParameter), 133u);
}

TEST_F(ProjectDefaults, TheDefaultWorkUnitIsTheFirstChildOfThatNameWhenItIsAWorkUnit)
{
    CSmartPtr<IZObject> out;
    EXPECT_FALSE(m_manager.GetDefaultWorkUnit(ZObjectCategories::Events, out)) << "no top work unit";
    m_manager.CreateTopWorkUnits();
    CSmartPtr<IZObject> top = m_manager.m_topWorkUnits[ZObjectCategories::Events];
    EXPECT_FALSE(m_manager.GetDefaultWorkUnit(ZObjectCategories::Events, out));

    const CSmartPtr<IZObject> folder = Create(ZObjectType_Folder, L"DEFAULT WORK UNIT");
    dynamic_cast<IZVirtualFolder*>(folder.Get())->SetCategory(ZObjectCategories::Events);
    const CSmartPtr<IZObject> workUnit = Create(ZObjectType_WorkUnit, L"default work unit");
    dynamic_cast<IZWorkUnit*>(workUnit.Get())->SetCategory(ZObjectCategories::Events);
    ASSERT_TRUE(top->AddChild(workUnit.Get()));
    EXPECT_TRUE(m_manager.GetDefaultWorkUnit(ZObjectCategories::Events, out));
    EXPECT_EQ(out.Get(), workUnit.Get()) << "letter case does not matter";

    if (top->AddChild(folder.Get()))
    {
        ASSERT_TRUE(top->RemoveChild(workUnit.Get()));
        ASSERT_TRUE(top->AddChild(workUnit.Get()));
        EXPECT_FALSE(m_manager.GetDefaultWorkUnit(ZObjectCategories::Events, out));
        EXPECT_EQ(out.Get(), nullptr);
    }

    const CSmartPtr<IZObject> event = Create(ZObjectType_Event, L"Play");
    EXPECT_TRUE(m_manager.GetTopWorkUnit(event.Get(), out));
    EXPECT_EQ(out.Get(), top.Get());
    EXPECT_FALSE(m_manager.GetTopWorkUnit(static_cast<IZObject*>(nullptr), out));
    EXPECT_EQ(out.Get(), nullptr);
}

TEST_F(ProjectDefaults, MasterMotionBusGetsTheMotionDeviceOnlyWithAMotionPlatform)
{
    const struct
    {
        const wchar_t* platform;
        std::uint32_t expected;
    } cases[] = {{L"Mac", 181}, {L"Windows", 507}};
    for (const auto& c : cases)
    {
        m_manager.m_topWorkUnits.clear();
        m_manager.CreateTopWorkUnits();
        m_manager.CheckProjectDefaults(false);
        m_project->AddPlatform(c.platform, Platforms::FindInfo(c.platform), GUID{});
        const CSmartPtr<IZObject> motion = Create(ZObjectType_Bus, L"Master Motion Bus");
        ASSERT_TRUE(DefaultWorkUnit(ZObjectCategories::MasterMixerHierarchy)->AddChild(motion.Get()));
        const CSmartPtr<IZObject> secondary = Create(ZObjectType_Bus, L"Master Secondary Bus");
        ASSERT_TRUE(DefaultWorkUnit(ZObjectCategories::MasterMixerHierarchy)->AddChild(secondary.Get()));
        m_manager.CheckAudioDevices();
        EXPECT_EQ(DeviceOf(motion.Get()), c.expected) << Utf8(c.platform);
        EXPECT_EQ(DeviceOf(secondary.Get()), 174u);
        EXPECT_EQ(DeviceOf(Object(IDefaultSettings::MasterAudioBusGuid()).Get()), 174u);
        EXPECT_EQ(DevicePluginIds().count(507), c.expected == 507 ? 1u : 0u);
        // A master bus added while devices exist takes one at once: start the next case without.
        EXPECT_TRUE(motion->Delete());
        EXPECT_TRUE(secondary->Delete());
        std::vector<CSmartPtr<IZObject>> devices;
        m_pRepository->ForEachObjectOfType(ZObjectType_AudioDevice,
                                           [&devices](IZObject* in_pObject) { devices.emplace_back(in_pObject); });
        for (const auto& device : devices)
            EXPECT_TRUE(device->Delete());
    }
}

TEST_F(ProjectDefaults, PlatformsOfANewProjectChooseItsDevices)
{
    std::vector<PlatformToCreate> platforms{{L"PC", L"Windows"}, {L"Console", L"PS5"}};
    m_manager.CreateProjectDefaults(platforms);
    std::vector<std::string> names;
    for (const auto& platform : m_project->GetPlatforms())
        names.push_back(Utf8(platform->GetName()));
    EXPECT_EQ(names, (std::vector<std::string>{"Console", "PC"}));
    EXPECT_EQ(DevicePluginIds(), (std::multiset<std::uint32_t>{174, 181})) << "each device once";
}

TEST_F(ProjectDefaults, ADeviceThatNoPlatformSupportsIsNotMade)
{
    m_manager.CreateProjectDefaults({{L"Console", L"PS5"}});
    EXPECT_EQ(DevicePluginIds(), (std::multiset<std::uint32_t>{174}));
}

namespace
{
class FactoryContent : public ::testing::Test
{
protected:
    FactoryContent()
    {
        m_root = TempFolder("factory-content-");
        for (const char* pszFolder : {"Assets/Reverbs/Effects", "Assets/Empty", "Project", "Outside"})
            std::filesystem::create_directories(m_root + "/" + pszFolder);
        Write("Assets/Reverbs/Effects/Factory Reverbs.zwu");
        Write("Assets/Reverbs/Manifest.xml");
        Write("Assets/Reverbs/Effects/Manifest.xml");
        Write("Outside/secret.txt");
        std::filesystem::create_directory_symlink(m_root + "/Outside", m_root + "/Assets/Reverbs/Escape");
    }
    ~FactoryContent() override { std::filesystem::remove_all(m_root); }

    void Write(const std::string& in_relative) { std::ofstream(m_root + "/" + in_relative) << in_relative; }
    CStdStr<wchar_t> Win(const std::string& in_relative) const
    {
        return za::NativePath::FromNative(m_root + "/" + in_relative);
    }
    // The files of the project folder, relative, sorted.
    std::vector<std::string> ProjectFiles() const
    {
        std::vector<std::string> files;
        const std::filesystem::path project = m_root + "/Project";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(project))
            if (entry.is_regular_file())
                files.push_back(std::filesystem::relative(entry.path(), project).generic_string());
        std::sort(files.begin(), files.end());
        return files;
    }

    std::string m_root;
};
} // namespace

TEST_F(FactoryContent, AssetNamesMustNameOneFolderRightUnderTheAssets)
{
    const struct
    {
        const wchar_t* name;
        bool accepted;
    } names[] = {
        {L"Reverbs", true},      {L"Factory Reverb Impulses", true}, {L"", false},        {L"..", false},
        {L".", false},           {L"Reverbs/Effects", false},        {L"..\\Outside", false}, {L"C:", false},
        {L"C:Reverbs", false},   {L"Re\x01verbs", false},            {L"a..b", false},     {L"Re|verbs", false},
    };
    for (const auto& n : names)
        EXPECT_EQ(ProjectFactoryContent::IsFactoryAssetName(n.name), n.accepted) << ktest::Utf8(n.name);

    for (const wchar_t* pszRefused : {L"..", L"..\\Outside", L"Reverbs\\Effects", L"Missing", L"Z:\\etc"})
    {
        EXPECT_FALSE(ProjectFactoryContent::CopyFactoryAssets(Win("Assets"), Win("Project"), {pszRefused}))
            << ktest::Utf8(pszRefused);
        EXPECT_TRUE(ProjectFiles().empty()) << ktest::Utf8(pszRefused);
    }
}

TEST_F(FactoryContent, AnAssetIsCopiedIntoTheProjectWithoutManifestsOrLinksLeadingOut)
{
    EXPECT_TRUE(ProjectFactoryContent::CopyFactoryAssets(Win("Assets"), Win("Project") + L"\\", {L"Reverbs", L"Empty"}));
    EXPECT_EQ(ProjectFiles(), std::vector<std::string>{"Effects/Factory Reverbs.zwu"});
    EXPECT_FALSE(ProjectFactoryContent::CopyFactoryAssets(Win("Assets"), Win("Project"), {L"Reverbs", L"Missing"}))
        << "one missing asset fails the whole copy";
    EXPECT_EQ(ProjectFiles(), std::vector<std::string>{"Effects/Factory Reverbs.zwu"}) << "the link out was not followed";
}

TEST_F(FactoryContent, TheDefaultProjectGivesOnlyItsFactoryWorkUnitsAndOriginals)
{
    for (const char* pszFolder : {"Default/Effects/Sub", "Default/Attenuations", "Default/Originals/SFX", "Originals"})
        std::filesystem::create_directories(m_root + "/" + pszFolder);
    for (const char* pszFile : {"Default/Effects/Factory Effects.zwu", "Default/Effects/Sub/My Factory Presets.zwu",
                                "Default/Effects/Other.zwu", "Default/Effects/Factory Notes.txt",
                                "Default/Attenuations/Factory Attenuations.zwu", "Default/Originals/SFX/Tone.wav",
                                "Default/Originals/SFX/Tone.WAV.txt", "Default/Originals/SFX/Room.model",
                                "Default/Originals/readme.txt"})
        Write(pszFile);
    EXPECT_TRUE(ProjectFactoryContent::CopyDefaultProjectContent(Win("Default"), Win("Project"), Win("Originals")));
    EXPECT_EQ(ProjectFiles(), (std::vector<std::string>{"Attenuations/Factory Attenuations.zwu",
                                                         "Effects/Factory Effects.zwu",
                                                         "Effects/Sub/My Factory Presets.zwu"}));
    std::vector<std::string> originals;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_root + "/Originals"))
        if (entry.is_regular_file())
            originals.push_back(std::filesystem::relative(entry.path(), m_root + "/Originals").generic_string());
    std::sort(originals.begin(), originals.end());
    EXPECT_EQ(originals, (std::vector<std::string>{"SFX/Room.model", "SFX/Tone.wav"}));
}

TEST_F(ProjectDefaults, ALoadedProjectWithoutItsDefaultConversionGetsOneLoggedOnce)
{
    m_manager.CreateTopWorkUnits();
    m_manager.CheckProjectDefaults(false);
    const GUID conversionGuid{0x6D1B890C, 0x9826, 0x4384, {0xBF, 0x07, 0xC1, 0x52, 0x23, 0xE9, 0xFB, 0x56}};
    const auto missingCount = [this] {
        const std::vector<std::string> ids = LoggedIds();
        return std::count(ids.begin(), ids.end(), "MissingDefaultConversion");
    };

    m_manager.EnsureDefaultConversion();
    ASSERT_TRUE(m_project->GetDefaultConversion());
    EXPECT_EQ(m_project->GetDefaultConversion()->GetTargetGuid(), conversionGuid);
    EXPECT_EQ(Object(conversionGuid)->GetParent(), DefaultWorkUnit(ZObjectCategories::ConversionSettings).Get());
    EXPECT_EQ(missingCount(), 1);

    m_manager.EnsureDefaultConversion();
    EXPECT_EQ(missingCount(), 1) << "a live default is kept";

    const GUID gone{0x12345678, 0x1, 0x2, {3, 4, 5, 6, 7, 8, 9, 10}};
    m_project->SetDefaultConversion(gone, L"Gone");
    m_manager.EnsureDefaultConversion();
    EXPECT_EQ(m_project->GetDefaultConversion()->GetTargetGuid(), conversionGuid) << "an unregistered target is replaced";
    EXPECT_EQ(missingCount(), 2);
}
