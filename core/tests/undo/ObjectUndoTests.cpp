// Undo and redo of property changes, creation and deletion on real objects.
#include <gtest/gtest.h>

#include "common/KernelTestDoubles.h"
#include "common/NotificationAction.h"
#include "core/objectmodel/DefaultValueSets.h"
#include "core/objectmodel/PlainPropertySet.h"
#include "core/objectmodel/PropertyDeclarations.h"
#include "core/services/plugins/PluginProperty.h"
#include "core/repository/undo/AutoComplexUndo.h"
#include "core/repository/undo/PropertySetUndo.h"
#include "core/repository/undo/UndoHelpers.h"
#include "core/repository/undo/UndoMgr.h"
#include "core/repository/undo/ZObjectUndoChangeParent.h"

namespace
{
const GUID kP1 = ktest::MakeGuid(0x1001);
const GUID kP2 = ktest::MakeGuid(0x1002);
const PropertyDescriptor kVolume{GUID{}, ROString("Volume")};

// Every class has the property Volume (float, default 0) on two platforms.
class UndoEnvironment : public IDefaultValueSets
{
public:
    UndoEnvironment()
    {
        m_defaults.Attach(new PlainPropertySet<1>());
        m_defaults->PushStateFlags(IPropertySet::State_CreateOnDemand);
        m_defaults->SetValue(kVolume, za::Variant(0.0f));
        m_defaults->PopStateFlags(IPropertySet::State_CreateOnDemand);
    }
    void FindDefaultSets(std::uint32_t, CSmartPtr<IPropertySet>& out_project,
                         CSmartPtr<IPropertySet>&) const override
    {
        out_project = m_defaults.Get();
    }
    CSmartPtr<PlainPropertySet<1>> m_defaults;
};

float Volume(IZObject* in_pObject, const PropertyDescriptor& in_desc = kVolume)
{
    za::Variant value;
    in_pObject->GetValue(in_desc, value);
    za::VariantChangeType(value, za::VT_R4);
    return value.m_vt == za::VT_R4 ? value.m_value.r4 : -1.0f;
}

class ObjectUndo : public ktest::KernelFixture
{
protected:
    ObjectUndo()
    {
        UndoMgr::Hooks hooks;
        hooks.tickCount = [this] { return m_uNow; };
        m_pUndo = new UndoMgr(hooks);
    }
    ~ObjectUndo() override
    {
        // Events hold copies that must go before the repository.
        m_pUndo->Destroy();
    }

    CSmartPtr<IZObject> Find(const GUID& in_guid)
    {
        CSmartPtr<IZObject> object;
        object.Attach(m_pRepository->GetObject(in_guid));
        return object;
    }
    std::string UndoName()
    {
        CStdStr<wchar_t> name;
        m_pUndo->GetUndoName(name);
        return ktest::Utf8(name);
    }

    UndoEnvironment m_undoEnv;
    KernelSeam<IDefaultValueSets>::Scoped m_defaultsSlot{m_undoEnv};
    std::uint32_t m_uNow = 5000;
    UndoMgr* m_pUndo = nullptr;
};

TEST_F(ObjectUndo, ValueChangesUndoAndRedo)
{
    CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"Door");
    m_pUndo->Clear();
    ASSERT_TRUE(sound->SetValue(kVolume, za::Variant(1.0f)));
    m_uNow += 1000;
    ASSERT_TRUE(sound->SetValue(kVolume, za::Variant(2.0f)));
    EXPECT_EQ(UndoName(), "Change ") << "Volume has no display name here";

    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(Volume(sound.Get()), 1.0f);
    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(Volume(sound.Get()), 0.0f);
    EXPECT_FALSE(m_pUndo->CanUndo()); // undoing recorded nothing new
    ASSERT_TRUE(m_pUndo->Redo(2));
    EXPECT_EQ(Volume(sound.Get()), 2.0f);
}

TEST_F(ObjectUndo, QuickValueChangesOnSeveralObjectsAreOneStep)
{
    CSmartPtr<IZObject> a = Create(ZObjectType_Sound, L"A");
    CSmartPtr<IZObject> b = Create(ZObjectType_Sound, L"B");
    m_pUndo->Clear();
    a->SetValue(kVolume, za::Variant(1.0f));
    m_uNow += 299;
    b->SetValue(kVolume, za::Variant(2.0f));
    m_uNow += 299;
    a->SetValue(kVolume, za::Variant(3.0f));
    std::vector<CStdStr<wchar_t>> names;
    m_pUndo->GetUndoNames(names);
    EXPECT_EQ(names.size(), 1u);
    m_pUndo->Undo(1);
    EXPECT_EQ(Volume(a.Get()), 0.0f);
    EXPECT_EQ(Volume(b.Get()), 0.0f);
}

TEST_F(ObjectUndo, GroupKeepsTheFirstValueOfEachPropertyAndPlatform)
{
    CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"S");
    sound->SetLinked({kP1, kVolume.name}, false);
    sound->SetLinked({kP2, kVolume.name}, false);
    m_pUndo->Clear();
    {
        AutoComplexUndo scope(L"Edit", true);
        scope.Open(new PropertySetComplexUndo_SetValue());
        for (float value : {1.0f, 2.0f, 3.0f})
        {
            sound->SetValue({kP1, kVolume.name}, za::Variant(value));
            sound->SetValue({kP2, kVolume.name}, za::Variant(value * 10));
        }
    }
    m_pUndo->Undo(1);
    EXPECT_EQ(Volume(sound.Get(), {kP1, kVolume.name}), 0.0f);
    EXPECT_EQ(Volume(sound.Get(), {kP2, kVolume.name}), 0.0f);
    m_pUndo->Redo(1);
    EXPECT_EQ(Volume(sound.Get(), {kP1, kVolume.name}), 3.0f);
    EXPECT_EQ(Volume(sound.Get(), {kP2, kVolume.name}), 30.0f);
}

TEST_F(ObjectUndo, LinkChangesAreNamedAndUndone)
{
    CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"S");
    m_pUndo->Clear();
    ASSERT_TRUE(sound->SetLinked({kP1, kVolume.name}, false));
    EXPECT_EQ(UndoName(), "Unlink ");
    m_pUndo->Undo(1);
    EXPECT_TRUE(sound->IsLinked({kP1, kVolume.name}));
    m_pUndo->Redo(1);
    EXPECT_FALSE(sound->IsLinked({kP1, kVolume.name}));
    sound->SetLinked({kP1, kVolume.name}, true);
    EXPECT_EQ(UndoName(), "Link ");
}

TEST_F(ObjectUndo, CreationUndoesAndRedoesUnderTheSameIdentity)
{
    CSmartPtr<IZObject> parent = Create(ZObjectType_ActorMixer, L"Mixer");
    m_pUndo->Clear();
    GUID guid{};
    std::uint32_t shortId = 0;
    {
        AutoComplexUndo scope(L"New Sound", true);
        scope.Open(nullptr);
        CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"Step");
        parent->AddChild(sound.Get());
        guid = sound->GetGuid();
        shortId = sound->GetShortId(true);
    }
    ASSERT_NE(shortId, 0u);
    EXPECT_EQ(UndoName(), "New Sound");

    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_FALSE(Find(guid));
    EXPECT_EQ(parent->GetChildCount(), 0u);
    ASSERT_TRUE(m_pUndo->Redo(1));
    CSmartPtr<IZObject> again = Find(guid);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->GetShortId(false), shortId);
    EXPECT_EQ(again->GetParent(), parent.Get());
    EXPECT_EQ(m_pRepository->GetObjectByShortID(shortId), again.Get());
}

TEST_F(ObjectUndo, DeletionRestoresTheSubtreeAsItWas)
{
    CSmartPtr<IZObject> root = CreateWorkUnit(L"W");
    CSmartPtr<IZObject> mixer = Create(ZObjectType_ActorMixer, L"Mixer");
    root->AddChild(mixer.Get());
    CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"Door");
    mixer->AddChild(sound.Get());
    sound->SetValue(kVolume, za::Variant(4.0f));
    const GUID mixerGuid = mixer->GetGuid(), soundGuid = sound->GetGuid();
    const std::uint32_t mixerId = mixer->GetShortId(true), soundId = sound->GetShortId(true);
    mixer.Reset();
    sound.Reset();
    m_pUndo->Clear();

    {
        CSmartPtr<IZObject> doomed = Find(mixerGuid);
        AutoZObjectDeleteComplexUndo scope(doomed.Get());
        EXPECT_EQ(scope.GetState(), AutoComplexUndo::State_Open);
        ASSERT_TRUE(doomed->Delete());
    }
    EXPECT_EQ(UndoName(), "Delete Actor-Mixer \"Mixer\"");
    EXPECT_FALSE(Find(mixerGuid));
    EXPECT_FALSE(Find(soundGuid));

    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE(round);
        ASSERT_TRUE(m_pUndo->Undo(1));
        CSmartPtr<IZObject> restored = Find(mixerGuid);
        ASSERT_TRUE(restored);
        EXPECT_EQ(restored->GetName(), CStdStr<wchar_t>(L"Mixer"));
        EXPECT_EQ(restored->GetParent(), root.Get());
        EXPECT_EQ(restored->GetShortId(false), mixerId);
        ASSERT_EQ(restored->GetChildCount(), 1u);
        IZObject* pChild = restored->GetChildList()[0];
        EXPECT_EQ(pChild->GetGuid(), soundGuid);
        EXPECT_EQ(pChild->GetShortId(false), soundId);
        EXPECT_EQ(pChild->GetName(), CStdStr<wchar_t>(L"Door"));
        EXPECT_EQ(Volume(pChild), 4.0f);
        CSmartPtr<IZObject> child = Find(soundGuid);
        EXPECT_EQ(child.Get(), pChild);

        ASSERT_TRUE(m_pUndo->Redo(1));
        EXPECT_FALSE(Find(mixerGuid));
        EXPECT_FALSE(Find(soundGuid));
        EXPECT_EQ(root->GetChildCount(), 0u);
    }
}

TEST_F(ObjectUndo, ADeletionThatDeletesTheParentUndoesAsOneStep)
{
    // The sound deletes its parent from its own "PreDestroy": one deletion each, one step.
    CSmartPtr<IZObject> root = CreateWorkUnit(L"W");
    IZObject* pMixer = nullptr;
    IZObject* pSound = nullptr;
    {
        CSmartPtr<IZObject> mixer = Create(ZObjectType_ActorMixer, L"Mixer");
        CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"Door");
        root->AddChild(mixer.Get());
        mixer->AddChild(sound.Get());
        pMixer = mixer.Get();
        pSound = sound.Get();
    }
    const GUID mixerGuid = pMixer->GetGuid(), soundGuid = pSound->GetGuid();
    m_pUndo->Clear();
    {
        ktest::NotificationAction deleteParent(m_pNotify, "PreDestroy", pSound, [pMixer] { pMixer->Delete(); });
        AutoZObjectDeleteComplexUndo scope(pSound);
        ASSERT_TRUE(pSound->Delete());
    }
    EXPECT_FALSE(Find(mixerGuid));
    EXPECT_FALSE(Find(soundGuid));
    std::vector<CStdStr<wchar_t>> names;
    m_pUndo->GetUndoNames(names);
    EXPECT_EQ(names.size(), 1u);

    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE(round);
        ASSERT_TRUE(m_pUndo->Undo(1));
        CSmartPtr<IZObject> mixer = Find(mixerGuid);
        ASSERT_TRUE(mixer);
        EXPECT_EQ(mixer->GetParent(), root.Get());
        ASSERT_EQ(mixer->GetChildCount(), 1u);
        EXPECT_EQ(mixer->GetChildList()[0]->GetGuid(), soundGuid);
        EXPECT_EQ(Find(soundGuid).Get(), mixer->GetChildList()[0]);

        ASSERT_TRUE(m_pUndo->Redo(1));
        EXPECT_FALSE(Find(mixerGuid));
        EXPECT_FALSE(Find(soundGuid));
        EXPECT_EQ(root->GetChildCount(), 0u);
    }
}

TEST_F(ObjectUndo, ValueEventOfADeletedObjectFailsAndChangesNothing)
{
    CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"Gone");
    CSmartPtr<IPropertySetGetter> getter;
    sound->GetPropertySetGetter(getter);
    PropertySetUndo_SetValue event(getter.Get(), kVolume, za::Variant(5.0f));
    EXPECT_TRUE(event.IsNecessary());
    PropertySetUndo_SetValue same(getter.Get(), kVolume, za::Variant(0.0f));
    EXPECT_FALSE(same.IsNecessary());
    EXPECT_EQ(event.GetObjectID(), sound->GetGuid());

    m_pUndo->SuspendRecording(false);
    sound->Delete();
    m_pUndo->SuspendRecording(true);
    EXPECT_FALSE(event.Undo());
    EXPECT_TRUE(event.IsNecessary());
    EXPECT_EQ(event.GetKeptValue(), za::Variant(5.0f));
    CStdStr<wchar_t> name;
    EXPECT_TRUE(event.GetName(name));
    EXPECT_EQ(name, CStdStr<wchar_t>(L"Change "));
}
TEST_F(ObjectUndo, StepNamesForOneObjectOrAList)
{
    CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"Door");
    CSmartPtr<IZObject> unnamed = Create(ZObjectType_Sound);
    CSmartPtr<IZObject> bus = Create(ZObjectType_Bus, L"Master");
    struct Case
    {
        const IZObject* object;
        UndoHelpers::Action action;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {sound.Get(), UndoHelpers::Move, L"Move Sound \"Door\""},
        {sound.Get(), UndoHelpers::Paste, L"Paste Sound \"Door\""},
        {sound.Get(), UndoHelpers::Create, L"Create Sound"}, // never quotes the name
        {unnamed.Get(), UndoHelpers::Cut, L"Cut Sound"},
        {bus.Get(), UndoHelpers::Delete, L"Delete Audio Bus \"Master\""},
        {nullptr, UndoHelpers::Delete, L"Delete Object"},
        {sound.Get(), static_cast<UndoHelpers::Action>(6), L""},
    };
    for (const Case& c : cases)
    {
        CStdStr<wchar_t> name = L"stale";
        UndoHelpers::GetUndoName(c.object, c.action, name);
        EXPECT_EQ(name, CStdStr<wchar_t>(c.expected));
    }
    CStdStr<wchar_t> name;
    UndoHelpers::GetUndoName(std::vector<IZObject*>{sound.Get()}, UndoHelpers::Copy, name);
    EXPECT_EQ(name, CStdStr<wchar_t>(L"Copy Sound"));
    UndoHelpers::GetUndoName(std::vector<IZObject*>{sound.Get(), unnamed.Get()}, UndoHelpers::Delete, name);
    EXPECT_EQ(name, CStdStr<wchar_t>(L"Delete Sounds"));
    UndoHelpers::GetUndoName(std::vector<IZObject*>{sound.Get(), bus.Get()}, UndoHelpers::Delete, name);
    EXPECT_EQ(name, CStdStr<wchar_t>(L"Delete Objects"));

    // A deletion scope on an object without undo, or on none, opens nothing.
    m_pUndo->SuspendRecording(false);
    {
        AutoZObjectDeleteComplexUndo scope(sound.Get());
        EXPECT_EQ(scope.GetState(), AutoComplexUndo::State_NotOpened);
    }
    m_pUndo->SuspendRecording(true);
    AutoZObjectDeleteComplexUndo none(nullptr);
    EXPECT_EQ(none.GetState(), AutoComplexUndo::State_NotOpened);
}

TEST_F(ObjectUndo, ChangeParentSwapsBetweenTheTwoParents)
{
    CSmartPtr<IZObject> parent = Create(ZObjectType_ActorMixer, L"P");
    CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"S");
    m_pUndo->SuspendRecording(false);
    parent->AddChild(sound.Get());
    m_pUndo->SuspendRecording(true);

    ZObjectUndoChangeParent event(sound.Get(), GUID{}); // it had no parent before
    CStdStr<wchar_t> name;
    event.GetName(name);
    EXPECT_EQ(name, CStdStr<wchar_t>(L"Move Sound \"S\""));
    m_pUndo->SuspendRecording(false); // the swaps record nothing themselves
    EXPECT_TRUE(event.Undo());
    EXPECT_EQ(sound->GetParent(), nullptr);
    EXPECT_TRUE(event.Redo());
    EXPECT_EQ(sound->GetParent(), parent.Get());
    m_pUndo->SuspendRecording(true);

    CStdStr<wchar_t> debug;
    EXPECT_TRUE(event.GetDebugString(L"> ", debug));
    EXPECT_EQ(debug, L"> Move Sound \"S\" (" + StringHelp::ConvertDvGuidToString(sound->GetGuid()) + L")");

    m_pUndo->SuspendRecording(false);
    sound->Delete();
    m_pUndo->SuspendRecording(true);
    EXPECT_FALSE(event.Undo()); // the object is gone
}

TEST_F(ObjectUndo, StepsAreMarkedPerWorkUnitAndClearedByProjectChanges)
{
    m_pUndo->Init(); // listens to the notification manager
    CSmartPtr<IZObject> unitA = CreateWorkUnit(L"A");
    CSmartPtr<IZObject> unitB = CreateWorkUnit(L"B");
    CSmartPtr<IZObject> mixer = Create(ZObjectType_ActorMixer, L"M");
    unitA->AddChild(mixer.Get());
    CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"S");
    mixer->AddChild(sound.Get());
    m_pUndo->Clear();

    sound->SetValue(kVolume, za::Variant(1.0f));
    IUndoEvent* pMarkerA = m_pUndo->GetLastUndoEventFor(unitA.Get());
    ASSERT_NE(pMarkerA, nullptr);
    EXPECT_EQ(m_pUndo->GetLastUndoEventFor(unitB.Get()), nullptr);
    m_pUndo->Undo(1);
    EXPECT_EQ(m_pUndo->GetLastUndoEventFor(unitA.Get()), nullptr);
    m_pUndo->Redo(1);
    EXPECT_EQ(m_pUndo->GetLastUndoEventFor(unitA.Get()), pMarkerA);

    NotifyData loaded{ROString("Loaded")};
    m_pNotify->Notify(ROString("Project"), &loaded);
    EXPECT_FALSE(m_pUndo->CanUndo());
    m_pUndo->Term();
    sound->SetValue(kVolume, za::Variant(2.0f));
    m_pNotify->Notify(ROString("Project"), &loaded); // no longer listening
    EXPECT_TRUE(m_pUndo->CanUndo());
}
} // namespace

TEST_F(ObjectUndo, UndoingADeletionBindsTheReferencesToTheObjectAgain)
{
    // Every class declares a reference "OutputBus" that accepts anything.
    struct Declarations : IPropertyDeclarations
    {
        Declarations()
        {
            m_outputBus.Attach(new PluginProperty());
            m_outputBus->SetName(ROString("OutputBus"));
        }
        PluginProperty* GetPluginProperty(std::uint32_t, const ROString& in_name) const override
        {
            return in_name == ROString("OutputBus") ? m_outputBus.Get() : nullptr;
        }
        CSmartPtr<PluginProperty> m_outputBus;
    } declarations;
    KernelSeam<IPropertyDeclarations>::Scoped installed(declarations);

    CSmartPtr<IZObject> root = CreateWorkUnit(L"W");
    CSmartPtr<IZObject> bus = Create(ZObjectType_Bus, L"Master");
    root->AddChild(bus.Get());
    CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"Door");
    const PropertyDescriptor outputBus{GUID{}, ROString("OutputBus")};
    ASSERT_TRUE(sound->SetReference(outputBus, bus->GetGuid(), L"Master"));
    CSmartPtr<IObjectReference> ref;
    sound->GetReference(ref, outputBus);
    const GUID busGuid = bus->GetGuid();
    const std::uint32_t busId = bus->GetShortId(true);
    m_pUndo->Clear();

    ASSERT_TRUE(bus->Delete());
    bus.Reset();
    EXPECT_FALSE(ref->IsResolved());
    ASSERT_TRUE(m_pUndo->Undo(1));
    CSmartPtr<IZObject> restored = Find(busGuid);
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->GetShortId(false), busId);
    CSmartPtr<IZObject> target;
    ref->GetTarget(target);
    EXPECT_EQ(target.Get(), restored.Get());
    restored.Reset();
    target.Reset();
    ASSERT_TRUE(m_pUndo->Redo(1));
    EXPECT_FALSE(ref->IsResolved());
}

TEST_F(ObjectUndo, UndoingTheDeletionOfAHolderGivesItsReferencesBack)
{
    struct Declarations : IPropertyDeclarations
    {
        Declarations()
        {
            m_outputBus.Attach(new PluginProperty());
            m_outputBus->SetName(ROString("OutputBus"));
        }
        PluginProperty* GetPluginProperty(std::uint32_t, const ROString& in_name) const override
        {
            return in_name == ROString("OutputBus") ? m_outputBus.Get() : nullptr;
        }
        CSmartPtr<PluginProperty> m_outputBus;
    } declarations;
    KernelSeam<IPropertyDeclarations>::Scoped installed(declarations);

    CSmartPtr<IZObject> root = CreateWorkUnit(L"W");
    CSmartPtr<IZObject> bus = Create(ZObjectType_Bus, L"Master");
    CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"Door");
    root->AddChild(sound.Get());
    const PropertyDescriptor outputBus{GUID{}, ROString("OutputBus")};
    ASSERT_TRUE(sound->SetReference(outputBus, bus->GetGuid(), L"Master"));
    const GUID soundGuid = sound->GetGuid();
    m_pUndo->Clear();
    ASSERT_TRUE(sound->Delete());
    sound.Reset();
    EXPECT_FALSE(m_pRepository->GetObjectReferenceMgr()->HasReferences(bus.Get(), ReferenceKind::Any));

    ASSERT_TRUE(m_pUndo->Undo(1));
    CSmartPtr<IZObject> restored = Find(soundGuid);
    ASSERT_TRUE(restored);
    CSmartPtr<IObjectReference> ref;
    restored->GetReference(ref, outputBus);
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref->GetTargetGuid(), bus->GetGuid());
    EXPECT_TRUE(ref->IsResolved());
}
