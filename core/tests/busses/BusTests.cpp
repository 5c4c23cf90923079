// The bus and the auxiliary bus as the factory makes them: identity, the mixing notifications of
// their effect slots and settings, the master-bus visibility rule and the auto-ducking list.
#include <algorithm>

#include "busses/BusFixture.h"
#include "core/objectmodel/ObjectTypeTable.h"
#include "core/repository/undo/BusDuckingUndo.h"

using btest::Key;
using btest::TargetOf;

namespace
{
class Busses : public btest::BusFixture
{
};

void Refer(IZObject* in_pObject, const char* in_szName, IZObject* in_pTarget)
{
    in_pObject->SetReference(Key(in_szName), in_pTarget->GetGuid(), in_pTarget->GetName());
}

bool IsHidden(IZObject* in_pObject, const char* in_szName)
{
    return ZBus::IsPropertyHidden(in_pObject, ROString(in_szName));
}
} // namespace

TEST_F(Busses, TheFactoryMakesBothBusClassesSharingTheBusShortIdSpace)
{
    CSmartPtr<ZBus> bus = NewBus(L"Bus");
    CSmartPtr<ZAuxBus> aux = NewAuxBus(L"Aux");
    ASSERT_TRUE(bus && aux);
    EXPECT_EQ(bus->GetType(), ZObjectType_Bus);
    EXPECT_EQ(aux->GetType(), ZObjectType_AuxBus);
    EXPECT_EQ(ktest::Utf8(bus->GetTypeName()), "Bus");
    EXPECT_EQ(ktest::Utf8(aux->GetTypeName()), "AuxBus");
    EXPECT_EQ(bus->GetClassId(), 0x150010u);
    EXPECT_EQ(aux->GetClassId(), 0x3D0010u);
    EXPECT_EQ(bus->GetBaseType(), ZObjectType_Bus);
    EXPECT_EQ(aux->GetBaseType(), ZObjectType_Bus);
    EXPECT_EQ(bus->GetShortIdMode(), aux->GetShortIdMode());
    EXPECT_NE(bus->GetEffectAware(), nullptr);
    EXPECT_NE(aux->GetPositionAware(), nullptr);
    EXPECT_EQ(dynamic_cast<IZBus*>(static_cast<IZObject*>(aux.Get())), nullptr);
    EXPECT_EQ(bus->GetModifierAware(), nullptr);
}

TEST_F(Busses, ReplacingAnEffectTellsMixingOnlyOnABus)
{
    CSmartPtr<ZBus> bus = NewBus(L"Bus");
    CSmartPtr<ZAuxBus> aux = NewAuxBus(L"Aux");
    CSmartPtr<IZObject> effect = Create(ZObjectType_Effect, L"Reverb");
    Heard();

    Refer(bus.Get(), "Effect2", effect.Get());
    EXPECT_EQ(Heard(), (std::vector<std::string>{"EffectChanged Bus", "IsMixingChanged Bus", "CacheChanged"}));
    Refer(aux.Get(), "Effect2", effect.Get());
    EXPECT_EQ(Heard(), (std::vector<std::string>{"EffectChanged Aux", "CacheChanged"}));

    // Loading: no effect or cache news.
    bus->PushStateFlags(IPropertySet::State_Loading);
    Refer(bus.Get(), "Effect1", effect.Get());
    const std::vector<std::string> whileLoading = Heard();
    bus->PopStateFlags(IPropertySet::State_Loading);
    EXPECT_EQ(std::count(whileLoading.begin(), whileLoading.end(), "EffectChanged Bus"), 0);
    EXPECT_EQ(std::count(whileLoading.begin(), whileLoading.end(), "CacheChanged"), 0);
}

TEST_F(Busses, MixingSettingsAndUserSendsTellMixingInOrder)
{
    CSmartPtr<ZBus> bus = NewBus(L"Bus");
    CSmartPtr<ZAuxBus> aux = NewAuxBus(L"Aux");
    CSmartPtr<ZAuxBus> target = NewAuxBus(L"Target");
    Heard();

    EXPECT_TRUE(bus->SetValue(Key("HdrEnable"), za::Variant(true)));
    EXPECT_EQ(Heard(), (std::vector<std::string>{"HdrEnabled Bus", "IsMixingChanged Bus"}));
    EXPECT_TRUE(bus->SetValue(Key("BusChannelConfig"), za::Variant(std::int32_t(3))));
    EXPECT_EQ(Heard(), (std::vector<std::string>{"ChannelConfigChanged Bus", "IsMixingChanged Bus"}));
    EXPECT_TRUE(bus->SetValue(Key("UseGameAuxSends"), za::Variant(true)));
    EXPECT_EQ(Heard(), (std::vector<std::string>{"IsMixingChanged Bus"}));
    // The auxiliary bus has no settings news of its own.
    EXPECT_TRUE(aux->SetValue(Key("HdrEnable"), za::Variant(true)));
    EXPECT_EQ(Heard(), std::vector<std::string>{});

    Refer(aux.Get(), "UserAuxSend2", target.Get());
    const std::vector<std::string> heard = Heard();
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front(), "IsMixingChanged Aux");
    EXPECT_NE(std::find(heard.begin(), heard.end(), "AuxBusSendChanged Aux"), heard.end());
    Refer(aux.Get(), "Mixer", target.Get());
    const std::vector<std::string> mixer = Heard();
    EXPECT_EQ(std::count(mixer.begin(), mixer.end(), "IsMixingChanged Aux"), 0);
}

TEST_F(Busses, AMasterBusHidesWhatDoesNotApplyAndMovingSwitchesTheRule)
{
    CSmartPtr<IZObject> unit = CreateWorkUnit(L"Busses", ZObjectCategories::MasterMixerHierarchy);
    CSmartPtr<ZBus> master = NewBus(L"Master", unit.Get());
    CSmartPtr<ZBus> child = NewBus(L"Child", master.Get());
    ASSERT_EQ(master->GetParent(), unit.Get());

    int hidden = 0;
    for (const char* name : {"BusChannelConfig", "RecoveryTime", "MaxDuckVolume", "UseGameAuxSends", "GameAuxSendVolume",
              "GameAuxSendLPF", "GameAuxSendHPF", "ReflectionsAuxSend", "ReflectionsVolume", "UserAuxSend0",
              "UserAuxSendVolume0", "UserAuxSendLPF0", "UserAuxSendHPF0", "UserAuxSend1", "UserAuxSendVolume1",
              "UserAuxSendLPF1", "UserAuxSendHPF1", "UserAuxSend2", "UserAuxSendVolume2", "UserAuxSendLPF2",
              "UserAuxSendHPF2", "UserAuxSend3", "UserAuxSendVolume3", "UserAuxSendLPF3", "UserAuxSendHPF3",
              "OutputBus", "OutputBusVolume", "OutputBusLowpass", "OutputBusHighpass", "ListenerRelativeRouting",
              "CenterPercentage", "SpeakerPanning", "EnableAttenuation", "Attenuation", "3DPosition",
              "HoldEmitterPositionOrientation", "HoldListenerOrientation", "3DSpatialization",
              "SpeakerPanning3DSpatializationMix", "EnableDiffraction", "HdrEnable", "HdrThreshold",
              "HdrReleaseTime", "HdrRatio", "HdrReleaseTimeMode", "HdrPeakOutputGameParameter",
              "HdrOutputGameParameterMin", "HdrOutputGameParameterMax", "IgnoreParentMaxSoundInstance"})
    {
        hidden += IsHidden(master.Get(), name) ? 1 : 0;
        EXPECT_FALSE(IsHidden(child.Get(), name)) << name;
    }
    EXPECT_EQ(hidden, 49);
    EXPECT_FALSE(IsHidden(master.Get(), "AudioDevice"));
    EXPECT_FALSE(IsHidden(master.Get(), "Effect0"));
    EXPECT_TRUE(IsHidden(child.Get(), "AudioDevice"));
    EXPECT_TRUE(IsHidden(nullptr, "AudioDevice"));
    EXPECT_FALSE(IsHidden(nullptr, "HdrEnable"));

    // The flags of a declared property carry the rule.
    std::uint32_t flags = 0;
    ASSERT_TRUE(master->GetPropertyFlags(ROString("HdrEnable"), flags));
    EXPECT_NE(flags & 0x10u, 0u);
    ASSERT_TRUE(child->GetPropertyFlags(ROString("HdrEnable"), flags));
    EXPECT_EQ(flags & 0x10u, 0u);

    // Moved under the work unit, the child is a master bus in its turn.
    master->RemoveChild(child.Get());
    unit->AddChild(child.Get());
    EXPECT_TRUE(IsHidden(child.Get(), "HdrEnable"));
    EXPECT_FALSE(IsHidden(child.Get(), "AudioDevice"));
}

TEST_F(Busses, DuckingListKeepsOrderDefaultsAndRecordsOnlyListedBusses)
{
    CSmartPtr<IZObject> unit = CreateWorkUnit(L"Busses", ZObjectCategories::MasterMixerHierarchy);
    CSmartPtr<ZBus> master = NewBus(L"Master", unit.Get());
    CSmartPtr<ZBus> voice = NewBus(L"Voice", master.Get());
    CSmartPtr<ZBus> music = NewBus(L"Music", master.Get());
    CSmartPtr<ZBus> sfx = NewBus(L"Sfx", master.Get());
    CSmartPtr<ZBus> amb = NewBus(L"Amb", master.Get());
    m_undo.m_events.clear();
    Heard();

    voice->AddDuckedBusWithDefaults(music->GetGuid());
    DuckingParam params;
    params.Volume = 0;
    ASSERT_TRUE(voice->GetDuckedBusInfo(music->GetGuid(), params));
    EXPECT_EQ(params.Volume, -6.0);
    EXPECT_EQ(params.FadeInTime, 1.0);
    EXPECT_EQ(params.FadeOutTime, 1.0);
    EXPECT_EQ(params.FadeCurve, 4);
    EXPECT_EQ(params.TargetProp, 0);
    voice->SetDuckedBusInfo(music->GetGuid(), DuckingParam{-12.0, 2.0, 3.0, 1, 5});
    voice->AddDuckedBusWithDefaults(music->GetGuid());
    CStdStr<wchar_t> name;
    ASSERT_TRUE(voice->GetDuckedBusInfo(music->GetGuid(), name, params));
    EXPECT_EQ(ktest::Utf8(name), "Music");
    EXPECT_EQ(params.Volume, -12.0);
    EXPECT_EQ(params.TargetProp, 5);

    voice->AddDuckedBusWithDefaults(sfx->GetGuid());
    voice->AddDuckedBusWithDefaults(amb->GetGuid());
    voice->RemoveDuckedBus(sfx->GetGuid());
    std::vector<GUID> listed;
    voice->GetDuckedBusses(listed);
    EXPECT_EQ(listed, (std::vector<GUID>{music->GetGuid(), amb->GetGuid()}));

    EXPECT_EQ(m_undo.m_events, (std::vector<std::string>{"Add auto ducking bus 'Music' to 'Voice'",
                                                         "Auto ducking bus parameter change",
                                                         "Add auto ducking bus 'Sfx' to 'Voice'",
                                                         "Add auto ducking bus 'Amb' to 'Voice'",
                                                         "Remove auto ducking bus Sfx to Voice"}));
    // A bus that is not listed: nothing is recorded, the news still goes out.
    m_undo.m_events.clear();
    Heard();
    voice->RemoveDuckedBus(sfx->GetGuid());
    voice->SetDuckedBusInfo(sfx->GetGuid(), DuckingParam());
    EXPECT_TRUE(m_undo.m_events.empty());
    EXPECT_FALSE(voice->GetDuckedBusInfo(sfx->GetGuid(), params));
    EXPECT_EQ(Heard(), (std::vector<std::string>{"DuckingBusRemoved Voice", "DuckingBusParamChanged Voice"}));
}

TEST_F(Busses, CanDuckBusRefusesItselfUnknownAncestorsAndListedWhenAsked)
{
    CSmartPtr<IZObject> unit = CreateWorkUnit(L"Busses", ZObjectCategories::MasterMixerHierarchy);
    CSmartPtr<ZBus> master = NewBus(L"Master", unit.Get());
    CSmartPtr<ZBus> group = NewBus(L"Group", master.Get());
    CSmartPtr<ZBus> voice = NewBus(L"Voice", group.Get());
    CSmartPtr<ZBus> music = NewBus(L"Music", master.Get());

    EXPECT_FALSE(voice->CanDuckBus(voice->GetGuid(), true));
    EXPECT_FALSE(voice->CanDuckBus(ktest::MakeGuid(0xBAD), true));
    EXPECT_FALSE(voice->CanDuckBus(group->GetGuid(), true));
    EXPECT_FALSE(voice->CanDuckBus(master->GetGuid(), true));
    EXPECT_TRUE(voice->CanDuckBus(music->GetGuid(), false));
    voice->AddDuckedBusWithDefaults(music->GetGuid());
    EXPECT_TRUE(voice->CanDuckBus(music->GetGuid(), true));
    EXPECT_FALSE(voice->CanDuckBus(music->GetGuid(), false));

    // Moved under the bus it ducks, the bus drops it from its list.
    group->RemoveChild(voice.Get());
    music->AddChild(voice.Get());
    std::vector<GUID> listed;
    voice->GetDuckedBusses(listed);
    EXPECT_TRUE(listed.empty());
}

// Asking about a bus and recording the undo of a ducking change look the ducked bus up by GUID:
// neither may keep a count on it, or a deleted bus would never be freed.
TEST_F(Busses, DuckingLeavesTheDuckedBusCountAsItWas)
{
    CSmartPtr<IZObject> unit = CreateWorkUnit(L"Busses", ZObjectCategories::MasterMixerHierarchy);
    CSmartPtr<ZBus> master = NewBus(L"Master", unit.Get());
    CSmartPtr<ZBus> voice = NewBus(L"Voice", master.Get());
    CSmartPtr<ZBus> music = NewBus(L"Music", master.Get());
    m_undo.m_events.clear();
    const std::int32_t voiceCount = voice->GetRefCount();
    const std::int32_t musicCount = music->GetRefCount();

    EXPECT_TRUE(voice->CanDuckBus(music->GetGuid(), false));
    EXPECT_FALSE(voice->CanDuckBus(master->GetGuid(), true));
    EXPECT_EQ(music->GetRefCount(), musicCount);
    voice->AddDuckedBusWithDefaults(music->GetGuid());
    voice->SetDuckedBusInfo(music->GetGuid(), DuckingParam{-12.0, 2.0, 3.0, 1, 5});
    voice->RemoveDuckedBus(music->GetGuid());
    EXPECT_EQ(m_undo.m_events.size(), 3u);
    EXPECT_EQ(music->GetRefCount(), musicCount);
    EXPECT_EQ(voice->GetRefCount(), voiceCount);
}

TEST_F(Busses, CopyingAnAuxBusReplacesEveryReferenceButGivesABusNoEffects)
{
    CSmartPtr<ZBus> master = NewBus(L"Master");
    CSmartPtr<ZAuxBus> source = NewAuxBus(L"Source", master.Get());
    CSmartPtr<ZAuxBus> target = NewAuxBus(L"Target", master.Get());
    CSmartPtr<ZBus> bus = NewBus(L"Bus", master.Get());
    CSmartPtr<IZObject> effect = Create(ZObjectType_Effect, L"Reverb");
    CSmartPtr<ZAuxBus> send = NewAuxBus(L"Send", master.Get());

    Refer(source.Get(), "Effect0", effect.Get());
    source->SetValue(Key("BypassEffect0"), za::Variant(true));
    source->SetValue(Key("Volume"), za::Variant(std::int32_t(-3)));
    Refer(target.Get(), "UserAuxSend1", send.Get());

    ASSERT_TRUE(source->CopyPropertiesTo(target.Get()));
    EXPECT_EQ(TargetOf(target.Get(), "Effect0"), effect->GetGuid());
    EXPECT_EQ(TargetOf(target.Get(), "UserAuxSend1"), GUID{});
    za::Variant value;
    ASSERT_TRUE(target->GetValue(Key("BypassEffect0"), value));
    EXPECT_EQ(value, za::Variant(true));

    ASSERT_TRUE(source->CopyPropertiesTo(bus.Get()));
    EXPECT_EQ(TargetOf(bus.Get(), "Effect0"), GUID{});
    ASSERT_TRUE(bus->GetValue(Key("BypassEffect0"), value));
    EXPECT_EQ(value, za::Variant(false));
    ASSERT_TRUE(bus->GetValue(Key("Volume"), value));
    EXPECT_EQ(value, za::Variant(std::int32_t(-3)));
}

TEST_F(Busses, DuckingUndoEventsCallTheBusBack)
{
    CSmartPtr<IZObject> unit = CreateWorkUnit(L"Busses", ZObjectCategories::MasterMixerHierarchy);
    CSmartPtr<ZBus> master = NewBus(L"Master", unit.Get());
    CSmartPtr<ZBus> voice = NewBus(L"Voice", master.Get());
    CSmartPtr<ZBus> music = NewBus(L"Music", master.Get());
    m_undo.m_bRecording = false;
    voice->AddDuckedBusWithDefaults(music->GetGuid());

    BusDuckingBusUndo_Set set(voice.Get(), music->GetGuid(), DuckingParam{-20.0, 0.5, 0.5, 2, 5});
    DuckingParam params;
    ASSERT_TRUE(set.Undo());
    ASSERT_TRUE(voice->GetDuckedBusInfo(music->GetGuid(), params));
    EXPECT_EQ(params.Volume, -20.0);
    ASSERT_TRUE(set.Redo());
    ASSERT_TRUE(voice->GetDuckedBusInfo(music->GetGuid(), params));
    EXPECT_EQ(params.Volume, -6.0);

    BusDuckingBusUndo_AddRemoveDuckingBus added(voice.Get(), music->GetGuid(), params, true);
    ASSERT_TRUE(added.Undo());
    EXPECT_FALSE(voice->GetDuckedBusInfo(music->GetGuid(), params));
    ASSERT_TRUE(added.Redo());
    EXPECT_TRUE(voice->GetDuckedBusInfo(music->GetGuid(), params));
    // Once the ducked bus is gone, so is the entry: nothing to swap.
    ASSERT_TRUE(music->Delete());
    EXPECT_FALSE(set.Undo());
}
