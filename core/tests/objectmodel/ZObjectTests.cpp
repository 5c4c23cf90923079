#include "core/objectmodel/ZObject.h"

#include <gtest/gtest.h>

#include <cstring>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "common/KernelTestDoubles.h"
#include "common/NotificationAction.h"
#include "core/objectmodel/PlainPropertySet.h"
#include "core/services/plugins/PluginProperty.h"

namespace
{
const GUID kP1 = ktest::MakeGuid(0x1001);

class Objects : public ktest::KernelFixture
{
protected:
    ktest::TestUndoMgr m_undo;
    ktest::TestUndoFactory m_events;
};

std::vector<std::string> ChildNames(IZObject* in_pParent)
{
    std::vector<std::string> names;
    for (IZObject* pChild : in_pParent->GetChildList())
        names.push_back(ktest::Utf8(pChild->GetName()));
    return names;
}
} // namespace

TEST_F(Objects, RenamingAnnouncesThePreviousNameOnlyWhenItChanges)
{
    CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"Door");
    m_notes.clear();
    m_undo.m_events.clear();
    sound->SetName(L"Door");
    EXPECT_TRUE(m_notes.empty());
    EXPECT_TRUE(m_undo.m_events.empty());
    sound->SetName(L"Gate");
    sound->SetNotes(L"creaks");
    EXPECT_EQ(m_notes, (std::vector<std::string>{"NameChanged Gate was Door", "CommentChanged Gate was "}));
    EXPECT_EQ(m_undo.m_events, (std::vector<std::string>{"Name Door", "Comment"}));
}

TEST_F(Objects, AddingAChildOfAnotherParentMovesIt)
{
    CSmartPtr<IZObject> a = Create(ZObjectType_ActorMixer, L"A");
    CSmartPtr<IZObject> b = Create(ZObjectType_ActorMixer, L"B");
    {
        // The old parent's list holds the child's only reference apart from the repository's.
        CSmartPtr<IZObject> child = Create(ZObjectType_Sound, L"C");
        ASSERT_TRUE(a->AddChild(child.Get()));
    }
    IZObject* pChild = a->GetChildList().front();
    m_pRepository->UnregisterObject(pChild, a.Get()); // leave only the parent's reference
    m_notes.clear();
    m_undo.m_events.clear();
    ASSERT_TRUE(b->AddChild(pChild));
    EXPECT_EQ(pChild->GetParent(), b.Get());
    EXPECT_EQ(pChild->GetName(), CStdStr<wchar_t>(L"C"));
    EXPECT_EQ(a->GetChildCount(), 0u);
    EXPECT_EQ(m_notes, (std::vector<std::string>{"PreChildRemoved A C", "ChildRemoved A C", "ChildAdded B C"}));
    EXPECT_EQ(m_undo.m_events, (std::vector<std::string>{"ChangeParent"}));
    EXPECT_EQ(m_undo.m_openGroups, 0);

    EXPECT_FALSE(b->AddChild(b.Get()));
    EXPECT_FALSE(pChild->AddChild(b.Get())); // an ancestor
    EXPECT_FALSE(b->AddChild(nullptr));
}

TEST_F(Objects, RemovingRecordsTheOrderOnlyForAChildThatIsNotLast)
{
    CSmartPtr<IZObject> parent = Create(ZObjectType_ActorMixer, L"P");
    std::vector<CSmartPtr<IZObject>> children;
    for (const wchar_t* name : {L"x", L"y", L"z"})
    {
        children.push_back(Create(ZObjectType_Sound, name));
        parent->AddChild(children.back().Get());
    }
    m_undo.m_events.clear();
    ASSERT_TRUE(parent->RemoveChild(children[2].Get()));
    EXPECT_EQ(m_undo.m_events, (std::vector<std::string>{"ChangeParent"}));
    m_undo.m_events.clear();
    ASSERT_TRUE(parent->RemoveChild(children[0].Get()));
    EXPECT_EQ(m_undo.m_events, (std::vector<std::string>{"Reorder", "ChangeParent"}));
    EXPECT_FALSE(parent->RemoveChild(children[0].Get()));
}

TEST_F(Objects, MovingChildren)
{
    CSmartPtr<IZObject> parent = Create(ZObjectType_ActorMixer, L"P");
    std::vector<CSmartPtr<IZObject>> children;
    for (const wchar_t* name : {L"a", L"b", L"c"})
    {
        children.push_back(Create(ZObjectType_Sound, name));
        parent->AddChild(children.back().Get());
    }
    parent->MoveChild(0, 3, true);
    EXPECT_EQ(ChildNames(parent.Get()), (std::vector<std::string>{"b", "c", "a"}));
    parent->MoveChild(2, 0, false);
    EXPECT_EQ(ChildNames(parent.Get()), (std::vector<std::string>{"a", "b", "c"}));
    for (auto [from, to] : {std::pair{-1, 0}, {3, 0}, {0, 4}, {1, 1}, {0, -1}})
        parent->MoveChild(from, to, true);
    EXPECT_EQ(ChildNames(parent.Get()), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(parent->GetChildIndexByGuid(children[2]->GetGuid()), 2u);
    EXPECT_EQ(parent->GetChildIndex(parent.Get()), 0xFFFFFFFFu);
    EXPECT_EQ(parent->GetChildShortId(7), 0u);
    EXPECT_NE(parent->GetChildShortId(0), 0u);
}

TEST_F(Objects, DeletingTakesTheChildrenLastFirstThenDetaches)
{
    CSmartPtr<IZObject> root = Create(ZObjectType_WorkUnit, L"W");
    CSmartPtr<IZObject> parent = Create(ZObjectType_ActorMixer, L"P");
    root->AddChild(parent.Get());
    for (const wchar_t* name : {L"a", L"b"})
        parent->AddChild(Create(ZObjectType_Sound, name).Get());
    const GUID guid = parent->GetGuid();
    m_notes.clear();
    ASSERT_TRUE(parent->Delete());
    EXPECT_EQ(m_notes, (std::vector<std::string>{
                           "PreDestroy b", "PreChildRemoved P b", "ChildRemoved P b", "PostDestroy b",
                           "PreDestroy a", "PreChildRemoved P a", "ChildRemoved P a", "PostDestroy a",
                           "PreDestroy P", "PreChildRemoved W P", "ChildRemoved W P", "PostDestroy P"}));
    EXPECT_TRUE(parent->IsDeleted());
    CSmartPtr<IZObject> workUnit;
    root->GetWorkUnit(workUnit);
    EXPECT_EQ(workUnit.Get(), root.Get());
    parent->GetWorkUnit(workUnit);
    EXPECT_FALSE(workUnit);
    EXPECT_EQ(parent->GetParent(), nullptr);
    EXPECT_FALSE(m_pRepository->ObjectExists(guid));
    m_notes.clear();
    EXPECT_TRUE(parent->Delete());
    EXPECT_TRUE(m_notes.empty());
}

TEST_F(Objects, AChildThatDeletesItsParentWhileBeingDeletedIsDeletedOnce)
{
    CSmartPtr<IZObject> root = Create(ZObjectType_WorkUnit, L"W");
    IZObject* pParent = nullptr;
    IZObject* pChild = nullptr;
    {
        CSmartPtr<IZObject> parent = Create(ZObjectType_ActorMixer, L"P");
        CSmartPtr<IZObject> child = Create(ZObjectType_Sound, L"C");
        root->AddChild(parent.Get());
        parent->AddChild(child.Get());
        pParent = parent.Get();
        pChild = child.Get();
    }
    ktest::NotificationAction deleteParent(m_pNotify, "PreDestroy", pChild, [pParent] { pParent->Delete(); });
    CSmartPtr<IZObject> child(pChild);
    m_notes.clear();
    m_undo.m_events.clear();
    ASSERT_TRUE(child->Delete());
    EXPECT_TRUE(deleteParent.Ran());
    EXPECT_EQ(m_notes, (std::vector<std::string>{"PreDestroy C", "PreChildRemoved P C", "ChildRemoved P C",
                                                 "PreDestroy P", "PreChildRemoved W P", "ChildRemoved W P",
                                                 "PostDestroy P", "PostDestroy C"}));
    EXPECT_EQ(m_undo.m_events, (std::vector<std::string>{"ChangeParent", "ChangeParent", "Delete", "Delete"}));
    EXPECT_EQ(m_undo.m_openGroups, 0);
    EXPECT_TRUE(child->IsDeleted());
    EXPECT_EQ(child->GetParent(), nullptr);
    EXPECT_EQ(root->GetChildCount(), 0u);
    EXPECT_FALSE(m_pRepository->ObjectExists(child->GetGuid()));
}

TEST_F(Objects, HandlersMayDeleteTheChildOrTheParentBeingChanged)
{
    // Each object is held by the repository and the tree only, so a deletion frees it.
    for (const bool bDeleteParent : {false, true})
    {
        SCOPED_TRACE(bDeleteParent);
        IZObject* pParent = nullptr;
        IZObject* pChild = nullptr;
        GUID parentGuid{}, childGuid{};
        {
            CSmartPtr<IZObject> parent = Create(ZObjectType_ActorMixer, L"P");
            CSmartPtr<IZObject> child = Create(ZObjectType_Sound, L"C");
            parent->AddChild(child.Get());
            pParent = parent.Get();
            pChild = child.Get();
            parentGuid = parent->GetGuid();
            childGuid = child->GetGuid();
        }
        IZObject* pDoomed = bDeleteParent ? pParent : pChild;
        ktest::NotificationAction remove(m_pNotify, "PreChildRemoved", pParent, [pDoomed] { pDoomed->Delete(); });
        EXPECT_TRUE(pParent->RemoveChild(pChild));
        EXPECT_TRUE(remove.Ran());
        EXPECT_FALSE(m_pRepository->ObjectExists(childGuid));
        EXPECT_EQ(m_pRepository->ObjectExists(parentGuid), !bDeleteParent);
        if (!bDeleteParent)
        {
            EXPECT_EQ(pParent->GetChildCount(), 0u);
            pParent->Delete();
        }
    }

    // Announcing an inclusion change to the subtree after the object was deleted by a handler.
    struct InclusionEnvironment : ktest::TestEnvironment
    {
        InclusionEnvironment()
        {
            m_defaults.Attach(new PlainPropertySet<1>());
            m_defaults->PushStateFlags(IPropertySet::State_CreateOnDemand);
            m_defaults->SetValue({GUID{}, ROString("Inclusion")}, za::Variant(true));
            m_platforms = {kP1};
        }
        void FindDefaultSets(std::uint32_t, CSmartPtr<IPropertySet>& out_project,
                             CSmartPtr<IPropertySet>&) const override
        {
            out_project = m_defaults.Get();
        }
        CSmartPtr<PlainPropertySet<1>> m_defaults;
    } env;
    IZObject* pParent = nullptr;
    {
        CSmartPtr<IZObject> parent = Create(ZObjectType_ActorMixer, L"P");
        parent->AddChild(Create(ZObjectType_Sound, L"C").Get());
        pParent = parent.Get();
    }
    const GUID parentGuid = pParent->GetGuid();
    ktest::NotificationAction exclude(m_pNotify, "InclusionChanged", pParent, [pParent] { pParent->Delete(); });
    pParent->SetExcluded(kP1);
    EXPECT_TRUE(exclude.Ran());
    EXPECT_FALSE(m_pRepository->ObjectExists(parentGuid));
    EXPECT_EQ(m_undo.m_openGroups, 0);
}

TEST_F(Objects, LoadingRepairsConflictingIdentities)
{
    CSmartPtr<IZObject> first = Create(ZObjectType_Sound, L"First");
    CSmartPtr<IZObject> second = Create(ZObjectType_Sound, L"Second");
    second->PushStateFlags(IPropertySet::State_Loading);
    second->SetGuid(first->GetGuid());
    second->SetShortId(first->GetShortId(false));
    second->PopStateFlags(IPropertySet::State_Loading);
    EXPECT_NE(second->GetGuid(), first->GetGuid());
    EXPECT_NE(second->GetShortId(false), first->GetShortId(false));
    EXPECT_EQ(m_env.m_log,
              (std::vector<std::string>{
                  "Sound 'Second' has a unique ID conflicting with the already loaded Sound 'First'. It has been "
                  "assigned a new unique ID.",
                  "Sound 'Second' has a short ID that conflicts with another object.  A new short ID has been given "
                  "to the object. IMPORTANT: Soundbanks must be regenerated."}));

    // An invalid child while loading is logged and refused.
    struct NoChildren : ktest::TestEnvironment
    {
        bool AllowsChildType(ZObjectType, ZObjectType) const override { return false; }
    } strict;
    CSmartPtr<IZObject> parent = Create(ZObjectType_Sound, L"Parent");
    parent->PushStateFlags(IPropertySet::State_Loading);
    EXPECT_FALSE(parent->AddChild(first.Get()));
    parent->PopStateFlags(IPropertySet::State_Loading);
    EXPECT_EQ(strict.m_log, (std::vector<std::string>{
                                "Sound 'Parent' cannot have child of type Sound.  The child 'First' has been discarded."}));
}

TEST_F(Objects, InclusionChangesReachTheWholeSubtree)
{
    struct InclusionEnvironment : ktest::TestEnvironment
    {
        InclusionEnvironment()
        {
            m_defaults.Attach(new PlainPropertySet<1>());
            m_defaults->PushStateFlags(IPropertySet::State_CreateOnDemand);
            m_defaults->SetValue({GUID{}, ROString("Inclusion")}, za::Variant(true));
            m_platforms = {kP1};
        }
        void FindDefaultSets(std::uint32_t, CSmartPtr<IPropertySet>& out_project,
                             CSmartPtr<IPropertySet>&) const override
        {
            out_project = m_defaults.Get();
        }
        CSmartPtr<PlainPropertySet<1>> m_defaults;
    } env;
    CSmartPtr<IZObject> parent = Create(ZObjectType_ActorMixer, L"P");
    CSmartPtr<IZObject> child = Create(ZObjectType_ActorMixer, L"C");
    CSmartPtr<IZObject> grandChild = Create(ZObjectType_Sound, L"G");
    parent->AddChild(child.Get());
    child->AddChild(grandChild.Get());
    m_notes.clear();
    parent->SetExcluded(kP1);
    EXPECT_EQ(m_notes, (std::vector<std::string>{"InclusionChanged P", "AncestorInclusionChanged C",
                                                 "AncestorInclusionChanged G"}));
    EXPECT_FALSE(parent->IsIncluded(kP1, false));
    EXPECT_TRUE(grandChild->IsIncluded(kP1, false));
    EXPECT_FALSE(grandChild->IsIncluded(kP1, true));
}

TEST_F(Objects, CopiesAndDuplicatesAreNewObjectsOfTheSameClass)
{
    CSmartPtr<IZObject> source = Create(ZObjectType_ActorMixer, L"Src");
    source->AddChild(Create(ZObjectType_Sound, L"kid").Get());
    CSmartPtr<IZObject> copy;
    copy.Attach(m_pRepository->CopyObject(source.Get(), 0, true, GUID{}, 0, 0, false));
    ASSERT_TRUE(copy);
    EXPECT_NE(copy->GetGuid(), source->GetGuid());
    EXPECT_EQ(copy->GetName(), source->GetName());
    EXPECT_EQ(ChildNames(copy.Get()), (std::vector<std::string>{"kid"}));
    EXPECT_NE(copy->GetChildList().front(), source->GetChildList().front());

    CSmartPtr<IZObject> other = Create(ZObjectType_Sound, L"Other");
    EXPECT_FALSE(source->CopyTo(other.Get(), false));
    EXPECT_FALSE(source->CopyTo(nullptr, false));

    IZObject* pDuplicate = nullptr;
    ASSERT_TRUE(source->CreateDuplicate(pDuplicate, L"Dup", L"notes"));
    CSmartPtr<IZObject> duplicate;
    duplicate.Attach(pDuplicate);
    EXPECT_EQ(duplicate->GetName(), CStdStr<wchar_t>(L"Dup"));
    EXPECT_EQ(m_undo.m_suspend, 0u);
}

TEST_F(Objects, GettersFindTheObjectAgainByGuid)
{
    CSmartPtr<IZObject> a = Create(ZObjectType_Sound, L"A");
    CSmartPtr<IZObject> b = Create(ZObjectType_Sound, L"B");
    CSmartPtr<IPropertySetGetter> ga, ga2, gb;
    a->GetPropertySetGetter(ga);
    a->GetPropertySetGetter(ga2);
    b->GetPropertySetGetter(gb);
    EXPECT_EQ(ga->Compare(ga2.Get()), 0);
    const GUID guidA = a->GetGuid(), guidB = b->GetGuid();
    EXPECT_EQ(ga->Compare(gb.Get()) < 0, std::memcmp(&guidA, &guidB, 16) < 0);
    CSmartPtr<IPropertySet> found;
    EXPECT_TRUE(ga->GetPropertySet(found));
    EXPECT_EQ(found.Get(), static_cast<IPropertySet*>(a.Get()));
    a->Delete();
    EXPECT_FALSE(ga->GetPropertySet(found));
    EXPECT_FALSE(found);
}

TEST_F(Objects, ALastReleaseOnAWorkerIsFinishedOnTheMainThread)
{
    struct DeferringEnvironment : ktest::TestEnvironment
    {
        bool RunOnMainThread(std::function<void()> in_fn, bool) override
        {
            m_deferred.push_back(std::move(in_fn));
            return true;
        }
        std::vector<std::function<void()>> m_deferred;
    } env;
    SaveMainThread();
    CSmartPtr<IZObject> parent = Create(ZObjectType_ActorMixer, L"P");
    CSmartPtr<IZObject> child = Create(ZObjectType_Sound, L"C");
    parent->AddChild(child.Get());
    m_pRepository->UnregisterObject(parent.Get(), nullptr);
    IZObject* pParent = parent.Detach();
    std::thread([pParent] { pParent->Release(); }).join();
    ASSERT_EQ(env.m_deferred.size(), 1u);
    EXPECT_EQ(child->GetParent(), pParent); // not destroyed yet
    env.m_deferred.front()();
    EXPECT_EQ(child->GetParent(), nullptr);
}

TEST_F(Objects, DeclarationsAnswerForTheirPropertiesOnly)
{
    struct DeclaringEnvironment : ktest::TestEnvironment
    {
        DeclaringEnvironment()
        {
            m_volume.Attach(new PluginProperty());
            m_volume->SetName(ROString("Volume"));
            m_volume->SetType(za::VT_R4);
            m_volume->SetFlags(0x30);
            m_volume->SetDisplayName(L"Voice Volume");
            m_volume->SetAudioEngineID(7);
            m_volume->SetRangeValueRestriction(za::Variant(-96.0f), za::Variant(12.0f));
        }
        PluginProperty* GetPluginProperty(std::uint32_t, const ROString& in_name) const override
        {
            return in_name == ROString("Volume") ? m_volume.Get() : nullptr;
        }
        CSmartPtr<PluginProperty> m_volume;
    } env;
    CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"S");
    std::uint32_t flags = 0;
    ASSERT_TRUE(sound->GetPropertyFlags(ROString("Volume"), flags));
    EXPECT_EQ(flags, 0x30u);
    EXPECT_EQ(sound->GetPropertyFlagsOrZero(ROString("Pitch")), 0u);
    EXPECT_FALSE(sound->GetPropertyFlags(ROString("Pitch"), flags));
    za::Variant low, high;
    ASSERT_TRUE(sound->GetPropertyRange(ROString("Volume"), low, high));
    EXPECT_EQ(low.m_value.r4, -96.0f);
    EXPECT_EQ(high.m_value.r4, 12.0f);
    EXPECT_FALSE(sound->GetPropertyRange(ROString("Pitch"), low, high));
    EXPECT_EQ(ktest::Utf8(sound->GetDisplayName(ROString("Volume"))), "Voice Volume");
    EXPECT_EQ(ktest::Utf8(sound->GetDisplayName(ROString("Pitch"))), "Pitch");
    EXPECT_EQ(sound->GetAudioEngineID(ROString("Volume")), 7u);
    EXPECT_EQ(sound->GetAudioEngineID(ROString("Pitch")), 0xFFFFFFFFu);
    EXPECT_TRUE(sound->IsPropertyDeclared(ROString("Volume")));
    EXPECT_FALSE(sound->IsPropertyDeclared(ROString("Pitch")));
}
