// The random/sequence container: its playlist with undo and announcements, what the sound engine
// plays from, the transition modes, the duration estimate and copying.
#include <gtest/gtest.h>

#include "base/system/CreateGuid.h"
#include "common/MixinTestClasses.h"
#include "core/objects/containers/RndSeqDuration.h"
#include "core/objects/containers/ZRndSeqContainer.h"
#include "core/repository/helpers/ClassInformationTable.h"
#include "core/repository/undo/UndoMgr.h"

namespace
{
const std::uint32_t kRndSeqClass = 0x90010u;
constexpr float kInfinite = 3.4028235e38f;

PropertyDescriptor RsKey(const char* in_szName)
{
    return PropertyDescriptor(GUID{}, ROString(in_szName));
}

// A timed sound with a generated short id.
class TimedSound : public mtest::TimedSound
{
public:
    IZObject::ShortIdMode GetShortIdMode() const override { return IZObject::ShortId_Generated; }
};

class RndSeq : public ktest::KernelFixture
{
protected:
    RndSeq()
    {
        for (const char* element :
             {R"(<Property Name="RandomOrSequence" Type="int16"><DefaultValue>1</DefaultValue></Property>)",
              R"(<Property Name="NormalOrShuffle" Type="int16"><DefaultValue>1</DefaultValue></Property>)",
              R"(<Property Name="RandomAvoidRepeating" Type="bool"><DefaultValue>false</DefaultValue></Property>)",
              R"(<Property Name="RandomAvoidRepeatingCount" Type="int16"><DefaultValue>1</DefaultValue></Property>)",
              R"(<Property Name="RestartBeginningOrBackward" Type="int16"><DefaultValue>1</DefaultValue></Property>)",
              R"(<Property Name="PlayMechanismStepOrContinuous" Type="int16"><DefaultValue>1</DefaultValue></Property>)",
              R"(<Property Name="PlayMechanismResetPlaylistEachPlay" Type="bool"><DefaultValue>true</DefaultValue></Property>)",
              R"(<Property Name="PlayMechanismLoop" Type="bool"><DefaultValue>false</DefaultValue></Property>)",
              R"(<Property Name="PlayMechanismSpecialTransitions" Type="bool"><DefaultValue>false</DefaultValue></Property>)",
              R"(<Property Name="PlayMechanismInfiniteOrNumberOfLoops" Type="int16"><DefaultValue>1</DefaultValue></Property>)",
              R"(<Property Name="PlayMechanismLoopCount" Type="int16"><DefaultValue>2</DefaultValue></Property>)",
              R"(<Property Name="PlayMechanismSpecialTransitionsType" Type="int16"><DefaultValue>0</DefaultValue></Property>)",
              R"(<Property Name="PlayMechanismSpecialTransitionsValue" Type="Real64"><DefaultValue>1</DefaultValue></Property>)",
              R"(<Property Name="GlobalOrPerObject" Type="int16"><DefaultValue>1</DefaultValue></Property>)",
              R"(<Property Name="InitialDelay" Type="Real64"><DefaultValue>0</DefaultValue></Property>)",
              R"(<Property Name="Volume" Type="Real64" SupportRTPCType="Additive"><DefaultValue>0</DefaultValue></Property>)"})
            m_classes.Declare(kRndSeqClass, element);
        m_classes.Declare(mtest::ClassIdOf<ZObjectType_Sound>(),
                          R"(<Property Name="Weight" Type="Real64"><DefaultValue>50</DefaultValue></Property>)");
        m_classes.Declare(mtest::ClassIdOf<ZObjectType_Sound>(),
                          R"(<Property Name="Inclusion" Type="bool" SupportLink="true"><DefaultValue>true</DefaultValue></Property>)");
        UndoMgr::Hooks hooks;
        hooks.tickCount = [this] { return m_uNow += 1000; };
        m_pUndo = new UndoMgr(hooks);
        m_object = Create(ZObjectType_RandomSequenceContainer, L"Steps");
        m_pContainer = dynamic_cast<ZRndSeqContainer*>(m_object.Get());
    }
    ~RndSeq() override
    {
        m_children.clear();
        m_object.Reset();
        m_pUndo->Destroy();
    }

    TimedSound* AddSound(const wchar_t* in_pszName, float in_duration = 0.0f)
    {
        CSmartPtr<TimedSound> sound;
        sound.Attach(new TimedSound());
        sound->SetGuid(za::CreateGuid());
        sound->SetName(in_pszName);
        sound->m_min = sound->m_max = in_duration;
        m_pRepository->RegisterObject(sound.Get());
        EXPECT_TRUE(m_object->AddChild(sound.Get()));
        m_children.push_back(sound);
        return sound.Get();
    }
    void Set(const char* in_szName, const za::Variant& in_value)
    {
        ASSERT_TRUE(m_object->SetValue(RsKey(in_szName), in_value)) << in_szName;
    }
    std::vector<std::string> PlaylistNames() const
    {
        std::vector<CSmartPtr<IZObject>> entries;
        m_pContainer->GetPlaylist(entries);
        std::vector<std::string> names;
        for (const CSmartPtr<IZObject>& entry : entries)
            names.push_back(ktest::Utf8(entry->GetName()));
        return names;
    }
    std::vector<std::string> Notes(const char* in_szName) const
    {
        std::vector<std::string> notes;
        for (const std::string& note : m_notes)
            if (note.rfind(in_szName, 0) == 0)
                notes.push_back(note);
        return notes;
    }
    // The estimate before the initial delay, with its kind.
    std::tuple<std::int32_t, float, float> Duration()
    {
        std::int32_t kind = 0;
        float min = -1.0f;
        float max = -1.0f;
        m_object->GetDuration(GUID{}, 0, kind, min, max);
        return {kind, min, max};
    }
    void MakeContinuousSequence()
    {
        Set("RandomOrSequence", za::Variant(std::int16_t(0)));
        Set("PlayMechanismStepOrContinuous", za::Variant(std::int16_t(0)));
    }

public:
    void OnCopied(const IPropertySet::PropertyChangeInfo* in_pInfo)
    {
        m_copied.push_back(in_pInfo->descriptor.name.c_str());
    }

protected:
    std::vector<std::string> m_copied;
    KernelSeam<IClassInformation>::Scoped m_classInfo{ClassInformationTable::Instance()};
    mtest::TestClasses m_classes;
    std::uint32_t m_uNow = 5000;
    UndoMgr* m_pUndo = nullptr;
    CSmartPtr<IZObject> m_object;
    ZRndSeqContainer* m_pContainer = nullptr;
    std::vector<CSmartPtr<TimedSound>> m_children;
};
} // namespace

TEST_F(RndSeq, TheFactoryMakesTheContainerClass)
{
    ASSERT_NE(m_pContainer, nullptr);
    EXPECT_EQ(m_object->GetType(), ZObjectType_RandomSequenceContainer);
    EXPECT_EQ(ktest::Utf8(m_object->GetTypeName()), "RandomSequenceContainer");
    EXPECT_EQ(m_object->GetClassId(), 0x90010u);
    EXPECT_TRUE(m_object->GetNodeFlag());
    EXPECT_NE(dynamic_cast<IZRndSeqContainer*>(m_object.Get()), nullptr);
    EXPECT_NE(m_object->GetPositionAware(), nullptr);
    EXPECT_NE(dynamic_cast<IStateAware*>(m_object.Get()), nullptr);
    EXPECT_EQ(m_object->GetClassInfo().childTypes,
              (std::set<ZObjectType>{ZObjectType_RandomSequenceContainer, ZObjectType_SwitchContainer,
                                     ZObjectType_BlendContainer, ZObjectType_Sound}));
    EXPECT_EQ(m_object->GetClassInfo().parentTypes,
              (std::set<ZObjectType>{ZObjectType_WorkUnit, ZObjectType_Folder, ZObjectType_ActorMixer,
                                     ZObjectType_RandomSequenceContainer, ZObjectType_SwitchContainer,
                                     ZObjectType_BlendContainer}));
    EXPECT_TRUE(m_pContainer->IsRandom());
    EXPECT_FALSE(m_pContainer->IsSequence());
}

TEST_F(RndSeq, OnlyThePlayTypeAnnouncesASubTypeChange)
{
    Set("Volume", za::Variant(-3.0));
    Set("RandomOrSequence", za::Variant(std::int16_t(0)));
    EXPECT_EQ(Notes("ObjectSubTypeChanged"), std::vector<std::string>{"ObjectSubTypeChanged Steps"});
    EXPECT_TRUE(m_pContainer->IsSequence());

    m_notes.clear();
    m_object->PushStateFlags(IPropertySet::State_NotificationsOff);
    Set("RandomOrSequence", za::Variant(std::int16_t(1)));
    m_object->PopStateFlags(IPropertySet::State_NotificationsOff);
    CSmartPtr<IZObject> temporary = Create(ZObjectType_RandomSequenceContainer, L"Temp", 1);
    ASSERT_TRUE(temporary->SetValue(RsKey("RandomOrSequence"), za::Variant(std::int16_t(0))));
    EXPECT_TRUE(Notes("ObjectSubTypeChanged").empty());
}

TEST_F(RndSeq, TheTransitionTypesMapOntoTheEngineModes)
{
    const std::pair<std::int16_t, std::uint32_t> cases[] = {{0, 1}, {1, 3}, {2, 4}, {3, 5}, {4, 2}, {5, 0}, {-1, 0}};
    for (const auto& [type, mode] : cases)
        EXPECT_EQ(IZRndSeqContainer::TransitionTypeToDvTransitionMode(type), mode) << type;
}

TEST_F(RndSeq, ADoubleEntryLeavesWithItsChildInOneStepThatUndoesAndRedoes)
{
    TimedSound* pA = AddSound(L"A");
    TimedSound* pB = AddSound(L"B");
    m_pContainer->AddPlaylistItem(pA->GetGuid(), L"A");
    m_pContainer->AddPlaylistItem(pB->GetGuid(), L"B");
    m_pContainer->AddPlaylistItem(pA->GetGuid(), L"A");
    EXPECT_EQ(PlaylistNames(), (std::vector<std::string>{"A", "B", "A"}));
    EXPECT_EQ(Notes("PlaylistChanged").size(), 3u);
    EXPECT_EQ(ktest::UndoNamesOf(*m_pUndo).front(), "Change Playlist of Steps");

    const std::size_t stepsBefore = ktest::UndoNamesOf(*m_pUndo).size();
    ASSERT_TRUE(m_object->RemoveChild(pA));
    EXPECT_EQ(PlaylistNames(), std::vector<std::string>{"B"});
    const std::vector<std::string> steps = ktest::UndoNamesOf(*m_pUndo);
    ASSERT_EQ(steps.size(), stepsBefore + 1) << "the playlist change and the removal are one step";
    EXPECT_EQ(steps.front(), "Move Sound \"A\"") << "named after its last event, the removal";

    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(pA->GetParent(), m_object.Get());
    EXPECT_EQ(PlaylistNames(), (std::vector<std::string>{"A", "B", "A"}));
    ASSERT_TRUE(m_pUndo->Redo(1));
    EXPECT_EQ(PlaylistNames(), std::vector<std::string>{"B"});
    EXPECT_EQ(pA->GetParent(), nullptr);
}

TEST_F(RndSeq, SettingThePlaylistAlwaysRecordsAndAnnouncesAndKeepsOnlyChildren)
{
    TimedSound* pA = AddSound(L"A");
    TimedSound* pB = AddSound(L"B");
    CSmartPtr<IZObject> stranger = Create(ZObjectType_RandomSequenceContainer, L"Stranger");
    ASSERT_TRUE(m_pContainer->SetPlaylist({pA, stranger.Get(), pB}));
    EXPECT_EQ(PlaylistNames(), (std::vector<std::string>{"A", "B"})) << "no entry that is not a child";

    m_notes.clear();
    const std::size_t stepsBefore = ktest::UndoNamesOf(*m_pUndo).size();
    ASSERT_TRUE(m_pContainer->SetPlaylist({pA, pB}));
    EXPECT_EQ(Notes("PlaylistChanged"), std::vector<std::string>{"PlaylistChanged Steps"});
    EXPECT_EQ(ktest::UndoNamesOf(*m_pUndo).size(), stepsBefore + 1);

    ASSERT_TRUE(m_pContainer->SetPlaylistIDs({pB->GetGuid(), ktest::MakeGuid(0xDEAD), pA->GetGuid()}));
    EXPECT_EQ(PlaylistNames(), (std::vector<std::string>{"B", "A"}));
    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(PlaylistNames(), (std::vector<std::string>{"A", "B"}));
    ASSERT_TRUE(m_pUndo->Redo(1));
    EXPECT_EQ(PlaylistNames(), (std::vector<std::string>{"B", "A"}));
}

TEST_F(RndSeq, AnEntryThatIsNoChildIsDiscardedAndLoggedOnlyWhileLoading)
{
    AddSound(L"A");
    CSmartPtr<IZObject> stranger = Create(ZObjectType_RandomSequenceContainer, L"Stranger");
    m_notes.clear();
    m_pContainer->AddPlaylistItem(stranger->GetGuid(), L"Stranger");
    EXPECT_TRUE(PlaylistNames().empty());
    EXPECT_TRUE(Notes("PlaylistChanged").empty());
    EXPECT_TRUE(m_env.m_log.empty());

    m_object->PushStateFlags(IPropertySet::State_Loading);
    m_pContainer->AddPlaylistItem(stranger->GetGuid(), L"Gone");
    m_object->PopStateFlags(IPropertySet::State_Loading);
    EXPECT_TRUE(PlaylistNames().empty());
    ASSERT_EQ(m_env.m_log.size(), 1u);
    EXPECT_EQ(m_env.m_log[0], "Sequence container '\\Steps' has a playlist entry 'Gone', which does not exist. This "
                              "playlist entry has been discarded.");
}

TEST_F(RndSeq, TheEnginePlaysWeightedChildrenOrTheIncludedPlaylist)
{
    TimedSound* pA = AddSound(L"A");
    TimedSound* pB = AddSound(L"B");
    TimedSound* pC = AddSound(L"C");
    ASSERT_TRUE(pB->SetValue(RsKey("Weight"), za::Variant(12.3456)));
    pC->SetExcluded(GUID{});
    std::vector<IZRndSeqContainer::EnginePlaylistEntry> entries;
    m_pContainer->GetEnginePlaylist(entries, GUID{}, false);
    ASSERT_EQ(entries.size(), 2u) << "the excluded child does not play";
    EXPECT_EQ(entries[0].shortId, pA->GetShortId(false));
    EXPECT_NE(entries[0].shortId, 0u) << "generated when missing";
    EXPECT_EQ(entries[0].weight, 50000u);
    EXPECT_EQ(entries[1].weight, 12345u) << "truncated";

    Set("RandomOrSequence", za::Variant(std::int16_t(0)));
    ASSERT_TRUE(m_pContainer->SetPlaylist({pB, pC, pA, pB}));
    m_pContainer->GetEnginePlaylist(entries, GUID{}, false);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].shortId, pB->GetShortId(false));
    EXPECT_EQ(entries[1].shortId, pA->GetShortId(false));
    EXPECT_EQ(entries[2].shortId, pB->GetShortId(false));
    for (const auto& entry : entries)
        EXPECT_EQ(entry.weight, 50000u);
}

TEST_F(RndSeq, AContinuousSequenceAddsItsItemsWithTransitions)
{
    MakeContinuousSequence();
    TimedSound* pA = AddSound(L"A", 2.0f);
    TimedSound* pB = AddSound(L"B", 3.0f);
    AddSound(L"NotPlayed", 100.0f);
    ASSERT_TRUE(m_pContainer->SetPlaylist({pA, pB}));
    EXPECT_EQ(Duration(), std::make_tuple(0, 5.0f, 5.0f));

    Set("PlayMechanismSpecialTransitions", za::Variant(true));
    Set("PlayMechanismSpecialTransitionsValue", za::Variant(0.5));
    const std::pair<std::int16_t, float> cases[] = {{1, 5.5f}, {2, 5.5f}, {0, 4.5f}, {4, 4.5f}, {3, 3.5f}, {9, 5.5f}};
    for (const auto& [type, expected] : cases)
    {
        m_object->SetValue(RsKey("PlayMechanismSpecialTransitionsType"), za::Variant(type));
        EXPECT_EQ(std::get<1>(Duration()), expected) << "type " << type;
        EXPECT_EQ(std::get<2>(Duration()), expected) << "type " << type;
    }
}

TEST_F(RndSeq, LoopsRepeatTheItemsAndAnInfiniteLoopSkipsTheInitialDelay)
{
    MakeContinuousSequence();
    TimedSound* pA = AddSound(L"A", 2.0f);
    m_pContainer->AddPlaylistItem(pA->GetGuid(), L"A");
    Set("PlayMechanismSpecialTransitions", za::Variant(true));
    Set("PlayMechanismSpecialTransitionsType", za::Variant(std::int16_t(1)));
    Set("PlayMechanismSpecialTransitionsValue", za::Variant(0.5));
    Set("PlayMechanismLoop", za::Variant(true));
    Set("PlayMechanismInfiniteOrNumberOfLoops", za::Variant(std::int16_t(0)));
    Set("PlayMechanismLoopCount", za::Variant(std::int16_t(3)));
    EXPECT_EQ(Duration(), std::make_tuple(0, 6.0f, 6.0f)) << "one item leaves no gap, not even between loops";

    Set("InitialDelay", za::Variant(1.0));
    EXPECT_EQ(Duration(), std::make_tuple(0, 7.0f, 7.0f));
    Set("PlayMechanismInfiniteOrNumberOfLoops", za::Variant(std::int16_t(1)));
    EXPECT_EQ(Duration(), std::make_tuple(2, kInfinite, kInfinite));

    Set("PlayMechanismLoop", za::Variant(false));
    pA->m_kind = 2;
    EXPECT_EQ(Duration(), std::make_tuple(2, kInfinite, kInfinite)) << "an infinite item";
}

TEST_F(RndSeq, InStepModeASequenceCountsOnlyItsPlaylist)
{
    TimedSound* pA = AddSound(L"A", 2.0f);
    AddSound(L"B", 3.0f);
    Set("RandomOrSequence", za::Variant(std::int16_t(0)));
    m_pContainer->AddPlaylistItem(pA->GetGuid(), L"A");
    EXPECT_EQ(Duration(), std::make_tuple(0, 2.0f, 2.0f));
    Set("RandomOrSequence", za::Variant(std::int16_t(1)));
    EXPECT_EQ(Duration(), std::make_tuple(0, 2.0f, 3.0f));
}

TEST(RndSeqDurationCombine, RandomItemsTakeTheirBestAndWorstOrder)
{
    RndSeqDuration::Items items;
    items.minimums = {2.0f, 4.0f};
    items.maximums = {2.0f, 4.0f};
    items.transitionMin = items.transitionMax = 1.0f;
    items.bRandom = true;
    float min = 0.0f;
    float max = 0.0f;
    items.transition = RndSeqDuration::Transition::Overlapping;
    RndSeqDuration::Combine(items, min, max);
    EXPECT_EQ(min, 1.0f + 3.0f + 1.0f) << "the smallest overlap ends it";
    EXPECT_EQ(max, 1.0f + 3.0f + 1.0f);
    items.transition = RndSeqDuration::Transition::FixedInterval;
    RndSeqDuration::Combine(items, min, max);
    EXPECT_EQ(min, 4.0f) << "longest first";
    EXPECT_EQ(max, 5.0f) << "longest last";
    items.minimums.clear();
    items.maximums.clear();
    RndSeqDuration::Combine(items, min, max);
    EXPECT_EQ(std::make_pair(min, max), std::make_pair(0.0f, 0.0f));
}

TEST_F(RndSeq, CopiesNameTheCopiedChildrenAndTheSettingsInOrder)
{
    AddSound(L"A");
    TimedSound* pB = AddSound(L"B");
    m_pContainer->AddPlaylistItem(pB->GetGuid(), L"B");
    CSmartPtr<IZObject> copy;
    copy.Attach(m_pRepository->CopyObject(m_object.Get(), 0, true, GUID{}, 0, 0, false));
    ASSERT_NE(copy, nullptr);
    auto* pCopy = dynamic_cast<ZRndSeqContainer*>(copy.Get());
    ASSERT_NE(pCopy, nullptr);
    std::vector<GUID> copiedChildren;
    std::vector<GUID> playlist;
    copy->GetChildGuids(copiedChildren);
    pCopy->GetPlaylistIDs(playlist);
    ASSERT_EQ(copiedChildren.size(), 2u);
    EXPECT_NE(copiedChildren[1], pB->GetGuid());
    EXPECT_EQ(playlist, std::vector<GUID>{copiedChildren[1]});

    CSmartPtr<IZObject> mixer = Create(ZObjectType_ActorMixer, L"Mixer");
    EXPECT_FALSE(m_object->CopyTo(mixer.Get(), false));

    // The chain copies the game-parameter controls; the container does not copy them again.
    CSmartPtr<IZObject> control = Create(ZObjectType_RTPC, L"Control");
    ASSERT_TRUE(m_pContainer->AddParamControl(ROString("Volume"), dynamic_cast<IZParamControl*>(control.Get())));
    CSmartPtr<IZObject> shallow = Create(ZObjectType_RandomSequenceContainer, L"Shallow");
    ASSERT_TRUE(m_object->CopyTo(shallow.Get(), false));
    std::vector<GUID> controls;
    shallow->GetParamControlAware()->GetAllParamControls(controls);
    EXPECT_EQ(controls.size(), 1u);

    // Every setting differs from its default, so that each copy writes.
    const std::vector<std::string> order = {"RandomOrSequence", "NormalOrShuffle", "RandomAvoidRepeating",
                                            "RandomAvoidRepeatingCount", "RestartBeginningOrBackward",
                                            "PlayMechanismStepOrContinuous", "PlayMechanismResetPlaylistEachPlay",
                                            "PlayMechanismLoop", "PlayMechanismSpecialTransitions",
                                            "PlayMechanismInfiniteOrNumberOfLoops", "PlayMechanismLoopCount",
                                            "PlayMechanismSpecialTransitionsType",
                                            "PlayMechanismSpecialTransitionsValue", "GlobalOrPerObject"};
    for (const std::string& name : order)
    {
        za::Variant value;
        ASSERT_TRUE(m_object->GetValue(RsKey(name.c_str()), value));
        if (value.m_vt == za::VT_BOOL)
            value.SetBool(value.m_value.boolVal == 0);
        else if (value.m_vt == za::VT_R8)
            value.SetDouble(value.m_value.r8 + 2.0);
        else
            value.SetInt16(static_cast<std::int16_t>(value.m_value.i2 == 0 ? 1 : 0));
        Set(name.c_str(), value);
    }
    CSmartPtr<IZObject> target = Create(ZObjectType_RandomSequenceContainer, L"Target");
    for (const std::string& name : order)
        target->AddPropertySink(RsKey(name.c_str()), IPropertySet::PropertySink(static_cast<RndSeq*>(this), &RndSeq::OnCopied), false);
    ASSERT_TRUE(m_object->CopyPropertiesTo(target.Get()));
    EXPECT_EQ(m_copied, order);
    EXPECT_FALSE(m_object->CopyPropertiesTo(nullptr));
}
