// What plug-ins reach of the core beside their object: the host externals, the core's undo
// manager through the plug-in interfaces, and the plug-in helpers.
#include <gtest/gtest.h>

#include "common/MixinTestDoubles.h"
#include "common/ProjectManagerDouble.h"
#include "common/PluginTestDoubles.h"
#include "core/editing/plugins/PluginHostInterfaceExternals.h"
#include "core/repository/undo/UndoMgr.h"
#include "core/services/plugins/PluginHelpers.h"
#include "pluginloader/PluginNewHostInterface.h"

namespace
{
// A plug-in's own undo group: only the plug-in interface's operations, named by the plug-in.
class HostGroup : public za::host::IComplexUndoEvent
{
public:
    explicit HostGroup(std::vector<std::string>& io_log) : m_log(io_log) {}
    ~HostGroup() override
    {
        for (za::host::IUndoEvent* pEvent : m_events)
            delete pEvent;
    }
    bool Undo() override
    {
        m_log.push_back("undo group");
        for (auto it = m_events.rbegin(); it != m_events.rend(); ++it)
            (*it)->Undo();
        return true;
    }
    bool Redo() override { return true; }
    bool GetName(CStdStr<wchar_t>& out_name) override
    {
        out_name = L"Plug-in step";
        return true;
    }
    bool IsNecessary() override { return true; }
    DV::ZorrinAuthoringAPI::DvGuid GetObjectID() override { return {}; }
    bool GetDebugString(const CStdStr<wchar_t>&, CStdStr<wchar_t>&) override { return false; }
    bool AddEvent(za::host::IUndoEvent* in_pEvent) override
    {
        m_events.push_back(in_pEvent);
        return true;
    }
    bool IsEmpty() override { return m_events.empty(); }
    za::host::IUndoEvent* ExtractSingleSubEvent() override { return nullptr; }

private:
    std::vector<std::string>& m_log;
    std::vector<za::host::IUndoEvent*> m_events;
};

class PluginHostServices : public ktest::KernelFixture
{
protected:
    PluginHostServices()
    {
        UndoMgr::Hooks hooks;
        hooks.tickCount = [this] { return m_uNow += 1000; };
        m_pUndo = new UndoMgr(hooks);
    }
    ~PluginHostServices() override
    {
        PluginNewHostInterface::Get().SetExternals(nullptr);
        m_pUndo->Destroy();
    }

    UndoMgr* m_pUndo = nullptr;
    std::uint32_t m_uNow = 5000;
    ktest::ProjectManagerDouble m_projects;
};
} // namespace

TEST_F(PluginHostServices, PluginsReachTheCoresUndoManagerThroughTheInstalledExternals)
{
    PluginHostInterfaceExternals::Install();
    za::host::IUndoMgr* pUndo = PluginNewHostInterface::Get().GetUndoManager();
    ASSERT_EQ(pUndo, static_cast<za::host::IUndoMgr*>(m_pUndo));

    std::vector<std::string> log;
    ASSERT_TRUE(pUndo->OpenGroup(new HostGroup(log)));
    ASSERT_TRUE(pUndo->AddEvent(new ktest::TaggedEvent("inside")));
    ASSERT_TRUE(pUndo->CloseGroup(L"Renamed by the host", true));
    EXPECT_EQ(ktest::UndoNamesOf(*m_pUndo), std::vector<std::string>{"Plug-in step"}) << "the plug-in names its group";
    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(log, std::vector<std::string>{"undo group"});
}

TEST_F(PluginHostServices, ExternalsAnswerFromTheProject)
{
    PluginHostInterfaceExternals& externals = PluginHostInterfaceExternals::Instance();
    EXPECT_EQ(externals.GetCurrentPlatform(), DvPluginGuid{});
    EXPECT_EQ(externals.GetCurrentBasePlatform(), BasePlatformID{}) << "no current platform";
    m_projects.m_platform = ktest::MakeGuid(0x77);
    EXPECT_EQ(externals.GetCurrentPlatform(), ktest::MakeGuid(0x77));
    EXPECT_EQ(externals.GetCurrentBasePlatform(), BasePlatformID{}) << "not in the project's list";
    EXPECT_EQ(externals.GetDefaultNativeAuthoringPlaybackPlatform().Data1, 0x6E0CB257u);
    EXPECT_EQ(externals.GetServiceProvider(), za::g_serviceProviderInstance);

    char* pszResult = nullptr;
    char* pszError = nullptr;
    externals.ZaapiCall("dv.zorrin.test", "{}", "{}", nullptr, &pszResult, &pszError);
    EXPECT_EQ(pszResult, nullptr) << "no automation manager: nothing called";
}

class PluginHelpersOnObjects : public ktest::KernelFixture
{
protected:
    PluginHelpersOnObjects()
    {
        m_registry.Write("Plugins/Echo.xml", R"(<PluginModule>
          <EffectPlugin Name="Echo" CompanyID="64" PluginID="7">
            <Properties><Property Name="Zeta" Type="int32"/><Property Name="Alpha" Type="int32"/>
              <Property Name="Mid" Type="int32"/></Properties>
            <PluginInfo><PlatformSupport><Platform Name="Windows"><CanReferenceSourceFile>true</CanReferenceSourceFile>
              <CanBeRendered>yes</CanBeRendered></Platform></PlatformSupport></PluginInfo>
          </EffectPlugin></PluginModule>)");
        m_registry.Start();
    }
    CSmartPtr<pltest::TestPluginObject> Plugin(std::uint32_t in_classId)
    {
        CSmartPtr<pltest::TestPluginObject> object = Make<pltest::TestPluginObject>(L"Echo");
        object->SetClassID(in_classId);
        object->CreatePluginInstance(false);
        return object;
    }

    pltest::TestPluginRegistry m_registry;
};

TEST_F(PluginHelpersOnObjects, InstalledSupportedAndCapable)
{
    const std::uint32_t echoId = pltest::EffectClassId(7, 64);
    CSmartPtr<pltest::TestPluginObject> echo = Plugin(echoId);
    CSmartPtr<pltest::TestPluginObject> lost = Plugin(pltest::EffectClassId(8, 64));
    const GUID project = pltest::kProjectPlatform;

    EXPECT_TRUE(PluginHelpers::IsPluginInstalled(echo.Get()));
    EXPECT_FALSE(PluginHelpers::IsPluginInstalled(lost.Get()));
    EXPECT_FALSE(PluginHelpers::IsPluginInstalled(nullptr));

    EXPECT_TRUE(PluginHelpers::PlatformSupported(echo.Get(), project));
    EXPECT_FALSE(PluginHelpers::PlatformSupported(lost.Get(), project));
    EXPECT_FALSE(PluginHelpers::PlatformSupported(nullptr, project));

    EXPECT_TRUE(PluginHelpers::GetPluginCapability(echo.Get(), project, ALPluginInfo::CanReferenceSourceFile));
    EXPECT_FALSE(PluginHelpers::GetPluginCapability(echo.Get(), project, ALPluginInfo::CanBeRendered)) << "not a boolean";
    EXPECT_FALSE(PluginHelpers::GetPluginCapability(lost.Get(), project, ALPluginInfo::CanReferenceSourceFile));

    std::vector<ROString> names{ROString("Kept")};
    PluginHelpers::GetSortedProperties(pltest::EffectClassId(8, 64), names);
    ASSERT_EQ(names.size(), 1u) << "no description: untouched";
    PluginHelpers::GetSortedProperties(echoId, names);
    std::vector<std::string> text;
    for (const ROString& name : names)
        text.push_back(name.c_str());
    EXPECT_EQ(text, (std::vector<std::string>{"Kept", "Zeta", "Alpha", "Mid"})) << "by display index, stable";
}
