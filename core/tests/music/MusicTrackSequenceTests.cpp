// Sub-tracks: the item list with its undo events and notifications, the content end, names,
// deletion and copies; and the undo events of both lists when their objects are gone.
#include <gtest/gtest.h>

#include "ClipFixture.h"
#include "core/editing/music/SequenceInsertOrRemoveUndo.h"
#include "core/editing/music/SequenceItemInsertOrRemoveUndo.h"
#include "core/objects/music/IZMusicTrack.h"
#include "core/objects/music/IZMusicTrackSequence.h"

namespace
{
class MusicSubTracks : public musictest::ClipFixture
{
protected:
    MusicSubTracks() : m_track(Track()), m_sub(m_track->GetSequenceAt(0))
    {
        m_sub->SetName(L"Sub");
        m_classes.Declare(GetZObjectTypeInfo(ZObjectType_MusicEventCue)->ClassId(),
                          "<Reference Name=\"PostEventTarget\"/>");
    }
    // A clip on the sub-track at the end, the records cleared.
    CSmartPtr<IZObject> Placed(const wchar_t* in_pszName, double in_playAt = 0, double in_end = 1000)
    {
        CSmartPtr<IZObject> clip = Clip(ZObjectType_MusicClip, in_playAt, 0, in_end, in_pszName);
        m_sub->InsertItem(CSmartPtr<IZMusicClipBase>(Item(clip)), ~0u);
        m_pUndo->Clear();
        m_music.clear();
        m_notes.clear();
        return clip;
    }
    // The items' play-at times, which tell them apart also in copies (a copy takes its source's
    // name).
    static std::vector<double> PlayAts(const IZMusicTrackSequence* in_pSub)
    {
        std::vector<double> times;
        for (const CSmartPtr<IZMusicClipBase>& item : in_pSub->GetItems())
            times.push_back(item->GetPlayAt());
        return times;
    }

    CSmartPtr<IZMusicTrack> m_track;
    CSmartPtr<IZMusicTrackSequence> m_sub;
};
} // namespace

TEST_F(MusicSubTracks, InsertPastTheEndAppendsAndUndoKeepsThatIndex)
{
    Placed(L"A", 100);
    Placed(L"B", 200);
    CSmartPtr<IZObject> c = Clip(ZObjectType_MusicClip, 300, 0, 1000, L"C");
    m_sub->InsertItem(CSmartPtr<IZMusicClipBase>(Item(c)), 5);
    std::int32_t index = -1;
    ASSERT_TRUE(m_sub->FindItemIndex(Item(c), index));
    EXPECT_EQ(index, 2);
    EXPECT_EQ(Item(c)->GetOwnerSequence(), m_sub.Get());
    EXPECT_EQ(m_music, (std::vector<std::string>{"SequenceItemAdded Track C"}));
    EXPECT_EQ(UndoNames(), (std::vector<std::string>{"Insert Audio Clip(s)"}));

    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(PlayAts(m_sub.Get()), (std::vector<double>{100, 200}));
    EXPECT_EQ(Item(c)->GetOwnerSequence(), nullptr);
    ASSERT_TRUE(m_pUndo->Redo(1));
    EXPECT_EQ(PlayAts(m_sub.Get()), (std::vector<double>{100, 200, 300}));

    // Removing the middle one records its index; undo puts it back between the others.
    CSmartPtr<IZObject> b(m_sub->GetItemAt(1).Get());
    m_pUndo->Clear();
    ASSERT_TRUE(m_sub->RemoveItem(Item(b)));
    EXPECT_FALSE(m_sub->RemoveItem(Item(b)));
    EXPECT_FALSE(m_sub->GetItemAt(2));
    EXPECT_EQ(UndoNames(), (std::vector<std::string>{"Remove Audio Clip(s)"}));
    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(PlayAts(m_sub.Get()), (std::vector<double>{100, 200, 300}));
}

TEST_F(MusicSubTracks, TheEndIsTheLatestItemEndAndNeverBelowZero)
{
    EXPECT_DOUBLE_EQ(m_sub->GetEndPosition(), 0);
    Placed(L"Early", -500, 200);
    EXPECT_DOUBLE_EQ(m_sub->GetEndPosition(), 0);
    Placed(L"Late", 1000, 3000);
    EXPECT_DOUBLE_EQ(m_sub->GetEndPosition(), 4000);
}

TEST_F(MusicSubTracks, AnEventCueAnnouncesTheEventItPostsAsARelation)
{
    CSmartPtr<IZObject> event = Create(ZObjectType_Event, L"Play_Hit");
    CSmartPtr<IZObject> cue = Music(ZObjectType_MusicEventCue, L"Cue");
    cue->SetReference(PropertyDescriptor(GUID{}, ROString("PostEventTarget")), event->GetGuid(), L"Play_Hit");
    m_notes.clear();
    m_sub->InsertItem(CSmartPtr<IZMusicClipBase>(Item(cue)), 0);
    EXPECT_EQ(NotesNamed("RelationAdded").size(), 1u);
    m_music.clear();
    ASSERT_TRUE(m_sub->RemoveItem(Item(cue)));
    EXPECT_EQ(m_music, (std::vector<std::string>{"SequenceItemRemoved Track Cue"}));
    EXPECT_EQ(NotesNamed("RelationRemoved").size(), 1u);

    // A cue whose event does not resolve relates to nothing.
    CSmartPtr<IZObject> loose = Music(ZObjectType_MusicEventCue, L"Loose");
    m_notes.clear();
    m_sub->InsertItem(CSmartPtr<IZMusicClipBase>(Item(loose)), 0);
    EXPECT_TRUE(NotesNamed("RelationAdded").empty());
}

TEST_F(MusicSubTracks, OutsideATrackTheListChangesSilentlyButWithUndo)
{
    CSmartPtr<IZObject> object = Music(ZObjectType_MusicTrackSequence, L"Alone");
    auto* pAlone = dynamic_cast<IZMusicTrackSequence*>(object.Get());
    CSmartPtr<IZObject> clip = Clip(ZObjectType_MusicClip, 0, 0, 1000, L"A");
    m_pUndo->Clear();
    pAlone->InsertItem(CSmartPtr<IZMusicClipBase>(Item(clip)), 0);
    ASSERT_TRUE(pAlone->RemoveItem(Item(clip)));
    EXPECT_TRUE(m_music.empty());
    EXPECT_EQ(UndoNames(), (std::vector<std::string>{"Remove Audio Clip(s)", "Insert Audio Clip(s)"}));
    EXPECT_EQ(object->GetNameQualifier(), L"");
    EXPECT_EQ(object->GetNamingOwner(), nullptr);
}

TEST_F(MusicSubTracks, TheQualifierIsThePositionInTheTrack)
{
    m_track->CreateSequence();
    m_track->CreateSequence();
    EXPECT_EQ(m_track->GetSequenceAt(1)->GetNameQualifier(), L"Music Track Sequence #2");
    EXPECT_EQ(m_track->GetSequenceAt(1)->GetNamingOwner(), m_track.Get());
    EXPECT_EQ(m_sub->GetNameQualifier(), L"Music Track Sequence #1");
}

TEST_F(MusicSubTracks, DeletingASubTrackIsOneStepThatUndoRestoresWithItsItems)
{
    CSmartPtr<IZMusicTrackSequence> last = m_track->CreateSequence();
    Placed(L"A", 100);
    Placed(L"B", 200);
    m_pUndo->Clear();
    ASSERT_TRUE(m_sub->Delete());
    EXPECT_TRUE(m_sub->IsDeleted());
    EXPECT_EQ(m_track->GetSequences().size(), 1u);
    EXPECT_EQ(m_sub->GetOwnerTrack(), nullptr);
    EXPECT_EQ(UndoNames().size(), 1u);

    ASSERT_TRUE(m_pUndo->Undo(1));
    const CSmartPtr<IZMusicTrackSequence> back = m_track->GetSequenceAt(0);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GetGuid(), m_sub->GetGuid());
    EXPECT_EQ(PlayAts(back.Get()), (std::vector<double>{100, 200}));
    EXPECT_EQ(m_track->GetSequenceAt(1).Get(), last.Get());
}

TEST_F(MusicSubTracks, ACopyHasCopiesOfTheItemsAndTheSameSwitch)
{
    Placed(L"A", 100);
    Placed(L"B", 200);
    const GUID state = ktest::MakeGuid(0x515);
    m_sub->SetReference(PropertyDescriptor(GUID{}, ROString("TrackSequenceSwitch")), state, L"Calm");
    for (bool bDeep : {false, true})
    {
        CSmartPtr<IZObject> copy;
        copy.Attach(m_pRepository->CopyObject(m_sub.Get(), 0, bDeep, GUID{}, 0, 0, false));
        auto* pCopy = dynamic_cast<IZMusicTrackSequence*>(copy.Get());
        ASSERT_TRUE(pCopy);
        EXPECT_EQ(PlayAts(pCopy), (std::vector<double>{100, 200}));
        EXPECT_NE(pCopy->GetItemAt(0).Get(), m_sub->GetItemAt(0).Get());
        EXPECT_EQ(pCopy->GetItemAt(0)->GetOwnerSequence(), pCopy);
        CSmartPtr<IObjectReference> ref;
        copy->GetReference(ref, PropertyDescriptor(GUID{}, ROString("TrackSequenceSwitch")));
        ASSERT_TRUE(ref);
        EXPECT_EQ(ref->GetTargetGuid(), state);
    }
}

TEST_F(MusicSubTracks, UndoEventsFailWhenTheirObjectsAreGone)
{
    CSmartPtr<IZObject> clip = Placed(L"A");
    // The item is gone.
    SequenceItemInsertOrRemoveUndo noItem(CSmartPtr<IZMusicClipBase>(), 0, m_sub.Get(),
                                          SequenceItemInsertOrRemoveUndo::Action_Removed);
    EXPECT_FALSE(noItem.Undo());
    EXPECT_FALSE(noItem.Redo());
    // The sub-track is gone.
    SequenceItemInsertOrRemoveUndo noSub(CSmartPtr<IZMusicClipBase>(Item(clip)), 0, nullptr,
                                         SequenceItemInsertOrRemoveUndo::Action_Inserted);
    EXPECT_FALSE(noSub.Undo());
    EXPECT_EQ(m_sub->GetItems().size(), 1u);
    // The track or the sub-track is gone.
    SequenceInsertOrRemoveUndo noTrack(m_sub, 0, nullptr, SequenceInsertOrRemoveUndo::Action_Removed);
    EXPECT_FALSE(noTrack.Undo());
    SequenceInsertOrRemoveUndo noSequence(CSmartPtr<IZMusicTrackSequence>(), 0, m_track.Get(),
                                          SequenceInsertOrRemoveUndo::Action_Removed);
    EXPECT_FALSE(noSequence.Undo());
    EXPECT_EQ(m_track->GetSequences().size(), 1u);
    CStdStr<wchar_t> name;
    ASSERT_TRUE(noTrack.GetName(name));
    EXPECT_EQ(name, L"Remove Sub-Track");
}
