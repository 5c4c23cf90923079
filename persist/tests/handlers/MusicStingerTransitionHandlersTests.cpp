#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ObjectHandlerTestSupport.h"
#include "core/objectmodel/IMusicStingerAware.h"
#include "core/objectmodel/IMusicTransitionAware.h"
#include "core/objects/music/IZMusicStinger.h"
#include "core/objects/music/IZMusicTransition.h"
#include "persist/handlers/MusicFadePersistHandler.h"
#include "persist/handlers/MusicStingerListPersistHandler.h"
#include "persist/handlers/MusicStingerPersistHandler.h"
#include "persist/handlers/MusicSwitchContainerPersistHandler.h"
#include "persist/handlers/MusicTransitionListPersistHandler.h"
#include "persist/handlers/MusicTransitionPersistHandler.h"

namespace
{
const GUID kContainer{0x500};
const GUID kTrigger{0x600};
const GUID kSegment{0x700};
const GUID kSegmentUnit{0x701};

// A fade element whose property list is broken, so that its load fails.
constexpr const char* kBrokenFade =
    "<MusicFade Name=\"Bad\" ID=\"{00000801-0000-0000-0000-000000000000}\"><PropertyList><Property/></PropertyList></MusicFade>";

class MusicStingerTransitionHandlersTest : public otest::ObjectHandlersTest
{
protected:
    MusicStingerTransitionHandlersTest()
    {
        UseClasses({L"MusicSwitchContainer", L"MusicStinger", L"MusicTransition", L"MusicFade"});
        m_scope.Add(new MusicSwitchContainerPersistHandler());
        m_scope.Add(new MusicStingerListPersistHandler());
        m_scope.Add(new MusicStingerPersistHandler());
        m_scope.Add(new MusicTransitionListPersistHandler());
        m_scope.Add(new MusicTransitionPersistHandler());
        m_scope.Add(new MusicFadePersistHandler());
    }

    // A container without stingers and transitions.
    static CSmartPtr<IZObject> NewContainer()
    {
        auto container = otest::NewObject<IZObject>(ZObjectType_MusicSwitchContainer, kContainer);
        container->SetName(L"Score");
        dynamic_cast<IMusicTransitionAware*>(container.Get())->SetTransitionRoot(nullptr);
        return container;
    }
    static CSmartPtr<IZObject> NewTransition(const GUID& in_guid, const wchar_t* in_szName)
    {
        auto transition = otest::NewObject<IZObject>(ZObjectType_MusicTransition, in_guid);
        transition->SetName(in_szName);
        return transition;
    }
    CSmartPtr<IZObject> LoadObject(const char* in_szHandler, const std::string& in_xml)
    {
        const CSmartPtr<IPersistable> loaded = Load(in_szHandler, in_xml);
        return CSmartPtr<IZObject>(dynamic_cast<IZObject*>(loaded.Get()));
    }
    // The lines the load log holds for dropped list members.
    std::vector<std::string> Dropped() const
    {
        std::vector<std::string> dropped;
        for (const std::string& entry : m_log.m_entries)
            if (entry.rfind("UnloadedListElement|", 0) == 0)
                dropped.push_back(entry.substr(0, entry.rfind('|')));
        return dropped;
    }
};

std::string TransitionElement(const std::string& in_guidDigit, const std::string& in_info)
{
    return "<MusicTransition Name=\"T" + in_guidDigit + "\" ID=\"{0000090" + in_guidDigit +
           "-0000-0000-0000-000000000000}\">" + in_info + "</MusicTransition>";
}
} // namespace

TEST_F(MusicStingerTransitionHandlersTest, NoListsWithoutStingersOrRootAndAnEmptyTransitionInfoForABareTransition)
{
    auto container = NewContainer();
    const std::string bare = Save("MusicSwitchContainer", container.Get());
    EXPECT_EQ(std::string::npos, bare.find("StingerList")) << bare;
    EXPECT_EQ(std::string::npos, bare.find("TransitionList")) << bare;
    container->Delete();

    auto transition = NewTransition(GUID{0x901}, L"T1");
    const std::string saved = ExpectStable("MusicTransition", transition.Get());
    EXPECT_NE(std::string::npos, saved.find("\t<TransitionInfo/>\n")) << saved;

    // An empty element, and one holding only a cue id, leave everything as it was.
    for (const char* info : {"<TransitionInfo/>", "<TransitionInfo><JumpToCueID>{00000001-0000-0000-0000-000000000000}"
                                                  "</JumpToCueID></TransitionInfo>"})
    {
        SCOPED_TRACE(info);
        auto loaded = LoadObject("MusicTransition", TransitionElement("1", std::string(info) + "<Comment>after</Comment>"));
        ASSERT_TRUE(loaded);
        auto* pLoaded = dynamic_cast<IZMusicTransition*>(loaded.Get());
        EXPECT_FALSE(pLoaded->GetTransitionObjectReference());
        EXPECT_FALSE(pLoaded->GetFade(IZMusicTransition::FadeType_SourceFadeOut, false));
        EXPECT_EQ(L"after", loaded->GetNotes());
        loaded->Delete();
    }
}

TEST_F(MusicStingerTransitionHandlersTest, StingersAndATransitionTreeWithFadesRoundTrip)
{
    auto container = NewContainer();
    IMusicStingerAware& stingers = *container->GetMusicStingerAware();
    auto hit = otest::NewObject<IZMusicStinger>(ZObjectType_MusicStinger, GUID{0x801});
    hit->SetName(L"Hit");
    hit->SetTrigger(kTrigger, L"Boom", GUID{});
    hit->SetSegment(kSegment, L"Sting", kSegmentUnit);
    stingers.AddStinger(hit.Get(), static_cast<std::uint32_t>(-1));
    auto plain = otest::NewObject<IZMusicStinger>(ZObjectType_MusicStinger, GUID{0x802});
    plain->SetName(L"Plain");
    stingers.AddStinger(plain.Get(), static_cast<std::uint32_t>(-1));

    auto root = NewTransition(GUID{0x901}, L"Root");
    auto rule = NewTransition(GUID{0x902}, L"Rule");
    auto* pRule = dynamic_cast<IZMusicTransition*>(rule.Get());
    pRule->SetTransitionObject(kSegment, L"Bridge", kSegmentUnit);
    pRule->CreateFade(IZMusicTransition::FadeType_SourceFadeOut);
    pRule->CreateFade(IZMusicTransition::FadeType_TransitionFadeOut);
    root->AddChild(rule.Get());
    dynamic_cast<IMusicTransitionAware*>(container.Get())->SetTransitionRoot(root.Get());

    const std::string saved = ExpectStable("MusicSwitchContainer", container.Get());
    EXPECT_NE(std::string::npos, saved.find("<TriggerRef Name=\"Boom\" ID=\"{00000600-0000-0000-0000-000000000000}\"/>"))
        << saved;
    EXPECT_NE(std::string::npos, saved.find("<SegmentRef Name=\"Sting\" ID=\"{00000700-0000-0000-0000-000000000000}\" "
                                            "WorkUnitID=\"{00000701-0000-0000-0000-000000000000}\"/>"))
        << saved;
    EXPECT_NE(std::string::npos, saved.find("<MusicStinger Name=\"Plain\" ID=\"{00000802-0000-0000-0000-000000000000}\""))
        << saved;
    const std::size_t info = saved.find("<TransitionInfo>");
    ASSERT_NE(std::string::npos, info) << saved;
    const std::size_t objectRef = saved.find("<TransitionObjectRef Name=\"Bridge\"", info);
    const std::size_t sourceOut = saved.find("<SourceFadeOut>", info);
    const std::size_t transitionOut = saved.find("<TransitionFadeOut>", info);
    EXPECT_TRUE(objectRef < sourceOut && sourceOut < transitionOut) << saved;
    EXPECT_EQ(std::string::npos, saved.find("DestinationFadeIn")) << saved;
    EXPECT_LT(saved.find("</TransitionList>"), saved.find("<StingerList>")) << saved;
}

TEST_F(MusicStingerTransitionHandlersTest, FailedMembersAreDroppedAndLoggedWhileTheRestLoads)
{
    const std::string stinger = "<MusicStinger Name=\"S1\" ID=\"{00000811-0000-0000-0000-000000000000}\"/>";
    const std::string broken = "<MusicStinger Name=\"S2\" ID=\"{00000812-0000-0000-0000-000000000000}\">"
                               "<PropertyList><Property/></PropertyList></MusicStinger>";
    const std::string last = "<MusicStinger Name=\"S3\" ID=\"{00000813-0000-0000-0000-000000000000}\"/>";
    auto container = LoadObject(
        "MusicSwitchContainer",
        "<MusicSwitchContainer Name=\"Score\" ID=\"{00000500-0000-0000-0000-000000000000}\"><TransitionList>" +
            TransitionElement("1", "") +
            TransitionElement("2", "<TransitionInfo><SourceFadeOut>" + std::string(kBrokenFade) +
                                       "</SourceFadeOut><TransitionFadeOut><MusicFade Name=\"Out\" "
                                       "ID=\"{00000802-0000-0000-0000-000000000000}\"/></TransitionFadeOut>"
                                       "</TransitionInfo>") +
            "</TransitionList><StingerList>" + stinger + broken + last +
            "</StingerList><Comment>end</Comment></MusicSwitchContainer>");
    ASSERT_TRUE(container);
    EXPECT_EQ(L"end", container->GetNotes()) << "the reader went on after the lists";

    std::vector<CSmartPtr<IZMusicStinger>> loaded;
    container->GetMusicStingerAware()->GetStingers(loaded);
    ASSERT_EQ(2u, loaded.size());
    EXPECT_EQ(L"S1", loaded[0]->GetName());
    EXPECT_EQ(L"S3", loaded[1]->GetName());

    CSmartPtr<IZObject> root;
    dynamic_cast<IMusicTransitionAware*>(container.Get())->GetTransitionRoot(root);
    ASSERT_TRUE(root);
    EXPECT_EQ(L"T2", root->GetName());
    auto* pRoot = dynamic_cast<IZMusicTransition*>(root.Get());
    EXPECT_FALSE(pRoot->GetFade(IZMusicTransition::FadeType_SourceFadeOut, false));
    EXPECT_TRUE(pRoot->GetFade(IZMusicTransition::FadeType_TransitionFadeOut, false));

    EXPECT_EQ((std::vector<std::string>{"UnloadedListElement|SourceFadeOut|MusicFade",
                                        "UnloadedListElement|StingerList|MusicStinger"}),
              Dropped());
    container->Delete();
}

TEST_F(MusicStingerTransitionHandlersTest, ListsRefuseObjectsWithoutStingersOrTransitions)
{
    auto transition = NewTransition(GUID{0x901}, L"T1");
    htest::MemoryWriter writer;
    EXPECT_EQ(PersistResult::InvalidObject, Handler("StingerList").Save(transition.Get(), &writer));
    htest::MemoryDocument doc("<StingerList/>");
    EXPECT_EQ(PersistResult::InvalidObject, Handler("StingerList").Load(transition.Get(), &doc));
    htest::MemoryDocument list("<TransitionList/>");
    EXPECT_EQ(PersistResult::InvalidObject, Handler("TransitionList").Load(transition.Get(), &list));
    transition->Delete();
}
