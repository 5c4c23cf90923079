// Music tracks: the sub-track list, what the track type changes, the forced sub-track, the
// switch group, the sources that clips play (unused, removed, missing at load) and copies.
#include <gtest/gtest.h>

#include <algorithm>

#include "ClipFixture.h"
#include "core/audiofiles/AudioSourceWalks.h"
#include "core/objectmodel/ISwitchAware.h"
#include "core/objects/music/ZMusicTrack.h"

namespace
{
class MusicTracks : public musictest::ClipFixture
{
protected:
    MusicTracks() : m_track(Track())
    {
        m_track->GetSequenceAt(0)->SetName(L"S1");
        m_pNotify->Register(SwitchNotify::rosSwitchContainer, NotifyHandler(this, &MusicTracks::OnSwitch));
    }
    ~MusicTracks() override
    {
        m_pNotify->Unregister(SwitchNotify::rosSwitchContainer, NotifyHandler(this, &MusicTracks::OnSwitch));
    }

    // The switch notifications join the music ones.
    void OnSwitch(CNotifyItemBase* in_pItem) { OnMusic(in_pItem); }
    ZMusicTrack& Real() { return *dynamic_cast<ZMusicTrack*>(m_track.Get()); }
    bool SetType(std::int16_t in_type)
    {
        return m_track->SetValue(PropertyDescriptor(GUID{}, ROString("MusicTrackType")), za::Variant(in_type));
    }
    // Sub-tracks added up to the count, named S1, S2, ...
    void SubTracks(std::size_t in_count)
    {
        while (m_track->GetSequences().size() < in_count)
            m_track->CreateSequence()->SetName(L"S" + std::to_wstring(m_track->GetSequences().size()));
        Reset();
    }
    void Reset()
    {
        m_pUndo->Clear();
        m_music.clear();
        m_notes.clear();
    }
    std::vector<std::wstring> SubTrackNames(const IZMusicTrack* in_pTrack) const
    {
        std::vector<std::wstring> names;
        for (const CSmartPtr<IZMusicTrackSequence>& sub : in_pTrack->GetSequences())
            names.push_back(std::wstring(sub->GetName().c_str()));
        return names;
    }
    std::size_t Transitions()
    {
        CSmartPtr<IZObject> root;
        m_track->GetTransitionRoot(root);
        return root ? root->GetChildCount() : 0;
    }
    CSmartPtr<IZObject> Child(const wchar_t* in_pszName)
    {
        CSmartPtr<IZObject> source = Create(ZObjectType_AudioFileSource, in_pszName);
        m_track->AddChild(source.Get());
        return source;
    }
    // A clip playing the source on the sub-track at the index.
    CSmartPtr<IZObject> Playing(std::uint32_t in_sub, const GUID& in_source, const wchar_t* in_pszName = L"Clip")
    {
        CSmartPtr<IZObject> clip = Clip(ZObjectType_MusicClip, 0, 0, 1000, in_pszName);
        Item(clip)->SetSourceID(in_source);
        m_track->GetSequenceAt(in_sub)->InsertItem(CSmartPtr<IZMusicClipBase>(Item(clip)), ~0u);
        return clip;
    }

    CSmartPtr<IZMusicTrack> m_track;
};
} // namespace

TEST_F(MusicTracks, ANewTrackHasOneSubTrackAnEmptyRootAndNothingForced)
{
    EXPECT_EQ(m_track->GetSequences().size(), 1u);
    EXPECT_EQ(m_track->GetSequenceAt(0)->GetOwnerTrack(), m_track.Get());
    CSmartPtr<IZObject> root;
    m_track->GetTransitionRoot(root);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->GetChildCount(), 0u);
    EXPECT_TRUE(m_track->IsForcedSequence(CSmartPtr<IZMusicTrackSequence>()));
    EXPECT_FALSE(m_track->GetSequenceAt(1));
    EXPECT_FALSE(m_track->UsesTransitions());
}

TEST_F(MusicTracks, ANormalTrackKeepsItsFirstSubTrackInTheSameUndoStep)
{
    SubTracks(3);
    ASSERT_TRUE(SetType(1));
    ASSERT_TRUE(SetType(0));
    EXPECT_EQ(SubTrackNames(m_track.Get()), (std::vector<std::wstring>{L"S1"}));
    // The last goes first.
    EXPECT_EQ(std::count(m_music.begin(), m_music.end(), "SequenceRemoved Track S3"), 1);
    const auto s3 = std::find(m_music.begin(), m_music.end(), "SequenceRemoved Track S3");
    const auto s2 = std::find(m_music.begin(), m_music.end(), "SequenceRemoved Track S2");
    EXPECT_LT(s3, s2);
    EXPECT_EQ(UndoNames().size(), 2u);

    m_music.clear();
    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(SubTrackNames(m_track.Get()), (std::vector<std::wstring>{L"S1", L"S2", L"S3"}));
    EXPECT_EQ(std::count(m_music.begin(), m_music.end(), "SequenceRemoved Track S1"), 0);
    ASSERT_TRUE(m_pUndo->Redo(1));
    EXPECT_EQ(SubTrackNames(m_track.Get()), (std::vector<std::wstring>{L"S1"}));
}

TEST_F(MusicTracks, ASwitchTrackGetsOneDefaultTransition)
{
    SubTracks(2);
    for (std::int16_t type : {1, 2})
    {
        ASSERT_TRUE(SetType(type));
        EXPECT_EQ(m_track->GetSequences().size(), 2u);
        EXPECT_EQ(Transitions(), 0u);
    }
    EXPECT_EQ(m_music.front(), "TrackTypeChanged Track");
    ASSERT_TRUE(SetType(3));
    EXPECT_TRUE(m_track->UsesTransitions());
    EXPECT_EQ(Transitions(), 1u);
    CSmartPtr<IZObject> root;
    m_track->GetTransitionRoot(root);
    EXPECT_EQ(root->GetChildList().front()->GetName(), L"Transition");
    ASSERT_TRUE(SetType(1));
    ASSERT_TRUE(SetType(3));
    EXPECT_EQ(Transitions(), 1u);

    // Undo takes the transition back with the value and redo brings it again, without a second.
    m_pUndo->Clear();
    root->GetChildList().front()->Delete();
    ASSERT_TRUE(SetType(1));
    ASSERT_TRUE(SetType(3));
    EXPECT_EQ(Transitions(), 1u);
    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(Transitions(), 0u);
    ASSERT_TRUE(m_pUndo->Redo(1));
    EXPECT_EQ(Transitions(), 1u);

    // While loading, none.
    root->GetChildList().front()->Delete();
    ASSERT_TRUE(SetType(1));
    m_track->PushStateFlags(IPropertySet::State_Loading);
    ASSERT_TRUE(SetType(3));
    m_track->PopStateFlags(IPropertySet::State_Loading);
    EXPECT_EQ(Transitions(), 0u);
}

TEST_F(MusicTracks, InsertPastTheEndAppendsAndUndoKeepsThatIndex)
{
    SubTracks(2);
    CSmartPtr<IZObject> object = Music(ZObjectType_MusicTrackSequence, L"New");
    CSmartPtr<IZMusicTrackSequence> sub(dynamic_cast<IZMusicTrackSequence*>(object.Get()));
    Reset();
    m_track->InsertSequence(sub, 7);
    std::int32_t index = -1;
    ASSERT_TRUE(m_track->GetSequenceIndex(sub.Get(), index));
    EXPECT_EQ(index, 2);
    EXPECT_EQ(m_music, (std::vector<std::string>{"SequenceAdded Track New"}));
    EXPECT_EQ(UndoNames(), (std::vector<std::string>{"Add Sub-Track"}));
    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(SubTrackNames(m_track.Get()), (std::vector<std::wstring>{L"S1", L"S2"}));
    EXPECT_EQ(sub->GetOwnerTrack(), nullptr);
    ASSERT_TRUE(m_pUndo->Redo(1));
    EXPECT_EQ(SubTrackNames(m_track.Get()), (std::vector<std::wstring>{L"S1", L"S2", L"New"}));

    Reset();
    ASSERT_TRUE(m_track->RemoveSequence(m_track->GetSequenceAt(1)));
    EXPECT_FALSE(m_track->RemoveSequence(CSmartPtr<IZMusicTrackSequence>()));
    EXPECT_EQ(UndoNames(), (std::vector<std::string>{"Remove Sub-Track"}));
    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(SubTrackNames(m_track.Get()), (std::vector<std::wstring>{L"S1", L"S2", L"New"}));
}

TEST_F(MusicTracks, TheForcedSubTrackAloneIsInUseButOnANormalTrack)
{
    SubTracks(2);
    const CSmartPtr<IZMusicTrackSequence> a = m_track->GetSequenceAt(0);
    const CSmartPtr<IZMusicTrackSequence> b = m_track->GetSequenceAt(1);
    EXPECT_TRUE(m_track->IsSequenceInUse(a));
    m_track->SetForcedSequence(b);
    m_track->SetForcedSequence(b);
    EXPECT_EQ(m_music, (std::vector<std::string>{"TrackForceUsageChanged Track"}));
    EXPECT_FALSE(m_track->IsForcedSequence(CSmartPtr<IZMusicTrackSequence>()));
    EXPECT_TRUE(m_track->IsSequenceInUse(a));
    EXPECT_TRUE(m_track->IsSequenceInUse(b));
    ASSERT_TRUE(SetType(2));
    EXPECT_FALSE(m_track->IsSequenceInUse(a));
    EXPECT_TRUE(m_track->IsSequenceInUse(b));

    m_music.clear();
    ASSERT_TRUE(m_track->RemoveSequence(b));
    EXPECT_EQ(m_music, (std::vector<std::string>{"TrackForceUsageChanged Track", "SequenceRemoved Track S2"}));
    EXPECT_TRUE(m_track->IsForcedSequence(CSmartPtr<IZMusicTrackSequence>()));
}

TEST_F(MusicTracks, OnlyASwitchTrackUsesItsGroupAndTheSubTrackSwitches)
{
    SubTracks(2);
    CSmartPtr<IZObject> group = Create(ZObjectType_StateGroup, L"Mood");
    CSmartPtr<IZObject> calm = Create(ZObjectType_State, L"Calm");
    CSmartPtr<IZObject> tense = Create(ZObjectType_State, L"Tense");
    ASSERT_TRUE(group->AddChild(calm.Get()));
    ASSERT_TRUE(group->AddChild(tense.Get()));
    const PropertyDescriptor key(GUID{}, ROString("TrackSequenceSwitch"));
    m_track->GetSequenceAt(1)->SetReference(key, tense->GetGuid(), L"Tense");
    ASSERT_TRUE(SetType(1));
    EXPECT_FALSE(Real().UsesSwitchGroup());
    EXPECT_FALSE(Real().IsSwitchOrStateAssigned(tense->GetGuid()));
    ASSERT_TRUE(SetType(3));
    EXPECT_TRUE(Real().UsesSwitchGroup());
    EXPECT_TRUE(Real().IsSwitchOrStateAssigned(tense->GetGuid()));
    EXPECT_FALSE(Real().IsSwitchOrStateAssigned(calm->GetGuid()));

    // A new group clears every sub-track's switch and takes its first state as default.
    const GUID first = group->GetChildList().front()->GetGuid();
    m_music.clear();
    m_track->SetSwitchGroupOrStateGroup(group->GetGuid(), L"Mood");
    EXPECT_FALSE(Real().IsSwitchOrStateAssigned(tense->GetGuid()));
    EXPECT_EQ(m_track->GetDefaultSwitchOrState(), first);
    EXPECT_EQ(std::count(m_music.begin(), m_music.end(), "SwitchGroup Track"), 1);

    // A switch group gives no default.
    CSmartPtr<IZObject> switches = Create(ZObjectType_SwitchGroup, L"Surface");
    m_track->SetSwitchGroupOrStateGroup(switches->GetGuid(), L"Surface");
    EXPECT_EQ(m_track->GetDefaultSwitchOrState(), GUID{});
}

TEST_F(MusicTracks, UnusedSourcesAreTheChildrenNoClipPlays)
{
    SubTracks(2);
    CSmartPtr<IZObject> a = Child(L"A");
    CSmartPtr<IZObject> b = Child(L"B");
    CSmartPtr<IZObject> first = Playing(0, a->GetGuid(), L"First");
    CSmartPtr<IZObject> second = Playing(1, a->GetGuid(), L"Second");
    std::vector<GUID> unused;
    m_track->GetUnusedSources(unused);
    EXPECT_EQ(unused, (std::vector<GUID>{b->GetGuid()}));
    m_track->DeleteUnusedSources();
    EXPECT_TRUE(b->IsDeleted());
    EXPECT_FALSE(a->IsDeleted());

    // Removing a child takes the clips that play it off every sub-track first.
    CSmartPtr<IZObject> c = Child(L"C");
    CSmartPtr<IZObject> third = Playing(1, c->GetGuid(), L"Third");
    ASSERT_TRUE(m_track->RemoveChild(a.Get()));
    EXPECT_TRUE(m_track->GetSequenceAt(0)->GetItems().empty());
    ASSERT_EQ(m_track->GetSequenceAt(1)->GetItems().size(), 1u);
    EXPECT_EQ(m_track->GetSequenceAt(1)->GetItemAt(0).Get(), Item(third));
    EXPECT_EQ(Item(first)->GetOwnerSequence(), nullptr);
}

TEST_F(MusicTracks, TheTrackSourcesAreThoseItsClipsPlayAndWalksFindThem)
{
    SubTracks(2);
    CSmartPtr<IZObject> a = Child(L"A");
    CSmartPtr<IZObject> unplayed = Child(L"Unplayed");
    CSmartPtr<IZObject> midi = Create(ZObjectType_MidiFileSource, L"Notes");
    ASSERT_TRUE(m_track->AddChild(midi.Get()));
    CSmartPtr<IZObject> first = Playing(1, a->GetGuid(), L"First");
    CSmartPtr<IZObject> again = Playing(0, a->GetGuid(), L"Again");
    CSmartPtr<IZObject> midiClip = Clip(ZObjectType_MusicClipMidi, 0, 0, 1000, L"Midi");
    Item(midiClip)->SetSourceID(midi->GetGuid());
    m_track->GetSequenceAt(1)->InsertItem(CSmartPtr<IZMusicClipBase>(Item(midiClip)), ~0u);

    std::vector<GUID> played{za::CreateGuid()};
    m_track->GetSourceIds(played);
    EXPECT_EQ(played, (std::vector<GUID>{a->GetGuid(), midi->GetGuid()})) << "each once, in sub-track order";

    // Languages and flags play no part for a track.
    std::vector<GUID> found;
    EXPECT_EQ(AudioSourcesHelpers::GetSpecificDescendantAudioSources(m_track.Get(), {}, 0, found),
              AudioSourcesHelpers::kFoundSfx | AudioSourcesHelpers::kFoundMidi);
    EXPECT_EQ(found, played);
}

TEST_F(MusicTracks, ClipsWithoutTheirSourceAreDeletedAtLoad)
{
    SubTracks(3);
    CSmartPtr<IZObject> a = Child(L"A");
    m_track->PushStateFlags(IPropertySet::State_Loading);
    CSmartPtr<IZObject> good = Playing(0, a->GetGuid(), L"Good");
    CSmartPtr<IZObject> lost = Playing(0, ktest::MakeGuid(0x999), L"Lost");
    CSmartPtr<IZObject> none = Playing(2, GUID{}, L"None");
    m_env.m_log.clear();
    m_track->PopStateFlags(IPropertySet::State_Loading);
    ASSERT_EQ(m_env.m_log.size(), 2u);
    EXPECT_EQ(m_env.m_log[0].rfind("The Music Track '", 0), 0u) << m_env.m_log[0];
    EXPECT_NE(m_env.m_log[0].find("has clip(s) missing audio sources.  The clip(s) have been removed."),
              std::string::npos);
    EXPECT_EQ(m_track->GetSequenceAt(0)->GetItems().size(), 1u);
    EXPECT_TRUE(m_track->GetSequenceAt(2)->GetItems().empty());
    EXPECT_TRUE(lost->IsDeleted());
    EXPECT_TRUE(none->IsDeleted());
    EXPECT_FALSE(good->IsDeleted());
    EXPECT_FALSE(a->IsDeleted());
}

TEST_F(MusicTracks, ADeepCopyPlaysTheCopiedChildrenAndAShallowCopyHasNoSubTrack)
{
    SubTracks(2);
    CSmartPtr<IZObject> a = Child(L"A");
    CSmartPtr<IZObject> b = Child(L"B");
    Playing(0, b->GetGuid(), L"OnB");
    Playing(1, a->GetGuid(), L"OnA");
    const GUID outside = ktest::MakeGuid(0x444);
    Playing(1, outside, L"Outside");

    CSmartPtr<IZObject> object;
    object.Attach(m_pRepository->CopyObject(m_track.Get(), 0, true, GUID{}, 0, 0, false));
    auto* pCopy = dynamic_cast<IZMusicTrack*>(object.Get());
    ASSERT_TRUE(pCopy);
    ASSERT_EQ(SubTrackNames(pCopy), (std::vector<std::wstring>{L"S1", L"S2"}));
    ASSERT_EQ(object->GetChildList().size(), 2u);
    const GUID copiedA = object->GetChildList()[0]->GetGuid();
    const GUID copiedB = object->GetChildList()[1]->GetGuid();
    EXPECT_EQ(pCopy->GetSequenceAt(0)->GetItemAt(0)->GetSourceID(), copiedB);
    EXPECT_EQ(pCopy->GetSequenceAt(1)->GetItemAt(0)->GetSourceID(), copiedA);
    EXPECT_EQ(pCopy->GetSequenceAt(1)->GetItemAt(1)->GetSourceID(), outside);
    EXPECT_EQ(pCopy->GetSequenceAt(0)->GetOwnerTrack(), pCopy);

    CSmartPtr<IZObject> shallowObject;
    shallowObject.Attach(m_pRepository->CopyObject(m_track.Get(), 0, false, GUID{}, 0, 0, false));
    auto* pShallow = dynamic_cast<IZMusicTrack*>(shallowObject.Get());
    ASSERT_TRUE(pShallow);
    EXPECT_TRUE(pShallow->GetSequences().empty());
    CSmartPtr<IZObject> root;
    pShallow->GetTransitionRoot(root);
    EXPECT_FALSE(root);

    // Copying into anything but a track does nothing.
    CSmartPtr<IZObject> segment = Music(ZObjectType_MusicSegment, L"Segment");
    EXPECT_FALSE(m_track->CopyTo(segment.Get(), true));
}

TEST_F(MusicTracks, CopiedPropertiesCarryTheTypeAndTheStreamingSettings)
{
    CSmartPtr<IZMusicTrack> target = Track(L"Target");
    target->CreateSequence();
    m_track->SetValue(PropertyDescriptor(GUID{}, ROString("LookAheadTime")), za::Variant(std::int32_t(250)));
    ASSERT_TRUE(target->SetValue(PropertyDescriptor(GUID{}, ROString("MusicTrackType")), za::Variant(std::int16_t(2))));
    ASSERT_TRUE(m_track->CopyPropertiesTo(target.Get()));
    EXPECT_EQ(dynamic_cast<ZMusicTrack*>(target.Get())->GetTrackType(), 0);
    // The target reacted to its new type.
    EXPECT_EQ(target->GetSequences().size(), 1u);
    za::Variant value;
    ASSERT_TRUE(target->GetValue(PropertyDescriptor(GUID{}, ROString("LookAheadTime")), value));
    ASSERT_TRUE(za::VariantChangeType(value, za::VT_I4));
    EXPECT_EQ(value.m_value.i4, 250);
}
