// Music playlist containers and their playlist items: the root a container owns (new, loaded,
// repaired, deleted), the purge of the items of a removed segment, copies, durations, the
// items' "PlaylistChanged", names, segment references with undo and the check after loading.
#include <gtest/gtest.h>

#include <cfloat>
#include <functional>

#include "PlaylistFixture.h"
#include "core/objectmodel/IMusicTransitionAware.h"
#include "core/objects/music/IZMusicStinger.h"
#include "core/objects/music/IZMusicTransition.h"

namespace
{
class MusicPlaylists : public musictest::PlaylistFixture
{
protected:
    static CSmartPtr<IZObject> TransitionRootOf(IZObject* in_pNode)
    {
        CSmartPtr<IZObject> root;
        if (auto* pAware = dynamic_cast<IMusicTransitionAware*>(in_pNode))
            pAware->GetTransitionRoot(root);
        return root;
    }
    static GUID SegmentOfItem(IZObject* in_pItem)
    {
        const CSmartPtr<IZMusicSegment> segment = Item(in_pItem)->GetSegment();
        return segment ? segment->GetGuid() : GUID{};
    }
};
} // namespace

TEST_F(MusicPlaylists, ANewContainerHasAnEmptyRootGroupAndALoadedOneWithoutPlaylistGetsOneWithAWarning)
{
    CSmartPtr<IZObject> container = Music(ZObjectType_MusicPlaylistContainer, L"Fresh");
    CSmartPtr<IZObject> root = RootOf(container);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(Item(root.Get())->GetPlaylistItemType(), 0);
    EXPECT_EQ(root->GetOwner(), container.Get());
    EXPECT_EQ(root->GetParent(), nullptr);
    EXPECT_EQ(root->GetChildCount(), 0u);
    EXPECT_EQ(container->GetChildCount(), 0u) << "the root is not a child";
    EXPECT_EQ(Item(root.Get())->GetOwnerContainer(), container.Get());
    ASSERT_NE(TransitionRootOf(container.Get()), nullptr);
    EXPECT_EQ(TransitionRootOf(container.Get())->GetName(), L"Root");
    ASSERT_EQ(TransitionRootOf(container.Get())->GetChildCount(), 1u);
    EXPECT_EQ(TransitionRootOf(container.Get())->GetChildList()[0]->GetName(), L"Transition");

    ClearRecords();
    CSmartPtr<IZObject> loaded = LoadingPlaylist(L"Loaded");
    loaded->PopStateFlags(IPropertySet::State_Loading);
    ASSERT_NE(RootOf(loaded), nullptr);
    EXPECT_EQ(Item(RootOf(loaded).Get())->GetPlaylistItemType(), 0);
    EXPECT_EQ(RootOf(loaded)->GetOwner(), loaded.Get());
    EXPECT_EQ(LogLinesWith("playlist"), 1) << ::testing::PrintToString(m_env.m_log);
    EXPECT_EQ(LogLinesWith("No playlist was found in the Music Playlist Container '\\Loaded'"), 1);
    ASSERT_NE(TransitionRootOf(loaded.Get()), nullptr);
    EXPECT_EQ(TransitionRootOf(loaded.Get())->GetName(), L"Root");
    EXPECT_EQ(TransitionRootOf(loaded.Get())->GetChildCount(), 0u) << "no default transition when loading";
}

TEST_F(MusicPlaylists, ALoadedRootThatPlaysNoChildIsReplacedByAnEmptyGroup)
{
    CSmartPtr<IZObject> outside = NewSegment(L"Outside");
    for (const IZObject* pSegment : std::vector<const IZObject*>{nullptr, outside.Get()})
    {
        ClearRecords();
        CSmartPtr<IZObject> loaded = LoadingPlaylist(L"Broken");
        CSmartPtr<IZObject> broken = AddItem(nullptr, 1, pSegment);
        Playlist(loaded)->SetPlaylistRoot(broken.Get());
        loaded->PopStateFlags(IPropertySet::State_Loading);
        ASSERT_NE(RootOf(loaded), nullptr);
        EXPECT_NE(RootOf(loaded), broken);
        EXPECT_EQ(Item(RootOf(loaded).Get())->GetPlaylistItemType(), 0);
        EXPECT_TRUE(broken->IsDeleted());
        EXPECT_EQ(broken->GetOwner(), nullptr);
        EXPECT_EQ(LogLinesWith("No playlist was found"), 1);
        EXPECT_EQ(LogLinesWith("playlist"), 1) << ::testing::PrintToString(m_env.m_log);
    }
}

TEST_F(MusicPlaylists, RemovingASegmentDeletesTheItemsThatPlayItInAStepOfItsOwn)
{
    CSmartPtr<IZObject> container = Music(ZObjectType_MusicPlaylistContainer, L"List");
    CSmartPtr<IZObject> used = NewSegment(L"Used");
    CSmartPtr<IZObject> other = NewSegment(L"Other");
    ASSERT_TRUE(container->AddChild(used.Get()));
    ASSERT_TRUE(container->AddChild(other.Get()));
    CSmartPtr<IZObject> root = RootOf(container);
    EXPECT_EQ(root->GetChildCount(), 0u) << "adding a segment adds no item";
    CSmartPtr<IZObject> first = AddItem(root.Get(), 1, used.Get());
    CSmartPtr<IZObject> group = AddItem(root.Get(), 0);
    CSmartPtr<IZObject> nested = AddItem(group.Get(), 1, used.Get());
    CSmartPtr<IZObject> kept = AddItem(root.Get(), 1, other.Get());
    CSmartPtr<IZObject> last = AddItem(root.Get(), 1, used.Get());
    const std::vector<GUID> gone{first->GetGuid(), nested->GetGuid(), last->GetGuid()};

    // A segment no item plays deletes nothing.
    CSmartPtr<IZObject> unused = NewSegment(L"Unused");
    ASSERT_TRUE(container->AddChild(unused.Get()));
    ASSERT_TRUE(container->RemoveChild(unused.Get()));
    EXPECT_EQ(root->GetChildCount(), 4u);
    EXPECT_EQ(group->GetChildCount(), 1u);

    m_pUndo->Clear();
    ASSERT_TRUE(container->RemoveChild(used.Get()));
    EXPECT_EQ(UndoNames().size(), 2u) << "the purge is closed before the removal";
    for (const IZObject* pItem : {first.Get(), nested.Get(), last.Get()})
        EXPECT_TRUE(pItem->IsDeleted());
    EXPECT_FALSE(kept->IsDeleted());
    EXPECT_FALSE(group->IsDeleted()) << "an emptied group stays";
    EXPECT_EQ(group->GetChildCount(), 0u);
    EXPECT_EQ(root->GetChildCount(), 2u);
    EXPECT_FALSE(root->IsDeleted());

    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(used->GetParent(), container.Get());
    EXPECT_EQ(Find(first->GetGuid()), nullptr) << "the items come back with the second step";
    ASSERT_TRUE(m_pUndo->Undo(1));
    for (const GUID& guid : gone)
    {
        const CSmartPtr<IZObject> item = Find(guid);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(SegmentOfItem(item.Get()), used->GetGuid());
        EXPECT_EQ(Item(item.Get())->GetOwnerContainer(), container.Get());
    }
    EXPECT_EQ(Find(nested->GetGuid())->GetParent(), group.Get());
    EXPECT_EQ(root->GetChildCount(), 4u);
}

TEST_F(MusicPlaylists, DeletingTheContainerTakesPlaylistStingersAndTransitionsInOneStep)
{
    CSmartPtr<IZObject> container = Music(ZObjectType_MusicPlaylistContainer, L"List");
    CSmartPtr<IZObject> segment = NewSegment(L"Seg");
    ASSERT_TRUE(container->AddChild(segment.Get()));
    CSmartPtr<IZObject> root = RootOf(container);
    CSmartPtr<IZObject> item = AddItem(root.Get(), 1, segment.Get());
    CSmartPtr<IZObject> stinger = Create(ZObjectType_MusicStinger, L"Sting");
    container->GetMusicStingerAware()->AddStinger(stinger.Get(), 0);
    CSmartPtr<IZObject> transitions = TransitionRootOf(container.Get());
    m_pUndo->Clear();

    ASSERT_TRUE(container->Delete());
    EXPECT_EQ(UndoNames().size(), 1u);
    for (const IZObject* pObject : {container.Get(), root.Get(), item.Get(), stinger.Get(), transitions.Get()})
        EXPECT_TRUE(pObject->IsDeleted()) << ktest::Utf8(pObject->GetName());

    ASSERT_TRUE(m_pUndo->Undo(1));
    const CSmartPtr<IZObject> back = Find(container->GetGuid());
    ASSERT_NE(back, nullptr);
    const CSmartPtr<IZObject> backRoot = RootOf(back);
    ASSERT_NE(backRoot, nullptr);
    EXPECT_EQ(backRoot->GetGuid(), root->GetGuid());
    EXPECT_EQ(backRoot->GetOwner(), back.Get());
    ASSERT_EQ(backRoot->GetChildCount(), 1u);
    EXPECT_EQ(backRoot->GetChildList()[0]->GetGuid(), item->GetGuid());
}

TEST_F(MusicPlaylists, DeletingTheRootClearsTheContainersRootUntilUndone)
{
    CSmartPtr<IZObject> container = Music(ZObjectType_MusicPlaylistContainer, L"List");
    CSmartPtr<IZObject> root = RootOf(container);
    CSmartPtr<IZObject> child = AddItem(root.Get(), 0);
    m_pUndo->Clear();
    ASSERT_TRUE(root->Delete());
    EXPECT_EQ(Playlist(container)->GetPlaylistRoot(), nullptr);
    EXPECT_TRUE(child->IsDeleted());
    ASSERT_EQ(UndoNames().size(), 1u);
    EXPECT_NE(UndoNames()[0], "a") << "the step has a name of its own";

    ASSERT_TRUE(m_pUndo->Undo(1));
    const CSmartPtr<IZObject> back = RootOf(container);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetGuid(), root->GetGuid());
    EXPECT_EQ(back->GetOwner(), container.Get());
    EXPECT_EQ(back->GetChildCount(), 1u);

    // The root event alone is named for users.
    m_pUndo->Clear();
    Playlist(container)->SetPlaylistRoot(nullptr);
    EXPECT_EQ(UndoNames(), std::vector<std::string>{"Set Playlist Root"});
}

TEST_F(MusicPlaylists, ADeepCopyPointsItsItemsAndJumpsAtTheCopiesAndAShallowCopyHasAnEmptyRoot)
{
    CSmartPtr<IZObject> source = Music(ZObjectType_MusicPlaylistContainer, L"Source");
    CSmartPtr<IZObject> segments[] = {NewSegment(L"One"), NewSegment(L"Two"), NewSegment(L"Three")};
    for (const CSmartPtr<IZObject>& segment : segments)
        ASSERT_TRUE(source->AddChild(segment.Get()));
    CSmartPtr<IZObject> outside = NewSegment(L"Outside");
    CSmartPtr<IZObject> root = RootOf(source);
    AddItem(root.Get(), 1, segments[1].Get());
    CSmartPtr<IZObject> group = AddItem(root.Get(), 0);
    CSmartPtr<IZObject> third = AddItem(group.Get(), 1, segments[2].Get());
    AddItem(root.Get(), 1, outside.Get());
    IZObject* pTransition = TransitionRootOf(source.Get())->GetChildList()[0];
    dynamic_cast<IZMusicTransition*>(pTransition)->SetJumpToPlaylistItem(third->GetGuid(), third->GetName());

    CSmartPtr<IZObject> copy;
    copy.Attach(m_pRepository->CopyObject(source.Get(), 0, true, GUID{}, 0, 0, false));
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->GetChildCount(), 3u);
    const CSmartPtr<IZObject> copyRoot = RootOf(copy);
    ASSERT_NE(copyRoot, nullptr);
    EXPECT_NE(copyRoot, root);
    EXPECT_EQ(copyRoot->GetOwner(), copy.Get());
    ASSERT_EQ(copyRoot->GetChildCount(), 3u);
    IZObject* pCopiedGroup = copyRoot->GetChildList()[1];
    ASSERT_EQ(pCopiedGroup->GetChildCount(), 1u);
    IZObject* pCopiedThird = pCopiedGroup->GetChildList()[0];
    EXPECT_EQ(SegmentOfItem(copyRoot->GetChildList()[0]), copy->GetChildList()[1]->GetGuid());
    EXPECT_EQ(SegmentOfItem(pCopiedThird), copy->GetChildList()[2]->GetGuid());
    EXPECT_EQ(SegmentOfItem(copyRoot->GetChildList()[2]), outside->GetGuid()) << "a segment elsewhere is kept";
    EXPECT_EQ(Item(pCopiedThird)->GetOwnerContainer(), copy.Get());
    const CSmartPtr<IZObject> copiedTransitions = TransitionRootOf(copy.Get());
    ASSERT_NE(copiedTransitions, nullptr);
    ASSERT_EQ(copiedTransitions->GetChildCount(), 1u);
    const CSmartPtr<IZMusicPlaylistItem> jump =
        dynamic_cast<IZMusicTransition*>(copiedTransitions->GetChildList()[0])->GetJumpToPlaylistItem();
    ASSERT_NE(jump, nullptr);
    EXPECT_EQ(jump->GetGuid(), pCopiedThird->GetGuid()) << "the jump reaches the copied item";

    CSmartPtr<IZObject> shallow;
    shallow.Attach(m_pRepository->CopyObject(source.Get(), 0, false, GUID{}, 0, 0, false));
    ASSERT_NE(shallow, nullptr);
    ASSERT_NE(RootOf(shallow), nullptr);
    EXPECT_NE(RootOf(shallow), root);
    EXPECT_EQ(RootOf(shallow)->GetChildCount(), 0u);
    EXPECT_EQ(RootOf(shallow)->GetOwner(), shallow.Get());
}

TEST_F(MusicPlaylists, DurationsFollowTheModesAndLoopsOfThePlaylist)
{
    constexpr float kInf = FLT_MAX;
    CSmartPtr<IZObject> container = Music(ZObjectType_MusicPlaylistContainer, L"List");
    CSmartPtr<IZObject> two = SegmentOf(L"Two", 2000.0);
    CSmartPtr<IZObject> one = SegmentOf(L"One", 1000.0);
    CSmartPtr<IZObject> excluded = SegmentOf(L"Excluded", 3000.0);
    for (IZObject* pSegment : {two.Get(), one.Get(), excluded.Get()})
        ASSERT_TRUE(container->AddChild(pSegment));
    excluded->SetExcluded(musictest::kMusicP1);
    ASSERT_FALSE(excluded->IsIncluded(musictest::kMusicP1, false));

    struct Case
    {
        const char* name;
        // Builds the playlist under the root group (mode and loops given below).
        std::function<void(IZObject*)> build;
        std::int16_t rootMode;
        std::int32_t rootLoops;
        float min, max;
        std::int32_t kind; // what the caller's 7 becomes
    };
    const auto TwoItems = [&](IZObject* in_pRoot) {
        AddItem(in_pRoot, 1, two.Get(), 2);
        AddItem(in_pRoot, 1, one.Get(), 1);
    };
    const Case cases[] = {
        {"continuous", TwoItems, 0, 1, 5.0f, 5.0f, 7},
        {"random continuous", TwoItems, 2, 1, 5.0f, 5.0f, 7},
        {"sequence step", TwoItems, 1, 1, 1.0f, 4.0f, 0},
        {"random step", TwoItems, 3, 1, 1.0f, 4.0f, 0},
        {"continuous looped 3 times", TwoItems, 0, 3, 15.0f, 15.0f, 7},
        {"an endless item ends the measure",
         [&](IZObject* in_pRoot) {
             AddItem(in_pRoot, 1, one.Get(), 0);
             AddItem(in_pRoot, 1, two.Get(), 0x7FFFFFFF);
         },
         0, 3, kInf, kInf, 2},
        {"an endless group", TwoItems, 0, 0, kInf, kInf, 2},
        {"huge loop counts stop at the largest float",
         [&](IZObject* in_pRoot) {
             IZObject* pParent = in_pRoot;
             CSmartPtr<IZObject> groups[3];
             for (CSmartPtr<IZObject>& group : groups)
             {
                 group = AddItem(pParent, 0, nullptr, 0x7FFFFFFF);
                 pParent = group.Get();
             }
             AddItem(pParent, 1, two.Get(), 0x7FFFFFFF);
         },
         0, 0x7FFFFFFF, kInf, kInf, 7},
        {"an empty step group", [](IZObject*) {}, 1, 0, 0.0f, 0.0f, 7},
        {"a step group with an excluded segment",
         [&](IZObject* in_pRoot) { AddItem(in_pRoot, 1, excluded.Get(), 0); }, 3, 0, 0.0f, 0.0f, 0},
        {"nested groups",
         [&](IZObject* in_pRoot) {
             CSmartPtr<IZObject> step = AddItem(in_pRoot, 0, nullptr, 2, 1);
             AddItem(step.Get(), 1, one.Get(), 1);
             AddItem(step.Get(), 1, two.Get(), 1);
             AddItem(in_pRoot, 1, one.Get(), 1);
         },
         0, 1, 3.0f, 5.0f, 7},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CSmartPtr<IZObject> root = AddItem(nullptr, 0, nullptr, c.rootLoops, c.rootMode);
        Playlist(container)->SetPlaylistRoot(root.Get());
        c.build(root.Get());
        std::int32_t kind = 7;
        float min = -1.0f;
        float max = -1.0f;
        container->GetDuration(musictest::kMusicP1, 0, kind, min, max);
        EXPECT_FLOAT_EQ(min, c.min);
        EXPECT_FLOAT_EQ(max, c.max);
        EXPECT_EQ(kind, c.kind);
    }

    Playlist(container)->SetPlaylistRoot(nullptr);
    std::int32_t kind = 7;
    float min = -1.0f;
    float max = -1.0f;
    container->GetDuration(musictest::kMusicP1, 0, kind, min, max);
    EXPECT_EQ(min, -1.0f) << "nothing is written without a playlist";
    EXPECT_EQ(kind, 7);
}

TEST_F(MusicPlaylists, ItemChangesAnnounceTheirContainer)
{
    CSmartPtr<IZObject> container = Music(ZObjectType_MusicPlaylistContainer, L"List");
    CSmartPtr<IZObject> segment = NewSegment(L"Seg");
    CSmartPtr<IZObject> level1 = AddItem(RootOf(container).Get(), 0);
    CSmartPtr<IZObject> level2 = AddItem(level1.Get(), 0);
    CSmartPtr<IZObject> level3 = AddItem(level2.Get(), 1);
    m_music.clear();
    ASSERT_TRUE(level3->SetValue(musictest::MusicKey("LoopCount"), za::Variant(std::int32_t(4))));
    EXPECT_EQ(m_music, std::vector<std::string>{"PlaylistChanged List"});

    m_music.clear();
    EXPECT_FALSE(level1->AddChild(segment.Get())) << "a segment is no item's child";
    EXPECT_EQ(m_music, std::vector<std::string>{"PlaylistChanged List"});

    CSmartPtr<IZObject> detached = AddItem(nullptr, 0);
    CSmartPtr<IZObject> below = AddItem(detached.Get(), 1);
    m_music.clear();
    ASSERT_TRUE(below->SetValue(musictest::MusicKey("LoopCount"), za::Variant(std::int32_t(4))));
    EXPECT_TRUE(m_music.empty());
    EXPECT_EQ(Item(below.Get())->GetOwnerContainer(), nullptr);
}

TEST_F(MusicPlaylists, ItemsAreNamedByPlaceAndModeOrSegment)
{
    CSmartPtr<IZObject> container = Music(ZObjectType_MusicPlaylistContainer, L"List");
    CSmartPtr<IZObject> segment = NewSegment(L"Intro");
    ASSERT_TRUE(container->AddChild(segment.Get()));
    CSmartPtr<IZObject> root = RootOf(container);
    AddItem(root.Get(), 0);
    CSmartPtr<IZObject> second = AddItem(root.Get(), 1, segment.Get());
    CSmartPtr<IZObject> third = AddItem(root.Get(), 0, nullptr, 1, 3);
    CSmartPtr<IZObject> empty = AddItem(root.Get(), 1);
    CSmartPtr<IZObject> odd = AddItem(root.Get(), 0, nullptr, 1, 9);
    EXPECT_EQ(ktest::Utf8(third->GetNameQualifier()), "3. Random Step Group");
    EXPECT_EQ(ktest::Utf8(root->GetNameQualifier()), "1. Sequence Continuous Group");
    EXPECT_EQ(ktest::Utf8(second->GetNameQualifier()), "2. Intro");
    EXPECT_EQ(ktest::Utf8(empty->GetNameQualifier()), "4. ");
    EXPECT_EQ(ktest::Utf8(odd->GetNameQualifier()), "5. ");
    EXPECT_EQ(third->GetNamingOwner(), container.Get());
}

TEST_F(MusicPlaylists, SetSegmentRecordsRealChangesOnlyAndUndoesToThePreviousSegment)
{
    CSmartPtr<IZObject> first = NewSegment(L"First");
    CSmartPtr<IZObject> second = NewSegment(L"Second");
    CSmartPtr<IZObject> folder = Create(ZObjectType_Folder, L"Folder");
    CSmartPtr<IZObject> item = AddItem(nullptr, 1);
    IZMusicPlaylistItem* pItem = Item(item.Get());
    m_pUndo->Clear();

    pItem->SetSegment(first->GetGuid(), L"");
    pItem->SetSegment(first->GetGuid(), L"");
    EXPECT_EQ(UndoNames(), std::vector<std::string>{"Set Segment"}) << "the same segment records nothing";
    for (const GUID& unknown : {ktest::MakeGuid(0x4711), folder->GetGuid()})
        pItem->SetSegment(unknown, L"");
    EXPECT_EQ(SegmentOfItem(item.Get()), first->GetGuid()) << "what is no segment changes nothing";
    EXPECT_EQ(UndoNames().size(), 1u);

    pItem->SetSegment(second->GetGuid(), L"");
    EXPECT_EQ(UndoNames().size(), 2u);
    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(SegmentOfItem(item.Get()), first->GetGuid());
    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(SegmentOfItem(item.Get()), GUID{}) << "undoing the first choice leaves none";
    ASSERT_TRUE(m_pUndo->Redo(1));
    EXPECT_EQ(SegmentOfItem(item.Get()), first->GetGuid());

    pItem->SetSegment(GUID{}, L"");
    EXPECT_EQ(SegmentOfItem(item.Get()), GUID{});
    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(SegmentOfItem(item.Get()), first->GetGuid());
}

TEST_F(MusicPlaylists, TheCheckAfterLoadingDiscardsBrokenSegmentItems)
{
    CSmartPtr<IZObject> child = NewSegment(L"Child");
    CSmartPtr<IZObject> stranger = NewSegment(L"Stranger");
    CSmartPtr<IZObject> container = LoadingPlaylist(L"Loaded");
    ASSERT_TRUE(container->AddChild(child.Get()));
    CSmartPtr<IZObject> root = AddItem(nullptr, 0);
    Playlist(container)->SetPlaylistRoot(root.Get());
    CSmartPtr<IZObject> good = AddItem(root.Get(), 1, child.Get());
    CSmartPtr<IZObject> missing = AddItem(root.Get(), 1);
    CSmartPtr<IZObject> group = AddItem(root.Get(), 0, child.Get());
    CSmartPtr<IZObject> nonChild = AddItem(group.Get(), 1, stranger.Get());
    CSmartPtr<IZObject> other = AddItem(root.Get(), 2);
    CSmartPtr<IZObject> underOther = AddItem(other.Get(), 1);
    ClearRecords();

    container->PopStateFlags(IPropertySet::State_Loading);
    EXPECT_EQ(RootOf(container), root);
    EXPECT_FALSE(good->IsDeleted());
    EXPECT_TRUE(missing->IsDeleted());
    EXPECT_TRUE(nonChild->IsDeleted());
    EXPECT_FALSE(group->IsDeleted());
    EXPECT_EQ(SegmentOfItem(group.Get()), GUID{}) << "a group's segment is dropped";
    EXPECT_FALSE(other->IsDeleted());
    EXPECT_FALSE(underOther->IsDeleted()) << "a kind-2 item is left alone, children included";
    EXPECT_EQ(LogLinesWith("playlist"), 2) << ::testing::PrintToString(m_env.m_log);
    EXPECT_EQ(LogLinesWith("playlist has an item not referencing any Music Segment"), 1);
    EXPECT_EQ(LogLinesWith("is referencing a Music Segment 'Stranger' that is not a child of the container"), 1);
    EXPECT_EQ(LogLinesWith("No playlist"), 0);
}
