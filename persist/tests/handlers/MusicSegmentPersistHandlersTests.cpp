#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/data/IXmlWriter.h"
#include "common/ObjectHandlerTestSupport.h"
#include "core/objectmodel/DefaultValueSets.h"
#include "core/objectmodel/KernelSeam.h"
#include "core/objectmodel/ObjectTypeTable.h"
#include "core/objectmodel/PlainPropertySet.h"
#include "core/objectmodel/IMusicStingerAware.h"
#include "core/objectmodel/IMusicTransitionAware.h"
#include "core/objects/music/IZMusicClipBase.h"
#include "core/objects/music/IZMusicCue.h"
#include "core/objects/music/IZMusicPlaylistItem.h"
#include "core/objects/music/IZMusicRndSeqContainer.h"
#include "core/objects/music/IZMusicSegment.h"
#include "core/objects/music/IZMusicStinger.h"
#include "core/objects/music/IZMusicTrack.h"
#include "core/objects/music/IZMusicTrackSequence.h"
#include "core/objects/music/IZMusicTransition.h"
#include "persist/handlers/AudioFileSourcePersistHandler.h"
#include "persist/handlers/MusicClipEventPersistHandler.h"
#include "persist/handlers/MusicClipPersistHandler.h"
#include "persist/handlers/MusicCuePersistHandler.h"
#include "persist/handlers/MusicFadePersistHandler.h"
#include "persist/handlers/MusicPlaylistItemPersistHandler.h"
#include "persist/handlers/MusicRndSeqContainerPersistHandler.h"
#include "persist/handlers/MusicSegmentPersistHandler.h"
#include "persist/handlers/MusicStingerListPersistHandler.h"
#include "persist/handlers/MusicStingerPersistHandler.h"
#include "persist/handlers/MusicSwitchContainerPersistHandler.h"
#include "persist/handlers/MusicTrackPersistHandler.h"
#include "persist/handlers/MusicTrackSequencePersistHandler.h"
#include "persist/handlers/MusicTransitionListPersistHandler.h"
#include "persist/handlers/MusicTransitionPersistHandler.h"
#include "persist/service/IZorrinDocumentWriter.h"

namespace
{
const GUID kVerseSegment{0xA00};

// A cue handler whose save fails after its start tag.
class FailingCueHandler final : public ElementPersistHandler
{
public:
    const char* GetElementName() const override { return "MusicCue"; }
    PersistResult Save(IPersistable*, IZorrinDocumentWriter* in_pWriter) override
    {
        in_pWriter->GetXmlWriter()->WriteStartElement("MusicCue", za::XmlElementType_Members);
        return PersistResult::Failed;
    }
};

std::string GuidText(unsigned in_value)
{
    char text[64];
    std::snprintf(text, sizeof text, "{%08X-0000-0000-0000-000000000000}", in_value);
    return text;
}

// An object element with the GUID 0x<in_id>, holding the content.
std::string ObjectElement(const char* in_szName, unsigned in_id, const std::string& in_content = {})
{
    return std::string("<") + in_szName + " Name=\"N" + std::to_string(in_id) + "\" ID=\"" + GuidText(in_id) + "\">" +
           in_content + "</" + in_szName + ">";
}

// The cue class's two properties and the playlist item's kind, as the class descriptions give them,
// so that they are stored and read back (a segment repairs a missing entry or exit cue when loaded).
class CueClassDefaults final : public IDefaultValueSets
{
public:
    CueClassDefaults()
    {
        m_set.Attach(new PlainPropertySet<1>());
        m_set->PushStateFlags(IPropertySet::State_CreateOnDemand);
        m_set->SetValue(PropertyDescriptor(GUID{}, ROString("CueType")), za::Variant(std::int16_t(0)));
        m_set->SetValue(PropertyDescriptor(GUID{}, ROString("TimeMs")), za::Variant(0.0));
        m_set->PopStateFlags(IPropertySet::State_CreateOnDemand);
        m_itemSet.Attach(new PlainPropertySet<1>());
        m_itemSet->PushStateFlags(IPropertySet::State_CreateOnDemand);
        m_itemSet->SetValue(PropertyDescriptor(GUID{}, ROString("PlaylistItemType")), za::Variant(std::int16_t(0)));
        m_itemSet->PopStateFlags(IPropertySet::State_CreateOnDemand);
    }
    void FindDefaultSets(std::uint32_t in_classId, CSmartPtr<IPropertySet>& out_project,
                         CSmartPtr<IPropertySet>& out_declared) const override
    {
        if (in_classId == GetZObjectTypeInfo(ZObjectType_MusicCue)->ClassId())
            out_project = out_declared = m_set.Get();
        else if (in_classId == GetZObjectTypeInfo(ZObjectType_MusicPlaylistItem)->ClassId())
            out_project = out_declared = m_itemSet.Get();
    }

private:
    CSmartPtr<PlainPropertySet<1>> m_set;
    CSmartPtr<PlainPropertySet<1>> m_itemSet;
    KernelSeam<IDefaultValueSets>::Scoped m_slot{*this};
};

class MusicSegmentHandlersTest : public otest::ObjectHandlersTest
{
protected:
    MusicSegmentHandlersTest()
    {
        UseClasses({L"MusicSegment", L"MusicCue", L"MusicTrack", L"MusicTrackSequence", L"MusicClip", L"MusicEventCue",
                    L"AudioFileSource", L"MusicStinger", L"MusicTransition", L"MusicFade", L"MusicSwitchContainer",
                    L"MusicPlaylistContainer", L"MusicPlaylistItem"});
        m_scope.Add(new MusicSegmentPersistHandler());
        m_scope.Add(new MusicCuePersistHandler());
        m_scope.Add(new MusicTrackPersistHandler());
        m_scope.Add(new MusicTrackSequencePersistHandler());
        m_scope.Add(new MusicClipPersistHandler());
        m_scope.Add(new MusicClipEventPersistHandler());
        m_scope.Add(new AudioFileSourcePersistHandler());
        m_scope.Add(new MusicStingerListPersistHandler());
        m_scope.Add(new MusicStingerPersistHandler());
        m_scope.Add(new MusicTransitionListPersistHandler());
        m_scope.Add(new MusicTransitionPersistHandler());
        m_scope.Add(new MusicFadePersistHandler());
        m_scope.Add(new MusicSwitchContainerPersistHandler());
        m_scope.Add(new MusicRndSeqContainerPersistHandler());
        m_scope.Add(new MusicPlaylistItemPersistHandler());
    }

    // A segment without cues (a new one comes with an entry and an exit cue).
    static CSmartPtr<IZMusicSegment> NewBareSegment()
    {
        auto segment = otest::NewObject<IZMusicSegment>(ZObjectType_MusicSegment, kVerseSegment);
        segment->SetName(L"Verse");
        while (!segment->GetCues().empty())
            segment->RemoveCue(segment->GetCues().back().Get());
        return segment;
    }
    static CSmartPtr<IZMusicCue> AddCue(IZMusicSegment& io_segment, unsigned in_id, const wchar_t* in_szName,
                                        std::int16_t in_type, double in_ms)
    {
        auto cue = otest::NewObject<IZMusicCue>(ZObjectType_MusicCue, GUID{in_id});
        cue->SetName(in_szName);
        cue->SetCueType(in_type);
        cue->SetTime(in_ms);
        io_segment.InsertCue(cue, static_cast<std::uint32_t>(-1));
        return cue;
    }
    CSmartPtr<IZMusicSegment> LoadSegment(const std::string& in_xml)
    {
        const CSmartPtr<IPersistable> loaded = Load("MusicSegment", in_xml);
        return CSmartPtr<IZMusicSegment>(dynamic_cast<IZMusicSegment*>(loaded.Get()));
    }
    // The GUIDs of the cues, in the segment's order, as their numbers.
    static std::vector<unsigned> CueIds(const IZMusicSegment& in_segment)
    {
        std::vector<unsigned> ids;
        for (const CSmartPtr<IZMusicCue>& cue : in_segment.GetCues())
            ids.push_back(cue->GetGuid().Data1);
        return ids;
    }
    std::vector<std::string> Dropped() const
    {
        std::vector<std::string> dropped;
        for (const std::string& entry : m_log.m_entries)
            if (entry.rfind("UnloadedListElement|", 0) == 0)
                dropped.push_back(entry.substr(0, entry.rfind('|')));
        return dropped;
    }

    CueClassDefaults m_cueClass;
};
} // namespace

TEST_F(MusicSegmentHandlersTest, CuesAreWrittenLastInTheSegmentsOrderAndLoadInIt)
{
    auto segment = NewBareSegment();
    // Not by time: the list keeps the segment's own order.
    AddCue(*segment, 0xB03, L"Exit", IZMusicCue::CueType_Exit, 4000)->SetNotes(L"last bar");
    AddCue(*segment, 0xB01, L"Entry", IZMusicCue::CueType_Entry, 0);
    AddCue(*segment, 0xB02, L"Drop", IZMusicCue::CueType_Custom, 2000);
    auto stinger = otest::NewObject<IZMusicStinger>(ZObjectType_MusicStinger, GUID{0xC01});
    stinger->SetName(L"Hit");
    segment->GetMusicStingerAware()->AddStinger(stinger.Get(), static_cast<std::uint32_t>(-1));

    const std::string saved = ExpectStable("MusicSegment", segment.Get());
    EXPECT_NE(std::string::npos, saved.find("<Comment>last bar</Comment>")) << saved;
    const std::size_t list = saved.find("<CueList>");
    ASSERT_NE(std::string::npos, list) << saved;
    EXPECT_LT(saved.find("</StingerList>"), list) << saved;
    EXPECT_NE(std::string::npos, saved.find("</CueList>\n</MusicSegment>")) << "the cues come last: " << saved;

    auto loaded = LoadSegment(saved);
    ASSERT_TRUE(loaded);
    EXPECT_EQ((std::vector<unsigned>{0xB03, 0xB01, 0xB02}), CueIds(*loaded));
    EXPECT_EQ(loaded.Get(), loaded->GetCues()[2]->GetSegment());
    EXPECT_EQ(IZMusicCue::CueType_Custom, loaded->GetCues()[2]->GetCueType());
    EXPECT_EQ(4000.0, loaded->GetCues()[0]->GetTime());
    std::vector<CSmartPtr<IZMusicStinger>> stingers;
    loaded->GetMusicStingerAware()->GetStingers(stingers);
    EXPECT_EQ(1u, stingers.size());
    loaded->Delete();
}

TEST_F(MusicSegmentHandlersTest, NoCueListWithoutCuesAndAnEmptyOneLoadsNothing)
{
    auto segment = NewBareSegment();
    const std::string bare = Save("MusicSegment", segment.Get());
    EXPECT_EQ(std::string::npos, bare.find("CueList")) << bare;
    segment->Delete();

    for (const char* list : {"<CueList/>", "<CueList></CueList>", "<CueList>\n\t</CueList>"})
    {
        SCOPED_TRACE(list);
        auto loaded = LoadSegment(ObjectElement("MusicSegment", 0xA01, std::string(list) + "<Comment>after</Comment>"));
        ASSERT_TRUE(loaded);
        // Only the entry and exit cues that a segment without them gets when it is loaded.
        ASSERT_EQ(2u, loaded->GetCues().size());
        EXPECT_EQ(L"", loaded->GetCues()[0]->GetName());
        EXPECT_EQ(L"", loaded->GetCues()[1]->GetName());
        EXPECT_EQ(L"after", loaded->GetNotes()) << "the reader stands on the segment's next child";
        loaded->Delete();
    }
}

TEST_F(MusicSegmentHandlersTest, AFailedCueIsDroppedAndLoggedAndLaterCuesTakeItsPlace)
{
    const std::string kExitType = "<PropertyList><Property Name=\"CueType\" Type=\"int16\" Value=\"1\"/></PropertyList>";
    const std::string cues = ObjectElement("MusicCue", 0xB01) + ObjectElement("MusicCue", 0xB02, "<Bogus/>") +
                             ObjectElement("MusicCue", 0xB03) + ObjectElement("MusicCue", 0xB04, "<PropertyList><Property/></PropertyList>") +
                             ObjectElement("MusicCue", 0xB05, kExitType);
    auto loaded = LoadSegment(ObjectElement("MusicSegment", 0xA01, "<CueList>" + cues + "</CueList><Comment>end</Comment>"));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(L"end", loaded->GetNotes());
    EXPECT_EQ((std::vector<unsigned>{0xB01, 0xB03, 0xB05}), CueIds(*loaded));
    EXPECT_EQ((std::vector<std::string>{"UnloadedListElement|CueList|MusicCue", "UnloadedListElement|CueList|MusicCue"}),
              Dropped());
    loaded->Delete();

    // A cue element nothing reads fails the segment; a cue list on another object is refused.
    {
        htest::HandlerScope scope;
        scope.AddFactory(L"MusicSegment", &m_classes);
        scope.Add(new MusicSegmentPersistHandler());
        htest::MemoryDocument doc(ObjectElement("MusicSegment", 0xA02, "<CueList>" + ObjectElement("MusicCue", 0xB06) + "</CueList>"));
        CSmartPtr<IPersistable> unread;
        EXPECT_EQ(PersistResult::UnknownElement,
                  PersistXml::CreateAndLoad(*scope.Registry().FindHandler(ROString("MusicSegment")), &doc, 0, unread));
        if (auto* pUnread = dynamic_cast<IZObject*>(unread.Get()))
            pUnread->Delete();
    }
    auto fade = otest::NewObject<IZObject>(ZObjectType_MusicFade, GUID{0xF00});
    htest::MemoryWriter writer;
    EXPECT_EQ(PersistResult::InvalidObject, Handler("MusicSegment").SaveChildElement(L"CueList", fade.Get(), &writer));
    fade->Delete();
}

TEST_F(MusicSegmentHandlersTest, ACueWhoseSaveFailsFailsTheSegment)
{
    auto segment = NewBareSegment();
    AddCue(*segment, 0xB01, L"Entry", IZMusicCue::CueType_Entry, 0);
    htest::HandlerScope scope;
    auto& handler = scope.Add(new MusicSegmentPersistHandler());
    scope.Add(new FailingCueHandler());
    PersistResult result = PersistResult::Ok;
    SaveWith(handler, segment.Get(), result);
    EXPECT_EQ(PersistResult::Failed, result);
    segment->Delete();
}

// Music switch container > segment (cues, stingers) > tracks (sources, transitions) > sub-tracks >
// clips and event cues, beside a playlist container with its own segments and a nested playlist:
// saved, loaded and saved again, it is the same and the schema takes it.
TEST_F(MusicSegmentHandlersTest, AWholeMusicHierarchyComesBackByteIdentical)
{
    auto container = otest::NewObject<IZObject>(ZObjectType_MusicSwitchContainer, GUID{0x900});
    container->SetName(L"Score");
    auto segment = otest::NewObject<IZMusicSegment>(ZObjectType_MusicSegment, kVerseSegment);
    segment->SetName(L"Verse");
    ASSERT_EQ(2u, segment->GetCues().size()) << "entry and exit cues";
    AddCue(*segment, 0xB01, L"Drop", IZMusicCue::CueType_Custom, 500);
    ASSERT_TRUE(container->AddChild(segment.Get()));

    auto stinger = otest::NewObject<IZMusicStinger>(ZObjectType_MusicStinger, GUID{0xC01});
    stinger->SetName(L"Hit");
    stinger->SetTrigger(GUID{0xC10}, L"Boom", GUID{});
    stinger->SetSegment(GUID{0xC12}, L"Sting", GUID{0xC11});
    segment->GetMusicStingerAware()->AddStinger(stinger.Get(), static_cast<std::uint32_t>(-1));

    for (unsigned t = 0; t < 2; ++t)
    {
        auto track = otest::NewObject<IZMusicTrack>(ZObjectType_MusicTrack, GUID{0xD00 + 0x10 * t});
        track->SetName(t == 0 ? L"Drums" : L"Bass");
        auto source = otest::NewObject<IZObject>(ZObjectType_AudioFileSource, GUID{0xD01 + 0x10 * t});
        source->SetName(t == 0 ? L"Kick" : L"Low");
        ASSERT_TRUE(track->AddChild(source.Get()));
        auto sequence = track->GetSequences()[0];
        for (unsigned c = 0; c < 2; ++c)
        {
            auto clip = otest::NewObject<IZMusicClipBase>(ZObjectType_MusicClip, GUID{0xD02 + 0x10 * t + c});
            clip->SetSourceID(source->GetGuid());
            sequence->InsertItem(clip, static_cast<std::uint32_t>(-1));
        }
        auto eventCue = otest::NewObject<IZMusicClipBase>(ZObjectType_MusicEventCue, GUID{0xD05 + 0x10 * t});
        eventCue->SetName(L"Cue");
        sequence->InsertItem(eventCue, static_cast<std::uint32_t>(-1));
        track->CreateSequence();

        auto root = otest::NewObject<IZObject>(ZObjectType_MusicTransition, GUID{0xE00 + 0x10 * t});
        root->SetName(L"Root");
        auto rule = otest::NewObject<IZObject>(ZObjectType_MusicTransition, GUID{0xE01 + 0x10 * t});
        rule->SetName(L"Rule");
        auto* pRule = dynamic_cast<IZMusicTransition*>(rule.Get());
        pRule->SetTransitionObject(kVerseSegment, L"Verse", GUID{0xC11});
        pRule->CreateFade(IZMusicTransition::FadeType_SourceFadeOut);
        pRule->CreateFade(IZMusicTransition::FadeType_DestinationFadeIn);
        ASSERT_TRUE(root->AddChild(rule.Get()));
        dynamic_cast<IMusicTransitionAware*>(track.Get())->SetTransitionRoot(root.Get());
        ASSERT_TRUE(segment->AddChild(track.Get()));
    }

    auto playlist = otest::NewObject<IZMusicRndSeqContainer>(ZObjectType_MusicPlaylistContainer, GUID{0x910});
    playlist->SetName(L"Suite");
    ASSERT_TRUE(container->AddChild(playlist.Get()));
    std::vector<CSmartPtr<IZObject>> parts;
    for (unsigned p = 0; p < 2; ++p)
    {
        parts.push_back(otest::NewObject<IZObject>(ZObjectType_MusicSegment, GUID{0x911 + p}));
        parts.back()->SetName(p == 0 ? L"Theme" : L"Bridge");
        ASSERT_TRUE(playlist->AddChild(parts.back().Get()));
    }
    // Root group > (Bridge, group > (Theme, group > (Bridge)), Theme).
    const auto item = [](IZObject* in_pParent, unsigned in_id, const IZObject* in_pSegment) {
        auto made = otest::NewObject<IZObject>(ZObjectType_MusicPlaylistItem, GUID{in_id});
        made->SetValue(PropertyDescriptor(GUID{}, ROString("PlaylistItemType")),
                       za::Variant(std::int16_t(in_pSegment != nullptr ? 1 : 0)));
        if (in_pSegment != nullptr)
            dynamic_cast<IZMusicPlaylistItem*>(made.Get())->SetSegment(in_pSegment->GetGuid(), in_pSegment->GetName());
        if (in_pParent != nullptr)
        {
            EXPECT_TRUE(in_pParent->AddChild(made.Get()));
        }
        return made;
    };
    auto playlistRoot = item(nullptr, 0x920, nullptr);
    playlist->SetPlaylistRoot(playlistRoot.Get());
    item(playlistRoot.Get(), 0x921, parts[1].Get());
    auto group = item(playlistRoot.Get(), 0x922, nullptr);
    item(group.Get(), 0x923, parts[0].Get());
    item(item(group.Get(), 0x924, nullptr).Get(), 0x925, parts[1].Get());
    item(playlistRoot.Get(), 0x926, parts[0].Get());

    const std::string saved = ExpectStable("MusicSwitchContainer", container.Get());
    for (const std::string& entry : m_log.m_entries)
        EXPECT_NE(0u, entry.rfind("MusicPlaylist", 0)) << "no playlist repaired: " << entry;
    std::size_t segmentRefs = 0;
    for (std::size_t at = saved.find("<SegmentRef Name=\"Theme\""); at != std::string::npos;
         at = saved.find("<SegmentRef Name=\"Theme\"", at + 1))
        ++segmentRefs;
    EXPECT_EQ(2u, segmentRefs) << saved;
    for (const char* part : {"<Playlist>", "<CueList>", "<StingerList>", "<SequenceList>", "<ClipList>", "<MusicEventCue", "<TransitionList>",
                             "<SourceFadeOut>", "<DestinationFadeIn>", "<AudioSourceRef"})
        EXPECT_NE(std::string::npos, saved.find(part)) << part << " in " << saved;
}
