// Which plug-ins a project platform supports, answered from the plug-in registry's descriptions
// read with the real base-platform table.
#include "common/ProjectTestDoubles.h"
#include "core/project/ProjectManager.h"
#include "core/project/ProjectPlatforms.h"
#include "core/services/ServiceProvider.h"
#include "pluginmgr/PluginMgrTestSupport.h"

namespace
{
using namespace ptest;

class PlatformPluginSupportTest : public ProjectFixture
{
protected:
    PlatformPluginSupportTest()
    {
        std::random_device random;
        m_root = std::filesystem::temp_directory_path() / ("platform-plugins-" + std::to_string(random()));
        std::filesystem::create_directories(m_root / "Plugins");
    }
    ~PlatformPluginSupportTest() override
    {
        if (m_pRegistry)
            m_pRegistry->Destroy();
        std::filesystem::remove_all(m_root);
    }

    void StartRegistry(const std::string& in_description)
    {
        std::ofstream(m_root / "Plugins" / "Fx.xml", std::ios::binary) << in_description;
        PluginMgr::Environment env;
        env.pluginsFolder = pluginmgrtest::ToPath((m_root / "Plugins").string());
        env.schemaPath = pluginmgrtest::ToPath(pluginmgrtest::SourceDataFolder() + "/Plugin.xsd");
        env.objectTypesPath = pluginmgrtest::ToPath((m_root / "none.xml").string());
        env.log = [this](const LogCentralMessages::Definition& in_message, const CStdStr<wchar_t>&) {
            m_registryLog.push_back(in_message.m_id.c_str());
        };
        m_pRegistry = new PluginMgr(std::move(env));
        m_pRegistry->SetPlatforms(&Platforms::GetPluginPlatforms());
        m_pRegistry->Init();
    }

    std::filesystem::path m_root;
    PluginMgr* m_pRegistry = nullptr;
    std::vector<std::string> m_registryLog;
};

TEST_F(PlatformPluginSupportTest, DescriptionLimitedToANamedPlatformIsSupportedOnPlatformsBasedOnIt)
{
    StartRegistry(R"(<PluginModule>
      <EffectPlugin Name="Fx" CompanyID="0" PluginID="3">
        <PluginInfo><PlatformSupport><Platform Name="windows"/><Platform Name="Saturn"/></PlatformSupport></PluginInfo>
      </EffectPlugin>
    </PluginModule>)");
    const std::uint32_t key = 3u * 65536u;
    const PluginInfo* pFx = m_pRegistry->GetPluginInfo(key);
    ASSERT_NE(pFx, nullptr) << (m_registryLog.empty() ? "" : m_registryLog.front());

    const GUID pc = m_project->AddPlatform(L"PC", Platforms::FindInfo(L"Windows"), GUID{});
    const GUID mac = m_project->AddPlatform(L"Mac", Platforms::FindInfo(L"Mac"), GUID{});
    EXPECT_TRUE(pFx->IsSupportedOnProjectPlatform(pc));
    EXPECT_FALSE(pFx->IsSupportedOnProjectPlatform(mac));

    const IPlatformRestrictions* pPc = Platforms::GetPlatformRestrictions(pc);
    ASSERT_NE(pPc, nullptr);
    const struct
    {
        std::uint32_t key;
        bool supported;
    } cases[] = {{key, true}, {key | 0xF, true}, {key + 0x10, false}, {0, false}};
    for (const auto& c : cases)
        EXPECT_EQ(pPc->IsPluginSupported(c.key), c.supported) << std::hex << c.key;
    EXPECT_FALSE(Platforms::GetPlatformRestrictions(mac)->IsPluginSupported(key | 0x7));
    EXPECT_FALSE(Platforms::GetPlatformRestrictions(GUID{})->IsPluginSupported(key))
        << "the unknown platform supports only what names Any";
}
} // namespace

namespace
{
TEST(PlatformPluginSupport, TheProgramsRegistryKnowsTheBasePlatformsBeforeItReadsDescriptions)
{
    const ServiceFactoryTable& factories = ServiceProvider::GetCoreFactoryTable();
    IServiceBase* pService = factories.at(ServiceId::PluginMgr)();
    auto* pRegistry = dynamic_cast<PluginMgr*>(pService);
    ASSERT_NE(pRegistry, nullptr);
    EXPECT_EQ(pRegistry->GetPlatforms(), &Platforms::GetPluginPlatforms());
    pService->Destroy();

    pService = factories.at(ServiceId::ProjectManager)();
    EXPECT_NE(dynamic_cast<ProjectManager*>(pService), nullptr);
    EXPECT_EQ(IProjectManager::m_pInstance, dynamic_cast<IProjectManager*>(pService));
    pService->Destroy();
    EXPECT_EQ(IProjectManager::m_pInstance, nullptr);
}
} // namespace
