#pragma once
// What the game and MIDI parameters share: the transient simulation value, kept in a member and
// answered as the property "SimulationValue", and the notifications of "GameParameterNotif".
#include <cstdint>

#include "core/objectmodel/ParamControlNotifications.h"
#include "core/objectmodel/ZObjectBase.h"
#include "core/services/constants/PropNames.h"

namespace ControlInputCore
{
// A real; an empty or unconvertible value gives 0.
double ToReal(const za::Variant& in_value);
double Clamp(double in_value, double in_min, double in_max);
// The project's current platform; the null GUID without a project.
GUID CurrentPlatform();
// Each sends nothing for a temporary object or while its notifications are off.
void FireDefaultChanged(IZObject* in_pObject, double in_value);
} // namespace ControlInputCore

template <class I>
class ZControlInputBase : public ZObjectBase<I, 0>
{
    using Base = ZObjectBase<I, 0>;

public:
    using Base::Base;

    IZControlInput* AsControlInput() override { return this; }
    bool GetValue(const PropertyDescriptor& in_desc, za::Variant& out_value) const override
    {
        if (in_desc.name == PropNames::SimulationValue)
        {
            out_value = za::Variant(m_simulationValue);
            return true;
        }
        return Base::GetValue(in_desc, out_value);
    }
    // A new input starts at its default simulation value, without an undo event.
    void InitNewObject() override
    {
        Base::InitNewObject();
        const PropertyDescriptor desc(GUID{}, PropNames::SimulationValue);
        this->PushStateFlags(IPropertySet::State_UndoOff);
        za::Variant value;
        this->GetDeclaredDefaultValue(desc, value);
        this->SetValue(desc, value);
        this->PopStateFlags(IPropertySet::State_UndoOff);
    }

    // Stores the value, tells the descriptor's sinks and announces "SimValueChanged"; no undo,
    // no modification mark.
    void SetSimulationValue(double in_value, const GUID& in_platform, std::int32_t in_userFlag)
    {
        const CSmartPtr<IZObject> hold(this);
        const PropertyDescriptor desc(in_platform, PropNames::SimulationValue);
        const za::Variant previous(m_simulationValue);
        m_simulationValue = in_value;
        this->FirePropertyChanged(desc, previous, za::Variant(in_value), IPropertySet::Reason_ValueSet);
        RTPCNotify::FireGameParameterSimValueChanged(this, in_value, in_userFlag != 0);
    }
    double GetSimulationValue() const { return m_simulationValue; }

protected:
    double m_simulationValue = 0.0;
};
