// Music clips: the time rules between "PlayAt" and the trims, the audio clip's fades, the span
// test, the notifications of a change, the source, deletion, copying and the load repair.
#include <gtest/gtest.h>

#include "ClipFixture.h"
#include "core/objects/music/MusicClipValues.h"
#include "core/objects/music/ZMusicClip.h"
#include "core/objects/music/ZMusicClipMidi.h"
#include "core/repository/undo/AutoComplexUndo.h"

namespace
{

class MusicClips : public musictest::ClipFixture
{
};

struct TrimRow
{
    const char* what;
    double playAt, begin, end;
    const char* property;
    double value;
    bool changed;
    double playAtAfter, beginAfter, endAfter;
};

const TrimRow kTrimRows[] = {
    {"an end before the begin moves 10 ms past it", 0, 300, 1000, "EndTrimOffset", 100, true, 0, 300, 310},
    {"an end less than 10 ms past the begin stays", 0, 300, 1000, "EndTrimOffset", 305, true, 0, 300, 305},
    {"a begin past the end pushes the end", 0, 0, 2000, "BeginTrimOffset", 2500, true, 0, 2500, 2510},
    {"a begin before track time 0 is clamped", 200, 0, 1000, "BeginTrimOffset", -400, true, 200, -200, 1000},
    {"a negative play position pulls the begin in", 1000, 0, 2000, "PlayAt", -500, true, -500, 500, 2000},
    {"a play position pushing the begin past the end", 1000, 0, 300, "PlayAt", -500, true, -500, 500, 510},
    {"an equal value is no change", 0, 300, 1000, "EndTrimOffset", 1000, false, 0, 300, 1000},
};
} // namespace

TEST_F(MusicClips, TimeRulesHoldForBothClipKinds)
{
    for (ZObjectType type : {ZObjectType_MusicClip, ZObjectType_MusicClipMidi})
        for (const TrimRow& row : kTrimRows)
        {
            CSmartPtr<IZObject> clip = Clip(type, row.playAt, row.begin, row.end);
            EXPECT_EQ(clip->SetValue(musictest::MusicKey(row.property), za::Variant(row.value)), row.changed)
                << row.what;
            EXPECT_DOUBLE_EQ(Item(clip)->GetPlayAt(), row.playAtAfter) << row.what;
            EXPECT_DOUBLE_EQ(Item(clip)->GetBeginTrimOffset(), row.beginAfter) << row.what;
            EXPECT_DOUBLE_EQ(Item(clip)->GetEndTrimOffset(), row.endAfter) << row.what;
            if (!row.changed)
            {
                EXPECT_TRUE(m_music.empty()) << row.what;
            }
        }
}

TEST_F(MusicClips, NestedChangesArePostedFirst)
{
    CSmartPtr<IZObject> clip = Clip(ZObjectType_MusicClipMidi, 1000, 0, 2000);
    Item(clip)->SetPlayAt(-500);
    EXPECT_EQ(m_music, (std::vector<std::string>{"SequenceItemBeginTrimOffsetChanged Clip",
                                                 "SequenceItemPlayAtChanged Clip"}));
}

TEST_F(MusicClips, UndoReplayStoresTimesUnchanged)
{
    CSmartPtr<IZObject> clip = Clip(ZObjectType_MusicClip, 1000, 0, 2000);
    Item(clip)->SetPlayAt(-500);
    ASSERT_DOUBLE_EQ(Item(clip)->GetBeginTrimOffset(), 500);
    ASSERT_TRUE(m_pUndo->Undo(2));
    EXPECT_DOUBLE_EQ(Item(clip)->GetPlayAt(), 1000);
    EXPECT_DOUBLE_EQ(Item(clip)->GetBeginTrimOffset(), 0);
    ASSERT_TRUE(m_pUndo->Redo(2));
    EXPECT_DOUBLE_EQ(Item(clip)->GetPlayAt(), -500);
    EXPECT_DOUBLE_EQ(Item(clip)->GetBeginTrimOffset(), 500);
}

TEST_F(MusicClips, ShorteningAClipShortensItsFadesAndUndoBringsThemBack)
{
    CSmartPtr<IZObject> clip = Clip(ZObjectType_MusicClip, 0, 0, 1000);
    auto* pClip = dynamic_cast<IZMusicClip*>(clip.Get());
    clip->PushStateFlags(IPropertySet::State_Loading);
    pClip->SetFadeInDuration(800);
    clip->PopStateFlags(IPropertySet::State_Loading);
    m_pUndo->Clear();
    {
        AutoComplexUndo group(L"Trim");
        ASSERT_TRUE(group.Open(nullptr));
        pClip->SetEndTrimOffset(500);
    }
    EXPECT_DOUBLE_EQ(pClip->GetFadeInDuration(), 500);
    EXPECT_EQ(pClip->GetFadeInMode(), 1);
    EXPECT_EQ(UndoNames().size(), 1u);
    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_DOUBLE_EQ(pClip->GetEndTrimOffset(), 1000);
    EXPECT_DOUBLE_EQ(pClip->GetFadeInDuration(), 800);
    EXPECT_EQ(pClip->GetFadeInMode(), 0);
    ASSERT_TRUE(m_pUndo->Redo(1));
    EXPECT_DOUBLE_EQ(pClip->GetFadeInDuration(), 500);
    EXPECT_EQ(pClip->GetFadeInMode(), 1);
}

TEST_F(MusicClips, ASetFadeLengthBecomesManualAndIsPostedAsAFadeChange)
{
    CSmartPtr<IZObject> clip = Clip(ZObjectType_MusicClip, 0, 0, 1000);
    auto* pClip = dynamic_cast<IZMusicClip*>(clip.Get());
    pClip->SetFadeOutDuration(200);
    EXPECT_EQ(pClip->GetFadeOutMode(), 1);
    EXPECT_EQ(pClip->GetFadeInMode(), 0);
    EXPECT_EQ(m_music, (std::vector<std::string>{"SequenceItemFadeChanged Clip", "SequenceItemFadeChanged Clip"}));
}

TEST_F(MusicClips, LoadingStoresValuesWithoutRules)
{
    CSmartPtr<IZObject> clip = Clip(ZObjectType_MusicClip, 200, -400, 100);
    EXPECT_DOUBLE_EQ(Item(clip)->GetBeginTrimOffset(), -400);
    EXPECT_TRUE(m_music.empty());
}

TEST(MusicClipSpan, LoopedWhenTheSpanCrossesTheSourceEnd)
{
    struct Row
    {
        double begin, end, duration;
        bool looped;
    } const rows[] = {{500, 1200, 1000, true}, {0, 1000, 1000, false}, {1000, 1500, 1000, false},
                      {-200, 300, 1000, true}, {500, 1200, 0, false}};
    for (const Row& row : rows)
        EXPECT_EQ(MusicClipValues::IsSpanLooped(row.begin, row.end, row.duration), row.looped)
            << row.begin << ".." << row.end << " of " << row.duration;
}

TEST_F(MusicClips, WithoutASourceNothingIsLooped)
{
    CSmartPtr<IZObject> clip = Clip(ZObjectType_MusicClip, 0, 500, 1200);
    EXPECT_FALSE(Item(clip)->GetSource());
    EXPECT_DOUBLE_EQ(Item(clip)->GetSourceDuration(), 0);
    EXPECT_FALSE(Item(clip)->IsSourceLooped());
}

namespace
{
// A sub-track on a track, both stand-ins, with the clips placed on it.
class MusicClipsOnTrack : public MusicClips
{
protected:
    MusicClipsOnTrack()
    {
        m_track = Make<musictest::TrackDouble>(L"Track");
        m_sequence = Make<musictest::SequenceDouble>(L"Sub");
        m_sequence->m_pTrack = m_track.Get();
    }
    CSmartPtr<IZObject> Placed(double in_playAt, double in_begin, double in_end, const wchar_t* in_pszName)
    {
        CSmartPtr<IZObject> clip = Clip(ZObjectType_MusicClip, in_playAt, in_begin, in_end, in_pszName);
        m_sequence->Place(Item(clip));
        return clip;
    }

    CSmartPtr<musictest::TrackDouble> m_track;
    CSmartPtr<musictest::SequenceDouble> m_sequence;
};
} // namespace

TEST_F(MusicClipsOnTrack, OverlappingClipsFadeIntoEachOther)
{
    CSmartPtr<IZObject> a = Placed(0, 0, 1000, L"A");
    CSmartPtr<IZObject> b = Placed(500, 100, 1500, L"B");
    EXPECT_DOUBLE_EQ(AudioClip(b)->GetEffectiveFadeInDuration(), 400);
    EXPECT_DOUBLE_EQ(AudioClip(a)->GetEffectiveFadeOutDuration(), 400);
    EXPECT_DOUBLE_EQ(AudioClip(a)->GetEffectiveFadeInDuration(), 0);
    EXPECT_DOUBLE_EQ(AudioClip(b)->GetEffectiveFadeOutDuration(), 0);

    // A manual fade keeps its own length whatever overlaps it.
    AudioClip(b)->SetFadeInDuration(50);
    EXPECT_DOUBLE_EQ(AudioClip(b)->GetEffectiveFadeInDuration(), 50);

    // An item around the whole clip gives it no automatic fade.
    CSmartPtr<IZObject> inside = Placed(200, 0, 300, L"Inside");
    EXPECT_DOUBLE_EQ(AudioClip(inside)->GetEffectiveFadeInDuration(), 0);
    EXPECT_DOUBLE_EQ(AudioClip(inside)->GetEffectiveFadeOutDuration(), 0);
}

TEST_F(MusicClipsOnTrack, TouchingClipsAndLooseClipsHaveNoAutomaticFade)
{
    CSmartPtr<IZObject> a = Placed(0, 0, 1000, L"A");
    CSmartPtr<IZObject> b = Placed(1000, 0, 1000, L"B");
    EXPECT_DOUBLE_EQ(AudioClip(a)->GetEffectiveFadeOutDuration(), 0);
    EXPECT_DOUBLE_EQ(AudioClip(b)->GetEffectiveFadeInDuration(), 0);
    CSmartPtr<IZObject> loose = Clip(ZObjectType_MusicClip, 0, 0, 1000);
    EXPECT_DOUBLE_EQ(AudioClip(loose)->GetEffectiveFadeInDuration(), 0);
}

TEST_F(MusicClipsOnTrack, SettingTheSourceRenamesTheClipAsOneStep)
{
    CSmartPtr<IZObject> clip = Placed(0, 0, 1000, L"Clip");
    CSmartPtr<IZObject> source = Create(ZObjectType_Sound, L"Drums");
    m_pUndo->Clear();
    Item(clip)->SetSourceID(source->GetGuid());
    EXPECT_EQ(clip->GetName(), L"Drums");
    EXPECT_EQ(Item(clip)->GetSourceID(), source->GetGuid());
    EXPECT_EQ(m_music, (std::vector<std::string>{"SequenceItemSourceChanged Track Drums"}));
    EXPECT_EQ(UndoNames(), (std::vector<std::string>{"Set Source"}));
    EXPECT_EQ(clip->GetNameQualifier(), L"Drums");
    EXPECT_EQ(clip->GetNamingOwner(), m_track.Get());

    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(clip->GetName(), L"Clip");
    EXPECT_EQ(Item(clip)->GetSourceID(), GUID{});
    ASSERT_TRUE(m_pUndo->Redo(1));
    EXPECT_EQ(clip->GetName(), L"Drums");
    EXPECT_EQ(Item(clip)->GetSourceID(), source->GetGuid());

    // The same source again changes nothing.
    m_music.clear();
    Item(clip)->SetSourceID(source->GetGuid());
    EXPECT_TRUE(m_music.empty());
}

TEST_F(MusicClips, AnUnknownSourceEmptiesTheNameButIsStored)
{
    CSmartPtr<IZObject> clip = Clip(ZObjectType_MusicClipMidi, 0, 0, 1000);
    const GUID unknown = ktest::MakeGuid(0x77);
    Item(clip)->SetSourceID(unknown);
    EXPECT_EQ(clip->GetName(), L"");
    EXPECT_EQ(Item(clip)->GetSourceID(), unknown);
    EXPECT_FALSE(Item(clip)->GetSource());
    EXPECT_EQ(clip->GetNameQualifier(), L"");
    EXPECT_EQ(clip->GetNamingOwner(), nullptr);
    auto* pMidi = dynamic_cast<IZMusicClipMidi*>(clip.Get());
    EXPECT_DOUBLE_EQ(pMidi->GetSourceDuration(), 0);
    EXPECT_DOUBLE_EQ(pMidi->GetTempo(), 0);
    EXPECT_DOUBLE_EQ(pMidi->GetSourceDurationAtTempo(120), 0);
}

TEST_F(MusicClipsOnTrack, DeletingAClipTakesItOffItsSubTrackAsOneStep)
{
    CSmartPtr<IZObject> keep = Placed(0, 0, 1000, L"Keep");
    CSmartPtr<IZObject> clip = Placed(0, 0, 1000, L"Gone");
    m_pUndo->Clear();
    ASSERT_TRUE(clip->Delete());
    EXPECT_TRUE(clip->IsDeleted());
    EXPECT_EQ(m_sequence->m_items.size(), 1u);
    EXPECT_EQ(Item(clip)->GetOwnerSequence(), nullptr);
    EXPECT_EQ(m_track->m_sweeps, 1);
    EXPECT_EQ(UndoNames().size(), 1u);

    // Without undo the track is not asked to sweep its sources.
    keep->PushStateFlags(IPropertySet::State_UndoOff);
    ASSERT_TRUE(keep->Delete());
    EXPECT_TRUE(m_sequence->m_items.empty());
    EXPECT_EQ(m_track->m_sweeps, 1);
}

TEST_F(MusicClips, ACopyPlaysTheSameSource)
{
    CSmartPtr<IZObject> source = Create(ZObjectType_Sound, L"Bass");
    CSmartPtr<IZObject> clip = Clip(ZObjectType_MusicClip, 0, 0, 1000);
    Item(clip)->SetSourceID(source->GetGuid());
    CSmartPtr<IZObject> target = Clip(ZObjectType_MusicClip, 0, 0, 500, L"Target");
    ASSERT_TRUE(clip->CopyTo(target.Get(), false));
    EXPECT_EQ(Item(target)->GetSourceID(), source->GetGuid());
    EXPECT_EQ(target->GetName(), L"Bass");
    EXPECT_DOUBLE_EQ(Item(target)->GetEndTrimOffset(), 1000);
}

TEST_F(MusicClips, LoadingAClipWithoutLengthGivesItOneSecond)
{
    struct Row
    {
        ZObjectType type;
        double begin, end;
        bool repaired;
    } const rows[] = {{ZObjectType_MusicClip, 300, 300, true},     {ZObjectType_MusicClip, 300, 300.5, true},
                      {ZObjectType_MusicClip, 300, 200, true},     {ZObjectType_MusicClip, 300, 301, false},
                      {ZObjectType_MusicClipMidi, 300, 300, true}, {ZObjectType_MusicClipMidi, 300, 250, true},
                      {ZObjectType_MusicClipMidi, 300, 300.5, false}};
    for (const Row& row : rows)
    {
        CSmartPtr<IZObject> clip = Music(row.type, L"Loaded");
        m_env.m_log.clear();
        clip->PushStateFlags(IPropertySet::State_Loading);
        clip->SetValue(musictest::MusicKey("BeginTrimOffset"), za::Variant(row.begin));
        clip->SetValue(musictest::MusicKey("EndTrimOffset"), za::Variant(row.end));
        clip->PopStateFlags(IPropertySet::State_Loading);
        const std::string what = std::to_string(row.begin) + ".." + std::to_string(row.end);
        EXPECT_DOUBLE_EQ(Item(clip)->GetEndTrimOffset(), row.repaired ? row.begin + 1000 : row.end) << what;
        if (row.repaired)
        {
            EXPECT_EQ(m_env.m_log, (std::vector<std::string>{"The music clip '\\Loaded' has a duration of zero. "
                                                             "The duration will be set to 1 second."}))
                << what;
        }
        else
        {
            EXPECT_TRUE(m_env.m_log.empty()) << what;
        }
    }
}
