#pragma once
// The sound engine's interpolation of a curve segment, as banks and the engine number it.
#include <cstdint>

enum DvCurveInterpolation : std::int32_t
{
    DvCurveInterpolation_Log3 = 0,
    DvCurveInterpolation_Log2 = 1,
    DvCurveInterpolation_Log1 = 2,
    DvCurveInterpolation_InvSCurve = 3,
    DvCurveInterpolation_Linear = 4,
    DvCurveInterpolation_SCurve = 5,
    DvCurveInterpolation_Exp1 = 6,
    DvCurveInterpolation_Exp2 = 7,
    DvCurveInterpolation_Exp3 = 8,
    DvCurveInterpolation_Constant = 9,
};
