// The object store of plug-in objects: named lists of inner objects that a plug-in inserts,
// removes, creates and deletes, each change one undo step, and their copies.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/system/CreateGuid.h"
#include "common/KernelTestDoubles.h"
#include "common/PluginHostSetDouble.h"
#include "core/objectmodel/ZObjectBase.h"
#include "core/objects/plugins/IZPluginInnerObject.h"
#include "core/objects/plugins/ZPluginObjectStore.h"
#include "core/repository/undo/UndoMgr.h"

namespace
{
// The plug-in property-set side of a data-model object, under the test's type name.
template <class Base>
class WithHostSet : public pltest::WithPluginHostSet<Base>
{
public:
    using pltest::WithPluginHostSet<Base>::WithPluginHostSet;
    CStdStr<wchar_t> GetTypeName() const override { return L"Test"; }
};

// An inner object; its copies are noted in the order they are asked for.
class TestInner : public WithHostSet<ZObjectBase<IZPluginInnerObject, 1>>
{
public:
    explicit TestInner(std::vector<std::string>* io_pCopies = nullptr)
        : WithHostSet<ZObjectBase<IZPluginInnerObject, 1>>(nullptr, 0), m_pCopies(io_pCopies)
    {
    }
    ZObjectType GetType() const override { return ZObjectType_PluginInnerObject; }
    bool InitPlugin(const std::uint32_t&, const CStdStr<wchar_t>&) override { return true; }
    std::uint32_t GetClassID() const override { return 0xFFFFFFFFu; }
    CStdStr<wchar_t> GetPluginName() const override { return {}; }
    bool CopyTo(IZObject* in_pTarget, bool in_bWithChildren) override
    {
        if (m_pCopies)
            m_pCopies->push_back(ktest::Utf8(GetName()));
        return WithHostSet<ZObjectBase<IZPluginInnerObject, 1>>::CopyTo(in_pTarget, in_bWithChildren);
    }
    std::vector<std::string>* m_pCopies;
};

class IZTestPluginObject : public IZObject, public IPluginHostPropertySet
{
};

// A plug-in object with a store, told of each insertion and removal.
class TestStore : public WithHostSet<ZPluginObjectStore<ZObjectBase<IZTestPluginObject, 1>>>, public IInnerObjectOwner
{
public:
    TestStore() : WithHostSet<ZPluginObjectStore<ZObjectBase<IZTestPluginObject, 1>>>(nullptr, 0) {}
    ZObjectType GetType() const override { return ZObjectType_Effect; }
    void NotifyInnerObjectPropertyChanged(IZObject*, const GUID&, const ROString&) override {}
    void NotifyInnerObjectAddedRemoved(IZObject* in_pObject, std::uint32_t in_uIndex, std::int32_t in_iOperation) override
    {
        m_notices.push_back(std::string(in_iOperation == InnerObject_Removed ? "removed " : "inserted ") +
                            ktest::Utf8(in_pObject->GetName()) + " " + std::to_string(in_uIndex));
    }
    std::vector<std::string> m_notices;
};

class PluginObjectStore : public ktest::KernelFixture
{
protected:
    PluginObjectStore()
    {
        UndoMgr::Hooks hooks;
        hooks.tickCount = [this] { return m_uNow += 1000; };
        m_pUndo = new UndoMgr(hooks);
        m_store = Make<TestStore>(L"Delay");
    }
    ~PluginObjectStore() override { m_pUndo->Destroy(); }

    template <class C, class... Args>
    CSmartPtr<C> Make(const wchar_t* in_pszName, Args... in_args)
    {
        CSmartPtr<C> object;
        object.Attach(new C(in_args...));
        object->SetGuid(za::CreateGuid());
        object->SetName(in_pszName);
        m_pRepository->RegisterObject(object.Get());
        return object;
    }
    std::vector<std::string> List(IPluginHostObjectStore* in_pStore, const char* in_szList)
    {
        std::vector<std::string> names;
        for (std::uint32_t i = 0; i < in_pStore->CountObjects(ROString(in_szList)); ++i)
            names.push_back(ktest::Utf8(
                dynamic_cast<IZObject*>(in_pStore->GetObject(ROString(in_szList), i))->GetName()));
        return names;
    }
    std::string LastUndoName()
    {
        std::vector<CStdStr<wchar_t>> names;
        m_pUndo->GetUndoNames(names);
        return names.empty() ? std::string() : ktest::Utf8(names.front());
    }

    std::uint32_t m_uNow = 5000;
    UndoMgr* m_pUndo = nullptr;
    CSmartPtr<TestStore> m_store;
};
} // namespace

TEST_F(PluginObjectStore, InsertionPlacesBeforeTheIndexOrAppendsAndTellsThePlugin)
{
    CSmartPtr<TestInner> a = Make<TestInner>(L"A"), b = Make<TestInner>(L"B"), c = Make<TestInner>(L"C");
    const ROString taps("Taps");
    EXPECT_TRUE(m_store->InsertObjectAt(taps, 0xFFFFFFFFu, a.Get()));
    EXPECT_TRUE(m_store->InsertObjectAt(taps, 0, b.Get()));
    EXPECT_TRUE(m_store->InsertObjectAt(taps, 2, c.Get()));
    EXPECT_EQ(List(m_store.Get(), "Taps"), (std::vector<std::string>{"B", "A", "C"}));
    EXPECT_EQ(m_store->m_notices, (std::vector<std::string>{"inserted A 0", "inserted B 0", "inserted C 2"}));
    EXPECT_EQ(a->GetOwner(), m_store.Get());

    EXPECT_EQ(m_store->GetObject(taps, 3), nullptr);
    EXPECT_EQ(m_store->GetObject(ROString("Other"), 0), nullptr);
    EXPECT_EQ(m_store->CountObjects(ROString("Other")), 0u);
    ROString name("untouched");
    EXPECT_EQ(m_store->ListNameAt(m_store->CountLists(), name), 0u);
    EXPECT_STREQ(name.c_str(), "untouched");
    EXPECT_EQ(m_store->ListNameAt(0, name), 4u);
    EXPECT_STREQ(name.c_str(), "Taps");
}

TEST_F(PluginObjectStore, InsertionAndRemovalAreUndoneAtTheirPlace)
{
    CSmartPtr<TestInner> a = Make<TestInner>(L"A"), b = Make<TestInner>(L"B");
    const ROString taps("Taps");
    m_store->InsertObjectAt(taps, 0xFFFFFFFFu, a.Get());
    m_store->InsertObjectAt(taps, 0xFFFFFFFFu, b.Get());
    EXPECT_EQ(LastUndoName(), "Add Object");
    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(List(m_store.Get(), "Taps"), std::vector<std::string>{"A"});
    EXPECT_EQ(b->GetOwner(), nullptr);
    ASSERT_TRUE(m_pUndo->Redo(1));
    EXPECT_EQ(List(m_store.Get(), "Taps"), (std::vector<std::string>{"A", "B"}));

    EXPECT_TRUE(m_store->RemoveObject(a.Get()));
    EXPECT_EQ(LastUndoName(), "Remove Object");
    EXPECT_EQ(List(m_store.Get(), "Taps"), std::vector<std::string>{"B"});
    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(List(m_store.Get(), "Taps"), (std::vector<std::string>{"A", "B"}));
}

TEST_F(PluginObjectStore, OnlyItsOwnInnerObjectsAreRemovedOrDeleted)
{
    CSmartPtr<TestInner> own = Make<TestInner>(L"Own"), foreign = Make<TestInner>(L"Foreign");
    m_store->InsertObjectAt(ROString("Taps"), 0, own.Get());
    CSmartPtr<TestStore> other = Make<TestStore>(L"Other");
    other->InsertObjectAt(ROString("Taps"), 0, foreign.Get());

    EXPECT_FALSE(m_store->RemoveObject(foreign.Get()));
    EXPECT_FALSE(m_store->DeleteObject(foreign.Get()));
    EXPECT_FALSE(foreign->IsDeleted());
    EXPECT_FALSE(m_store->DeleteObject(m_store.Get())) << "the plug-in object itself";
    EXPECT_FALSE(m_store->IsDeleted());
    EXPECT_FALSE(m_store->InsertObjectAt(ROString("Taps"), 0, m_store.Get()));
    EXPECT_FALSE(m_store->InsertObjectAt(ROString("Taps"), 0, foreign.Get())) << "owned by another store";
    EXPECT_FALSE(m_store->InsertObjectAt(ROString("Taps"), 0, nullptr));

    EXPECT_TRUE(m_store->DeleteObject(own.Get()));
    EXPECT_TRUE(own->IsDeleted());
    EXPECT_EQ(own->GetOwner(), nullptr);
    EXPECT_EQ(m_store->CountObjects(ROString("Taps")), 0u);
    EXPECT_EQ(m_store->m_notices.back(), "removed Own 0");
}

TEST_F(PluginObjectStore, DeletingTheObjectDeletesItsInnerObjects)
{
    CSmartPtr<TestInner> a = Make<TestInner>(L"A");
    m_store->InsertObjectAt(ROString("Taps"), 0, a.Get());
    EXPECT_TRUE(m_store->Delete());
    EXPECT_TRUE(a->IsDeleted());
    EXPECT_EQ(a->GetOwner(), nullptr);
}

TEST_F(PluginObjectStore, UnregisteredInnerTypesCreateNothing)
{
    EXPECT_EQ(m_store->CreateObject(ROString("Tap")), nullptr);
}

TEST_F(PluginObjectStore, CopyingReplacesTheTargetsObjectsListByListInNameOrder)
{
    std::vector<std::string> copies;
    CSmartPtr<TestInner> x = Make<TestInner>(L"X", &copies), y = Make<TestInner>(L"Y", &copies),
                         z = Make<TestInner>(L"Z", &copies), old = Make<TestInner>(L"Old", &copies);
    m_store->InsertObjectAt(ROString("B"), 0, x.Get());
    m_store->InsertObjectAt(ROString("A"), 0, y.Get());
    m_store->InsertObjectAt(ROString("A"), 1, z.Get());
    CSmartPtr<TestStore> target = Make<TestStore>(L"Target");
    target->InsertObjectAt(ROString("Old"), 0, old.Get());

    m_store->CopyInnerObjectsTo(target.Get());
    // The deletion of the target's object keeps a copy of it for undo.
    copies.erase(std::remove(copies.begin(), copies.end(), "Old"), copies.end());
    EXPECT_EQ(copies, (std::vector<std::string>{"Y", "Z", "X"}));
    EXPECT_TRUE(old->IsDeleted());
    EXPECT_EQ(target->CountObjects(ROString("Old")), 0u);
    EXPECT_EQ(List(m_store.Get(), "A"), (std::vector<std::string>{"Y", "Z"})) << "the source keeps its own";
}

TEST_F(PluginObjectStore, APluginReachesTheStoreThroughTheHostTable)
{
    const dv_zorrin_plugin_host_object_store_v1* pTable = IPluginHostObjectStore::GetInterface();
    ASSERT_NE(pTable, nullptr);
    void* pStore = static_cast<dv_zorrin_plugin_cpp_base_instance*>(static_cast<IPluginHostObjectStore*>(m_store.Get()));
    CSmartPtr<TestInner> band = Make<TestInner>(L"Band");
    void* pBand = static_cast<dv_zorrin_plugin_cpp_base_instance*>(static_cast<IPluginHostPropertySet*>(band.Get()));

    EXPECT_TRUE(pTable->InsertObjectAt(pStore, "Bands", 0xFFFFFFFFu, pBand));
    EXPECT_EQ(m_store->m_notices, std::vector<std::string>{"inserted Band 0"});
    EXPECT_EQ(pTable->CountObjects(pStore, "Bands"), 1u);
    EXPECT_EQ(pTable->GetObject(pStore, "Bands", 0), pBand);
    EXPECT_EQ(pTable->CountLists(pStore), 1u);
    char name[16] = {};
    EXPECT_EQ(pTable->ListNameAt(pStore, 0, name, sizeof(name)), 5u);
    EXPECT_STREQ(name, "Bands");
    EXPECT_EQ(pTable->ListNameAt(pStore, 1, name, sizeof(name)), 0u);

    EXPECT_TRUE(pTable->RemoveObject(pStore, pBand));
    EXPECT_EQ(pTable->CountObjects(pStore, "Bands"), 0u);
    EXPECT_EQ(pTable->CountLists(pStore), 1u) << "an emptied list stays";
    EXPECT_EQ(band->GetOwner(), nullptr);
    EXPECT_EQ(LastUndoName(), "Remove Object");
}
