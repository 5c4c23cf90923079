// The music node layer over the audio-node chain: default conversion of new nodes, state groups
// with their sync types, the clock and MIDI announcements, the queued virtual voices and how
// the settings groups are copied into other objects.
#include <gtest/gtest.h>

#include "MusicFixture.h"

namespace
{
using musictest::MusicFixture;
using musictest::MusicKey;

GUID ConversionOf(const IZObject* in_pObject)
{
    CSmartPtr<IObjectReference> ref;
    in_pObject->GetReference(ref, PropertyDescriptor(GUID{}, ROString("Conversion")));
    return ref ? ref->GetTargetGuid() : GUID{};
}

class MusicNodes : public MusicFixture
{
protected:
    void Set(IZObject* in_pObject, const char* in_szName, const za::Variant& in_value)
    {
        in_pObject->SetValue(MusicKey(in_szName), in_value);
    }
};
} // namespace

TEST_F(MusicNodes, ANewTrackGetsNoDefaultConversionTheOtherNodesDo)
{
    CSmartPtr<mtest::TestSound> project;
    project.Attach(new mtest::TestSound());
    project->AsObject()->SetReference(PropertyDescriptor(GUID{}, ROString("DefaultConversion")), ktest::MakeGuid(0xC0),
                                      L"Default");
    m_neighbours.m_pProject = project.Get();

    EXPECT_EQ(ConversionOf(Music(ZObjectType_MusicTrack, L"Track").Get()), GUID{});
    for (ZObjectType type :
         {ZObjectType_MusicSegment, ZObjectType_MusicPlaylistContainer, ZObjectType_MusicSwitchContainer})
        EXPECT_EQ(ConversionOf(Music(type, L"Node").Get()).Data1, 0xC0u) << type;
}

TEST_F(MusicNodes, AStateGroupsSyncTypeChangesWithUndoAndIsAnnounced)
{
    CSmartPtr<IZObject> segment = Music(ZObjectType_MusicSegment, L"Seg");
    CSmartPtr<IZObject> weather = Create(ZObjectType_StateGroup, L"Weather");
    IStateAware* pStates = segment->GetStateAware();
    ASSERT_NE(pStates, nullptr);
    EXPECT_EQ(pStates->GetStateGroupSyncType(weather->GetGuid()), IStateAware::SyncType_Immediate) << "absent";
    pStates->AddStateGroup(weather->GetGuid(), weather->GetName(), 99, IStateAware::SyncType_NextBar);
    EXPECT_EQ(pStates->GetStateGroupSyncType(weather->GetGuid()), IStateAware::SyncType_NextBar);

    m_pUndo->Clear();
    m_notes.clear();
    pStates->SetStateGroupSyncType(weather->GetGuid(), IStateAware::SyncType_NextBar);
    EXPECT_TRUE(UndoNames().empty()) << "an equal value is no change";
    EXPECT_TRUE(NotesNamed("StateGroupSyncTypeChanged").empty());

    pStates->SetStateGroupSyncType(weather->GetGuid(), IStateAware::SyncType_ExitCue);
    EXPECT_EQ(pStates->GetStateGroupSyncType(weather->GetGuid()), IStateAware::SyncType_ExitCue);
    EXPECT_EQ(UndoNames().size(), 1u);
    EXPECT_EQ(NotesNamed("StateGroupSyncTypeChanged"), std::vector<std::string>{"StateGroupSyncTypeChanged Seg"});
    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(pStates->GetStateGroupSyncType(weather->GetGuid()), IStateAware::SyncType_NextBar);
    ASSERT_TRUE(m_pUndo->Redo(1));
    EXPECT_EQ(pStates->GetStateGroupSyncType(weather->GetGuid()), IStateAware::SyncType_ExitCue);
}

TEST_F(MusicNodes, VirtualVoicesAlwaysQueue)
{
    CSmartPtr<IZObject> segment = Music(ZObjectType_MusicSegment, L"Seg");
    for (std::int16_t stored : {0, 2})
    {
        Set(segment.Get(), "VirtualVoiceQueueBehavior", za::Variant(stored));
        EXPECT_EQ(Read(segment.Get(), "VirtualVoiceQueueBehavior"), za::Variant(std::int16_t(1))) << stored;
    }
}

TEST_F(MusicNodes, ClockAndMidiChangesAreAnnouncedOnceEach)
{
    struct Row
    {
        const char* name;
        za::Variant value;
        std::vector<std::string> expected;
    };
    const Row rows[] = {
        {"Tempo", za::Variant(90.0), {"TempoChanged Seg", "MidiTempoChanged Seg"}},
        {"OverrideClockSettings", za::Variant(true), {"TempoChanged Seg", "MidiTempoChanged Seg"}},
        {"TimeSignatureLower", za::Variant(std::int16_t(8)), {"TempoChanged Seg"}},
        {"TimeSignatureUpper", za::Variant(std::int16_t(3)), {"TempoChanged Seg"}},
        {"MidiTempoSource", za::Variant(std::int16_t(1)), {"MidiTempoChanged Seg"}},
        {"OverrideMidiTempo", za::Variant(true), {"MidiTempoChanged Seg"}},
        {"OverrideMidiTarget", za::Variant(true), {"MidiTargetChanged Seg"}},
        {"GridFrequencyPreset", za::Variant(std::int16_t(20)), {}},
        {"Tempo", za::Variant(90.0), {}}, // unchanged: the set fails
        {"NoSuchProperty", za::Variant(1.0), {}},
    };
    CSmartPtr<IZObject> segment = Music(ZObjectType_MusicSegment, L"Seg");
    for (const Row& row : rows)
    {
        m_music.clear();
        Set(segment.Get(), row.name, row.value);
        EXPECT_EQ(m_music, row.expected) << row.name;
    }
    EXPECT_EQ(segment->GetStateFlags() & IPropertySet::State_SettingValue, 0u);
}

TEST_F(MusicNodes, OverridingConversionWhileLoadingAnnouncesAndInvalidatesNothing)
{
    CSmartPtr<IZObject> segment = Music(ZObjectType_MusicSegment, L"Seg");
    m_music.clear();
    segment->PushStateFlags(IPropertySet::State_Loading);
    Set(segment.Get(), "OverrideConversion", za::Variant(true));
    segment->PopStateFlags(IPropertySet::State_Loading);
    EXPECT_EQ(Read(segment.Get(), "OverrideConversion"), za::Variant(true));
    EXPECT_TRUE(m_music.empty());
    EXPECT_EQ(m_neighbours.m_invalidated, 0);

    Set(segment.Get(), "OverrideConversion", za::Variant(false));
    EXPECT_EQ(m_music, std::vector<std::string>{"OverrideConversionChanged Seg"});
    EXPECT_EQ(m_neighbours.m_invalidated, 1);
}

TEST_F(MusicNodes, CopyingPropertiesCarriesTheClockBetweenSegmentsNotBetweenTracks)
{
    for (ZObjectType type : {ZObjectType_MusicSegment, ZObjectType_MusicTrack})
    {
        CSmartPtr<IZObject> source = Music(type, L"Source");
        CSmartPtr<IZObject> target = Music(type, L"Target");
        Set(source.Get(), "Tempo", za::Variant(90.0));
        Set(source.Get(), "TimeSignatureUpper", za::Variant(std::int16_t(3)));
        Set(source.Get(), "Priority", za::Variant(std::int16_t(80)));
        ASSERT_TRUE(source->CopyPropertiesTo(target.Get())) << type;
        EXPECT_EQ(Read(target.Get(), "Priority"), za::Variant(std::int16_t(80))) << type;
        const bool bClock = type != ZObjectType_MusicTrack;
        EXPECT_EQ(Read(target.Get(), "Tempo"), za::Variant(bClock ? 90.0 : 120.0)) << type;
        EXPECT_EQ(Read(target.Get(), "TimeSignatureUpper"), za::Variant(std::int16_t(bClock ? 3 : 4))) << type;
    }
}

TEST_F(MusicNodes, InheritedGroupsComeFromTheSourceOfOverrideOnly)
{
    CSmartPtr<IZObject> playlist = Music(ZObjectType_MusicPlaylistContainer, L"Playlist");
    CSmartPtr<IZObject> segment = Music(ZObjectType_MusicSegment, L"Seg");
    ASSERT_TRUE(playlist->AddChild(segment.Get()));
    Set(playlist.Get(), "OverrideClockSettings", za::Variant(true));
    Set(playlist.Get(), "Tempo", za::Variant(70.0));
    Set(playlist.Get(), "MidiTempoSource", za::Variant(std::int16_t(1)));

    // The segment follows its parent's clock and MIDI tempo: a copy gets the parent's values.
    CSmartPtr<IZObject> copy = Music(ZObjectType_MusicSegment, L"Copy");
    segment->CopyOverrides(ROString("OverrideClockSettings"), copy.Get());
    EXPECT_EQ(Read(copy.Get(), "Tempo"), za::Variant(70.0));
    EXPECT_EQ(Read(copy.Get(), "MidiTempoSource"), za::Variant(std::int16_t(0))) << "only the group asked for";
    segment->CopyOverrides(ROString(), copy.Get());
    EXPECT_EQ(Read(copy.Get(), "MidiTempoSource"), za::Variant(std::int16_t(1)));

    // A node overriding every group is its own source: nothing is copied.
    for (const char* flag : {"OverrideClockSettings", "OverrideMidiTempo", "OverrideMidiTarget", "OverrideConversion",
                             "OverridePriority", "OverrideVirtualVoice", "IgnoreParentMaxSoundInstance",
                             "OverrideEffect"})
        Set(segment.Get(), flag, za::Variant(true));
    CSmartPtr<IZObject> untouched = Music(ZObjectType_MusicSegment, L"Untouched");
    m_notes.clear();
    segment->CopyOverrides(ROString(), untouched.Get());
    EXPECT_EQ(Read(untouched.Get(), "Tempo"), za::Variant(120.0));
    EXPECT_EQ(Read(untouched.Get(), "MidiTempoSource"), za::Variant(std::int16_t(0)));
    EXPECT_TRUE(NotesNamed("ReferenceChanged").empty());
}

TEST_F(MusicNodes, EnvelopeChangesAreAnnouncedWithoutTouchingTheConvertedMedia)
{
    CSmartPtr<IZObject> segment = Music(ZObjectType_MusicSegment, L"Seg");
    m_notes.clear();
    m_music.clear();
    Set(segment.Get(), "HdrEnableEnvelope", za::Variant(true));
    EXPECT_EQ(NotesNamed("HdrEnableEnvelopeChanged"), std::vector<std::string>{"HdrEnableEnvelopeChanged Seg"});
    EXPECT_TRUE(m_music.empty());
    EXPECT_EQ(m_neighbours.m_invalidated, 0) << "a music node has no audio-node layer";
}

TEST_F(MusicNodes, TheMidiTargetIsInheritedAndAnnouncedWhenItResolves)
{
    CSmartPtr<IZObject> playlist = Music(ZObjectType_MusicPlaylistContainer, L"Playlist");
    CSmartPtr<IZObject> segment = Music(ZObjectType_MusicSegment, L"Seg");
    CSmartPtr<IZObject> target = Music(ZObjectType_MusicTrack, L"Target");
    ASSERT_TRUE(playlist->AddChild(segment.Get()));
    Set(playlist.Get(), "OverrideMidiTarget", za::Variant(true));
    playlist->SetReference(MusicKey("MidiTarget"), target->GetGuid(), target->GetName());

    CSmartPtr<IZObject> copy = Music(ZObjectType_MusicSegment, L"Copy");
    segment->CopyOverrides(ROString("OverrideMidiTarget"), copy.Get());
    CSmartPtr<IObjectReference> ref;
    copy->GetReference(ref, MusicKey("MidiTarget"));
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref->GetTargetGuid(), target->GetGuid());

    m_notes.clear();
    auto* pOwner = dynamic_cast<IObjectReferenceOwner*>(copy.Get());
    ASSERT_NE(pOwner, nullptr);
    pOwner->OnReferenceResolved(ref.Get());
    EXPECT_EQ(NotesNamed("ReferenceChanged"), std::vector<std::string>{"ReferenceChanged Copy"});
    CSmartPtr<IObjectReference> conversion;
    copy->GetReference(conversion, PropertyDescriptor(GUID{}, ROString("Conversion")));
    if (conversion)
    {
        m_notes.clear();
        pOwner->OnReferenceResolved(conversion.Get());
        EXPECT_TRUE(NotesNamed("ReferenceChanged").empty()) << "only the MIDI target is announced";
    }
}
