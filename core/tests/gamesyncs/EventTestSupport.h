#pragma once
// A fixture for events, actions and exceptions: their declarations, randomizers, targets of any
// type made through the repository, and targets with a fixed playing time.
#include "GameSyncTestSupport.h"
#include "base/system/CreateGuid.h"
#include "core/editing/events/EventHelpers.h"
#include "core/objects/gamesyncs/ZEvent.h"
#include "core/objects/gamesyncs/ZEventAction.h"
#include "core/objects/gamesyncs/ZEventActionException.h"

namespace evtest
{
inline const ROString kTarget("Target");
inline const ROString kActionType("ActionType");

inline PropertyDescriptor Shared(const ROString& in_name)
{
    return PropertyDescriptor(GUID{}, in_name);
}

// A sound whose playing time is fixed.
class TimedSound final : public mtest::TestClass<ZObjectBase<IZObject, 1>, ZObjectType_Sound>
{
public:
    TimedSound(float in_min, float in_max, std::int32_t in_kind) : m_min(in_min), m_max(in_max), m_kind(in_kind) {}
    void GetDuration(const GUID&, std::int32_t, std::int32_t& out_kind, float& out_min, float& out_max) override
    {
        out_kind = m_kind;
        out_min = m_min;
        out_max = m_max;
    }

private:
    float m_min, m_max;
    std::int32_t m_kind;
};

class EventFixture : public gstest::GameSyncFixture
{
protected:
    EventFixture()
    {
        const std::uint32_t event = mtest::ClassIdOf<ZObjectType_Event>();
        const std::uint32_t action = mtest::ClassIdOf<ZObjectType_Action>();
        const std::uint32_t modifier = mtest::ClassIdOf<ZObjectType_Modifier>();
        m_classes.Declare(event, R"(<Property Name="Inclusion" Type="bool" SupportLink="true"><DefaultValue>true</DefaultValue></Property>)");
        for (const char* element : {
                 R"(<Property Name="Inclusion" Type="bool" SupportLink="true"><DefaultValue>true</DefaultValue></Property>)",
                 R"(<Property Name="ActionType" Type="int16"><DefaultValue>1</DefaultValue></Property>)",
                 R"(<Property Name="Scope" Type="int16"><DefaultValue>0</DefaultValue></Property>)",
                 R"(<Property Name="Delay" Type="Real64" SupportModifier="true" SupportLink="true"><DefaultValue>0</DefaultValue></Property>)",
                 R"(<Property Name="Probability" Type="Real64"><DefaultValue>100</DefaultValue></Property>)",
                 R"(<Property Name="GameParameterValue" Type="Real64" SupportModifier="true"><DefaultValue>0</DefaultValue></Property>)",
                 R"(<Property Name="AbsoluteOrRelative" Type="int16"><DefaultValue>0</DefaultValue></Property>)",
                 R"(<Reference Name="Target"/>)", R"(<Reference Name="ControlInput"/>)"})
            m_classes.Declare(action, element);
        m_classes.Declare(mtest::ClassIdOf<ZObjectType_EventActionException>(), R"(<Reference Name="Target"/>)");
        m_classes.Declare(modifier, R"(<Property Name="Enabled" Type="bool"><DefaultValue>true</DefaultValue></Property>)");
        m_classes.Declare(modifier, R"(<Property Name="Min" Type="Real64"><DefaultValue>0</DefaultValue></Property>)");
        m_classes.Declare(modifier, R"(<Property Name="Max" Type="Real64"><DefaultValue>0</DefaultValue></Property>)");
    }

    CSmartPtr<ZEvent> Event(const wchar_t* in_pszName, const GUID& in_guid = GUID{})
    {
        CSmartPtr<IZObject> object;
        object.Attach(m_pRepository->CreateObject(ZObjectType_Event, 0, in_guid, 0));
        object->SetName(in_pszName);
        return CSmartPtr<ZEvent>(dynamic_cast<ZEvent*>(object.Get()));
    }

    // An action of the stored value under the event, aimed at the target when one is given.
    CSmartPtr<ZEventAction> Action(IZObject* in_pEvent, std::int16_t in_value, IZObject* in_pTarget = nullptr)
    {
        ZObjectSmartPtr action = EventHelpers::AddAction(in_pEvent, in_value);
        if (in_pTarget)
        {
            EXPECT_TRUE(Aim(action.Get(), in_pTarget->GetGuid()));
        }
        return CSmartPtr<ZEventAction>(dynamic_cast<ZEventAction*>(action.Get()));
    }

    static bool Aim(IZObject* in_pAction, const GUID& in_target)
    {
        return in_pAction->SetReference(Shared(kTarget), in_target, CStdStr<wchar_t>());
    }

    // A registered object of the type (a stand-in where its class is not built).
    CSmartPtr<IZObject> Target(ZObjectType in_type, const wchar_t* in_pszName) { return Create(in_type, in_pszName); }

    CSmartPtr<IZObject> Timed(float in_min, float in_max, std::int32_t in_kind = 0)
    {
        CSmartPtr<IZObject> sound;
        sound.Attach(new TimedSound(in_min, in_max, in_kind));
        sound->SetGuid(za::CreateGuid());
        m_pRepository->RegisterObject(sound.Get());
        return sound;
    }

    static std::string Text(const CStdStr<wchar_t>& in_text) { return ktest::Utf8(in_text); }

    static double ReadReal(const IZObject* in_pObject, const PropertyDescriptor& in_desc)
    {
        za::Variant value;
        in_pObject->GetValue(in_desc, value);
        return gstest::Real(value);
    }
};
} // namespace evtest
