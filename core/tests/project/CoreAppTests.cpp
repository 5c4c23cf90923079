// The start-up helpers both programs share: global properties, the automation API servers,
// console lines, exit codes, the analytics description of a run and the migration log.
#include <fstream>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "base/fs/NativePath.h"
#include "base/strings/Utf8.h"
#include "base/tests/common/TempDir.h"
#include "common/CaptureStdout.h"
#include "common/KernelTestDoubles.h"
#include "common/LogTestDoubles.h"
#include "core/api/ZorrinConfig.h"
#include "core/api/ZorrinWcout.h"
#include "core/project/CCommandLine.h"
#include "core/project/CoreApp.h"
#include "core/repository/props/GlobalPropMgr.h"
#include "core/services/IZaapiMgr.h"
#include "core/services/ServiceIds.h"
#include "core/services/ServiceProvider.h"
#include "core/services/analytics/AnalyticsAnonymousAutoItem.h"
#include "core/services/globals/GlobalNames.h"
#include "core/services/log/LogCentral.h"
#include "core/services/log/LogCentralUserPref.h"

namespace
{
using Params = CommandLineParametersLegacy;

Params CoreAppParse(std::initializer_list<const wchar_t*> in_args)
{
    std::vector<const wchar_t*> argv{L"Zorrin"};
    argv.insert(argv.end(), in_args);
    Params params;
    CCommandLine(params).Parse(static_cast<int>(argv.size()), argv.data());
    return params;
}

// The global properties as "name=value" lines, for the names asked.
std::string CoreAppGlobals(CProp& in_root, std::initializer_list<const ROString*> in_names)
{
    std::string text;
    for (const ROString* pName : in_names)
    {
        if (!in_root.Exists(*pName))
            continue;
        CProp& value = in_root.NewProp(*pName, 0, 0);
        text += std::string(pName->c_str()) + "=" + za::WideToUtf8(static_cast<CStdStr<wchar_t>>(value)) + " ";
    }
    return text;
}

const std::initializer_list<const ROString*> kCoreAppNames = {
    &GlobalPropNames::ZorrinRunningMode,           &GlobalPropNames::CommandLineZaapiWampPort,
    &GlobalPropNames::CommandLineZaapiHttpPort,    &GlobalPropNames::CommandLineZaapiWampMaxClients,
    &GlobalPropNames::CommandLineZaapiHttpMaxClients, &GlobalPropNames::CommandLineZaapiAllowedAddr,
    &GlobalPropNames::CommandLineZaapiAllowedOrigin, &GlobalPropNames::EnableZaapi};

class CoreAppZaapi : public IZaapiMgr
{
public:
    bool Init() override { return true; }
    bool Term() override { return true; }
    void Destroy() override {}
    bool StartServers() override
    {
        m_wampPort = GlobalProps::GetInt32(GlobalPropNames::CommandLineZaapiWampPort);
        return m_bStarts;
    }
    bool m_bStarts = true;
    std::int32_t m_wampPort = -1;
};

// Exposes the protected helpers.
class CoreAppUnderTest : public CoreApp
{
public:
    using CoreApp::SetCurrentDirectoryForBin;
    using CoreApp::WriteLogToFile;
};
} // namespace

TEST(CoreApp, ExitCodesNeverLetAWarningHideAnError)
{
    int code = 3;
    CoreApp::SignalSuccess(code);
    EXPECT_EQ(code, 0);
    CoreApp::SignalWarning(code);
    EXPECT_EQ(code, 2);
    CoreApp::SignalError(code);
    EXPECT_EQ(code, 1);
    CoreApp::SignalWarning(code);
    EXPECT_EQ(code, 1);
    code = 3;
    CoreApp::SignalWarning(code);
    EXPECT_EQ(code, 3) << "only a success becomes a warning";
}

TEST(CoreApp, GlobalPropertiesAreWrittenOnlyForWhatTheCommandLineGave)
{
    GlobalPropMgr* pGlobals = GlobalPropMgr::Create();
    CProp& root = pGlobals->Base();

    CoreApp::PreInitGlobalProperties(CoreAppParse({L"-LoadProject"}), root);
    EXPECT_EQ(CoreAppGlobals(root, kCoreAppNames), "ZorrinRunningMode=1 ");

    CoreApp::PreInitGlobalProperties(
        CoreAppParse({L"Game.zproj", L"-Zaapi", L"-ZaapiWampPort", L"70000", L"-ZaapiHttpPort", L"8090",
                      L"-ZaapiWampMaxClients", L"300", L"-ZaapiHttpMaxClients", L"7", L"-ZaapiAllowedAddr",
                      L"192.168.1.4", L"-ZaapiAllowedOrigin", L"http://tool.local"}),
        root);
    EXPECT_EQ(CoreAppGlobals(root, kCoreAppNames),
              "ZorrinRunningMode=1 CommandLineZaapiWampPort=4464 CommandLineZaapiHttpPort=8090 "
              "CommandLineZaapiWampMaxClients=44 CommandLineZaapiHttpMaxClients=7 "
              "CommandLineZaapiAllowedAddr=192.168.1.4 CommandLineZaapiAllowedOrigin=http://tool.local "
              "EnableZaapi=True ");
    EXPECT_TRUE(root.NewProp(GlobalPropNames::CommandLineZaapiWampPort, 0, 0).IsType(za::VT_UI2));

    Params graphical;
    CoreApp::PreInitGlobalProperties(graphical, root);
    EXPECT_EQ(GlobalProps::GetInt32(GlobalPropNames::ZorrinRunningMode), 0);
    pGlobals->Destroy();
}

TEST(CoreApp, StartingTheServersWritesTheirSettingsFirstAndNeedsTheService)
{
    ktest::TestServiceProvider services;
    GlobalPropMgr* pGlobals = GlobalPropMgr::Create();
    const Params params = CoreAppParse({L"-Zaapi", L"-ZaapiWampPort", L"9000"});
    EXPECT_FALSE(CoreApp::StartZaapiServers(params)) << "no server service";

    CoreAppZaapi servers;
    services.Serve(ServiceId::ZaapiMgr, &servers);
    EXPECT_TRUE(CoreApp::StartZaapiServers(params));
    EXPECT_EQ(servers.m_wampPort, 9000);
    servers.m_bStarts = false;
    EXPECT_FALSE(CoreApp::StartZaapiServers(params));
    pGlobals->Destroy();
}

TEST(CoreApp, RunningModeIsSetBeforeTheProjectAndPreferenceServicesStart)
{
    // Records the running mode it sees when the registry starts it.
    class ModeReader : public ktest::TestService
    {
    public:
        bool Init() override
        {
            m_mode = GlobalProps::GetInt32(GlobalPropNames::ZorrinRunningMode);
            return true;
        }
        std::int32_t m_mode = -1;
    };
    ModeReader projects, preferences;
    const Params params = CoreAppParse({L"-GenerateSoundBanks", L"Game.zproj"});
    ServiceFactoryTable factories;
    factories[ServiceId::GlobalPropMgr] = [] { return GlobalPropMgr::Create(); };
    factories[ServiceId::ProjectManager] = [&] { return &projects; };
    factories[ServiceId::UserPreferences] = [&] { return &preferences; };
    ServiceHookTable hooks;
    hooks[ServiceId::GlobalPropMgr] = [&](IServiceBase*) {
        CoreApp::PreInitGlobalProperties(params, GlobalPropMgr::m_pInstance->Base());
    };
    ServiceProvider registry;
    registry.Init({ServiceId::GlobalPropMgr, ServiceId::ProjectManager, ServiceId::UserPreferences}, factories,
                  &hooks);
    EXPECT_EQ(projects.m_mode, 1);
    EXPECT_EQ(preferences.m_mode, 1);
    registry.Term();
}

TEST(CoreApp, ConsoleLinesFollowTheOutputLevel)
{
    const int saved = ZorrinWcout::GetLogLevel();
    for (const auto& [level, expected] : {std::pair{0, "line\n"}, {1, "line\n"}, {2, ""}})
    {
        ZorrinWcout::SetLogLevel(level);
        zatest::CaptureStdout capture;
        CoreApp::Log(L"line");
        EXPECT_EQ(capture.Take(), expected) << "level " << level;
    }
    ZorrinWcout::SetLogLevel(saved);
}

TEST(CoreApp, TheRunDescriptionHoldsVersionApplicationAndTheTwentyOneSwitches)
{
    const CStdStr<wchar_t> savedName = ZorrinConfig::GetAppName();
    ZorrinConfig::SetAppName(L"ZorrinConsole");
    AnalyticsAnonymousAutoItem item(ROString("zorrin/test/coreapp"));
    CoreApp::SetZorrinDataOnAnalyticsItem(item, CoreAppParse({L"-GenerateSoundBanks", L"-Save", L"-Quiet",
                                                               L"-ZaapiHttpPort", L"1"}));
    const DvJsonBase& data = item.GetExtraData();
    ASSERT_EQ(data.GetKind(), DvJsonBase::Map);
    EXPECT_EQ(data.GetMap().size(), 3u);
    EXPECT_EQ(std::string(data[ROString("appName")].GetVariant().GetString()), "ZorrinConsole");
    EXPECT_EQ(std::string(data[ROString("version")].GetVariant().GetString()).find('v'), 0u);

    const DvJsonBase& parameters = data[ROString("parameters")];
    ASSERT_EQ(parameters.GetKind(), DvJsonBase::Map);
    EXPECT_EQ(parameters.GetMap().size(), 21u);
    std::set<std::string> set;
    for (const auto& [key, value] : parameters.GetMap())
        if (value.GetVariant().GetBool())
            set.insert(key.c_str());
    EXPECT_EQ(set, (std::set<std::string>{"GetGenerateSoundBanks", "IsCommandLineOnly", "IsZaapiHttpPortSet", "Quiet",
                                          "SaveRequested"}));
    item.Flush();
    ZorrinConfig::SetAppName(savedName);
}

class CoreAppMigrationLogTest : public testing::Test
{
protected:
    CoreAppMigrationLogTest() { LogCentralUserPref::ResetCache(); }
    ~CoreAppMigrationLogTest() override { LogCentralUserPref::ResetCache(); }

    std::string Read(const std::string& in_native)
    {
        std::ifstream file(in_native, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return file ? text.str() : "<missing>";
    }
    CStdStr<wchar_t> Base() const { return za::NativePath::FromNative(m_dir.Sub("Game")); }

    zatest::TempDir m_dir;
    zatest::FakeNotifyMgr m_notify;
    zatest::FakeGlobalProps m_props{0};
    zatest::FakeProject m_project;
    zatest::FakeProjectManager m_projects;
    zatest::FakeUserPreferences m_prefs;
    CoreAppUnderTest m_app;
};

TEST_F(CoreAppMigrationLogTest, WritesTheProjectLoadEntriesOnePerLine)
{
    m_projects.m_pProject = &m_project;
    LogCentral* pLog = new LogCentral();
    pLog->Init();
    for (const auto& [channel, text] : {std::pair{ILogCentral::ProjectLoad, L"Work unit migrated"},
                                        {ILogCentral::General, L"elsewhere"},
                                        {ILogCentral::ProjectLoad, L"Media id fixed"}})
    {
        ILogCentral::Item* pItem = pLog->BeginItem(ROString("CoreApp_Test"), ILogCentral::Warning, channel);
        ASSERT_NE(pItem, nullptr);
        pItem->message = text;
        pLog->EndItem(pItem, channel);
    }
    m_app.WriteLogToFile(Base());
    EXPECT_EQ(Read(m_dir.Sub("Game_migration.log")), "Work unit migrated\r\nMedia id fixed\r\n");

    pLog->Clear(ILogCentral::ProjectLoad);
    m_app.WriteLogToFile(Base());
    EXPECT_EQ(Read(m_dir.Sub("Game_migration.log")), "") << "no entries: an empty file";
    pLog->Term();
    pLog->Destroy();
}

TEST_F(CoreAppMigrationLogTest, WithoutACentralLogTheFileIsEmptyAndAnUnwritableFolderIsNoFailure)
{
    ASSERT_EQ(ILogCentral::m_pInstance, nullptr);
    m_app.WriteLogToFile(Base());
    EXPECT_EQ(Read(m_dir.Sub("Game_migration.log")), "");
    m_app.WriteLogToFile(za::NativePath::FromNative(m_dir.Sub("missing/Game")));
    EXPECT_EQ(Read(m_dir.Sub("missing/Game_migration.log")), "<missing>");
}
