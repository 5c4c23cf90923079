#pragma once
// The announcers of the object model's other topics: curves and paths, game-parameter
// bindings, dialogue-event arguments and bus mixing. Each delivers at once and sends nothing
// while the object's notifications are off (curves and paths also for temporary objects).
#include <cstdint>
#include <vector>

#include "base/strings/ROString.h"

class IZObject;

namespace CurveAndPathNotify
{
// A notification about one point of a curve or path (the caller names it).
void FirePointChanged(IZObject* in_pCurve, const ROString& in_name, std::uint64_t in_point);
// The same about several points.
void FirePointsChanged(IZObject* in_pCurve, const ROString& in_name, const std::uint64_t* in_pPoints,
                       std::uint64_t in_count);
// "CurveFlagsChanged" with the bits cleared and set.
void FireFlagsChanged(IZObject* in_pCurve, std::uint32_t in_cleared, std::uint32_t in_set);
} // namespace CurveAndPathNotify

namespace RTPCNotify
{
// "UsageChanged" on "ParamControlNotif" for the binding that now drives (bound) or stopped
// driving the property of the object; for the "BusVolume" of a bus "IsMixingChanged" follows.
// Nothing for a null object.
void FireParamControlUsageChanged(IZObject* in_pObject, IZObject* in_pBinding, const ROString& in_property,
                                  bool in_bBound);
} // namespace RTPCNotify

namespace DialogueEventNotify
{
// "ArgumentsAdded", "ArgumentsRemoved" or "ArgumentsMoved" (given by the caller) on "DialogueEvent".
void FireArgumentsChanged(const ROString& in_name, IZObject* in_pObject, std::uint64_t in_index,
                          std::uint64_t in_second);
} // namespace DialogueEventNotify

namespace BusNotify
{
// The given notification about the bus, on "Bus".
void FireBusNotification(IZObject* in_pBus, const ROString& in_name);
} // namespace BusNotify
