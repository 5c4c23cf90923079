// The state layer: what following state groups tells the property sinks, the custom states made
// and deleted with their undo steps, the records of groups and states that appear, go or cannot
// be found, the repairs after loading and the order of the load steps down the chain.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/system/CreateGuid.h"
#include "common/MixinTestClasses.h"
#include "core/objectmodel/ObjectReference.h"
#include "core/objects/gamesyncs/IZState.h"
#include "common/ProjectManagerDouble.h"
#include "core/repository/IObjectReferenceMgr.h"
#include "core/repository/undo/UndoMgr.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"

namespace
{
const ROString kStateVolume("Volume");
const ROString kStatePitch("Pitch");
const ROString kStateLowpass("Lowpass");
const GUID kStateP1 = ktest::MakeGuid(0x1001);

// A project manager with an open project that may be in the middle of loading.
class StateProjects : public ktest::ProjectManagerDouble
{
public:
    explicit StateProjects(IZProject* in_pProject) : ProjectManagerDouble(in_pProject) {}
    ZObjectCategories::Category CurrentlyLoadingCategory() const override { return m_loading; }

    ZObjectCategories::Category m_loading = ZObjectCategories::None;
};

class StateLayer : public ktest::KernelFixture
{
protected:
    StateLayer()
    {
        const std::uint32_t sound = mtest::ClassIdOf<ZObjectType_Sound>();
        for (const char* name : {"Volume", "Pitch", "Lowpass"})
            m_classes.Declare(sound, std::string("<Property Name=\"") + name +
                                         "\" Type=\"Real64\" SupportRTPCType=\"Additive\" SupportLink=\"true\">"
                                         "<DefaultValue>0</DefaultValue></Property>");
        m_classes.Declare(sound, R"(<Property Name="SpeakerPanning" Type="int16"><DefaultValue>0</DefaultValue></Property>)");
        m_env.m_platforms = {kStateP1};
        UndoMgr::Hooks hooks;
        hooks.tickCount = [this] { return m_uNow += 1000; };
        m_pUndo = new UndoMgr(hooks);
        m_pNotify->Register(ZObjNotify::Channel(), NotifyHandler(this, &StateLayer::OnObject));
        m_sound = Make(L"Door");
        m_weather = Group(L"Weather", {L"Rain", L"Sun"});
    }
    ~StateLayer() override
    {
        m_sound.Reset();
        m_pUndo->Destroy();
    }

    CSmartPtr<mtest::TestSound> Make(const wchar_t* in_pszName)
    {
        CSmartPtr<mtest::TestSound> object;
        object.Attach(new mtest::TestSound());
        object->SetGuid(za::CreateGuid());
        object->SetName(in_pszName);
        m_pRepository->RegisterObject(object.Get());
        return object;
    }
    // A state group with its state "None" and the named states.
    CSmartPtr<IZObject> Group(const wchar_t* in_pszName, std::initializer_list<const wchar_t*> in_states)
    {
        CSmartPtr<IZObject> group = Create(ZObjectType_StateGroup, in_pszName);
        for (const wchar_t* pszState : in_states)
        {
            CSmartPtr<IZObject> state = Create(ZObjectType_State, pszState);
            group->AddChild(state.Get());
        }
        return group;
    }
    CSmartPtr<IZObject> State(const IZObject* in_pGroup, std::size_t in_index) const
    {
        std::vector<CSmartPtr<IZObject>> states;
        in_pGroup->GetChildren(states);
        return states.at(in_index);
    }
    CSmartPtr<IZObject> CustomOf(const IZObject* in_pState) const
    {
        CSmartPtr<IZObject> custom;
        m_sound->GetCustomState(in_pState->GetGuid(), custom);
        return custom;
    }
    void Follow(IZObject* in_pGroup, std::uint32_t in_position = 99)
    {
        m_sound->AddStateGroup(in_pGroup->GetGuid(), in_pGroup->GetName(), in_position, IStateAware::SyncType_NextBar);
    }
    void Listen(const ROString& in_name)
    {
        m_sound->AddPropertySink(PropertyDescriptor(kStateP1, in_name),
                                 IPropertySet::PropertySink(this, &StateLayer::OnProperty), false);
    }
    void ListenToStateProperties()
    {
        for (const ROString& name : m_sound->GetStateProperties())
            Listen(name);
    }
    void OnProperty(const IPropertySet::PropertyChangeInfo* in_pInfo)
    {
        m_reasons.push_back(std::string(in_pInfo->descriptor.name.c_str()) + " " + std::to_string(in_pInfo->reason));
    }
    void OnObject(CNotifyItemBase* in_pItem)
    {
        std::string line = in_pItem->GetName().c_str();
        if (const auto* pGroup = dynamic_cast<const ZObjNotify::StateGroupAddedRemovedParam*>(in_pItem->GetPayload()))
            line += " " + ktest::Utf8(pGroup->m_pStateGroup->GetName()) + " " + std::to_string(pGroup->m_position) +
                    " " + std::to_string(pGroup->m_syncType);
        if (const auto* pCustom = dynamic_cast<const ZObjNotify::CustomStateChangedParam*>(in_pItem->GetPayload()))
            line += std::string(pCustom->m_oldCustomState == GUID{} ? " -" : " old") +
                    (pCustom->m_newCustomState == GUID{} ? " -" : " new");
        if (in_pItem->GetName() == ZObjNotify::rosLoaded)
            line += " after " + std::to_string(m_env.m_log.size()) + " log lines";
        m_objectNotes.push_back(line);
    }
    std::vector<std::string> UndoNames() { return ktest::UndoNamesOf(*m_pUndo); }
    static std::vector<std::string> Sorted(std::vector<std::string> in_lines)
    {
        std::sort(in_lines.begin(), in_lines.end());
        return in_lines;
    }
    // The state notifications among the object notifications.
    std::vector<std::string> StateNotes() const
    {
        std::vector<std::string> lines;
        for (const std::string& line : m_objectNotes)
            if (line.rfind("State", 0) == 0 || line.rfind("CustomState", 0) == 0)
                lines.push_back(line);
        return lines;
    }
    bool IsLive(const GUID& in_guid)
    {
        CSmartPtr<IZObject> object;
        object.Attach(m_pRepository->GetObject(in_guid));
        return object && !object->IsDeleted();
    }

    mtest::TestClasses m_classes;
    std::uint32_t m_uNow = 5000;
    UndoMgr* m_pUndo = nullptr;
    CSmartPtr<mtest::TestSound> m_sound;
    CSmartPtr<IZObject> m_weather;
    std::vector<std::string> m_reasons;
    std::vector<std::string> m_objectNotes;
};
} // namespace

TEST_F(StateLayer, OnlyTheFirstGroupAndTheLastRemovalTellEveryStatePropertyReason0x80)
{
    ASSERT_EQ(m_sound->GetStateProperties(),
              (IStateAware::StatePropertySet{ROString("Volume"), ROString("Pitch"), ROString("Lowpass"),
                                             ROString("Highpass"), ROString("MakeUpGain")}))
        << "a sound follows the project's defaults of the actor-mixer hierarchy";
    m_sound->SetStateProperties({kStateVolume, kStatePitch});
    ListenToStateProperties();
    CSmartPtr<IZObject> mood = Group(L"Mood", {L"Calm"});

    Follow(m_weather.Get());
    EXPECT_EQ(Sorted(m_reasons), (std::vector<std::string>{"Pitch 128", "Volume 128"}));
    m_reasons.clear();
    Follow(mood.Get(), 0);
    m_sound->RemoveStateGroup(mood->GetGuid());
    EXPECT_TRUE(m_reasons.empty()) << "a second group, and removing it, changes nothing for the properties";
    m_sound->RemoveStateGroup(m_weather->GetGuid());
    EXPECT_EQ(Sorted(m_reasons), (std::vector<std::string>{"Pitch 128", "Volume 128"}));
}

TEST_F(StateLayer, GroupsAnnounceTheirPositionAndEveryStateButNoneGetsACustomState)
{
    CSmartPtr<IZObject> mood = Group(L"Mood", {L"Calm"});
    Follow(m_weather.Get());
    Follow(mood.Get(), 0);
    EXPECT_EQ(m_sound->GetStateGroups()[0].group, mood->GetGuid());
    EXPECT_EQ(CustomOf(State(m_weather.Get(), 0).Get()), nullptr) << "None";
    for (std::size_t i : {1u, 2u})
    {
        CSmartPtr<IZObject> custom = CustomOf(State(m_weather.Get(), i).Get());
        ASSERT_NE(custom, nullptr) << i;
        EXPECT_EQ(custom->GetOwner(), m_sound.Get());
        CSmartPtr<IZObject> state;
        m_sound->GetStateOfCustomState(custom.Get(), state);
        EXPECT_EQ(state, State(m_weather.Get(), i));
    }
    std::vector<std::string> groups;
    for (const std::string& line : StateNotes())
        if (line.rfind("StateGroup", 0) == 0)
            groups.push_back(line);
    EXPECT_EQ(groups, (std::vector<std::string>{"StateGroupAdded Weather 0 2", "StateGroupAdded Mood 0 2"}));

    m_objectNotes.clear();
    m_sound->RemoveStateGroup(m_weather->GetGuid());
    EXPECT_EQ(StateNotes(), (std::vector<std::string>{"CustomStateChanged old -", "CustomStateChanged old -",
                                                      "StateGroupRemoved Weather 1 2"}));
    EXPECT_EQ(CustomOf(State(m_weather.Get(), 1).Get()), nullptr);
}

TEST_F(StateLayer, AReplacedCustomStateIsDeletedInOneStepThatUndoes)
{
    Follow(m_weather.Get());
    const CSmartPtr<IZObject> rain = State(m_weather.Get(), 1);
    const CSmartPtr<IZObject> first = CustomOf(rain.Get());
    CSmartPtr<IZObject> second = Create(ZObjectType_CustomState);
    m_pUndo->Clear();

    m_sound->SetCustomState(rain->GetGuid(), rain->GetName(), first.Get());
    EXPECT_TRUE(UndoNames().empty()) << "the custom state it already has is no change";
    EXPECT_TRUE(IsLive(first->GetGuid()));

    m_sound->SetCustomState(rain->GetGuid(), rain->GetName(), second.Get());
    EXPECT_EQ(CustomOf(rain.Get()), second);
    EXPECT_EQ(second->GetOwner(), m_sound.Get());
    EXPECT_FALSE(IsLive(first->GetGuid())) << "the replaced custom state left the project";
    EXPECT_EQ(UndoNames(), std::vector<std::string>{"Change State Usage"});

    // Undoing brings the deleted custom state back (the same GUID) as the state's again.
    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_TRUE(IsLive(first->GetGuid()));
    ASSERT_NE(CustomOf(rain.Get()), nullptr);
    EXPECT_EQ(CustomOf(rain.Get())->GetGuid(), first->GetGuid());
    EXPECT_EQ(CustomOf(rain.Get())->GetOwner(), m_sound.Get());
    EXPECT_EQ(second->GetOwner(), nullptr);
    ASSERT_TRUE(m_pUndo->Redo(1));
    EXPECT_EQ(CustomOf(rain.Get()), second);
    EXPECT_FALSE(IsLive(first->GetGuid()));
}

TEST_F(StateLayer, ChangingTheStatePropertiesGivesAndTakesTheCustomStatesValues)
{
    m_sound->SetStateProperties({kStateVolume, kStatePitch});
    Follow(m_weather.Get());
    CSmartPtr<IZObject> custom = CustomOf(State(m_weather.Get(), 1).Get());
    ASSERT_NE(custom, nullptr);
    const auto real = [&](const ROString& in_name) {
        za::Variant value;
        custom->GetValue(PropertyDescriptor(GUID{}, in_name), value);
        za::VariantChangeType(value, za::VT_R8);
        return value.m_value.r8;
    };
    ASSERT_TRUE(custom->SetValue(PropertyDescriptor(GUID{}, kStatePitch), za::Variant(5.0)));
    ASSERT_TRUE(custom->SetValue(PropertyDescriptor(GUID{}, kStateLowpass), za::Variant(7.0)));
    ListenToStateProperties();
    Listen(kStateLowpass);
    m_objectNotes.clear();

    m_sound->SetStateProperties({kStateVolume, kStateLowpass});
    EXPECT_EQ(real(kStatePitch), 0.0) << "a removed state property's value is dropped";
    EXPECT_EQ(real(kStateLowpass), 0.0) << "an added one starts neutral";
    EXPECT_EQ(m_reasons, (std::vector<std::string>{"Lowpass 64", "Pitch 64"})) << "added, then removed";
    EXPECT_EQ(m_objectNotes, std::vector<std::string>{"StatePropertiesChanged"});

    m_sound->SetStateProperties(StateHelpers::GetDefaultStateProperties(*m_sound));
    const IStateAware::StatePropertySet& defaults = StateHelpers::GetDefaultStateProperties(*m_sound);
    EXPECT_EQ(m_sound->GetStateProperties(), defaults) << "the default list is not kept as the object's own";
}

TEST_F(StateLayer, LoadStepsRunFromPositioningDownToRoutingAndStatesDropWhatTheyCannotKeep)
{
    Follow(m_weather.Get());
    const CSmartPtr<IZObject> rain = State(m_weather.Get(), 1);
    const CSmartPtr<IZObject> kept = CustomOf(rain.Get());
    CSmartPtr<IZObject> duplicate = Create(ZObjectType_CustomState);
    m_env.m_log.clear();
    m_objectNotes.clear();

    m_sound->PushStateFlags(IPropertySet::State_Loading);
    m_sound->SetCustomState(rain->GetGuid(), L"Rain", duplicate.Get());
    m_sound->SetStateProperties({kStateVolume, ROString("NoSuchProperty")});
    m_sound->SetValue(PropertyDescriptor(GUID{}, ROString("SpeakerPanning")), za::Variant(std::int16_t(1)));
    m_sound->PopStateFlags(IPropertySet::State_Loading);

    EXPECT_EQ(CustomOf(rain.Get()), kept) << "the first custom state stays";
    EXPECT_EQ(m_sound->GetStateProperties(), IStateAware::StatePropertySet{kStateVolume});
    ASSERT_EQ(m_env.m_log.size(), 4u);
    EXPECT_EQ(m_env.m_log[0], "Sound '\\Door' defined a duplicate custom version of state 'Rain'.  The duplicate has "
                              "been discarded.");
    // Then, as loading ends, each layer from the top: positioning, states, and beneath them the
    // object base's "Loaded" and the routing's repair.
    EXPECT_EQ(m_env.m_log[1], "Sound \\Door has no 2D Panner even if it was enabled.  The option was disabled. ");
    EXPECT_EQ(m_env.m_log[2], "Door had invalid or duplicate state property 'NoSuchProperty'.  The state property was "
                              "removed.");
    EXPECT_NE(m_env.m_log[3].find("is routed through output bus"), std::string::npos) << m_env.m_log[3];
    EXPECT_NE(std::find(m_objectNotes.begin(), m_objectNotes.end(), "Loaded after 3 log lines"), m_objectNotes.end())
        << ::testing::PrintToString(m_objectNotes);
}

TEST_F(StateLayer, AGroupThatCannotBeFoundIsDroppedAndLoggedAndADeletedOneIsUnfollowed)
{
    m_sound->AddStateGroup(ktest::MakeGuid(0xDEAD), L"Ghost", 0, IStateAware::SyncType_Immediate);
    Follow(m_weather.Get());
    ASSERT_EQ(m_sound->GetStateGroups().size(), 2u);
    m_env.m_log.clear();

    m_pRepository->GetObjectReferenceMgr()->ReportUnresolved();
    ASSERT_EQ(m_sound->GetStateGroups().size(), 1u);
    EXPECT_EQ(m_env.m_log, std::vector<std::string>{"Sound '\\Door' was using state group 'Ghost', which does not exist. "
                                                    "This object no longer subscribes to a state."});

    CSmartPtr<IZObject> project = Create(ZObjectType_Project, L"Project");
    StateProjects projects(dynamic_cast<IZProject*>(project.Get()));
    const CSmartPtr<IZObject> rain = State(m_weather.Get(), 1);
    const CSmartPtr<IZObject> rainCustom = CustomOf(rain.Get());
    ASSERT_TRUE(rain->Delete());
    EXPECT_EQ(CustomOf(rain.Get()), nullptr) << "the deleted state's custom state is cleared";
    EXPECT_FALSE(IsLive(rainCustom->GetGuid()));
    m_pUndo->Clear();
    ASSERT_TRUE(m_weather->Delete());
    EXPECT_TRUE(m_sound->GetStateGroups().empty());
    ASSERT_TRUE(m_pUndo->Undo(1));
    ASSERT_EQ(m_sound->GetStateGroups().size(), 1u) << "undoing the deletion follows the group again";
    EXPECT_EQ(m_sound->GetStateGroups()[0].group, m_weather->GetGuid());
    CSmartPtr<IZObject> restored;
    restored.Attach(m_pRepository->GetObject(m_weather->GetGuid()));
    ASSERT_NE(restored, nullptr);
    EXPECT_NE(CustomOf(State(restored.Get(), 1).Get()), nullptr) << "Sun";
}

TEST_F(StateLayer, WhileAProjectLoadsAGroupIsBoundLaterAndItsCustomStatesMadeThen)
{
    CSmartPtr<IZObject> project = Create(ZObjectType_Project, L"Project");
    StateProjects projects(dynamic_cast<IZProject*>(project.Get()));
    projects.m_loading = ZObjectCategories::ActorMixerHierarchy;
    m_objectNotes.clear();
    m_sound->PushStateFlags(IPropertySet::State_Loading);
    Follow(m_weather.Get());
    m_sound->PopStateFlags(IPropertySet::State_Loading);
    EXPECT_TRUE(StateNotes().empty()) << "no StateGroupAdded before the group is found";
    EXPECT_EQ(CustomOf(State(m_weather.Get(), 1).Get()), nullptr);

    projects.m_loading = ZObjectCategories::None;
    m_pRepository->GetObjectReferenceMgr()->ResolveAll();
    EXPECT_NE(CustomOf(State(m_weather.Get(), 1).Get()), nullptr);
    EXPECT_NE(CustomOf(State(m_weather.Get(), 2).Get()), nullptr);

    CSmartPtr<IZObject> hail = Create(ZObjectType_State, L"Hail");
    m_weather->AddChild(hail.Get());
    EXPECT_NE(CustomOf(hail.Get()), nullptr) << "a state added to a followed group";
}
