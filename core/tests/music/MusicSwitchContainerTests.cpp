// The music switch container itself: what a new one holds, its class record, its infinite
// duration, which objects may be targets, and copies that follow the copied children.
#include <gtest/gtest.h>

#include <cstring>

#include "MusicSwitchFixture.h"
#include "core/objectmodel/ClassInformation.h"

using musictest::MusicSwitchFixture;

namespace
{
class MusicSwitchContainerCore : public MusicSwitchFixture
{
protected:
    static CSmartPtr<IZObject> TransitionRootOf(IZObject* in_pNode)
    {
        CSmartPtr<IZObject> root;
        dynamic_cast<IMusicTransitionAware*>(in_pNode)->GetTransitionRoot(root);
        return root;
    }
    static GUID TargetOf(IMultiSwitchEntry* in_pEntry, const GUID& in_platform)
    {
        CSmartPtr<IObjectReference> ref;
        in_pEntry->GetObjectReference(in_platform, ref);
        return ref ? ref->GetTargetGuid() : GUID{};
    }
};
} // namespace

TEST_F(MusicSwitchContainerCore, ANewContainerHasADefaultTransitionAndNothingElse)
{
    EXPECT_EQ(m_score->GetType(), ZObjectType_MusicSwitchContainer);
    EXPECT_EQ(m_score->GetTypeName(), L"MusicSwitchContainer");
    const CSmartPtr<IZObject> root = TransitionRootOf(m_score.Get());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetName(), L"Root");
    ASSERT_EQ(root->GetChildCount(), 1u);
    EXPECT_EQ(root->GetChildList()[0]->GetName(), L"Transition");
    EXPECT_TRUE(m_score->GetArgumentList().empty());
    EXPECT_TRUE(m_score->GetEntryList().empty());
    std::vector<CSmartPtr<IZMusicStinger>> stingers;
    m_score->GetStingers(stingers);
    EXPECT_TRUE(stingers.empty());
    EXPECT_EQ(m_score->GetChildCount(), 0u);
    EXPECT_EQ(m_score->GetMultiSwitchAware(), static_cast<IMultiSwitchAware*>(m_score.Get()));

    const ZObjectClassInfo& info = ZObjectHelpers::GetClassInfo(ZObjectType_MusicSwitchContainer);
    EXPECT_EQ(info.classId, 0x230010u);
    EXPECT_EQ(info.childTypes, (std::set<ZObjectType>{ZObjectType_Folder, ZObjectType_MusicSwitchContainer,
                                                      ZObjectType_MusicPlaylistContainer, ZObjectType_MusicSegment}));
    EXPECT_EQ(info.parentTypes,
              (std::set<ZObjectType>{ZObjectType_WorkUnit, ZObjectType_Folder, ZObjectType_MusicSwitchContainer}));
}

TEST_F(MusicSwitchContainerCore, TheDurationIsInfiniteWhateverTheChildren)
{
    CSmartPtr<IZObject> segment = Music(ZObjectType_MusicSegment, L"Short");
    for (int children = 0; children < 2; ++children)
    {
        if (children == 1)
        {
            ASSERT_TRUE(m_score->AddChild(segment.Get()));
        }
        for (const GUID& platform : {musictest::kMusicP1, GUID{}})
        {
            std::int32_t kind = -1;
            float min = 0.0f;
            float max = 0.0f;
            m_score->GetDuration(platform, 0, kind, min, max);
            EXPECT_EQ(kind, 2);
            std::uint32_t minBits = 0;
            std::uint32_t maxBits = 0;
            std::memcpy(&minBits, &min, sizeof(min));
            std::memcpy(&maxBits, &max, sizeof(max));
            EXPECT_EQ(minBits, 0x7F7FFFFFu);
            EXPECT_EQ(maxBits, 0x7F7FFFFFu);
        }
    }
}

TEST_F(MusicSwitchContainerCore, TargetsAreMusicChildrenReachedThroughFoldersOnly)
{
    CSmartPtr<IZObject> segment = Music(ZObjectType_MusicSegment, L"Segment");
    CSmartPtr<IZObject> playlist = Music(ZObjectType_MusicPlaylistContainer, L"Playlist");
    CSmartPtr<ZMusicSwitchContainer> inner = Container(L"Inner");
    CSmartPtr<IZObject> folder = MusicFolder(L"Folder");
    CSmartPtr<IZObject> inFolder = Music(ZObjectType_MusicSegment, L"In folder");
    CSmartPtr<IZObject> underPlaylist = Music(ZObjectType_MusicSegment, L"Under playlist");
    CSmartPtr<IZObject> underInner = Music(ZObjectType_MusicSegment, L"Under inner");
    CSmartPtr<IZObject> elsewhere = Music(ZObjectType_MusicSegment, L"Elsewhere");
    CSmartPtr<IZObject> track = Music(ZObjectType_MusicTrack, L"Track");
    for (IZObject* pChild : {segment.Get(), playlist.Get(), static_cast<IZObject*>(inner.Get()), folder.Get()})
        ASSERT_TRUE(m_score->AddChild(pChild));
    ASSERT_TRUE(folder->AddChild(inFolder.Get()));
    ASSERT_TRUE(playlist->AddChild(underPlaylist.Get()));
    ASSERT_TRUE(inner->AddChild(underInner.Get()));
    ASSERT_TRUE(segment->AddChild(track.Get()));

    const std::pair<IZObject*, bool> cases[] = {
        {segment.Get(), true},        {playlist.Get(), true},      {inner.Get(), true},
        {inFolder.Get(), true},       {underPlaylist.Get(), false}, {underInner.Get(), false},
        {m_score.Get(), false},       {track.Get(), false},        {elsewhere.Get(), false},
        {folder.Get(), false},
    };
    for (const auto& [pObject, bValid] : cases)
        EXPECT_EQ(m_score->IsValidTarget(pObject->GetGuid()), bValid) << ktest::Utf8(pObject->GetName());
    EXPECT_FALSE(m_score->IsValidTarget(za::CreateGuid()));

    CSmartPtr<IZObject> root;
    m_score->GetTargetRoot(root);
    EXPECT_EQ(root.Get(), static_cast<IZObject*>(m_score.Get()));
}

TEST_F(MusicSwitchContainerCore, ADeepCopyPointsItsEntriesAtTheCopiedChildren)
{
    CSmartPtr<IZObject> a = Music(ZObjectType_MusicSegment, L"A");
    CSmartPtr<IZObject> folder = MusicFolder(L"Folder");
    CSmartPtr<IZObject> b = Music(ZObjectType_MusicSegment, L"B");
    CSmartPtr<IZObject> outside = Music(ZObjectType_MusicSegment, L"Outside");
    ASSERT_TRUE(m_score->AddChild(folder.Get()));
    ASSERT_TRUE(folder->AddChild(b.Get()));
    ASSERT_TRUE(m_score->AddChild(a.Get()));
    AddGroup(m_surface.Get());
    CSmartPtr<IMultiSwitchEntry> wood = SwitchEntry({m_wood.Get()});
    CSmartPtr<IMultiSwitchEntry> stone = SwitchEntry({m_stone.Get()});
    wood->SetObject(GUID{}, a->GetGuid(), L"A", GUID{});
    wood->UnlinkTarget(musictest::kMusicP1);
    wood->SetObject(musictest::kMusicP1, outside->GetGuid(), L"Outside", GUID{});
    stone->SetObject(GUID{}, b->GetGuid(), L"B", GUID{});

    // Shallow: the arguments and entries, still naming the source's objects.
    CSmartPtr<ZMusicSwitchContainer> shallow = Container(L"Shallow");
    const CSmartPtr<IZObject> shallowRoot = TransitionRootOf(shallow.Get());
    ASSERT_TRUE(m_score->CopyTo(shallow.Get(), false));
    EXPECT_EQ(ArgumentNames(shallow.Get()), std::vector<std::string>{"Surface"});
    EXPECT_EQ(EntryPaths(shallow.Get()), (std::vector<std::string>{"Wood", "Stone"}));
    EXPECT_EQ(TargetOf(shallow->GetEntryList().front().Get(), GUID{}), a->GetGuid());
    EXPECT_EQ(TransitionRootOf(shallow.Get()), shallowRoot);

    // Deep, through the repository: the children come along and the entries follow them.
    m_switchTopics.clear();
    m_pUndo->Clear();
    CSmartPtr<IZObject> copy;
    copy.Attach(m_pRepository->CopyObject(m_score.Get(), 0, true, GUID{}, 0, 0, false));
    auto* pCopy = dynamic_cast<ZMusicSwitchContainer*>(copy.Get());
    ASSERT_NE(pCopy, nullptr);
    ASSERT_EQ(pCopy->GetChildCount(), 2u);
    IZObject* pCopiedA = pCopy->GetChildList()[1];
    IZObject* pCopiedB = pCopy->GetChildList()[0]->GetChildList().at(0);
    ASSERT_NE(pCopiedA->GetGuid(), a->GetGuid());
    const IMultiSwitchAware::EntryList& entries = pCopy->GetEntryList();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(TargetOf(entries.front().Get(), GUID{}), pCopiedA->GetGuid());
    EXPECT_EQ(TargetOf(entries.front().Get(), musictest::kMusicP1), outside->GetGuid()) << "outside stays";
    EXPECT_EQ(TargetOf(entries.back().Get(), GUID{}), pCopiedB->GetGuid());
    CSmartPtr<IObjectReference> ref;
    entries.front()->GetObjectReference(GUID{}, ref);
    ASSERT_NE(ref, nullptr);
    EXPECT_EQ(ref->GetTargetName(), L"A");
    EXPECT_GE(std::count(m_switchTopics.begin(), m_switchTopics.end(), "AudioNodeChanged entry"), 2);
    const CSmartPtr<IZObject> copiedRoot = TransitionRootOf(pCopy);
    ASSERT_NE(copiedRoot, nullptr);
    EXPECT_NE(copiedRoot, TransitionRootOf(m_score.Get()));

    // Under the copy the entries keep their own targets when the copy names no child.
    EXPECT_EQ(TargetOf(m_score->GetEntryList().front().Get(), GUID{}), a->GetGuid()) << "the source is untouched";
}

TEST_F(MusicSwitchContainerCore, CopiesNeedASwitchContainerAndKeepAnUnrootedTargetsTree)
{
    CSmartPtr<IZObject> playlist = Music(ZObjectType_MusicPlaylistContainer, L"Playlist");
    AddGroup(m_surface.Get());
    SwitchEntry({m_wood.Get()});
    EXPECT_FALSE(m_score->CopyTo(playlist.Get(), true));
    EXPECT_FALSE(m_score->CopyTo(nullptr, true));
    EXPECT_EQ(playlist->GetChildCount(), 0u);

    CSmartPtr<ZMusicSwitchContainer> bare = Container(L"Bare");
    bare->SetTransitionRoot(nullptr);
    ASSERT_EQ(TransitionRootOf(bare.Get()), nullptr);
    CSmartPtr<ZMusicSwitchContainer> target = Container(L"Target");
    const CSmartPtr<IZObject> targetRoot = TransitionRootOf(target.Get());
    ASSERT_TRUE(bare->CopyTo(target.Get(), true));
    EXPECT_EQ(TransitionRootOf(target.Get()), targetRoot);
}

TEST_F(MusicSwitchContainerCore, RemovingANamedChildKeepsTheEntryAndItsTarget)
{
    CSmartPtr<IZObject> segment = Music(ZObjectType_MusicSegment, L"Segment");
    ASSERT_TRUE(m_score->AddChild(segment.Get()));
    AddGroup(m_surface.Get());
    CSmartPtr<IMultiSwitchEntry> entry = SwitchEntry({m_wood.Get()});
    entry->SetObject(GUID{}, segment->GetGuid(), L"Segment", GUID{});
    ASSERT_TRUE(m_score->RemoveChild(segment.Get()));
    ASSERT_EQ(m_score->GetEntryList().size(), 1u);
    EXPECT_EQ(TargetOf(entry.Get(), GUID{}), segment->GetGuid());
}
