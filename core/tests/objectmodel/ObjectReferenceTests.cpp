// Reference records and the references an object holds: binding to live targets, names, status,
// the table per platform with its undo, hooks, sinks and notifications, and the load checks.
#include "core/objectmodel/ObjectReference.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <string>
#include <vector>

#include "common/KernelTestDoubles.h"
#include "core/objectmodel/IZWorkUnit.h"
#include "core/objectmodel/PerPlatformObject.h"
#include "core/objectmodel/PropertyDeclarations.h"
#include "core/objectmodel/ZTestObject.h"
#include "common/ProjectManagerDouble.h"
#include "core/repository/IObjectReferenceMgr.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/tests/plugins/PluginTestSupport.h"

namespace
{
const GUID kRefP1 = ktest::MakeGuid(0x1001);
const GUID kRefP2 = ktest::MakeGuid(0x1002);
const ROString kOutputBus("OutputBus");
const ROString kAttenuation("Attenuation");

// Every class declares the references OutputBus (busses only) and Attenuation.
class ReferenceDeclarations : public IPropertyDeclarations
{
public:
    ReferenceDeclarations()
    {
        Declare("<Reference Name=\"OutputBus\" DisplayName=\"Output Bus\"><Restrictions><TypeEnumerationRestriction>"
                "<Type Name=\"Bus\"/></TypeEnumerationRestriction></Restrictions></Reference>");
        Declare("<Reference Name=\"Attenuation\"/>");
    }
    PluginProperty* GetPluginProperty(std::uint32_t, const ROString& in_name) const override
    {
        const auto it = m_declarations.find(in_name);
        return it == m_declarations.end() ? nullptr : it->second.Get();
    }
    void GetReferenceNames(std::uint32_t, std::vector<ROString>& io_names) const override
    {
        for (const auto& entry : m_declarations)
            io_names.push_back(entry.first);
    }

private:
    void Declare(const std::string& in_xml)
    {
        CSmartPtr<PluginProperty> declaration = PluginTestSupport::ReadDefinition(in_xml, PluginPropertyType_Reference);
        m_declarations[declaration->Name()] = declaration;
    }
    std::map<ROString, CSmartPtr<PluginProperty>, ROStringLess> m_declarations;
};

// An owner that records what its records tell it.
class RecordingOwner : public IObjectReferenceOwner
{
public:
    void ValidateReference(IObjectReference*, std::set<IZObject*>&) override { m_calls.push_back("Validate"); }
    void OnReferenceTargetRenamed(IObjectReference*) override { m_calls.push_back("Renamed"); }
    void OnReferenceResolved(IObjectReference*) override { m_calls.push_back("Resolved"); }
    void OnReferenceTargetRemoved(IObjectReference*) override { m_calls.push_back("Removed"); }
    void OnReferenceUnresolved(IObjectReference*) override
    {
        m_calls.push_back("Unresolved");
        m_held.Reset(); // the owner may drop the record while it is told
    }
    void OnReferenceTargetDetaching(IObjectReference*) override { m_calls.push_back("Detaching"); }
    void OnReferenceTargetAttached(IObjectReference*) override { m_calls.push_back("Attached"); }
    IZObject* GetOwnerObject() override { return nullptr; }
    bool IsReferenceInEffect(IObjectReference*) override { return true; }

    std::vector<std::string> m_calls;
    CSmartPtr<IObjectReference> m_held;
};

// A work unit whose content the test loads or unloads.
class TestWorkUnit : public ZTestObject, public IZWorkUnit
{
public:
    TestWorkUnit() : ZTestObject(ZObjectType_WorkUnit) {}
    bool IsLoaded() const override { return m_bLoaded; }
    ZObjectCategories::Category GetCategory() const override { return ZObjectCategories::None; }
    bool IsPhysicalFolder() const override { return false; }
    bool IsDefaultWorkUnit() const override { return false; }
    void SetCategory(ZObjectCategories::Category) override {}
    void SetPhysicalFolder() override {}
    bool IsDirty() const override { return false; }
    void ClearDirty() override {}
    void InheritLoadingCategory() override {}
    void SetLinkedID(const GUID&) override {}
    GUID GetLinkedID() const override { return {}; }
    void SetPersistMode(std::uint32_t) override {}
    std::uint32_t GetPersistMode() const override { return 0; }
    bool m_bLoaded = true;
};

// Reports a project as open; the references only test that one is, never call it.
class FakeProject : public ktest::ProjectManagerDouble
{
public:
    FakeProject() { m_pProject = reinterpret_cast<IZProject*>(this); }
};

class RefSinkRecorder
{
public:
    void OnChange(const IZObject::ReferenceChangeInfo* in_pInfo)
    {
        m_calls.push_back(std::string(in_pInfo->descriptor.name.c_str()) + "@" +
                          std::to_string(in_pInfo->descriptor.platform.Data1) + " " +
                          std::to_string(in_pInfo->oldTarget.Data1 != 0) + "->" +
                          std::to_string(in_pInfo->newTarget.Data1 != 0));
    }
    IZObject::ReferenceSink Sink() { return IZObject::ReferenceSink(this, &RefSinkRecorder::OnChange); }
    std::vector<std::string> m_calls;
};

class References : public ktest::KernelFixture
{
protected:
    References()
    {
        m_env.m_platforms = {kRefP1, kRefP2};
        m_pNotify->Register(ObjectReferenceMgrNotifications::rosObjectReferenceMgrNotifications,
                            NotifyHandler(this, &References::OnUpdated));
    }
    // Objects the base fixture releases later still announce their references.
    ~References() override
    {
        m_pNotify->Unregister(ObjectReferenceMgrNotifications::rosObjectReferenceMgrNotifications,
                              NotifyHandler(this, &References::OnUpdated));
    }
    void OnUpdated(CNotifyItemBase*) { ++m_updates; }

    CSmartPtr<IObjectReference> Record(IObjectReferenceOwner* in_pOwner, const GUID& in_target,
                                       const GUID& in_workUnit = GUID{})
    {
        CSmartPtr<IObjectReference> ref;
        ref.Attach(new ObjectReference<IZObject>(in_pOwner, in_target, L"old name", in_workUnit, ReferenceKind::Named,
                                                 kOutputBus, GUID{}, ROString(), 0));
        return ref;
    }
    GUID Target(IZObject* in_pObject, const PropertyDescriptor& in_key)
    {
        CSmartPtr<IObjectReference> ref;
        in_pObject->GetReference(ref, in_key);
        return ref ? ref->GetTargetGuid() : GUID{};
    }
    IObjectReferenceMgr& Manager() { return *m_pRepository->GetObjectReferenceMgr(); }

    ReferenceDeclarations m_declarations;
    KernelSeam<IPropertyDeclarations>::Scoped m_declarationsSlot{m_declarations};
    ktest::TestUndoMgr m_undo;
    ktest::TestUndoFactory m_events;
    int m_updates = 0;
};
} // namespace

TEST_F(References, ARecordFollowsItsTargetThroughCreationRenamingAndDeletion)
{
    RecordingOwner owner;
    const GUID busGuid = ktest::MakeGuid(0x77);
    CSmartPtr<IObjectReference> ref = Record(&owner, busGuid);
    EXPECT_FALSE(ref->IsResolved());
    EXPECT_EQ(ref->GetStatus(), ReferenceStatus_Missing);

    CSmartPtr<IZObject> bus;
    bus.Attach(m_pRepository->CreateObject(ZObjectType_Bus, 0, busGuid, 0));
    EXPECT_TRUE(ref->IsResolved());
    EXPECT_EQ(ref->GetStatus(), ReferenceStatus_Bound);
    bus->SetName(L"Master");
    bus->SetName(L"Master");
    EXPECT_EQ(ktest::Utf8(ref->GetTargetName()), "Master");
    EXPECT_EQ(owner.m_calls, (std::vector<std::string>{"Resolved", "Renamed"}));

    owner.m_calls.clear();
    ASSERT_TRUE(bus->Delete());
    EXPECT_FALSE(ref->IsResolved());
    EXPECT_EQ(ktest::Utf8(ref->GetTargetName()), "Master"); // keeps the last name it knew
    EXPECT_EQ(owner.m_calls, std::vector<std::string>{"Removed"});

    // The same GUID coming back (an undone deletion) binds the record again.
    CSmartPtr<IZObject> back;
    back.Attach(m_pRepository->CreateObject(ZObjectType_Bus, 0, busGuid, 0));
    EXPECT_TRUE(ref->IsResolved());
}

TEST_F(References, StatusOfUnboundRecords)
{
    RecordingOwner owner;
    CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"S");
    // A record for an interface the target does not implement stays unbound.
    CSmartPtr<IObjectReference> workUnitRef;
    workUnitRef.Attach(new ObjectReference<IZWorkUnit>(&owner, sound->GetGuid(), L"", GUID{}, 19, ROString(), GUID{},
                                                       ROString(), 0));
    EXPECT_FALSE(workUnitRef->IsResolved());
    EXPECT_EQ(workUnitRef->GetStatus(), ReferenceStatus_Missing);

    CSmartPtr<TestWorkUnit> workUnit;
    workUnit.Attach(new TestWorkUnit());
    workUnit->RegenerateGuid();
    m_pRepository->RegisterObject(workUnit.Get());
    CSmartPtr<IObjectReference> inUnit = Record(&owner, ktest::MakeGuid(0x99), workUnit->GetGuid());
    EXPECT_EQ(inUnit->GetStatus(), ReferenceStatus_Missing);
    workUnit->m_bLoaded = false;
    EXPECT_EQ(inUnit->GetStatus(), ReferenceStatus_Unloaded);
    EXPECT_EQ(Record(&owner, ktest::MakeGuid(0x99))->GetStatus(), ReferenceStatus_Missing);

    // The multi-selection placeholder, even when an object has that GUID.
    CSmartPtr<IZObject> impostor;
    impostor.Attach(m_pRepository->CreateObject(ZObjectType_Sound, 0, MixedReferenceGuid(), 0));
    EXPECT_EQ(Record(&owner, MixedReferenceGuid())->GetStatus(), ReferenceStatus_Mixed);

    // An owner may drop the record while told that it is unresolved.
    owner.m_held = Record(&owner, ktest::MakeGuid(0x55));
    IObjectReference* pHeld = owner.m_held.Get();
    pHeld->AddRef();
    const std::uint32_t count = pHeld->Release();
    EXPECT_EQ(count, 1u);
    pHeld->NotifyIfUnresolved();
    EXPECT_FALSE(owner.m_held);
}

TEST_F(References, SettingAReferenceBindsRecordsUndoAndAnnounces)
{
    CSmartPtr<IZObject> bus = Create(ZObjectType_Bus, L"Master");
    CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"S");
    m_notes.clear();
    m_undo.m_events.clear();
    ASSERT_TRUE(sound->SetReference({GUID{}, kOutputBus}, bus->GetGuid(), L"Master"));
    EXPECT_EQ(Target(sound.Get(), {kRefP1, kOutputBus}), bus->GetGuid()); // a platform reads the linked one
    EXPECT_EQ(m_undo.m_events, std::vector<std::string>{"SetReference OutputBus"});
    EXPECT_EQ(m_notes, std::vector<std::string>{"ReferenceChanged S"});
    EXPECT_TRUE(Manager().HasReferences(bus.Get(), ReferenceKind::Any));

    // The same target again: nothing at all.
    m_notes.clear();
    m_undo.m_events.clear();
    EXPECT_TRUE(sound->SetReference({GUID{}, kOutputBus}, bus->GetGuid(), L"Master"));
    EXPECT_TRUE(m_notes.empty());
    EXPECT_TRUE(m_undo.m_events.empty());

    // A target the declaration refuses changes nothing; an unknown GUID is accepted.
    CSmartPtr<IZObject> event = Create(ZObjectType_Event, L"E");
    EXPECT_FALSE(sound->SetReference({GUID{}, kOutputBus}, event->GetGuid(), L"E"));
    EXPECT_EQ(Target(sound.Get(), {GUID{}, kOutputBus}), bus->GetGuid());
    EXPECT_TRUE(sound->SetReference({GUID{}, kOutputBus}, ktest::MakeGuid(0x31), L"Later"));
    EXPECT_FALSE(Manager().HasReferences(bus.Get(), ReferenceKind::Any));

    // Clearing leaves an empty linked entry.
    EXPECT_TRUE(sound->SetReference({GUID{}, kOutputBus}, GUID{}, L""));
    EXPECT_EQ(Target(sound.Get(), {GUID{}, kOutputBus}), GUID{});
}

TEST_F(References, ReplacingAnEmbeddedTargetReleasesItAndDeletesItWhenAsked)
{
    CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"S");
    CSmartPtr<IZObject> owned = Create(ZObjectType_Attenuation, L"Own", IZObject::Creation_Embedded);
    ASSERT_TRUE(sound->SetReference({GUID{}, kAttenuation}, owned->GetGuid(), L"Own"));
    EXPECT_EQ(owned->GetOwner(), sound.Get());
    ASSERT_TRUE(sound->SetReference({GUID{}, kAttenuation}, GUID{}, L""));
    EXPECT_EQ(owned->GetOwner(), nullptr);
    EXPECT_FALSE(owned->IsDeleted());

    ASSERT_TRUE(sound->SetReference({GUID{}, kAttenuation}, owned->GetGuid(), L"Own"));
    ASSERT_TRUE(sound->SetReference({GUID{}, kAttenuation}, GUID{}, L"", GUID{}, ROString(), 0, true));
    EXPECT_TRUE(owned->IsDeleted());
}

TEST_F(References, SinksHearEachProjectPlatformAndEveryDeclaredName)
{
    CSmartPtr<IZObject> bus = Create(ZObjectType_Bus, L"B");
    // A holder without layers: the reference table alone decides.
    CSmartPtr<IZObject> sound(Make<ZTestObject>(L"S").Get());
    RefSinkRecorder perPlatform, linkedOnly, all;
    sound->AddReferenceSink({kRefP1, kOutputBus}, perPlatform.Sink(), false);
    sound->AddReferenceSink({kRefP1, kOutputBus}, perPlatform.Sink(), false); // once per key
    sound->AddReferenceSink({GUID{}, kOutputBus}, linkedOnly.Sink(), false);
    sound->SetReference({GUID{}, kOutputBus}, bus->GetGuid(), L"B");
    EXPECT_EQ(perPlatform.m_calls, std::vector<std::string>{"OutputBus@4097 0->1"});
    EXPECT_TRUE(linkedOnly.m_calls.empty()); // the null platform is never told

    // An immediate call for all references passes each declared reference's own name.
    sound->AddReferenceSink({kRefP2, ROString()}, all.Sink(), true);
    EXPECT_EQ(all.m_calls, (std::vector<std::string>{"Attenuation@4098 0->0", "OutputBus@4098 1->1"}));
    // Every platform's sinks hear an immediate call, as they hear any change of the name.
    EXPECT_EQ(perPlatform.m_calls.back(), "OutputBus@4097 1->1");
    const std::size_t heard = perPlatform.m_calls.size();
    sound->RemoveReferenceSink({kRefP1, kOutputBus}, perPlatform.Sink());
    sound->SetReference({GUID{}, kOutputBus}, GUID{}, L"");
    EXPECT_EQ(perPlatform.m_calls.size(), heard);
}

TEST_F(References, LinkingAndUnlinkingAPlatform)
{
    CSmartPtr<IZObject> bus = Create(ZObjectType_Bus, L"B");
    CSmartPtr<IZObject> other = Create(ZObjectType_Bus, L"Other");
    CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"S");
    sound->SetReference({GUID{}, kOutputBus}, bus->GetGuid(), L"B");
    EXPECT_FALSE(sound->HasUnlinkedReference(kOutputBus));
    m_notes.clear();
    m_undo.m_events.clear();

    // Unlinking without a target copies the linked reference.
    ASSERT_TRUE(sound->SetReferenceLinked({kRefP1, kOutputBus}, false));
    EXPECT_FALSE(sound->IsReferenceLinked({kRefP1, kOutputBus}));
    EXPECT_TRUE(sound->HasUnlinkedReference(kOutputBus));
    EXPECT_EQ(Target(sound.Get(), {kRefP1, kOutputBus}), bus->GetGuid());
    EXPECT_EQ(m_undo.m_events, (std::vector<std::string>{"Unlink OutputBus", "SetReference OutputBus"}));
    EXPECT_EQ(m_notes, std::vector<std::string>{"ReferenceLinked S"});
    EXPECT_FALSE(sound->SetReferenceLinked({kRefP1, kOutputBus}, false));

    // The platform goes its own way; linking drops its entry again.
    sound->SetReference({kRefP1, kOutputBus}, other->GetGuid(), L"Other");
    EXPECT_EQ(Target(sound.Get(), {kRefP2, kOutputBus}), bus->GetGuid());
    m_notes.clear();
    ASSERT_TRUE(sound->SetReferenceLinked({kRefP1, kOutputBus}, true));
    EXPECT_TRUE(sound->IsReferenceLinked({kRefP1, kOutputBus}));
    EXPECT_EQ(Target(sound.Get(), {kRefP1, kOutputBus}), bus->GetGuid());
    EXPECT_EQ(m_notes, (std::vector<std::string>{"ReferenceChanged S", "ReferenceLinked S"}));

    // An embedded target is duplicated for the platform.
    CSmartPtr<IZObject> owned = Create(ZObjectType_Attenuation, L"Own", IZObject::Creation_Embedded);
    sound->SetReference({GUID{}, kAttenuation}, owned->GetGuid(), L"Own");
    ASSERT_TRUE(sound->SetReferenceLinked({kRefP2, kAttenuation}, false));
    const GUID copy = Target(sound.Get(), {kRefP2, kAttenuation});
    EXPECT_NE(copy, owned->GetGuid());
    CSmartPtr<IZObject> duplicate;
    duplicate.Attach(m_pRepository->GetObject(copy));
    ASSERT_TRUE(duplicate);
    EXPECT_EQ(duplicate->GetOwner(), sound.Get());
}

TEST_F(References, DeletingATargetUnbindsItsReferencesAndUndoBindsThemAgain)
{
    // Without an open project a reference to a deleted target is kept, unbound.
    CSmartPtr<IZObject> bus = Create(ZObjectType_Bus, L"B");
    // A holder without layers: the reference table alone decides.
    CSmartPtr<IZObject> sound(Make<ZTestObject>(L"S").Get());
    sound->SetReference({GUID{}, kOutputBus}, bus->GetGuid(), L"B");
    CSmartPtr<IObjectReference> ref;
    sound->GetReference(ref, {GUID{}, kOutputBus});
    const GUID busGuid = bus->GetGuid();
    ASSERT_TRUE(bus->Delete());
    EXPECT_FALSE(ref->IsResolved());
    CSmartPtr<IZObject> back;
    back.Attach(m_pRepository->CreateObject(ZObjectType_Bus, 0, busGuid, 0));
    EXPECT_TRUE(ref->IsResolved());

    // With a project open the holder clears it.
    FakeProject project;
    ASSERT_TRUE(back->Delete());
    EXPECT_EQ(Target(sound.Get(), {GUID{}, kOutputBus}), GUID{});

    // Deleting the holder clears its own references, platform ones linked back first.
    CSmartPtr<IZObject> bus2 = Create(ZObjectType_Bus, L"B2");
    sound->SetReferenceLinked({kRefP1, kOutputBus}, false, bus2->GetGuid(), L"B2");
    ASSERT_TRUE(Manager().HasReferences(bus2.Get(), ReferenceKind::Named));
    ASSERT_TRUE(sound->Delete());
    EXPECT_FALSE(Manager().HasReferences(bus2.Get(), ReferenceKind::Any));
    EXPECT_TRUE(sound->IsReferenceLinked({kRefP1, kOutputBus}));
}

TEST_F(References, AfterALoadMissingAndInvalidTargetsAreLoggedAndCleared)
{
    CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"S");
    CSmartPtr<IZObject> event = Create(ZObjectType_Event, L"E");
    // A target that never comes, and one that the declarations of the load accepted but the
    // current ones refuse.
    sound->SetReference({GUID{}, kAttenuation}, ktest::MakeGuid(0x404), L"Gone");
    {
        struct AcceptAll : IPropertyDeclarations
        {
            AcceptAll()
            {
                m_any = PluginTestSupport::ReadDefinition("<Reference Name=\"OutputBus\"/>",
                                                          PluginPropertyType_Reference);
            }
            PluginProperty* GetPluginProperty(std::uint32_t, const ROString&) const override { return m_any.Get(); }
            CSmartPtr<PluginProperty> m_any;
        } acceptAll;
        KernelSeam<IPropertyDeclarations>::Scoped installed(acceptAll);
        ASSERT_TRUE(sound->SetReferenceLinked({kRefP1, kOutputBus}, false, event->GetGuid(), L"E"));
    }
    m_env.m_log.clear();
    Manager().ResolveAll();
    Manager().ReportUnresolved();
    Manager().ValidateAll();
    EXPECT_EQ(m_env.m_log,
              (std::vector<std::string>{
                  "Sound '\\S' has a 'Attenuation' reference to 'Gone' that does not exist, for platform 'Linked'. "
                  "The reference has been removed.",
                  "Sound '\\S' has a 'OutputBus' reference to 'E' that is invalid, for platform ''. The reference "
                  "has been removed."}));
    EXPECT_EQ(Target(sound.Get(), {GUID{}, kAttenuation}), GUID{});
    EXPECT_EQ(Target(sound.Get(), {kRefP1, kOutputBus}), GUID{});
    EXPECT_FALSE(sound->IsReferenceLinked({kRefP1, kOutputBus})); // the platform keeps its own, empty entry
}

TEST_F(References, PerPlatformValuesLinkAndUnlink)
{
    const auto make = [] {
        CSmartPtr<IRefCount> value;
        value.Attach(new RefCount());
        return value;
    };
    PerPlatformObject<IRefCount> values;
    EXPECT_EQ(values.Get(kRefP1), nullptr);
    EXPECT_TRUE(values.IsLinked(kRefP1));
    EXPECT_FALSE(values.IsLinked(GUID{}));
    CSmartPtr<IRefCount> shared = make(), own = make();
    values.Set(kRefP2, shared.Get()); // a linked platform writes the linked value
    values.Unlink(kRefP1);
    values.Set(kRefP1, own.Get());
    EXPECT_EQ(values.Get(kRefP1), own.Get());
    EXPECT_EQ(values.Get(kRefP2), shared.Get());
    EXPECT_TRUE(values.HasUnlinked());

    // Linking while another platform is linked drops the platform's value.
    values.Link(kRefP1);
    EXPECT_EQ(values.Get(kRefP1), shared.Get());
    EXPECT_EQ(static_cast<RefCount*>(own.Get())->GetRefCount(), 1);

    // When every platform is unlinked, linking one makes its value the linked one.
    values.Unlink(kRefP1);
    values.Set(kRefP1, own.Get());
    values.Unlink(kRefP2);
    values.Link(kRefP1);
    EXPECT_EQ(values.Get(GUID{}), own.Get());
    EXPECT_EQ(values.Get(kRefP2), shared.Get());

    // Entries of GUIDs that are no project platform do not count.
    PerPlatformObject<IRefCount> strays;
    strays.Unlink(ktest::MakeGuid(0x5555));
    EXPECT_FALSE(strays.HasUnlinked());
}

TEST_F(References, ASinkMayDeleteTheObjectWhoseReferenceIsChanging)
{
    struct Deleter
    {
        IZObject* pObject = nullptr;
        void OnChange(const IZObject::ReferenceChangeInfo*)
        {
            if (IZObject* p = std::exchange(pObject, nullptr))
                p->Delete();
        }
    } deleter;
    CSmartPtr<IZObject> bus = Create(ZObjectType_Bus, L"B");
    IZObject* pSound = nullptr;
    GUID soundGuid;
    {
        CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"S");
        pSound = sound.Get();
        soundGuid = sound->GetGuid();
    }
    // Only the repository holds the object now; the sink's deletion releases that reference.
    deleter.pObject = pSound;
    pSound->AddReferenceSink({kRefP1, kOutputBus}, IZObject::ReferenceSink(&deleter, &Deleter::OnChange), false);
    EXPECT_TRUE(pSound->SetReference({GUID{}, kOutputBus}, bus->GetGuid(), L"B"));
    EXPECT_FALSE(m_pRepository->ObjectExists(soundGuid));
    EXPECT_FALSE(Manager().HasReferences(bus.Get(), ReferenceKind::Any));
}

TEST_F(References, CopyingPlatformSettingsCopiesThePlatformsOwnReferences)
{
    CSmartPtr<IZObject> bus = Create(ZObjectType_Bus, L"B");
    CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"S");
    CSmartPtr<IZObject> owned = Create(ZObjectType_Attenuation, L"Own", IZObject::Creation_Embedded);
    ASSERT_TRUE(sound->SetReferenceLinked({kRefP1, kOutputBus}, false, bus->GetGuid(), L"B"));
    ASSERT_TRUE(sound->SetReferenceLinked({kRefP1, kAttenuation}, false, owned->GetGuid(), L"Own"));
    sound->CopyPlatformSettings(kRefP1, kRefP2);
    EXPECT_FALSE(sound->IsReferenceLinked({kRefP2, kOutputBus}));
    EXPECT_EQ(Target(sound.Get(), {kRefP2, kOutputBus}), bus->GetGuid());
    const GUID copy = Target(sound.Get(), {kRefP2, kAttenuation});
    EXPECT_NE(copy, GUID{});
    EXPECT_NE(copy, owned->GetGuid()); // the platforms never share an embedded target
}
