// Event actions and their exceptions: display texts, what a change of type does to the target
// and the exceptions (one undo step each), validity of the target and of the game-parameter
// value, what "Scope" and the links read, and how an action follows its game parameter's range.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "EventTestSupport.h"
#include "core/editing/gameparams/RTPCHelpers.h"
#include "core/objects/gamesyncs/ZGameParameter.h"
#include "core/repository/helpers/ZObjectPropertyAccess.h"

namespace
{
class EventActions : public evtest::EventFixture
{
protected:
    EventActions() : m_event(Event(L"Walk")) {}

    std::int32_t Stored(const IZObject* in_pAction) const
    {
        return static_cast<std::int32_t>(EventHelpers::GetActionType(in_pAction));
    }
    GUID TargetOf(const IZObject* in_pAction) const
    {
        CSmartPtr<IObjectReference> ref;
        in_pAction->GetReference(ref, evtest::Shared(evtest::kTarget));
        return ref ? ref->GetTargetGuid() : GUID{};
    }
    std::size_t NotesAbout(const std::string& in_line) const
    {
        return static_cast<std::size_t>(std::count(m_notes.begin(), m_notes.end(), in_line));
    }

    CSmartPtr<ZEvent> m_event;
};
} // namespace

TEST_F(EventActions, DisplayTexts)
{
    CSmartPtr<IZObject> footsteps = Target(ZObjectType_Sound, L"Footsteps");
    EXPECT_EQ(Text(Action(m_event.Get(), 1, footsteps.Get())->GetDynamicName()), "Play - Footsteps");
    CSmartPtr<ZEventAction> pauseAll = Action(m_event.Get(), 8);
    EXPECT_EQ(Text(pauseAll->GetDynamicName()), "Pause All - 0 exception(s)");
    ZObjectSmartPtr except = EventHelpers::AddException(pauseAll.Get(), footsteps.Get());
    EventHelpers::AddException(pauseAll.Get(), Target(ZObjectType_Sound, L"Rain").Get());
    EXPECT_EQ(Text(pauseAll->GetDynamicName()), "Pause All - 2 exception(s)");
    EXPECT_EQ(Text(Action(m_event.Get(), 23)->GetDynamicName()), "Set Switch - (no object)");
    EXPECT_EQ(Text(except->GetDynamicName()), "Except Footsteps");
    EXPECT_EQ(Text(Create(ZObjectType_EventActionException)->GetDynamicName()), "Except (no object)");
    EXPECT_EQ(Text(ZObjectHelpers::ConvertActionTypeToString(pauseAll.Get())), "Pause All");
    EXPECT_TRUE(ZObjectHelpers::ConvertActionTypeToString(static_cast<const IZEventAction*>(nullptr)).empty());
    EXPECT_EQ(EventHelpers::AddException(pauseAll.Get(), nullptr).Get(), nullptr);
    EXPECT_EQ(pauseAll->GetChildCount(), 2u);
}

TEST_F(EventActions, ChangingTheTypeClearsWhatNoLongerSuitsInOneUndoStep)
{
    // Play with a sound to Stop All: the target goes.
    CSmartPtr<IZObject> sound = Target(ZObjectType_Sound, L"Footsteps");
    CSmartPtr<ZEventAction> action = Action(m_event.Get(), 1, sound.Get());
    ASSERT_TRUE(action->SetValue(evtest::Shared(evtest::kActionType), za::Variant(std::int16_t(3))));
    EXPECT_EQ(TargetOf(action.Get()), GUID{});
    EXPECT_EQ(Text(action->GetDynamicName()), "Stop All - 0 exception(s)");
    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(Stored(action.Get()), 1);
    EXPECT_EQ(TargetOf(action.Get()), sound->GetGuid());

    // Stop All with two exceptions to Stop: both go.
    CSmartPtr<ZEventAction> stopAll = Action(m_event.Get(), 3);
    EventHelpers::AddException(stopAll.Get(), sound.Get());
    EventHelpers::AddException(stopAll.Get(), Target(ZObjectType_Bus, L"Music").Get());
    ASSERT_TRUE(stopAll->SetValue(evtest::Shared(evtest::kActionType), za::Variant(std::int16_t(2))));
    EXPECT_EQ(stopAll->GetChildCount(), 0u);
    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(stopAll->GetChildCount(), 2u);
    EXPECT_EQ(Stored(stopAll.Get()), 3);

    // Stop on an actor-mixer: UnMute keeps it, Set State and Play do not.
    CSmartPtr<IZObject> mixer = Target(ZObjectType_ActorMixer, L"Mixer");
    struct Case
    {
        std::int16_t value;
        bool bKeeps;
    };
    for (const Case& c : {Case{5, true}, Case{22, false}, Case{1, false}})
    {
        CSmartPtr<ZEventAction> stop = Action(m_event.Get(), 2, mixer.Get());
        ASSERT_TRUE(stop->SetValue(evtest::Shared(evtest::kActionType), za::Variant(c.value))) << c.value;
        EXPECT_EQ(TargetOf(stop.Get()) == mixer->GetGuid(), c.bKeeps) << c.value;
        ASSERT_TRUE(m_pUndo->Undo(1));
        EXPECT_EQ(TargetOf(stop.Get()), mixer->GetGuid()) << c.value;
        EXPECT_EQ(Stored(stop.Get()), 2) << c.value;
    }

    // The same value again: nothing stored, nothing announced.
    m_notes.clear();
    EXPECT_FALSE(stopAll->SetValue(evtest::Shared(evtest::kActionType), za::Variant(std::int16_t(3))));
    EXPECT_TRUE(m_notes.empty());
}

TEST_F(EventActions, AValueThatCannotBeStoredChangesNothing)
{
    CSmartPtr<IZObject> sound = Target(ZObjectType_Sound, L"Footsteps");
    CSmartPtr<ZEventAction> play = Action(m_event.Get(), 1, sound.Get());
    CSmartPtr<ZEventAction> stopAll = Action(m_event.Get(), 3);
    EventHelpers::AddException(stopAll.Get(), sound.Get());
    CStdStr<wchar_t> before;
    m_pUndo->GetUndoName(before);
    m_notes.clear();
    // A text where a 16-bit integer is stored, and a 32-bit integer: the store refuses both.
    EXPECT_FALSE(play->SetValue(evtest::Shared(evtest::kActionType), za::Variant(L"3")));
    EXPECT_FALSE(stopAll->SetValue(evtest::Shared(evtest::kActionType), za::Variant(std::int32_t(2))));
    EXPECT_EQ(TargetOf(play.Get()), sound->GetGuid());
    EXPECT_EQ(stopAll->GetChildCount(), 1u);
    EXPECT_EQ(Stored(stopAll.Get()), 3);
    CStdStr<wchar_t> after;
    m_pUndo->GetUndoName(after);
    EXPECT_EQ(Text(after), Text(before));
    EXPECT_TRUE(m_notes.empty());
}

TEST_F(EventActions, TargetAndGameParameterValidity)
{
    std::vector<ValidationIssue> issues;
    CSmartPtr<ZEventAction> noTarget = Action(m_event.Get(), 1);
    EXPECT_FALSE(noTarget->IsValid(GUID{}, &issues));
    ASSERT_EQ(issues.size(), 1u);
    EXPECT_EQ(Text(issues[0].message), "Target object is not specified.");
    issues.clear();
    EXPECT_TRUE(Action(m_event.Get(), 3)->IsValid(GUID{}, &issues)) << "Stop All needs no target";

    // A deleted target stays referenced and is reported missing; the action and its event hear it.
    CSmartPtr<IZObject> sound = Target(ZObjectType_Sound, L"Footsteps");
    CSmartPtr<ZEventAction> play = Action(m_event.Get(), 1, sound.Get());
    m_notes.clear();
    ASSERT_TRUE(sound->Delete());
    EXPECT_EQ(TargetOf(play.Get()), sound->GetGuid());
    EXPECT_EQ(NotesAbout("ValidityChanged Walk"), 1u);
    EXPECT_EQ(std::count_if(m_notes.begin(), m_notes.end(),
                            [](const std::string& in_line) { return in_line.rfind("ValidityChanged", 0) == 0; }),
              2);
    EXPECT_FALSE(play->IsValid(GUID{}, &issues));
    ASSERT_EQ(issues.size(), 1u);
    EXPECT_EQ(Text(issues[0].message), "Target object is missing.");
    EXPECT_EQ(issues[0].key.name, ROString("TargetType"));

    // A type stored while loading, which the target does not suit.
    CSmartPtr<IZObject> mixer = Target(ZObjectType_ActorMixer, L"Mixer");
    CSmartPtr<ZEventAction> mismatch = Action(m_event.Get(), 2, mixer.Get());
    mismatch->PushStateFlags(IPropertySet::State_Loading);
    mismatch->RemoveValue(evtest::Shared(evtest::kActionType));
    mismatch->SetValue(evtest::Shared(evtest::kActionType), za::Variant(std::int16_t(1)));
    mismatch->PopStateFlags(IPropertySet::State_Loading);
    issues.clear();
    EXPECT_FALSE(mismatch->IsValid(GUID{}, &issues));
    ASSERT_EQ(issues.size(), 1u);
    EXPECT_EQ(Text(issues[0].message), "Target object type is incompatible with Action type.");

    // Set Game Parameter on a range of 0 to 100, absolute and relative.
    CSmartPtr<IZObject> speed = Target(ZObjectType_GameParameter, L"Speed");
    CSmartPtr<ZEventAction> set = Action(m_event.Get(), 38, speed.Get());
    const PropertyDescriptor value = evtest::Shared(ROString("GameParameterValue"));
    const PropertyDescriptor relative = evtest::Shared(ROString("AbsoluteOrRelative"));
    struct Case
    {
        double value;
        std::int16_t relative;
        bool bValid;
    };
    for (const Case& c : {Case{150.0, 0, false}, Case{150.0, 1, false}, Case{-50.0, 1, true}, Case{-50.0, 0, false},
                          Case{100.0, 0, true}})
    {
        set->SetValue(value, za::Variant(c.value));
        set->SetValue(relative, za::Variant(c.relative));
        issues.clear();
        EXPECT_EQ(set->IsValid(GUID{}, &issues), c.bValid) << c.value << " " << c.relative;
        if (!c.bValid)
        {
            ASSERT_EQ(issues.size(), 1u);
            EXPECT_EQ(Text(issues[0].message), "Game Parameter value is out of range.");
            EXPECT_EQ(issues[0].key.name, ROString("GameParameterValue"));
        }
    }
    set->SetValue(relative, za::Variant(std::int16_t(1)));
    za::Variant low, high;
    ASSERT_TRUE(set->GetPropertyRange(ROString("GameParameterValue"), low, high));
    EXPECT_EQ(gstest::Real(low), -100.0);
    EXPECT_EQ(gstest::Real(high), 100.0);
}

TEST_F(EventActions, ScopeAndLinksReadAsTheTypeSays)
{
    const PropertyDescriptor scope = evtest::Shared(ROString("Scope"));
    CSmartPtr<ZEventAction> setState = Action(m_event.Get(), 22);
    CSmartPtr<ZEventAction> play = Action(m_event.Get(), 1);
    CSmartPtr<ZEventAction> stop = Action(m_event.Get(), 2);
    play->SetValue(scope, za::Variant(std::int16_t(1)));
    stop->SetValue(scope, za::Variant(std::int16_t(1)));
    EXPECT_TRUE(setState->IsGlobal());
    EXPECT_FALSE(play->IsGlobal());
    EXPECT_TRUE(stop->IsGlobal());
    EXPECT_EQ(ReadReal(setState.Get(), scope), 1.0);
    EXPECT_EQ(ReadReal(play.Get(), scope), 0.0);

    const GUID platform = za::CreateGuid();
    ASSERT_TRUE(play->SetLinked(PropertyDescriptor(platform, ROString("Inclusion")), false));
    EXPECT_FALSE(play->IsLinked(PropertyDescriptor(platform, ROString("Inclusion"))));
    play->SetLinked(PropertyDescriptor(platform, ROString("Delay")), false);
    EXPECT_TRUE(play->IsLinked(PropertyDescriptor(platform, ROString("Delay"))));
}

TEST_F(EventActions, FollowsTheRangeOfItsGameParameter)
{
    double setValue = 150.0, low = -150.0, high = 20.0;
    EXPECT_TRUE(RTPCHelpers::ClampGameParameterActionValues(0.0, 100.0, 100.0, setValue, low, high));
    EXPECT_EQ(std::make_tuple(setValue, low, high), std::make_tuple(100.0, -100.0, 20.0));
    EXPECT_FALSE(RTPCHelpers::ClampGameParameterActionValues(0.0, 100.0, 100.0, setValue, low, high));

    const PropertyDescriptor value = evtest::Shared(ROString("GameParameterValue"));
    for (int mode : {1, 0})
    {
        CSmartPtr<IZObject> object = Target(ZObjectType_GameParameter, L"Speed");
        auto* pParameter = dynamic_cast<ZGameParameter*>(object.Get());
        ASSERT_NE(pParameter, nullptr);
        CSmartPtr<ZEventAction> set = Action(m_event.Get(), 38, object.Get());
        set->SetValue(value, za::Variant(80.0));
        ASSERT_NE(set->GetOrCreateModifier(value), nullptr);
        ASSERT_TRUE(ZObjectHelpers::SetModifier(set.Get(), value, -10.0f, 10.0f));

        const double newMin = 0.0, newMax = 50.0;
        ASSERT_TRUE(pParameter->SetRange(&newMin, &newMax, mode));
        float low = 0.0f, high = 0.0f;
        ASSERT_TRUE(ZObjectHelpers::GetModifier(set.Get(), value, low, high));
        if (mode == 1)
        {
            EXPECT_DOUBLE_EQ(ReadReal(set.Get(), value), 40.0);
            EXPECT_FLOAT_EQ(low, -5.0f);
            EXPECT_FLOAT_EQ(high, 5.0f);
        }
        else
        {
            EXPECT_DOUBLE_EQ(ReadReal(set.Get(), value), 50.0);
            EXPECT_FLOAT_EQ(low, -10.0f);
            EXPECT_FLOAT_EQ(high, 10.0f);
        }
    }
}

TEST_F(EventActions, AddingActionsAndExceptionsIsOneNamedUndoStepEach)
{
    CSmartPtr<IZObject> sound = Target(ZObjectType_Sound, L"Rain");
    m_lock.m_history.clear();
    ZObjectSmartPtr stopAll = EventHelpers::AddAction(m_event.Get(), 3);
    ASSERT_NE(stopAll.Get(), nullptr);
    EXPECT_EQ(stopAll->GetParent(), m_event.Get());
    EXPECT_EQ(m_lock.m_history, (std::vector<std::int32_t>{1, 0}));
    CStdStr<wchar_t> name;
    m_pUndo->GetUndoName(name);
    EXPECT_EQ(Text(name), "Add Action Stop All - 0 exception(s)");

    m_notes.clear();
    ZObjectSmartPtr except = EventHelpers::AddException(stopAll.Get(), sound.Get());
    m_pUndo->GetUndoName(name);
    EXPECT_EQ(Text(name), "Add Exception Except Rain");
    EXPECT_EQ(NotesAbout("ElementAdded "), 1u) << "announced for the action, which has no name";

    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(stopAll->GetChildCount(), 0u);
    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(m_event->GetChildCount(), 0u);
    ASSERT_TRUE(m_pUndo->Redo(1));
    ASSERT_EQ(m_event->GetChildCount(), 1u);
    EXPECT_EQ(Stored(m_event->GetChildList()[0]), 3);

    ZObjectSmartPtr muteAll = EventHelpers::AddAction(m_event.Get(), ZEventActionEnum::Mute, ZEventActionEnum::Scope_All);
    EXPECT_EQ(Stored(muteAll.Get()), 0) << "Mute has no scope All";
    EXPECT_EQ(EventHelpers::AddAction(nullptr, 1).Get(), nullptr);
}
