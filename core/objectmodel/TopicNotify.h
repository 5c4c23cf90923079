#pragma once
// The announcers of curves and paths and of dialogue-event arguments. Each delivers at once and
// sends nothing while the object's notifications are off (dialogue events also for temporary
// objects).
#include <cstdint>
#include <vector>

#include "base/strings/ROString.h"

class IMultiSwitchEntry;
class IZObject;
namespace za::skin
{
class Color;
}

namespace CurveAndPathNotify
{
// A notification about one point of a curve or path (the caller names it).
void FirePointChanged(IZObject* in_pCurve, const ROString& in_name, std::uint64_t in_point);
// The same about several points.
void FirePointsChanged(IZObject* in_pCurve, const ROString& in_name, const std::uint64_t* in_pPoints,
                       std::uint64_t in_count);
// "CurveFlagsChanged" with the bits cleared and set.
void FireFlagsChanged(IZObject* in_pCurve, std::uint32_t in_cleared, std::uint32_t in_set);
// "ColorChanged" with the curve's new colour (null for none).
void FireColorChanged(IZObject* in_pCurve, const za::skin::Color* in_pColor);
} // namespace CurveAndPathNotify

namespace DialogueEventNotify
{
// "ArgumentsAdded", "ArgumentsRemoved" or "ArgumentsMoved" (given by the caller) on "DialogueEvent".
void FireArgumentsChanged(const ROString& in_name, IZObject* in_pObject, std::uint64_t in_index,
                          std::uint64_t in_second);
// An entry notification ("EntryAdded", "EntryRemoved", "EntryPropertyChanged", "AudioNodeChanged",
// "PathChanged") on "DialogueEvent" with the owner and the entry (null for a batch); nothing
// while the owner loads either.
void FireEntryChanged(const ROString& in_name, IZObject* in_pOwner, IMultiSwitchEntry* in_pEntry);
} // namespace DialogueEventNotify
