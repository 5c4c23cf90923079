#include "core/editing/curves/CurveHelpers.h"

#include <string_view>

namespace
{
const char* const kCurveShapeNames[] = {"Log3",   "Log2", "Log1", "InvertedSCurve", "Linear",
                                        "Constant", "SCurve", "Exp1", "Exp2", "Exp3"};
const wchar_t* const kCurveShapeWideNames[] = {L"Log3",   L"Log2", L"Log1", L"InvertedSCurve", L"Linear",
                                               L"Constant", L"SCurve", L"Exp1", L"Exp2", L"Exp3"};

bool IsCurveShape(std::int32_t in_shape)
{
    return in_shape >= 0 && in_shape <= 9;
}

// The quarter-wave approximation behind InvertedSCurve: sin(v)/2 over v, v in [0, pi/2].
float InvertedSCurveFactor(float in_v)
{
    const float v2 = in_v * in_v;
    return ((0.0041531627f - v2 * 9.181827e-5f) * v2 - 0.08332414f) * v2 + 0.4999983f;
}
} // namespace

DvCurveInterpolation CurveHelpers::ConvertSegmentShape(std::int32_t in_shape)
{
    static const DvCurveInterpolation s_engine[] = {
        DvCurveInterpolation_Log3,     DvCurveInterpolation_Log2,   DvCurveInterpolation_Log1,
        DvCurveInterpolation_InvSCurve, DvCurveInterpolation_Linear, DvCurveInterpolation_Constant,
        DvCurveInterpolation_SCurve,   DvCurveInterpolation_Exp1,   DvCurveInterpolation_Exp2,
        DvCurveInterpolation_Exp3};
    return IsCurveShape(in_shape) ? s_engine[in_shape] : DvCurveInterpolation_Linear;
}

CurveHelpers::SegmentShape CurveHelpers::ConvertToSegmentShape(std::int32_t in_interpolation)
{
    switch (in_interpolation)
    {
    case DvCurveInterpolation_Log3: return SegmentShape_Log3;
    case DvCurveInterpolation_Log2: return SegmentShape_Log2;
    case DvCurveInterpolation_Log1: return SegmentShape_Log1;
    case DvCurveInterpolation_InvSCurve: return SegmentShape_InvertedSCurve;
    case DvCurveInterpolation_SCurve: return SegmentShape_SCurve;
    case DvCurveInterpolation_Exp1: return SegmentShape_Exp1;
    case DvCurveInterpolation_Exp2: return SegmentShape_Exp2;
    case DvCurveInterpolation_Exp3: return SegmentShape_Exp3;
    default: return SegmentShape_Linear;
    }
}

std::int32_t CurveHelpers::OppositeSegmentShape(std::int32_t in_shape)
{
    switch (in_shape)
    {
    case SegmentShape_Log3: return SegmentShape_Exp3;
    case SegmentShape_Log2: return SegmentShape_Exp2;
    case SegmentShape_Log1: return SegmentShape_Exp1;
    case SegmentShape_Exp1: return SegmentShape_Log1;
    case SegmentShape_Exp2: return SegmentShape_Log2;
    case SegmentShape_Exp3: return SegmentShape_Log3;
    default: return in_shape;
    }
}

CStdStr<wchar_t> CurveHelpers::SegmentShapeEnumToStr(std::int32_t in_shape)
{
    return CStdStr<wchar_t>(IsCurveShape(in_shape) ? kCurveShapeWideNames[in_shape] : L"Linear");
}

CurveHelpers::SegmentShape CurveHelpers::SegmentShapeStrToEnum(za::BasicStringView<char> in_text)
{
    const std::string_view text(in_text);
    for (std::int32_t shape = 0; shape <= 9; ++shape)
        if (text == kCurveShapeNames[shape])
            return static_cast<SegmentShape>(shape);
    return SegmentShape_Linear;
}

float CurveHelpers::InterpolateCurveValue(float in_t, float in_y0, float in_y1, std::int32_t in_interpolation)
{
    const float t = in_t;
    const float d = in_y1 - in_y0;
    switch (in_interpolation)
    {
    case DvCurveInterpolation_Log3: return (1.0f - t) * (1.0f - t) * (1.0f - t) * (in_y0 - in_y1) + in_y1;
    case DvCurveInterpolation_Log2:
    {
        const float u = t * 1.5707964f;
        const float s = u * 1.2732395f - (u * 0.4052847f) * u;
        return (s * 0.225f * s + s * 0.775f) * d + in_y0;
    }
    case DvCurveInterpolation_Log1: return (t - 3.0f) * t * 0.5f * (in_y0 - in_y1) + in_y0;
    case DvCurveInterpolation_InvSCurve:
    {
        const float w = t * 3.1415927f;
        if (t <= 0.5f)
            return InvertedSCurveFactor(w) * w * d + in_y0;
        const float v = 3.1415927f - w;
        return (1.0f - InvertedSCurveFactor(v) * v) * d + in_y0;
    }
    case DvCurveInterpolation_Linear: return d * t + in_y0;
    case DvCurveInterpolation_SCurve:
    {
        const float f = (t * 3.1415927f) * (t * 3.1415927f);
        return (((f * 4.84834e-4f - 0.01961384f) * f + 0.2476748f) * f + 0.00069670216f) * d + in_y0;
    }
    case DvCurveInterpolation_Exp1: return (t + 1.0f) * t * 0.5f * d + in_y0;
    case DvCurveInterpolation_Exp2:
    {
        const float g = (t * 1.5707964f) * (t * 1.5707964f);
        return (((0.04148775f - g * 0.0012712094f) * g - 0.49991244f) * g + 0.9999933f) * (in_y0 - in_y1) + in_y1;
    }
    case DvCurveInterpolation_Exp3: return t * t * t * d + in_y0;
    default: return 0.0f;
    }
}
