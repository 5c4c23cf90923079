// The event: its validity report, its playing-time estimate, which actions it admits (also
// when loaded events post each other in a cycle) and the flags of its inclusion.
#include <gtest/gtest.h>

#include <limits>

#include "EventTestSupport.h"

namespace
{
class EventObjects : public evtest::EventFixture
{
protected:
    struct Duration
    {
        std::int32_t kind;
        float min, max;
    };
    static Duration DurationOf(IZObject* in_pEvent)
    {
        Duration result{-7, -1.0f, -1.0f};
        in_pEvent->GetDuration(GUID{}, 0, result.kind, result.min, result.max);
        return result;
    }
};
} // namespace

TEST_F(EventObjects, ValidityReportsTheFirstInvalidActionThenTheEvent)
{
    CSmartPtr<ZEvent> event = Event(L"Walk");
    std::vector<ValidationIssue> issues;
    EXPECT_FALSE(event->IsValid(GUID{}, &issues));
    ASSERT_EQ(issues.size(), 1u);
    EXPECT_EQ(issues[0].kind, ValidationIssue::Kind_EventEmpty);
    EXPECT_EQ(Text(issues[0].message), "Event is empty.");
    EXPECT_TRUE(issues[0].key.name.empty());
    EXPECT_FALSE(event->IsValid(GUID{}, nullptr));

    CSmartPtr<IZObject> sound = Target(ZObjectType_Sound, L"Footsteps");
    Action(event.Get(), 1, sound.Get());
    issues.clear();
    EXPECT_TRUE(event->IsValid(GUID{}, &issues));
    EXPECT_TRUE(issues.empty());

    Action(event.Get(), 1);  // no target
    Action(event.Get(), 16); // no target either, never examined
    EXPECT_FALSE(event->IsValid(GUID{}, &issues));
    ASSERT_EQ(issues.size(), 2u);
    EXPECT_EQ(issues[0].kind, ValidationIssue::Kind_InvalidProperty);
    EXPECT_EQ(issues[0].key.name, ROString("TargetType"));
    EXPECT_EQ(Text(issues[0].message), "Target object is not specified.");
    EXPECT_EQ(issues[1].kind, ValidationIssue::Kind_EventHasInvalidAction);
    EXPECT_EQ(Text(issues[1].message), "Event contains invalid actions.");
}

TEST_F(EventObjects, DurationFollowsThePlayActionsDelaysAndProbabilities)
{
    const PropertyDescriptor delay = evtest::Shared(ROString("Delay"));
    const PropertyDescriptor probability = evtest::Shared(ROString("Probability"));
    struct Case
    {
        const char* label;
        double probability;
        float targetMin, targetMax;
        float expectedMin, expectedMax;
    };
    for (const Case& c : {Case{"always plays", 100.0, 2.0f, 3.0f, 2.5f, 3.5f},
                          Case{"may be skipped", 50.0, 2.0f, 3.0f, 0.0f, 3.5f},
                          Case{"silent target takes no delay", 100.0, 0.0f, 0.0f, 0.0f, 0.0f}})
    {
        CSmartPtr<ZEvent> event = Event(L"Timed");
        CSmartPtr<IZObject> sound = Timed(c.targetMin, c.targetMax);
        CSmartPtr<ZEventAction> play = Action(event.Get(), 1, sound.Get());
        play->SetValue(delay, za::Variant(0.5));
        play->SetValue(probability, za::Variant(c.probability));
        // Neither a Stop action nor an excluded Play action changes the estimate.
        Action(event.Get(), 2, Timed(9.0f, 9.0f).Get());
        CSmartPtr<ZEventAction> excluded = Action(event.Get(), 1, Timed(8.0f, 8.0f).Get());
        excluded->SetExcluded(GUID{});
        const Duration d = DurationOf(event.Get());
        EXPECT_FLOAT_EQ(d.min, c.expectedMin) << c.label;
        EXPECT_FLOAT_EQ(d.max, c.expectedMax) << c.label;
    }

    CSmartPtr<ZEvent> empty = Event(L"Empty");
    const Duration none = DurationOf(empty.Get());
    EXPECT_EQ(none.kind, -7) << "kind untouched without actions";
    EXPECT_EQ(none.min, 0.0f);
    EXPECT_EQ(none.max, 0.0f);

    CSmartPtr<ZEvent> looping = Event(L"Loop");
    Action(looping.Get(), 1, Timed(1.0f, 1.0f, 2).Get());
    Action(looping.Get(), 1, Timed(4.0f, 4.0f, 0).Get());
    const Duration infinite = DurationOf(looping.Get());
    EXPECT_EQ(infinite.kind, 2) << "the later action is not evaluated";
    EXPECT_EQ(infinite.min, std::numeric_limits<float>::max());
    EXPECT_EQ(infinite.max, 3.4028235e38f);
}

TEST_F(EventObjects, AdmitsOnlyActionsThatDoNotPostItBackAlsoThroughLoadedCycles)
{
    CSmartPtr<ZEvent> first = Event(L"First");
    EXPECT_FALSE(first->CanAddChild(Target(ZObjectType_Sound, L"Loose").Get()));
    CSmartPtr<IZObject> loose = Create(ZObjectType_Action);
    EXPECT_TRUE(first->CanAddChild(loose.Get()));

    // As a loaded project can hold them: Second posts Third and Third posts Second, the
    // references resolving only after both actions are in place.
    CSmartPtr<ZEvent> second = Event(L"Second");
    CSmartPtr<ZEvent> third;
    third.Attach(new ZEvent(0));
    third->SetGuid(za::CreateGuid());
    third->SetName(L"Third");
    CSmartPtr<ZEventAction> postThird = Action(second.Get(), 41);
    ASSERT_TRUE(Aim(postThird.Get(), third->GetGuid()));
    ASSERT_NE(Action(third.Get(), 41, second.Get()).Get(), nullptr);
    m_pRepository->RegisterObject(third.Get());
    m_pRepository->GetObjectReferenceMgr()->ResolveAll();
    ASSERT_TRUE(EventHelpers::ActionLeadsToEvent(postThird.Get(), second.Get()));

    CSmartPtr<IZObject> postsSecond = Create(ZObjectType_Action);
    postsSecond->SetValue(evtest::Shared(evtest::kActionType), za::Variant(std::int16_t(41)));
    ASSERT_TRUE(Aim(postsSecond.Get(), second->GetGuid()));
    EXPECT_TRUE(first->CanAddChild(postsSecond.Get())) << "the cycle does not reach First";
    EXPECT_FALSE(second->CanAddChild(postsSecond.Get()));
    EXPECT_FALSE(third->CanAddChild(postsSecond.Get())) << "through Second, which posts Third";
    EXPECT_FALSE(EventHelpers::ObjectLeadsToObject(second.Get(), first.Get()));
    EXPECT_TRUE(EventHelpers::ObjectLeadsToObject(third.Get(), second.Get()));
}

TEST_F(EventObjects, InclusionIsNotShown)
{
    CSmartPtr<ZEvent> event = Event(L"Flags");
    std::uint32_t flags = 0;
    ASSERT_TRUE(event->GetPropertyFlags(ROString("Inclusion"), flags));
    EXPECT_EQ(flags & 0x10u, 0x10u);
    std::uint32_t untouched = 0xABu;
    EXPECT_FALSE(event->GetPropertyFlags(ROString("Volume"), untouched));
    EXPECT_EQ(untouched, 0xABu);
    EXPECT_EQ(Text(event->GetTypeName()), "Event");
}

TEST_F(EventObjects, ReachFollowsActionsNotContainment)
{
    CSmartPtr<IZObject> mixer = Target(ZObjectType_ActorMixer, L"Mixer");
    CSmartPtr<IZObject> sound = Target(ZObjectType_Sound, L"Rain");
    mixer->AddChild(sound.Get());
    CSmartPtr<ZEvent> event = Event(L"Stop");
    CSmartPtr<ZEventAction> stop = Action(event.Get(), 2, sound.Get());
    CSmartPtr<ZEvent> poster = Event(L"Poster");
    CSmartPtr<ZEventAction> post = Action(poster.Get(), 41, event.Get());

    EXPECT_TRUE(EventHelpers::ObjectLeadsToObject(sound.Get(), sound.Get()));
    EXPECT_FALSE(EventHelpers::ObjectLeadsToObject(mixer.Get(), sound.Get()));
    EXPECT_TRUE(EventHelpers::ActionLeadsToObject(stop.Get(), sound.Get()));
    EXPECT_FALSE(EventHelpers::ActionLeadsToEvent(stop.Get(), event.Get())) << "only Post Event actions count";
    EXPECT_TRUE(EventHelpers::EventLeadsToObject(poster.Get(), sound.Get()));
    EXPECT_TRUE(EventHelpers::ActionLeadsToEvent(post.Get(), event.Get()));
    EXPECT_FALSE(EventHelpers::ObjectLeadsToObject(nullptr, sound.Get()));
    // A Post Event action in Stop may not post Poster, which posts Stop.
    CSmartPtr<IZObject> back = Create(ZObjectType_Action);
    back->SetValue(evtest::Shared(evtest::kActionType), za::Variant(std::int16_t(41)));
    event->AddChild(back.Get());
    EXPECT_FALSE(Aim(back.Get(), poster->GetGuid())) << "Poster posts Stop";
}

TEST_F(EventObjects, QueriesListWhatEventsActOn)
{
    CSmartPtr<IZObject> a = Target(ZObjectType_Sound, L"A");
    CSmartPtr<IZObject> b = Target(ZObjectType_Sound, L"B");
    CSmartPtr<IZObject> c = Target(ZObjectType_Sound, L"C");
    CSmartPtr<ZEvent> event = Event(L"Mix");
    CSmartPtr<ZEventAction> play = Action(event.Get(), 1, a.Get());
    CSmartPtr<ZEventAction> stopAll = Action(event.Get(), 3);
    EventHelpers::AddException(stopAll.Get(), b.Get());
    EventHelpers::AddException(stopAll.Get(), c.Get());
    Action(event.Get(), 2, a.Get());

    std::vector<IZObject*> objects;
    EventHelpers::GetEventObjects(event.Get(), objects, ZEventActionEnum::Stop);
    EXPECT_EQ(objects, (std::vector<IZObject*>{b.Get(), c.Get(), a.Get()}));
    objects.clear();
    EventHelpers::GetEventObjects(event.Get(), objects, ZEventActionEnum::None);
    EXPECT_EQ(objects.size(), 4u);

    std::vector<IZObject*> events;
    EventHelpers::GetEventsReferencingTarget(a.Get(), events);
    EXPECT_EQ(events, std::vector<IZObject*>{event.Get()}) << "once, though two actions name it";
    events.clear();
    EventHelpers::GetEventsReferencingTarget(c.Get(), events);
    EXPECT_EQ(events, std::vector<IZObject*>{event.Get()}) << "through an exception";

    // A deleted target keeps its record but is no longer an object.
    ASSERT_TRUE(a->Delete());
    std::vector<CSmartPtr<IObjectReference>> refs;
    EventHelpers::GetActionReferences(play.Get(), refs);
    ASSERT_EQ(refs.size(), 1u);
    EXPECT_EQ(refs[0]->GetTargetGuid(), a->GetGuid());
    objects.clear();
    EventHelpers::GetActionObjects(play.Get(), objects);
    EXPECT_TRUE(objects.empty());
}
