// What the descriptions read: attributes, platform support through parents, the capability table
// of audio plug-ins and the requirements and platform records of conversion plug-ins.
#include "PluginMgrTestSupport.h"
#include "core/services/plugins/ALPluginInfo.h"

using namespace pluginmgrtest;

namespace
{
bool BoolAt(const ALPluginInfo& in_info, ALPluginInfo::PlatformProperty in_eProperty, const Guid& in_platform)
{
    return in_info.GetPlatformBoolProperty(in_eProperty, in_platform);
}
} // namespace

TEST_F(RegistryTest, AttributesAndPlatformSupport)
{
    Write("Plugins/Fx.xml", R"(<PluginModule>
      <EffectPlugin Name="Fx" CompanyID="12abc" PluginID="3" SupportsIsSendModeEffect="True" EngineDllName="FxEngine"
          DisplayGroup="Main">
        <Properties><Property Name="Gain" Type="Real32"/><Property Name="Mode" Type="int32" DisplayGroup="Own"/></Properties>
        <Properties><Property Name="Gain" Type="int32"/></Properties>
        <PluginInfo CanUnlink="false" MenuPath="Dynamics" PreviewMode="1" CanBeMasterSink="">
          <PlatformSupport><Platform Name="Windows"/><Platform Name="Saturn"/></PlatformSupport></PluginInfo>
        <Attachables><Attachable Name="Side" CompanyID="12" PluginID="4"/></Attachables>
      </EffectPlugin>
      <SourcePlugin Name="Src" CompanyID="70000" PluginID="5" SupportsIsSendModeEffect="1 ">
        <PluginInfo><PlatformSupport><Platform Name="any"/></PlatformSupport></PluginInfo>
        <InnerTypes><InnerType Name="Voice" CompanyID="1" PluginID="6"/><InnerType Name="Voice" CompanyID="1" PluginID="7"/></InnerTypes>
      </SourcePlugin>
    </PluginModule>)");
    PluginMgr& mgr = Start();

    PluginInfo* pFx = mgr.GetPluginInfo(3u * 65536u + 12u * 16u);
    ASSERT_NE(pFx, nullptr);
    EXPECT_EQ(pFx->CompanyID(), 12u);
    EXPECT_TRUE(pFx->SupportsIsSendModeEffect());
    EXPECT_EQ(pFx->GetEngineDLLName(), L"FxEngine");
    EXPECT_FALSE(pFx->CanUnlink());
    EXPECT_TRUE(pFx->CanBeMasterSink());
    EXPECT_TRUE(pFx->SupportsPreview());
    EXPECT_EQ(pFx->MenuPath(), L"Dynamics");
    EXPECT_EQ(pFx->PlatformSupport().size(), 1u) << "an unknown platform is skipped";
    EXPECT_EQ(pFx->Property(ROString("Gain"))->Type(), za::VT_I4) << "the second section replaces";
    EXPECT_EQ(pFx->Property(ROString("Gain"))->DisplayGroup(), "Main");
    EXPECT_EQ(pFx->Property(ROString("Mode"))->DisplayGroup(), "Own");

    PluginInfo* pSide = pFx->GetAttachablePluginInfos().begin()->second;
    EXPECT_TRUE(pSide->IsSupported(kWindows)) << "the parent's platforms hold";
    EXPECT_FALSE(pSide->IsSupported(kMac));
    EXPECT_TRUE(pSide->IsSupportedOnProjectPlatform(kProjectWindows));

    PluginInfo* pSrc = mgr.GetPluginInfo(5u * 65536u + 65535u * 16u);
    ASSERT_NE(pSrc, nullptr) << "a company id above 65535 keeps the default";
    EXPECT_FALSE(pSrc->SupportsIsSendModeEffect());
    ASSERT_EQ(pSrc->GetInnerPluginInfos().size(), 1u);
    PluginInfo* pVoice = pSrc->GetInnerPluginInfos().begin()->second;
    EXPECT_EQ(pVoice->PluginID(), 7u) << "a later nested description of the same name replaces";
    EXPECT_EQ(mgr.GetPluginInfo(6u * 65536u + 16u), nullptr);
    EXPECT_TRUE(pVoice->IsSupported(kMac)) << "Any of the parent";
}

TEST_F(RegistryTest, AudioPluginCapabilities)
{
    Write("Plugins/Caps.xml", R"(<PluginModule>
      <EffectPlugin Name="EmptyAny" CompanyID="0" PluginID="1">
        <PluginInfo><PlatformSupport><Platform Name="Any"/></PlatformSupport></PluginInfo>
        <Attachables><Attachable Name="Att" CompanyID="0" PluginID="11"><PluginInfo><PlatformSupport>
          <Platform Name="Mac"><CanBeRendered>true</CanBeRendered></Platform></PlatformSupport></PluginInfo></Attachable></Attachables>
      </EffectPlugin>
      <MixerPlugin Name="Mix" CompanyID="0" PluginID="2">
        <PluginInfo><PlatformSupport><Platform Name="Any"><CanBeInsertOnBusses>false</CanBeInsertOnBusses></Platform>
        </PlatformSupport></PluginInfo>
      </MixerPlugin>
      <EffectPlugin Name="WinOnly" CompanyID="0" PluginID="3">
        <PluginInfo><PlatformSupport><Platform Name="Windows"><CanBeRendered>yes</CanBeRendered>
          <RequiresDeviceMem>true</RequiresDeviceMem><AlignmentRequirement>-64</AlignmentRequirement></Platform>
        </PlatformSupport></PluginInfo>
      </EffectPlugin>
      <SourcePlugin Name="Src" CompanyID="0" PluginID="4">
        <PluginInfo><PlatformSupport><Platform Name="Windows"><CanBeRendered>true</CanBeRendered>
          <AlignmentRequirement>abc</AlignmentRequirement></Platform></PlatformSupport></PluginInfo>
      </SourcePlugin>
      <SinkPlugin Name="Big" CompanyID="0" PluginID="5">
        <PluginInfo><PlatformSupport><Platform Name="Any"><AlignmentRequirement>4294967312</AlignmentRequirement>
        </Platform></PlatformSupport></PluginInfo>
      </SinkPlugin>
    </PluginModule>)");
    PluginMgr& mgr = Start();
    auto* pEmpty = dynamic_cast<ALPluginInfo*>(mgr.GetPluginInfo(65536u));
    auto* pAtt = dynamic_cast<ALPluginInfo*>(mgr.GetPluginInfo(11u * 65536u));
    auto* pMix = dynamic_cast<ALPluginInfo*>(mgr.GetPluginInfo(2u * 65536u));
    auto* pWin = dynamic_cast<ALPluginInfo*>(mgr.GetPluginInfo(3u * 65536u));
    auto* pSrc = dynamic_cast<ALPluginInfo*>(mgr.GetPluginInfo(4u * 65536u));
    ASSERT_TRUE(pEmpty && pAtt && pMix && pWin && pSrc);

    struct Case
    {
        const ALPluginInfo* pInfo;
        ALPluginInfo::PlatformProperty eProperty;
        Guid platform;
        bool bExpected;
    };
    const Case cases[] = {
        {pEmpty, ALPluginInfo::CanBeInsertOnBusses, kProjectMac, true},
        {pEmpty, ALPluginInfo::CanBeInsertOnAudioObjects, Guid{}, true},
        {pEmpty, ALPluginInfo::CanBeInsertOnAuxBusses, kProjectWindows, true},
        {pEmpty, ALPluginInfo::CanBeRendered, kProjectWindows, false},
        {pAtt, ALPluginInfo::CanBeRendered, kProjectMac, false}, // the parent answers
        {pAtt, ALPluginInfo::CanBeInsertOnBusses, kProjectMac, true},
        {pMix, ALPluginInfo::CanBeInsertOnBusses, kProjectMac, true},
        {pWin, ALPluginInfo::CanBeRendered, kProjectWindows, false}, // "yes" is false
        {pWin, ALPluginInfo::RequiresDeviceMem, kProjectMac, true}, // falls back to the first record
        {pSrc, ALPluginInfo::CanBeRendered, kProjectWindows, false}, // effects only
    };
    for (const Case& test : cases)
        EXPECT_EQ(BoolAt(*test.pInfo, test.eProperty, test.platform), test.bExpected)
            << std::string(test.pInfo->Name().begin(), test.pInfo->Name().end()) << " " << test.eProperty;

    EXPECT_FALSE(pWin->IsSupportedOnPlatform(kProjectMac));
    EXPECT_TRUE(pWin->IsSupportedOnPlatform(kProjectWindows));
    za::Variant value;
    ASSERT_TRUE(pWin->GetPlatformProperty(ALPluginInfo::AlignmentRequirement, kWindows, value));
    EXPECT_EQ(value.m_value.i4, -64);
    ASSERT_TRUE(pSrc->GetPlatformProperty(ALPluginInfo::AlignmentRequirement, kWindows, value));
    EXPECT_EQ(value.m_value.i4, 0);
    auto* pBig = dynamic_cast<ALPluginInfo*>(mgr.GetPluginInfo(5u * 65536u));
    ASSERT_TRUE(pBig && pBig->GetPlatformProperty(ALPluginInfo::AlignmentRequirement, kMac, value));
    EXPECT_EQ(value.m_value.i4, 0) << "beyond 32 bits gives 0, not the low bits";
    ASSERT_TRUE(pMix->GetPlatformProperty(ALPluginInfo::AlignmentRequirement, kMac, value));
    EXPECT_EQ(value.m_vt, za::VT_I4);
    EXPECT_EQ(value.m_value.i4, 16);
}

TEST_F(RegistryTest, ConversionRequirementsAndPlatformRecords)
{
    Write("Plugins/Conv.xml", R"(<PluginModule>
      <ConversionPlugin Name="Codec" CompanyID="0" PluginID="1">
        <ConversionInfo><CanShowUI>True</CanShowUI><NeedFixLoopPoints>maybe</NeedFixLoopPoints>
          <GeneratesDecodedFile>1</GeneratesDecodedFile></ConversionInfo>
        <PluginInfo><PlatformSupport>
          <Platform Name="Windows"><RequiresDeviceMem>true</RequiresDeviceMem></Platform>
          <Platform Name="Any"><AlignmentRequirement>32</AlignmentRequirement></Platform>
          <Platform Name="Mac"/>
        </PlatformSupport></PluginInfo>
        <PreConversionRequirements>
          <Requirement Type="ChannelConfig" Platform="Windows"><Restriction><Enumeration Type="uint32">
            <Value>1</Value><Value>2</Value></Enumeration></Restriction></Requirement>
          <Requirement Type="ChannelConfig"><DefaultValue Type="int32">44100</DefaultValue></Requirement>
          <Requirement Type="samplerate" Platform="Mac"/>
        </PreConversionRequirements>
        <UIRestrictions>
          <R Type="SampleRate"><Restriction><Range Type="int32"><Min>8000</Min><Max>48000</Max></Range></Restriction></R>
          <R Type="SampleRate"><DefaultValue Type="nonsense">1</DefaultValue></R>
        </UIRestrictions>
      </ConversionPlugin>
    </PluginModule>)");
    PluginMgr& mgr = Start();
    ConversionPluginInfo* pCodec = mgr.GetConversionPluginInfo(65537u);
    ASSERT_NE(pCodec, nullptr);
    EXPECT_TRUE(pCodec->CanShowUi());
    EXPECT_FALSE(pCodec->NeedFixLoopPoints());
    EXPECT_TRUE(pCodec->GeneratesDecodedFile());

    const ConversionPluginRequirement* pWindows = pCodec->GetPreConversionRequirement(0, kWindows);
    ASSERT_NE(pWindows, nullptr);
    EXPECT_EQ(pWindows->GetPlatformID(), kWindows);
    EXPECT_NE(pWindows->Restriction(), nullptr);
    const ConversionPluginRequirement* pOther = pCodec->GetPreConversionRequirement(0, MakeId(77));
    ASSERT_NE(pOther, nullptr);
    za::Variant value;
    ASSERT_TRUE(pOther->GetDefaultValue(value));
    EXPECT_EQ(value.m_vt, za::VT_I4);
    EXPECT_EQ(value.m_value.i4, 44100);
    EXPECT_EQ(pCodec->GetPreConversionRequirement(1, kMac), nullptr) << "the type text is compared exactly";
    EXPECT_EQ(pCodec->PreConversionRequirements().size(), 3u) << "lower-case samplerate is a ChannelConfig for Mac";

    const ConversionPluginRequirement* pUi = pCodec->GetUIRestriction(1);
    ASSERT_NE(pUi, nullptr);
    EXPECT_NE(pUi->Restriction(), nullptr) << "the first of one type stays";
    EXPECT_FALSE(pUi->GetDefaultValue(value));

    ASSERT_TRUE(pCodec->GetPlatformProperty(ConversionPluginInfo::RequiresDeviceMem, kWindows, value));
    EXPECT_EQ(value.m_vt, za::VT_BOOL);
    ASSERT_TRUE(pCodec->GetPlatformProperty(ConversionPluginInfo::AlignmentRequirement, kWindows, value));
    EXPECT_EQ(value.m_value.i4, 16) << "listing only RequiresDeviceMem keeps 16";
    ASSERT_TRUE(pCodec->GetPlatformProperty(ConversionPluginInfo::AlignmentRequirement, kMac, value));
    EXPECT_EQ(value.m_value.i4, 32) << "an empty Platform makes no record: Any answers";
}

TEST_F(RegistryTest, SchemaAcceptsTheWholeDocumentVocabulary)
{
    Write("Plugins/Everything.xml", R"(<?xml version="1.0" encoding="utf-8"?>
<PluginModule>
  <ConversionPlugin Name="Codec" DisplayGroup="G" CompanyID="0" PluginID="1" EngineDllName="E" SupportsIsSendModeEffect="0">
    <ObjectBaseRef Name="None"/>
    <Properties>
      <Property Name="Quality" Type="int32" DocId="Q" DisplayGroup="G" DisplayName="Quality" SupportRTPCType="Additive"
          SupportStates="false" ForceRTPCCurveSegmentShape="Constant" DataMeaning="Decibels" SupportLink="true"
          SupportModifier="true" IsVisible="true">
        <UserInterface DisplayName="Q" ControlClass="Slider" DropDown="Menu" Decimals="1" Step="1" Fine="0.1" SliderType="2"
            Mid="0" UIMin="0" UIMax="10" InfiniteValue="11" AutoUpdate="1" LRMixDisplay="0" MusicNoteDisplay="0"
            BitfieldDisplay="0" ShowFeedback="1" ShowDefaultWhenDefault="1"/>
        <DefaultValue>4</DefaultValue>
        <AudioEnginePropertyID>7</AudioEnginePropertyID>
        <Restrictions><ValueRestriction><Range Type="int32"><Min>0</Min><Max>10</Max></Range></ValueRestriction></Restrictions>
        <Dependencies>
          <PropertyDependency Name="Other" Action="Show" Context="Self"><Condition><Enumeration Type="bool">
            <Value DisplayName="On">true</Value></Enumeration></Condition></PropertyDependency>
          <OverrideDependency Name="Override"/>
          <ReferenceDependency Name="Ref"><Condition><ReferenceIsSet Value="true"/></Condition></ReferenceDependency>
          <ObjectTypeDependency Name="Type"><Condition><Range Type="int32"><Min>1</Min><Max>2</Max></Range></Condition>
          </ObjectTypeDependency>
        </Dependencies>
      </Property>
      <Reference Name="Target" DocId="T" DisplayName="Target" DisplayGroup="G" SupportLink="true" SupportCustom="true"
          PersistWhenDefault="true" IsVisible="false">
        <AudioEnginePropertyID>8</AudioEnginePropertyID>
        <Restrictions><TypeEnumerationRestriction><Type Name="Bus"/></TypeEnumerationRestriction></Restrictions>
        <Dependencies><OverrideDependency Name="Override"/></Dependencies>
      </Reference>
    </Properties>
    <PluginInfo CanUnlink="true" MenuPath="M" CanBeMasterSink="false" PreviewMode="true">
      <PlatformSupport>
        <Platform Name="Windows"><AlignmentRequirement>32</AlignmentRequirement><RequiresDeviceMem>1</RequiresDeviceMem></Platform>
      </PlatformSupport>
    </PluginInfo>
    <ConversionInfo><CanShowUI>1</CanShowUI><NeedFixLoopPoints>0</NeedFixLoopPoints><GeneratesDecodedFile>1</GeneratesDecodedFile>
    </ConversionInfo>
    <UIRestrictions><Requirement Type="SampleRate" Platform="Windows"><Restriction><Enumeration Type="uint32">
      <Value>48000</Value></Enumeration></Restriction><DefaultValue Type="uint32">48000</DefaultValue></Requirement></UIRestrictions>
    <PreConversionRequirements><Requirement Type="ChannelConfig"/></PreConversionRequirements>
    <InnerTypes><InnerType Name="Inner" CompanyID="0" PluginID="2"><Properties><Property Name="X" Type="bool"/></Properties>
    </InnerType></InnerTypes>
  </ConversionPlugin>
  <EffectPlugin Name="Fx" CompanyID="0" PluginID="3" SupportsIsSendModeEffect="true">
    <PluginInfo><PlatformSupport><Platform Name="Any"><CanBeInsertOnBusses>1</CanBeInsertOnBusses>
      <CanBeInsertOnAudioObjects>1</CanBeInsertOnAudioObjects><CanBeRendered>1</CanBeRendered>
      <CanReferenceDataFile>0</CanReferenceDataFile><CanBeInsertOnAuxBusses>1</CanBeInsertOnAuxBusses>
      <CanReferenceSourceFile>0</CanReferenceSourceFile><AlignmentRequirement>16</AlignmentRequirement>
      <RequiresDeviceMem>0</RequiresDeviceMem><CanBeInsertEndOfPipeline>1</CanBeInsertEndOfPipeline></Platform>
    </PlatformSupport></PluginInfo>
    <Attachables><Attachable Name="Att" CompanyID="0" PluginID="4"/></Attachables>
  </EffectPlugin>
  <MixerPlugin Name="Mix" CompanyID="0" PluginID="5"/>
  <SourcePlugin Name="Src" CompanyID="0" PluginID="6"/>
  <SinkPlugin Name="Sink" CompanyID="0" PluginID="7"/>
</PluginModule>)");
    PluginMgr& mgr = Start();
    EXPECT_TRUE(m_log.empty()) << (m_log.empty() ? "" : std::string(m_log[0].text.begin(), m_log[0].text.end()));
    std::vector<std::uint32_t> all;
    mgr.GetPluginList(PluginInfo::PluginType_All, all, Guid{});
    EXPECT_EQ(all.size(), 7u);
}
