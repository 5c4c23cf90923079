// Actor-mixers, auxiliary busses and busses with their ducking lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "common/ObjectHandlerTestSupport.h"
#include "core/objects/busses/IZBus.h"
#include "persist/handlers/ActorMixerPersistHandler.h"
#include "persist/handlers/AuxBusPersistHandler.h"
#include "persist/handlers/BusPersistHandler.h"
#include "persist/handlers/StateInfoPersistHandler.h"

namespace
{
const GUID kBusGuid{0xB0};
const GUID kMusicGuid{0xB1};
const GUID kVoiceGuid{0xB2};
constexpr const char* kBusStart = "<Bus Name=\"Master\" ID=\"{000000B0-0000-0000-0000-000000000000}\">";
constexpr const char* kMusicRef = "<BusRef Name=\"Music\" ID=\"{000000B1-0000-0000-0000-000000000000}\"/>";
constexpr const char* kVoiceRef = "<BusRef Name=\"Voice\" ID=\"{000000B2-0000-0000-0000-000000000000}\"/>";

// The bus classes and the actor-mixer with their handlers.
class BusHandlersTest : public otest::ObjectHandlersTest
{
protected:
    BusHandlersTest()
    {
        UseClasses({L"ActorMixer", L"Bus", L"AuxBus"});
        m_scope.Add(new ActorMixerPersistHandler());
        m_scope.Add(new BusPersistHandler());
        m_scope.Add(new AuxBusPersistHandler());
        m_scope.Add(new StateInfoPersistHandler());
    }
    static CSmartPtr<IZBus> NewBus(const GUID& in_guid, const wchar_t* in_szName)
    {
        auto bus = otest::NewObject<IZBus>(ZObjectType_Bus, in_guid);
        bus->SetName(in_szName);
        return bus;
    }
    // "name volume fade-in fade-out curve target" per entry, in list order, doubles to 15 digits.
    static std::string Entries(IZBus& in_bus)
    {
        std::vector<GUID> ids;
        in_bus.GetDuckedBusses(ids);
        std::string text;
        for (const GUID& id : ids)
        {
            CStdStr<wchar_t> name;
            DuckingParam params;
            EXPECT_TRUE(in_bus.GetDuckedBusInfo(id, name, params));
            char line[160];
            std::snprintf(line, sizeof(line), "%s %.15g %.15g %.15g %d %d;", htest::Narrow(name).c_str(),
                          params.Volume, params.FadeInTime, params.FadeOutTime, params.FadeCurve, params.TargetProp);
            text += line;
        }
        return text;
    }
    // Loads a bus holding the content; the entries read, or "failed" when the load fails.
    std::string LoadEntries(const std::string& in_content)
    {
        htest::MemoryDocument doc(kBusStart + in_content + "</Bus>");
        CSmartPtr<IPersistable> loaded;
        const PersistResult result = PersistXml::CreateAndLoad(Handler("Bus"), &doc, 0, loaded);
        std::string entries;
        if (IsPersistFailure(result))
            entries = "failed";
        else if (auto* pBus = dynamic_cast<IZBus*>(loaded.Get()))
            entries = Entries(*pBus);
        if (auto* pObject = dynamic_cast<IZObject*>(loaded.Get()))
            pObject->Delete();
        return entries;
    }
    static std::string Item(const std::string& in_ref, const std::string& in_values)
    {
        return "<DuckItem>" + in_ref + "<DuckingParam>" + in_values + "</DuckingParam></DuckItem>";
    }
    static std::string Values(const std::string& in_volume, const std::string& in_curve = "FadeLinear",
                              const std::string& in_target = std::string())
    {
        return "<Volume>" + in_volume + "</Volume><FadeInTime>1</FadeInTime><FadeOutTime>2</FadeOutTime>"
                                        "<FadeCurve>" +
               in_curve + "</FadeCurve>" + in_target;
    }
};
} // namespace

TEST_F(BusHandlersTest, DuckingEntriesSaveInListOrderAndComeBackTheSame)
{
    auto bus = NewBus(kBusGuid, L"Master");
    auto music = NewBus(kMusicGuid, L"Music");
    auto voice = NewBus(kVoiceGuid, L"Voice");
    bus->AddDuckedBus(kVoiceGuid, L"Voice", DuckingParam{-12.345678901234567, 0.1, 1.0 / 3.0, 8, 5});
    bus->AddDuckedBus(kMusicGuid, L"Music", DuckingParam{-6, 1, 1, 0, 0});

    const std::string saved = ExpectStable("Bus", bus.Get());
    EXPECT_NE(std::string::npos,
              saved.find("<DuckingList>\n\t\t<DuckItem>\n\t\t\t<BusRef Name=\"Voice\" "
                         "ID=\"{000000B2-0000-0000-0000-000000000000}\"/>\n\t\t\t<DuckingParam>\n"
                         "\t\t\t\t<Volume>-12.3456789012346</Volume>\n\t\t\t\t<FadeInTime>0.1</FadeInTime>\n"
                         "\t\t\t\t<FadeOutTime>0.333333333333333</FadeOutTime>\n"
                         "\t\t\t\t<FadeCurve>FadeExp3</FadeCurve>\n\t\t\t\t<TargetProp>BusVolume</TargetProp>\n"
                         "\t\t\t</DuckingParam>\n\t\t</DuckItem>\n"))
        << saved;
    EXPECT_NE(std::string::npos, saved.find("<FadeCurve>FadeLog3</FadeCurve>\n\t\t\t</DuckingParam>")) << saved;
    EXPECT_EQ("Voice -12.3456789012346 0.1 0.333333333333333 8 5;Music -6 1 1 0 0;",
              LoadEntries(saved.substr(saved.find("<DuckingList>"), saved.find("</DuckingList>") + 14 -
                                                                        saved.find("<DuckingList>"))));
    music->Delete();
    voice->Delete();
}

TEST_F(BusHandlersTest, OutOfRangeValuesAreWrittenAsTheirFallbackTexts)
{
    auto bus = NewBus(kBusGuid, L"Master");
    bus->AddDuckedBus(kMusicGuid, L"Music", DuckingParam{-6, 1, 1, 12, 3});
    const std::string saved = Save("Bus", bus.Get());
    EXPECT_NE(std::string::npos,
              saved.find("<FadeCurve>FadeLog3</FadeCurve>\n\t\t\t\t<TargetProp>Volume</TargetProp>"))
        << saved;
    bus->Delete();
}

TEST_F(BusHandlersTest, BusWithoutEntriesWritesNoDuckingListAndReadingNoneKeepsTheList)
{
    auto bus = NewBus(kBusGuid, L"Master");
    EXPECT_EQ(std::string::npos, Save("Bus", bus.Get()).find("Ducking"));

    bus->AddDuckedBus(kMusicGuid, L"Music", DuckingParam{});
    htest::MemoryDocument doc(std::string(kBusStart) + "<Comment>n</Comment></Bus>");
    EXPECT_EQ(PersistResult::Ok, Handler("Bus").Load(bus.Get(), &doc));
    EXPECT_EQ("Music -6 1 1 4 0;", Entries(*bus));
    bus->Delete();
}

TEST_F(BusHandlersTest, DuckingListReading)
{
    const std::string volume = Item(kMusicRef, Values("-3"));
    const struct
    {
        std::string content;
        const char* entries;
    } cases[] = {
        // The empty-element form ends the list there: the element after it still loads.
        {"<DuckingList/><Comment>n</Comment>", ""},
        {"<DuckingList></DuckingList>", ""},
        {"<DuckingList>" + volume + Item(kVoiceRef, Values("-4")) + "</DuckingList>", "Music -3 1 2 4 0;Voice -4 1 2 4 0;"},
        // Values are taken by position, whatever their names.
        {"<DuckingList><DuckItem><Other Name=\"Music\" ID=\"{000000B1-0000-0000-0000-000000000000}\"/><P><a>-1</a>"
         "<b>0.5</b><c>0.25</c><d>FadeSCurve</d><e>BusVolume</e></P></DuckItem></DuckingList>",
         "Music -1 0.5 0.25 5 5;"},
        {"<DuckingList>" + Item(kMusicRef, Values("-6.5dB")) + "</DuckingList>", "Music -6.5 1 2 4 0;"},
        {"<DuckingList>" + Item(kMusicRef, Values(" -6.5")) + "</DuckingList>", "failed"},
        {"<DuckingList>" + Item(kMusicRef, Values("+6.5")) + "</DuckingList>", "failed"},
        {"<DuckingList>" + Item(kMusicRef, Values("")) + "</DuckingList>", "failed"},
        {"<DuckingList>" + volume + Item(kVoiceRef, Values("x")) + "</DuckingList>", "failed"},
        {"<DuckingList>" + Item(kMusicRef, Values("-3", "")) + "</DuckingList>", "failed"},
        {"<DuckingList>" + Item(kMusicRef, Values("-3", "Whatever")) + "</DuckingList>", "Music -3 1 2 0 0;"},
        {"<DuckingList>" + Item(kMusicRef, Values("-3", "FadeExp1", "<TargetProp>Volume</TargetProp>")) +
             "</DuckingList>",
         "Music -3 1 2 6 0;"},
        {"<DuckingList>" + Item(kMusicRef, Values("-3", "FadeLog1", "<TargetProp>Pitch</TargetProp>")) +
             "</DuckingList>",
         "Music -3 1 2 2 0;"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(each.entries, LoadEntries(each.content)) << each.content;
}

TEST_F(BusHandlersTest, EveryFadeCurveTextReadsAsItsShape)
{
    const char* texts[] = {"FadeLog3",   "FadeLog2", "FadeLog1", "FadeInvSCurve", "FadeLinear",
                           "FadeSCurve", "FadeExp1", "FadeExp2", "FadeExp3"};
    for (int shape = 0; shape < 9; ++shape)
        EXPECT_EQ("Music -3 1 2 " + std::to_string(shape) + " 0;",
                  LoadEntries("<DuckingList>" + Item(kMusicRef, Values("-3", texts[shape])) + "</DuckingList>"))
            << texts[shape];
}

TEST_F(BusHandlersTest, AnEntryThatCannotBeReadKeepsTheEntriesBeforeIt)
{
    auto bus = NewBus(kBusGuid, L"Master");
    htest::MemoryDocument doc(std::string(kBusStart) + "<DuckingList>" + Item(kMusicRef, Values("-3")) +
                              Item(kVoiceRef, Values("loud")) + "</DuckingList></Bus>");
    EXPECT_TRUE(IsPersistFailure(Handler("Bus").Load(bus.Get(), &doc)));
    EXPECT_EQ("Music -3 1 2 4 0;", Entries(*bus));
    bus->Delete();
}

TEST_F(BusHandlersTest, DuckingListNeedsABus)
{
    auto mixer = otest::NewObject<IZObject>(ZObjectType_ActorMixer, GUID{0xA1});
    PersistResult result = PersistResult::Ok;
    SaveWith(Handler("Bus"), mixer.Get(), result);
    EXPECT_EQ(PersistResult::InvalidObject, result);
    htest::MemoryDocument doc(std::string(kBusStart) + "<DuckingList/></Bus>");
    EXPECT_EQ(PersistResult::InvalidObject, Handler("Bus").Load(mixer.Get(), &doc));
    mixer->Delete();

    // Only busses read the list: in another element it has no handler.
    Load("AuxBus",
         "<AuxBus Name=\"Reverb\" ID=\"{000000A2-0000-0000-0000-000000000000}\"><DuckingList/></AuxBus>",
         PersistResult::UnknownElement);
    Load("ActorMixer",
         "<ActorMixer Name=\"M\" ID=\"{000000A3-0000-0000-0000-000000000000}\"><DuckingList/></ActorMixer>",
         PersistResult::UnknownElement);
}

TEST_F(BusHandlersTest, HierarchiesWithChildrenComeBackTheSame)
{
    auto bus = NewBus(kBusGuid, L"Master");
    auto music = NewBus(kMusicGuid, L"Music");
    auto reverb = otest::NewObject<IZObject>(ZObjectType_AuxBus, GUID{0xA2});
    reverb->SetName(L"Reverb");
    reverb->SetNotes(L"wet");
    ASSERT_TRUE(bus->AddChild(music.Get()));
    ASSERT_TRUE(music->AddChild(reverb.Get()));
    music->AddDuckedBus(kBusGuid, L"Master", DuckingParam{-9, 0.5, 0.25, 5, 5});
    const std::string saved = ExpectStable("Bus", bus.Get());
    EXPECT_NE(std::string::npos, saved.find("<AuxBus Name=\"Reverb\"")) << saved;
    EXPECT_LT(saved.find("</ChildrenList>"), saved.find("<DuckingList>")) << saved;

    auto mixer = otest::NewObject<IZObject>(ZObjectType_ActorMixer, GUID{0xA1});
    mixer->SetName(L"Mixer");
    auto inner = otest::NewObject<IZObject>(ZObjectType_ActorMixer, GUID{0xA4});
    inner->SetName(L"Inner");
    ASSERT_TRUE(mixer->AddChild(inner.Get()));
    ExpectStable("ActorMixer", mixer.Get());
}

TEST_F(BusHandlersTest, AChildOfATypeTheParentRefusesIsLoggedAndTheRestLoads)
{
    const CSmartPtr<IPersistable> loaded =
        Load("ActorMixer", "<ActorMixer Name=\"Mixer\" ID=\"{000000A1-0000-0000-0000-000000000000}\"><ChildrenList>"
                           "<Bus Name=\"Stray\" ID=\"{000000B5-0000-0000-0000-000000000000}\"/>"
                           "<ActorMixer Name=\"Inner\" ID=\"{000000A4-0000-0000-0000-000000000000}\"/>"
                           "</ChildrenList><Comment>n</Comment></ActorMixer>");
    auto* pMixer = dynamic_cast<IZObject*>(loaded.Get());
    ASSERT_NE(nullptr, pMixer);
    std::vector<CSmartPtr<IZObject>> children;
    pMixer->GetChildren(children);
    ASSERT_EQ(1u, children.size());
    EXPECT_EQ(CStdStr<wchar_t>(L"Inner"), children[0]->GetName());
    EXPECT_EQ(CStdStr<wchar_t>(L"n"), pMixer->GetNotes());
    // (Busses are not looked for here: the output bus is logged as missing too.)
    const auto refused = std::count_if(m_log.m_entries.begin(), m_log.m_entries.end(), [](const std::string& in_entry) {
        return in_entry.rfind("InvalidChildType|", 0) == 0 && in_entry.find("|Stray") != std::string::npos;
    });
    EXPECT_EQ(1, refused);
    pMixer->Delete();
}
