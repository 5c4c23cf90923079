// The positioning, effect, conversion, media-node, music and multi-switch layers on objects of
// classes composed from them: what they create, cascade, repair at load and record for undo.
#include <gtest/gtest.h>

#include "base/system/CreateGuid.h"
#include "common/MixinTestClasses.h"
#include "core/objectmodel/MediaAnswers.h"
#include "core/objectmodel/RoutingAnswers.h"
#include "core/repository/helpers/ZObjectTypeNames.h"
#include "core/repository/undo/UndoMgr.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"

namespace
{
const GUID kMediaP1 = ktest::MakeGuid(0x1001);
const GUID kMediaP2 = ktest::MakeGuid(0x1002);

PropertyDescriptor Key(const char* in_szName, const GUID& in_platform = GUID{})
{
    return PropertyDescriptor(in_platform, ROString(in_szName));
}

void DeclareMedia(mtest::TestClasses& io_classes, std::uint32_t in_classId)
{
    for (int slot = 0; slot < 4; ++slot)
    {
        const std::string n = std::to_string(slot);
        io_classes.Declare(in_classId, "<Reference Name=\"Effect" + n + "\" SupportLink=\"true\"/>");
        io_classes.Declare(in_classId, "<Property Name=\"BypassEffect" + n +
                                           "\" Type=\"bool\" SupportLink=\"true\"><DefaultValue>false</DefaultValue></Property>");
        io_classes.Declare(in_classId, "<Property Name=\"RenderEffect" + n +
                                           "\" Type=\"bool\" SupportLink=\"true\"><DefaultValue>false</DefaultValue></Property>");
    }
    io_classes.Declare(in_classId, R"(<Property Name="OverrideEffect" Type="bool"><DefaultValue>false</DefaultValue></Property>)");
    io_classes.Declare(in_classId, R"(<Property Name="3DPosition" Type="int16" SupportLink="true"><DefaultValue>0</DefaultValue></Property>)");
    io_classes.Declare(in_classId, R"(<Property Name="SpeakerPanning" Type="int16" SupportLink="true"><DefaultValue>0</DefaultValue></Property>)");
    io_classes.Declare(in_classId, R"(<Property Name="OverridePositioning" Type="bool"><DefaultValue>false</DefaultValue></Property>)");
    io_classes.Declare(in_classId, R"(<Property Name="VirtualVoiceQueueBehavior" Type="int16"><DefaultValue>0</DefaultValue></Property>)");
    io_classes.Declare(in_classId, "<Reference Name=\"Attenuation\" SupportLink=\"true\"/>");
    io_classes.Declare(in_classId, "<Reference Name=\"Conversion\"/>");
}

// The neighbours the layers ask: the current platform, the project's settings objects and the
// playback paths.
class Neighbours : public IProjectRouting, public IProjectObjects, public IEditingQueries
{
public:
    GUID GetCurrentPlatform() const override { return kMediaP1; }
    IZObject* GetProject() const override { return m_pProject; }
    IZObject* GetUserProjectSettings() const override { return m_pSettings; }
    bool ObjectLeadsToObject(const IZObject* in_pFirst, const IZObject* in_pSecond) const override
    {
        return in_pFirst == m_pLeadsFrom && in_pSecond == m_pLeadsTo;
    }

    IZObject* m_pProject = nullptr;
    IZObject* m_pSettings = nullptr;
    const IZObject* m_pLeadsFrom = nullptr;
    const IZObject* m_pLeadsTo = nullptr;

private:
    KernelSeam<IProjectRouting>::Scoped m_routing{*this};
    KernelSeam<IProjectObjects>::Scoped m_objects{*this};
    KernelSeam<IEditingQueries>::Scoped m_editing{*this};
};

class MediaMixins : public ktest::KernelFixture
{
protected:
    MediaMixins()
    {
        for (ZObjectType type : {ZObjectType_Sound, ZObjectType_ActorMixer, ZObjectType_MusicSegment,
                                 ZObjectType_MusicSwitchContainer})
            DeclareMedia(m_classes, GetZObjectTypeInfo(type)->ClassId());
        m_env.m_platforms = {kMediaP1, kMediaP2};
        for (const ROString* pChannel : {&PositioningNotify::rosPositioning, &MusicNotify::rosInteractiveMusic,
                                         &DialogueEventNotify::rosDialogueEvent, &SwitchNotify::rosSwitchContainer})
            m_pNotify->Register(*pChannel, NotifyHandler(this, &MediaMixins::OnTopic));
    }
    ~MediaMixins() override
    {
        if (m_pUndo)
            m_pUndo->Destroy();
    }

    void StartUndo()
    {
        UndoMgr::Hooks hooks;
        hooks.tickCount = [this] { return m_uNow += 1000; };
        m_pUndo = new UndoMgr(hooks);
    }
    std::vector<std::string> UndoNames() { return ktest::UndoNamesOf(*m_pUndo); }
    void OnTopic(CNotifyItemBase* in_pItem)
    {
        std::string line = in_pItem->GetName().c_str();
        if (const auto* pUsage =
                dynamic_cast<const PositioningNotify::ZAttenuationUsageChangedParam*>(in_pItem->GetPayload()))
            line += " " + std::to_string(int(pUsage->m_bUsed)) + " " + std::to_string(pUsage->m_attenuation.Data1);
        if (const auto* pArgs =
                dynamic_cast<const DialogueEventNotify::DialogueEventArgumentsChangedNotifyParam*>(in_pItem->GetPayload()))
            line += " " + std::to_string(pArgs->m_index) + " " + std::to_string(pArgs->m_second);
        m_topics.push_back(line);
    }
    bool Render(IZObject* in_pObject, int in_slot)
    {
        za::Variant value;
        in_pObject->GetValue(Key(("RenderEffect" + std::to_string(in_slot)).c_str()), value);
        return value.m_vt == za::VT_BOOL && value.m_value.boolVal != 0;
    }
    std::string Renders(IZObject* in_pObject)
    {
        std::string result;
        for (int slot = 0; slot < 4; ++slot)
            result += Render(in_pObject, slot) ? '1' : '0';
        return result;
    }
    int Logged(const std::string& in_text) const
    {
        int count = 0;
        for (const std::string& line : m_env.m_log)
            count += line.find(in_text) != std::string::npos ? 1 : 0;
        return count;
    }
    void Load(IZObject* in_pObject)
    {
        in_pObject->PushStateFlags(IPropertySet::State_Loading);
        in_pObject->PopStateFlags(IPropertySet::State_Loading);
    }

    mtest::TestClasses m_classes;
    Neighbours m_neighbours;
    std::uint32_t m_uNow = 5000;
    UndoMgr* m_pUndo = nullptr;
    std::vector<std::string> m_topics;
};
} // namespace

TEST_F(MediaMixins, OwnedPositionIsNamedAfterItsOwnerCutToTheLongestName)
{
    CSmartPtr<mtest::TestSound> sound = Make<mtest::TestSound>(L"Door");
    sound->SetName(CStdStr<wchar_t>(300, L'x'));
    CSmartPtr<mtest::TestPosition> position = Make<mtest::TestPosition>(L"Own name");
    EXPECT_EQ(position->GetNameCopy(), L"Own name") << "without owner";

    sound->SetPosition(position.Get());
    ASSERT_EQ(position->GetOwner(), sound.Get());
    const CStdStr<wchar_t> typeName = ZObjectHelpers::GetObjectTypeName(ZObjectType_Position, false);
    ASSERT_FALSE(typeName.empty());
    const CStdStr<wchar_t> expected = CStdStr<wchar_t>(259 - typeName.size(), L'x') + L" " + typeName;
    EXPECT_EQ(position->GetNameCopy(), expected);
    EXPECT_EQ(position->GetNameCopy().size(), 260u);

    sound->SetName(L"Door");
    EXPECT_EQ(position->GetNameCopy(), CStdStr<wchar_t>(L"Door ") + typeName) << "a short name is kept whole";
}

TEST_F(MediaMixins, RenderFlagsCascadeSoThatRenderedSlotsFormAPrefix)
{
    StartUndo();
    CSmartPtr<mtest::TestSound> sound = Make<mtest::TestSound>(L"Door");
    const std::size_t steps = UndoNames().size();

    ASSERT_TRUE(sound->SetValue(Key("RenderEffect2"), za::Variant(true)));
    EXPECT_EQ(Renders(sound.Get()), "1110");
    EXPECT_EQ(UndoNames().size(), steps + 1) << "the cascade is one undo step";

    ASSERT_TRUE(sound->SetValue(Key("RenderEffect3"), za::Variant(true)));
    EXPECT_EQ(Renders(sound.Get()), "1111");
    ASSERT_TRUE(sound->SetValue(Key("RenderEffect1"), za::Variant(false)));
    EXPECT_EQ(Renders(sound.Get()), "1000");

    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(Renders(sound.Get()), "1111");
    ASSERT_TRUE(m_pUndo->Undo(2));
    EXPECT_EQ(Renders(sound.Get()), "0000");
}

TEST_F(MediaMixins, NoRenderCascadeWhileTheUndoManagerReplaysAStep)
{
    ktest::TestUndoMgr undo;
    CSmartPtr<mtest::TestSound> sound = Make<mtest::TestSound>(L"Door");
    undo.m_bBusy = true;
    ASSERT_TRUE(sound->SetValue(Key("RenderEffect2"), za::Variant(true)));
    EXPECT_EQ(Renders(sound.Get()), "0010");
    undo.m_bBusy = false;
    ASSERT_TRUE(sound->SetValue(Key("RenderEffect2"), za::Variant(false)));
    EXPECT_EQ(Renders(sound.Get()), "0000");
}

TEST_F(MediaMixins, EffectSlotsLinkAndUnlinkTogetherAsOneUndoStep)
{
    StartUndo();
    CSmartPtr<mtest::TestSound> sound = Make<mtest::TestSound>(L"Door");
    ASSERT_TRUE(sound->AreEffectsLinked(kMediaP1));
    const std::size_t steps = UndoNames().size();

    sound->SetEffectsLinked(kMediaP1, false);
    for (int slot = 0; slot < 4; ++slot)
    {
        const std::string n = std::to_string(slot);
        EXPECT_FALSE(sound->IsReferenceLinked(Key(("Effect" + n).c_str(), kMediaP1))) << slot;
        EXPECT_FALSE(sound->IsLinked(Key(("BypassEffect" + n).c_str(), kMediaP1))) << slot;
        EXPECT_FALSE(sound->IsLinked(Key(("RenderEffect" + n).c_str(), kMediaP1))) << slot;
    }
    EXPECT_TRUE(sound->AreEffectsLinked(kMediaP2));
    ASSERT_EQ(UndoNames().size(), steps + 1);
    EXPECT_EQ(UndoNames().front(), "Unlink");

    ASSERT_TRUE(m_pUndo->Undo(1));
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_TRUE(sound->IsLinked(Key(("BypassEffect" + std::to_string(slot)).c_str(), kMediaP1))) << slot;
}

TEST_F(MediaMixins, SlotZeroAloneAnswersWhetherEffectsAreUnlinked)
{
    CSmartPtr<mtest::TestSound> sound = Make<mtest::TestSound>(L"Door");
    sound->AsObject()->SetReferenceLinked(Key("Effect1", kMediaP1), false);
    EXPECT_FALSE(sound->HasUnlinkedEffects());
    sound->AsObject()->SetReferenceLinked(Key("Effect0", kMediaP1), false);
    EXPECT_TRUE(sound->HasUnlinkedEffects());
}

TEST_F(MediaMixins, PartlyUnlinkedEffectSlotsAreUnlinkedWholeAtLoadAndLoggedOnce)
{
    CSmartPtr<mtest::TestSound> sound = Make<mtest::TestSound>(L"Door");
    sound->SetLinked(Key("BypassEffect2", kMediaP1), false);
    sound->SetLinked(Key("BypassEffect1", kMediaP2), false);
    Load(sound.Get());
    for (const GUID& platform : {kMediaP1, kMediaP2})
        for (int slot = 0; slot < 4; ++slot)
            EXPECT_FALSE(sound->IsLinked(Key(("BypassEffect" + std::to_string(slot)).c_str(), platform))) << slot;
    EXPECT_EQ(Logged("incomplete Effect unlink properties"), 1);

    m_env.m_log.clear();
    Load(sound.Get());
    EXPECT_EQ(Logged("incomplete Effect unlink properties"), 0) << "uniform link states need no repair";
}

TEST_F(MediaMixins, PositioningAutomationAndSpeakerPanningCreateTheOwnedObjects)
{
    StartUndo();
    CSmartPtr<mtest::TestSound> sound = Make<mtest::TestSound>(L"Door");
    ASSERT_TRUE(sound->SetValue(Key("3DPosition", kMediaP1), za::Variant(std::int16_t(2))));
    CSmartPtr<IZObject> position, panner;
    sound->GetPosition(position);
    ASSERT_NE(position, nullptr);
    EXPECT_EQ(position->GetType(), ZObjectType_Position);
    EXPECT_EQ(position->GetOwner(), sound.Get());
    ASSERT_TRUE(sound->SetValue(Key("SpeakerPanning", kMediaP1), za::Variant(std::int16_t(1))));
    sound->GetPanner(panner);
    ASSERT_NE(panner, nullptr);
    EXPECT_EQ(panner->GetOwner(), sound.Get());
    EXPECT_EQ(m_topics, (std::vector<std::string>{"PositioningTypeChanged", "UsageChanged", "EnablePannerChanged",
                                                  "UsageChanged"}));

    ASSERT_TRUE(m_pUndo->Undo(1));
    sound->GetPanner(panner);
    EXPECT_EQ(panner, nullptr) << "the panner came with the value, in the same step";
}

TEST_F(MediaMixins, LoadRepairsMissingPositionAndPanningWithoutPanner)
{
    CSmartPtr<mtest::TestSound> sound = Make<mtest::TestSound>(L"Door");
    sound->PushStateFlags(IPropertySet::State_Loading);
    sound->SetValue(Key("3DPosition", kMediaP1), za::Variant(std::int16_t(1)));
    sound->SetValue(Key("SpeakerPanning", kMediaP1), za::Variant(std::int16_t(1)));
    sound->PopStateFlags(IPropertySet::State_Loading);

    CSmartPtr<IZObject> position;
    sound->GetPosition(position);
    EXPECT_NE(position, nullptr);
    za::Variant panning;
    sound->GetValue(Key("SpeakerPanning", kMediaP1), panning);
    EXPECT_EQ(panning, za::Variant(std::int16_t(0)));
    EXPECT_EQ(Logged("was missing positioning information"), 1);
    EXPECT_EQ(Logged("has no 2D Panner"), 1);
}

TEST_F(MediaMixins, AttenuationChangesReleaseTheOldAndTakeTheNew)
{
    CSmartPtr<mtest::TestSound> sound = Make<mtest::TestSound>(L"Door");
    sound->SetAttenuationByID(GUID{}, ktest::MakeGuid(7), L"B");
    sound->SetAttenuationByID(GUID{}, ktest::MakeGuid(8), L"C");
    EXPECT_EQ(m_topics, (std::vector<std::string>{"AttenuationUsageChanged 1 7", "AttenuationUsageChanged 0 7",
                                                  "AttenuationUsageChanged 1 8"}));
}

TEST_F(MediaMixins, ClearedConversionFallsBackOnTheProjectDefault)
{
    CSmartPtr<mtest::TestSound> project = Make<mtest::TestSound>(L"Project");
    CSmartPtr<mtest::TestSound> settings = Make<mtest::TestSound>(L"Settings");
    project->AsObject()->SetReference(Key("DefaultConversion"), ktest::MakeGuid(0xC1), L"Default");
    settings->AsObject()->SetReference(Key("DefaultConversion"), ktest::MakeGuid(0xC2), L"Mine");
    m_neighbours.m_pProject = project.Get();
    m_neighbours.m_pSettings = settings.Get();
    CSmartPtr<mtest::TestSound> sound = Make<mtest::TestSound>(L"Door");
    sound->SetConversion(ktest::MakeGuid(0xC9), L"Own");

    CSmartPtr<IObjectReference> ref;
    sound->GetReference(ref, Key("Conversion"));
    sound->ClearReference(ref.Get());
    sound->GetReference(ref, Key("Conversion"));
    ASSERT_NE(ref, nullptr);
    EXPECT_EQ(ref->GetTargetGuid().Data1, 0xC1u) << "the settings do not override the conversion";
}

TEST_F(MediaMixins, DurationCountsOnlyIncludedMediaNodeChildren)
{
    class Timed : public mtest::TestSound
    {
    public:
        void GetDuration(const GUID&, std::int32_t, std::int32_t& out_kind, float& out_min, float& out_max) override
        {
            out_kind = 0;
            out_min = 2.0f;
            out_max = 5.0f;
        }
    };
    class TimedPlain : public ZTestObject
    {
    public:
        void GetDuration(const GUID&, std::int32_t, std::int32_t& out_kind, float& out_min, float& out_max) override
        {
            out_kind = 1;
            out_min = 0.5f;
            out_max = 9.0f;
        }
    };
    CSmartPtr<mtest::TestActorMixer> parent = Make<mtest::TestActorMixer>(L"Parent");
    std::int32_t kind = -1;
    float low = -1.0f, high = -1.0f;
    parent->GetDuration(kMediaP1, 0, kind, low, high);
    EXPECT_EQ(low, 0.0f);
    EXPECT_EQ(high, 0.0f);

    CSmartPtr<Timed> sound = Make<Timed>(L"Door");
    CSmartPtr<TimedPlain> plain;
    plain.Attach(new TimedPlain());
    ASSERT_TRUE(parent->AddChild(sound.Get()));
    ASSERT_TRUE(parent->AddChild(plain.Get()));
    parent->GetDuration(kMediaP1, 0, kind, low, high);
    EXPECT_EQ(kind, 0);
    EXPECT_EQ(low, 2.0f);
    EXPECT_EQ(high, 5.0f) << "a child that is no media node does not count";
}

TEST_F(MediaMixins, MusicNodesQueueVirtualVoicesAndRefuseChildrenLeadingBack)
{
    CSmartPtr<mtest::TestMusicSwitch> music = Make<mtest::TestMusicSwitch>(L"Music");
    music->SetValue(Key("VirtualVoiceQueueBehavior"), za::Variant(std::int16_t(0)));
    za::Variant value;
    ASSERT_TRUE(music->GetValue(Key("VirtualVoiceQueueBehavior"), value));
    EXPECT_EQ(value, za::Variant(std::int16_t(1)));

    CSmartPtr<mtest::TestSegment> segment = Make<mtest::TestSegment>(L"Segment");
    EXPECT_TRUE(music->CanAddChild(segment.Get()));
    m_neighbours.m_pLeadsFrom = segment.Get();
    m_neighbours.m_pLeadsTo = music.Get();
    EXPECT_FALSE(music->CanAddChild(segment.Get()));
}

TEST_F(MediaMixins, TransitionRootIsMadeAtLoadAndReplacedWithUndo)
{
    StartUndo();
    CSmartPtr<mtest::TestPlaylist> playlist = Make<mtest::TestPlaylist>(L"Playlist");
    Load(playlist.Get());
    CSmartPtr<IZObject> root;
    playlist->GetTransitionRoot(root);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetType(), ZObjectType_MusicTransition);
    EXPECT_EQ(root->GetName(), L"Root");
    EXPECT_EQ(root->GetOwner(), playlist.Get());

    m_topics.clear();
    const std::size_t steps = UndoNames().size();
    playlist->SetTransitionRoot(root.Get());
    EXPECT_TRUE(m_topics.empty());
    EXPECT_EQ(UndoNames().size(), steps) << "the current root again records nothing";

    CSmartPtr<IZObject> other = Create(ZObjectType_MusicTransition, L"Other");
    playlist->SetTransitionRoot(other.Get());
    EXPECT_EQ(root->GetOwner(), nullptr);
    EXPECT_EQ(m_topics, std::vector<std::string>{"TransitionRootChanged"});
    ASSERT_TRUE(m_pUndo->Undo(1));
    CSmartPtr<IZObject> current;
    playlist->GetTransitionRoot(current);
    EXPECT_EQ(current, root);
}

TEST_F(MediaMixins, StingersKeepTheUsersOrderAndAnswerForeignOnesWithTheNoPosition)
{
    StartUndo();
    CSmartPtr<mtest::TestSegment> segment = Make<mtest::TestSegment>(L"Segment");
    CSmartPtr<IZObject> first = Create(ZObjectType_MusicStinger, L"First");
    CSmartPtr<IZObject> second = Create(ZObjectType_MusicStinger, L"Second");
    CSmartPtr<IZObject> foreign = Create(ZObjectType_MusicStinger, L"Foreign");
    segment->AddStinger(first.Get(), 0);
    segment->AddStinger(second.Get(), 99);
    segment->AddStinger(first.Get(), 5);
    std::vector<CSmartPtr<IZMusicStinger>> stingers;
    segment->GetStingers(stingers);
    ASSERT_EQ(stingers.size(), 2u) << "a stinger the object owns is not added twice";
    EXPECT_EQ(stingers[1].Get(), second.Get()) << "a position beyond the list appends";
    EXPECT_EQ(segment->RemoveStinger(foreign.Get()), -1);

    EXPECT_EQ(segment->RemoveStinger(first.Get()), 0);
    EXPECT_EQ(first->GetOwner(), nullptr);
    ASSERT_TRUE(m_pUndo->Undo(1));
    segment->GetStingers(stingers);
    ASSERT_EQ(stingers.size(), 2u);
    EXPECT_EQ(stingers[0].Get(), first.Get());
    EXPECT_EQ(first->GetOwner(), segment.Get());
}

TEST_F(MediaMixins, CopyingWithChildrenReplacesTheTargetsStingersByDuplicates)
{
    CSmartPtr<mtest::TestSegment> source = Make<mtest::TestSegment>(L"Source");
    CSmartPtr<mtest::TestSegment> target = Make<mtest::TestSegment>(L"Target");
    CSmartPtr<IZObject> mine = Create(ZObjectType_MusicStinger, L"Mine");
    CSmartPtr<IZObject> former = Create(ZObjectType_MusicStinger, L"Former");
    source->AddStinger(mine.Get(), 0);
    target->AddStinger(former.Get(), 0);

    ASSERT_TRUE(source->CopyTo(target.Get(), true));
    std::vector<CSmartPtr<IZMusicStinger>> stingers;
    target->GetStingers(stingers);
    ASSERT_EQ(stingers.size(), 1u) << "the former stinger leaves the list it is deleted from";
    EXPECT_NE(stingers[0].Get(), mine.Get());
    EXPECT_EQ(stingers[0]->GetName(), L"Mine");
    EXPECT_EQ(stingers[0]->GetOwner(), target.Get());
    EXPECT_TRUE(former->IsDeleted());
    source->GetStingers(stingers);
    EXPECT_EQ(stingers.size(), 1u);
}

TEST_F(MediaMixins, AStateGroupMakesItsNoneStateTheDefault)
{
    CSmartPtr<mtest::TestSwitchContainer> container = Make<mtest::TestSwitchContainer>(L"Container");
    CSmartPtr<IZObject> group = Create(ZObjectType_StateGroup, L"Weather");
    const CSmartPtr<IZObject> none(group->GetChildList().front()); // a new group's own
    CSmartPtr<IZObject> rain = Create(ZObjectType_State, L"Rain");
    ASSERT_TRUE(group->AddChild(rain.Get()));
    m_topics.clear();

    container->SetSwitchGroupOrStateGroup(group->GetGuid(), L"Weather");
    EXPECT_EQ(container->GetSwitchGroupOrStateGroup(), group->GetGuid());
    EXPECT_EQ(container->GetDefaultSwitchOrState(), none->GetGuid());
    EXPECT_EQ(m_topics, (std::vector<std::string>{"DefaultSwitch", "SwitchGroup"}));
}
