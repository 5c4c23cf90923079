// Both test plug-in modules, one per plug-in interface, driven through the
// same plug-in bridge operations with the same expectations.
#include <gtest/gtest.h>

#include <memory>

#include "base/data/XmlReader.h"
#include "base/strings/Utf8.h"
#include "common/HostDoubles.h"
#include "common/PluginTestModules.h"
#include "pluginloader/bridges/IPluginGUIBridge.h"

using test::PluginKind;

namespace
{
CStdStr<wchar_t> W(const char* in_szUtf8)
{
    return CStdStr<wchar_t>(za::Utf8ToWide(in_szUtf8));
}

std::string Text(const za::Variant& in_value)
{
    return in_value.m_vt == za::VT_BSTR ? za::WideToUtf8(in_value.Text()) : "<not text>";
}

class PluginModuleTest : public ::testing::TestWithParam<PluginKind>
{
protected:
    void SetUp() override
    {
        m_externals.m_pUndoMgr = &m_undo;
        PluginNewHostInterface::Get().SetExternals(&m_externals);
        m_pModule = std::make_unique<test::PluginModule>(GetParam());
        ASSERT_TRUE(m_pModule->IsLoaded());
        m_pBridge.reset(m_pModule->Instantiate(m_host, m_set));
        ASSERT_NE(m_pBridge, nullptr);
        m_pBridge->Initialize(false);
    }

    void TearDown() override
    {
        // Everything holding plug-in code goes before the module.
        m_pBridge.reset();
        m_undo.m_history.clear();
        m_undo.m_groups.clear();
        PluginNewHostInterface::Get().SetExternals(nullptr);
        m_pModule.reset();
    }

    bool IsLegacy() const { return GetParam() == PluginKind::Legacy; }

    test::FakeHost m_host;
    test::FakeObjectStore m_store;
    test::FakeObjectMedia m_media;
    test::FakePropertySet m_set{1, &m_store, &m_media};
    test::FakeUndoMgr m_undo;
    test::FakeExternals m_externals;
    std::unique_ptr<test::PluginModule> m_pModule;
    std::unique_ptr<IPluginBridge> m_pBridge;
};

struct ValueCase
{
    const char* m_szName;
    za::Variant m_value;
    za::Variant m_legacyEcho;     // what an old plug-in writes back
    za::Variant m_containerEcho;  // what a container plug-in writes back
};

TEST_P(PluginModuleTest, PropertyValuesAndNamesCrossTheBridgeBothWays)
{
    const ValueCase cases[] = {
        {"Gain", za::Variant(std::int32_t{-6}), za::Variant(std::int32_t{-6}), za::Variant(std::int32_t{-6})},
        {"Ratio", za::Variant(1.5f), za::Variant(1.5f), za::Variant(1.5f)},
        {"Depth", za::Variant(0.25), za::Variant(0.25), za::Variant(0.25)},
        {"Label", za::Variant(L"\u00dcn\u00efcode \u2713 \xD83D\xDE00"), za::Variant(L"\u00dcn\u00efcode \u2713 \xD83D\xDE00"),
         za::Variant(L"\u00dcn\u00efcode \u2713 \xD83D\xDE00")},
        {"Bypass", za::Variant(true), za::Variant(true), za::Variant(true)},
        {"Big", za::Variant(std::uint64_t{1} << 40), za::Variant(std::uint64_t{1} << 40), za::Variant(std::uint64_t{1} << 40)},
        // An 8-bit signed value reaches an old plug-in as a 32-bit one.
        {"Steps", za::Variant(std::int8_t{-3}), za::Variant(std::int32_t{-3}), za::Variant(std::int8_t{-3})},
        {"Gr\u00f6\u00dfe", za::Variant(std::uint16_t{7}), za::Variant(std::uint16_t{7}), za::Variant(std::uint16_t{7})},
    };
    const DvPluginGuid platform = test::MakeGuid(42);
    for (const ValueCase& c : cases)
    {
        SCOPED_TRACE(c.m_szName);
        m_set.SetValue(platform, ROString(c.m_szName), c.m_value);
        m_pBridge->OnPropertyValueChanged(platform, ROString(c.m_szName));
        EXPECT_EQ(m_set.Value("Echo", platform), IsLegacy() ? c.m_legacyEcho : c.m_containerEcho);
        EXPECT_EQ(Text(m_set.Value("LastChanged")), c.m_szName);
    }

    // A property without a value: the plug-in's read fails and nothing is echoed.
    m_set.SetValue(platform, ROString("Echo"), za::Variant(std::int32_t{99}));
    m_pBridge->OnPropertyValueChanged(platform, ROString("Missing"));
    EXPECT_EQ(m_set.Value("Echo", platform), za::Variant(std::int32_t{99}));
}

TEST_P(PluginModuleTest, DisplayNamesAreReadBackFromTheFixedBufferWithABound)
{
    CStdStr<wchar_t> text = L"junk";
    EXPECT_TRUE(m_pBridge->DisplayNameForProp(ROString("Gain"), text));
    EXPECT_EQ(text, W(testplugin::k_szGainDisplayName));

    EXPECT_TRUE(m_pBridge->ValueDisplayNamesForProp(ROString("Mode"), text));
    EXPECT_EQ(text, L"Off,On");

    // Nothing written and false: the output is still cleared.
    text = L"junk";
    EXPECT_FALSE(m_pBridge->DisplayNameForProp(ROString("Other"), text));
    EXPECT_TRUE(text.empty());
    text = L"junk";
    EXPECT_FALSE(m_pBridge->ValueDisplayNamesForProp(ROString("Other"), text));
    EXPECT_TRUE(text.empty());

    // A plug-in that fills the whole buffer without a terminator.
    EXPECT_TRUE(m_pBridge->DisplayNameForProp(ROString("Unterminated"), text));
    EXPECT_EQ(text, CStdStr<wchar_t>(4096, L'x'));
}

TEST_P(PluginModuleTest, InnerObjectsAreCreatedFoundNotifiedAndDeletedThroughTheHostStore)
{
    m_pBridge->PassData(testplugin::k_uAddBand, 440, 0, false);
    m_pBridge->PassData(testplugin::k_uAddBand, 880, 0, false);

    const auto& bands = m_store.m_lists["Bands"];
    ASSERT_EQ(bands.size(), 2u);
    auto* pFirst = static_cast<test::FakePropertySet*>(bands[0]);
    auto* pSecond = static_cast<test::FakePropertySet*>(bands[1]);
    EXPECT_EQ(pFirst->m_className, ROString("Band"));
    EXPECT_EQ(pFirst->Value("Freq"), za::Variant(std::int32_t{440}));
    EXPECT_EQ(pSecond->Value("Freq"), za::Variant(std::int32_t{880}));
    EXPECT_EQ(m_set.Value("SameObject"), za::Variant(true));
    EXPECT_EQ(m_set.Value("FoundCreated"), za::Variant(true));
    // "Bands" into a buffer of 4: cut and terminated; the host's length.
    EXPECT_EQ(Text(m_set.Value("ListNameCut")), "Ban");
    EXPECT_EQ(m_set.Value("ListNameLength"), za::Variant(std::int32_t{5}));
    EXPECT_EQ(m_set.Value("ListCount"), za::Variant(std::int32_t{1}));

    m_pBridge->OnInnerPropertyValueChanged(*pFirst, DvPluginGuid{}, ROString("Freq"));
    EXPECT_EQ(m_set.Value("InnerEcho"), za::Variant(std::int32_t{440}));
    m_pBridge->NotifyInnerObjectAddedRemoved(*pSecond, 1, 2);
    EXPECT_EQ(m_set.Value("InnerNotified"), za::Variant(std::int32_t{102}));

    m_pBridge->PassData(testplugin::k_uDeleteBand, 0, 0, false);
    ASSERT_EQ(m_store.m_lists["Bands"].size(), 1u);
    EXPECT_EQ(static_cast<test::FakePropertySet*>(m_store.m_lists["Bands"][0])->Value("Freq"),
              za::Variant(std::int32_t{880}));
    EXPECT_EQ(m_store.m_objects.size(), 1u);
}

TEST_P(PluginModuleTest, MediaIsReachedThroughTheHostMedia)
{
    m_media.m_files = {L"kick \u00fc.wav"};
    m_pBridge->OnMediaListChanged();
    EXPECT_EQ(m_set.Value("MediaCount"), za::Variant(std::int32_t{1}));
    EXPECT_EQ(Text(m_set.Value("MediaName")), "kick \u00fc.wav");
    // "Originals/Plugins" into a buffer of 8: seven characters and a terminator.
    EXPECT_EQ(Text(m_set.Value("FolderCut")), "Origina");
    EXPECT_EQ(m_set.Value("FolderLength"), za::Variant(std::int32_t{17}));

    m_pBridge->PassData(testplugin::k_uSetMedia, 0, 0, false);
    ASSERT_EQ(m_media.m_files.size(), 2u);
    EXPECT_EQ(m_media.m_files[1], W(testplugin::k_szMediaPath));
}

TEST_P(PluginModuleTest, UndoOfAPluginEventGoesThroughTheUndoBridges)
{
    m_set.SetValue(DvPluginGuid{}, ROString("Mode"), za::Variant(L"before"));
    m_pBridge->PassData(testplugin::k_uSetModeWithUndo, 0, 0, /*keep as group*/ false);
    EXPECT_EQ(Text(m_set.Value("Mode")), testplugin::k_szNewMode);
    ASSERT_EQ(m_undo.m_closedNames.size(), 1u);
    EXPECT_EQ(m_undo.m_closedNames[0], W(testplugin::k_szGroupName));

    // The group of one event was replaced by the plug-in's event itself.
    ASSERT_EQ(m_undo.m_history.size(), 1u);
    za::host::IUndoEvent& step = *m_undo.m_history[0];
    EXPECT_EQ(dynamic_cast<test::FakeGroup*>(&step), nullptr);
    CStdStr<wchar_t> text;
    EXPECT_TRUE(step.GetName(text));
    EXPECT_EQ(text, W(testplugin::k_szEventName));
    EXPECT_TRUE(step.GetDebugString(L"  ", text));
    EXPECT_EQ(text, L"  mode");
    EXPECT_EQ(step.GetObjectID(), m_set.GetID());
    EXPECT_TRUE(step.IsNecessary());

    EXPECT_TRUE(m_undo.UndoLast());
    EXPECT_EQ(Text(m_set.Value("Mode")), "before");
    EXPECT_TRUE(m_undo.RedoLast());
    EXPECT_EQ(Text(m_set.Value("Mode")), testplugin::k_szNewMode);

    // Kept as a group, the step is the host's group holding the plug-in's event.
    m_pBridge->PassData(testplugin::k_uSetModeWithUndo, 0, 0, /*keep as group*/ true);
    ASSERT_EQ(m_undo.m_history.size(), 2u);
    auto* pGroup = dynamic_cast<test::FakeGroup*>(m_undo.m_history[1].get());
    ASSERT_NE(pGroup, nullptr);
    EXPECT_EQ(pGroup->m_events.size(), 1u);
    EXPECT_EQ(pGroup->m_name, W(testplugin::k_szGroupName));
}

TEST_P(PluginModuleTest, UndoWithoutAnUndoManagerRecordsNothingAndStillApplies)
{
    m_externals.m_pUndoMgr = nullptr;
    m_pBridge->PassData(testplugin::k_uSetModeWithUndo, 0, 0, false);
    EXPECT_EQ(Text(m_set.Value("Mode")), testplugin::k_szNewMode);
    EXPECT_TRUE(m_undo.m_history.empty());
}

TEST_P(PluginModuleTest, PrivateDataIsSavedLoadedAndCopiedThroughTheCoreXml)
{
    test::FakeXmlWriter writer;
    EXPECT_TRUE(m_pBridge->Save(writer));
    EXPECT_EQ(writer.m_log, (std::vector<std::string>{"<TestPlugin", "Mode=initial", ">"}));

    za::XmlReader reader("<Plugin><TestPlugin Mode=\"\u00dcber \u2713\"/></Plugin>", za::XmlReader::XmlSource_Text);
    ASSERT_TRUE(reader.Read());
    ASSERT_TRUE(reader.Read());
    EXPECT_TRUE(m_pBridge->Load(reader));

    test::FakePropertySet otherSet{2, &m_store, &m_media};
    std::unique_ptr<IPluginBridge> pOther(m_pModule->Instantiate(m_host, otherSet));
    ASSERT_NE(pOther, nullptr);
    pOther->Initialize(false);
    EXPECT_TRUE(m_pBridge->CopyInto(pOther.get()));
    test::FakeXmlWriter copied;
    EXPECT_TRUE(pOther->Save(copied));
    EXPECT_EQ(copied.m_log[1], "Mode=\u00dcber \u2713");

    // An element without the attribute: the plug-in refuses.
    za::XmlReader bare("<TestPlugin/>", za::XmlReader::XmlSource_Text);
    ASSERT_TRUE(bare.Read());
    EXPECT_FALSE(m_pBridge->Load(bare));
}

TEST_P(PluginModuleTest, BankDataIsWrittenThroughTheCoreWriter)
{
    const DvPluginGuid platform = test::MakeGuid(7);
    m_set.SetValue(platform, ROString("Gain"), za::Variant(std::int32_t{-6}));
    test::FakeBankWriter writer;
    EXPECT_TRUE(m_pBridge->WriteBankParameterBlock(platform, writer));
    EXPECT_EQ(writer.m_log, (std::vector<std::string>{"i32:-6", "r32:1.500000", "utf16:\u00fc", "utf8:n", "bool:1",
                                                      "bytes:ab"}));
    test::FakeBankWriter data;
    EXPECT_TRUE(m_pBridge->GetPluginData(platform, 9, data));
    EXPECT_EQ(data.m_log, (std::vector<std::string>{"i16:9"}));
}

TEST_P(PluginModuleTest, DialogsAreCachedPerKindOnlyWhenTheyHaveATable)
{
    IPluginGUIBridge* pGUI = m_pBridge->GetGUIBridge();
    ASSERT_NE(pGUI, nullptr);
    EXPECT_NE(pGUI->GetResourceHandle(), nullptr);

    std::uint32_t id = 0;
    const PluginDialogEntry* pTable = nullptr;
    ASSERT_TRUE(pGUI->GetDialog(testplugin::k_iDialogWithTable, id, pTable));
    EXPECT_EQ(id, 101u);
    ASSERT_NE(pTable, nullptr);
    EXPECT_EQ(pTable[0].m_uControlId, 1000u);
    EXPECT_EQ(pTable[0].m_propertyName, ROString("Gain"));
    EXPECT_EQ(pTable[1].m_uControlId, 1001u);
    EXPECT_EQ(pTable[1].m_propertyName, ROString("Mode"));
    EXPECT_EQ(pTable[2].m_uControlId, 0u);
    EXPECT_TRUE(pTable[2].m_propertyName.empty());

    const PluginDialogEntry* pAgain = nullptr;
    ASSERT_TRUE(pGUI->GetDialog(testplugin::k_iDialogWithTable, id, pAgain));
    EXPECT_EQ(pAgain, pTable);
    EXPECT_EQ(m_set.Value("DialogRequests"), za::Variant(std::int32_t{1}));

    // Without a table nothing is cached: the plug-in is asked each time.
    ASSERT_TRUE(pGUI->GetDialog(testplugin::k_iDialogWithoutTable, id, pTable));
    EXPECT_EQ(id, 102u);
    EXPECT_EQ(pTable, nullptr);
    ASSERT_TRUE(pGUI->GetDialog(testplugin::k_iDialogWithoutTable, id, pTable));
    EXPECT_EQ(m_set.Value("DialogRequests"), za::Variant(std::int32_t{3}));
    EXPECT_FALSE(pGUI->GetDialog(5, id, pTable));

    std::int64_t result = 0;
    EXPECT_TRUE(pGUI->WindowProc(0, nullptr, testplugin::k_uHandledMessage, 0, 0, result));
    EXPECT_EQ(result, testplugin::k_uHandledMessage + 1);
    EXPECT_FALSE(pGUI->WindowProc(0, nullptr, 0x200, 0, 0, result));

    EXPECT_TRUE(pGUI->Help(nullptr, 0, L"fr-\u00e7"));
    EXPECT_EQ(Text(m_set.Value("HelpLanguage")), "fr-\u00e7");
}

TEST_P(PluginModuleTest, HostQueriesReachTheHostAndTheExternals)
{
    m_pBridge->PassData(testplugin::k_uAskHost, 0, 0, false);
    EXPECT_EQ(m_set.Value("CanRecordUndo"), za::Variant(true));
    EXPECT_EQ(m_set.Value("HasParamControl"), za::Variant(true));
    ASSERT_EQ(m_host.m_changes.size(), 1u);
    EXPECT_EQ(m_host.m_changes[0], (std::pair<std::uint16_t, bool>{7, true}));
    EXPECT_EQ(m_set.Value("CurrentPlatform"), za::Variant(std::int32_t{0xC0}));
    EXPECT_EQ(m_set.Value("NativePlatform"), za::Variant(std::int32_t{0x6E}));
    EXPECT_EQ(m_set.Value("OwnId"), za::Variant(std::int32_t{1}));
    EXPECT_EQ(m_externals.m_lastUri, "dv.zorrin.test");

    // Without externals the platforms are zero and no call is made.
    PluginNewHostInterface::Get().SetExternals(nullptr);
    m_externals.m_lastUri.clear();
    m_pBridge->PassData(testplugin::k_uAskHost, 0, 0, false);
    EXPECT_EQ(m_set.Value("CurrentPlatform"), za::Variant(std::int32_t{0}));
    EXPECT_TRUE(m_externals.m_lastUri.empty());
}

TEST_P(PluginModuleTest, LifecycleOperations)
{
    EXPECT_TRUE(m_pBridge->QueryFlag());
    double minimum = 0;
    double maximum = 0;
    EXPECT_TRUE(m_pBridge->QuerySourceDurationRange(minimum, maximum));
    EXPECT_EQ(minimum, 0.5);
    EXPECT_EQ(maximum, 2.0);

    const DvPluginGuid platform = test::MakeGuid(3);
    m_pBridge->OnPlatformSwitched(platform);
    EXPECT_EQ(m_set.Value("Switched", platform), za::Variant(true));
    m_pBridge->Delete();
    EXPECT_EQ(m_set.Value("Deleted"), za::Variant(true));
    EXPECT_EQ(m_pBridge->GetMediaConverterBridge(), nullptr);

    // Defaults are asked of old plug-ins only.
    test::FakePropertySet fresh{3, &m_store, &m_media};
    std::unique_ptr<IPluginBridge> pFresh(m_pModule->Instantiate(m_host, fresh));
    ASSERT_NE(pFresh, nullptr);
    pFresh->Initialize(true);
    EXPECT_EQ(fresh.Has("Gain"), IsLegacy());

    EXPECT_EQ(m_pModule->LiveInstances(), 2);
    pFresh.reset();
    m_pBridge.reset();
    EXPECT_EQ(m_pModule->LiveInstances(), 0);
    EXPECT_EQ(m_set.GetBridge(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(BothInterfaces, PluginModuleTest,
                         ::testing::Values(PluginKind::Legacy, PluginKind::Container),
                         [](const auto& in_info) { return std::string(test::NameOf(in_info.param)); });

TEST(PluginBridgeKinds, CopyBetweenTheTwoInterfacesIsRefused)
{
    test::FakeHost host;
    test::FakePropertySet legacySet{1};
    test::FakePropertySet containerSet{2};
    test::PluginModule legacy(PluginKind::Legacy);
    test::PluginModule container(PluginKind::Container);
    ASSERT_TRUE(legacy.IsLoaded() && container.IsLoaded());
    std::unique_ptr<IPluginBridge> pLegacy(legacy.Instantiate(host, legacySet));
    std::unique_ptr<IPluginBridge> pContainer(container.Instantiate(host, containerSet));
    ASSERT_TRUE(pLegacy && pContainer);
    EXPECT_FALSE(pLegacy->CopyInto(pContainer.get()));
    EXPECT_FALSE(pContainer->CopyInto(pLegacy.get()));
    EXPECT_FALSE(pLegacy->CopyInto(nullptr));
}

TEST(PluginBridgeKinds, AnOldBridgeLeavesAnotherBridgeHookedInItsPlaceAlone)
{
    test::FakeHost host;
    test::FakePropertySet set{1};
    test::PluginModule legacy(PluginKind::Legacy);
    ASSERT_TRUE(legacy.IsLoaded());
    std::unique_ptr<IPluginBridge> pBridge(legacy.Instantiate(host, set));
    ASSERT_NE(set.GetBridge(), nullptr);
    set.UnhookBridge(set.GetBridge());
    PluginPropertySetBridge other(&host, &set);
    ASSERT_TRUE(set.HookBridge(&other, false));
    pBridge.reset();
    EXPECT_EQ(set.GetBridge(), &other);
    set.UnhookBridge(&other);
}

TEST(PluginBridgeKinds, AnOldBridgeOutlivingItsHostPropertySetDoesNotTouchIt)
{
    test::FakeHost host;
    auto pSet = std::make_unique<test::FakePropertySet>(1);
    test::PluginModule legacy(PluginKind::Legacy);
    ASSERT_TRUE(legacy.IsLoaded());
    std::unique_ptr<IPluginBridge> pBridge(legacy.Instantiate(host, *pSet));
    pBridge->Initialize(false);
    pSet.reset();
    // The plug-in's property set now answers without a host behind it.
    pBridge->OnPropertyValueChanged(DvPluginGuid{}, ROString("Gain"));
    pBridge.reset();
    EXPECT_EQ(legacy.LiveInstances(), 0);
}
} // namespace
