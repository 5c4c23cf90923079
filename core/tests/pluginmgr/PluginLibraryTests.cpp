// A description opening a real plug-in library through the plug-in module loader.
#include <unistd.h>

#include "PluginMgrTestSupport.h"
#include "pluginloader/loader/PluginFile.h"

using namespace pluginmgrtest;

TEST_F(RegistryTest, SinkDescriptionOpensItsLibraryOnFirstUse)
{
    char szExe[4096] = {};
    ASSERT_GT(readlink("/proc/self/exe", szExe, sizeof(szExe) - 1), 0);
    const std::filesystem::path module = std::filesystem::path(szExe).parent_path() / "LoaderContainerPlugin.so";
    ASSERT_TRUE(std::filesystem::exists(module));
    // The container's export is named after the library's file, so the copy keeps the name.
    std::filesystem::copy_file(module, m_root / "Plugins" / "LoaderContainerPlugin.so");
    Write("Plugins/LoaderContainerPlugin.xml",
          R"(<PluginModule><SinkPlugin Name="Devices" CompanyID="64" PluginID="22"/></PluginModule>)");
    m_bRealLibraries = true;
    PluginMgr& mgr = Start();

    PluginInfo* pSink = mgr.GetPluginInfo(22u * 65536u + 64u * 16u + 7u);
    ASSERT_NE(pSink, nullptr);
    EXPECT_EQ(pSink->GetBuildVersion(), 0u) << "not loaded before first use";
    std::vector<za::Plugin::OutputDeviceDescriptor> devices;
    pSink->GetSinkDeviceList(devices);
    ASSERT_EQ(devices.size(), 2u);
    EXPECT_EQ(devices[0].m_displayName, L"Speakers");
    EXPECT_EQ(devices[1].m_uId, 6u);
    EXPECT_NE(pSink->GetBuildVersion(), 0u);
    EXPECT_TRUE(m_log.empty());
}
