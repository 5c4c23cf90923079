#pragma once
// Segment shapes of curve points: their text forms (projects, automation API), their engine
// interpolation (banks, sound engine), their mirror image and the value of a segment.
#include <cstdint>

#include "base/strings/BasicStringView.h"
#include "base/strings/StdStr.h"
#include "platform/soundengine/DvCurveInterpolation.h"

namespace CurveHelpers
{
// The authoring order; Constant sits at 5, before SCurve, unlike the engine's order.
enum SegmentShape : std::int32_t
{
    SegmentShape_Log3 = 0,
    SegmentShape_Log2 = 1,
    SegmentShape_Log1 = 2,
    SegmentShape_InvertedSCurve = 3,
    SegmentShape_Linear = 4,
    SegmentShape_Constant = 5,
    SegmentShape_SCurve = 6,
    SegmentShape_Exp1 = 7,
    SegmentShape_Exp2 = 8,
    SegmentShape_Exp3 = 9,
};

// The engine interpolation of a shape; a value outside 0..9 gives Linear.
DvCurveInterpolation ConvertSegmentShape(std::int32_t in_shape);
// The shape of an engine interpolation; engine Constant and unknown values give Linear.
SegmentShape ConvertToSegmentShape(std::int32_t in_interpolation);
// Log3<->Exp3, Log2<->Exp2, Log1<->Exp1; every other value unchanged.
std::int32_t OppositeSegmentShape(std::int32_t in_shape);
// The stored text form; an unknown value gives "Linear".
CStdStr<wchar_t> SegmentShapeEnumToStr(std::int32_t in_shape);
// Exact, case-sensitive match of the whole text; anything else (also empty) gives Linear.
SegmentShape SegmentShapeStrToEnum(za::BasicStringView<char> in_text);
// The value of a segment from y0 to y1 at the fraction t of its width, in single precision
// with the engine's fixed polynomials; engine Constant and unknown values give 0.
float InterpolateCurveValue(float in_t, float in_y0, float in_y1, std::int32_t in_interpolation);
} // namespace CurveHelpers
