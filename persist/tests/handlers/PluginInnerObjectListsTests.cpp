#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/HandlerTestSupport.h"
#include "common/PluginTestDoubles.h"
#include "core/objectmodel/ZObjectBase.h"
#include "core/objects/plugins/IZPluginInnerObject.h"
#include "core/objects/plugins/ZPluginObjectStore.h"
#include "persist/handlers/PluginInnerObjectLists.h"
#include "persist/handlers/PluginPersistHandler.h"

namespace
{
using itest::InnerFactoryForLists;
using itest::InnerForLists;
using pltest::WithPluginHostSet;

class IZStoreForLists : public IZObject, public IPluginHostPropertySet
{
};

class StoreForLists : public WithPluginHostSet<ZPluginObjectStore<ZObjectBase<IZStoreForLists, 1>>>
{
public:
    StoreForLists() : WithPluginHostSet<ZPluginObjectStore<ZObjectBase<IZStoreForLists, 1>>>(nullptr, 0) {}
    ZObjectType GetType() const override { return ZObjectType_Effect; }
    CStdStr<wchar_t> GetTypeName() const override { return L"Effect"; }

    std::vector<std::string> Names(const char* in_szList)
    {
        std::vector<std::string> names;
        for (std::uint32_t i = 0; i < CountObjects(ROString(in_szList)); ++i)
            names.push_back(htest::Narrow(dynamic_cast<IZObject*>(GetObject(ROString(in_szList), i))->GetName()));
        return names;
    }
};

// The plug-in object's handler: its inner-object lists after the comment.
class StorePersistHandlerForLists : public PluginPersistHandler
{
public:
    const char* GetElementName() const override { return "Effect"; }
    void GetChildElementNames(std::vector<CStdStr<wchar_t>>& io_names) override
    {
        io_names.push_back(L"Comment");
        io_names.push_back(L"PluginInnerObjectList");
    }
};

class PluginInnerObjectListsTest : public ::testing::Test
{
protected:
    PluginInnerObjectListsTest()
    {
        m_scope.AddFactory(L"PluginInnerObject", &m_innerFactory);
        m_pStoreHandler = &m_scope.Add(new StorePersistHandlerForLists());
    }

    PersistResult Load(StoreForLists& io_store, const std::string& in_lists)
    {
        htest::MemoryDocument doc("<Effect Name=\"Delay\" ID=\"\">\n" + in_lists +
                                  "\n<Comment>after</Comment>\n</Effect>");
        return m_pStoreHandler->Load(&io_store, &doc);
    }

    std::string Save(StoreForLists& in_store)
    {
        htest::MemoryWriter writer;
        EXPECT_EQ(PersistResult::Ok, m_pStoreHandler->Save(&in_store, &writer));
        return writer.Text();
    }

    htest::LoadRecords m_log;
    InnerFactoryForLists m_innerFactory;
    htest::HandlerScope m_scope;
    StorePersistHandlerForLists* m_pStoreHandler = nullptr;
};
} // namespace

TEST_F(PluginInnerObjectListsTest, AFailingInnerObjectIsLoggedAndDroppedWhileTheOthersLoad)
{
    m_scope.Add(new htest::ThingPersistHandler("PluginInnerObject", {L"Comment"}));
    StoreForLists store;
    ASSERT_EQ(PersistResult::Ok,
              Load(store, "<PluginInnerObjectList>\n"
                          "<List Name=\"Taps\"><PluginInnerObject Name=\"t1\" ID=\"\"/></List>\n"
                          "<List Name=\"Empty\"/>\n"
                          "<List Name=\"Bands\">\n"
                          "<PluginInnerObject Name=\"b1\" ID=\"\"/>\n"
                          "<PluginInnerObject Name=\"b2\" ID=\"\"><Bad><PluginInnerObject Name=\"deep\" ID=\"\"/></Bad>"
                          "<Comment>lost</Comment></PluginInnerObject>\n"
                          "<PluginInnerObject Name=\"b3\" ID=\"\"><Comment>kept</Comment></PluginInnerObject>\n"
                          "</List>\n"
                          "</PluginInnerObjectList>"));
    EXPECT_EQ((std::vector<std::string>{"b1", "b3"}), store.Names("Bands"));
    EXPECT_EQ((std::vector<std::string>{"t1"}), store.Names("Taps"));
    EXPECT_EQ(0u, store.CountObjects(ROString("Empty")));
    EXPECT_EQ(L"after", store.GetNotes()) << "the element after the lists still loads";
    ASSERT_EQ(1u, m_log.m_entries.size());
    EXPECT_EQ(0u, m_log.m_entries[0].rfind("UnloadedListElement|Bands|PluginInnerObject|", 0)) << m_log.m_entries[0];

    // Called on its own, the list reader answers Consumed whatever an inner object gave.
    StoreForLists direct;
    htest::MemoryDocument lists("<PluginInnerObjectList><List Name=\"L\"><PluginInnerObject Name=\"x\" ID=\"\">"
                                "<Bad/></PluginInnerObject></List></PluginInnerObjectList>");
    EXPECT_EQ(PersistResult::Consumed, PluginInnerObjectLists::LoadPluginInnerObjectLists(
                                           &direct, &lists, PersistRegistries::GetHandlerRegistry()));
    EXPECT_EQ(0u, direct.CountObjects(ROString("L")));
    EXPECT_TRUE(lists.Reader().IsEof());

    // Saved by list name, and read back to the same text.
    const std::string saved = Save(store);
    EXPECT_EQ("<Effect Name=\"Delay\" ID=\"{00000000-0000-0000-0000-000000000000}\">\n"
              "\t<Comment>after</Comment>\n"
              "\t<PluginInnerObjectList>\n"
              "\t\t<List Name=\"Bands\">\n"
              "\t\t\t<PluginInnerObject Name=\"b1\" ID=\"{00000000-0000-0000-0000-000000000000}\"/>\n"
              "\t\t\t<PluginInnerObject Name=\"b3\" ID=\"{00000000-0000-0000-0000-000000000000}\">\n"
              "\t\t\t\t<Comment>kept</Comment>\n"
              "\t\t\t</PluginInnerObject>\n"
              "\t\t</List>\n"
              "\t\t<List Name=\"Taps\">\n"
              "\t\t\t<PluginInnerObject Name=\"t1\" ID=\"{00000000-0000-0000-0000-000000000000}\"/>\n"
              "\t\t</List>\n"
              "\t</PluginInnerObjectList>\n"
              "</Effect>\n",
              saved);
    StoreForLists again;
    htest::MemoryDocument doc(saved);
    ASSERT_EQ(PersistResult::Ok, m_pStoreHandler->Load(&again, &doc));
    EXPECT_EQ(saved, Save(again));
}

TEST_F(PluginInnerObjectListsTest, EmptyListsLoadNothingAndAreNotWritten)
{
    m_scope.Add(new htest::ThingPersistHandler("PluginInnerObject", {L"Comment"}));
    for (const char* lists :
         {"<PluginInnerObjectList/>", "<PluginInnerObjectList><List Name=\"A\"/></PluginInnerObjectList>",
          "<PluginInnerObjectList><List Name=\"A\"></List></PluginInnerObjectList>"})
    {
        StoreForLists store;
        ASSERT_EQ(PersistResult::Ok, Load(store, lists)) << lists;
        EXPECT_EQ(L"after", store.GetNotes()) << lists;
        EXPECT_EQ(0u, store.CountObjects(ROString("A"))) << lists;
        EXPECT_EQ(std::string::npos, Save(store).find("PluginInnerObjectList")) << lists;
    }
    // An empty element needs no store; a full one does.
    auto thing = htest::MakeThing(L"Effect");
    htest::MemoryDocument empty("<Effect Name=\"\" ID=\"\"><PluginInnerObjectList/></Effect>");
    EXPECT_EQ(PersistResult::Ok, m_pStoreHandler->Load(thing.Get(), &empty));
    htest::MemoryDocument full(
        "<Effect Name=\"\" ID=\"\"><PluginInnerObjectList><List Name=\"A\"/></PluginInnerObjectList></Effect>");
    EXPECT_EQ(PersistResult::InvalidObject, m_pStoreHandler->Load(htest::MakeThing(L"Effect").Get(), &full));
    htest::MemoryWriter writer;
    EXPECT_EQ(PersistResult::InvalidObject, m_pStoreHandler->Save(thing.Get(), &writer));
}

TEST_F(PluginInnerObjectListsTest, InnerObjectsWithoutAHandlerFailTheLoadAndAreLeftOutOfTheSave)
{
    StoreForLists store;
    EXPECT_EQ(PersistResult::UnknownElement,
              Load(store, "<PluginInnerObjectList><List Name=\"A\"><PluginInnerObject Name=\"x\" ID=\"\"/></List>"
                          "</PluginInnerObjectList>"));

    CSmartPtr<InnerForLists> inner;
    inner.Attach(new InnerForLists());
    ASSERT_TRUE(store.InsertObjectAt(ROString("A"), 0xFFFFFFFFu, inner.Get()));
    const std::string saved = Save(store);
    EXPECT_NE(std::string::npos, saved.find("<List Name=\"A\"")) << saved;
    EXPECT_EQ(std::string::npos, saved.find("<PluginInnerObject ")) << saved;
}
