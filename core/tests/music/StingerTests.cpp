// Stingers and the stinger list of their owners: positions, refusals, undo, references with
// their relations and load repairs, deletion and copying.
#include <gtest/gtest.h>

#include "StingerFixture.h"
#include "base/system/CreateGuid.h"
#include "core/editing/music/MusicStingerAwareUndo.h"
#include "core/repository/IObjectReferenceMgr.h"

namespace
{
using musictest::StingerFixture;

class Stingers : public StingerFixture
{
protected:
    void SetUp() override { m_pUndo->Clear(); }
};

const std::uint32_t kEnd = 0xFFFFFFFFu;
} // namespace

TEST_F(Stingers, AddStingerInsertsAtTheIndexAndReportsTheRealPosition)
{
    CSmartPtr<IZObject> owner = Owner(L"Owner");
    CSmartPtr<IZMusicStinger> a = Stinger(L"A"), b = Stinger(L"B"), c = Stinger(L"C"), d = Stinger(L"D");
    m_pUndo->Clear();
    Aware(owner).AddStinger(a.Get(), 0);
    Aware(owner).AddStinger(b.Get(), 1);    // the length
    Aware(owner).AddStinger(c.Get(), kEnd); // -1 as unsigned
    Aware(owner).AddStinger(d.Get(), 1);
    EXPECT_EQ(Names(owner), "A D B C");
    EXPECT_EQ(m_stingerNotes, (std::vector<std::string>{"StingerAdded Owner A 0", "StingerAdded Owner B 1",
                                                         "StingerAdded Owner C 2", "StingerAdded Owner D 1"}));
    EXPECT_EQ(c->GetOwner(), owner.Get());
    EXPECT_EQ(UndoNames(), std::vector<std::string>(4, "Add Stinger"));

    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(Names(owner), "A B C");
    EXPECT_EQ(d->GetOwner(), nullptr);
    ASSERT_TRUE(m_pUndo->Redo(1));
    EXPECT_EQ(Names(owner), "A D B C");
}

TEST_F(Stingers, RefusedStingersChangeAndPostNothing)
{
    CSmartPtr<IZObject> owner = Owner(L"Owner");
    CSmartPtr<IZObject> other = Owner(L"Other", ZObjectType_MusicPlaylistContainer);
    CSmartPtr<IZMusicStinger> listed = Stinger(L"Listed"), foreign = Stinger(L"Foreign"), self = Stinger(L"Self");
    Aware(owner).AddStinger(listed.Get(), 0);
    Aware(other).AddStinger(foreign.Get(), 0);
    self->SetSegment(owner->GetGuid(), L"Owner", GUID{});
    CSmartPtr<IZObject> trigger = Create(ZObjectType_Trigger, L"Hit");
    m_stingerNotes.clear();
    m_pUndo->Clear();

    const struct
    {
        const char* what;
        IZObject* pStinger;
    } refused[] = {
        {"null", nullptr},
        {"not a stinger", trigger.Get()},
        {"already listed", listed.Get()},
        {"plays the owner", self.Get()},
    };
    for (const auto& row : refused)
    {
        Aware(owner).AddStinger(row.pStinger, 0);
        EXPECT_EQ(Names(owner), "Listed") << row.what;
    }
    EXPECT_EQ(self->GetOwner(), nullptr);
    EXPECT_EQ(Aware(owner).RemoveStinger(nullptr), -1);
    EXPECT_EQ(Aware(owner).RemoveStinger(foreign.Get()), -1) << "another owner's stinger";
    EXPECT_EQ(Names(other), "Foreign");
    EXPECT_EQ(foreign->GetOwner(), other.Get());
    EXPECT_TRUE(m_stingerNotes.empty());
    EXPECT_TRUE(UndoNames().empty());
}

TEST_F(Stingers, UndoOfARemovalPutsTheStingerBackAtItsIndex)
{
    CSmartPtr<IZObject> owner = Owner(L"Owner", ZObjectType_MusicSwitchContainer);
    CSmartPtr<IZMusicStinger> a = Stinger(L"A"), b = Stinger(L"B"), c = Stinger(L"C");
    for (IZObject* pStinger : {static_cast<IZObject*>(a.Get()), static_cast<IZObject*>(b.Get()),
                               static_cast<IZObject*>(c.Get())})
        Aware(owner).AddStinger(pStinger, kEnd);
    m_stingerNotes.clear();
    m_pUndo->Clear();

    EXPECT_EQ(Aware(owner).RemoveStinger(b.Get()), 1);
    EXPECT_EQ(b->GetOwner(), nullptr);
    EXPECT_EQ(m_stingerNotes, std::vector<std::string>{"StingerRemoved Owner B 1"});
    EXPECT_EQ(UndoNames(), std::vector<std::string>{"Remove Stinger"});

    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(Names(owner), "A B C");
    EXPECT_EQ(b->GetOwner(), owner.Get());
    ASSERT_TRUE(m_pUndo->Redo(1));
    EXPECT_EQ(Names(owner), "A C");
}

// The event finds its objects again by GUID: a stinger that is gone reaches the owner as null.
TEST_F(Stingers, TheListEventPassesAMissingStingerAsNullAndFailsWithoutItsOwner)
{
    CSmartPtr<IZObject> owner = Owner(L"Owner");
    CSmartPtr<IZMusicStinger> kept = Stinger(L"Kept"), gone = Stinger(L"Gone");
    Aware(owner).AddStinger(kept.Get(), 0);
    MusicStingerAwareUndo_AddRemoveStinger addition(owner.Get(), gone.Get(), 0, false);
    MusicStingerAwareUndo_AddRemoveStinger removal(owner.Get(), gone.Get(), 0, true);
    ASSERT_TRUE(gone->Delete());

    EXPECT_TRUE(addition.Undo());
    EXPECT_TRUE(removal.Undo());
    EXPECT_EQ(Names(owner), "Kept");

    MusicStingerAwareUndo_AddRemoveStinger orphan(nullptr, kept.Get(), 0, true);
    EXPECT_FALSE(orphan.Undo());
    EXPECT_FALSE(orphan.Redo());
    CStdStr<wchar_t> name;
    ASSERT_TRUE(removal.GetName(name));
    EXPECT_EQ(name, L"Remove Stinger");
}

TEST_F(Stingers, ReferenceAndPropertyChangesRecordAndPostOnlyWhenSomethingChanges)
{
    CSmartPtr<IZObject> trigger = Create(ZObjectType_Trigger, L"Hit");
    CSmartPtr<IZObject> segment = Owner(L"Boom");
    CSmartPtr<IZMusicStinger> stinger = Stinger(L"S");
    m_stingerNotes.clear();
    m_pUndo->Clear();

    stinger->SetTrigger(trigger->GetGuid(), L"Hit", GUID{});
    stinger->SetTrigger(trigger->GetGuid(), L"Renamed", GUID{});
    stinger->SetSegment(segment->GetGuid(), L"Boom", GUID{});
    ASSERT_TRUE(stinger->SetValue(musictest::MusicKey("DontRepeatTime", GUID{}), za::Variant(2.5)));
    EXPECT_FALSE(stinger->SetValue(musictest::MusicKey("DontRepeatTime", GUID{}), za::Variant(2.5)));
    const std::vector<std::string> steps = UndoNames(); // the latest first
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[1], "Set Segment");
    EXPECT_EQ(steps[2], "Set Trigger");
    EXPECT_EQ(m_stingerNotes, (std::vector<std::string>{"StingerTriggerChanged S", "StingerSegmentChanged S",
                                                         "StingerPropertyChanged S"}));
    CSmartPtr<IObjectReference> ref;
    stinger->GetTriggerReference(ref);
    EXPECT_EQ(Held(ref), std::make_pair(trigger->GetGuid(), std::string("Hit")));
    EXPECT_EQ(ref->GetKind(), 7);
    stinger->GetSegmentReference(ref);
    EXPECT_EQ(ref->GetKind(), 8);
}

// Undo and redo each put back a target with its own name and work unit, even one not loaded.
TEST_F(Stingers, UndoingATriggerChangeRestoresEachTargetWithItsOwnNameAndWorkUnit)
{
    const GUID lost = za::CreateGuid(), other = za::CreateGuid();
    const GUID lostUnit = za::CreateGuid(), otherUnit = za::CreateGuid();
    CSmartPtr<IZMusicStinger> stinger = Stinger(L"S");
    stinger->SetTrigger(lost, L"Lost", lostUnit);
    stinger->SetTrigger(other, L"Other", otherUnit);
    ASSERT_EQ(UndoNames().front(), "Set Trigger");

    CSmartPtr<IObjectReference> ref;
    ASSERT_TRUE(m_pUndo->Undo(1));
    stinger->GetTriggerReference(ref);
    EXPECT_EQ(Held(ref), std::make_pair(lost, std::string("Lost")));
    EXPECT_EQ(ref->GetTargetWorkUnitGuid(), lostUnit);
    ASSERT_TRUE(m_pUndo->Redo(1));
    stinger->GetTriggerReference(ref);
    EXPECT_EQ(Held(ref), std::make_pair(other, std::string("Other")));
    EXPECT_EQ(ref->GetTargetWorkUnitGuid(), otherUnit);
}

TEST_F(Stingers, ASegmentChangeTellsWhichSegmentTheOwnerNowUses)
{
    CSmartPtr<IZObject> owner = Owner(L"Owner");
    CSmartPtr<IZObject> first = Owner(L"A"), second = Owner(L"B");
    CSmartPtr<IZMusicStinger> stinger = Stinger(L"S");
    Aware(owner).AddStinger(stinger.Get(), 0);

    stinger->SetSegment(first->GetGuid(), L"A", GUID{});
    stinger->SetSegment(second->GetGuid(), L"B", GUID{});
    stinger->SetSegment(GUID{}, L"", GUID{});
    EXPECT_EQ(m_relations, (std::vector<std::string>{"RelationAdded Owner A", "RelationAdded Owner B",
                                                     "RelationRemoved Owner B"}));
}

TEST_F(Stingers, QualifierAndTriggerQueryReadTheReferences)
{
    CSmartPtr<IZObject> owner = Owner(L"Owner");
    CSmartPtr<IZObject> trigger = Create(ZObjectType_Trigger, L"Hit");
    CSmartPtr<IZObject> segment = Owner(L"Boom");
    CSmartPtr<IZMusicStinger> stinger = Stinger(L"S");
    EXPECT_EQ(stinger->GetNameQualifier(), L"Stinger : No Trigger,No Segment");
    Aware(owner).AddStinger(stinger.Get(), 0);
    EXPECT_FALSE(Aware(owner).HasStingerWithTrigger(GUID{}));

    // The declared references "Trigger" and "Segment" are the stinger's own two.
    EXPECT_FALSE(stinger->SetReference(musictest::MusicKey("Trigger", GUID{}), segment->GetGuid(), L"Boom"));
    ASSERT_TRUE(stinger->SetReference(musictest::MusicKey("Trigger", GUID{}), trigger->GetGuid(), L"Hit"));
    stinger->SetSegment(segment->GetGuid(), L"Boom", GUID{});
    CSmartPtr<IObjectReference> ref;
    stinger->GetReference(ref, musictest::MusicKey("Segment", GUID{}));
    EXPECT_EQ(Held(ref), std::make_pair(segment->GetGuid(), std::string("Boom")));

    EXPECT_EQ(stinger->GetNameQualifier(), L"Stinger : Hit,Boom");
    EXPECT_TRUE(Aware(owner).HasStingerWithTrigger(trigger->GetGuid()));
    EXPECT_FALSE(Aware(owner).HasStingerWithTrigger(segment->GetGuid()));
}

TEST_F(Stingers, DeletingAStingerClearsItsReferencesAndLeavesItsOwner)
{
    CSmartPtr<IZObject> owner = Owner(L"Owner");
    CSmartPtr<IZObject> trigger = Create(ZObjectType_Trigger, L"Hit");
    CSmartPtr<IZObject> segment = Owner(L"Boom");
    CSmartPtr<IZMusicStinger> stinger = Stinger(L"S");
    Aware(owner).AddStinger(stinger.Get(), 0);
    stinger->SetTrigger(trigger->GetGuid(), L"Hit", GUID{});
    stinger->SetSegment(segment->GetGuid(), L"Boom", GUID{});
    m_relations.clear();
    m_stingerNotes.clear();
    m_pUndo->Clear();

    ASSERT_TRUE(stinger->Delete());
    EXPECT_TRUE(stinger->IsDeleted());
    EXPECT_EQ(Names(owner), "");
    EXPECT_EQ(m_relations, std::vector<std::string>{"RelationRemoved Owner Boom"});
    EXPECT_EQ(m_stingerNotes, (std::vector<std::string>{"StingerSegmentChanged S", "StingerTriggerChanged S",
                                                         "StingerRemoved Owner S 0"}));
    EXPECT_EQ(UndoNames().size(), 1u);
}

// Deleting an owner is one undo step; undoing it brings the stingers back in order with their
// targets.
TEST_F(Stingers, DeletingAnOwnerDeletesItsStingersInOneUndoStep)
{
    CSmartPtr<IZObject> trigger = Create(ZObjectType_Trigger, L"Hit");
    for (ZObjectType type :
         {ZObjectType_MusicSegment, ZObjectType_MusicPlaylistContainer, ZObjectType_MusicSwitchContainer})
    {
        SCOPED_TRACE(static_cast<int>(type));
        CSmartPtr<IZObject> owner = Owner(L"Owner", type);
        CSmartPtr<IZMusicStinger> a = Stinger(L"A"), b = Stinger(L"B");
        Aware(owner).AddStinger(a.Get(), kEnd);
        Aware(owner).AddStinger(b.Get(), kEnd);
        b->SetTrigger(trigger->GetGuid(), L"Hit", GUID{});
        const GUID ownerId = owner->GetGuid(), bId = b->GetGuid();
        m_pUndo->Clear();

        ASSERT_TRUE(owner->Delete());
        EXPECT_TRUE(a->IsDeleted());
        EXPECT_TRUE(b->IsDeleted());
        EXPECT_EQ(UndoNames().size(), 1u);

        ASSERT_TRUE(m_pUndo->Undo(1));
        CSmartPtr<IZObject> restored;
        restored.Attach(m_pRepository->GetObject(ownerId));
        ASSERT_TRUE(restored);
        EXPECT_EQ(Names(restored), "A B");
        EXPECT_TRUE(Aware(restored).HasStingerWithTrigger(trigger->GetGuid()));
        CSmartPtr<IZObject> restoredB;
        restoredB.Attach(m_pRepository->GetObject(bId));
        ASSERT_TRUE(restoredB);
        EXPECT_EQ(restoredB->GetOwner(), restored.Get());
    }
}

TEST_F(Stingers, ADeepCopyReplacesTheTargetsStingersWithCopiesInOrder)
{
    CSmartPtr<IZObject> source = Owner(L"Source", ZObjectType_MusicPlaylistContainer);
    CSmartPtr<IZObject> target = Owner(L"Target", ZObjectType_MusicPlaylistContainer);
    CSmartPtr<IZObject> trigger = Create(ZObjectType_Trigger, L"Hit");
    CSmartPtr<IZObject> segment = Owner(L"Boom");
    const GUID lost = za::CreateGuid();
    CSmartPtr<IZMusicStinger> a = Stinger(L"A"), b = Stinger(L"B"), former = Stinger(L"Former");
    Aware(source).AddStinger(a.Get(), kEnd);
    Aware(source).AddStinger(b.Get(), kEnd);
    a->SetTrigger(trigger->GetGuid(), L"Hit", GUID{});
    a->SetSegment(segment->GetGuid(), L"Boom", GUID{});
    b->SetTrigger(lost, L"Lost", GUID{});
    Aware(target).AddStinger(former.Get(), 0);

    ASSERT_TRUE(source->CopyTo(target.Get(), false));
    EXPECT_EQ(Names(target), "Former") << "a shallow copy leaves the stingers";

    ASSERT_TRUE(source->CopyTo(target.Get(), true));
    EXPECT_TRUE(former->IsDeleted());
    std::vector<CSmartPtr<IZMusicStinger>> copies;
    Aware(target).GetStingers(copies);
    ASSERT_EQ(copies.size(), 2u);
    CSmartPtr<IObjectReference> ref;
    for (std::size_t i = 0; i < copies.size(); ++i)
    {
        const CSmartPtr<IZMusicStinger>& original = i == 0 ? a : b;
        EXPECT_EQ(copies[i]->GetName(), original->GetName());
        EXPECT_NE(copies[i]->GetGuid(), original->GetGuid());
        EXPECT_EQ(copies[i]->GetOwner(), target.Get());
        CSmartPtr<IObjectReference> mine;
        original->GetTriggerReference(mine);
        copies[i]->GetTriggerReference(ref);
        EXPECT_EQ(Held(ref), Held(mine)) << "a trigger that is not loaded keeps its name";
        original->GetSegmentReference(mine);
        copies[i]->GetSegmentReference(ref);
        EXPECT_EQ(Held(ref), Held(mine));
    }
    EXPECT_EQ(Names(source), "A B");
    EXPECT_FALSE(source->CopyTo(Owner(L"Segment").Get(), true)) << "another class";
}

TEST_F(Stingers, ATargetMissingAfterLoadIsLoggedAndClearedAndTheStingerStays)
{
    CSmartPtr<IZObject> owner = Owner(L"Owner");
    CSmartPtr<IZMusicStinger> stinger = Stinger(L"S");
    const GUID late = za::CreateGuid();
    stinger->SetTrigger(za::CreateGuid(), L"Lost", GUID{});
    stinger->SetSegment(late, L"Late", GUID{});
    Aware(owner).AddStinger(stinger.Get(), 0);
    m_stingerNotes.clear();

    // A segment that arrives later is announced as the owner's when the reference finds it.
    CSmartPtr<IZObject> arrived;
    arrived.Attach(m_pRepository->CreateObject(ZObjectType_MusicSegment, 0, late, 0));
    m_pRepository->GetObjectReferenceMgr()->ResolveAll();
    EXPECT_EQ(m_relations, std::vector<std::string>{"RelationAdded Owner "}) << "the new segment has no name yet";
    EXPECT_EQ(m_stingerNotes, std::vector<std::string>{"StingerSegmentChanged S"});

    m_pRepository->GetObjectReferenceMgr()->ReportUnresolved();
    EXPECT_EQ(m_env.m_log,
              std::vector<std::string>{"The Music Stinger owned by the Music Segment '\\Owner' had a reference to the "
                                       "Trigger 'Lost' that does not exist anymore.  The reference has been removed."});
    CSmartPtr<IObjectReference> ref;
    stinger->GetTriggerReference(ref);
    EXPECT_FALSE(ref);
    stinger->GetSegmentReference(ref);
    EXPECT_TRUE(ref && ref->IsResolved());
    EXPECT_EQ(Names(owner), "S");

    // A target deleted later is cleared like any change.
    m_pUndo->Clear();
    ASSERT_TRUE(arrived->Delete());
    stinger->GetSegmentReference(ref);
    EXPECT_FALSE(ref);
    EXPECT_EQ(stinger->GetNameQualifier(), L"Stinger : No Trigger,No Segment");
}
