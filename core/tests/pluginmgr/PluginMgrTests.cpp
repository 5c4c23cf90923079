// The registry read from a temporary plug-ins folder: validation, reading failures, duplicate and
// out-of-range ids, class ids, object types replacing plug-ins, custom properties and lazy
// library loading.
#include <thread>

#include "PluginMgrTestSupport.h"
#include "core/services/plugins/ALPluginInfo.h"

using namespace pluginmgrtest;

namespace
{
const char* const kEffect = R"(<?xml version="1.0" encoding="utf-8"?>
<PluginModule>
  <EffectPlugin Name="Echo" CompanyID="0" PluginID="5">
    <Properties>
      <Property Name="Delay" Type="Real32"><DefaultValue>250</DefaultValue></Property>
    </Properties>
    <PluginInfo MenuPath="Delays">
      <PlatformSupport><Platform Name="Windows"><CanBeRendered>true</CanBeRendered></Platform></PlatformSupport>
    </PluginInfo>
    <InnerTypes><InnerType Name="Tap" CompanyID="0" PluginID="6"/></InnerTypes>
    <Attachables><Attachable Name="Meter" CompanyID="0" PluginID="7"/></Attachables>
  </EffectPlugin>
</PluginModule>)";
} // namespace

TEST_F(RegistryTest, ReadsDescriptionsAndReportsEachKindOfBadFile)
{
    Write("Plugins/a_Echo.xml", kEffect);
    // Same company and plug-in id as Echo, another kind: a duplicate, dropped with its inner type.
    Write("Plugins/b_Clash.xml", R"(<PluginModule><ConversionPlugin Name="Clash" CompanyID="0" PluginID="5">
        <InnerTypes><InnerType Name="ClashInner" CompanyID="0" PluginID="9"/></InnerTypes></ConversionPlugin></PluginModule>)");
    Write("Plugins/c_Broken.xml", "<PluginModule><NotAPlugin/></PluginModule>");
    // First description kept, second unreadable (a foreign element among the platforms).
    Write("Plugins/d_Half.xml", R"(<PluginModule><SourcePlugin Name="Tone" CompanyID="0" PluginID="20"/>
        <SourcePlugin Name="Bad" CompanyID="0" PluginID="21"><PluginInfo><PlatformSupport><Platform Name="Any"/><Other/>
        </PlatformSupport></PluginInfo></SourcePlugin><SourcePlugin Name="Never" CompanyID="0" PluginID="22"/></PluginModule>)");
    Write("Plugins/e_Range.xml", R"(<PluginModule><SinkPlugin Name="Far" CompanyID="0" PluginID="40000"/>
        <SinkPlugin Name="After" CompanyID="0" PluginID="30"/></PluginModule>)");
    Write("Plugins/f_NoId.xml", R"(<PluginModule><MixerPlugin Name="NoId" CompanyID="0"/></PluginModule>)");
    Write("Plugins/notes.txt", "ignored");
    PluginMgr& mgr = Start();

    PluginInfo* pEcho = mgr.GetPluginInfo(5u * 65536u + 3u);
    ASSERT_NE(pEcho, nullptr);
    EXPECT_EQ(pEcho->Name(), L"Echo");
    EXPECT_EQ(pEcho->ClassID(), 5u * 65536u + 0u * 16u + 3u);
    EXPECT_EQ(mgr.GetPluginInfo(5u * 65536u), pEcho) << "low four bits are ignored";
    EXPECT_EQ(mgr.GetConversionPluginInfo(5u * 65536u), nullptr);
    EXPECT_EQ(pEcho->GetDLLName(), std::wstring(ToPath(Native("Plugins/a_Echo.so"))));
    EXPECT_EQ(pEcho->GetEngineDLLName(), L"a_Echo");
    ASSERT_NE(mgr.GetPluginInfo(6u * 65536u), nullptr);
    EXPECT_EQ(mgr.GetPluginInfo(6u * 65536u)->Parent(), pEcho);
    EXPECT_EQ(mgr.GetPluginInfo(7u * 65536u + 3u)->GetDLLName(), pEcho->GetDLLName());
    EXPECT_EQ(mgr.GetPluginInfo(9u * 65536u), nullptr) << "the duplicate's inner type goes with it";

    const std::vector<std::wstring> duplicates = Logged("PluginMgr_PluginDuplicateID");
    ASSERT_EQ(duplicates.size(), 1u);
    EXPECT_EQ(duplicates[0], L"Plug-in 'Echo' duplicate ID (CompanyID and PluginID) with 'Clash'. The latter is ignored.");

    const std::vector<std::wstring> schema = Logged("PluginMgr_InvalidPluginXml");
    ASSERT_EQ(schema.size(), 1u);
    EXPECT_EQ(schema[0].rfind(L"XML file '" + NativeW("Plugins/c_Broken.xml") + L"' is invalid line 1: ", 0), 0u)
        << std::string(schema[0].begin(), schema[0].end());

    EXPECT_EQ(Logged("PluginMgr_InvalidPluginXmlContent"),
              std::vector<std::wstring>{L"Plugin '" + NativeW("Plugins/d_Half.xml") + L"' XML is invalid."});
    ASSERT_NE(mgr.GetPluginInfo(20u * 65536u), nullptr);
    EXPECT_FALSE(mgr.GetPluginInfo(20u * 65536u)->GetDLLName().empty());
    EXPECT_EQ(mgr.GetPluginInfo(21u * 65536u), nullptr);
    EXPECT_EQ(mgr.GetPluginInfo(22u * 65536u), nullptr) << "reading stops at the unreadable description";

    EXPECT_EQ(Logged("PluginMgr_PluginInvalidID"),
              (std::vector<std::wstring>{
                  L"Plug-in '" + NativeW("Plugins/e_Range.xml") + L"' has a PluginID '40000' of which is not in the range [0,32767].",
                  L"Plug-in '" + NativeW("Plugins/f_NoId.xml") + L"' has a PluginID '65535' of which is not in the range [0,32767]."}));
    EXPECT_EQ(mgr.GetPluginInfo(30u * 65536u), nullptr);

    std::vector<std::uint32_t> all;
    EXPECT_TRUE(mgr.GetPluginList(PluginInfo::PluginType_All, all, Guid{}));
    EXPECT_EQ(all, (std::vector<std::uint32_t>{5u * 65536u + 3u, 6u * 65536u, 7u * 65536u + 3u, 20u * 65536u + 2u}));
    std::vector<std::uint32_t> onMac;
    EXPECT_FALSE(mgr.GetPluginList(PluginInfo::PluginType_All, onMac, kMac))
        << "Echo and its nested types are Windows only; the source without platforms is on none";
    std::vector<std::uint32_t> effectsOnWindows;
    EXPECT_TRUE(mgr.GetPluginList(PluginInfo::PluginType_Effect, effectsOnWindows, kWindows));
    EXPECT_EQ(effectsOnWindows, std::vector<std::uint32_t>{5u * 65536u + 3u});
    EXPECT_EQ(mgr.GetDefaultConversionPluginID(kProjectMac), 65537u);
}

TEST_F(RegistryTest, ObjectTypeReplacesPluginWithItsNestedDescriptions)
{
    Write("Plugins/Echo.xml", kEffect);
    Write("ZObjects.xml", R"(<ZObjects>
      <ObjectBase Name="Named"><Properties><Property Name="Volume" Type="Real64"><DefaultValue>0</DefaultValue>
        </Property></Properties></ObjectBase>
      <ZorrinObject Name="Replacer" CompanyID="0" PluginID="5"><ObjectBaseRef Name="Named"/>
        <Properties><Property Name="Enabled" Type="bool"><DefaultValue>true</DefaultValue>
          <Dependencies><PropertyDependency Name="Volume"/></Dependencies></Property></Properties></ZorrinObject>
      <Unknown/>
    </ZObjects>)");
    PluginMgr& mgr = Start("ZObjects.xml");

    PluginInfo* pInfo = mgr.GetPluginInfo(5u * 65536u);
    ASSERT_NE(pInfo, nullptr);
    EXPECT_EQ(pInfo->Name(), L"Replacer");
    EXPECT_EQ(pInfo->Type(), PluginInfo::PluginType_ZObject);
    EXPECT_EQ(mgr.GetPluginInfo(6u * 65536u), nullptr) << "no inner type left with a dangling parent";
    EXPECT_EQ(mgr.GetPluginInfo(7u * 65536u), nullptr);
    EXPECT_TRUE(m_log.empty());

    ASSERT_NE(pInfo->Property(ROString("Volume")), nullptr) << "taken from the object base";
    PluginProperty* pVolume = pInfo->Property(ROString("Volume"));
    ASSERT_EQ(pVolume->Dependents().size(), 1u) << "Enabled depends on Volume";
    EXPECT_EQ(pVolume->Dependents().begin()->Get(), pInfo->Property(ROString("Enabled")));
}

TEST_F(RegistryTest, ObjectBaseRefInPluginFileFindsNoBase)
{
    Write("Plugins/P.xml", R"(<PluginModule><SourcePlugin Name="S" CompanyID="0" PluginID="2"><ObjectBaseRef Name="Named"/>
        </SourcePlugin></PluginModule>)");
    Write("ZObjects.xml", R"(<Z><ObjectBase Name="Named"><Properties><Property Name="Volume" Type="Real64"/></Properties>
        </ObjectBase></Z>)");
    PluginMgr& mgr = Start("ZObjects.xml");
    ASSERT_NE(mgr.GetPluginInfo(2u * 65536u), nullptr);
    EXPECT_TRUE(mgr.GetPluginInfo(2u * 65536u)->PropertiesAndReferences().empty());
    EXPECT_EQ(mgr.GetObjectBases().size(), 1u);
}

TEST_F(RegistryTest, CustomPropertiesRoundTripThroughTheirFile)
{
    Write("ZObjects.xml", R"(<Z><ZorrinObject Name="Sound" CompanyID="1" PluginID="1">
        <Properties><Property Name="Volume" Type="Real64"><DefaultValue>0</DefaultValue></Property></Properties>
      </ZorrinObject><ZorrinObject Name="Bus" CompanyID="1" PluginID="21"/></Z>)");
    Write("custom.zcustomproperties", R"(<?xml version="1.0" encoding="utf-8"?><PluginModule>
      <ZorrinObject Name="Sound" CompanyID="1" PluginID="1"><Properties>
        <Property Name="Loudness" Type="Real32" DisplayName="Loudness"><DefaultValue>-3.5</DefaultValue></Property>
        <Property Name="Volume" Type="Real64"><DefaultValue>6</DefaultValue></Property>
      </Properties></ZorrinObject>
      <ZorrinObject Name="Nothing" CompanyID="9" PluginID="99"><Properties><Property Name="X" Type="bool"/></Properties></ZorrinObject>
    </PluginModule>)");
    Write("broken.zcustomproperties", "<PluginModule><ZorrinObject><Properties><Property/></Properties></ZorrinObject></PluginModule>");
    PluginMgr& mgr = Start("ZObjects.xml");
    PluginInfo* pSound = mgr.GetPluginInfo(65536u + 16u);
    ASSERT_NE(pSound, nullptr);

    mgr.LoadCustomProperties(ToPath(Native("broken.zcustomproperties")));
    EXPECT_EQ(Logged("PluginMgr_InvalidCustomPropertiesXml").size(), 1u);
    EXPECT_FALSE(pSound->HasCustomProperties());

    mgr.LoadCustomProperties(ToPath(Native("custom.zcustomproperties")));
    EXPECT_EQ(Logged("PluginMgr_CustomPropertyLoaded"),
              std::vector<std::wstring>{L"Plug-in manager loaded 'Loudness' custom property"});
    ASSERT_NE(pSound->Property(ROString("Loudness")), nullptr);
    EXPECT_TRUE(pSound->HasCustomProperties());
    // A redefinition replaces the built-in entry only in the combined table.
    EXPECT_EQ(pSound->PropertyOrReference(ROString("Volume"))->DefaultValue().m_value.r8, 6.0);
    EXPECT_EQ(pSound->Property(ROString("Volume"))->DefaultValue().m_value.r8, 0.0);

    ASSERT_TRUE(mgr.SaveCustomProperties(ToPath(Native("saved.zcustomproperties"))));
    mgr.ClearCustomProperties();
    EXPECT_EQ(pSound->Property(ROString("Loudness")), nullptr);
    EXPECT_FALSE(pSound->HasCustomProperties());

    m_log.clear();
    mgr.LoadCustomProperties(ToPath(Native("saved.zcustomproperties")));
    EXPECT_TRUE(Logged("PluginMgr_InvalidCustomPropertiesXml").empty()) << "the saved file passes the schema";
    PluginProperty* pLoudness = pSound->Property(ROString("Loudness"));
    ASSERT_NE(pLoudness, nullptr);
    EXPECT_EQ(pLoudness->Type(), za::VT_R4);
    EXPECT_FLOAT_EQ(pLoudness->DefaultValue().m_value.r4, -3.5f);
    EXPECT_TRUE(pLoudness->Flags() & PluginInfo::kCustomFlag);

    // Setting a custom property of a built-in name removes the built-in definition.
    CSmartPtr<PluginProperty> pCustom;
    pCustom.Attach(new PluginProperty());
    pCustom->SetName(ROString("Volume"));
    pCustom->SetFlags(PluginInfo::kCustomFlag);
    pSound->SetCustomProperty(pCustom.Get());
    EXPECT_EQ(pSound->Property(ROString("Volume")), pCustom.Get());
    pSound->ClearCustomProperties();
    EXPECT_EQ(pSound->PropertyOrReference(ROString("Volume")), nullptr);

    std::ifstream saved(m_root / "saved.zcustomproperties");
    const std::string text((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find("Bus"), std::string::npos) << "types without custom properties are not written";
}

TEST_F(RegistryTest, LibraryLoadsOnceOnFirstUseFromWorkers)
{
    Write("Plugins/Codec.xml", R"(<PluginModule><ConversionPlugin Name="Codec" CompanyID="0" PluginID="1"/></PluginModule>)");
    PluginMgr& mgr = Start();
    PluginInfo* pCodec = mgr.GetConversionPluginInfo(65537u);
    ASSERT_NE(pCodec, nullptr);
    EXPECT_EQ(m_opens, 0) << "nothing loads at start";
    EXPECT_EQ(pCodec->GetBuildVersion(), 0u);

    std::vector<std::thread> workers;
    for (int i = 0; i < 8; ++i)
        workers.emplace_back([pCodec] {
            for (int j = 0; j < 50; ++j)
                pCodec->CreateConversionPlugin();
        });
    for (std::thread& worker : workers)
        worker.join();
    EXPECT_EQ(m_opens, 1);
    EXPECT_EQ(m_pLastLibrary->m_conversions, 400);
    EXPECT_EQ(m_openedPaths.front(), std::wstring(ToPath(Native("Plugins/Codec.so"))));
    EXPECT_EQ(pCodec->GetBuildVersion(), (2024u << 8) | 3u);
}

TEST_F(RegistryTest, LibraryFailuresAreReportedOnEveryUse)
{
    Write("Plugins/Codec.xml", R"(<PluginModule><ConversionPlugin Name="Codec" CompanyID="0" PluginID="1"/>
        <EffectPlugin Name="Fx" CompanyID="0" PluginID="2"/></PluginModule>)");
    m_bLibraryLoads = false;
    PluginMgr& mgr = Start();
    PluginInfo* pCodec = mgr.GetPluginInfo(65537u);
    EXPECT_EQ(pCodec->CreateConversionPlugin(), nullptr);
    EXPECT_EQ(pCodec->CreateConversionPlugin(), nullptr);
    EXPECT_EQ(m_opens, 2);
    const std::vector<std::wstring> failures = Logged("PluginMgr_PluginDLLLoadFail");
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0].rfind(L"Plug-in library '" + NativeW("Plugins/Codec.so") + L"' could not be loaded. cannot open. ", 0), 0u)
        << std::string(failures[0].begin(), failures[0].end());

    m_bLibraryLoads = true;
    m_bRegistration = false;
    EXPECT_EQ(mgr.GetPluginInfo(2u * 65536u)->EnsureDLLLoaded(), nullptr)
        << "an effect library without engine registrations counts as not loaded";
    EXPECT_EQ(Logged("PluginMgr_PluginWontRegister").size(), 1u);
    EXPECT_NE(pCodec->EnsureDLLLoaded(), nullptr) << "a conversion library needs no registrations";
}

TEST_F(RegistryTest, PluginsWithMediaInTheProject)
{
    Write("Plugins/Media.xml", R"(<PluginModule>
      <SourcePlugin Name="Data" CompanyID="0" PluginID="1"><PluginInfo><PlatformSupport>
        <Platform Name="Windows"><CanReferenceDataFile>true</CanReferenceDataFile></Platform></PlatformSupport></PluginInfo></SourcePlugin>
      <EffectPlugin Name="Files" CompanyID="0" PluginID="2"><PluginInfo><PlatformSupport>
        <Platform Name="Any"><CanReferenceSourceFile>1</CanReferenceSourceFile></Platform></PlatformSupport></PluginInfo></EffectPlugin>
      <SinkPlugin Name="None" CompanyID="0" PluginID="3"><PluginInfo><PlatformSupport><Platform Name="Any"/></PlatformSupport>
        </PluginInfo></SinkPlugin>
    </PluginModule>)");
    PluginMgr& mgr = Start();
    std::vector<std::pair<std::uint32_t, ZObjectType>> all;
    EXPECT_TRUE(mgr.GetPluginWithDataList(all, Guid{}));
    EXPECT_EQ(all, (std::vector<std::pair<std::uint32_t, ZObjectType>>{{65536u + 2u, ZObjectType_PluginMediaSource},
                                                                       {2u * 65536u + 3u, ZObjectType_AudioFileSource}}));
    std::vector<std::pair<std::uint32_t, ZObjectType>> onMac;
    EXPECT_TRUE(mgr.GetPluginWithDataList(onMac, kProjectMac));
    EXPECT_EQ(onMac.size(), 1u) << "the Windows-only source is not supported on Mac";
}

TEST_F(RegistryTest, ShippedObjectTypesReadCleanly)
{
    PluginMgr& mgr = Start(SourceDataFolder() + "/ZObjects.xml");
    EXPECT_TRUE(m_log.empty());
    PluginInfo* pProject = mgr.GetPluginInfo((3u << 16) | 0x10u);
    ASSERT_NE(pProject, nullptr);
    EXPECT_EQ(pProject->Name(), L"Project");
    ASSERT_NE(pProject->Property(ROString("Color")), nullptr) << "from the common base";
    EXPECT_FALSE(pProject->Property(ROString("OverrideColor"))->Dependents().empty());
    EXPECT_EQ(pProject->Property(ROString("MaxMessagesPerMessageId"))->Type(), za::VT_UI4);

    // The obstruction and occlusion curves take their axis ranges from the sound's description.
    PluginInfo* pSound = mgr.GetPluginInfo(0x10010u);
    ASSERT_NE(pSound, nullptr);
    za::Variant min, max;
    ASSERT_TRUE(pSound->Property(ROString("Volume"))->GetRangeValueRestriction(min, max));
    EXPECT_EQ(min.m_value.r8, -200.0);
    EXPECT_EQ(max.m_value.r8, 200.0);
    ASSERT_TRUE(pSound->Property(ROString("Lowpass"))->GetRangeValueRestriction(min, max));
    EXPECT_EQ(max.m_value.i2, 100);

    // The kernel's override groups: the guarded entries depend on their override property.
    ASSERT_NE(pSound->Reference(ROString("OutputBus")), nullptr);
    EXPECT_EQ(pSound->Reference(ROString("Effect3"))->Dependencies().count(ROString("OverrideEffect")), 1u);
    EXPECT_EQ(pSound->Property(ROString("OverrideUserAuxSends"))->Dependents().size(), 16u);
    EXPECT_EQ(pSound->Property(ROString("OverrideOutput"))->Dependents().size(), 4u);

    // The music switch container's own setting is a boolean of each platform; its entries carry
    // a weight and a probability.
    PluginInfo* pMusicSwitch = mgr.GetPluginInfo(0x230010u);
    ASSERT_NE(pMusicSwitch, nullptr);
    ASSERT_NE(pMusicSwitch->Property(ROString("ContinuePlay")), nullptr);
    EXPECT_EQ(pMusicSwitch->Property(ROString("ContinuePlay"))->Type(), za::VT_BOOL);
    EXPECT_NE(pMusicSwitch->Property(ROString("ContinuePlay"))->Flags() & PluginPropertyFlag_SupportLink, 0u);
    PluginInfo* pEntry = mgr.GetPluginInfo(0x27100010u);
    ASSERT_NE(pEntry, nullptr);
    EXPECT_NE(pEntry->Property(ROString("Weight")), nullptr);
    EXPECT_NE(pEntry->Property(ROString("Probability")), nullptr);

    // The game parameter's range and default; the MIDI parameter declares only the common base.
    PluginInfo* pGameParameter = mgr.GetPluginInfo((23u << 16) | 0x10u);
    ASSERT_NE(pGameParameter, nullptr);
    for (const char* name : {"Min", "Max", "InitialValue", "BindToBuiltInParam", "RTPCRamping", "SlewRateUp",
                             "SlewRateDown", "FilterTimeUp", "FilterTimeDown"})
        EXPECT_NE(pGameParameter->Property(ROString(name)), nullptr) << name;
    EXPECT_EQ(pGameParameter->Property(ROString("SimulationValue")), nullptr) << "never stored";
    ASSERT_NE(mgr.GetPluginInfo((63u << 16) | 0x10u), nullptr);

    // The audio file source and the edited markers it keeps as inner objects.
    PluginInfo* pSource = mgr.GetPluginInfo(0x10u);
    ASSERT_NE(pSource, nullptr);
    EXPECT_EQ(pSource->Name(), L"AudioFileSource");
    EXPECT_EQ(pSource->Property(ROString("ChannelConfigOverride"))->Type(), za::VT_UI8);
    EXPECT_EQ(pSource->Property(ROString("TrimBegin"))->DefaultValue().m_value.r8, -0.001);
    const auto itMarker = pSource->GetInnerPluginInfos().find(ROString("Marker"));
    ASSERT_NE(itMarker, pSource->GetInnerPluginInfos().end());
    EXPECT_EQ(itMarker->second->Property(ROString("Time"))->Type(), za::VT_R8);
    EXPECT_EQ(itMarker->second->Property(ROString("Label"))->Type(), za::VT_BSTR);

    for (const auto& entry : mgr.GetPluginTable())
        for (const auto& definition : entry.second->Properties())
            EXPECT_NE(definition.second->Type(), za::VT_EMPTY) << definition.first.c_str();
}

TEST_F(RegistryTest, ObjectTypeReplacingANestedDescriptionLeavesItsParent)
{
    Write("Plugins/Echo.xml", kEffect);
    Write("ZObjects.xml", R"(<Z><ZorrinObject Name="NotAMeter" CompanyID="0" PluginID="7"/></Z>)");
    PluginMgr& mgr = Start("ZObjects.xml");
    PluginInfo* pEcho = mgr.GetPluginInfo(5u * 65536u);
    ASSERT_NE(pEcho, nullptr);
    EXPECT_TRUE(pEcho->GetAttachablePluginInfos().empty());
    EXPECT_EQ(pEcho->GetInnerPluginInfos().size(), 1u);
    EXPECT_EQ(mgr.GetPluginInfo(7u * 65536u)->Name(), L"NotAMeter");
}
