#pragma once
// The curve types and curve uses of attenuations: their text forms (projects, automation API),
// value ranges, curve names and styles, and the validity of curves and points.
#include "base/strings/BasicStringView.h"
#include "base/strings/StdStr.h"
#include "core/objects/positioning/IZAttenuation.h"

namespace AttenuationHelpers
{
// -200..0 for the volume types (0 to 2), 0..100 for the others (3 to 6); another type leaves
// the outputs unchanged.
void GetYRange(IZAttenuation::CurveType in_type, double& out_min, double& out_max);
// "VolumeDryUsage" ... "FocusUsage"; empty for another value.
CStdStr<wchar_t> CurveTypeEnumToStr(IZAttenuation::CurveType in_type);
// Exact, case-sensitive; CurveTypeInvalid (7) for any other text.
IZAttenuation::CurveType CurveTypeStrToEnum(za::BasicStringView<char> in_text);
// "None", "UseVolumeDry", "Custom"; empty for another value.
CStdStr<wchar_t> CurveUseEnumToStr(IZAttenuation::CurveToUse in_use);
// Exact, case-sensitive; CurveToUseInvalid (3) for any other text.
IZAttenuation::CurveToUse CurveUseStrToEnum(za::BasicStringView<char> in_text);
// Names the curve after the type ("VolumeDry" ... "Focus"); nothing for null or another type.
void SetCurveName(IZCurve* in_pCurve, IZAttenuation::CurveType in_type);
// Adds the type's style bits (2 for volumes, 0x10000 for the filters); nothing for null,
// Spread, Focus or another type.
void InitCurveStyle(IZCurve* in_pCurve, IZAttenuation::CurveType in_type);
// Whether (x, y) lies within [0, "RadiusMax" of the platform] and the type's range, bounds
// included; false for a null attenuation or another type.
bool IsCurvePointValid(const IZAttenuation* in_pAttenuation, IZAttenuation::CurveType in_type, const GUID& in_platform,
                       double in_x, double in_y);
// Whether the curve starts at X 0 and ends exactly at "RadiusMax" of the platform; false for
// a null attenuation or curve, or a curve without points.
bool IsCurveValid(const IZAttenuation* in_pAttenuation, const IZCurve* in_pCurve, IZAttenuation::CurveType in_type,
                  const GUID& in_platform);
// The largest distance at which the object (or an event's played objects) can be heard on the
// platform, and the attenuation that gives it: the largest float (null GUID) for a sound that is
// not attenuated; an event without play action gives 0. A null object leaves the outputs as they were.
void GetMaxRadiusAttenuation(const IZObject* in_pObject, GUID& out_attenuation, float& out_radius,
                             const GUID& in_platform);
} // namespace AttenuationHelpers
