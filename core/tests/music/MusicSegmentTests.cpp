// Segments: the default cues and their load repair, the cue list with its undo events, the
// content end and duration, "EndPosition" following added tracks, the play cursor, copies and
// deletion as one step.
#include <gtest/gtest.h>

#include "SegmentFixture.h"
#include "core/objectmodel/IMusicStingerAware.h"
#include "core/repository/undo/AutoComplexUndo.h"

namespace
{
class MusicSegments : public musictest::SegmentFixture
{
protected:
    // A track under the segment whose sub-track holds one clip ending at the time.
    void TrackEndingAt(const CSmartPtr<IZObject>& in_segment, double in_endMs)
    {
        CSmartPtr<IZMusicTrack> track = Track();
        CSmartPtr<IZObject> clip = Clip(ZObjectType_MusicClip, 0, 0, in_endMs, L"Clip");
        track->GetSequenceAt(0)->InsertItem(CSmartPtr<IZMusicClipBase>(Item(clip)), 0);
        m_pUndo->Clear();
        m_music.clear();
        ASSERT_TRUE(in_segment->AddChild(track.Get()));
    }
    // The segments' own load warnings (the chain's routing repair is not theirs).
    std::vector<std::string> SegmentWarnings() const
    {
        std::vector<std::string> lines;
        for (const std::string& line : m_env.m_log)
            if (line.rfind("The Music Segment", 0) == 0)
                lines.push_back(line);
        return lines;
    }
    static double EndPosition(const CSmartPtr<IZObject>& in_segment)
    {
        za::Variant value = Read(in_segment.Get(), "EndPosition");
        return za::VariantChangeType(value, za::VT_R8) ? value.m_value.r8 : -1.0;
    }
};
} // namespace

TEST_F(MusicSegments, ANewSegmentHasEntryThenExitCueAndItsGroupedCreationUndoesWhole)
{
    GUID guid{};
    {
        AutoComplexUndo group(L"New Segment");
        ASSERT_TRUE(group.Open(nullptr));
        CSmartPtr<IZObject> segment = Music(ZObjectType_MusicSegment, L"Seg");
        guid = segment->GetGuid();
        EXPECT_EQ(Cues(segment), (std::vector<std::string>{"Entry Cue 0 0", "Exit Cue 1 1000"}));
        for (const CSmartPtr<IZMusicCue>& cue : Seg(segment)->GetCues())
            EXPECT_EQ(cue->GetSegment(), Seg(segment));
        EXPECT_EQ(Seg(segment)->GetEntryCue(), Seg(segment)->GetCueAt(0));
        EXPECT_EQ(Seg(segment)->GetExitCue(), Seg(segment)->GetCueAt(1));
    }
    ASSERT_EQ(UndoNames(), std::vector<std::string>{"New Segment"});
    std::vector<GUID> cueGuids;
    {
        CSmartPtr<IZObject> segment;
        segment.Attach(m_pRepository->GetObject(guid));
        for (const CSmartPtr<IZMusicCue>& cue : Seg(segment)->GetCues())
            cueGuids.push_back(cue->GetGuid());
    }
    ASSERT_TRUE(m_pUndo->Undo(1));
    CSmartPtr<IZObject> gone;
    gone.Attach(m_pRepository->GetObject(guid));
    EXPECT_FALSE(gone);
    for (const GUID& cueGuid : cueGuids)
    {
        CSmartPtr<IZObject> cue;
        cue.Attach(m_pRepository->GetObject(cueGuid));
        EXPECT_FALSE(cue) << "the cues go with the segment";
    }

    ASSERT_TRUE(m_pUndo->Redo(1));
    CSmartPtr<IZObject> back;
    back.Attach(m_pRepository->GetObject(guid));
    ASSERT_TRUE(back);
    EXPECT_EQ(Cues(back), (std::vector<std::string>{"Entry Cue 0 0", "Exit Cue 1 1000"}))
        << "redo brings the same two cues, not a second pair";
}

TEST_F(MusicSegments, ATemporarySegmentsCuesLeaveNoUndoStep)
{
    CSmartPtr<IZObject> temporary = Music(ZObjectType_MusicSegment, L"Temp", IZObject::Creation_Temporary);
    EXPECT_EQ(Cues(temporary), (std::vector<std::string>{"Entry Cue 0 0", "Exit Cue 1 1000"}));
    EXPECT_TRUE(UndoNames().empty());
    for (const CSmartPtr<IZMusicCue>& cue : Seg(temporary)->GetCues())
        EXPECT_TRUE(cue->IsTemporary());
}

TEST_F(MusicSegments, LoadingCreatesMissingCuesUnnamedWithAWarningEach)
{
    CSmartPtr<IZObject> segment = LoadingSegment(L"Seg");
    segment->PopStateFlags(IPropertySet::State_Loading);
    EXPECT_EQ(Cues(segment), (std::vector<std::string>{" 0 0", " 1 1000"}));
    EXPECT_EQ(SegmentWarnings(),
              (std::vector<std::string>{
                  "The Music Segment '\\Seg' does not have a Entry Cue.  The Entry Cue has been created.",
                  "The Music Segment '\\Seg' does not have a Exit Cue.  The Exit Cue has been created."}));

    // A segment that has its exit cue gets only the entry cue; loaded empty names of entry and
    // exit cues are filled in, a custom cue's is not.
    m_env.m_log.clear();
    CSmartPtr<IZObject> other = LoadingSegment(L"Other");
    const CSmartPtr<IZMusicCue> custom = LoadedCue(2, 300, L"");
    const CSmartPtr<IZMusicCue> exit = LoadedCue(1, 2000, L"");
    Seg(other)->InsertCue(custom, 0);
    Seg(other)->InsertCue(exit, 1);
    custom->PopStateFlags(IPropertySet::State_Loading);
    exit->PopStateFlags(IPropertySet::State_Loading);
    other->PopStateFlags(IPropertySet::State_Loading);
    EXPECT_EQ(Cues(other), (std::vector<std::string>{" 2 300", "Exit Cue 1 2000", " 0 0"}));
    EXPECT_EQ(SegmentWarnings(), std::vector<std::string>{"The Music Segment '\\Other' does not have a Entry Cue.  The "
                                                    "Entry Cue has been created."});
}

TEST_F(MusicSegments, ContentEndIsTheLatestTrackEndOrExitCue)
{
    CSmartPtr<IZObject> segment = NewSegment();
    IZMusicSegment* pSeg = Seg(segment);
    EXPECT_DOUBLE_EQ(pSeg->GetContentEnd(), 1000) << "no track: the exit cue";
    pSeg->GetExitCue()->SetTime(3000);
    TrackEndingAt(segment, 5000);
    EXPECT_DOUBLE_EQ(pSeg->GetContentEnd(), 5000);
    std::int32_t kind = 7;
    float low = 0, high = 0;
    segment->GetDuration(musictest::kMusicP1, 0, kind, low, high);
    EXPECT_FLOAT_EQ(low, 5.0f);
    EXPECT_FLOAT_EQ(high, 5.0f);
    EXPECT_EQ(kind, 7) << "the kind is left as given";

    const CSmartPtr<IZMusicCue> custom = pSeg->CreateCue(L"Late", 2, 7000);
    EXPECT_DOUBLE_EQ(pSeg->GetLatestTime(), 7000);
    EXPECT_DOUBLE_EQ(pSeg->GetContentEnd(), 5000);

    CSmartPtr<IZObject> bare = NewSegment(L"Bare");
    ASSERT_TRUE(Seg(bare)->GetExitCue()->Delete());
    EXPECT_DOUBLE_EQ(Seg(bare)->GetContentEnd(), 0) << "no track, no exit cue";
}

TEST_F(MusicSegments, AddingATrackRaisesTheEndPositionOnlyWithBothCuesAndOutsideLoading)
{
    CSmartPtr<IZObject> segment = NewSegment();
    Seg(segment)->CreateCue(L"Late", 2, 2500);
    TrackEndingAt(segment, 1500);
    EXPECT_DOUBLE_EQ(EndPosition(segment), 2500);
    EXPECT_EQ(std::count(m_music.begin(), m_music.end(), "EndPositionChanged Seg"), 1);
    EXPECT_EQ(UndoNames().size(), 1u) << "the child and the end position are one step";

    // Already past the latest time: left alone.
    m_music.clear();
    TrackEndingAt(segment, 2000);
    EXPECT_DOUBLE_EQ(EndPosition(segment), 2500);
    EXPECT_EQ(std::count(m_music.begin(), m_music.end(), "EndPositionChanged Seg"), 0);

    CSmartPtr<IZObject> loading = LoadingSegment(L"Loading");
    Seg(loading)->InsertCue(LoadedCue(0, 0, L"In"), 0);
    Seg(loading)->InsertCue(LoadedCue(1, 4000, L"Out"), 1);
    TrackEndingAt(loading, 3000);
    EXPECT_DOUBLE_EQ(EndPosition(loading), 0) << "while loading";
    loading->PopStateFlags(IPropertySet::State_Loading);

    CSmartPtr<IZObject> oneCue = NewSegment(L"One");
    ASSERT_TRUE(Seg(oneCue)->GetEntryCue()->Delete());
    TrackEndingAt(oneCue, 3000);
    EXPECT_DOUBLE_EQ(EndPosition(oneCue), 0) << "fewer than two cues";
}

TEST_F(MusicSegments, TheCursorIsHeldByItsFirstOwnerUntilReset)
{
    CSmartPtr<IZObject> segment = NewSegment();
    IZMusicSegment* pSeg = Seg(segment);
    pSeg->SetCursorPosition(500, 7);
    pSeg->SetCursorPosition(800, 3);
    EXPECT_DOUBLE_EQ(pSeg->GetCursorPosition(), 500);
    EXPECT_EQ(m_music, std::vector<std::string>{"CursorPlayPosChanged Seg"});

    m_music.clear();
    pSeg->SetStartPosition(250);
    EXPECT_DOUBLE_EQ(pSeg->GetStartPosition(), 250);
    EXPECT_DOUBLE_EQ(pSeg->GetCursorPosition(), 500) << "held by 7";
    EXPECT_EQ(m_music, std::vector<std::string>{"StartPositionChanged Seg"});

    pSeg->ResetCursor();
    EXPECT_DOUBLE_EQ(pSeg->GetCursorPosition(), 250);
    pSeg->SetCursorPosition(900, 3);
    EXPECT_DOUBLE_EQ(pSeg->GetCursorPosition(), 900);

    // The one announcement that goes out while the segment's notifications are off.
    m_music.clear();
    segment->PushStateFlags(IPropertySet::State_NotificationsOff);
    pSeg->SetCursorPosition(950, 3);
    pSeg->SetStartPosition(10);
    segment->PopStateFlags(IPropertySet::State_NotificationsOff);
    EXPECT_EQ(m_music, std::vector<std::string>{"CursorPlayPosChanged Seg"});
}

TEST_F(MusicSegments, TheCueListRecordsItsChangesAndUndoRestoresTheIndex)
{
    CSmartPtr<IZObject> segment = NewSegment();
    IZMusicSegment* pSeg = Seg(segment);
    const CSmartPtr<IZMusicCue> loose = LoadedCue(2, 400, L"Loose");
    loose->PopStateFlags(IPropertySet::State_Loading);
    EXPECT_EQ(pSeg->GetCueIndex(loose), -1) << "not listed is not the first cue";
    EXPECT_EQ(pSeg->GetCueIndex(pSeg->GetCueAt(0)), 0);
    EXPECT_FALSE(pSeg->GetCueAt(2));
    EXPECT_FALSE(pSeg->RemoveCue(loose.Get()));
    ClearRecords();

    pSeg->InsertCue(loose, 9);
    EXPECT_EQ(pSeg->GetCueIndex(loose), 2);
    EXPECT_EQ(loose->GetSegment(), pSeg);
    EXPECT_EQ(m_music, std::vector<std::string>{"CueAdded Seg Loose"});
    EXPECT_EQ(UndoNames(), std::vector<std::string>{"Insert Cue"});
    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(pSeg->GetCues().size(), 2u);
    EXPECT_EQ(loose->GetSegment(), nullptr);
    ASSERT_TRUE(m_pUndo->Redo(1));
    EXPECT_EQ(pSeg->GetCueIndex(loose), 2) << "the recorded index is where it was appended";

    // Deleting the middle cue and undoing puts it back between the others.
    const CSmartPtr<IZMusicCue> exit = pSeg->GetCueAt(1);
    ClearRecords();
    ASSERT_TRUE(exit->Delete());
    EXPECT_EQ(Cues(segment), (std::vector<std::string>{"Entry Cue 0 0", "Loose 2 400"}));
    EXPECT_EQ(UndoNames().size(), 1u);
    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(Cues(segment), (std::vector<std::string>{"Entry Cue 0 0", "Exit Cue 1 1000", "Loose 2 400"}));
    EXPECT_EQ(pSeg->GetCueAt(1)->GetGuid(), exit->GetGuid());
    EXPECT_EQ(pSeg->GetCueAt(1)->GetSegment(), pSeg);

    ClearRecords();
    ASSERT_TRUE(pSeg->RemoveCue(loose.Get()));
    EXPECT_EQ(UndoNames(), std::vector<std::string>{"Remove Cue"});
    EXPECT_EQ(m_music, std::vector<std::string>{"CueRemoved Seg Loose"});
}

TEST_F(MusicSegments, ACopyReplacesTheTargetsCuesAlsoWithoutChildren)
{
    CSmartPtr<IZObject> source = NewSegment(L"Source");
    Seg(source)->GetExitCue()->SetTime(4000);
    Seg(source)->CreateCue(L"Bridge", 2, 2000);
    CSmartPtr<IZObject> target = NewSegment(L"Target");
    const GUID oldExit = Seg(target)->GetExitCue()->GetGuid();

    ASSERT_TRUE(source->CopyTo(target.Get(), false));
    EXPECT_EQ(Cues(target), (std::vector<std::string>{"Entry Cue 0 0", "Exit Cue 1 4000", "Bridge 2 2000"}));
    for (std::size_t i = 0; i < 3; ++i)
    {
        EXPECT_NE(Seg(target)->GetCueAt(i)->GetGuid(), Seg(source)->GetCueAt(i)->GetGuid());
        EXPECT_EQ(Seg(target)->GetCueAt(i)->GetSegment(), Seg(target));
    }
    CSmartPtr<IZObject> replaced;
    replaced.Attach(m_pRepository->GetObject(oldExit));
    EXPECT_FALSE(replaced) << "the target's own cues are deleted";
    EXPECT_EQ(Seg(source)->GetCues().size(), 3u);

    CSmartPtr<IZObject> track = Music(ZObjectType_MusicTrack, L"NotASegment");
    EXPECT_FALSE(source->CopyTo(track.Get(), true));
}

TEST_F(MusicSegments, DeletingASegmentTakesCuesAndStingersInOneStep)
{
    CSmartPtr<IZObject> segment = NewSegment();
    CSmartPtr<IZObject> stinger = Music(ZObjectType_MusicStinger, L"Sting");
    segment->GetMusicStingerAware()->AddStinger(stinger.Get(), 0);
    const CSmartPtr<IZMusicCue> entry = Seg(segment)->GetEntryCue();
    ClearRecords();

    ASSERT_TRUE(segment->Delete());
    EXPECT_TRUE(Seg(segment)->GetCues().empty());
    EXPECT_TRUE(entry->IsDeleted());
    EXPECT_TRUE(stinger->IsDeleted());
    EXPECT_EQ(UndoNames().size(), 1u);

    ASSERT_TRUE(m_pUndo->Undo(1));
    CSmartPtr<IZObject> back;
    back.Attach(m_pRepository->GetObject(segment->GetGuid()));
    ASSERT_TRUE(back);
    EXPECT_EQ(Cues(back), (std::vector<std::string>{"Entry Cue 0 0", "Exit Cue 1 1000"}));
    std::vector<CSmartPtr<IZMusicStinger>> stingers;
    back->GetMusicStingerAware()->GetStingers(stingers);
    EXPECT_EQ(stingers.size(), 1u);
}
