#pragma once
// The stored texts of the fade-curve shape and the ducking target of a bus's ducking entries.
#include <cstdint>

#include "base/strings/StdStr.h"

namespace PersistEnumTexts
{
// The shape of the exactly equal text ("FadeLog3" 0 to "FadeExp3" 8); 0 for any other text or
// null.
std::uint32_t FadeCurveFromText(const char* in_szUtf8);
// The shape's text; "FadeLog3" for a value outside 0 to 8.
CStdStr<wchar_t> FadeCurveToText(std::uint32_t in_shape);
// "BusVolume" for 5, "Volume" for any other property id.
CStdStr<wchar_t> DuckTargetPropToText(std::uint32_t in_propertyId);
} // namespace PersistEnumTexts
