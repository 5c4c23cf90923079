// Music clips: the time rules between "PlayAt" and the trims, the audio clip's fades, the span
// test and the notifications of a change.
#include <gtest/gtest.h>

#include "MusicFixture.h"
#include "core/objects/music/MusicClipValues.h"
#include "core/objects/music/ZMusicClip.h"
#include "core/objects/music/ZMusicClipMidi.h"
#include "core/repository/undo/AutoComplexUndo.h"

namespace
{
using musictest::MusicFixture;

class MusicClips : public MusicFixture
{
protected:
    MusicClips()
    {
        for (ZObjectType type : {ZObjectType_MusicClip, ZObjectType_MusicClipMidi})
        {
            const std::uint32_t classId = GetZObjectTypeInfo(type)->ClassId();
            for (const char* name : {"PlayAt", "BeginTrimOffset", "EndTrimOffset"})
                m_classes.Declare(classId, std::string("<Property Name=\"") + name +
                                               "\" Type=\"Real64\"><DefaultValue>0</DefaultValue></Property>");
        }
        const std::uint32_t clipId = GetZObjectTypeInfo(ZObjectType_MusicClip)->ClassId();
        for (const char* name : {"FadeInDuration", "FadeOutDuration"})
            m_classes.Declare(clipId, std::string("<Property Name=\"") + name +
                                          "\" Type=\"Real64\"><DefaultValue>0</DefaultValue></Property>");
        for (const char* name : {"FadeInShape", "FadeOutShape", "FadeInMode", "FadeOutMode"})
            m_classes.Declare(clipId, std::string("<Property Name=\"") + name +
                                          "\" Type=\"int16\"><DefaultValue>0</DefaultValue></Property>");
    }

    // A clip with the given times, set while loading (stored as given), then the records cleared.
    CSmartPtr<IZObject> Clip(ZObjectType in_type, double in_playAt, double in_begin, double in_end)
    {
        CSmartPtr<IZObject> clip = Music(in_type, L"Clip");
        clip->PushStateFlags(IPropertySet::State_Loading);
        clip->SetValue(musictest::MusicKey("PlayAt"), za::Variant(in_playAt));
        clip->SetValue(musictest::MusicKey("BeginTrimOffset"), za::Variant(in_begin));
        clip->SetValue(musictest::MusicKey("EndTrimOffset"), za::Variant(in_end));
        clip->PopStateFlags(IPropertySet::State_Loading);
        m_pUndo->Clear();
        m_music.clear();
        return clip;
    }
    static IZMusicClipBase* Item(const CSmartPtr<IZObject>& in_clip)
    {
        return dynamic_cast<IZMusicClipBase*>(in_clip.Get());
    }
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
    CSmartPtr<IZObject> clip = Clip(ZObjectType_MusicClip, 0, 500, 100);
    EXPECT_DOUBLE_EQ(Item(clip)->GetEndTrimOffset(), 100);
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
