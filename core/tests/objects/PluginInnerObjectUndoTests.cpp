// Undo and redo of adding and removing plug-in inner objects go through the owner's object
// store, found again by GUID each time.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/objectmodel/ZTestObject.h"
#include "core/objects/plugins/PluginInnerObjectUndo_AddRemoveObject.h"
#include "core/repository/DataManager.h"
#include "pluginloader/IPluginHostObjectStore.h"

namespace
{
class GuidObject : public ZTestObject
{
public:
    explicit GuidObject(std::uint32_t in_id) { m_guid.Data1 = in_id; }
    const GUID& GetGuid() const override { return m_guid; }
    GUID m_guid;
};

class StoreOwner : public GuidObject, public IPluginHostObjectStore
{
public:
    using GuidObject::GuidObject;
    bool InsertObjectAt(const ROString& in_list, std::uint32_t in_uIndex, IPluginHostPropertySet* in_pObject) override
    {
        m_calls.push_back("insert " + std::string(in_list.c_str()) + " " + std::to_string(in_uIndex) +
                          (in_pObject ? " object" : " none"));
        return true;
    }
    bool RemoveObject(IPluginHostPropertySet* in_pObject) override
    {
        m_calls.push_back(in_pObject ? "remove object" : "remove none");
        return true;
    }
    IPluginHostPropertySet* GetObject(const ROString&, std::uint32_t) override { return nullptr; }
    std::uint32_t CountObjects(const ROString&) override { return 0; }
    IPluginHostPropertySet* CreateObject(const ROString&) override { return nullptr; }
    bool DeleteObject(IPluginHostPropertySet*) override { return false; }
    std::uint32_t CountLists() override { return 0; }
    std::uint32_t ListNameAt(std::uint32_t, ROString&) override { return 0; }

    std::vector<std::string> m_calls;
};

class PluginInnerObjectUndoTest : public ::testing::Test
{
protected:
    PluginInnerObjectUndoTest() : m_pRepository(DataManager::Create()) {}
    ~PluginInnerObjectUndoTest() override { m_pRepository->Destroy(); }
    IDataManager* m_pRepository;
};

TEST_F(PluginInnerObjectUndoTest, UndoAndRedoGoThroughTheStoreAtTheRecordedPlace)
{
    CSmartPtr<StoreOwner> owner;
    owner.Attach(new StoreOwner(1));
    CSmartPtr<GuidObject> inner;
    inner.Attach(new GuidObject(2));
    m_pRepository->RegisterObject(owner.Get());
    m_pRepository->RegisterObject(inner.Get());

    PluginInnerObjectUndo_AddRemoveObject removal(owner.Get(), inner->GetGuid(), 1, ROString("Bands"), true);
    CStdStr<wchar_t> name;
    ASSERT_TRUE(removal.GetName(name));
    EXPECT_EQ(CStdStr<wchar_t>(L"Remove Object"), name);
    EXPECT_EQ(owner->GetGuid(), removal.GetObjectID());
    EXPECT_TRUE(removal.Undo());
    EXPECT_TRUE(removal.Redo());

    PluginInnerObjectUndo_AddRemoveObject addition(owner.Get(), inner->GetGuid(), 0, ROString("Bands"), false);
    ASSERT_TRUE(addition.GetName(name));
    EXPECT_EQ(CStdStr<wchar_t>(L"Add Object"), name);
    EXPECT_TRUE(addition.Undo());
    EXPECT_TRUE(addition.Redo());

    // An inner object that is not a plug-in property set is passed as none.
    EXPECT_EQ((std::vector<std::string>{"insert Bands 1 none", "remove none", "remove none", "insert Bands 0 none"}),
              owner->m_calls);
    m_pRepository->UnregisterObject(inner.Get(), nullptr);
    m_pRepository->UnregisterObject(owner.Get(), nullptr);
}

TEST_F(PluginInnerObjectUndoTest, FailsWhenTheOwnerIsGoneOrKeepsNoStore)
{
    CSmartPtr<GuidObject> plain;
    plain.Attach(new GuidObject(3));
    m_pRepository->RegisterObject(plain.Get());
    PluginInnerObjectUndo_AddRemoveObject notAStore(plain.Get(), GUID{}, 0, ROString("Bands"), true);
    EXPECT_FALSE(notAStore.Undo());
    EXPECT_FALSE(notAStore.Redo());
    m_pRepository->UnregisterObject(plain.Get(), nullptr);

    StoreOwner unregistered(4);
    PluginInnerObjectUndo_AddRemoveObject gone(&unregistered, GUID{}, 0, ROString("Bands"), false);
    EXPECT_FALSE(gone.Undo());
    EXPECT_FALSE(gone.Redo());
    EXPECT_TRUE(unregistered.m_calls.empty());
}
} // namespace
