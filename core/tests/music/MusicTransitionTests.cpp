// Music transition trees: the tree a node owns (new, loaded, replaced, deleted, copied), the flat
// transition list, the transitions' references (contexts, jump-to item, transition segment) as
// their targets change and in the check after loading, and the four fades.
#include <gtest/gtest.h>

#include <algorithm>

#include "MusicFixture.h"
#include "common/ProjectManagerDouble.h"
#include "core/objects/music/IZMusicFade.h"
#include "core/objects/music/IZMusicRndSeqContainer.h"
#include "core/objects/music/MusicTransitionHelpers.h"
#include "core/editing/music/MusicTransitionUndo.h"
#include "core/objectmodel/ZObjectFactory.h"
#include "core/repository/IObjectReferenceMgr.h"

namespace
{
using musictest::MusicFixture;

PropertyDescriptor Shared(const char* in_szName)
{
    return PropertyDescriptor(GUID{}, ROString(in_szName));
}

class MusicTransitions : public MusicFixture
{
protected:
    MusicTransitions()
    {
        const std::uint32_t transition = mtest::ClassIdOf<ZObjectType_MusicTransition>();
        m_classes.Declare(transition, "<Property Name=\"IsFolder\" Type=\"bool\"><DefaultValue>false</DefaultValue></Property>");
        for (const char* name : {"SourceContextType", "DestinationContextType"})
            m_classes.Declare(transition, std::string("<Property Name=\"") + name +
                                              "\" Type=\"int16\"><DefaultValue>0</DefaultValue></Property>");
        m_classes.Declare(transition, "<Property Name=\"UseTransitionObject\" Type=\"bool\" SupportLink=\"true\">"
                                      "<DefaultValue>false</DefaultValue></Property>");
        m_classes.Declare(transition, "<Reference Name=\"SourceContextObject\"/>");
        m_classes.Declare(transition, "<Reference Name=\"DestinationContextObject\"/>");
        m_classes.Declare(mtest::ClassIdOf<ZObjectType_MusicFade>(),
                          "<Property Name=\"FadeType\" Type=\"int16\"><DefaultValue>0</DefaultValue></Property>");
        m_projects.m_platform = musictest::kMusicP1;
    }

    static CSmartPtr<IZObject> RootOf(IZObject* in_pNode)
    {
        CSmartPtr<IZObject> root;
        if (auto* pAware = dynamic_cast<IMusicTransitionAware*>(in_pNode))
            pAware->GetTransitionRoot(root);
        return root;
    }
    static IZMusicTransition* AsTransition(IZObject* in_pObject) { return dynamic_cast<IZMusicTransition*>(in_pObject); }
    CSmartPtr<IZObject> Folder(const wchar_t* in_pszName)
    {
        CSmartPtr<IZObject> folder = Create(ZObjectType_MusicTransition, in_pszName);
        folder->SetValue(Shared("IsFolder"), za::Variant(true));
        return folder;
    }
    static void SetContext(IZObject* in_pTransition, const char* in_szSide, const IZObject* in_pTarget)
    {
        const std::string side(in_szSide);
        in_pTransition->SetValue(Shared((side + "ContextType").c_str()), za::Variant(std::int16_t(2)));
        in_pTransition->SetReference(Shared((side + "ContextObject").c_str()), in_pTarget->GetGuid(),
                                     in_pTarget->GetName());
    }
    static za::Variant SharedValue(const IZObject* in_pObject, const char* in_szName)
    {
        za::Variant value;
        in_pObject->GetValue(Shared(in_szName), value);
        return value;
    }
    static std::int16_t ContextType(const IZObject* in_pTransition, const char* in_szSide)
    {
        za::Variant value;
        in_pTransition->GetValue(Shared((std::string(in_szSide) + "ContextType").c_str()), value);
        za::VariantChangeType(value, za::VT_I2);
        return value.m_value.i2;
    }
    static GUID ContextObject(const IZObject* in_pTransition, const char* in_szSide)
    {
        CSmartPtr<IObjectReference> ref;
        in_pTransition->GetReference(ref, Shared((std::string(in_szSide) + "ContextObject").c_str()));
        return ref ? ref->GetTargetGuid() : GUID{};
    }
    static GUID JumpTo(IZObject* in_pTransition)
    {
        const CSmartPtr<IZMusicPlaylistItem> item = AsTransition(in_pTransition)->GetJumpToPlaylistItem();
        return item ? item->GetGuid() : GUID{};
    }
    int LogLinesWith(const std::string& in_text) const
    {
        int count = 0;
        for (const std::string& line : m_env.m_log)
            count += line.find(in_text) != std::string::npos ? 1 : 0;
        return count;
    }
    CSmartPtr<IZObject> Find(const GUID& in_guid)
    {
        CSmartPtr<IZObject> object;
        object.Attach(m_pRepository->GetObject(in_guid));
        return object;
    }
    IObjectReferenceMgr& References() { return *m_pRepository->GetObjectReferenceMgr(); }

    ktest::ProjectManagerDouble m_projects;
};
} // namespace

TEST_F(MusicTransitions, NewNodesGetARootAndContainersADefaultTransitionLoadedNodesAnEmptyRoot)
{
    CSmartPtr<IZObject> playlist = Music(ZObjectType_MusicPlaylistContainer, L"Playlist");
    CSmartPtr<IZObject> root = RootOf(playlist.Get());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetName(), L"Root");
    EXPECT_TRUE(MusicHelpers::TransitionIsFolder(root.Get()));
    EXPECT_EQ(root->GetOwner(), playlist.Get());
    EXPECT_EQ(root->GetParent(), nullptr);
    ASSERT_EQ(root->GetChildCount(), 1u);
    IZObject* pDefault = root->GetChildList()[0];
    EXPECT_EQ(pDefault->GetName(), L"Transition");
    EXPECT_FALSE(MusicHelpers::TransitionIsFolder(pDefault));
    EXPECT_EQ(AsTransition(pDefault)->GetTransitionRootOwner(), playlist);
    EXPECT_EQ(pDefault->GetOwner(), nullptr) << "only the root has an owner";

    CSmartPtr<IZObject> track = Music(ZObjectType_MusicTrack, L"Track");
    ASSERT_NE(RootOf(track.Get()), nullptr);
    EXPECT_EQ(RootOf(track.Get())->GetChildCount(), 0u);

    CSmartPtr<IZObject> loaded;
    loaded.Attach(ZObjectFactory::CreateObject(ZObjectType_MusicPlaylistContainer, 0));
    loaded->SetGuid(za::CreateGuid());
    loaded->SetName(L"Loaded");
    m_pRepository->RegisterObject(loaded.Get());
    loaded->PushStateFlags(IPropertySet::State_Loading);
    loaded->PopStateFlags(IPropertySet::State_Loading);
    ASSERT_NE(RootOf(loaded.Get()), nullptr);
    EXPECT_EQ(RootOf(loaded.Get())->GetChildCount(), 0u);
    EXPECT_EQ(LogLinesWith("ransition"), 0) << "an empty root is made silently";
}

TEST_F(MusicTransitions, ReplacingTheRootResetsTheOldTreeAndUndoesInOneStep)
{
    CSmartPtr<IZObject> node = Music(ZObjectType_MusicSwitchContainer, L"Node");
    CSmartPtr<IZObject> segment = Music(ZObjectType_MusicSegment, L"Segment");
    ASSERT_TRUE(node->AddChild(segment.Get()));
    CSmartPtr<IZObject> root = RootOf(node.Get());
    IZObject* pTransition = root->GetChildList()[0];
    SetContext(pTransition, "Source", segment.Get());

    CSmartPtr<IZObject> other = Folder(L"Other");
    CSmartPtr<IZObject> incoming = Create(ZObjectType_MusicTransition, L"Incoming");
    ASSERT_TRUE(other->AddChild(incoming.Get()));
    SetContext(incoming.Get(), "Destination", segment.Get());
    m_music.clear();
    const std::size_t steps = UndoNames().size();
    dynamic_cast<IMusicTransitionAware*>(node.Get())->SetTransitionRoot(root.Get());
    EXPECT_TRUE(m_music.empty());
    EXPECT_EQ(UndoNames().size(), steps) << "the current root again records nothing";

    dynamic_cast<IMusicTransitionAware*>(node.Get())->SetTransitionRoot(other.Get());
    EXPECT_EQ(std::count(m_music.begin(), m_music.end(), "TransitionRootChanged Node"), 1);
    EXPECT_EQ(root->GetOwner(), nullptr);
    EXPECT_EQ(other->GetOwner(), node.Get());
    EXPECT_EQ(ContextType(pTransition, "Source"), 0);
    EXPECT_EQ(ContextObject(pTransition, "Source"), GUID{});
    ASSERT_EQ(UndoNames().size(), steps + 1);
    EXPECT_EQ(UndoNames().front(), "Set Transition Root");

    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(RootOf(node.Get()), root);
    EXPECT_EQ(root->GetOwner(), node.Get());
    EXPECT_EQ(other->GetOwner(), nullptr);
    EXPECT_EQ(ContextType(pTransition, "Source"), 2);
    EXPECT_EQ(ContextObject(pTransition, "Source"), segment->GetGuid());
    ASSERT_TRUE(m_pUndo->Redo(1));
    EXPECT_EQ(RootOf(node.Get()), other);
    EXPECT_EQ(ContextObject(incoming.Get(), "Destination"), segment->GetGuid())
        << "replaying the swap resets no context it did not record";

    CSmartPtr<IZObject> notATransition = Music(ZObjectType_MusicSegment, L"Not a transition");
    dynamic_cast<IMusicTransitionAware*>(node.Get())->SetTransitionRoot(notATransition.Get());
    EXPECT_EQ(RootOf(node.Get()), nullptr);
}

TEST_F(MusicTransitions, TheFlatListWalksFoldersInPlaceAndListsNoFolder)
{
    CSmartPtr<IZObject> node = Music(ZObjectType_MusicTrack, L"Track");
    CSmartPtr<IZObject> root = RootOf(node.Get());
    CSmartPtr<IZObject> t1 = Create(ZObjectType_MusicTransition, L"T1");
    CSmartPtr<IZObject> f = Folder(L"F");
    CSmartPtr<IZObject> t2 = Create(ZObjectType_MusicTransition, L"T2");
    CSmartPtr<IZObject> g = Folder(L"G");
    CSmartPtr<IZObject> t3 = Create(ZObjectType_MusicTransition, L"T3");
    CSmartPtr<IZObject> t4 = Create(ZObjectType_MusicTransition, L"T4");
    CSmartPtr<IZObject> empty = Folder(L"Empty");
    ASSERT_TRUE(g->AddChild(t3.Get()));
    ASSERT_TRUE(f->AddChild(t2.Get()));
    ASSERT_TRUE(f->AddChild(g.Get()));
    for (IZObject* pChild : {t1.Get(), f.Get(), empty.Get(), t4.Get()})
        ASSERT_TRUE(root->AddChild(pChild));

    std::vector<IZObject*> list;
    MusicHelpers::GetFlatTransitionList(node.Get(), list);
    EXPECT_EQ(list, (std::vector<IZObject*>{t1.Get(), t2.Get(), t3.Get(), t4.Get()}));
    EXPECT_EQ(MusicHelpers::GetTransitionRootOwner(AsTransition(t3.Get())), node.Get());
    EXPECT_EQ(MusicHelpers::GetTransitionRootOwner(nullptr), nullptr);

    CSmartPtr<IZObject> segment = Music(ZObjectType_MusicSegment, L"Segment");
    MusicHelpers::GetFlatTransitionList(segment.Get(), list);
    MusicHelpers::GetFlatTransitionList(nullptr, list);
    EXPECT_EQ(list.size(), 4u) << "an object without transitions adds nothing";
}

TEST_F(MusicTransitions, ADeepCopyRetargetsContextsInsideTheNodeAndKeepsAnOutsideSegment)
{
    CSmartPtr<IZObject> node = Music(ZObjectType_MusicPlaylistContainer, L"Node");
    CSmartPtr<IZObject> first = Music(ZObjectType_MusicSegment, L"First");
    CSmartPtr<IZObject> second = Music(ZObjectType_MusicSegment, L"Second");
    CSmartPtr<IZObject> outside = Music(ZObjectType_MusicSegment, L"Outside");
    ASSERT_TRUE(node->AddChild(first.Get()));
    ASSERT_TRUE(node->AddChild(second.Get()));
    IZObject* pTransition = RootOf(node.Get())->GetChildList()[0];
    SetContext(pTransition, "Source", second.Get());
    SetContext(pTransition, "Destination", outside.Get());
    AsTransition(pTransition)->SetTransitionObject(outside->GetGuid(), outside->GetName(), GUID{});

    CSmartPtr<IZObject> copy;
    copy.Attach(m_pRepository->CopyObject(node.Get(), 0, true, GUID{}, 0, 0, false));
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->GetChildCount(), 2u);
    CSmartPtr<IZObject> copiedRoot = RootOf(copy.Get());
    ASSERT_NE(copiedRoot, nullptr);
    ASSERT_NE(copiedRoot, RootOf(node.Get()));
    EXPECT_EQ(copiedRoot->GetOwner(), copy.Get());
    ASSERT_EQ(copiedRoot->GetChildCount(), 1u);
    IZObject* pCopied = copiedRoot->GetChildList()[0];
    EXPECT_EQ(ContextObject(pCopied, "Source"), copy->GetChildList()[1]->GetGuid());
    EXPECT_EQ(ContextObject(pCopied, "Destination"), GUID{});
    const CSmartPtr<IObjectReference> segment = AsTransition(pCopied)->GetTransitionObjectReference();
    ASSERT_NE(segment, nullptr);
    EXPECT_EQ(segment->GetTargetGuid(), outside->GetGuid());

    CSmartPtr<IZObject> shallow;
    shallow.Attach(m_pRepository->CopyObject(node.Get(), 0, false, GUID{}, 0, 0, false));
    ASSERT_NE(shallow, nullptr);
    EXPECT_EQ(RootOf(shallow.Get()), nullptr);
}

TEST_F(MusicTransitions, CopyPairingStopsAtTheShorterList)
{
    CSmartPtr<IZObject> source = Music(ZObjectType_MusicPlaylistContainer, L"Source");
    CSmartPtr<IZObject> target = Music(ZObjectType_MusicPlaylistContainer, L"Target");
    CSmartPtr<IZObject> a = Music(ZObjectType_MusicSegment, L"A");
    CSmartPtr<IZObject> b = Music(ZObjectType_MusicSegment, L"B");
    CSmartPtr<IZObject> a2 = Music(ZObjectType_MusicSegment, L"A2");
    ASSERT_TRUE(source->AddChild(a.Get()));
    ASSERT_TRUE(source->AddChild(b.Get()));
    ASSERT_TRUE(target->AddChild(a2.Get()));
    MusicAwareCore::CopiedObjectMap map;
    MusicAwareCore::MapCopiedObjects(source.Get(), target.Get(), map);
    EXPECT_EQ(map.size(), 3u) << "the containers, their first children and their playlist roots";
    EXPECT_EQ(map[a.Get()], a2.Get());
    const CSmartPtr<IZMusicPlaylistItem> sourceRoot =
        dynamic_cast<IZMusicRndSeqContainer*>(source.Get())->GetPlaylistRoot();
    const CSmartPtr<IZMusicPlaylistItem> targetRoot =
        dynamic_cast<IZMusicRndSeqContainer*>(target.Get())->GetPlaylistRoot();
    ASSERT_NE(sourceRoot, nullptr);
    EXPECT_EQ(map[sourceRoot.Get()], static_cast<IZObject*>(targetRoot.Get()));
    EXPECT_EQ(map.count(b.Get()), 0u);
}

TEST_F(MusicTransitions, ContextsFollowTheirObjectsOutsideUndoAndRedo)
{
    CSmartPtr<IZObject> node = Music(ZObjectType_MusicSwitchContainer, L"Node");
    CSmartPtr<IZObject> inner = Music(ZObjectType_MusicPlaylistContainer, L"Inner");
    CSmartPtr<IZObject> source = Music(ZObjectType_MusicSegment, L"Source");
    CSmartPtr<IZObject> destination = Music(ZObjectType_MusicSegment, L"Destination");
    CSmartPtr<IZObject> elsewhere = Music(ZObjectType_MusicPlaylistContainer, L"Elsewhere");
    for (IZObject* pChild : {inner.Get(), source.Get(), destination.Get()})
        ASSERT_TRUE(node->AddChild(pChild));
    IZObject* pTransition = RootOf(node.Get())->GetChildList()[0];
    SetContext(pTransition, "Source", source.Get());
    SetContext(pTransition, "Destination", destination.Get());

    // A new destination starts without a jump-to item; undo brings both back untouched.
    CSmartPtr<IZObject> item = Create(ZObjectType_MusicPlaylistItem, L"Item");
    AsTransition(pTransition)->SetJumpToPlaylistItem(item->GetGuid(), item->GetName());
    EXPECT_EQ(UndoNames().front(), "Set Jump To Playlist Item");
    pTransition->SetReference(Shared("DestinationContextObject"), source->GetGuid(), source->GetName());
    EXPECT_EQ(JumpTo(pTransition), GUID{});
    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(ContextObject(pTransition, "Destination"), destination->GetGuid());
    EXPECT_EQ(JumpTo(pTransition), item->GetGuid()) << "restoring the destination clears nothing";

    ASSERT_TRUE(inner->AddChild(destination.Get()));
    EXPECT_EQ(ContextType(pTransition, "Destination"), 2) << "a move within the node changes nothing";
    ASSERT_TRUE(elsewhere->AddChild(destination.Get()));
    EXPECT_EQ(ContextType(pTransition, "Destination"), 0);
    EXPECT_EQ(ContextObject(pTransition, "Destination"), GUID{});

    ASSERT_TRUE(source->Delete());
    EXPECT_EQ(ContextType(pTransition, "Source"), 0);
    EXPECT_EQ(ContextObject(pTransition, "Source"), GUID{});
}

TEST_F(MusicTransitions, TheTransitionSegmentAnnouncesItsRelationToTheNode)
{
    CSmartPtr<IZObject> node = Music(ZObjectType_MusicPlaylistContainer, L"Node");
    CSmartPtr<IZObject> segment = Music(ZObjectType_MusicSegment, L"Bridge");
    IZMusicTransition* pTransition = AsTransition(RootOf(node.Get())->GetChildList()[0]);
    m_notes.clear();
    pTransition->SetTransitionObject(segment->GetGuid(), segment->GetName(), GUID{});
    EXPECT_EQ(NotesNamed("RelationAdded"), std::vector<std::string>{"RelationAdded Node"});
    EXPECT_EQ(UndoNames().front(), "Set Transition Object");

    m_music.clear();
    ASSERT_TRUE(segment->Delete());
    EXPECT_EQ(pTransition->GetTransitionObjectReference(), nullptr);
    EXPECT_EQ(NotesNamed("RelationRemoved"), std::vector<std::string>{"RelationRemoved Node"});
    EXPECT_EQ(m_music, (std::vector<std::string>{"CueRemoved Bridge Exit Cue", "CueRemoved Bridge Entry Cue",
                                                 "TransitionTransitionObjectChanged Transition"}))
        << "the segment's cues leave first";
}

TEST_F(MusicTransitions, FadesFillTheirSlotsNameTheNodeAndRefuseOtherSlots)
{
    CSmartPtr<IZObject> project = Create(ZObjectType_Project, L"Project");
    auto* pProject = dynamic_cast<IZProject*>(project.Get());
    ASSERT_NE(pProject, nullptr);
    pProject->CreateDefaultObjects();
    m_projects.m_pProject = pProject;

    CSmartPtr<IZObject> node = Music(ZObjectType_MusicPlaylistContainer, L"Node");
    CSmartPtr<IZObject> segment = Music(ZObjectType_MusicSegment, L"Segment");
    ASSERT_TRUE(node->AddChild(segment.Get()));
    IZObject* pObject = RootOf(node.Get())->GetChildList()[0];
    IZMusicTransition* pTransition = AsTransition(pObject);
    SetContext(pObject, "Destination", segment.Get());
    EXPECT_EQ(pObject->GetNameQualifier(), L"Transition : Any,Object");

    pTransition->CreateFade(0);
    pTransition->CreateFade(1);
    const CSmartPtr<IZObject> fadeOut = pTransition->GetFade(0, false);
    const CSmartPtr<IZObject> fadeIn = pTransition->GetFade(1, false);
    ASSERT_NE(fadeOut, nullptr);
    ASSERT_NE(fadeIn, nullptr);
    EXPECT_EQ(fadeOut->GetName(), L"Source Fade-out");
    EXPECT_EQ(SharedValue(fadeOut.Get(), "FadeType"), za::Variant(std::int16_t(1)));
    EXPECT_EQ(fadeIn->GetName(), L"Destination Fade-in");
    EXPECT_EQ(SharedValue(fadeIn.Get(), "FadeType"), za::Variant(std::int16_t(0)));
    EXPECT_EQ(fadeOut->GetOwner(), pObject);
    EXPECT_EQ(fadeOut->GetNameQualifier(), L"Node[Transition : Any,Object]");
    pTransition->CreateFade(0);
    EXPECT_EQ(pTransition->GetFade(0, false), fadeOut) << "a filled slot stays";

    EXPECT_EQ(pTransition->GetFade(2, false), nullptr);
    EXPECT_EQ(pTransition->GetFade(2, true), pProject->GetDefaultMusicFade());

    CSmartPtr<IZObject> item = Create(ZObjectType_MusicPlaylistItem, L"Item");
    pTransition->SetJumpToPlaylistItem(item->GetGuid(), L"");
    pTransition->SetTransitionObject(segment->GetGuid(), L"", GUID{});
    CSmartPtr<IZObject> copy;
    copy.Attach(m_pRepository->CopyObject(pObject, 0, false, GUID{}, 0, 0, false));
    ASSERT_NE(AsTransition(copy.Get()), nullptr);
    const CSmartPtr<IZObject> copiedFade = AsTransition(copy.Get())->GetFade(0, false);
    ASSERT_NE(copiedFade, nullptr) << "a shallow copy takes the fades along";
    EXPECT_NE(copiedFade->GetGuid(), fadeOut->GetGuid());
    EXPECT_EQ(copiedFade->GetOwner(), copy.Get());
    EXPECT_EQ(JumpTo(copy.Get()), item->GetGuid());
    ASSERT_NE(AsTransition(copy.Get())->GetTransitionObjectReference(), nullptr);
    EXPECT_EQ(AsTransition(copy.Get())->GetTransitionObjectReference()->GetTargetGuid(), segment->GetGuid());
    const std::size_t steps = UndoNames().size();
    for (std::int32_t type : {-1, 4, 5})
    {
        pTransition->CreateFade(type);
        pTransition->SetFade(type, fadeOut.Get());
        EXPECT_EQ(pTransition->GetFade(type, true), nullptr) << type;
    }
    EXPECT_EQ(UndoNames().size(), steps) << "no slot outside the four records anything";
    MusicTransitionUndo_SetFade stray(pTransition, GUID{}, 7);
    EXPECT_FALSE(stray.Undo());

    ASSERT_TRUE(fadeIn->Delete());
    EXPECT_EQ(pTransition->GetFade(1, false), nullptr);
    const std::vector<std::string> names = UndoNames();
    const auto newest = names.end() - static_cast<std::ptrdiff_t>(steps);
    EXPECT_NE(std::find(names.begin(), newest, "Set Fade"), newest);
    pTransition->SetFade(0, segment.Get());
    EXPECT_EQ(pTransition->GetFade(0, false), nullptr) << "a non-fade empties the slot";
    EXPECT_EQ(fadeOut->GetOwner(), nullptr);
    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(pTransition->GetFade(0, false), fadeOut);
    EXPECT_EQ(pTransition->GetFade(1, false), nullptr) << "undo restores one slot only";
}

TEST_F(MusicTransitions, DeletingANodeDeletesItsTreeInOneStepThatUndoBringsBack)
{
    CSmartPtr<IZObject> node = Music(ZObjectType_MusicPlaylistContainer, L"Node");
    CSmartPtr<IZObject> root = RootOf(node.Get());
    CSmartPtr<IZObject> folder = Folder(L"Folder");
    CSmartPtr<IZObject> deep = Create(ZObjectType_MusicTransition, L"Deep");
    ASSERT_TRUE(folder->AddChild(deep.Get()));
    ASSERT_TRUE(root->AddChild(folder.Get()));
    CSmartPtr<IZObject> transition(root->GetChildList()[0]);
    AsTransition(transition.Get())->CreateFade(3);
    const CSmartPtr<IZObject> fade = AsTransition(transition.Get())->GetFade(3, false);
    const std::size_t steps = UndoNames().size();

    ASSERT_TRUE(node->Delete());
    EXPECT_EQ(UndoNames().size(), steps + 1);
    for (const IZObject* pObject : {node.Get(), root.Get(), transition.Get(), folder.Get(), deep.Get(), fade.Get()})
        EXPECT_TRUE(pObject->IsDeleted()) << ktest::Utf8(pObject->GetName());

    // Undo brings the objects back as new instances under their GUIDs.
    ASSERT_TRUE(m_pUndo->Undo(1));
    const CSmartPtr<IZObject> node2 = Find(node->GetGuid());
    ASSERT_NE(node2, nullptr);
    const CSmartPtr<IZObject> root2 = RootOf(node2.Get());
    ASSERT_NE(root2, nullptr);
    EXPECT_EQ(root2->GetGuid(), root->GetGuid());
    EXPECT_EQ(root2->GetOwner(), node2.Get());
    std::vector<GUID> children;
    root2->GetChildGuids(children);
    EXPECT_EQ(children, (std::vector<GUID>{transition->GetGuid(), folder->GetGuid()}));
    const CSmartPtr<IZObject> deep2 = Find(deep->GetGuid());
    ASSERT_NE(deep2, nullptr);
    EXPECT_EQ(deep2->GetParentGuid(), folder->GetGuid());
    const CSmartPtr<IZObject> transition2 = Find(transition->GetGuid());
    ASSERT_NE(transition2, nullptr);
    const CSmartPtr<IZObject> fade2 = AsTransition(transition2.Get())->GetFade(3, false);
    ASSERT_NE(fade2, nullptr);
    EXPECT_EQ(fade2->GetGuid(), fade->GetGuid());
    EXPECT_EQ(fade2->GetOwner(), transition2.Get());
}

TEST_F(MusicTransitions, TheCheckAfterLoadingDiscardsBadContextsAndRepairsJumpToItems)
{
    CSmartPtr<IZObject> node = Music(ZObjectType_MusicSwitchContainer, L"Node");
    CSmartPtr<IZObject> root = RootOf(node.Get());
    CSmartPtr<IZObject> outside = Music(ZObjectType_MusicSegment, L"Outside");
    CSmartPtr<IZObject> alsoOutside = Music(ZObjectType_MusicSegment, L"Also Outside");
    IZObject* pBad = root->GetChildList()[0];
    SetContext(pBad, "Source", outside.Get());
    SetContext(pBad, "Destination", alsoOutside.Get());

    CSmartPtr<IZObject> destination = Music(ZObjectType_MusicPlaylistContainer, L"Destination");
    CSmartPtr<IZObject> other = Music(ZObjectType_MusicPlaylistContainer, L"Other");
    const CSmartPtr<IZMusicPlaylistItem> destinationRoot =
        dynamic_cast<IZMusicRndSeqContainer*>(destination.Get())->GetPlaylistRoot();
    const CSmartPtr<IZMusicPlaylistItem> otherRoot =
        dynamic_cast<IZMusicRndSeqContainer*>(other.Get())->GetPlaylistRoot();
    ASSERT_NE(destinationRoot, nullptr);
    ASSERT_NE(otherRoot, nullptr);
    ASSERT_TRUE(node->AddChild(destination.Get()));
    CSmartPtr<IZObject> foreign = Create(ZObjectType_MusicTransition, L"Foreign");
    CSmartPtr<IZObject> own = Create(ZObjectType_MusicTransition, L"Own");
    for (IZObject* pTransition : {foreign.Get(), own.Get()})
    {
        ASSERT_TRUE(root->AddChild(pTransition));
        SetContext(pTransition, "Destination", destination.Get());
    }
    AsTransition(foreign.Get())->SetJumpToPlaylistItem(otherRoot->GetGuid(), L"");
    AsTransition(own.Get())->SetJumpToPlaylistItem(destinationRoot->GetGuid(), L"");
    AsTransition(own.Get())->SetTransitionObject(ktest::MakeGuid(0x4711), L"Gone", GUID{});

    References().ReportUnresolved();
    References().ValidateAll();
    EXPECT_TRUE(pBad->IsDeleted());
    EXPECT_EQ(root->GetChildCount(), 2u);
    EXPECT_EQ(LogLinesWith("Transition' (from 'Outside' to 'Also Outside')"), 1)
        << "one message for both contexts";
    EXPECT_EQ(JumpTo(foreign.Get()), destinationRoot->GetGuid());
    EXPECT_EQ(JumpTo(own.Get()), destinationRoot->GetGuid());
    EXPECT_EQ(LogLinesWith("has been reset to the playlist root"), 1);
    EXPECT_EQ(AsTransition(own.Get())->GetTransitionObjectReference(), nullptr);
    EXPECT_EQ(LogLinesWith("reference to the Transition Object 'Gone' that does not exist"), 1);
}
