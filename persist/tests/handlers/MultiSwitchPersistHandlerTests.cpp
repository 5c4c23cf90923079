#include <gtest/gtest.h>

#include <string>

#include "common/ObjectHandlerTestSupport.h"
#include "core/objectmodel/IMultiSwitchAware.h"
#include "persist/handlers/ArgumentPersistHandler.h"
#include "persist/handlers/ArgumentValuePersistHandler.h"
#include "persist/handlers/DialogueEventPersistHandler.h"
#include "persist/handlers/MusicSwitchContainerPersistHandler.h"

namespace
{
const GUID kEvent{0x100};
const GUID kMood{0x200};
const GUID kCalm{0x201};
const GUID kAngry{0x202};
const GUID kGone{0x300};
const GUID kVoice{0x400};
const GUID kVoiceUnit{0x401};

constexpr const char* kEventStart = "<DialogueEvent Name=\"Talk\" ID=\"{00000100-0000-0000-0000-000000000000}\">";

// Dialogue events and music switch containers over switch groups.
class MultiSwitchHandlersTest : public otest::ObjectHandlersTest
{
protected:
    MultiSwitchHandlersTest()
    {
        UseClasses({L"DialogueEvent", L"MusicSwitchContainer", L"SwitchGroup", L"Switch"});
        m_scope.Add(new DialogueEventPersistHandler());
        m_scope.Add(new MusicSwitchContainerPersistHandler());
        m_scope.Add(new ArgumentPersistHandler());
        m_scope.Add(new ArgumentValuePersistHandler());
        m_mood = otest::NewObject<IZObject>(ZObjectType_SwitchGroup, kMood);
        m_mood->SetName(L"Mood");
        for (const auto& [guid, name] : {std::pair{kCalm, L"Calm"}, std::pair{kAngry, L"Angry"}})
        {
            auto value = otest::NewObject<IZObject>(ZObjectType_Switch, guid);
            value->SetName(name);
            m_mood->AddChild(value.Get());
        }
    }
    ~MultiSwitchHandlersTest() override { m_mood->Delete(); }

    static CSmartPtr<IZObject> NewEvent()
    {
        auto event = otest::NewObject<IZObject>(ZObjectType_DialogueEvent, kEvent);
        event->SetName(L"Talk");
        return event;
    }
    // The loaded event's multi-switch layer; the load must succeed.
    IMultiSwitchAware& LoadEvent(const std::string& in_content, CSmartPtr<IPersistable>& out_loaded)
    {
        out_loaded = Load("DialogueEvent", kEventStart + in_content + "</DialogueEvent>");
        auto* pEvent = dynamic_cast<IZObject*>(out_loaded.Get());
        EXPECT_NE(nullptr, pEvent);
        return *pEvent->GetMultiSwitchAware();
    }
    void TearDownLoaded(CSmartPtr<IPersistable>& io_loaded)
    {
        if (auto* pObject = dynamic_cast<IZObject*>(io_loaded.Get()))
            pObject->Delete();
        io_loaded = nullptr;
    }

    CSmartPtr<IZObject> m_mood;
};

std::string Node(const std::string& in_platformAttribute)
{
    return "<EntryList><Entry><Path><PathElementRef Name=\"Calm\" ID=\"{00000201-0000-0000-0000-000000000000}\"/>"
           "</Path><AudioNodeInfo><AudioNodeRef Name=\"Voice\" ID=\"{00000400-0000-0000-0000-000000000000}\"" +
           in_platformAttribute + "/></AudioNodeInfo></Entry></EntryList>";
}

constexpr const char* kMoodArgument =
    "<ArgumentList><ArgumentRef Name=\"Mood\" ID=\"{00000200-0000-0000-0000-000000000000}\"/></ArgumentList>";

// The single entry's target GUID for the platform, and whether that platform is linked.
std::pair<GUID, bool> TargetOf(const IMultiSwitchAware& in_aware, const GUID& in_platform)
{
    const CSmartPtr<IMultiSwitchEntry>& entry = in_aware.GetEntryList().front();
    CSmartPtr<IObjectReference> ref;
    entry->GetObjectReference(in_platform, ref);
    return {ref ? ref->GetTargetGuid() : GUID{}, entry->IsTargetLinked(in_platform)};
}
} // namespace

TEST_F(MultiSwitchHandlersTest, AnEventWithoutArgumentsWritesNeitherListAndEmptyListsLoadNothing)
{
    auto event = NewEvent();
    const std::string saved = Save("DialogueEvent", event.Get());
    EXPECT_EQ(std::string::npos, saved.find("ArgumentList")) << saved;
    EXPECT_EQ(std::string::npos, saved.find("EntryList")) << saved;
    event->Delete();

    CSmartPtr<IPersistable> loaded;
    IMultiSwitchAware& aware = LoadEvent("<ArgumentList/><EntryList/>", loaded);
    EXPECT_TRUE(aware.GetArgumentList().empty());
    EXPECT_TRUE(aware.GetEntryList().empty());
    TearDownLoaded(loaded);

    // Without arguments an entry's path is empty: no "Path", and it comes back empty.
    auto bare = NewEvent();
    CSmartPtr<IMultiSwitchEntry> entry;
    bare->GetMultiSwitchAware()->CreateEntry(entry, {});
    ASSERT_TRUE(entry);
    const std::string withEntry = ExpectStable("DialogueEvent", bare.Get());
    EXPECT_NE(std::string::npos, withEntry.find("<Entry>\n\t\t\t<AudioNodeInfo>\n\t\t\t\t<NoObject Platform=\"Linked\"/>")) << withEntry;
}

TEST_F(MultiSwitchHandlersTest, ArgumentsEntriesAndNodesRoundTripWithAMissingArgumentKeepingItsPlace)
{
    auto event = NewEvent();
    IMultiSwitchAware& aware = *event->GetMultiSwitchAware();
    // The second argument's group is in a work unit that is not loaded.
    ASSERT_TRUE(aware.AddArgument(kMood, L"Mood", 0));
    ASSERT_TRUE(aware.AddArgument(kGone, L"Elsewhere", 1));
    CSmartPtr<IMultiSwitchEntry> calm;
    aware.CreateEntry(calm, {kCalm, kGone});
    ASSERT_TRUE(calm);
    calm->SetObject(GUID{}, kVoice, L"Voice", kVoiceUnit);
    calm->UnlinkTarget(m_windows);
    calm->SetObject(m_windows, GUID{}, L"", GUID{});
    // The argument itself stands for any value of it.
    CSmartPtr<IMultiSwitchEntry> any;
    aware.CreateEntry(any, {kMood, kGone});
    ASSERT_TRUE(any);
    any->SetObject(GUID{}, GUID{}, L"", GUID{});

    const std::string saved = ExpectStable("DialogueEvent", event.Get());
    EXPECT_NE(std::string::npos,
              saved.find("<ArgumentList>\n\t\t<ArgumentRef Name=\"Mood\" ID=\"{00000200-0000-0000-0000-000000000000}\"/>\n"
                         "\t\t<ArgumentRef Name=\"Elsewhere\" ID=\"{00000300-0000-0000-0000-000000000000}\"/>\n"
                         "\t</ArgumentList>"))
        << saved;
    EXPECT_NE(std::string::npos,
              saved.find("<PathElementRef Name=\"Calm\" ID=\"{00000201-0000-0000-0000-000000000000}\"/>\n"
                         "\t\t\t\t<PathElementRef Name=\"Elsewhere\" ID=\"{00000300-0000-0000-0000-000000000000}\"/>"))
        << saved;
    EXPECT_NE(std::string::npos,
              saved.find("<AudioNodeInfo>\n\t\t\t\t<AudioNodeRef Name=\"Voice\" ID=\"{00000400-0000-0000-0000-000000000000}\" "
                         "WorkUnitID=\"{00000401-0000-0000-0000-000000000000}\" Platform=\"Linked\"/>\n"
                         "\t\t\t\t<NoObject Platform=\"Windows\"/>\n\t\t\t</AudioNodeInfo>"))
        << saved;
    EXPECT_NE(std::string::npos, saved.find("<PathElementRef Name=\"Mood\" ID=\"{00000200-0000-0000-0000-000000000000}\"/>"))
        << saved;

    CSmartPtr<IPersistable> loaded = Load("DialogueEvent", saved);
    ASSERT_TRUE(loaded);
    IMultiSwitchAware& back = *dynamic_cast<IZObject*>(loaded.Get())->GetMultiSwitchAware();
    ASSERT_EQ(2u, back.GetArgumentList().size());
    EXPECT_EQ(kMood, back.GetArgumentList()[0].groupId);
    EXPECT_EQ(kGone, back.GetArgumentList()[1].groupId);
    ASSERT_EQ(2u, back.GetEntryList().size());
    EXPECT_EQ((IMultiSwitchEntry::Path{kCalm, kGone}), back.GetEntryList().front()->GetPath());
    EXPECT_EQ((std::pair<GUID, bool>{GUID{}, false}), TargetOf(back, m_windows));
    EXPECT_EQ((std::pair<GUID, bool>{kVoice, true}), TargetOf(back, m_left));
    TearDownLoaded(loaded);
}

TEST_F(MultiSwitchHandlersTest, NodePlatformTextsGoToTheLinkedValueANamedPlatformOrTheBasePlatformsOnes)
{
    const struct
    {
        const char* attribute;
        bool linkedSet;
        bool windowsOwn;
        bool leftAndRightOwn;
    } cases[] = {{"", true, false, false},
                 {" Platform=\"\"", true, false, false},
                 {" Platform=\"Linked\"", true, false, false},
                 {" Platform=\"Windows\"", false, true, false},
                 {" Platform=\"PS5\"", false, false, true},
                 {" Platform=\"Nowhere\"", false, false, false},
                 {" Platform=\"NotApplicable\"", false, false, false}};
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.attribute);
        CSmartPtr<IPersistable> loaded;
        IMultiSwitchAware& aware = LoadEvent(std::string(kMoodArgument) + Node(test.attribute), loaded);
        ASSERT_EQ(1u, aware.GetEntryList().size());
        const GUID expectedLinked = test.linkedSet ? kVoice : GUID{};
        EXPECT_EQ(expectedLinked, TargetOf(aware, GUID{}).first);
        EXPECT_EQ(test.windowsOwn, !TargetOf(aware, m_windows).second);
        EXPECT_EQ(test.windowsOwn || test.linkedSet ? kVoice : GUID{}, TargetOf(aware, m_windows).first);
        for (const GUID& platform : {m_left, m_right})
        {
            EXPECT_EQ(test.leftAndRightOwn, !TargetOf(aware, platform).second);
            EXPECT_EQ(test.leftAndRightOwn || test.linkedSet ? kVoice : GUID{}, TargetOf(aware, platform).first);
        }
        TearDownLoaded(loaded);
    }
    EXPECT_EQ((std::vector<std::string>{"Nowhere", "NotApplicable"}), m_log.m_unknown);
    EXPECT_EQ(2u, m_log.m_baseUsed.size());
    EXPECT_EQ((std::vector<GUID>{kEvent, kEvent}), m_log.m_unknownObjects);
}

TEST_F(MultiSwitchHandlersTest, ArgumentsLoadInDocumentOrderAndASecondEntryOnAPathIsLoggedNotLost)
{
    const std::string entry = "<Entry><Path><PathElementRef Name=\"\" ID=\"{00000300-0000-0000-0000-000000000000}\"/>"
                              "<PathElementRef Name=\"Angry\" ID=\"{00000202-0000-0000-0000-000000000000}\"/>"
                              "</Path></Entry>";
    CSmartPtr<IPersistable> loaded;
    IMultiSwitchAware& aware = LoadEvent(
        "<ArgumentList><ArgumentRef Name=\"Elsewhere\" ID=\"{00000300-0000-0000-0000-000000000000}\"/>"
        "<ArgumentRef Name=\"Mood\" ID=\"{00000200-0000-0000-0000-000000000000}\" WorkUnitID=\"{00000009-0000-0000-0000-000000000000}\"/>"
        "</ArgumentList><EntryList>" + entry + entry +
            "<Entry><Path><PathElementRef Name=\"\" ID=\"{00000300-0000-0000-0000-000000000000}\"/>"
            "<PathElementRef Name=\"Mood\" ID=\"{00000200-0000-0000-0000-000000000000}\"/></Path></Entry>"
            "</EntryList>",
        loaded);
    ASSERT_EQ(2u, aware.GetArgumentList().size());
    EXPECT_EQ(kGone, aware.GetArgumentList()[0].groupId);
    EXPECT_EQ(kMood, aware.GetArgumentList()[1].groupId);
    // The refused duplicate is logged; the entry after it still loads.
    EXPECT_EQ(2u, aware.GetEntryList().size());
    ASSERT_EQ(1u, m_log.m_entries.size());
    EXPECT_EQ(0u, m_log.m_entries[0].rfind("UnloadedListElement|EntryList|Entry|", 0)) << m_log.m_entries[0];
    TearDownLoaded(loaded);
}

namespace
{
// A "PropertyList" handler whose save of an entry fails after writing its start tag; it writes
// nothing for other objects.
class FailingPropertyList final : public ElementPersistHandler
{
public:
    const char* GetElementName() const override { return "PropertyList"; }
    PersistResult Save(IPersistable* in_pObject, IZorrinDocumentWriter* in_pWriter) override
    {
        if (dynamic_cast<IMultiSwitchEntry*>(in_pObject) == nullptr)
            return PersistResult::Ok;
        in_pWriter->GetXmlWriter()->WriteStartElement("PropertyList", za::XmlElementType_List);
        return PersistResult::Failed;
    }
};
} // namespace

TEST_F(MultiSwitchHandlersTest, AnEntryWhosePropertiesFailOrCannotBeWrittenFailsTheEvent)
{
    auto event = NewEvent();
    CSmartPtr<IMultiSwitchEntry> entry;
    event->GetMultiSwitchAware()->CreateEntry(entry, {});
    {
        htest::HandlerScope scope;
        auto& handler = scope.Add(new DialogueEventPersistHandler());
        PersistResult result = PersistResult::Ok;
        SaveWith(handler, event.Get(), result);
        EXPECT_EQ(PersistResult::NotSupported, result);
        scope.Add(new FailingPropertyList());
        SaveWith(handler, event.Get(), result);
        EXPECT_EQ(PersistResult::Failed, result);
    }
    event->Delete();
}

TEST_F(MultiSwitchHandlersTest, AMusicSwitchContainerKeepsItsListsAfterItsChildren)
{
    auto container = otest::NewObject<IZObject>(ZObjectType_MusicSwitchContainer, GUID{0x500});
    container->SetName(L"Score");
    IMultiSwitchAware& aware = *container->GetMultiSwitchAware();
    ASSERT_TRUE(aware.AddArgument(kMood, L"Mood", 0));
    CSmartPtr<IMultiSwitchEntry> entry;
    aware.CreateEntry(entry, {kAngry});
    ASSERT_TRUE(entry);
    std::vector<CStdStr<wchar_t>> names;
    Handler("MusicSwitchContainer").GetChildElementNames(names);
    ASSERT_EQ(10u, names.size());
    EXPECT_EQ(L"StingerList", names[7]);
    EXPECT_EQ(L"EntryList", names[9]);
    const std::string saved = ExpectStable("MusicSwitchContainer", container.Get());
    EXPECT_NE(std::string::npos, saved.find("</ArgumentList>\n\t<EntryList>")) << saved;

    // Arguments and argument values keep the plain object form.
    EXPECT_EQ("", otest::SchemaRefusal("<Argument Name=\"A\" ID=\"\"><Comment>c</Comment><ChildrenList>"
                                       "<ArgumentValue Name=\"V\" ID=\"\"/></ChildrenList></Argument>"));
}
