// Segment shapes: text forms, engine values and mirror images, and the value of a segment.
#include <gtest/gtest.h>

#include <string>

#include "base/strings/Utf8.h"
#include "core/editing/curves/CurveHelpers.h"

namespace
{
TEST(CurveHelpers, ShapesMapToTheirEngineValuesTextsAndMirrors)
{
    const struct
    {
        std::int32_t shape;
        const char* text;
        std::int32_t engine;
        std::int32_t opposite;
    } shapes[] = {{0, "Log3", 0, 9}, {1, "Log2", 1, 8},     {2, "Log1", 2, 7}, {3, "InvertedSCurve", 3, 3},
                  {4, "Linear", 4, 4}, {5, "Constant", 9, 5}, {6, "SCurve", 5, 6}, {7, "Exp1", 6, 2},
                  {8, "Exp2", 7, 1}, {9, "Exp3", 8, 0}};
    for (const auto& s : shapes)
    {
        EXPECT_EQ(CurveHelpers::ConvertSegmentShape(s.shape), s.engine) << s.text;
        EXPECT_EQ(CurveHelpers::ConvertToSegmentShape(s.engine), s.shape == 5 ? 4 : s.shape) << s.text;
        EXPECT_EQ(CurveHelpers::OppositeSegmentShape(s.shape), s.opposite) << s.text;
        EXPECT_EQ(za::WideToUtf8(CurveHelpers::SegmentShapeEnumToStr(s.shape).c_str()), s.text);
        EXPECT_EQ(CurveHelpers::SegmentShapeStrToEnum(s.text), s.shape) << s.text;
    }
    for (std::int32_t other : {-1, 10, 1000})
    {
        EXPECT_EQ(CurveHelpers::ConvertSegmentShape(other), DvCurveInterpolation_Linear);
        EXPECT_EQ(CurveHelpers::ConvertToSegmentShape(other), CurveHelpers::SegmentShape_Linear);
        EXPECT_EQ(CurveHelpers::OppositeSegmentShape(other), other);
        EXPECT_EQ(za::WideToUtf8(CurveHelpers::SegmentShapeEnumToStr(other).c_str()), "Linear");
    }
    for (const char* text : {"", "constant", "Constant ", "SCURVE", "Exp"})
        EXPECT_EQ(CurveHelpers::SegmentShapeStrToEnum(text), CurveHelpers::SegmentShape_Linear) << text;
}

TEST(CurveHelpers, SegmentsRunFromTheirStartToTheirEndValue)
{
    for (std::int32_t engine = 0; engine <= 8; ++engine)
    {
        // The fixed polynomials are close to, not exactly at, the ends.
        const float tolerance = engine == DvCurveInterpolation_SCurve ? 0.01f : 1e-4f;
        EXPECT_NEAR(CurveHelpers::InterpolateCurveValue(0.0f, 2.0f, 10.0f, engine), 2.0f, tolerance) << engine;
        EXPECT_NEAR(CurveHelpers::InterpolateCurveValue(1.0f, 2.0f, 10.0f, engine), 10.0f, tolerance) << engine;
    }
    EXPECT_FLOAT_EQ(CurveHelpers::InterpolateCurveValue(0.5f, 0.0f, 8.0f, DvCurveInterpolation_Exp3), 1.0f);
    EXPECT_FLOAT_EQ(CurveHelpers::InterpolateCurveValue(0.5f, 0.0f, 8.0f, DvCurveInterpolation_Log3), 7.0f);
    EXPECT_FLOAT_EQ(CurveHelpers::InterpolateCurveValue(0.25f, 0.0f, 8.0f, DvCurveInterpolation_Linear), 2.0f);
    for (std::int32_t engine : {9, 10, -1})
        EXPECT_EQ(CurveHelpers::InterpolateCurveValue(0.5f, 3.0f, 7.0f, engine), 0.0f) << engine;

    const float middle = CurveHelpers::InterpolateCurveValue(0.5f, 0.0f, 1.0f, DvCurveInterpolation_InvSCurve);
    const float after = CurveHelpers::InterpolateCurveValue(0.5001f, 0.0f, 1.0f, DvCurveInterpolation_InvSCurve);
    EXPECT_NEAR(middle, 0.5f, 1e-4f);
    EXPECT_NEAR(after, middle, 1e-3f);
}
} // namespace
