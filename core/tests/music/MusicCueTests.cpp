// Cues of a segment (their time and name announcements, qualifier and owner) and event cues on
// sub-tracks (which events they may post, and what happens when their event goes or is missing).
#include <gtest/gtest.h>

#include "SegmentFixture.h"
#include "common/ProjectManagerDouble.h"
#include "core/project/IZProject.h"
#include "core/services/constants/RefNames.h"

namespace
{
class MusicCues : public musictest::SegmentFixture
{
protected:
    MusicCues()
    {
        m_classes.Declare(GetZObjectTypeInfo(ZObjectType_MusicEventCue)->ClassId(), "<Reference Name=\"Other\"/>");
        // A play action (type 1) of one target.
        const std::uint32_t action = GetZObjectTypeInfo(ZObjectType_Action)->ClassId();
        m_classes.Declare(action, "<Property Name=\"ActionType\" Type=\"int16\"><DefaultValue>1</DefaultValue></Property>");
        m_classes.Declare(action, "<Property Name=\"Scope\" Type=\"int16\"><DefaultValue>0</DefaultValue></Property>");
    }

    // An event with one action aimed at the target (when given).
    CSmartPtr<IZObject> EventPlaying(const wchar_t* in_pszName, IZObject* in_pTarget)
    {
        CSmartPtr<IZObject> event = Create(ZObjectType_Event, in_pszName);
        if (in_pTarget)
        {
            CSmartPtr<IZObject> action = Create(ZObjectType_Action, L"Play");
            EXPECT_TRUE(event->AddChild(action.Get()));
            EXPECT_TRUE(action->SetReference(PropertyDescriptor(GUID{}, ROString("Target")), in_pTarget->GetGuid(),
                                             in_pTarget->GetName()));
        }
        return event;
    }
    // A segment with a track whose sub-track holds an event cue; the records cleared.
    struct Placed
    {
        CSmartPtr<IZObject> segment;
        CSmartPtr<IZMusicTrackSequence> sub;
        CSmartPtr<IZMusicEventCue> cue;
    };
    Placed EventCueInSegment(const wchar_t* in_pszSegment)
    {
        Placed placed;
        placed.segment = NewSegment(in_pszSegment);
        CSmartPtr<IZMusicTrack> track = Track();
        EXPECT_TRUE(placed.segment->AddChild(track.Get()));
        placed.sub = track->GetSequenceAt(0);
        CSmartPtr<IZObject> cue = Music(ZObjectType_MusicEventCue, L"Cue");
        placed.cue = CSmartPtr<IZMusicEventCue>(dynamic_cast<IZMusicEventCue*>(cue.Get()));
        placed.sub->InsertItem(CSmartPtr<IZMusicClipBase>(placed.cue.Get()), 0);
        ClearRecords();
        return placed;
    }
    std::vector<std::string> MusicNamed(const std::string& in_prefix) const
    {
        std::vector<std::string> lines;
        for (const std::string& line : m_music)
            if (line.rfind(in_prefix, 0) == 0)
                lines.push_back(line);
        return lines;
    }
};
} // namespace

TEST_F(MusicCues, ATimeChangeIsAnnouncedInTheSegmentsName)
{
    CSmartPtr<IZObject> segment = NewSegment();
    const CSmartPtr<IZMusicCue> exit = Seg(segment)->GetExitCue();
    exit->SetTime(1500);
    EXPECT_EQ(m_music, std::vector<std::string>{"CueTimeChanged Seg Exit Cue"});
    m_music.clear();
    exit->SetTime(1500);
    exit->SetCueType(2);
    EXPECT_TRUE(m_music.empty()) << "the same time and a type change post nothing";

    const CSmartPtr<IZMusicCue> loose = LoadedCue(2, 0, L"Loose");
    loose->PopStateFlags(IPropertySet::State_Loading);
    m_music.clear();
    loose->SetTime(300);
    EXPECT_DOUBLE_EQ(loose->GetTime(), 300);
    EXPECT_TRUE(m_music.empty()) << "no segment, no announcement";
}

TEST_F(MusicCues, RenamingToTheSameNameRecordsNothingButStillAnnouncesTheCue)
{
    CSmartPtr<IZObject> segment = NewSegment();
    const CSmartPtr<IZMusicCue> entry = Seg(segment)->GetEntryCue();
    entry->SetName(L"Entry Cue");
    EXPECT_TRUE(UndoNames().empty());
    EXPECT_TRUE(NotesNamed("NameChanged").empty());
    EXPECT_EQ(m_music, std::vector<std::string>{"CueNameChanged Seg Entry Cue"});

    ClearRecords();
    entry->SetName(L"Intro");
    EXPECT_EQ(UndoNames().size(), 1u);
    EXPECT_EQ(NotesNamed("NameChanged").size(), 1u);
    EXPECT_EQ(m_music, std::vector<std::string>{"CueNameChanged Seg Intro"});
}

TEST_F(MusicCues, OnlyCustomCuesAreQualifiedAndCuesAreNamedUnderTheirSegment)
{
    CSmartPtr<IZObject> segment = NewSegment();
    const struct
    {
        std::int16_t type;
        const wchar_t* qualifier;
    } rows[] = {{0, L""}, {1, L""}, {2, L"Custom Cue"}, {7, L"Custom Cue"}, {-1, L"Custom Cue"}};
    for (const auto& row : rows)
    {
        const CSmartPtr<IZMusicCue> cue = Seg(segment)->CreateCue(L"C", row.type, 10);
        EXPECT_EQ(cue->GetNameQualifier(), CStdStr<wchar_t>(row.qualifier)) << row.type;
        EXPECT_EQ(cue->GetNamingOwner(), segment.Get());
        EXPECT_EQ(cue->GetOwner(), segment.Get());
    }
    const CSmartPtr<IZMusicCue> loose = LoadedCue(2, 0, L"Loose");
    EXPECT_EQ(loose->GetOwner(), nullptr);
    EXPECT_EQ(loose->GetNamingOwner(), nullptr);
    loose->PopStateFlags(IPropertySet::State_Loading);
}

TEST_F(MusicCues, AnEventCuePostsOnlyEventsThatDoNotPlayItsOwnSegment)
{
    Placed placed = EventCueInSegment(L"Home");
    CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"Rain");
    CSmartPtr<IZObject> home = EventPlaying(L"PlayHome", placed.segment.Get());
    CSmartPtr<IZObject> rain = EventPlaying(L"PlayRain", sound.Get());
    // Away's own event cue posts PlayHome: playing Away leads back home.
    Placed away = EventCueInSegment(L"Away");
    ASSERT_TRUE(away.cue->SetEvent(home.Get()));
    CSmartPtr<IZObject> playAway = EventPlaying(L"PlayAway", away.segment.Get());

    const ROString& name = RefNames::PostEventTarget;
    EXPECT_TRUE(placed.cue->IsValidReferenceTarget(name, nullptr));
    EXPECT_FALSE(placed.cue->IsValidReferenceTarget(name, sound.Get())) << "not an event";
    EXPECT_FALSE(placed.cue->IsValidReferenceTarget(name, home.Get())) << "plays the cue's own segment";
    EXPECT_FALSE(placed.cue->IsValidReferenceTarget(name, playAway.Get())) << "through Away's event cue";
    EXPECT_TRUE(placed.cue->IsValidReferenceTarget(name, rain.Get()));

    EXPECT_FALSE(placed.cue->SetEvent(home.Get()));
    EXPECT_EQ(placed.cue->GetEvent(), nullptr);
    ASSERT_TRUE(placed.cue->SetEvent(rain.Get()));
    EXPECT_EQ(placed.cue->GetEvent(), rain.Get());
    EXPECT_EQ(placed.cue->GetNameQualifier(), CStdStr<wchar_t>(L"PlayRain"));
    EXPECT_EQ(placed.cue->GetEventReferenceState(), 2u);
    ASSERT_TRUE(placed.cue->SetEvent(nullptr));
    EXPECT_EQ(placed.cue->GetEvent(), nullptr);
    EXPECT_EQ(placed.cue->GetNameQualifier(), CStdStr<wchar_t>());
}

TEST_F(MusicCues, DeletingItsEventWhileAProjectIsOpenDeletesTheEventCue)
{
    CSmartPtr<IZObject> project = Create(ZObjectType_Project, L"Project");
    ktest::ProjectManagerDouble projects(dynamic_cast<IZProject*>(project.Get()));
    Placed placed = EventCueInSegment(L"Seg");
    CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"Rain");
    CSmartPtr<IZObject> rain = EventPlaying(L"PlayRain", sound.Get());
    ASSERT_TRUE(placed.cue->SetEvent(rain.Get()));

    ASSERT_TRUE(rain->Delete());
    EXPECT_TRUE(placed.cue->IsDeleted());
    EXPECT_TRUE(placed.sub->GetItems().empty());
}

TEST_F(MusicCues, AnEventMissingAtLoadIsLoggedOnceAndTheEventCueLeaves)
{
    CSmartPtr<IZObject> project = Create(ZObjectType_Project, L"Project");
    ktest::ProjectManagerDouble projects(dynamic_cast<IZProject*>(project.Get()));
    Placed placed = EventCueInSegment(L"Seg");
    placed.sub->SetName(L"Sub");
    placed.cue->PushStateFlags(IPropertySet::State_Loading);
    ASSERT_TRUE(placed.cue->SetReference(PropertyDescriptor(GUID{}, RefNames::PostEventTarget), za::CreateGuid(),
                                         L"Lost"));
    placed.cue->PopStateFlags(IPropertySet::State_Loading);
    m_pRepository->GetObjectReferenceMgr()->ResolveAll();
    EXPECT_EQ(placed.cue->GetEventReferenceState(), static_cast<std::uint32_t>(ReferenceStatus_Missing));
    EXPECT_EQ(placed.cue->GetEvent(), nullptr);
    m_env.m_log.clear();

    m_pRepository->GetObjectReferenceMgr()->ReportUnresolved();
    EXPECT_EQ(m_env.m_log, std::vector<std::string>{"The Music Track Sequence '\\Sub' has a Music Event "
                                                    "Cue that is referencing an event 'Lost' that does not exist. "
                                                    "The Music Event Cue has been discarded."});
    EXPECT_TRUE(placed.cue->IsDeleted());
    EXPECT_TRUE(placed.sub->GetItems().empty());
}

TEST_F(MusicCues, AResolvedEventIsAnnouncedAndAnotherResolvedReferenceIsKept)
{
    CSmartPtr<IZObject> project = Create(ZObjectType_Project, L"Project");
    ktest::ProjectManagerDouble projects(dynamic_cast<IZProject*>(project.Get()));
    Placed placed = EventCueInSegment(L"Seg");
    const GUID lateEvent = za::CreateGuid();
    const GUID lateOther = za::CreateGuid();
    placed.cue->PushStateFlags(IPropertySet::State_Loading);
    placed.cue->SetReference(PropertyDescriptor(GUID{}, RefNames::PostEventTarget), lateEvent, L"Late");
    placed.cue->SetReference(PropertyDescriptor(GUID{}, ROString("Other")), lateOther, L"Other");
    placed.cue->PopStateFlags(IPropertySet::State_Loading);
    m_notes.clear();

    CSmartPtr<IZObject> event;
    event.Attach(m_pRepository->CreateObject(ZObjectType_Event, 0, lateEvent, 0));
    CSmartPtr<IZObject> other;
    other.Attach(m_pRepository->CreateObject(ZObjectType_Sound, 0, lateOther, 0));
    m_pRepository->GetObjectReferenceMgr()->ResolveAll();

    EXPECT_EQ(placed.cue->GetEvent(), event.Get());
    EXPECT_EQ(NotesNamed("ReferenceChanged").size(), 1u) << "the event reference only";
    CSmartPtr<IObjectReference> ref;
    placed.cue->GetReference(ref, PropertyDescriptor(GUID{}, ROString("Other")));
    ASSERT_TRUE(ref) << "resolving a reference does not clear it";
    EXPECT_TRUE(ref->IsResolved());
}
