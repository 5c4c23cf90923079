#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "base/data/IXmlWriter.h"
#include "common/ObjectHandlerTestSupport.h"
#include "core/objects/media/IAudioSourceBase.h"
#include "core/objects/music/IZMusicClip.h"
#include "core/objects/music/IZMusicClipMidi.h"
#include "core/objects/music/IZMusicTrack.h"
#include "core/objects/music/IZMusicTrackSequence.h"
#include "persist/handlers/AudioFileSourcePersistHandler.h"
#include "persist/handlers/MidiFileSourcePersistHandler.h"
#include "persist/handlers/MusicClipEventPersistHandler.h"
#include "persist/handlers/MusicClipMidiPersistHandler.h"
#include "persist/handlers/MusicClipPersistHandler.h"
#include "persist/handlers/MusicFadePersistHandler.h"
#include "persist/handlers/MusicTrackPersistHandler.h"
#include "persist/handlers/MusicTrackSequencePersistHandler.h"
#include "persist/service/IZorrinDocumentWriter.h"

namespace
{
const GUID kTrack{0xC00};
const GUID kAudio{0xC01};
const GUID kMidi{0xC02};
const GUID kMissing{0xC0F};

// A member handler whose save fails after its start tag.
class FailingMemberHandler final : public ElementPersistHandler
{
public:
    explicit FailingMemberHandler(const char* in_szName) : m_szName(in_szName) {}
    const char* GetElementName() const override { return m_szName; }
    PersistResult Save(IPersistable*, IZorrinDocumentWriter* in_pWriter) override
    {
        in_pWriter->GetXmlWriter()->WriteStartElement(m_szName, za::XmlElementType_Members);
        return PersistResult::Failed;
    }

private:
    const char* m_szName;
};

std::string IdText(unsigned in_value)
{
    char text[64];
    std::snprintf(text, sizeof text, "{%08X-0000-0000-0000-000000000000}", in_value);
    return text;
}

// An object element with the GUID 0x<in_id>, holding the content.
std::string Element(const char* in_szName, unsigned in_id, const std::string& in_content = {})
{
    return std::string("<") + in_szName + " Name=\"N" + std::to_string(in_id) + "\" ID=\"" + IdText(in_id) + "\">" +
           in_content + "</" + in_szName + ">";
}

// A member whose load fails: an element no handler reads.
std::string BrokenElement(const char* in_szName, unsigned in_id)
{
    return Element(in_szName, in_id, "<Bogus/>");
}

class MusicTrackHandlersTest : public otest::ObjectHandlersTest
{
protected:
    MusicTrackHandlersTest()
    {
        UseClasses({L"MusicTrack", L"MusicTrackSequence", L"MusicClip", L"MusicClipMidi", L"MusicEventCue",
                    L"MusicFade", L"AudioFileSource", L"MidiFileSource"});
        m_scope.Add(new MusicTrackPersistHandler());
        m_scope.Add(new MusicTrackSequencePersistHandler());
        m_scope.Add(new MusicClipPersistHandler());
        m_scope.Add(new MusicClipMidiPersistHandler());
        m_scope.Add(new MusicFadePersistHandler());
        m_scope.Add(new AudioFileSourcePersistHandler());
        m_scope.Add(new MidiFileSourcePersistHandler());
    }

    // A track holding an audio and a MIDI source.
    static CSmartPtr<IZMusicTrack> NewTrack()
    {
        auto track = otest::NewObject<IZMusicTrack>(ZObjectType_MusicTrack, kTrack);
        track->SetName(L"Drums");
        auto audio = otest::NewObject<IZObject>(ZObjectType_AudioFileSource, kAudio);
        audio->SetName(L"Kick");
        auto midi = otest::NewObject<IZObject>(ZObjectType_MidiFileSource, kMidi);
        midi->SetName(L"Groove");
        EXPECT_TRUE(track->AddChild(audio.Get()));
        EXPECT_TRUE(track->AddChild(midi.Get()));
        return track;
    }
    static CSmartPtr<IZMusicClipBase> AddClip(IZMusicTrackSequence& io_sequence, ZObjectType in_type, unsigned in_id,
                                              const GUID& in_source)
    {
        auto clip = otest::NewObject<IZMusicClipBase>(in_type, GUID{in_id});
        clip->SetSourceID(in_source);
        io_sequence.InsertItem(clip, static_cast<std::uint32_t>(-1));
        return clip;
    }
    // The class declarations are not loaded here: the times are stored as given (and not read
    // back by a load).
    static void SetTimes(IZMusicClipBase& io_clip, double in_playAt, double in_beginTrim)
    {
        io_clip.PushStateFlags(IPropertySet::State_Loading | IPropertySet::State_CreateOnDemand);
        for (const auto& [name, value] : {std::pair("PlayAt", in_playAt), std::pair("BeginTrimOffset", in_beginTrim),
                                          std::pair("EndTrimOffset", in_beginTrim + 4000)})
            io_clip.SetValue(PropertyDescriptor(GUID{}, ROString(name)), za::Variant(value));
        io_clip.PopStateFlags(IPropertySet::State_Loading | IPropertySet::State_CreateOnDemand);
    }
    template <class T> CSmartPtr<T> LoadAs(const char* in_szHandler, const std::string& in_xml)
    {
        const CSmartPtr<IPersistable> loaded = Load(in_szHandler, in_xml);
        return CSmartPtr<T>(dynamic_cast<T*>(loaded.Get()));
    }
    // The GUIDs of the items, in the sub-track's order, as their numbers.
    static std::vector<unsigned> ItemIds(const IZMusicTrackSequence& in_sequence)
    {
        std::vector<unsigned> ids;
        for (const CSmartPtr<IZMusicClipBase>& item : in_sequence.GetItems())
            ids.push_back(item->GetGuid().Data1);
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
};
} // namespace

TEST_F(MusicTrackHandlersTest, ATrackWithSubTracksClipsAndSourcesComesBackTheSame)
{
    auto track = NewTrack();
    ASSERT_EQ(1u, track->GetSequences().size()) << "a new track comes with a sub-track";
    auto first = track->GetSequences()[0];
    AddClip(*first, ZObjectType_MusicClip, 0xD01, kAudio);
    AddClip(*first, ZObjectType_MusicClip, 0xD02, kAudio);
    auto second = track->CreateSequence();
    AddClip(*second, ZObjectType_MusicClipMidi, 0xD04, kMidi);
    track->CreateSequence();

    const std::string saved = ExpectStable("MusicTrack", track.Get());
    EXPECT_NE(std::string::npos, saved.find("<AudioSourceRef Name=\"Kick\" ID=\"" + IdText(0xC01) + "\"/>")) << saved;
    EXPECT_NE(std::string::npos, saved.find("<MidiSourceRef Name=\"Groove\" ID=\"" + IdText(0xC02) + "\"/>")) << saved;
    EXPECT_LT(saved.find("</ChildrenList>"), saved.find("<SequenceList>")) << "sources load before the clips";
    // The third sub-track is empty: its element has no "ClipList".
    const std::size_t third = saved.rfind("<MusicTrackSequence");
    EXPECT_EQ(std::string::npos, saved.find("ClipList", third)) << saved;

    auto loaded = LoadAs<IZMusicTrack>("MusicTrack", saved);
    ASSERT_TRUE(loaded);
    ASSERT_EQ(3u, loaded->GetSequences().size());
    EXPECT_EQ((std::vector<unsigned>{0xD01, 0xD02}), ItemIds(*loaded->GetSequences()[0]));
    EXPECT_EQ((std::vector<unsigned>{0xD04}), ItemIds(*loaded->GetSequences()[1]));
    EXPECT_EQ(loaded->GetSequences()[0].Get(), loaded->GetSequences()[0]->GetItems()[1]->GetOwnerSequence());
    EXPECT_EQ(loaded.Get(), loaded->GetSequences()[1]->GetOwnerTrack());
    EXPECT_TRUE(loaded->GetSequences()[1]->GetItems()[0]->GetSource());
    loaded->Delete();
}

TEST_F(MusicTrackHandlersTest, ClipsAreWrittenByTheirStartAndLoadInThatOrder)
{
    auto track = NewTrack();
    auto sequence = track->GetSequences()[0];
    // (PlayAt, BeginTrimOffset): (1000, 0), (0, 500), (0, 500) start at 1000, 500 and 500.
    SetTimes(*AddClip(*sequence, ZObjectType_MusicClip, 0xD01, kAudio), 1000, 0);
    SetTimes(*AddClip(*sequence, ZObjectType_MusicClip, 0xD02, kAudio), 0, 500);
    SetTimes(*AddClip(*sequence, ZObjectType_MusicClipMidi, 0xD03, kMidi), 0, 500);

    const std::string saved = Save("MusicTrack", track.Get());
    EXPECT_EQ("", otest::SchemaRefusal(saved)) << saved;
    EXPECT_EQ((std::vector<unsigned>{0xD01, 0xD02, 0xD03}), ItemIds(*sequence)) << "saving does not reorder";
    const std::size_t clip2 = saved.find("ID=\"" + IdText(0xD02));
    const std::size_t clip3 = saved.find("ID=\"" + IdText(0xD03));
    const std::size_t clip1 = saved.find("ID=\"" + IdText(0xD01));
    EXPECT_TRUE(clip2 < clip3 && clip3 < clip1 && clip1 != std::string::npos) << saved;
    track->Delete();

    auto loaded = LoadAs<IZMusicTrack>("MusicTrack", saved);
    ASSERT_TRUE(loaded);
    EXPECT_EQ((std::vector<unsigned>{0xD02, 0xD03, 0xD01}), ItemIds(*loaded->GetSequences()[0]));
    loaded->Delete();
}

TEST_F(MusicTrackHandlersTest, NoListWithoutMembersAndAnEmptyListLeavesTheReaderOnTheNextChild)
{
    auto track = otest::NewObject<IZMusicTrack>(ZObjectType_MusicTrack, kTrack);
    track->SetName(L"Bare");
    auto sequence = track->GetSequences()[0];
    const std::string bareSequence = Save("MusicTrackSequence", sequence.Get());
    EXPECT_EQ(std::string::npos, bareSequence.find("ClipList")) << bareSequence;
    track->RemoveSequence(sequence);
    const std::string bareTrack = Save("MusicTrack", track.Get());
    EXPECT_EQ(std::string::npos, bareTrack.find("SequenceList")) << bareTrack;
    track->Delete();

    const struct
    {
        const char* handler;
        const char* list;
    } cases[] = {
        {"MusicTrack", "<SequenceList/>"},
        {"MusicTrack", "<SequenceList></SequenceList>"},
        {"MusicTrackSequence", "<ClipList/>"},
        {"MusicTrackSequence", "<ClipList>\n</ClipList>"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.list);
        auto loaded = LoadAs<IZObject>(c.handler, Element(c.handler, 0xE00, std::string(c.list) + "<Comment>after</Comment>"));
        ASSERT_TRUE(loaded);
        EXPECT_EQ(L"after", loaded->GetNotes());
        if (auto* pTrack = dynamic_cast<IZMusicTrack*>(loaded.Get()))
        {
            EXPECT_TRUE(pTrack->GetSequences().empty());
        }
        if (auto* pSequence = dynamic_cast<IZMusicTrackSequence*>(loaded.Get()))
        {
            EXPECT_TRUE(pSequence->GetItems().empty());
        }
        loaded->Delete();
    }
}

TEST_F(MusicTrackHandlersTest, EventCuesBetweenClipsLoadIntoTheSameSubTrackInDocumentOrder)
{
    const std::string clips = Element("MusicClip", 0xD01) + Element("MusicEventCue", 0xD02) +
                              Element("MusicClipMidi", 0xD03) + Element("MusicEventCue", 0xD04) +
                              Element("MusicClip", 0xD05);
    const std::string sequence = Element("MusicTrackSequence", 0xE00, "<ClipList>" + clips + "</ClipList>");

    // Without a handler for event cues the sub-track fails rather than lose them.
    Load("MusicTrackSequence",
         Element("MusicTrackSequence", 0xE10, "<ClipList>" + Element("MusicEventCue", 0xD10) + "</ClipList>"),
         PersistResult::UnknownElement);

    m_scope.Add(new MusicClipEventPersistHandler());
    auto loaded = LoadAs<IZMusicTrackSequence>("MusicTrackSequence", sequence);
    ASSERT_TRUE(loaded);
    EXPECT_EQ((std::vector<unsigned>{0xD01, 0xD02, 0xD03, 0xD04, 0xD05}), ItemIds(*loaded));
    std::vector<ZObjectType> types;
    for (const CSmartPtr<IZMusicClipBase>& item : loaded->GetItems())
        types.push_back(item->GetType());
    EXPECT_EQ((std::vector<ZObjectType>{ZObjectType_MusicClip, ZObjectType_MusicEventCue, ZObjectType_MusicClipMidi,
                                        ZObjectType_MusicEventCue, ZObjectType_MusicClip}),
              types);
    loaded->Delete();

    // Event cues are written among the clips by their start (the times, undeclared here, are not
    // read back: the segment tests load them back).
    auto track = NewTrack();
    auto first = track->GetSequences()[0];
    SetTimes(*AddClip(*first, ZObjectType_MusicClip, 0xD01, kAudio), 2000, 0);
    auto cue = otest::NewObject<IZMusicClipBase>(ZObjectType_MusicEventCue, GUID{0xD02});
    cue->SetName(L"Hit");
    cue->SetNotes(L"not stored");
    first->InsertItem(cue, static_cast<std::uint32_t>(-1));
    SetTimes(*cue, 1000, 0);
    const std::string saved = Save("MusicTrack", track.Get());
    EXPECT_EQ("", otest::SchemaRefusal(saved)) << saved;
    track->Delete();
    const std::size_t eventCue = saved.find("<MusicEventCue Name=\"Hit\" ID=\"" + IdText(0xD02));
    EXPECT_NE(std::string::npos, eventCue) << saved;
    EXPECT_LT(eventCue, saved.find("ID=\"" + IdText(0xD01))) << saved;
    EXPECT_EQ(std::string::npos, saved.find("<Comment", eventCue)) << saved;
}

TEST_F(MusicTrackHandlersTest, FailedMembersAreDroppedAndLoggedAndLaterOnesTakeTheirPlace)
{
    // The track keeps only clips that play one of its sources.
    const std::string source = "<AudioSourceRef Name=\"Kick\" ID=\"" + IdText(0xC01) + "\"/>";
    const std::string sequences =
        Element("MusicTrackSequence", 0xE01,
                "<ClipList>" + Element("MusicClip", 0xD01, source) + BrokenElement("MusicClipMidi", 0xD02) +
                    Element("MusicClip", 0xD03, source) + "</ClipList>") +
        BrokenElement("MusicTrackSequence", 0xE02) + Element("MusicTrackSequence", 0xE03);
    auto track = LoadAs<IZMusicTrack>(
        "MusicTrack", Element("MusicTrack", 0xC00,
                              "<ChildrenList>" + Element("AudioFileSource", 0xC01) + "</ChildrenList><SequenceList>" +
                                  sequences + "</SequenceList><Comment>end</Comment>"));
    ASSERT_TRUE(track);
    EXPECT_EQ(L"end", track->GetNotes()) << "the reader went on after the list";
    ASSERT_EQ(2u, track->GetSequences().size());
    EXPECT_EQ(0xE01u, track->GetSequences()[0]->GetGuid().Data1);
    EXPECT_EQ(0xE03u, track->GetSequences()[1]->GetGuid().Data1);
    EXPECT_EQ((std::vector<unsigned>{0xD01, 0xD03}), ItemIds(*track->GetSequences()[0]));
    EXPECT_EQ((std::vector<std::string>{"UnloadedListElement|ClipList|MusicClipMidi",
                                        "UnloadedListElement|SequenceList|MusicTrackSequence"}),
              Dropped());
    track->Delete();

    // Lists on objects that do not keep them.
    auto fade = otest::NewObject<IZObject>(ZObjectType_MusicFade, GUID{0xF00});
    for (const char* handler : {"MusicTrack", "MusicTrackSequence"})
    {
        SCOPED_TRACE(handler);
        htest::MemoryWriter writer;
        EXPECT_EQ(PersistResult::InvalidObject, Handler(handler).Save(fade.Get(), &writer));
    }
    fade->Delete();
}

TEST_F(MusicTrackHandlersTest, AMemberWhoseSaveFailsFailsItsOwner)
{
    auto track = NewTrack();
    auto sequence = track->CreateSequence();
    AddClip(*sequence, ZObjectType_MusicClip, 0xD01, kAudio);
    const struct
    {
        const char* failing;
        IPersistable* owner;
        const char* ownerHandler;
    } cases[] = {
        {"MusicTrackSequence", track.Get(), "MusicTrack"},
        {"MusicClip", sequence.Get(), "MusicTrackSequence"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.failing);
        htest::HandlerScope scope;
        auto& owner = c.owner == track.Get() ? static_cast<IPersistHandler&>(scope.Add(new MusicTrackPersistHandler()))
                                             : scope.Add(new MusicTrackSequencePersistHandler());
        scope.Add(new FailingMemberHandler(c.failing));
        PersistResult result = PersistResult::Ok;
        SaveWith(owner, c.owner, result);
        EXPECT_EQ(PersistResult::Failed, result);
    }
    track->Delete();
}

TEST_F(MusicTrackHandlersTest, AClipKeepsASourceReferenceThatNamesNoSource)
{
    const struct
    {
        const char* handler;
        const char* ref;
    } cases[] = {{"MusicClip", "AudioSourceRef"}, {"MusicClipMidi", "MidiSourceRef"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.handler);
        auto loaded = LoadAs<IZMusicClipBase>(c.handler, Element(c.handler, 0xD01, std::string("<") + c.ref +
                                                                                       " Name=\"Gone\" ID=\"" +
                                                                                       IdText(0xC0F) + "\"/>"));
        ASSERT_TRUE(loaded);
        EXPECT_EQ(kMissing, loaded->GetSourceID());
        EXPECT_EQ(L"N3329", loaded->GetName()) << "the clip keeps its name without its source";
        const std::string saved = ExpectStable(c.handler, loaded.Get());
        EXPECT_NE(std::string::npos, saved.find(std::string("<") + c.ref + " Name=\"N3329\" ID=\"" + IdText(0xC0F) +
                                                "\"/>"))
            << saved;

        // A clip that never had a source writes no reference.
        auto bare = otest::NewObject<IZObject>(ZObjectType_MusicClip, GUID{0xD09});
        EXPECT_EQ(std::string::npos, Save("MusicClip", bare.Get()).find("SourceRef"));
        bare->Delete();
    }

    // A source deleted after the clip was put down: the clip still names it.
    auto track = NewTrack();
    auto sequence = track->CreateSequence();
    auto clip = AddClip(*sequence, ZObjectType_MusicClip, 0xD01, kAudio);
    EXPECT_EQ(L"Kick", clip->GetName());
    CSmartPtr<IZObject> source;
    source.Attach(IDataManager::Get()->GetObject(kAudio));
    ASSERT_TRUE(source);
    source->Delete();
    EXPECT_NE(std::string::npos,
              Save("MusicClip", clip.Get()).find("<AudioSourceRef Name=\"Kick\" ID=\"" + IdText(0xC01) + "\"/>"));
    track->Delete();
}

TEST_F(MusicTrackHandlersTest, AFadeHoldsOnlyItsProperties)
{
    auto fade = otest::NewObject<IZObject>(ZObjectType_MusicFade, GUID{0xF00});
    fade->SetName(L"Out");
    fade->SetNotes(L"not stored");
    const std::string saved = ExpectStable("MusicFade", fade.Get());
    EXPECT_EQ(std::string::npos, saved.find("Comment")) << saved;
}
