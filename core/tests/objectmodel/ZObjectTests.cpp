#include "core/objectmodel/ZObject.h"

#include <gtest/gtest.h>

#include <cstring>

#include <functional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "common/KernelTestDoubles.h"
#include "common/NotificationAction.h"
#include "core/objectmodel/DefaultValueSets.h"
#include "core/objectmodel/PlainPropertySet.h"
#include "core/objectmodel/PropertyDeclarations.h"
#include "core/objectmodel/ZTestObject.h"
#include "core/services/plugins/PluginProperty.h"

namespace
{
const GUID kObjectP1 = ktest::MakeGuid(0x1001);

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
    CSmartPtr<IZObject> root = CreateWorkUnit(L"W");
    CSmartPtr<IZObject> parent = Create(ZObjectType_ActorMixer, L"P");
    root->AddChild(parent.Get());
    for (const wchar_t* name : {L"a", L"b"})
        parent->AddChild(Create(ZObjectType_Sound, name).Get());
    const GUID guid = parent->GetGuid();
    m_notes.clear();
    ASSERT_TRUE(parent->Delete());
    EXPECT_EQ(m_notes, (std::vector<std::string>{
                           "ReferenceChanged b", "PreDestroy b", "PreChildRemoved P b", "ChildRemoved P b",
                           "PostDestroy b", "ReferenceChanged a", "PreDestroy a", "PreChildRemoved P a",
                           "ChildRemoved P a", "PostDestroy a", "ReferenceChanged P", "PreDestroy P", "PreChildRemoved W P", "ChildRemoved W P",
                           "PostDestroy P"}))
        << "the actor-mixer lets go of its output bus first";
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
    CSmartPtr<IZObject> root = CreateWorkUnit(L"W");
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
    EXPECT_EQ(m_notes, (std::vector<std::string>{"ReferenceChanged C", "PreDestroy C", "PreChildRemoved P C",
                                                 "ChildRemoved P C", "ReferenceChanged P", "PreDestroy P",
                                                 "PreChildRemoved W P", "ChildRemoved W P", "PostDestroy P",
                                                 "PostDestroy C"}));
    EXPECT_EQ(m_undo.m_events, (std::vector<std::string>{"SetReference OutputBus", "ChangeParent",
                                                         "SetReference OutputBus", "ChangeParent", "Delete",
                                                         "Delete"}));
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
    struct InclusionDefaults : IDefaultValueSets
    {
        InclusionDefaults()
        {
            m_defaults.Attach(new PlainPropertySet<1>());
            m_defaults->PushStateFlags(IPropertySet::State_CreateOnDemand);
            m_defaults->SetValue({GUID{}, ROString("Inclusion")}, za::Variant(true));
        }
        void FindDefaultSets(std::uint32_t, CSmartPtr<IPropertySet>& out_project,
                             CSmartPtr<IPropertySet>&) const override
        {
            out_project = m_defaults.Get();
        }
        CSmartPtr<PlainPropertySet<1>> m_defaults;
    } defaults;
    KernelSeam<IDefaultValueSets>::Scoped defaultsSlot(defaults);
    m_env.m_platforms = {kObjectP1};
    IZObject* pParent = nullptr;
    {
        CSmartPtr<IZObject> parent = Create(ZObjectType_ActorMixer, L"P");
        parent->AddChild(Create(ZObjectType_Sound, L"C").Get());
        pParent = parent.Get();
    }
    const GUID parentGuid = pParent->GetGuid();
    ktest::NotificationAction exclude(m_pNotify, "InclusionChanged", pParent, [pParent] { pParent->Delete(); });
    pParent->SetExcluded(kObjectP1);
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
                  "Sound '\\Second' has a unique ID conflicting with the already loaded Sound '\\First'. It has been "
                  "assigned a new unique ID.",
                  "Sound '\\Second' has a short ID that conflicts with another object.  A new short ID has been given "
                  "to the object. IMPORTANT: Soundbanks must be regenerated."}));

    // An invalid child while loading is logged and refused.
    struct NoChildren : IClassInformation
    {
        bool AllowsChildType(ZObjectType, ZObjectType) const override { return false; }
    } strict;
    KernelSeam<IClassInformation>::Scoped installed(strict);
    CSmartPtr<IZObject> parent = Create(ZObjectType_Sound, L"Parent");
    m_env.m_log.clear();
    parent->PushStateFlags(IPropertySet::State_Loading);
    EXPECT_FALSE(parent->AddChild(first.Get()));
    parent->PopStateFlags(IPropertySet::State_Loading);
    EXPECT_EQ(m_env.m_log, (std::vector<std::string>{
                               "Sound '\\Parent' cannot have child of type Sound.  The child 'First' has been discarded."}));
}

TEST_F(Objects, InclusionChangesReachTheWholeSubtree)
{
    struct InclusionDefaults : IDefaultValueSets
    {
        InclusionDefaults()
        {
            m_defaults.Attach(new PlainPropertySet<1>());
            m_defaults->PushStateFlags(IPropertySet::State_CreateOnDemand);
            m_defaults->SetValue({GUID{}, ROString("Inclusion")}, za::Variant(true));
        }
        void FindDefaultSets(std::uint32_t, CSmartPtr<IPropertySet>& out_project,
                             CSmartPtr<IPropertySet>&) const override
        {
            out_project = m_defaults.Get();
        }
        CSmartPtr<PlainPropertySet<1>> m_defaults;
    } defaults;
    KernelSeam<IDefaultValueSets>::Scoped installed(defaults);
    m_env.m_platforms = {kObjectP1};
    CSmartPtr<IZObject> parent = Create(ZObjectType_ActorMixer, L"P");
    CSmartPtr<IZObject> child = Create(ZObjectType_ActorMixer, L"C");
    CSmartPtr<IZObject> grandChild = Create(ZObjectType_Sound, L"G");
    parent->AddChild(child.Get());
    child->AddChild(grandChild.Get());
    m_notes.clear();
    parent->SetExcluded(kObjectP1);
    EXPECT_EQ(m_notes, (std::vector<std::string>{"InclusionChanged P", "AncestorInclusionChanged C",
                                                 "AncestorInclusionChanged G"}));
    EXPECT_FALSE(parent->IsIncluded(kObjectP1, false));
    EXPECT_TRUE(grandChild->IsIncluded(kObjectP1, false));
    EXPECT_FALSE(grandChild->IsIncluded(kObjectP1, true));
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
    ktest::TestUiHost& host = m_env.m_host;
    host.m_bDefer = true;
    SaveMainThread();
    CSmartPtr<IZObject> parent = Create(ZObjectType_ActorMixer, L"P");
    CSmartPtr<IZObject> child = Create(ZObjectType_Sound, L"C");
    parent->AddChild(child.Get());
    m_pRepository->UnregisterObject(parent.Get(), nullptr);
    IZObject* pParent = parent.Detach();
    std::thread([pParent] { pParent->Release(); }).join();
    ASSERT_EQ(host.m_deferred.size(), 1u);
    EXPECT_EQ(child->GetParent(), pParent); // not destroyed yet
    host.m_deferred.front()();
    EXPECT_EQ(child->GetParent(), nullptr);
}

TEST_F(Objects, DeclarationsAnswerForTheirPropertiesOnly)
{
    struct Declarations : IPropertyDeclarations
    {
        Declarations()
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
    } declarations;
    KernelSeam<IPropertyDeclarations>::Scoped installed(declarations);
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
    EXPECT_TRUE(sound->GetDisplayName(ROString("Pitch")).empty()) << "no declaration and no description names it";
    EXPECT_EQ(sound->GetAudioEngineID(ROString("Volume")), 7u);
    EXPECT_EQ(sound->GetAudioEngineID(ROString("Pitch")), 0xFFFFFFFFu);
    EXPECT_TRUE(sound->IsPropertyDeclared(ROString("Volume")));
    EXPECT_FALSE(sound->IsPropertyDeclared(ROString("Pitch")));
}

namespace
{
// Records the object base's hooks it is given; a fixed duration range when it has one.
class HookedObject : public ZTestObject
{
public:
    using ZTestObject::ZTestObject;
    void OnLoaded() override
    {
        m_calls.push_back("OnLoaded");
        if (m_bBaseLoaded)
            ZTestObject::OnLoaded();
    }
    void CopyInheritedOverridesTo(const ROString& in_name, IZObject* in_pTarget) override
    {
        m_calls.push_back(std::string("CopyInheritedOverridesTo '") + in_name.c_str() + "'");
        m_pLastTarget = in_pTarget;
    }
    void GetDuration(const GUID& in_platform, std::int32_t in_mode, std::int32_t& out_kind, float& out_min,
                     float& out_max) override
    {
        if (m_kind < 0)
            return ZTestObject::GetDuration(in_platform, in_mode, out_kind, out_min, out_max);
        out_kind = m_kind;
        out_min = m_min;
        out_max = m_max;
    }
    std::vector<std::string> m_calls;
    IZObject* m_pLastTarget = nullptr;
    bool m_bBaseLoaded = true;
    std::int32_t m_kind = -1;
    float m_min = 0.0f;
    float m_max = 0.0f;
};

CSmartPtr<HookedObject> MakeHooked(const wchar_t* in_pszName, ZObjectType in_type = ZObjectType_Sound)
{
    CSmartPtr<HookedObject> object;
    object.Attach(new HookedObject(in_type));
    object->SetName(in_pszName);
    return object;
}
} // namespace

TEST_F(Objects, TheObjectBaseAnswersEveryHookNeutrally)
{
    CSmartPtr<HookedObject> object = MakeHooked(L"Plain");
    const IZObject& constObject = *object;
    EXPECT_EQ(object->GetEffectAware(), nullptr);
    EXPECT_EQ(object->GetModifierAware(), nullptr);
    EXPECT_EQ(constObject.GetModifierAware(), nullptr);
    EXPECT_EQ(object->GetMultiSwitchAware(), nullptr);
    EXPECT_EQ(object->GetMusicStingerAware(), nullptr);
    EXPECT_EQ(object->GetPlugin(), nullptr);
    EXPECT_EQ(object->GetPositionAware(), nullptr);
    EXPECT_EQ(object->GetSwitchAware(), nullptr);
    EXPECT_EQ(object->GetParamControlAware(), nullptr);
    EXPECT_EQ(constObject.GetStateAware(), nullptr);
    EXPECT_EQ(object->GetClassInfo().classId, 0xFFFFFFFFu);
    EXPECT_FALSE(object->IsPlayable());
    EXPECT_FALSE(object->IsClassFlagB());
    EXPECT_FALSE(object->IsPlugin());
    std::vector<ValidationIssue> errors;
    EXPECT_TRUE(object->IsValid(kObjectP1, &errors));
    EXPECT_TRUE(object->IsPropertyValid({kObjectP1, ROString("Volume")}, &errors));
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(object->GetObjectDisplayName(), CStdStr<wchar_t>(L"Plain"));
    EXPECT_TRUE(object->GetNameQualifier().empty());
    EXPECT_EQ(object->GetEffectiveObject(), object.Get());
    EXPECT_EQ(object->GetOwnerObject(), object.Get());
    EXPECT_TRUE(object->IsReferenceInEffect(nullptr));
    std::set<CStdStr<wchar_t>> files;
    object->ForwardToChildren(files);
    EXPECT_TRUE(files.empty());
    EXPECT_FALSE(object->AnyChildTrue());
    CSmartPtr<IObjectReference> ref;
    object->GetReference(ref, {kObjectP1, ROString("OutputBus")});
    EXPECT_FALSE(ref);
    EXPECT_TRUE(object->IsReferenceLinked({kObjectP1, ROString("OutputBus")}));
    EXPECT_FALSE(object->IsValidReferenceTarget(ROString("OutputBus"), object.Get())); // not declared
}

TEST_F(Objects, LeavingTheLoadRunsTheLoadedHookOnce)
{
    CSmartPtr<HookedObject> object = MakeHooked(L"Loaded");
    m_notes.clear();
    object->PushStateFlags(IPropertySet::State_Loading);
    object->PushStateFlags(IPropertySet::State_Loading);
    object->PopStateFlags(IPropertySet::State_Loading);
    EXPECT_TRUE(object->m_calls.empty());
    object->PopStateFlags(IPropertySet::State_Loading);
    EXPECT_EQ(object->m_calls, std::vector<std::string>{"OnLoaded"});
    EXPECT_EQ(m_notes, std::vector<std::string>{"Loaded Loaded"});

    // A class that does not call the base announces nothing.
    object->m_bBaseLoaded = false;
    m_notes.clear();
    object->PushStateFlags(IPropertySet::State_Loading);
    object->PopStateFlags(IPropertySet::State_Loading);
    EXPECT_TRUE(m_notes.empty());
}

TEST_F(Objects, ADuplicateGetsTheOverridesCopied)
{
    CSmartPtr<HookedObject> object = MakeHooked(L"Source", ZObjectType_ActorMixer);
    object->RegenerateGuid();
    IZObject* pDuplicate = nullptr;
    ASSERT_TRUE(object->CreateDuplicate(pDuplicate, L"Copy", L""));
    CSmartPtr<IZObject> duplicate;
    duplicate.Attach(pDuplicate);
    EXPECT_EQ(object->m_calls, std::vector<std::string>{"CopyInheritedOverridesTo ''"});
    EXPECT_EQ(object->m_pLastTarget, duplicate.Get());
    EXPECT_EQ(duplicate->GetName(), CStdStr<wchar_t>(L"Copy"));
}

TEST_F(Objects, OnlyNewObjectsAreSetUpFromTheDeclaredDefaults)
{
    // Declared default Volume 5, project default 0.
    struct Defaults : IDefaultValueSets
    {
        Defaults()
        {
            m_project.Attach(new PlainPropertySet<1>());
            m_declared.Attach(new PlainPropertySet<1>());
            for (auto [pSet, value] : {std::pair{m_project.Get(), 0.0f}, std::pair{m_declared.Get(), 5.0f}})
            {
                pSet->PushStateFlags(IPropertySet::State_CreateOnDemand);
                pSet->SetValue({GUID{}, ROString("Volume")}, za::Variant(value));
                pSet->PopStateFlags(IPropertySet::State_CreateOnDemand);
            }
        }
        void FindDefaultSets(std::uint32_t, CSmartPtr<IPropertySet>& out_project,
                             CSmartPtr<IPropertySet>& out_declared) const override
        {
            out_project = m_project.Get();
            out_declared = m_declared.Get();
        }
        CSmartPtr<PlainPropertySet<1>> m_project, m_declared;
    } defaults;
    KernelSeam<IDefaultValueSets>::Scoped installed(defaults);
    const PropertyDescriptor volume{GUID{}, ROString("Volume")};
    const auto read = [&](IZObject* in_pObject) {
        za::Variant value;
        in_pObject->GetValue(volume, value);
        return value.m_value.r4;
    };
    CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"New");
    EXPECT_EQ(read(sound.Get()), 5.0f);
    sound->SetValue(volume, za::Variant(7.0f));
    CSmartPtr<IZObject> copy;
    copy.Attach(m_pRepository->CopyObject(sound.Get(), 0, false, GUID{}, 0, 0, false));
    EXPECT_EQ(read(copy.Get()), 7.0f);
}

TEST_F(Objects, TheSourceOfAnOverrideIsTheNearestObjectThatSetsIt)
{
    struct Defaults : IDefaultValueSets
    {
        Defaults()
        {
            m_project.Attach(new PlainPropertySet<1>());
            m_project->PushStateFlags(IPropertySet::State_CreateOnDemand);
            m_project->SetValue({GUID{}, ROString("OverrideOutput")}, za::Variant(false));
            m_project->PopStateFlags(IPropertySet::State_CreateOnDemand);
        }
        void FindDefaultSets(std::uint32_t, CSmartPtr<IPropertySet>& out_project,
                             CSmartPtr<IPropertySet>&) const override
        {
            out_project = m_project.Get();
        }
        CSmartPtr<PlainPropertySet<1>> m_project;
    } defaults;
    KernelSeam<IDefaultValueSets>::Scoped installed(defaults);
    const PropertyDescriptor key{GUID{}, ROString("OverrideOutput")};
    CSmartPtr<IZObject> top = Create(ZObjectType_ActorMixer, L"Top");
    CSmartPtr<IZObject> middle = Create(ZObjectType_ActorMixer, L"Middle");
    CSmartPtr<IZObject> leaf = Create(ZObjectType_Sound, L"Leaf");
    top->AddChild(middle.Get());
    middle->AddChild(leaf.Get());
    EXPECT_EQ(leaf->GetSourceOfOverride(key), top.Get()); // nobody sets it: the topmost
    middle->SetValue(key, za::Variant(true));
    EXPECT_EQ(leaf->GetSourceOfOverride(key), middle.Get());
    EXPECT_FALSE(leaf->IsSourceOfOverride(key));
    leaf->SetValue(key, za::Variant(true));
    EXPECT_TRUE(leaf->IsSourceOfOverride(key));
    EXPECT_EQ(leaf->GetSourceOfOverride({GUID{}, ROString("OverrideNothing")}), nullptr);
}

TEST_F(Objects, DurationsCombineTheIncludedChildren)
{
    CSmartPtr<HookedObject> parent = MakeHooked(L"P", ZObjectType_ActorMixer);
    std::int32_t kind = -1;
    float low = -1.0f, high = -1.0f;
    parent->GetDuration(kObjectP1, 0, kind, low, high);
    EXPECT_EQ(low, 0.0f);
    EXPECT_EQ(high, 0.0f);
    for (auto [k, a, b] : {std::tuple{0, 1.0f, 2.0f}, std::tuple{0, 3.0f, 5.0f}, std::tuple{1, 1.5f, 4.0f}})
    {
        CSmartPtr<HookedObject> child = MakeHooked(L"c");
        child->m_kind = k;
        child->m_min = a;
        child->m_max = b;
        parent->AddChild(child.Get());
    }
    parent->GetDuration(kObjectP1, 0, kind, low, high);
    EXPECT_EQ(kind, 3);
    EXPECT_EQ(low, 1.0f);
    EXPECT_EQ(high, 5.0f);
}

TEST_F(Objects, RemovingOneKeysValueLeavesTheOtherPlatforms)
{
    CSmartPtr<HookedObject> object = MakeHooked(L"O");
    object->PushStateFlags(IPropertySet::State_CreateOnDemand);
    object->SetValue({GUID{}, ROString("Volume")}, za::Variant(1.0f));
    object->SetLinked({kObjectP1, ROString("Volume")}, false);
    object->SetValue({kObjectP1, ROString("Volume")}, za::Variant(2.0f));
    object->PopStateFlags(IPropertySet::State_CreateOnDemand);
    EXPECT_TRUE(object->RemoveValue({kObjectP1, ROString("Volume")}));
    EXPECT_FALSE(object->RemoveValue({kObjectP1, ROString("Volume")}));
    za::Variant value;
    ASSERT_TRUE(object->GetValue({kObjectP1, ROString("Volume")}, value));
    EXPECT_EQ(value.m_value.r4, 1.0f); // the platform reads the linked value again
    EXPECT_TRUE(object->RemoveValue({GUID{}, ROString("Volume")}));
    EXPECT_FALSE(object->HasProperty(ROString("Volume")));
}
