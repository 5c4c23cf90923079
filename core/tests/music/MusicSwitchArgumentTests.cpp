// Arguments and entries of the music switch container: paths kept in step with the arguments,
// undo, notifications, load repairs, one entry per path and targets that leave the container.
#include <gtest/gtest.h>

#include <algorithm>

#include "MusicSwitchFixture.h"
#include "core/repository/undo/UndoMgr.h"

using musictest::MusicSwitchFixture;

namespace
{
class MusicSwitchArguments : public MusicSwitchFixture
{
};
} // namespace

TEST_F(MusicSwitchArguments, AddingAGroupPutsItsWildcardInEveryPathOnce)
{
    ASSERT_TRUE(AddGroup(m_surface.Get()));
    ASSERT_TRUE(AddGroup(m_hero.Get()));
    SwitchEntry({m_wood.Get(), m_tall.Get()});
    SwitchEntry({m_stone.Get(), m_tall.Get()});
    SwitchEntry({m_surface.Get(), m_hero.Get()});
    m_switchTopics.clear();
    m_pUndo->Clear();

    ASSERT_TRUE(AddGroup(m_mood.Get(), 1));
    EXPECT_EQ(ArgumentNames(), (std::vector<std::string>{"Surface", "Mood", "Hero"}));
    EXPECT_EQ(EntryPaths(), (std::vector<std::string>{"Wood.Mood.Tall", "Stone.Mood.Tall", "Surface.Mood.Hero"}));
    EXPECT_EQ(m_score->GetEntryList().front()->GetPathText(), L"Wood.*.Tall");
    EXPECT_EQ(m_switchTopics, std::vector<std::string>{"ArgumentsAdded 1 0"});
    EXPECT_EQ(LastUndoName(), "Add Switch/State Group");
    ExpectIndexed();

    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(ArgumentNames(), (std::vector<std::string>{"Surface", "Hero"}));
    EXPECT_EQ(EntryPaths(), (std::vector<std::string>{"Wood.Tall", "Stone.Tall", "Surface.Hero"}));
    ExpectIndexed();

    m_switchTopics.clear();
    ASSERT_TRUE(AddGroup(m_mood.Get(), 9));
    EXPECT_EQ(ArgumentNames(), (std::vector<std::string>{"Surface", "Hero", "Mood"}));
    EXPECT_EQ(m_switchTopics, std::vector<std::string>{"ArgumentsAdded 2 0"});

    m_switchTopics.clear();
    m_pUndo->Clear();
    EXPECT_FALSE(m_score->AllowsDuplicateArguments());
    EXPECT_FALSE(AddGroup(m_mood.Get(), 0)) << "a group is an argument once";
    EXPECT_EQ(ArgumentNames(), (std::vector<std::string>{"Surface", "Hero", "Mood"}));
    EXPECT_TRUE(m_switchTopics.empty());
    EXPECT_FALSE(m_pUndo->CanUndo());
    ExpectIndexed();
}

TEST_F(MusicSwitchArguments, RemovingAnArgumentCutsWildcardsAndRemovesNamedValues)
{
    AddGroup(m_surface.Get());
    AddGroup(m_mood.Get());
    SwitchEntry({m_wood.Get(), m_calm.Get()});
    SwitchEntry({m_surface.Get(), m_angry.Get()});
    SwitchEntry({m_stone.Get(), m_mood.Get()});
    const auto& references = m_score->GetMultiSwitchReferences();
    ASSERT_EQ(references.count(m_surface->GetGuid()), 1u);
    EXPECT_EQ(references.at(m_surface->GetGuid()).useCount, 2u) << "the argument and one path";
    SwitchEntry({m_surface.Get(), m_calm.Get()});
    EXPECT_EQ(references.at(m_surface->GetGuid()).useCount, 3u) << "the argument and two paths";

    // By group: each removed entry is announced and recorded on its own.
    m_switchTopics.clear();
    m_pUndo->Clear();
    m_score->RemoveArgument(m_surface->GetGuid());
    EXPECT_EQ(EntryPaths(), (std::vector<std::string>{"Angry", "Calm"}));
    EXPECT_EQ(references.count(m_surface->GetGuid()), 0u);
    EXPECT_EQ(std::count(m_switchTopics.begin(), m_switchTopics.end(), "EntryRemoved entry"), 2);
    EXPECT_EQ(m_switchTopics.back(), "ArgumentsRemoved 0 0");
    EXPECT_EQ(LastUndoName(), "Remove Switch/State Group");
    ExpectIndexed();
    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(ArgumentNames(), (std::vector<std::string>{"Surface", "Mood"}));
    EXPECT_EQ(m_score->GetEntryList().size(), 4u) << "the removed entries come back through their own events";
    ExpectIndexed();

    // By position: one batch announcement after the argument's.
    m_switchTopics.clear();
    m_score->RemoveArgumentAt(0);
    EXPECT_EQ(m_score->GetEntryList().size(), 2u);
    EXPECT_EQ(m_switchTopics, (std::vector<std::string>{"ArgumentsRemoved 0 0", "EntryRemoved null"}));
    ExpectIndexed();

    // Positions from the automation API or a stale undo step past the end change nothing.
    m_switchTopics.clear();
    m_score->RemoveArgumentAt(1);
    m_score->RemoveArgumentAt(0xFFFF);
    EXPECT_EQ(ArgumentNames(), std::vector<std::string>{"Mood"});
    EXPECT_TRUE(m_switchTopics.empty());
}

TEST_F(MusicSwitchArguments, MovingAnArgumentMovesEveryPathAlike)
{
    AddGroup(m_surface.Get());
    AddGroup(m_mood.Get());
    AddGroup(m_hero.Get());
    SwitchEntry({m_wood.Get(), m_calm.Get(), m_tall.Get()});
    SwitchEntry({m_stone.Get(), m_mood.Get(), m_hero.Get()});
    m_pUndo->Clear();
    m_switchTopics.clear();

    const std::vector<std::string> before{"Surface", "Mood", "Hero"};
    for (const auto& [from, to] : {std::pair<int, int>{0, 1}, {1, 1}, {3, 0}, {0, 4}, {2, 0xFFFF}})
    {
        m_score->MoveArgument(static_cast<std::uint16_t>(from), static_cast<std::uint16_t>(to));
        EXPECT_EQ(ArgumentNames(), before) << from << " to " << to;
    }
    EXPECT_TRUE(m_switchTopics.empty());
    EXPECT_FALSE(m_pUndo->CanUndo());

    m_score->MoveArgument(0, 3);
    EXPECT_EQ(ArgumentNames(), (std::vector<std::string>{"Mood", "Hero", "Surface"}));
    EXPECT_EQ(EntryPaths(), (std::vector<std::string>{"Calm.Tall.Wood", "Mood.Hero.Stone"}));
    EXPECT_EQ(m_switchTopics, std::vector<std::string>{"ArgumentsMoved 0 3"});
    EXPECT_EQ(LastUndoName(), "Change Switch/State Order");
    ExpectIndexed();
    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(ArgumentNames(), before);
    EXPECT_EQ(EntryPaths(), (std::vector<std::string>{"Wood.Calm.Tall", "Stone.Mood.Hero"}));

    m_score->MoveArgument(2, 0);
    EXPECT_EQ(ArgumentNames(), (std::vector<std::string>{"Hero", "Surface", "Mood"}));
    EXPECT_EQ(EntryPaths(), (std::vector<std::string>{"Tall.Wood.Calm", "Hero.Stone.Mood"}));
    ExpectIndexed();
}

TEST_F(MusicSwitchArguments, EntriesAreAddedFoundAndGoWithTheSwitchTheyName)
{
    AddGroup(m_surface.Get());
    AddGroup(m_mood.Get());
    m_pUndo->Clear();
    m_switchTopics.clear();
    CSmartPtr<IMultiSwitchEntry> woodCalm = SwitchEntry({m_wood.Get(), m_calm.Get()});
    EXPECT_EQ(LastUndoName(), "Add Entry");
    EXPECT_EQ(m_switchTopics, std::vector<std::string>{"EntryAdded entry"});
    CSmartPtr<IMultiSwitchEntry> woodAngry = SwitchEntry({m_wood.Get(), m_angry.Get()});
    CSmartPtr<IMultiSwitchEntry> stoneAny = SwitchEntry({m_stone.Get(), m_mood.Get()});
    CSmartPtr<IMultiSwitchEntry> anyCalm = SwitchEntry({m_surface.Get(), m_calm.Get()});

    std::set<IMultiSwitchEntry*> found;
    m_score->FindEntriesMatching({{}, {m_calm->GetGuid(), m_angry->GetGuid()}}, found);
    EXPECT_EQ(found, (std::set<IMultiSwitchEntry*>{woodCalm.Get(), woodAngry.Get(), anyCalm.Get()}));
    m_score->FindEntriesMatching({{m_tall->GetGuid()}, {m_calm->GetGuid()}}, found);
    EXPECT_TRUE(found.empty());

    m_pUndo->Clear();
    ASSERT_TRUE(m_wood->Delete());
    EXPECT_EQ(EntryPaths(), (std::vector<std::string>{"Stone.Mood", "Surface.Calm"}));
    EXPECT_EQ(ktest::UndoNamesOf(*m_pUndo).size(), 1u) << "one step";
    ExpectIndexed();
    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(m_score->GetEntryList().size(), 4u);
    ExpectIndexed();
}

TEST_F(MusicSwitchArguments, ASwitchThatTwoEntriesNameTakesBothInOneGroupStep)
{
    AddGroup(m_surface.Get());
    AddGroup(m_mood.Get());
    SwitchEntry({m_stone.Get(), m_calm.Get()});
    SwitchEntry({m_wood.Get(), m_calm.Get()});
    SwitchEntry({m_stone.Get(), m_angry.Get()});
    m_pUndo->Clear();
    m_score->RemoveEntriesWithValue(m_stone->GetGuid());
    EXPECT_EQ(EntryPaths(), std::vector<std::string>{"Wood.Calm"});
    EXPECT_EQ(ktest::UndoNamesOf(*m_pUndo), std::vector<std::string>{"Remove Switch/State Group"});
    ExpectIndexed();
    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(m_score->GetEntryList().size(), 3u);
    ExpectIndexed();
}

TEST_F(MusicSwitchArguments, EachPathBelongsToOneEntrySoUndoReachesTheRightOne)
{
    AddGroup(m_surface.Get());
    CSmartPtr<IMultiSwitchEntry> wood = SwitchEntry({m_wood.Get()});
    CSmartPtr<IMultiSwitchEntry> stone = SwitchEntry({m_stone.Get()});
    m_switchTopics.clear();
    m_pUndo->Clear();

    EXPECT_EQ(SwitchEntry({m_wood.Get()}), nullptr);
    EXPECT_NE(SwitchEntry({}), nullptr);
    EXPECT_EQ(SwitchEntry({m_surface.Get()}), nullptr) << "a path fitted to the arguments counts as that path";
    EXPECT_EQ(EntryPaths(), (std::vector<std::string>{"Wood", "Stone", "Surface"}));
    stone->SetPath({m_wood->GetGuid()});
    EXPECT_EQ(EntryPaths(), (std::vector<std::string>{"Wood", "Stone", "Surface"}));
    EXPECT_EQ(std::count(m_switchTopics.begin(), m_switchTopics.end(), "PathChanged entry"), 0);
    ExpectIndexed();

    m_pUndo->Clear();
    const PropertyDescriptor probability(GUID{}, ROString("Probability"));
    ASSERT_TRUE(stone->SetValue(probability, za::Variant(20.0)));
    ASSERT_TRUE(m_pUndo->Undo(1));
    za::Variant value;
    stone->GetValue(probability, value);
    EXPECT_EQ(value.m_value.r8, 100.0);
}

TEST_F(MusicSwitchArguments, StoredPathsAreTrimmedAndMissingGroupsAndValuesRepaired)
{
    const GUID goneGroup = za::CreateGuid();
    const GUID goneSwitch = za::CreateGuid();
    m_score->PushStateFlags(IPropertySet::State_Loading);
    m_score->AddArgument(m_surface->GetGuid(), L"Surface", 0);
    m_score->AddArgument(m_mood->GetGuid(), L"Mood", 1);
    m_score->AddArgument(goneGroup, L"Weather", 2);
    CSmartPtr<IMultiSwitchEntry> entry;
    m_env.m_log.clear();
    m_score->CreateEntry(entry, {m_wood->GetGuid(), m_calm->GetGuid(), goneGroup, m_tall->GetGuid()});
    EXPECT_EQ(m_env.m_log, std::vector<std::string>{
                               "'\\Score' contains a Switch/State path longer than the number of Switch/State Groups "
                               "used.  The path has been trimmed to the number of Switch/State Groups used."});
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetPath().size(), 3u);
    m_score->CreateEntry(entry, {goneSwitch, m_angry->GetGuid(), goneGroup});
    m_score->PopStateFlags(IPropertySet::State_Loading);
    m_env.m_log.clear();

    const ROString channel("ObjectReferenceMgrUpAndRunning");
    NotifyData up(channel);
    m_pNotify->Notify(channel, &up);
    EXPECT_EQ(ArgumentNames(), (std::vector<std::string>{"Surface", "Mood"}));
    EXPECT_EQ(EntryPaths(), std::vector<std::string>{"Wood.Calm"});
    ASSERT_EQ(m_env.m_log.size(), 2u);
    std::sort(m_env.m_log.begin(), m_env.m_log.end());
    EXPECT_NE(m_env.m_log[0].find("' was using an Switch/State that no longer exists.  The "), std::string::npos)
        << m_env.m_log[0];
    EXPECT_NE(m_env.m_log[0].find(" entries were removed."), std::string::npos);
    EXPECT_NE(m_env.m_log[1].find("' was using the Switch Group/State Group 'Weather' which no longer exists.  The "),
              std::string::npos)
        << m_env.m_log[1];
    ExpectIndexed();
}

TEST_F(MusicSwitchArguments, ATargetMovedOutOfTheContainerIsCleared)
{
    AddGroup(m_surface.Get());
    CSmartPtr<IMultiSwitchEntry> entry = SwitchEntry({m_wood.Get()});
    CSmartPtr<IZObject> segment = Music(ZObjectType_MusicSegment, L"Intro");
    CSmartPtr<IZObject> folder = MusicFolder(L"Parts");
    CSmartPtr<ZMusicSwitchContainer> other = Container(L"Other");
    ASSERT_TRUE(m_score->AddChild(segment.Get()));
    ASSERT_TRUE(m_score->AddChild(folder.Get()));
    entry->SetObject(GUID{}, segment->GetGuid(), L"Intro", GUID{});
    m_pUndo->Clear();

    ASSERT_TRUE(m_score->RemoveChild(segment.Get()));
    ASSERT_TRUE(folder->AddChild(segment.Get()));
    CSmartPtr<IObjectReference> ref;
    entry->GetObjectReference(GUID{}, ref);
    ASSERT_NE(ref, nullptr) << "a folder inside the container keeps it";

    ASSERT_TRUE(folder->RemoveChild(segment.Get()));
    ASSERT_TRUE(other->AddChild(segment.Get()));
    entry->GetObjectReference(GUID{}, ref);
    EXPECT_EQ(ref, nullptr) << "it left the container";
    EXPECT_EQ(LastUndoName(), "Change Audio Node");
}
