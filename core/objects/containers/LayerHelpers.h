#pragma once
// The text forms of a crossfading box's edge modes (project files, automation API) and the fade
// shapes a box may use. The shapes' own text forms are CurveHelpers'.
#include <cstdint>

#include "base/strings/BasicStringView.h"
#include "base/strings/StdStr.h"

namespace LayerHelpers
{
// 0 to 4 and 6 to 9: every segment shape but "Constant".
bool ValidForCrossfading(std::int32_t in_shape);
// "None", "Automatic" or "Manual"; empty for any other value.
CStdStr<wchar_t> EdgeModeToString(std::int32_t in_mode);
// Exact, case-sensitive match; false (out unchanged) for any other text.
bool EdgeModeFromString(za::BasicStringView<char> in_text, std::int32_t& out_mode);
} // namespace LayerHelpers
