// The random/sequence, switch and blend containers with their own lists, and the blend tracks.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/ObjectHandlerTestSupport.h"
#include "core/objects/containers/IZLayer.h"
#include "core/objects/containers/IZLayerContainer.h"
#include "core/objects/containers/IZRndSeqContainer.h"
#include "core/objects/containers/IZSwitchContainer.h"
#include "persist/handlers/LayerContainerPersistHandler.h"
#include "persist/handlers/LayerPersistHandler.h"
#include "persist/handlers/RndSeqContainerPersistHandler.h"
#include "persist/handlers/SoundPersistHandler.h"
#include "persist/handlers/StateInfoPersistHandler.h"
#include "persist/handlers/SwitchContainerPersistHandler.h"

namespace
{
// Two children whose GUIDs sort one way as stored bytes and the other way as the two
// little-endian halves of the maps: "Low" (first stored byte 0x01) comes after "High" (0x00).
const GUID kHighGuid{0x00000100};
const GUID kLowGuid{0x00000001};
const GUID kContainerGuid{0xC0};
const GUID kGhostGuid{0xDEAD};
constexpr const char* kHighRef = "<ItemRef Name=\"High\" ID=\"{00000100-0000-0000-0000-000000000000}\"/>";
constexpr const char* kLowRef = "<ItemRef Name=\"Low\" ID=\"{00000001-0000-0000-0000-000000000000}\"/>";
constexpr const char* kGhostRef = "<ItemRef Name=\"Ghost\" ID=\"{0000DEAD-0000-0000-0000-000000000000}\"/>";

// The container classes, sounds as their children, and the handlers.
class ContainerHandlersTest : public otest::ObjectHandlersTest
{
protected:
    ContainerHandlersTest()
    {
        UseClasses({L"RandomSequenceContainer", L"SwitchContainer", L"BlendContainer", L"BlendTrack", L"Sound"});
        m_scope.Add(new RndSeqContainerPersistHandler());
        m_scope.Add(new SwitchContainerPersistHandler());
        m_scope.Add(new LayerContainerPersistHandler());
        m_scope.Add(new LayerPersistHandler());
        m_scope.Add(new SoundPersistHandler());
        m_scope.Add(new StateInfoPersistHandler());
    }
    // A container of the type named "C" with the sounds "High" and "Low" as children.
    template <class T> static CSmartPtr<T> NewContainer(ZObjectType in_type)
    {
        auto container = otest::NewObject<T>(in_type, kContainerGuid);
        container->SetName(L"C");
        for (const auto& [guid, name] : {std::pair{kHighGuid, L"High"}, std::pair{kLowGuid, L"Low"}})
        {
            auto sound = otest::NewObject<IZObject>(ZObjectType_Sound, guid);
            sound->SetName(name);
            EXPECT_TRUE(container->AddChild(sound.Get()));
        }
        return container;
    }
    // The container element with the two sounds as children, then the content.
    static std::string ContainerXml(const char* in_szElement, const std::string& in_content)
    {
        return std::string("<") + in_szElement +
               " Name=\"C\" ID=\"{000000C0-0000-0000-0000-000000000000}\"><ChildrenList>"
               "<Sound Name=\"High\" ID=\"{00000100-0000-0000-0000-000000000000}\"/>"
               "<Sound Name=\"Low\" ID=\"{00000001-0000-0000-0000-000000000000}\"/></ChildrenList>" +
               in_content + "</" + in_szElement + ">";
    }
    static void DeleteLoaded(const CSmartPtr<IPersistable>& in_loaded)
    {
        if (auto* pObject = dynamic_cast<IZObject*>(in_loaded.Get()))
            pObject->Delete();
    }
    // The message name of each log entry, each followed by ';'; the output busses, which these
    // projects lack, are left out.
    std::string LogIds() const
    {
        std::string text;
        for (const std::string& entry : m_log.m_entries)
            if (entry.rfind("OutputBusNotFound|", 0) != 0)
                text += entry.substr(0, entry.find('|')) + ";";
        return text;
    }
    static std::string Names(const std::vector<CSmartPtr<IZObject>>& in_objects)
    {
        std::string text;
        for (const CSmartPtr<IZObject>& object : in_objects)
            text += (object ? htest::Narrow(object->GetName()) : std::string("?")) + ";";
        return text;
    }
    // "child: switch,switch" per assignment as the container reports them.
    static std::string Assignments(const IZSwitchContainer& in_container)
    {
        std::map<GUID, IZSwitchContainer::Assignment, GUIDLess> assignments;
        in_container.GetAssignments(assignments);
        std::string text;
        for (const auto& [id, assignment] : assignments)
            text += htest::Narrow(assignment.switchName) + ":" + Names(assignment.children);
        return text;
    }
};

// A switch of a switch group, as the groupings refer to.
CSmartPtr<IZObject> NewSwitch(const GUID& in_guid, const wchar_t* in_szName)
{
    auto object = otest::NewObject<IZObject>(ZObjectType_Switch, in_guid);
    object->SetName(in_szName);
    return object;
}
} // namespace

TEST_F(ContainerHandlersTest, PlaylistNamingAChildTwiceComesBackTwiceAfterTheChildren)
{
    auto container = NewContainer<IZRndSeqContainer>(ZObjectType_RandomSequenceContainer);
    EXPECT_EQ(std::string::npos, Save("RandomSequenceContainer", container.Get()).find("Playlist"));
    ASSERT_TRUE(container->SetPlaylistIDs({kLowGuid, kHighGuid, kLowGuid}));
    const std::string saved = ExpectStable("RandomSequenceContainer", container.Get());
    EXPECT_NE(std::string::npos,
              saved.find("</ChildrenList>\n\t<Playlist>\n\t\t<ItemRef Name=\"Low\" "
                         "ID=\"{00000001-0000-0000-0000-000000000000}\"/>\n\t\t<ItemRef Name=\"High\" "
                         "ID=\"{00000100-0000-0000-0000-000000000000}\"/>\n\t\t<ItemRef Name=\"Low\""))
        << saved;
    EXPECT_EQ("", LogIds());
}

TEST_F(ContainerHandlersTest, PlaylistReading)
{
    const struct
    {
        std::string content;
        const char* playlist;
        const char* log;
    } cases[] = {
        {std::string("<Playlist>") + kLowRef + kLowRef + "</Playlist>", "Low;Low;", ""},
        // Refused by the container, which logs it; the rest loads.
        {std::string("<Playlist>") + kGhostRef + kHighRef + "</Playlist>", "High;",
         "SeqContainerPlaylistChildMissing;"},
        // An element the list does not take is logged and dropped.
        {std::string("<Playlist><Other/>") + kHighRef + "</Playlist>", "High;", "UnloadedListElement;"},
        // The empty-element form ends the list there: the element after it still loads.
        {"<Playlist/><Comment>n</Comment>", "", ""},
        {"<Playlist></Playlist>", "", ""},
    };
    for (const auto& each : cases)
    {
        m_log.m_entries.clear();
        const CSmartPtr<IPersistable> loaded =
            Load("RandomSequenceContainer", ContainerXml("RandomSequenceContainer", each.content));
        auto* pContainer = dynamic_cast<IZRndSeqContainer*>(loaded.Get());
        ASSERT_NE(nullptr, pContainer) << each.content;
        std::vector<CSmartPtr<IZObject>> playlist;
        pContainer->GetPlaylist(playlist);
        EXPECT_EQ(each.playlist, Names(playlist)) << each.content;
        EXPECT_EQ(each.log, LogIds()) << each.content;
        DeleteLoaded(loaded);
    }
}

TEST_F(ContainerHandlersTest, SwitchContainerWithNothingWritesAnEmptyGroupingInfoThatLoadsNothing)
{
    auto container = otest::NewObject<IZSwitchContainer>(ZObjectType_SwitchContainer, kContainerGuid);
    container->SetName(L"C");
    const std::string saved = ExpectStable("SwitchContainer", container.Get());
    EXPECT_NE(std::string::npos, saved.find("\t<GroupingInfo/>\n</SwitchContainer>")) << saved;
}

TEST_F(ContainerHandlersTest, GroupingsAndBehavioursComeBackInTheOrderOfTheStoredBytes)
{
    auto container = NewContainer<IZSwitchContainer>(ZObjectType_SwitchContainer);
    // "Up" sorts before "Down" by stored bytes, after it by the map's halves.
    auto up = NewSwitch(GUID{0x00000200}, L"Up");
    auto down = NewSwitch(GUID{0x00000002}, L"Down");
    container->AssignChild(down->GetGuid(), L"Down", kLowGuid, L"Low");
    container->AssignChild(up->GetGuid(), L"Up", kLowGuid, L"Low");
    container->AssignChild(up->GetGuid(), L"Up", kHighGuid, L"High");
    // A switch that no longer exists is left out.
    container->AssignChild(GUID{0x0BAD}, L"Gone", kHighGuid, L"High");

    const std::string saved = ExpectStable("SwitchContainer", container.Get());
    const std::size_t high = saved.find("<GroupingBehavior>\n\t\t\t\t<ItemRef Name=\"High\"");
    const std::size_t low = saved.find("<GroupingBehavior>\n\t\t\t\t<ItemRef Name=\"Low\"");
    ASSERT_NE(std::string::npos, high) << saved;
    ASSERT_NE(std::string::npos, low) << saved;
    EXPECT_LT(high, low) << saved;
    EXPECT_LT(saved.find("<SwitchRef Name=\"Up\""), saved.find("<SwitchRef Name=\"Down\"")) << saved;
    EXPECT_EQ(std::string::npos, saved.find("Gone")) << saved;
    EXPECT_NE(std::string::npos,
              saved.find("<SwitchRef Name=\"Up\" ID=\"{00000200-0000-0000-0000-000000000000}\"/>\n\t\t\t\t<ItemList>\n"
                         "\t\t\t\t\t<ItemRef Name=\"Low\" ID=\"{00000001-0000-0000-0000-000000000000}\"/>\n"
                         "\t\t\t\t\t<ItemRef Name=\"High\""))
        << saved;
    EXPECT_EQ("", LogIds());
    up->Delete();
    down->Delete();
}

TEST_F(ContainerHandlersTest, GroupingInfoReading)
{
    auto down = NewSwitch(GUID{0x00000002}, L"Down");
    const std::string grouping = "<GroupingList><Grouping><SwitchRef Name=\"Down\" "
                                 "ID=\"{00000002-0000-0000-0000-000000000000}\"/><ItemList>" +
                                 std::string(kLowRef) + kGhostRef + "</ItemList></Grouping></GroupingList>";
    const std::string behaviors = std::string("<GroupingBehaviorList><GroupingBehavior>") + kLowRef +
                                  "<PropertyList><Property Name=\"OverrideColor\" Type=\"bool\" Value=\"True\"/>"
                                  "</PropertyList></GroupingBehavior><GroupingBehavior>" +
                                  kGhostRef +
                                  "<PropertyList><Property Name=\"OverrideColor\" Type=\"bool\" Value=\"True\"/>"
                                  "</PropertyList></GroupingBehavior></GroupingBehaviorList>";
    const struct
    {
        std::string content;
        const char* assignments;
        bool bLowBehavior;
        const char* log;
    } cases[] = {
        {"<GroupingInfo/><Comment>n</Comment>", "", false, ""},
        {"<GroupingInfo>" + grouping + "</GroupingInfo>", "Down:Low;", false, "SwitchContMissingChildInSwitch;"},
        {"<GroupingInfo>" + behaviors + "</GroupingInfo>", "", true, "SwitchContAssocForMissingChild;"},
        {"<GroupingInfo>" + behaviors + grouping + "</GroupingInfo>", "Down:Low;", true,
         "SwitchContAssocForMissingChild;SwitchContMissingChildInSwitch;"},
        // An empty grouping list is an empty list: the rest still loads.
        {"<GroupingInfo><GroupingList/></GroupingInfo><Comment>n</Comment>", "", false, ""},
        {"<GroupingInfo><GroupingBehaviorList></GroupingBehaviorList><GroupingList/></GroupingInfo>", "", false, ""},
        {"<GroupingInfo><Other/>" + grouping + "</GroupingInfo>", "Down:Low;", false,
         "UnloadedListElement;SwitchContMissingChildInSwitch;"},
    };
    for (const auto& each : cases)
    {
        m_log.m_entries.clear();
        // Loaded into a container whose children are there; the behaviour takes properties it
        // does not declare (no class declarations are loaded here).
        auto container = NewContainer<IZSwitchContainer>(ZObjectType_SwitchContainer);
        const CSmartPtr<IZObject> behavior = container->GetChildAssoc(kLowGuid, L"Low");
        ASSERT_TRUE(behavior);
        behavior->PushStateFlags(IPropertySet::State_CreateOnDemand);
        htest::MemoryDocument doc("<SwitchContainer Name=\"C\" ID=\"{000000C0-0000-0000-0000-000000000000}\">" +
                                  each.content + "</SwitchContainer>");
        EXPECT_EQ(PersistResult::Ok, Handler("SwitchContainer").Load(container.Get(), &doc)) << each.content;
        behavior->PopStateFlags(IPropertySet::State_CreateOnDemand);
        EXPECT_EQ(each.assignments, Assignments(*container)) << each.content;
        za::Variant value;
        EXPECT_EQ(each.bLowBehavior, behavior->GetValue(PropertyDescriptor(GUID{}, ROString("OverrideColor")), value))
            << each.content;
        EXPECT_EQ(each.log, LogIds()) << each.content;
        if (each.content.find("Comment") != std::string::npos)
        {
            EXPECT_EQ(CStdStr<wchar_t>(L"n"), container->GetNotes()) << each.content;
        }
        if (each.bLowBehavior)
        {
            const std::string saved = Save("SwitchContainer", container.Get());
            EXPECT_NE(std::string::npos,
                      saved.find("<ItemRef Name=\"Low\" ID=\"{00000001-0000-0000-0000-000000000000}\"/>"
                                 "\n\t\t\t\t<PropertyList>\n\t\t\t\t\t<Property Name=\"OverrideColor\""))
                << saved;
        }
        container->Delete();
    }
    down->Delete();
}

TEST_F(ContainerHandlersTest, GroupingInfoNeedsThePropertyListHandlerAndFailsWithIt)
{
    auto container = NewContainer<IZSwitchContainer>(ZObjectType_SwitchContainer);
    IPersistHandler& properties = Handler("PropertyList");
    m_scope.Registry().UnregisterHandler(&properties);
    PersistResult result = PersistResult::Ok;
    SaveWith(Handler("SwitchContainer"), container.Get(), result);
    EXPECT_EQ(PersistResult::NotSupported, result);
    Load("SwitchContainer",
         ContainerXml("SwitchContainer", std::string("<GroupingInfo><GroupingBehaviorList><GroupingBehavior>") +
                                             kLowRef + "</GroupingBehavior></GroupingBehaviorList></GroupingInfo>"),
         PersistResult::NotSupported);

    // A property list that cannot be written fails the container's save with its result.
    struct FailingProperties : PropertyListPersistHandler
    {
        PersistResult SaveAttributes(IPersistable*, IZorrinDocumentWriter* in_pWriter) override
        {
            in_pWriter->GetXmlWriter()->WriteStartElement("PropertyList", za::XmlElementType_List);
            return PersistResult::UnknownElement;
        }
    };
    m_scope.Add(new FailingProperties());
    SaveWith(Handler("SwitchContainer"), container.Get(), result);
    EXPECT_EQ(PersistResult::UnknownElement, result);
    container->Delete();
}

TEST_F(ContainerHandlersTest, BlendTracksAndAssociationsComeBackTheSame)
{
    auto container = NewContainer<IZLayerContainer>(ZObjectType_BlendContainer);
    EXPECT_EQ(std::string::npos, Save("BlendContainer", container.Get()).find("BlendTrackList"));
    auto first = otest::NewObject<IZLayer>(ZObjectType_BlendTrack, GUID{0xD1});
    first->SetName(L"First");
    first->SetNotes(L"not written");
    auto second = otest::NewObject<IZLayer>(ZObjectType_BlendTrack, GUID{0xD2});
    second->SetName(L"Second");
    container->AddLayer(0, first.Get());
    container->AddLayer(1, second.Get());
    CSmartPtr<IZLayerAssoc> low;
    first->CreateAssoc(low, L"Low", kLowGuid);
    CSmartPtr<IZLayerAssoc> high;
    first->CreateAssoc(high, L"High", kHighGuid);
    ASSERT_TRUE(low && high);
    high->SetBoxInfoValid(false);
    low->SetEdgePos(IZLayerAssoc::Edge_Left, 10);
    low->SetEdgePos(IZLayerAssoc::Edge_Right, 60.25);
    low->SetEdgeMode(IZLayerAssoc::Edge_Left, IZLayerAssoc::EdgeMode_Manual);
    low->SetFadingPos(IZLayerAssoc::Edge_Left, 20.5);
    low->SetFadingSegmentShape(IZLayerAssoc::Edge_Left, 7);
    low->SetEdgeMode(IZLayerAssoc::Edge_Right, IZLayerAssoc::EdgeMode_Automatic);
    low->SetFadingSegmentShape(IZLayerAssoc::Edge_Right, 6);

    const std::string saved = ExpectStable("BlendContainer", container.Get());
    EXPECT_LT(saved.find("</ChildrenList>"), saved.find("<BlendTrackList>")) << saved;
    EXPECT_LT(saved.find("Name=\"First\""), saved.find("Name=\"Second\"")) << saved;
    EXPECT_EQ(std::string::npos, saved.find("not written")) << saved;
    EXPECT_NE(std::string::npos,
              saved.find("<CrossfadingInfo>\n\t\t\t\t\t\t<LeftEdgePos>10</LeftEdgePos>\n"
                         "\t\t\t\t\t\t<LeftFadingMode>Manual</LeftFadingMode>\n"
                         "\t\t\t\t\t\t<LeftFadingSegmentShape>Exp1</LeftFadingSegmentShape>\n"
                         "\t\t\t\t\t\t<LeftFadingPos>20.5</LeftFadingPos>\n"
                         "\t\t\t\t\t\t<RightEdgePos>60.25</RightEdgePos>\n"
                         "\t\t\t\t\t\t<RightFadingMode>Automatic</RightFadingMode>\n"
                         "\t\t\t\t\t</CrossfadingInfo>"))
        << saved;
    EXPECT_NE(std::string::npos,
              saved.find("<ItemRef Name=\"High\" ID=\"{00000100-0000-0000-0000-000000000000}\"/>\n"
                         "\t\t\t\t</BlendTrackAssoc>"))
        << saved;
    EXPECT_EQ("", LogIds());
}

TEST_F(ContainerHandlersTest, CrossfadingInfoReading)
{
    const auto track = [](const std::string& in_assoc) {
        return "<BlendTrack Name=\"T\" ID=\"{000000D1-0000-0000-0000-000000000000}\"><BlendTrackAssocList>"
               "<BlendTrackAssoc>" +
               std::string(kLowRef) + in_assoc + "</BlendTrackAssoc></BlendTrackAssocList></BlendTrack>";
    };
    const auto info = [&](const std::string& in_left, const std::string& in_right) {
        return track("<CrossfadingInfo>" + in_left + in_right + "</CrossfadingInfo>");
    };
    const std::string right = "<RightEdgePos>50</RightEdgePos><RightFadingMode>None</RightFadingMode>";
    const struct
    {
        std::string xml;
        // "edge mode shape fading" per edge; "none" without crossfading information.
        const char* edges;
    } cases[] = {
        {track(""), "none"},
        // Without shape elements both shapes are SCurve.
        {info("<LeftEdgePos>1.5</LeftEdgePos><LeftFadingMode>Automatic</LeftFadingMode>", right),
         "1.5 1 6 0 | 50 0 6 0"},
        // A fading position is read whatever the mode.
        {info("<LeftEdgePos>0</LeftEdgePos><LeftFadingMode>None</LeftFadingMode>"
              "<LeftFadingSegmentShape>Log2</LeftFadingSegmentShape><LeftFadingPos>5</LeftFadingPos>",
              right),
         "0 0 1 5 | 50 0 6 0"},
        // The values always written are taken by position; unknown texts read as None and Linear.
        {info("<a>0</a><b>Manual</b><LeftFadingSegmentShape>Nonsense</LeftFadingSegmentShape>",
              "<c>50</c><d>Bogus</d><RightFadingSegmentShape>Constant</RightFadingSegmentShape>"
              "<RightFadingPos>40</RightFadingPos>"),
         "0 2 4 0 | 50 0 5 40"},
        {info("<LeftEdgePos>0</LeftEdgePos><LeftFadingMode></LeftFadingMode>", right), "failed"},
        {info("<LeftEdgePos>left</LeftEdgePos><LeftFadingMode>None</LeftFadingMode>", right), "failed"},
        {info("<LeftEdgePos>0</LeftEdgePos><LeftFadingMode>None</LeftFadingMode>",
              "<RightEdgePos>50</RightEdgePos><RightFadingMode>None</RightFadingMode>"
              "<RightFadingPos>+1</RightFadingPos>"),
         "failed"},
    };
    for (const auto& each : cases)
    {
        htest::MemoryDocument doc(each.xml);
        CSmartPtr<IPersistable> loaded;
        const PersistResult result = PersistXml::CreateAndLoad(Handler("BlendTrack"), &doc, 0, loaded);
        std::string edges = "failed";
        if (auto* pLayer = dynamic_cast<IZLayer*>(loaded.Get()))
        {
            std::vector<CSmartPtr<IZLayerAssoc>> assocs;
            pLayer->GetAssocs(assocs);
            ASSERT_EQ(1u, assocs.size()) << each.xml;
            const IZLayerAssoc& assoc = *assocs[0];
            edges = assoc.IsBoxInfoValid() ? "" : "none";
            for (std::int32_t edge = 0; assoc.IsBoxInfoValid() && edge < 2; ++edge)
            {
                char text[80];
                std::snprintf(text, sizeof(text), "%s%g %d %d %g", edge ? " | " : "", assoc.GetEdgePos(edge),
                              assoc.GetEdgeMode(edge), assoc.GetFadingSegmentShape(edge), assoc.GetFadingPos(edge));
                edges += text;
            }
        }
        EXPECT_EQ(std::string(each.edges) == "failed", IsPersistFailure(result)) << each.xml;
        EXPECT_EQ(each.edges, edges) << each.xml;
        DeleteLoaded(loaded);
    }
}

TEST_F(ContainerHandlersTest, AssociationsPastTheLimitAreDroppedWithTheirCrossfadingAndLoadingGoesOn)
{
    std::string xml = "<BlendTrack Name=\"T\" ID=\"{000000D1-0000-0000-0000-000000000000}\"><BlendTrackAssocList>";
    const std::string crossfading = "<CrossfadingInfo><LeftEdgePos>0</LeftEdgePos><LeftFadingMode>None"
                                    "</LeftFadingMode><RightEdgePos>1</RightEdgePos><RightFadingMode>None"
                                    "</RightFadingMode></CrossfadingInfo>";
    for (int i = 0; i < 130; ++i)
    {
        char ref[120];
        std::snprintf(ref, sizeof(ref), "<ItemRef Name=\"S%d\" ID=\"{%08X-0000-0000-0000-000000000000}\"/>", i,
                      0x1000 + i);
        xml += std::string("<BlendTrackAssoc>") + ref + (i % 2 ? "" : crossfading) + "</BlendTrackAssoc>";
    }
    xml += "</BlendTrackAssocList><Comment>n</Comment></BlendTrack>";
    const CSmartPtr<IPersistable> loaded = Load("BlendTrack", xml);
    auto* pLayer = dynamic_cast<IZLayer*>(loaded.Get());
    ASSERT_NE(nullptr, pLayer);
    std::vector<CSmartPtr<IZLayerAssoc>> assocs;
    pLayer->GetAssocs(assocs);
    ASSERT_EQ(128u, assocs.size());
    EXPECT_EQ(CStdStr<wchar_t>(L"S127"), assocs.back()->GetChildName());
    EXPECT_EQ(CStdStr<wchar_t>(L"n"), pLayer->GetNotes());
    ASSERT_EQ(2u, m_log.m_entries.size());
    EXPECT_EQ(0u, m_log.m_entries[0].rfind("LayerTooManyAssocs|", 0)) << m_log.m_entries[0];
    EXPECT_NE(std::string::npos, m_log.m_entries[0].find("|S128")) << m_log.m_entries[0];
    EXPECT_NE(std::string::npos, m_log.m_entries[1].find("|S129")) << m_log.m_entries[1];
    DeleteLoaded(loaded);
}

TEST_F(ContainerHandlersTest, BlendTracksLoadInDocumentOrder)
{
    std::string tracks = "<BlendTrackList>";
    for (const auto& [name, digit] : {std::pair{"Zeta", "3"}, std::pair{"Alpha", "1"}, std::pair{"Mid", "2"}})
        tracks += std::string("<BlendTrack Name=\"") + name + "\" ID=\"{000000D" + digit +
                  "-0000-0000-0000-000000000000}\"/>";
    tracks += "<Other/></BlendTrackList><Comment>n</Comment>";
    const CSmartPtr<IPersistable> loaded = Load("BlendContainer", ContainerXml("BlendContainer", tracks));
    auto* pContainer = dynamic_cast<IZLayerContainer*>(loaded.Get());
    ASSERT_NE(nullptr, pContainer);
    std::vector<CSmartPtr<IZLayer>> layers;
    pContainer->GetLayers(layers);
    std::string names;
    for (const CSmartPtr<IZLayer>& layer : layers)
        names += htest::Narrow(layer->GetName()) + ";";
    EXPECT_EQ("Zeta;Alpha;Mid;", names);
    EXPECT_EQ("UnloadedListElement;", LogIds());
    DeleteLoaded(loaded);
}

TEST_F(ContainerHandlersTest, OwnListsNeedTheirContainer)
{
    auto sound = otest::NewObject<IZObject>(ZObjectType_Sound, GUID{0x5});
    for (const char* handler : {"RandomSequenceContainer", "SwitchContainer", "BlendContainer"})
    {
        PersistResult result = PersistResult::Ok;
        SaveWith(Handler(handler), sound.Get(), result);
        EXPECT_EQ(PersistResult::InvalidObject, result) << handler;
    }
    PersistResult result = PersistResult::Ok;
    SaveWith(Handler("BlendTrack"), sound.Get(), result);
    EXPECT_EQ(PersistResult::InvalidObject, result);
    sound->Delete();
}
