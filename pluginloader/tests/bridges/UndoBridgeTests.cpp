// Undo events crossing between plug-ins of either interface and the core.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/strings/Utf8.h"
#include "common/HostDoubles.h"
#include "pluginloader/PluginNewHostInterface.h"
#include "pluginloader/PluginNewHostUndoManagerInterface.h"
#include "pluginloader/bridges/PluginNewUndoBridges.h"
#include "pluginloader/bridges/PluginUndoBridges.h"
#include "pluginloader/bridges/PluginUndoManagerBridge.h"

namespace
{
// A core event that counts what is done to it.
class CoreEvent : public za::host::IUndoEvent
{
public:
    CoreEvent(int& io_destroyed, const wchar_t* in_szName, bool in_bNamed = true)
        : m_destroyed(io_destroyed), m_name(in_szName), m_bNamed(in_bNamed)
    {
    }
    ~CoreEvent() override { ++m_destroyed; }
    bool Undo() override { return ++m_undos > 0; }
    bool Redo() override { return true; }
    bool GetName(CStdStr<wchar_t>& out_name) override
    {
        out_name = m_name;
        return m_bNamed;
    }
    bool IsNecessary() override { return true; }
    DvPluginGuid GetObjectID() override { return test::MakeGuid(77); }
    bool GetDebugString(const CStdStr<wchar_t>& in_indent, CStdStr<wchar_t>& out_text) override
    {
        out_text = in_indent + m_name;
        return true;
    }

    int& m_destroyed;
    CStdStr<wchar_t> m_name;
    bool m_bNamed;
    int m_undos = 0;
};

// ---- a container plug-in's events and groups, as plain tables -------------

struct PluginEvent
{
    int* m_pDestroyed;
    const char* m_szName;
    bool m_bNameResult;
    int m_undos = 0;
};

PluginEvent* EventOf(void* o) { return static_cast<PluginEvent*>(o); }
void EventDestroy(void* o)
{
    ++*EventOf(o)->m_pDestroyed;
    delete EventOf(o);
}
bool EventUndo(void* o) { return ++EventOf(o)->m_undos > 0; }
bool EventRedo(void*) { return true; }
bool EventGetName(void* o, const char** out_pszName)
{
    *out_pszName = EventOf(o)->m_szName;
    return EventOf(o)->m_bNameResult;
}
bool EventIsNecessary(void*) { return true; }
void EventGetObjectID(DvPluginGuid* out_pId, void*) { *out_pId = test::MakeGuid(55); }
bool EventGetDebugString(void*, const char* in_szIndent, const char** out_pszText)
{
    static thread_local std::string s_text;
    s_text = std::string(in_szIndent) + "plug-in";
    *out_pszText = s_text.c_str();
    return true;
}

const dv_zorrin_plugin_undo_event_v1 s_eventTable = {
    {DvPluginKind_UndoEvent, 1}, &EventDestroy, &EventUndo, &EventRedo, &EventGetName, &EventIsNecessary,
    &EventGetObjectID, &EventGetDebugString};

struct PluginGroup
{
    int* m_pDestroyed;
    std::vector<zorrinPluginUndoEventPair_v1> m_events;
};

PluginGroup* GroupOf(void* o) { return static_cast<PluginGroup*>(o); }
void GroupDestroy(void* o)
{
    for (const auto& pair : GroupOf(o)->m_events)
        pair.m_pInterface->Destroy(pair.m_pObject);
    ++*GroupOf(o)->m_pDestroyed;
    delete GroupOf(o);
}
bool GroupUndo(void* o)
{
    for (const auto& pair : GroupOf(o)->m_events)
        pair.m_pInterface->Undo(pair.m_pObject);
    return true;
}
bool GroupGetName(void*, const char** out_pszName)
{
    *out_pszName = "group";
    return true;
}
bool GroupAddEvent(void* o, const zorrinPluginUndoEventPair_v1* in_pEvent)
{
    GroupOf(o)->m_events.push_back(*in_pEvent);
    return true;
}
bool GroupIsEmpty(void* o) { return GroupOf(o)->m_events.empty(); }
void GroupExtract(zorrinPluginUndoEventPair_v1* out_pPair, void* o)
{
    *out_pPair = {nullptr, nullptr};
    if (GroupOf(o)->m_events.size() == 1)
    {
        *out_pPair = GroupOf(o)->m_events[0];
        GroupOf(o)->m_events.clear();
    }
}

const dv_zorrin_plugin_complex_undo_event_v1 s_groupTable = {
    {{DvPluginKind_UndoEvent, 1}, &GroupDestroy, &GroupUndo, &GroupUndo, &GroupGetName, &EventIsNecessary,
     &EventGetObjectID, &EventGetDebugString},
    &GroupAddEvent, &GroupIsEmpty, &GroupExtract};

zorrinPluginUndoEventPair_v1 NewPluginEvent(int& io_destroyed, const char* in_szName = "ev", bool in_bNameResult = true)
{
    return {&s_eventTable, new PluginEvent{&io_destroyed, in_szName, in_bNameResult}};
}

class ContainerUndo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_externals.m_pUndoMgr = &m_undo;
        PluginNewHostInterface::Get().SetExternals(&m_externals);
    }
    void TearDown() override { PluginNewHostInterface::Get().SetExternals(nullptr); }

    test::FakeUndoMgr m_undo;
    test::FakeExternals m_externals;
    const dv_zorrin_plugin_undo_manager_v1* m_pTable = PluginNewHostUndoManagerInterface::Get();
};

TEST_F(ContainerUndo, AGroupGetsPluginEventsAsThemselvesAndCoreEventsWrapped)
{
    int pluginDestroyed = 0;
    int groupDestroyed = 0;
    int coreDestroyed = 0;
    auto* pGroupObject = new PluginGroup{&groupDestroyed, {}};
    auto* pGroup = new PluginNewComplexUndoEventBridge({&s_groupTable, pGroupObject});

    const zorrinPluginUndoEventPair_v1 own = NewPluginEvent(pluginDestroyed);
    EXPECT_TRUE(pGroup->AddEvent(new PluginNewUndoEventBridge(own)));
    ASSERT_EQ(pGroupObject->m_events.size(), 1u);
    EXPECT_EQ(pGroupObject->m_events[0].m_pInterface, &s_eventTable);
    EXPECT_EQ(pGroupObject->m_events[0].m_pObject, own.m_pObject);
    EXPECT_EQ(pluginDestroyed, 0) << "the emptied wrapper destroys nothing";

    auto* pCore = new CoreEvent(coreDestroyed, L"Core \u2713");
    EXPECT_TRUE(pGroup->AddEvent(pCore));
    ASSERT_EQ(pGroupObject->m_events.size(), 2u);
    const zorrinPluginUndoEventPair_v1 wrapped = pGroupObject->m_events[1];
    EXPECT_EQ(wrapped.m_pInterface, PluginNewUndoEventHostBridge::GetInterface());

    // The plug-in uses the core event through the host's table.
    EXPECT_TRUE(wrapped.m_pInterface->Undo(wrapped.m_pObject));
    EXPECT_EQ(pCore->m_undos, 1);
    const char* pszName = nullptr;
    EXPECT_TRUE(wrapped.m_pInterface->GetName(wrapped.m_pObject, &pszName));
    EXPECT_STREQ(pszName, "Core \u2713");
    const char* pszDebug = nullptr;
    EXPECT_TRUE(wrapped.m_pInterface->GetDebugString(wrapped.m_pObject, "> ", &pszDebug));
    EXPECT_STREQ(pszDebug, "> Core \u2713");
    DvPluginGuid id{};
    wrapped.m_pInterface->GetObjectID(&id, wrapped.m_pObject);
    EXPECT_EQ(id, test::MakeGuid(77));

    EXPECT_FALSE(pGroup->AddEvent(nullptr));
    EXPECT_FALSE(pGroup->IsEmpty());

    delete pGroup;
    EXPECT_EQ(groupDestroyed, 1);
    EXPECT_EQ(pluginDestroyed, 1);
    EXPECT_EQ(coreDestroyed, 1);
}

TEST_F(ContainerUndo, AGroupOfOneGivesUpItsEventAsACoreEvent)
{
    int destroyed = 0;
    int groupDestroyed = 0;
    auto* pGroupObject = new PluginGroup{&groupDestroyed, {NewPluginEvent(destroyed)}};
    PluginNewComplexUndoEventBridge group({&s_groupTable, pGroupObject});
    std::unique_ptr<za::host::IUndoEvent> pSingle(group.ExtractSingleSubEvent());
    ASSERT_NE(pSingle, nullptr);
    EXPECT_TRUE(pSingle->Undo());
    EXPECT_TRUE(group.IsEmpty());
    EXPECT_EQ(group.ExtractSingleSubEvent(), nullptr);
    pSingle.reset();
    EXPECT_EQ(destroyed, 1);
}

TEST_F(ContainerUndo, EventNamesAreTakenWheneverThePluginGivesText)
{
    int destroyed = 0;
    PluginNewUndoEventBridge named(NewPluginEvent(destroyed, "\u00c4nderung", /*result*/ false));
    CStdStr<wchar_t> name = L"before";
    EXPECT_FALSE(named.GetName(name));
    EXPECT_EQ(name, L"\u00c4nderung");

    PluginNewUndoEventBridge silent(NewPluginEvent(destroyed, nullptr, true));
    name = L"before";
    EXPECT_TRUE(silent.GetName(name));
    EXPECT_EQ(name, L"before");

    EXPECT_TRUE(silent.GetDebugString(L"\u2713 ", name));
    EXPECT_EQ(name, L"\u2713 plug-in");
    EXPECT_EQ(silent.GetObjectID(), test::MakeGuid(55));

    // A moved-out pair leaves a wrapper that destroys and answers nothing.
    PluginNewUndoEventBridge emptied(NewPluginEvent(destroyed));
    const zorrinPluginUndoEventPair_v1 pair = emptied.MovePair();
    EXPECT_FALSE(emptied.Undo());
    pair.m_pInterface->Destroy(pair.m_pObject);
    EXPECT_EQ(destroyed, 1);
}

TEST_F(ContainerUndo, HostEventNameIsEmptyWhenTheCoreHasNone)
{
    int destroyed = 0;
    auto* pHost = new PluginNewUndoEventHostBridge(*new CoreEvent(destroyed, L"hidden", /*named*/ false));
    const zorrinPluginUndoEventPair_v1 pair = *pHost;
    const char* pszName = "unset";
    EXPECT_FALSE(pair.m_pInterface->GetName(pair.m_pObject, &pszName));
    EXPECT_STREQ(pszName, "");
    pair.m_pInterface->Destroy(pair.m_pObject);
    EXPECT_EQ(destroyed, 1);
}

TEST_F(ContainerUndo, TheUndoManagerTableRecordsPluginEventsAndGroups)
{
    int destroyed = 0;
    int groupDestroyed = 0;
    EXPECT_TRUE(m_pTable->IsRecording(m_pTable));
    EXPECT_FALSE(m_pTable->IsBusy(m_pTable));

    const zorrinPluginComplexUndoEventPair_v1 group{&s_groupTable, new PluginGroup{&groupDestroyed, {}}};
    EXPECT_TRUE(m_pTable->OpenGroup(m_pTable, &group));
    const zorrinPluginUndoEventPair_v1 event = NewPluginEvent(destroyed);
    EXPECT_TRUE(m_pTable->AddEvent(m_pTable, &event));
    EXPECT_TRUE(m_pTable->CloseGroup(m_pTable, "Gr\xFFup", true));
    ASSERT_EQ(m_undo.m_closedNames.size(), 1u);
    EXPECT_EQ(m_undo.m_closedNames[0], L"Gr\uFFFDup");
    ASSERT_EQ(m_undo.m_history.size(), 1u);
    EXPECT_NE(dynamic_cast<PluginNewComplexUndoEventBridge*>(m_undo.m_history[0].get()), nullptr);
    EXPECT_TRUE(m_undo.UndoLast());

    EXPECT_TRUE(m_pTable->OpenGroup(m_pTable, nullptr));
    EXPECT_TRUE(m_pTable->CancelGroup(m_pTable));
    EXPECT_FALSE(m_pTable->CancelGroup(m_pTable));

    const zorrinPluginUndoEventPair_v1 nothing{&s_eventTable, nullptr};
    EXPECT_FALSE(m_pTable->AddEvent(m_pTable, &nothing));
    EXPECT_FALSE(m_pTable->AddEvent(m_pTable, nullptr));

    m_undo.m_history.clear();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(groupDestroyed, 1);
}

TEST_F(ContainerUndo, WithoutAnUndoManagerTheHandedOverEventIsDestroyed)
{
    m_externals.m_pUndoMgr = nullptr;
    int destroyed = 0;
    int groupDestroyed = 0;
    const zorrinPluginUndoEventPair_v1 event = NewPluginEvent(destroyed);
    EXPECT_FALSE(m_pTable->AddEvent(m_pTable, &event));
    EXPECT_EQ(destroyed, 1);
    const zorrinPluginComplexUndoEventPair_v1 group{&s_groupTable, new PluginGroup{&groupDestroyed, {}}};
    EXPECT_FALSE(m_pTable->OpenGroup(m_pTable, &group));
    EXPECT_EQ(groupDestroyed, 1);
    EXPECT_FALSE(m_pTable->CloseGroup(m_pTable, "x", false));
    EXPECT_FALSE(m_pTable->IsRecording(m_pTable));
}

// ---- old-interface plug-ins -------------------------------------------------

class OldEvent : public DV::Zorrin::IUndoEvent
{
public:
    explicit OldEvent(int& io_destroyed, bool in_bNamed = true) : m_destroyed(io_destroyed), m_bNamed(in_bNamed) {}
    void Destroy() override
    {
        ++m_destroyed;
        delete this;
    }
    bool Undo() override { return ++m_undos > 0; }
    bool Redo() override { return true; }
    bool GetName(DV::CString& out_name) override
    {
        out_name = u"old \u2713";
        return m_bNamed;
    }
    bool IsNecessary() override { return true; }
    DvPluginGuid GetObjectID() override { return test::MakeGuid(3); }
    bool GetDebugString(const char16_t* in_pszIndent, DV::CString& out_text) override
    {
        out_text = std::u16string(in_pszIndent) + u"old";
        return true;
    }

    int& m_destroyed;
    bool m_bNamed;
    int m_undos = 0;

private:
    virtual ~OldEvent() = default;
};

class OldGroup : public DV::Zorrin::IComplexUndo
{
public:
    explicit OldGroup(int& io_destroyed) : m_destroyed(io_destroyed) {}
    void Destroy() override
    {
        for (auto* pEvent : m_events)
            pEvent->Destroy();
        ++m_destroyed;
        delete this;
    }
    bool Undo() override { return true; }
    bool Redo() override { return true; }
    bool GetName(DV::CString&) override { return false; }
    bool IsNecessary() override { return true; }
    DvPluginGuid GetObjectID() override { return {}; }
    bool GetDebugString(const char16_t*, DV::CString&) override { return false; }
    bool AddEvent(DV::Zorrin::IUndoEvent* in_pEvent) override
    {
        m_events.push_back(in_pEvent);
        return true;
    }
    bool IsEmpty() override { return m_events.empty(); }
    DV::Zorrin::IUndoEvent* ExtractSingleSubEvent() override
    {
        if (m_events.size() != 1)
            return nullptr;
        DV::Zorrin::IUndoEvent* pEvent = m_events[0];
        m_events.clear();
        return pEvent;
    }

    int& m_destroyed;
    std::vector<DV::Zorrin::IUndoEvent*> m_events;

private:
    virtual ~OldGroup() = default;
};

using OldUndo = ContainerUndo;

TEST_F(OldUndo, AddingBackACoreEventTheHostHandedOutAddsTheCoreEventItself)
{
    int coreDestroyed = 0;
    int groupDestroyed = 0;
    auto* pCore = new CoreEvent(coreDestroyed, L"core");
    auto* pOldGroup = new OldGroup(groupDestroyed);
    PluginComplexUndoBridge group(pOldGroup);
    ASSERT_TRUE(group.AddEvent(pCore));
    ASSERT_EQ(pOldGroup->m_events.size(), 1u);
    DV::Zorrin::IUndoEvent* pHanded = pOldGroup->ExtractSingleSubEvent();
    ASSERT_NE(dynamic_cast<PluginUndoEventHostBridge*>(pHanded), nullptr);

    EXPECT_TRUE(PluginUndoManagerBridge::Get().AddEvent(pHanded));
    ASSERT_EQ(m_undo.m_history.size(), 1u);
    EXPECT_EQ(m_undo.m_history[0].get(), pCore);
    EXPECT_EQ(coreDestroyed, 0);
    m_undo.m_history.clear();
    EXPECT_EQ(coreDestroyed, 1);
}

TEST_F(OldUndo, AGroupGetsPluginEventsAsThemselvesAndNamesConvertOnlyOnSuccess)
{
    int destroyed = 0;
    int groupDestroyed = 0;
    auto* pOldGroup = new OldGroup(groupDestroyed);
    auto* pGroup = new PluginComplexUndoBridge(pOldGroup);
    auto* pOwn = new OldEvent(destroyed);
    EXPECT_TRUE(pGroup->AddEvent(new PluginUndoEventBridge(pOwn)));
    ASSERT_EQ(pOldGroup->m_events.size(), 1u);
    EXPECT_EQ(pOldGroup->m_events[0], pOwn);
    EXPECT_EQ(destroyed, 0);

    std::unique_ptr<za::host::IUndoEvent> pSingle(pGroup->ExtractSingleSubEvent());
    ASSERT_NE(pSingle, nullptr);
    CStdStr<wchar_t> text;
    EXPECT_TRUE(pSingle->GetName(text));
    EXPECT_EQ(text, L"old \u2713");
    EXPECT_TRUE(pSingle->GetDebugString(L"\u00bb", text));
    EXPECT_EQ(text, L"\u00bbold");
    EXPECT_TRUE(pSingle->Undo());
    EXPECT_EQ(pOwn->m_undos, 1);
    pSingle.reset();
    EXPECT_EQ(destroyed, 1);

    PluginUndoEventBridge unnamed(new OldEvent(destroyed, /*named*/ false));
    text = L"kept";
    EXPECT_FALSE(unnamed.GetName(text));
    EXPECT_EQ(text, L"kept");

    delete pGroup;
    EXPECT_EQ(groupDestroyed, 1);
}

TEST_F(OldUndo, TheUndoManagerBridgeRecordsGroupsAndRefusesWithoutAManager)
{
    int destroyed = 0;
    int groupDestroyed = 0;
    DV::Zorrin::IUndoManager& undo = PluginUndoManagerBridge::Get();
    EXPECT_EQ(&undo, &PluginUndoManagerBridge::Get());
    EXPECT_TRUE(undo.OpenGroup(new OldGroup(groupDestroyed)));
    EXPECT_TRUE(undo.AddEvent(new OldEvent(destroyed)));
    EXPECT_TRUE(undo.CloseGroup(u"Gruppe \u00fc", false));
    EXPECT_EQ(m_undo.m_closedNames.back(), L"Gruppe \u00fc");
    ASSERT_EQ(m_undo.m_history.size(), 1u);
    EXPECT_NE(dynamic_cast<PluginUndoEventBridge*>(m_undo.m_history[0].get()), nullptr);
    EXPECT_TRUE(undo.IsRecording());
    EXPECT_FALSE(undo.IsBusy());
    EXPECT_FALSE(undo.CancelGroup());
    EXPECT_FALSE(undo.AddEvent(nullptr));

    m_externals.m_pUndoMgr = nullptr;
    EXPECT_FALSE(undo.AddEvent(new OldEvent(destroyed)));
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(undo.OpenGroup(new OldGroup(groupDestroyed)));
    EXPECT_EQ(groupDestroyed, 2);
    EXPECT_FALSE(undo.IsRecording());
    m_undo.m_history.clear();
    EXPECT_EQ(destroyed, 2);
}
} // namespace
