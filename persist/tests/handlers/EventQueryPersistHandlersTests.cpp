#include <gtest/gtest.h>

#include <string>

#include "common/ObjectHandlerTestSupport.h"
#include "core/objects/project/IZSearchCriteria.h"
#include "persist/handlers/AcousticTexturePersistHandler.h"
#include "persist/handlers/ActionPersistHandler.h"
#include "persist/handlers/ControlSurfaceBindingGroupPersistHandler.h"
#include "persist/handlers/ControlSurfaceBindingPersistHandler.h"
#include "persist/handlers/ControlSurfaceSessionPersistHandler.h"
#include "persist/handlers/EventActionExceptionPersistHandler.h"
#include "persist/handlers/EventPersistHandler.h"
#include "persist/handlers/QueryPersistHandler.h"
#include "persist/handlers/SearchCriteriaPersistHandler.h"

namespace
{
// Events, queries, control surfaces and acoustic textures. Control surfaces have no class of their
// own here: their handlers are tried on list test objects ("Kid" children).
class EventQueryHandlersTest : public otest::ObjectHandlersTest
{
protected:
    EventQueryHandlersTest()
    {
        UseClasses({L"Event", L"Action", L"EventActionException", L"Query", L"SearchCriteria", L"AcousticTexture"});
        for (const wchar_t* name : {L"ControlSurfaceSession", L"ControlSurfaceBindingGroup", L"ControlSurfaceBinding"})
            m_scope.AddFactory(name, &m_factory);
        m_scope.Add(new EventPersistHandler());
        m_scope.Add(new ActionPersistHandler());
        m_scope.Add(new EventActionExceptionPersistHandler());
        m_scope.Add(new QueryPersistHandler());
        m_scope.Add(new SearchCriteriaPersistHandler());
        m_scope.Add(new AcousticTexturePersistHandler());
        m_scope.Add(new ControlSurfaceSessionPersistHandler());
        m_scope.Add(new ControlSurfaceBindingGroupPersistHandler());
        m_scope.Add(new ControlSurfaceBindingPersistHandler());
        m_scope.Add(new htest::ThingPersistHandler("Kid", {L"Comment"}));
    }
};

const char* const kChildAndReference =
    "<ReferenceList><Reference Name=\"Target\"><ObjectRef Name=\"Bus\" "
    "ID=\"{00000000-0000-0000-0000-0000000000B1}\"/></Reference></ReferenceList>"
    "<ChildrenList><Kid Name=\"K\" ID=\"{00000000-0000-0000-0000-0000000000C1}\"/></ChildrenList>";
} // namespace

TEST_F(EventQueryHandlersTest, AnEventWithNothingToListHasOnlyTheCommonAttributes)
{
    auto event = otest::NewObject<IZObject>(ZObjectType_Event, GUID{0x70});
    event->SetName(L"Play_Kick");
    const std::string saved = ExpectStable("Event", event.Get());
    const std::string start = "<Event Name=\"Play_Kick\" ID=\"{00000070-0000-0000-0000-000000000000}\" ShortID=\"";
    EXPECT_EQ(start, saved.substr(0, start.size()));
    EXPECT_EQ(saved.size() - 4, saved.find("\"/>\n", start.size())) << "nothing but the common attributes: " << saved;

    for (const auto& [type, element] : {std::pair{ZObjectType_Action, "Action"},
                                        {ZObjectType_Query, "Query"},
                                        {ZObjectType_AcousticTexture, "AcousticTexture"},
                                        {ZObjectType_EventActionException, "EventActionException"}})
    {
        auto object = otest::NewObject<IZObject>(type, GUID{0x71});
        ASSERT_TRUE(object) << element;
        object->SetNotes(L"note");
        ExpectStable(element, object.Get());
    }
}

TEST_F(EventQueryHandlersTest, ListsTheTableLeavesOutAreReadButNeverWritten)
{
    // The same object written by handlers that list children and references, and by those that
    // do not.
    const struct
    {
        const char* element;
        bool children;
        bool references;
    } cases[] = {{"ControlSurfaceSession", true, true},
                 {"ControlSurfaceBindingGroup", true, false},
                 {"ControlSurfaceBinding", false, true},
                 {"EventActionException", false, true},
                 {"Event", true, true}};
    for (const auto& item : cases)
    {
        auto thing = ltest::MakeListThing(L"Kid");
        htest::MemoryDocument doc(std::string("<") + item.element + " Name=\"S\" ID=\"\">" + kChildAndReference +
                                  "</" + item.element + ">");
        ASSERT_EQ(PersistResult::Ok, Handler(item.element).Load(thing.Get(), &doc)) << item.element;
        ASSERT_EQ(1u, thing->GetChildCount()) << item.element;
        const std::string saved = Save(item.element, thing.Get());
        EXPECT_EQ(item.children, saved.find("<ChildrenList>") != std::string::npos) << saved;
        EXPECT_EQ(item.references, saved.find("<ReferenceList>") != std::string::npos) << saved;
    }
}

TEST_F(EventQueryHandlersTest, SearchCriteriaKeepTheirOperationEvenNullAndDropTheirNotes)
{
    const CSmartPtr<IPersistable> loaded =
        Load("SearchCriteria", "<SearchCriteria Name=\"C\" ID=\"{00000000-0000-0000-0000-0000000000D1}\">"
                               "<Comment>dropped</Comment></SearchCriteria>");
    auto* pCriteria = dynamic_cast<IZSearchCriteria*>(loaded.Get());
    ASSERT_NE(nullptr, pCriteria);
    EXPECT_EQ(GUID{}, pCriteria->GetSearchOperationID());
    EXPECT_EQ(L"dropped", dynamic_cast<IZObject*>(loaded.Get())->GetNotes());
    EXPECT_EQ("<SearchCriteria Name=\"C\" ID=\"{00000000-0000-0000-0000-0000000000D1}\" "
              "SearchOperationID=\"{00000000-0000-0000-0000-000000000000}\"/>\n",
              ExpectStable("SearchCriteria", dynamic_cast<IZObject*>(loaded.Get())));

    const CSmartPtr<IPersistable> bound =
        Load("SearchCriteria", "<SearchCriteria Name=\"C\" ID=\"\" "
                               "SearchOperationID=\"{00000000-0000-0000-0000-0000000000E1}\"/>");
    ASSERT_TRUE(bound);
    EXPECT_NE(std::string::npos,
              Save("SearchCriteria", bound.Get()).find("SearchOperationID=\"{00000000-0000-0000-0000-0000000000E1}\""));
    // Not a search criterion.
    auto thing = ltest::MakeListThing(L"SearchCriteria");
    htest::MemoryDocument doc("<SearchCriteria Name=\"C\" ID=\"\"/>");
    EXPECT_EQ(PersistResult::InvalidObject, Handler("SearchCriteria").Load(thing.Get(), &doc));
}
