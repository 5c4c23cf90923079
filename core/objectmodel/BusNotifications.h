#pragma once
// The announcers of routing changes on the "Bus" channel. Nothing is sent for a temporary
// object or while its notifications are off.
#include <cstdint>

#include "base/strings/ROString.h"
#include "core/objectmodel/PropertyDescriptor.h"

class IZObject;

namespace BusNotify
{
// "ObjectRoutingChanged" with the output bus in effect before the change.
void FireObjectRoutingChanged(IZObject* in_pObject, const GUID& in_oldBus);
// "AuxBusSendChanged" with the send's slot (0 to 3) and its bus before the change.
void FireAuxBusSendChanged(IZObject* in_pObject, std::uint32_t in_slot, const GUID& in_oldBus);
// "ReflectionsAuxBusChanged" with the early-reflections bus before the change (slot 0).
void FireReflectionsAuxBusChanged(IZObject* in_pObject, const GUID& in_oldBus);
// Any notification name with only the object.
void FireBusNotification(IZObject* in_pObject, const ROString& in_name);
// A ducking-list event ("DuckingBusAdded", ...) with the ducked bus; nothing while the bus loads.
void FireDuckingNotification(IZObject* in_pBus, const ROString& in_name, const GUID& in_duckedBus);
} // namespace BusNotify
