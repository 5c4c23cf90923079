#pragma once
// The announcers of "ParamControlNotif" (a game-parameter control bound to or unbound from a
// property) and of "GameParameterNotif" (changes of game parameters and modulators).
#include "base/strings/ROString.h"

class IZObject;

namespace RTPCNotify
{
// "UsageChanged" on "ParamControlNotif" about the control: bound (owner and property after the
// change) or unbound (before it). Nothing for a null owner, a temporary owner or while the
// owner's notifications are off.
void FireParamControlUsageChanged(IZObject* in_pOwner, IZObject* in_pControl, const ROString& in_property,
                                  bool in_bBound);
// The given event ("RangeChanged", "RampingChanged", "BuiltInParamChanged") on
// "GameParameterNotif"; nothing for a temporary object or while its notifications are off.
void FireGameParameterChanged(IZObject* in_pObject, const ROString& in_event);
// "SimValueChanged" with the value now held and whether the transport hands it to the sound
// engine (true when set through "SimulationValue"); same conditions.
void FireGameParameterSimValueChanged(IZObject* in_pObject, double in_value, bool in_bEngine);
} // namespace RTPCNotify
