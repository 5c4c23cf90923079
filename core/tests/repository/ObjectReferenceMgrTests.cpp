// The reverse index of reference records: its announcements, its queries, the records it drives
// from object notifications, and a worker's registration that never waits for the main thread.
#include "core/repository/ObjectReferenceMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "common/KernelTestDoubles.h"
#include "core/objectmodel/ObjectReference.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"

namespace
{
// A record that only answers what the index asks.
class PlainRecord : public RefCountBase<IObjectReference>
{
public:
    PlainRecord(const GUID& in_target, std::int32_t in_kind, const char* in_szName = "")
        : m_target(in_target), m_kind(in_kind), m_name(in_szName)
    {
    }
    GUID GetTargetGuid() const override { return m_target; }
    const CStdStr<wchar_t>& GetTargetName() override { return m_text; }
    void GetTarget(CSmartPtr<IZObject>& out_target) const override { out_target.Reset(); }
    GUID GetTargetWorkUnitGuid() const override { return GUID{}; }
    std::int32_t GetKind() const override { return m_kind; }
    const ROString& GetPropertyName() const override { return m_name; }
    const GUID& GetPlatformGuid() const override { return m_target; }
    const ROString& GetPluginName() const override { return m_name; }
    std::uint32_t GetPluginClassId() const override { return 0; }
    void RefreshTargetName() override {}
    bool IsResolved() const override { return false; }
    void ResolveAndNotify() override {}
    void DetachTarget() override {}
    std::uint32_t GetStatus() const override { return ReferenceStatus_Missing; }
    IObjectReferenceOwner* GetReferenceOwner() const override { return nullptr; }
    void NotifyIfUnresolved() override {}
    void OnTargetAttached() override {}
    void OnTargetDetaching() override {}

private:
    GUID m_target;
    std::int32_t m_kind;
    ROString m_name;
    CStdStr<wchar_t> m_text;
};

// Counts what the records of an owner hear about their targets entering and leaving the tree.
class TreeOwner : public IObjectReferenceOwner
{
public:
    void ValidateReference(IObjectReference*, std::set<IZObject*>&) override {}
    void OnReferenceTargetRenamed(IObjectReference*) override {}
    void OnReferenceResolved(IObjectReference*) override {}
    void OnReferenceTargetRemoved(IObjectReference*) override {}
    void OnReferenceUnresolved(IObjectReference*) override {}
    void OnReferenceTargetDetaching(IObjectReference*) override { ++m_detaching; }
    void OnReferenceTargetAttached(IObjectReference*) override { ++m_attached; }
    IZObject* GetOwnerObject() override { return nullptr; }
    bool IsReferenceInEffect(IObjectReference*) override { return true; }
    int m_attached = 0;
    int m_detaching = 0;
};

// Lets go of every record it was given as soon as one of their targets goes.
class DroppingOwner : public TreeOwner
{
public:
    void OnReferenceTargetRemoved(IObjectReference*) override
    {
        ++m_removed;
        m_held.clear();
    }
    std::vector<CSmartPtr<IObjectReference>> m_held;
    int m_removed = 0;
};

class ReferenceIndex : public ktest::KernelFixture
{
protected:
    ReferenceIndex()
    {
        m_pNotify->Register(ObjectReferenceMgrNotifications::rosObjectReferenceMgrNotifications,
                            NotifyHandler(this, &ReferenceIndex::OnUpdated));
    }
    // Objects the repository still holds release their references after this fixture's members.
    ~ReferenceIndex() override
    {
        m_pNotify->Unregister(ObjectReferenceMgrNotifications::rosObjectReferenceMgrNotifications,
                              NotifyHandler(this, &ReferenceIndex::OnUpdated));
    }
    void OnUpdated(CNotifyItemBase* in_pItem)
    {
        const auto* pPayload =
            dynamic_cast<const ObjectReferenceMgrNotifications::NotifyObjectReferenceUpdated*>(in_pItem->GetPayload());
        m_updated.push_back(pPayload ? pPayload->m_target.Data1 : 0);
    }
    IObjectReferenceMgr& Manager() { return *m_pRepository->GetObjectReferenceMgr(); }
    CSmartPtr<IObjectReference> Plain(const GUID& in_target, std::int32_t in_kind, const char* in_szName = "")
    {
        CSmartPtr<IObjectReference> ref;
        ref.Attach(new PlainRecord(in_target, in_kind, in_szName));
        return ref;
    }
    CSmartPtr<IObjectReference> Bound(IObjectReferenceOwner* in_pOwner, IZObject* in_pTarget)
    {
        CSmartPtr<IObjectReference> ref;
        ref.Attach(new ObjectReference<IZObject>(in_pOwner, in_pTarget->GetGuid(), L"", GUID{}, 6, ROString(),
                                                 GUID{}, ROString(), 0));
        return ref;
    }

    std::vector<std::uint32_t> m_updated;
};
} // namespace

TEST_F(ReferenceIndex, EveryChangeOfTheIndexIsAnnouncedExceptForLogParameters)
{
    const GUID target = ktest::MakeGuid(7);
    CSmartPtr<IObjectReference> ref = Plain(target, 6);
    Manager().AddReference(ref.Get());
    Manager().AddReference(ref.Get());
    EXPECT_EQ(m_updated, (std::vector<std::uint32_t>{7, 7}));
    CSmartPtr<IZObject> object;
    object.Attach(m_pRepository->CreateObject(ZObjectType_Sound, 0, target, 0));
    std::vector<CSmartPtr<IObjectReference>> refs;
    Manager().GetReferencesTo(object.Get(), refs, ReferenceKind::Any, ROString());
    EXPECT_EQ(refs.size(), 1u); // one entry however often it was added

    // Removing a record of a GUID without an entry says nothing; of an entry, something.
    m_updated.clear();
    Manager().RemoveReference(Plain(ktest::MakeGuid(8), 6).Get());
    EXPECT_TRUE(m_updated.empty());
    Manager().RemoveReference(Plain(target, 6).Get());
    EXPECT_EQ(m_updated, std::vector<std::uint32_t>{7});
    Manager().RemoveReference(ref.Get());
    EXPECT_FALSE(Manager().HasReferences(object.Get(), ReferenceKind::Any));

    m_updated.clear();
    CSmartPtr<IObjectReference> logParameter = Plain(target, ReferenceKind::LogParameter);
    Manager().AddReference(logParameter.Get());
    Manager().RemoveReference(logParameter.Get());
    EXPECT_TRUE(m_updated.empty());

    // A bound record of an object whose notifications are off says nothing either.
    object->PushStateFlags(IPropertySet::State_NotificationsOff);
    CSmartPtr<IObjectReference> quiet = Bound(nullptr, object.Get());
    EXPECT_TRUE(m_updated.empty());
    object->PopStateFlags(IPropertySet::State_NotificationsOff);
}

TEST_F(ReferenceIndex, QueriesFilterByKindAndNamedReferencesByName)
{
    CSmartPtr<IZObject> bus = Create(ZObjectType_Bus, L"B");
    const GUID guid = bus->GetGuid();
    std::vector<CSmartPtr<IObjectReference>> held{Plain(guid, ReferenceKind::Named, "OutputBus"),
                                                  Plain(guid, ReferenceKind::Named, "UserAuxSend0"),
                                                  Plain(guid, 3, "OutputBus"), Plain(guid, 3, "Other")};
    for (const auto& ref : held)
        Manager().AddReference(ref.Get());
    EXPECT_TRUE(Manager().HasReferences(bus.Get(), ReferenceKind::Any));
    EXPECT_TRUE(Manager().HasReferences(bus.Get(), 3));
    EXPECT_FALSE(Manager().HasReferences(bus.Get(), 16));
    std::vector<CSmartPtr<IObjectReference>> found;
    Manager().GetReferencesTo(bus.Get(), found, ReferenceKind::Named, ROString("OutputBus"));
    EXPECT_EQ(found.size(), 1u);
    found.clear();
    Manager().GetReferencesTo(bus.Get(), found, 3, ROString("Nothing"));
    EXPECT_EQ(found.size(), 2u);
    int visited = 0;
    Manager().ForEachReferenceWhile(bus.Get(), [&](IObjectReference*) { return ++visited < 2; });
    EXPECT_EQ(visited, 2);
    found.clear();
    Manager().GetUnresolvedReferences(found);
    EXPECT_EQ(found.size(), 4u);
    for (const auto& ref : held)
        Manager().RemoveReference(ref.Get());
}

TEST_F(ReferenceIndex, RecordsHearTheirTargetsSubtreeEnterAndLeaveTheTree)
{
    TreeOwner owner;
    CSmartPtr<IZObject> root = Create(ZObjectType_ActorMixer, L"Root");
    CSmartPtr<IZObject> branch = Create(ZObjectType_ActorMixer, L"Branch");
    CSmartPtr<IZObject> leaf = Create(ZObjectType_Sound, L"Leaf");
    branch->AddChild(leaf.Get());
    CSmartPtr<IObjectReference> toBranch = Bound(&owner, branch.Get());
    CSmartPtr<IObjectReference> toLeaf = Bound(&owner, leaf.Get());
    root->AddChild(branch.Get());
    EXPECT_EQ(owner.m_attached, 2);
    root->RemoveChild(branch.Get());
    EXPECT_EQ(owner.m_detaching, 2);

    // A work unit being loaded is left alone with its content.
    CSmartPtr<IZObject> workUnit = Create(ZObjectType_WorkUnit, L"WU");
    CSmartPtr<IObjectReference> toUnit = Bound(&owner, workUnit.Get());
    workUnit->AddChild(branch.Get());
    owner.m_attached = 0;
    workUnit->PushStateFlags(IPropertySet::State_Loading);
    root->AddChild(workUnit.Get());
    EXPECT_EQ(owner.m_attached, 0);
    workUnit->PopStateFlags(IPropertySet::State_Loading);
}

TEST_F(ReferenceIndex, AWorkerRegisteringARecordNeverWaitsForTheMainThread)
{
    const std::thread::id mainThread = std::this_thread::get_id();
    m_pNotify->SetMainThreadTest([mainThread] { return std::this_thread::get_id() == mainThread; });
    const GUID target = ktest::MakeGuid(9);
    CSmartPtr<IObjectReference> ref = Plain(target, 6);
    std::thread([this, &ref] { Manager().AddReference(ref.Get()); }).join();
    EXPECT_TRUE(m_updated.empty()); // handed over, not delivered under the worker
    m_pNotify->ProcessPending();
    EXPECT_EQ(m_updated, std::vector<std::uint32_t>{9});
    Manager().RemoveReference(ref.Get());
}

TEST_F(ReferenceIndex, ManyRecordsOfOneTargetStayFoundWhicheverGoesFirst)
{
    CSmartPtr<IZObject> bus = Create(ZObjectType_Bus, L"B");
    std::vector<CSmartPtr<IObjectReference>> held;
    for (int i = 0; i < 40; ++i)
        held.push_back(Plain(bus->GetGuid(), 3));
    for (const auto& ref : held)
        Manager().AddReference(ref.Get());
    const auto sorted = [](std::vector<CSmartPtr<IObjectReference>> in_refs) {
        std::vector<IObjectReference*> result;
        for (const auto& ref : in_refs)
            result.push_back(ref.Get());
        std::sort(result.begin(), result.end());
        return result;
    };
    // The middle, the last, the first, then the rest in a scattered order.
    std::vector<std::size_t> order{20, 39, 0};
    for (std::size_t i = 1; i < 39; ++i)
        if ((i * 7) % 39 != 20)
            order.push_back((i * 7) % 39);
    std::vector<CSmartPtr<IObjectReference>> remaining = held;
    for (const std::size_t index : order)
    {
        Manager().RemoveReference(held[index].Get());
        remaining.erase(std::find(remaining.begin(), remaining.end(), held[index]));
        std::vector<CSmartPtr<IObjectReference>> found;
        Manager().GetReferencesTo(bus.Get(), found, ReferenceKind::Any, ROString());
        ASSERT_EQ(sorted(found), sorted(remaining)) << "after removing record " << index;
    }
    EXPECT_FALSE(Manager().HasReferences(bus.Get(), ReferenceKind::Any));
    m_updated.clear();
    Manager().RemoveReference(held[0].Get());
    EXPECT_TRUE(m_updated.empty()) << "the target's entry went with its last record";
}

TEST_F(ReferenceIndex, AnOwnerDroppingRecordsWhileTheirTargetGoesLeavesTheIndexWhole)
{
    DroppingOwner owner;
    CSmartPtr<IZObject> bus = Create(ZObjectType_Bus, L"B");
    CSmartPtr<IZObject> other = Create(ZObjectType_Bus, L"Other");
    for (int i = 0; i < 5; ++i)
        owner.m_held.push_back(Bound(&owner, bus.Get()));
    CSmartPtr<IObjectReference> toOther = Bound(nullptr, other.Get());
    Manager().DetachReferences(bus.Get());
    EXPECT_EQ(owner.m_removed, 5) << "records dropped during the walk are still told";
    EXPECT_FALSE(Manager().HasReferences(bus.Get(), ReferenceKind::Any));
    std::vector<CSmartPtr<IObjectReference>> found;
    Manager().GetReferencesTo(other.Get(), found, ReferenceKind::Any, ROString());
    EXPECT_EQ(found, std::vector<CSmartPtr<IObjectReference>>{toOther});
}

TEST_F(ReferenceIndex, ARecordHeldByTwoIndexesIsFoundInEach)
{
    CSmartPtr<IZObject> bus = Create(ZObjectType_Bus, L"B");
    ObjectReferenceMgr second;
    std::vector<CSmartPtr<IObjectReference>> held{Plain(bus->GetGuid(), 3), Plain(bus->GetGuid(), 3),
                                                  Plain(bus->GetGuid(), 3)};
    for (const auto& ref : held)
    {
        Manager().AddReference(ref.Get());
        second.AddReference(ref.Get());
        second.AddReference(ref.Get());
    }
    const auto count = [&](IObjectReferenceMgr& io_index) {
        std::vector<CSmartPtr<IObjectReference>> found;
        io_index.GetReferencesTo(bus.Get(), found, ReferenceKind::Any, ROString());
        return found.size();
    };
    EXPECT_EQ(count(Manager()), 3u);
    EXPECT_EQ(count(second), 3u);
    Manager().RemoveReference(held[0].Get());
    second.RemoveReference(held[2].Get());
    second.RemoveReference(held[2].Get());
    EXPECT_EQ(count(Manager()), 2u);
    EXPECT_EQ(count(second), 2u);
    Manager().AddReference(held[0].Get()); // back after going
    EXPECT_EQ(count(Manager()), 3u);
    for (const auto& ref : held)
    {
        Manager().RemoveReference(ref.Get());
        second.RemoveReference(ref.Get());
    }
    EXPECT_FALSE(Manager().HasReferences(bus.Get(), ReferenceKind::Any));
    EXPECT_FALSE(second.HasReferences(bus.Get(), ReferenceKind::Any));
}
