#pragma once
// The announcer of a game-parameter control being bound to or unbound from a property.
#include "base/strings/ROString.h"

class IZObject;

namespace RTPCNotify
{
// "UsageChanged" on "ParamControlNotif" about the control: bound (owner and property after the
// change) or unbound (before it). Nothing for a null owner, a temporary owner or while the
// owner's notifications are off.
void FireParamControlUsageChanged(IZObject* in_pOwner, IZObject* in_pControl, const ROString& in_property,
                                  bool in_bBound);
} // namespace RTPCNotify
