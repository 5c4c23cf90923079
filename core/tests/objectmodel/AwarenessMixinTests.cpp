// The game-parameter, modifier and state layers on objects of a class composed from them:
// adding, removing, undoing, copying and deleting what they hold.
#include <gtest/gtest.h>

#include "base/system/CreateGuid.h"
#include "common/MixinTestClasses.h"
#include "core/objects/music/MusicSyncTypeNames.h"
#include "core/repository/undo/UndoMgr.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"

namespace
{
const ROString kVolume("Volume");
const ROString kPitch("Pitch");
const ROString kMute("Mute");
const GUID kP1 = ktest::MakeGuid(0x1001);
const GUID kP2 = ktest::MakeGuid(0x1002);

class Awareness : public ktest::KernelFixture
{
protected:
    Awareness()
    {
        const std::uint32_t sound = mtest::ClassIdOf<ZObjectType_Sound>();
        m_classes.Declare(sound, R"(<Property Name="Volume" Type="Real64" SupportRTPCType="Additive" SupportLink="true"
            SupportModifier="true"><DefaultValue>0</DefaultValue></Property>)");
        m_classes.Declare(sound, R"(<Property Name="Pitch" Type="int32" SupportRTPCType="Exclusive" SupportLink="true"
            SupportModifier="true"><DefaultValue>0</DefaultValue></Property>)");
        m_classes.Declare(sound, R"(<Property Name="Mute" Type="bool"><DefaultValue>false</DefaultValue></Property>)");
        const std::uint32_t modifier = mtest::ClassIdOf<ZObjectType_Modifier>();
        m_classes.Declare(modifier, R"(<Property Name="Enabled" Type="bool"><DefaultValue>true</DefaultValue></Property>)");
        m_classes.Declare(modifier, R"(<Property Name="Min" Type="Real64"><DefaultValue>0</DefaultValue></Property>)");
        m_classes.Declare(modifier, R"(<Property Name="Max" Type="Real64"><DefaultValue>0</DefaultValue></Property>)");
        m_env.m_platforms = {kP1, kP2};
        UndoMgr::Hooks hooks;
        hooks.tickCount = [this] { return m_uNow += 1000; };
        m_pUndo = new UndoMgr(hooks);
        m_pNotify->Register(RTPCNotify::rosParamControlNotif, NotifyHandler(this, &Awareness::OnControlUsage));
    }
    ~Awareness() override { m_pUndo->Destroy(); }

    // A registered object of a test class.
    template <class C>
    CSmartPtr<C> Make(const wchar_t* in_pszName, std::uint32_t in_creationFlags = 0)
    {
        CSmartPtr<C> object;
        object.Attach(new C(in_creationFlags));
        object->SetGuid(za::CreateGuid());
        object->SetName(in_pszName);
        m_pRepository->RegisterObject(object.Get());
        return object;
    }
    CSmartPtr<mtest::TestParamControl> Control()
    {
        CSmartPtr<mtest::TestParamControl> control;
        control.Attach(new mtest::TestParamControl());
        control->SetGuid(za::CreateGuid());
        m_pRepository->RegisterObject(control.Get());
        return control;
    }
    std::vector<std::string> UndoNames() { return ktest::UndoNamesOf(*m_pUndo); }
    // How many project-load log lines hold the text.
    int Logged(const std::string& in_text) const
    {
        int count = 0;
        for (const std::string& line : m_env.m_log)
            count += line.find(in_text) != std::string::npos ? 1 : 0;
        return count;
    }
    void OnControlUsage(CNotifyItemBase* in_pItem)
    {
        const auto* pParam = dynamic_cast<const RTPCNotify::ZParamControlUsageChangedParam*>(in_pItem->GetPayload());
        ASSERT_NE(pParam, nullptr);
        m_usage.push_back(std::string(pParam->m_newProperty.empty() ? "unbound " : "bound ") +
                          (pParam->m_newProperty.empty() ? pParam->m_oldProperty : pParam->m_newProperty).c_str());
    }
    // Records the reasons the property sinks of one platform receive.
    void Listen(IZObject* in_pObject, const ROString& in_name)
    {
        in_pObject->AddPropertySink(PropertyDescriptor(kP1, in_name), IPropertySet::PropertySink(this, &Awareness::OnProperty),
                                    false);
    }
    void OnProperty(const IPropertySet::PropertyChangeInfo* in_pInfo) { m_reasons.push_back(in_pInfo->reason); }

    mtest::TestClasses m_classes;
    std::uint32_t m_uNow = 5000;
    UndoMgr* m_pUndo = nullptr;
    std::vector<std::string> m_usage;
    std::vector<std::int32_t> m_reasons;
};
} // namespace

TEST_F(Awareness, ParamControlIsRefusedWhereThePropertyCannotTakeIt)
{
    CSmartPtr<mtest::TestSound> sound = Make<mtest::TestSound>(L"Door");
    CSmartPtr<mtest::TestSound> other = Make<mtest::TestSound>(L"Bell");
    CSmartPtr<mtest::TestParamControl> control = Control();

    EXPECT_FALSE(sound->AddParamControl(kVolume, nullptr));
    EXPECT_FALSE(sound->AddParamControl(ROString("Undeclared"), control.Get()));
    EXPECT_FALSE(sound->AddParamControl(kMute, control.Get())) << "declared without game-parameter support";
    ASSERT_TRUE(sound->AddParamControl(kPitch, control.Get()));
    EXPECT_FALSE(sound->AddParamControl(kPitch, control.Get())) << "already owned, by this object too";
    EXPECT_FALSE(other->AddParamControl(kVolume, control.Get())) << "owned by another object";

    // An exclusive property takes one control; while loading the second is logged.
    sound->PushStateFlags(IPropertySet::State_Loading);
    EXPECT_FALSE(sound->AddParamControl(kPitch, Control().Get()));
    sound->PopStateFlags(IPropertySet::State_Loading);
    EXPECT_EQ(Logged("multiple RTPCs on property 'Pitch'"), 1);
    // An additive property takes several.
    EXPECT_TRUE(sound->AddParamControl(kVolume, Control().Get()));
    EXPECT_TRUE(sound->AddParamControl(kVolume, Control().Get()));
    std::vector<GUID> guids;
    EXPECT_TRUE(sound->GetPropertyParamControls(kVolume, guids));
    EXPECT_EQ(guids.size(), 2u);
}

TEST_F(Awareness, AddingAndRemovingAControlTellsSinksAndUsersAndUndoes)
{
    CSmartPtr<mtest::TestSound> sound = Make<mtest::TestSound>(L"Door");
    CSmartPtr<mtest::TestParamControl> control = Control();
    Listen(sound.Get(), kVolume);
    m_pUndo->Clear();

    ASSERT_TRUE(sound->AddParamControl(kVolume, control.Get()));
    EXPECT_EQ(control->GetOwner(), sound.Get());
    EXPECT_EQ(control->GetPropertyName(), kVolume);
    EXPECT_EQ(m_reasons, std::vector<std::int32_t>{16});
    EXPECT_EQ(m_usage, std::vector<std::string>{"bound Volume"});
    EXPECT_EQ(UndoNames(), std::vector<std::string>{"Change RTPC Assignment"});

    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(control->GetOwner(), nullptr);
    EXPECT_TRUE(control->GetPropertyName().empty());
    std::vector<GUID> guids;
    EXPECT_FALSE(sound->GetAllParamControls(guids));
    ASSERT_TRUE(m_pUndo->Redo(1));
    EXPECT_EQ(control->GetOwner(), sound.Get());

    EXPECT_FALSE(sound->RemoveParamControl(kPitch, control.Get())) << "not under that name";
    ASSERT_TRUE(sound->RemoveParamControl(kVolume, control.Get()));
    EXPECT_EQ(m_usage.back(), "unbound Volume");
    IParamControlAware::ParamControlMap table;
    EXPECT_FALSE(sound->GetParamControls(table));
}

// A control deleting itself removes itself under its own property name, which leaving clears:
// users and the property's sinks must still hear which property lost it.
TEST_F(Awareness, AControlRemovedUnderItsOwnNameStillNamesThePropertyItLeft)
{
    CSmartPtr<mtest::TestSound> sound = Make<mtest::TestSound>(L"Door");
    CSmartPtr<mtest::TestParamControl> control = Control();
    Listen(sound.Get(), kVolume);
    ASSERT_TRUE(sound->AddParamControl(kVolume, control.Get()));
    m_reasons.clear();

    ASSERT_TRUE(sound->RemoveParamControl(control->m_property, control.Get()));
    EXPECT_TRUE(control->GetPropertyName().empty());
    EXPECT_EQ(m_usage.back(), "unbound Volume");
    EXPECT_EQ(m_reasons, std::vector<std::int32_t>{16});
}

TEST_F(Awareness, ControlsOfAPropertyKeepGuidByteOrderAndAGuidAlreadyHeldIsRefused)
{
    CSmartPtr<mtest::TestSound> sound = Make<mtest::TestSound>(L"Door");
    const auto controlWithGuid = [](const GUID& in_guid) {
        CSmartPtr<mtest::TestParamControl> control;
        control.Attach(new mtest::TestParamControl());
        control->SetGuid(in_guid);
        return control;
    };
    // 0xFF sorts after 0x100: the first stored byte decides, not the number.
    const GUID low = ktest::MakeGuid(0xFF), high = ktest::MakeGuid(0x100);
    CSmartPtr<mtest::TestParamControl> first = controlWithGuid(low), second = controlWithGuid(high);
    ASSERT_TRUE(sound->AddParamControl(kVolume, first.Get()));
    ASSERT_TRUE(sound->AddParamControl(kVolume, second.Get()));
    std::vector<GUID> guids;
    sound->GetPropertyParamControls(kVolume, guids);
    EXPECT_EQ(guids, (std::vector<GUID>{high, low}));

    m_usage.clear();
    m_pUndo->Clear();
    CSmartPtr<mtest::TestParamControl> twin = controlWithGuid(low);
    EXPECT_FALSE(sound->AddParamControl(kVolume, twin.Get()));
    EXPECT_EQ(twin->GetOwner(), nullptr);
    EXPECT_TRUE(twin->GetPropertyName().empty());
    EXPECT_TRUE(m_usage.empty());
    EXPECT_TRUE(UndoNames().empty());
    guids.clear();
    sound->GetPropertyParamControls(kVolume, guids);
    EXPECT_EQ(guids.size(), 2u);
}

TEST_F(Awareness, TableListsPropertiesInMapOrderAndDropsAPropertyWithItsLastControl)
{
    CSmartPtr<mtest::TestSound> sound = Make<mtest::TestSound>(L"Door");
    std::vector<CSmartPtr<mtest::TestParamControl>> volume;
    for (int byte : {0x30, 0x10, 0x20})
    {
        volume.push_back(Control());
        volume.back()->SetGuid(ktest::MakeGuid(byte));
    }
    CSmartPtr<mtest::TestParamControl> pitch = Control();
    ASSERT_TRUE(sound->AddParamControl(kVolume, volume[0].Get()));
    ASSERT_TRUE(sound->AddParamControl(kPitch, pitch.Get()));
    ASSERT_TRUE(sound->AddParamControl(kVolume, volume[1].Get()));
    ASSERT_TRUE(sound->AddParamControl(kVolume, volume[2].Get()));

    IParamControlAware::ParamControlMap expected;
    expected[kPitch].insert(CSmartPtr<IZParamControl>(pitch.Get()));
    for (const auto& control : volume)
        expected[kVolume].insert(CSmartPtr<IZParamControl>(control.Get()));
    IParamControlAware::ParamControlMap table;
    ASSERT_TRUE(sound->GetParamControls(table));
    EXPECT_EQ(table, expected);
    std::vector<GUID> all, wanted;
    for (const auto& [name, controls] : expected)
        for (const auto& control : controls)
            wanted.push_back(control->GetGuid());
    ASSERT_TRUE(sound->GetAllParamControls(all));
    EXPECT_EQ(all, wanted);

    ASSERT_TRUE(sound->RemoveParamControl(kVolume, volume[2].Get()));
    ASSERT_TRUE(sound->RemoveParamControl(kPitch, pitch.Get()));
    std::vector<GUID> left;
    sound->GetPropertyParamControls(kVolume, left);
    EXPECT_EQ(left, (std::vector<GUID>{ktest::MakeGuid(0x10), ktest::MakeGuid(0x30)}));
    ASSERT_TRUE(sound->GetParamControls(table));
    EXPECT_EQ(table.count(kPitch), 0u);
    EXPECT_EQ(table.size(), 1u);
}

TEST_F(Awareness, ModifierIsKeptPerPropertyAndPlatformAndNullRemovesIt)
{
    CSmartPtr<mtest::TestSound> sound = Make<mtest::TestSound>(L"Door");
    CSmartPtr<IZObject> first = Create(ZObjectType_Modifier);
    CSmartPtr<IZObject> second = Create(ZObjectType_Modifier);
    auto* pFirst = dynamic_cast<IZModifier*>(first.Get());
    auto* pSecond = dynamic_cast<IZModifier*>(second.Get());
    const PropertyDescriptor shared(GUID{}, kVolume);

    EXPECT_FALSE(sound->AddModifier(PropertyDescriptor(GUID{}, ROString("Undeclared")), pFirst, false));
    ASSERT_TRUE(sound->AddModifier(shared, pFirst, false));
    EXPECT_EQ(pFirst->GetOwnerId(), sound->GetGuid());
    EXPECT_EQ(pFirst->GetTargetDescriptor(), shared);
    EXPECT_EQ(sound->GetModifier(shared, true), pFirst);

    // Extras at load are turned away, logged once each and leave the repository.
    ASSERT_TRUE(sound->SetLinked(PropertyDescriptor(kP1, kVolume), false));
    CSmartPtr<IZObject> own(sound->GetModifier(PropertyDescriptor(kP1, kVolume), true));
    ASSERT_NE(own, nullptr);
    CSmartPtr<IZObject> third = Create(ZObjectType_Modifier);
    CSmartPtr<IZObject> ownExtra = Create(ZObjectType_Modifier);
    sound->PushStateFlags(IPropertySet::State_Loading);
    EXPECT_FALSE(sound->AddModifier(shared, pSecond, false));
    EXPECT_FALSE(sound->AddModifier(shared, dynamic_cast<IZModifier*>(third.Get()), false));
    EXPECT_FALSE(
        sound->AddModifier(PropertyDescriptor(kP1, kVolume), dynamic_cast<IZModifier*>(ownExtra.Get()), false));
    sound->PopStateFlags(IPropertySet::State_Loading);
    EXPECT_EQ(sound->GetModifier(shared, true), pFirst) << "the first stays";
    EXPECT_EQ(Logged("had multiple Randomizers on property 'Volume'. The extra"), 2);
    EXPECT_EQ(Logged("had multiple Randomizers on property 'Volume' for platform"), 1);
    for (IZObject* pExtra : {second.Get(), third.Get(), ownExtra.Get()})
        EXPECT_FALSE(m_pRepository->ObjectExists(pExtra->GetGuid()));
    EXPECT_TRUE(m_pRepository->ObjectExists(own->GetGuid()));

    // A disabled modifier counts as absent unless asked for.
    pFirst->SetEnabled(false);
    EXPECT_EQ(sound->GetModifier(shared, false), nullptr);
    EXPECT_EQ(sound->GetModifier(shared, true), pFirst);

    // Removal goes through although an entry exists.
    ASSERT_TRUE(sound->AddModifier(shared, nullptr, false));
    EXPECT_EQ(sound->GetModifier(shared, true), nullptr);
    IModifierAware::ModifierTable table;
    EXPECT_TRUE(sound->GetModifiers(table));
    ASSERT_TRUE(sound->AddModifier(PropertyDescriptor(kP1, kVolume), nullptr, false));
    EXPECT_FALSE(sound->GetModifiers(table)) << "the last one removed takes the property with it";
    EXPECT_TRUE(table.empty());
}

TEST_F(Awareness, ModifierConnectionsNotifyWhetherOrNotTheyChangeTheTable)
{
    CSmartPtr<mtest::TestSound> sound = Make<mtest::TestSound>(L"Door");
    IZModifier* pFirst = sound->GetOrCreateModifier(PropertyDescriptor(GUID{}, kVolume));
    ASSERT_NE(pFirst, nullptr);
    CSmartPtr<IZObject> extra = Create(ZObjectType_Modifier);
    Listen(sound.Get(), kVolume);
    m_pUndo->Clear();

    struct Case
    {
        const char* what;
        PropertyDescriptor desc;
        IZModifier* pModifier;
        bool bNotify;
        bool bAnswer;
        std::vector<std::int32_t> reasons;
    };
    const Case cases[] = {
        {"an occupied slot keeps its modifier and refuses the other", PropertyDescriptor(GUID{}, kVolume),
         dynamic_cast<IZModifier*>(extra.Get()), true, false, {}},
        {"removing what is not there", PropertyDescriptor(kP1, kPitch), nullptr, true, true, {}},
        {"removing what is not there, silently", PropertyDescriptor(kP1, kVolume), nullptr, false, true, {}},
        {"removing what is not there, aloud", PropertyDescriptor(kP1, kVolume), nullptr, true, true, {4}},
        {"an undeclared property", PropertyDescriptor(kP1, ROString("Undeclared")), nullptr, true, false, {}},
    };
    for (const Case& c : cases)
    {
        m_reasons.clear();
        EXPECT_EQ(sound->AddModifier(c.desc, c.pModifier, c.bNotify), c.bAnswer) << c.what;
        EXPECT_EQ(m_reasons, c.reasons) << c.what;
    }
    EXPECT_EQ(sound->GetModifier(PropertyDescriptor(GUID{}, kVolume), true), pFirst);
    EXPECT_TRUE(UndoNames().empty()) << "nothing changed";
}

TEST_F(Awareness, NoModifierIsLeftForAnUndeclaredProperty)
{
    for (const std::uint32_t flags : {0u, 1u}) // an ordinary and a temporary object
    {
        CSmartPtr<mtest::TestSound> sound = Make<mtest::TestSound>(L"Door", flags);
        m_pUndo->Clear();
        EXPECT_EQ(sound->GetOrCreateModifier(PropertyDescriptor(GUID{}, ROString("Undeclared"))), nullptr);
        IModifierAware::ModifierTable table;
        EXPECT_FALSE(sound->GetModifiers(table));
        int live = 0;
        m_pRepository->ForEachObjectOfTypeWithTemporary(ZObjectType_Modifier, [&](IZObject* pObject) {
            live += pObject->IsDeleted() ? 0 : 1;
        });
        EXPECT_EQ(live, 0) << "flags " << flags;
        EXPECT_TRUE(UndoNames().empty());
    }
}

TEST_F(Awareness, CreatedModifierIsSharedForLinkedPlatformsAndConnectionUndoes)
{
    CSmartPtr<mtest::TestSound> sound = Make<mtest::TestSound>(L"Door");
    Listen(sound.Get(), kVolume);
    m_pUndo->Clear();
    IZModifier* pModifier = sound->GetOrCreateModifier(PropertyDescriptor(kP1, kVolume));
    ASSERT_NE(pModifier, nullptr);
    EXPECT_EQ(pModifier->GetType(), ZObjectType_Modifier);
    EXPECT_EQ(pModifier->GetTargetDescriptor().platform, GUID{}) << "the platform is linked";
    EXPECT_EQ(sound->GetOrCreateModifier(PropertyDescriptor(GUID{}, kVolume)), pModifier);
    EXPECT_EQ(m_reasons, std::vector<std::int32_t>{4});

    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(sound->GetModifier(PropertyDescriptor(GUID{}, kVolume), true), nullptr);
    ASSERT_TRUE(m_pUndo->Redo(1));
    EXPECT_NE(sound->GetModifier(PropertyDescriptor(GUID{}, kVolume), true), nullptr);

    // A platform entry loaded while the platform is linked is not the one in use.
    CSmartPtr<IZObject> stray = Create(ZObjectType_Modifier);
    ASSERT_TRUE(sound->AddModifier(PropertyDescriptor(kP1, kVolume), dynamic_cast<IZModifier*>(stray.Get()), false));
    EXPECT_EQ(sound->GetOrCreateModifier(PropertyDescriptor(kP1, kVolume)),
              sound->GetModifier(PropertyDescriptor(kP1, kVolume), true));
    EXPECT_EQ(sound->GetModifier(PropertyDescriptor(kP1, kVolume), true), pModifier);
}

TEST_F(Awareness, LinkingAPlatformKeepsModifiersInStep)
{
    const GUID kP3 = ktest::MakeGuid(0x1003);
    m_env.m_platforms = {kP1, kP2, kP3};
    CSmartPtr<mtest::TestSound> sound = Make<mtest::TestSound>(L"Door");
    const PropertyDescriptor shared(GUID{}, kVolume), p1(kP1, kVolume), p2(kP2, kVolume), p3(kP3, kVolume);
    IZModifier* pShared = sound->GetOrCreateModifier(shared);
    ASSERT_NE(pShared, nullptr);
    pShared->SetValue(PropertyDescriptor(GUID{}, ROString("Max")), za::Variant(5.0));

    // Unlinking one platform while the other uses the shared modifier: a copy of its own.
    ASSERT_TRUE(sound->SetLinked(p1, false));
    CSmartPtr<IZObject> own(sound->GetModifier(p1, true));
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own.Get(), pShared);
    za::Variant max;
    EXPECT_TRUE(own->GetValue(PropertyDescriptor(GUID{}, ROString("Max")), max));
    EXPECT_EQ(max, za::Variant(5.0));
    EXPECT_EQ(sound->GetModifier(p3, true), pShared) << "a linked platform uses the shared one";
    // Linking it back while the others still use the shared one: its own goes, in one step.
    m_pUndo->Clear();
    ASSERT_TRUE(sound->SetLinked(p1, true));
    EXPECT_EQ(sound->GetModifier(p1, true), pShared);
    EXPECT_TRUE(own->IsDeleted());
    EXPECT_EQ(sound->GetModifier(shared, true), pShared);
    EXPECT_EQ(UndoNames().size(), 1u);
    ASSERT_TRUE(m_pUndo->Undo(1));
    ASSERT_NE(sound->GetModifier(p1, true), nullptr);
    EXPECT_EQ(sound->GetModifier(p1, true)->GetGuid(), own->GetGuid()) << "its own is back";
    EXPECT_EQ(sound->GetModifier(p3, true), pShared);
    ASSERT_TRUE(m_pUndo->Redo(1));
    EXPECT_EQ(sound->GetModifier(p1, true), pShared);

    // Unlinking the last linked platform moves the shared modifier to it.
    ASSERT_TRUE(sound->SetLinked(p1, false));
    own = sound->GetModifier(p1, true);
    ASSERT_TRUE(sound->SetLinked(p3, false));
    m_pUndo->Clear();
    ASSERT_TRUE(sound->SetLinked(p2, false));
    EXPECT_EQ(UndoNames().size(), 1u) << "one step";
    EXPECT_EQ(sound->GetModifier(p2, true), pShared);
    EXPECT_EQ(sound->GetModifier(shared, true), nullptr);
    // Linking a platform that no other shares with: its modifier becomes the shared one.
    ASSERT_TRUE(sound->SetLinked(p1, true));
    EXPECT_EQ(sound->GetModifier(shared, true), own.Get());
    EXPECT_EQ(dynamic_cast<IZModifier*>(own.Get())->GetTargetDescriptor(), shared);
    EXPECT_FALSE(own->IsDeleted());
}

TEST_F(Awareness, StateGroupsAreInsertedAtTheirPositionAndCustomStatesFollowTheirStates)
{
    CSmartPtr<mtest::TestSound> sound = Make<mtest::TestSound>(L"Door");
    CSmartPtr<IZObject> weather = Create(ZObjectType_StateGroup, L"Weather");
    const CSmartPtr<IZObject> none(weather->GetChildList().front()); // a new group's own
    CSmartPtr<IZObject> rain = Create(ZObjectType_State, L"Rain");
    weather->AddChild(rain.Get());
    const GUID a = ktest::MakeGuid(0xA), b = ktest::MakeGuid(0xB);

    sound->AddStateGroup(GUID{}, L"nothing", 0, IStateAware::SyncType_Immediate);
    EXPECT_TRUE(sound->GetStateGroups().empty());
    EXPECT_FALSE(sound->IsStateProperty(kVolume));
    sound->AddStateGroup(a, L"A", 7, IStateAware::SyncType_NextBar);
    sound->AddStateGroup(b, L"B", 99, IStateAware::SyncType_NextBeat);
    sound->AddStateGroup(weather->GetGuid(), L"Weather", 0, IStateAware::SyncType_Immediate);
    ASSERT_EQ(sound->GetStateGroups().size(), 3u);
    EXPECT_EQ(sound->GetStateGroups()[0].group, weather->GetGuid());
    EXPECT_EQ(sound->GetStateGroups()[2].group, b);
    EXPECT_EQ(sound->GetStateGroupSyncType(b), IStateAware::SyncType_NextBeat);
    EXPECT_EQ(sound->GetStateGroupSyncType(ktest::MakeGuid(0xC)), IStateAware::SyncType_Immediate);

    // Every state of the group but the first ("None") has its custom state.
    CSmartPtr<IZObject> custom;
    sound->GetCustomState(none->GetGuid(), custom);
    EXPECT_EQ(custom, nullptr);
    sound->GetCustomState(rain->GetGuid(), custom);
    ASSERT_NE(custom, nullptr);
    EXPECT_EQ(custom->GetType(), ZObjectType_CustomState);
    EXPECT_EQ(custom->GetOwner(), sound.Get());
    CSmartPtr<IZObject> state;
    sound->GetStateOfCustomState(custom.Get(), state);
    EXPECT_EQ(state, rain);

    sound->OnStateAddedOrRemoved(weather.Get(), rain.Get(), 1);
    sound->GetCustomState(rain->GetGuid(), custom);
    EXPECT_EQ(custom, nullptr);

    sound->SetStateProperties({kVolume});
    EXPECT_TRUE(sound->IsStateProperty(kVolume));
    EXPECT_FALSE(sound->IsStateProperty(kPitch));
}

TEST_F(Awareness, StateChangesUndoAndRedo)
{
    CSmartPtr<mtest::TestSound> sound = Make<mtest::TestSound>(L"Door");
    CSmartPtr<IZObject> weather = Create(ZObjectType_StateGroup, L"Weather");
    CSmartPtr<IZObject> mood = Create(ZObjectType_StateGroup, L"Mood");
    sound->AddStateGroup(weather->GetGuid(), L"Weather", 0, IStateAware::SyncType_NextBar);
    m_pUndo->Clear();

    sound->AddStateGroup(mood->GetGuid(), L"Mood", 0, IStateAware::SyncType_ExitCue);
    sound->SetStateGroupSyncType(mood->GetGuid(), IStateAware::SyncType_Never);
    sound->SetStateProperties({kPitch});
    EXPECT_EQ(UndoNames(), (std::vector<std::string>{"Change State Properties", "Set Music Sync Type", "Add State Group"}));

    ASSERT_TRUE(m_pUndo->Undo(2));
    EXPECT_EQ(sound->GetStateGroupSyncType(mood->GetGuid()), IStateAware::SyncType_ExitCue);
    EXPECT_EQ(sound->GetStateProperties(), StateHelpers::GetDefaultStateProperties(*sound));
    ASSERT_TRUE(m_pUndo->Undo(1));
    ASSERT_EQ(sound->GetStateGroups().size(), 1u);
    ASSERT_TRUE(m_pUndo->Redo(3));
    ASSERT_EQ(sound->GetStateGroups().size(), 2u);
    EXPECT_EQ(sound->GetStateGroups()[0].group, mood->GetGuid()) << "back at its position";
    EXPECT_EQ(sound->GetStateGroupSyncType(mood->GetGuid()), IStateAware::SyncType_Never);
    EXPECT_EQ(sound->GetStateProperties(), IStateAware::StatePropertySet{kPitch});
}

TEST_F(Awareness, DeleteRemovesStatesThenModifiersThenControlsThenTheObject)
{
    CSmartPtr<mtest::TestSound> sound = Make<mtest::TestSound>(L"Door");
    CSmartPtr<IZObject> weather = Create(ZObjectType_StateGroup, L"Weather");
    sound->AddStateGroup(weather->GetGuid(), L"Weather", 0, IStateAware::SyncType_Immediate);
    IZModifier* pModifier = sound->GetOrCreateModifier(PropertyDescriptor(GUID{}, kVolume));
    const CSmartPtr<IZObject> modifier(pModifier);
    CSmartPtr<mtest::TestParamControl> control = Control();
    ASSERT_TRUE(sound->AddParamControl(kVolume, control.Get()));

    ktest::TestUndoMgr recorder;
    ktest::TestUndoFactory events;
    ASSERT_TRUE(sound->Delete());
    EXPECT_TRUE(sound->IsDeleted());
    EXPECT_TRUE(modifier->IsDeleted());
    EXPECT_TRUE(control->IsDeleted());
    EXPECT_EQ(control->GetOwner(), nullptr);
    EXPECT_TRUE(sound->GetStateGroups().empty());
    // The recorder keeps the events in the order they came: the states' first, the object last.
    std::vector<std::string> kinds;
    for (const std::string& event : recorder.m_events)
        if (kinds.empty() || kinds.back() != event)
            kinds.push_back(event);
    EXPECT_EQ(kinds, (std::vector<std::string>{"Remove State Group", "Connect Randomizer", "Delete",
                                                "Change RTPC Assignment", "Delete"}));
    EXPECT_EQ(recorder.m_events.back(), "Delete");
}

TEST_F(Awareness, CopiesCarryControlsModifiersAndStates)
{
    CSmartPtr<mtest::TestSound> source = Make<mtest::TestSound>(L"Door");
    CSmartPtr<mtest::TestSound> target = Make<mtest::TestSound>(L"Bell");
    CSmartPtr<IZObject> weather = Create(ZObjectType_StateGroup, L"Weather");
    source->AddStateGroup(weather->GetGuid(), L"Weather", 0, IStateAware::SyncType_NextGrid);
    source->SetStateProperties({kVolume});
    IZModifier* pModifier = source->GetOrCreateModifier(PropertyDescriptor(kP1, kVolume));
    pModifier->SetValue(PropertyDescriptor(GUID{}, ROString("Min")), za::Variant(-2.0));
    IZModifier* pDisabled = source->GetOrCreateModifier(PropertyDescriptor(GUID{}, kPitch));
    pDisabled->SetEnabled(false);
    target->GetOrCreateModifier(PropertyDescriptor(GUID{}, kPitch));

    ASSERT_TRUE(source->CopyPropertiesTo(target.Get()));
    EXPECT_EQ(target->GetStateGroups().size(), 1u);
    EXPECT_EQ(target->GetStateGroupSyncType(weather->GetGuid()), IStateAware::SyncType_NextGrid);
    EXPECT_EQ(target->GetStateProperties(), IStateAware::StatePropertySet{kVolume});
    IZModifier* pCopy = target->GetModifier(PropertyDescriptor(GUID{}, kVolume), true);
    ASSERT_NE(pCopy, nullptr);
    EXPECT_NE(pCopy, pModifier);
    za::Variant min;
    EXPECT_TRUE(pCopy->GetValue(PropertyDescriptor(GUID{}, ROString("Min")), min));
    EXPECT_EQ(min, za::Variant(-2.0));
    EXPECT_EQ(target->GetModifier(PropertyDescriptor(GUID{}, kPitch), true), nullptr)
        << "the target's own went; a disabled one is not copied";
}

TEST(SyncTypes, DisplayNames)
{
    const char* const expected[] = {"Immediate",  "Next Grid", "Next Bar", "Next Beat", "Next Cue",
                                    "Custom Cue", "Entry Cue", "Exit Cue", "Never",     "Last Exit Position"};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(ktest::Utf8(MusicHelpers::GetSyncTypeName(static_cast<IStateAware::SyncType>(i))), expected[i]);
    EXPECT_TRUE(MusicHelpers::GetSyncTypeName(static_cast<IStateAware::SyncType>(10)).empty());
}
