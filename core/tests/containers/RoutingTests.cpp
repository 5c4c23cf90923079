// The output-bus and send layers: notifications of routing changes, re-routing when a bus goes
// or cannot be found, repairs after loading, and copying of routing settings.
#include <gtest/gtest.h>

#include "base/system/CreateGuid.h"
#include "common/MixinTestClasses.h"
#include "core/objects/containers/node/RoutingCore.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"

namespace
{
const GUID kRoutingP1 = ktest::MakeGuid(0x1001);
const GUID kRoutingP2 = ktest::MakeGuid(0x1002);
const ROString kOutputBusName("OutputBus");

PropertyDescriptor RoutingKey(const char* in_szName, const GUID& in_platform = GUID{})
{
    return PropertyDescriptor(in_platform, ROString(in_szName));
}

template <class C>
void DeclareRouting(mtest::TestClasses& io_classes)
{
    const std::uint32_t id = mtest::ClassIdOf<C::kType>();
    for (const char* flag : {"OverrideOutput", "OverrideUserAuxSends", "OverrideGameAuxSends", "OverrideEarlyReflections",
                             "OverrideAttachableMixerInput", "UseGameAuxSends", "OverrideColor"})
        io_classes.Declare(id, std::string("<Property Name=\"") + flag +
                                   "\" Type=\"bool\"><DefaultValue>false</DefaultValue></Property>");
    for (const char* level : {"OutputBusVolume", "UserAuxSendVolume0", "UserAuxSendVolume1", "UserAuxSendVolume2",
                              "UserAuxSendVolume3", "ReflectionsVolume", "GameAuxSendVolume"})
        io_classes.Declare(id, std::string("<Property Name=\"") + level +
                                   "\" Type=\"Real64\" SupportLink=\"true\"><DefaultValue>0</DefaultValue></Property>");
    for (const char* reference : {"OutputBus", "UserAuxSend0", "UserAuxSend1", "UserAuxSend2", "UserAuxSend3",
                                  "ReflectionsAuxSend"})
        io_classes.Declare(id, std::string("<Reference Name=\"") + reference + "\" SupportLink=\"true\"/>");
}

// Test classes with their type as a constant, for the declarations.
struct Sound : mtest::TestSound
{
    static constexpr ZObjectType kType = ZObjectType_Sound;
    using mtest::TestSound::TestSound;
};
struct ActorMixer : mtest::TestActorMixer
{
    static constexpr ZObjectType kType = ZObjectType_ActorMixer;
    using mtest::TestActorMixer::TestActorMixer;
};

class BusMixing : public IBusMixing
{
public:
    bool HasMixerPlugin(const IZObject* in_pBus, const GUID&) const override { return in_pBus == m_pMixerBus; }
    const IZObject* m_pMixerBus = nullptr;

private:
    KernelSeam<IBusMixing>::Scoped m_slot{*this};
};

class Routing : public ktest::KernelFixture
{
protected:
    Routing()
    {
        DeclareRouting<Sound>(m_classes);
        DeclareRouting<ActorMixer>(m_classes);
        m_env.m_platforms = {kRoutingP1, kRoutingP2};
        m_pNotify->Register(BusNotify::rosBus, NotifyHandler(this, &Routing::OnBus));
        m_parent = Make<ActorMixer>(L"Parent");
        m_sound = Make<Sound>(L"Door");
        m_parent->AddChild(m_sound.Get());
    }

    void OnBus(CNotifyItemBase* in_pItem)
    {
        const auto* pRouting = dynamic_cast<const BusNotify::BusNotifRoutingChangedParam*>(in_pItem->GetPayload());
        ASSERT_NE(pRouting, nullptr);
        std::string line = std::string(in_pItem->GetName().c_str()) + " " + ktest::Utf8(pRouting->m_pObject->GetName());
        if (const auto* pSend = dynamic_cast<const BusNotify::AuxBusSendChangedParam*>(pRouting))
            line += " " + std::to_string(pSend->m_slot);
        line += " " + std::to_string(pRouting->m_busId.Data1);
        m_bus.push_back(line);
    }
    bool Set(IZObject* in_pObject, const char* in_szName, bool in_bValue)
    {
        return in_pObject->SetValue(RoutingKey(in_szName), za::Variant(in_bValue));
    }
    void Refer(IZObject* in_pObject, const PropertyDescriptor& in_key, const GUID& in_target)
    {
        in_pObject->SetReference(in_key, in_target, CStdStr<wchar_t>());
    }

    mtest::TestClasses m_classes;
    mtest::TestProjectRouting m_project;
    CSmartPtr<ActorMixer> m_parent;
    CSmartPtr<Sound> m_sound;
    std::vector<std::string> m_bus;
};
} // namespace

TEST_F(Routing, SendOverrideChangesPostEachSlotWithItsPreviousBus)
{
    Refer(m_parent.Get(), RoutingKey("UserAuxSend0"), ktest::MakeGuid(10));
    Refer(m_parent.Get(), RoutingKey("UserAuxSend2"), ktest::MakeGuid(12));
    m_bus.clear();

    EXPECT_FALSE(Set(m_sound.Get(), "OverrideUserAuxSends", false));
    EXPECT_TRUE(m_bus.empty()) << "an unchanged value posts nothing";
    ASSERT_TRUE(Set(m_sound.Get(), "OverrideUserAuxSends", true));
    EXPECT_EQ(m_bus, (std::vector<std::string>{"AuxBusSendChanged Door 0 10", "AuxBusSendChanged Door 1 0",
                                               "AuxBusSendChanged Door 2 12", "AuxBusSendChanged Door 3 0"}));

    m_bus.clear();
    Refer(m_sound.Get(), RoutingKey("UserAuxSend2"), ktest::MakeGuid(22));
    Refer(m_sound.Get(), RoutingKey("UserAuxSend2"), ktest::MakeGuid(23));
    EXPECT_EQ(m_bus, (std::vector<std::string>{"AuxBusSendChanged Door 2 0", "AuxBusSendChanged Door 2 22"}));

    m_bus.clear();
    Refer(m_parent.Get(), RoutingKey("ReflectionsAuxSend"), ktest::MakeGuid(30));
    ASSERT_TRUE(Set(m_sound.Get(), "OverrideEarlyReflections", true));
    EXPECT_EQ(m_bus, (std::vector<std::string>{"ReflectionsAuxBusChanged Parent 0 0",
                                               "ReflectionsAuxBusChanged Door 0 30"}));
}

TEST_F(Routing, OutputChangesPostTheBusInEffectBeforeAndFlagsPostNothingWhileLoading)
{
    Refer(m_parent.Get(), RoutingKey("OutputBus"), ktest::MakeGuid(40));
    Refer(m_sound.Get(), RoutingKey("OutputBus"), ktest::MakeGuid(41));
    m_bus.clear();
    ASSERT_TRUE(Set(m_sound.Get(), "OverrideOutput", true));
    EXPECT_EQ(m_bus, std::vector<std::string>{"ObjectRoutingChanged Door 40"});

    m_bus.clear();
    m_sound->PushStateFlags(IPropertySet::State_Loading);
    Set(m_sound.Get(), "OverrideOutput", false);
    Set(m_sound.Get(), "OverrideUserAuxSends", true);
    EXPECT_TRUE(m_bus.empty());
    // A reference changed while loading (a repair) is still announced.
    Refer(m_sound.Get(), RoutingKey("OutputBus"), ktest::MakeGuid(42));
    m_sound->PopStateFlags(IPropertySet::State_Loading);
    EXPECT_EQ(m_bus, std::vector<std::string>{"ObjectRoutingChanged Door 41"});

    m_bus.clear();
    m_sound->PushStateFlags(IPropertySet::State_NotificationsOff);
    Refer(m_sound.Get(), RoutingKey("OutputBus"), ktest::MakeGuid(43));
    m_sound->PopStateFlags(IPropertySet::State_NotificationsOff);
    EXPECT_TRUE(m_bus.empty());
}

TEST_F(Routing, RemovedOutputBusRoutesToItsParentBusElseToTheMasterBus)
{
    CSmartPtr<mtest::TestBus> master = Make<mtest::TestBus>(L"Master");
    CSmartPtr<mtest::TestBus> music = Make<mtest::TestBus>(L"Music");
    CSmartPtr<mtest::TestBus> loose = Make<mtest::TestBus>(L"Loose");
    CSmartPtr<IZObject> folder = CreateWorkUnit(L"Busses", ZObjectCategories::MasterMixerHierarchy);
    master->AddChild(music.Get());
    folder->AddChild(loose.Get());

    Refer(m_sound.Get(), RoutingKey("OutputBus", kRoutingP1), music->GetGuid());
    m_sound->ClearReference(m_sound->Own(RoutingKey("OutputBus", kRoutingP1)));
    EXPECT_EQ(RoutingCore::ReferenceTarget(m_sound.Get(), RoutingKey("OutputBus", kRoutingP1)), master->GetGuid());

    Refer(m_sound.Get(), RoutingKey("OutputBus"), loose->GetGuid());
    m_sound->ClearReference(m_sound->Own(RoutingKey("OutputBus")));
    EXPECT_EQ(RoutingCore::ReferenceTarget(m_sound.Get(), RoutingKey("OutputBus")), RoutingCore::DefaultMasterAudioBus());

    // A bus without any parent: the master bus too, never a reference to nothing.
    Refer(m_sound.Get(), RoutingKey("OutputBus", kRoutingP2), master->GetGuid());
    m_sound->ClearReference(m_sound->Own(RoutingKey("OutputBus", kRoutingP2)));
    EXPECT_EQ(RoutingCore::ReferenceTarget(m_sound.Get(), RoutingKey("OutputBus", kRoutingP2)),
              RoutingCore::DefaultMasterAudioBus());

    // Any other reference is cleared.
    Refer(m_sound.Get(), RoutingKey("UserAuxSend1"), music->GetGuid());
    m_sound->ClearReference(m_sound->Own(RoutingKey("UserAuxSend1")));
    EXPECT_EQ(RoutingCore::ReferenceTarget(m_sound.Get(), RoutingKey("UserAuxSend1")), GUID{});
}

TEST_F(Routing, UnresolvedOutputBusGoesToTheDefaultBusWithoutLogAndOthersAreLoggedAndCleared)
{
    Refer(m_sound.Get(), RoutingKey("OutputBus"), ktest::MakeGuid(50));
    m_sound->OnReferenceNotFound(m_sound->Own(RoutingKey("OutputBus")));
    EXPECT_EQ(RoutingCore::ReferenceTarget(m_sound.Get(), RoutingKey("OutputBus")), m_project.m_defaultBus);
    EXPECT_TRUE(m_env.m_log.empty());

    Refer(m_sound.Get(), RoutingKey("UserAuxSend3"), ktest::MakeGuid(51));
    m_sound->OnReferenceNotFound(m_sound->Own(RoutingKey("UserAuxSend3")));
    EXPECT_EQ(RoutingCore::ReferenceTarget(m_sound.Get(), RoutingKey("UserAuxSend3")), GUID{});
    EXPECT_EQ(m_env.m_log.size(), 1u);
}

TEST_F(Routing, NewObjectRoutesToTheDefaultBusAndLoadingRepairsEmptyOutputBusses)
{
    m_sound->FireCreated();
    EXPECT_EQ(RoutingCore::ReferenceTarget(m_sound.Get(), RoutingKey("OutputBus")), m_project.m_defaultBus);
    EXPECT_TRUE(m_bus.empty()) << "set quietly";

    // Loaded with an empty shared bus and a platform unlinked to no bus.
    m_sound->m_refs.clear();
    m_sound->SetReferenceLinked(RoutingKey("OutputBus", kRoutingP2), false, GUID{}, CStdStr<wchar_t>());
    m_sound->PushStateFlags(IPropertySet::State_Loading);
    m_sound->PopStateFlags(IPropertySet::State_Loading);
    EXPECT_EQ(RoutingCore::ReferenceTarget(m_sound.Get(), RoutingKey("OutputBus")), m_project.m_defaultBus);
    EXPECT_TRUE(m_sound->IsReferenceLinked(RoutingKey("OutputBus", kRoutingP2))) << "linked back, so it uses the shared bus";
    EXPECT_EQ(RoutingCore::ReferenceTarget(m_sound.Get(), RoutingKey("OutputBus", kRoutingP2)), m_project.m_defaultBus);
    ASSERT_EQ(m_env.m_log.size(), 2u);
    EXPECT_NE(m_env.m_log[0].find("(Not Specified)"), std::string::npos) << m_env.m_log[0];

    // Without a default bus in the project settings the master audio bus is the default.
    m_project.m_defaultBus = GUID{};
    CSmartPtr<Sound> fresh = Make<Sound>(L"Fresh");
    fresh->FireCreated();
    EXPECT_EQ(RoutingCore::ReferenceTarget(fresh.Get(), RoutingKey("OutputBus")),
              (GUID{0x1514A4D8, 0x1DA6, 0x412A, {0xA1, 0x7E, 0x75, 0xCA, 0x0C, 0x21, 0x49, 0xF3}}));
}

TEST_F(Routing, CopyingPropertiesReplacesEveryUserSendOfTheTarget)
{
    CSmartPtr<Sound> target = Make<Sound>(L"Bell");
    Refer(m_sound.Get(), RoutingKey("UserAuxSend1"), ktest::MakeGuid(61));
    Refer(m_sound.Get(), RoutingKey("OutputBus"), ktest::MakeGuid(62));
    for (const char* send : {"UserAuxSend0", "UserAuxSend1", "UserAuxSend2", "UserAuxSend3"})
        Refer(target.Get(), RoutingKey(send), ktest::MakeGuid(70));
    m_sound->SetValue(RoutingKey("UserAuxSendVolume1"), za::Variant(-6.0));

    ASSERT_TRUE(m_sound->CopyPropertiesTo(target.Get()));
    EXPECT_EQ(RoutingCore::ReferenceTarget(target.Get(), RoutingKey("UserAuxSend0")), GUID{});
    EXPECT_EQ(RoutingCore::ReferenceTarget(target.Get(), RoutingKey("UserAuxSend1")), ktest::MakeGuid(61));
    EXPECT_EQ(RoutingCore::ReferenceTarget(target.Get(), RoutingKey("UserAuxSend3")), GUID{});
    EXPECT_EQ(RoutingCore::ReferenceTarget(target.Get(), RoutingKey("OutputBus")), ktest::MakeGuid(62));
    za::Variant volume;
    target->GetValue(RoutingKey("UserAuxSendVolume1"), volume);
    EXPECT_EQ(volume, za::Variant(-6.0));

    // The settings a child takes from its parent go to the other object; its own group stays.
    CSmartPtr<Sound> other = Make<Sound>(L"Other");
    Refer(m_parent.Get(), RoutingKey("OutputBus"), ktest::MakeGuid(80));
    Refer(m_parent.Get(), RoutingKey("UserAuxSend2"), ktest::MakeGuid(81));
    m_parent->SetValue(RoutingKey("UserAuxSendVolume2"), za::Variant(-3.0));
    m_parent->SetValue(RoutingKey("GameAuxSendVolume"), za::Variant(-9.0));
    Set(m_sound.Get(), "OverrideEarlyReflections", true);
    Refer(m_sound.Get(), RoutingKey("ReflectionsAuxSend"), ktest::MakeGuid(82));
    m_sound->CopyOverrides(ROString(), other.Get());
    EXPECT_EQ(RoutingCore::ReferenceTarget(other.Get(), RoutingKey("OutputBus")), ktest::MakeGuid(80));
    EXPECT_EQ(RoutingCore::ReferenceTarget(other.Get(), RoutingKey("UserAuxSend2")), ktest::MakeGuid(81));
    EXPECT_EQ(RoutingCore::ReferenceTarget(other.Get(), RoutingKey("ReflectionsAuxSend")), GUID{});
    other->GetValue(RoutingKey("UserAuxSendVolume2"), volume);
    EXPECT_EQ(volume, za::Variant(-3.0));
    other->GetValue(RoutingKey("GameAuxSendVolume"), volume);
    EXPECT_EQ(volume, za::Variant(-9.0));
}

TEST_F(Routing, ReferencesAreInEffectWhereTheObjectIsItsOwnSourceAndMixerInputReadsOnlyWithAMixer)
{
    Refer(m_sound.Get(), RoutingKey("OutputBus"), ktest::MakeGuid(90));
    IObjectReference* pOutput = m_sound->Own(RoutingKey("OutputBus"));
    EXPECT_FALSE(m_sound->IsReferenceInEffect(pOutput)) << "the parent decides";
    Set(m_sound.Get(), "OverrideOutput", true);
    EXPECT_TRUE(m_sound->IsReferenceInEffect(pOutput));

    BusMixing mixing;
    CSmartPtr<mtest::TestBus> bus = Make<mtest::TestBus>(L"Bus");
    Refer(m_sound.Get(), RoutingKey("OutputBus"), bus->GetGuid());
    za::Variant value;
    EXPECT_FALSE(m_sound->GetValue(RoutingKey("OverrideAttachableMixerInput"), value));
    mixing.m_pMixerBus = bus.Get();
    EXPECT_TRUE(m_sound->GetValue(RoutingKey("OverrideAttachableMixerInput"), value));
}
