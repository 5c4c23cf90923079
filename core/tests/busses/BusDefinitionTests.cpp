// The bus types as the shipped object definitions describe them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "base/fs/NativePath.h"
#include "core/services/plugins/PluginInfo.h"
#include "core/services/plugins/PluginMgr.h"

namespace
{
std::filesystem::path DataFolder()
{
    return std::filesystem::path(ZORRIN_TEST_DATA_DIR).parent_path().parent_path().parent_path() / "data";
}

class BusDefinitions : public ::testing::Test
{
protected:
    BusDefinitions()
    {
        std::filesystem::create_directories(m_plugins);
        PluginMgr::Environment env;
        env.pluginsFolder = za::NativePath::FromNative(m_plugins.string());
        env.objectTypesPath = za::NativePath::FromNative((DataFolder() / "ZObjects.xml").string());
        env.schemaPath = za::NativePath::FromNative((DataFolder() / "Plugin.xsd").string());
        env.log = [](const LogCentralMessages::Definition&, const CStdStr<wchar_t>&) {};
        m_pRegistry = new PluginMgr(std::move(env));
        m_pRegistry->Init();
    }
    ~BusDefinitions() override
    {
        m_pRegistry->Destroy();
        std::filesystem::remove_all(m_plugins);
    }

    // An empty plug-in folder: only the object types are described.
    std::filesystem::path m_plugins = std::filesystem::temp_directory_path() / ("bus-definitions-" + std::to_string(::getpid()));
    PluginMgr* m_pRegistry = nullptr;
};
} // namespace

TEST_F(BusDefinitions, BothBusTypesHaveTheMixingChainButOnlyTheBusAnAudioDevice)
{
    const PluginInfo* pBus = m_pRegistry->GetPluginInfo(0x150010u);
    const PluginInfo* pAux = m_pRegistry->GetPluginInfo(0x3D0010u);
    ASSERT_NE(pBus, nullptr);
    ASSERT_NE(pAux, nullptr);
    for (const PluginInfo* pInfo : {pBus, pAux})
    {
        for (const char* reference : {"Effect0", "Effect3", "UserAuxSend2", "ReflectionsAuxSend", "Attenuation", "Mixer"})
            EXPECT_NE(pInfo->Reference(ROString(reference)), nullptr) << reference;
        for (const char* property : {"RenderEffect2", "BypassEffect", "HdrEnable", "BusChannelConfig",
                                     "ListenerRelativeRouting", "UseGameAuxSends", "IgnoreParentMaxSoundInstance"})
            EXPECT_NE(pInfo->Property(ROString(property)), nullptr) << property;
        // No output routing, modifier or conversion settings.
        EXPECT_EQ(pInfo->Reference(ROString("OutputBus")), nullptr);
        EXPECT_EQ(pInfo->Reference(ROString("Conversion")), nullptr);
    }
    EXPECT_NE(pBus->Reference(ROString("AudioDevice")), nullptr);
    EXPECT_NE(pBus->Property(ROString("MaxDuckVolume")), nullptr);
    EXPECT_EQ(pAux->Reference(ROString("AudioDevice")), nullptr);
}
