// The geometry of a blend track's crossfading boxes, without objects: placement between
// neighbours, edge and box moves, fade points, spreading, validation, rescaling and clipping.
#include <gtest/gtest.h>

#include "base/strings/Utf8.h"
#include "core/editing/curves/CurveHelpers.h"
#include "core/objects/containers/CrossfadeBoxes.h"
#include "core/objects/containers/LayerHelpers.h"

namespace
{
constexpr double kBoxEps = CrossfadeBoxes::kEpsilon;
constexpr std::int32_t kLeftSide = CrossfadeBoxes::kLeft;
constexpr std::int32_t kRightSide = CrossfadeBoxes::kRight;

GUID BoxChild(std::uint32_t in_id)
{
    GUID guid{};
    guid.Data1 = in_id;
    return guid;
}

// A valid box of the child over [left, right], fades on the edges, automatic sides.
CrossfadeBox ValidBox(std::uint32_t in_child, double in_left, double in_right)
{
    CrossfadeBox box;
    box.child = BoxChild(in_child);
    box.side[kLeftSide].edge = box.side[kLeftSide].fade = in_left;
    box.side[kRightSide].edge = box.side[kRightSide].fade = in_right;
    box.valid = true;
    return box;
}

CrossfadeBox FreshBox(std::uint32_t in_child)
{
    CrossfadeBox box;
    box.child = BoxChild(in_child);
    return box;
}

void ExpectBoxEdges(const CrossfadeBox& in_box, double in_left, double in_right)
{
    EXPECT_DOUBLE_EQ(in_box.side[kLeftSide].edge, in_left);
    EXPECT_DOUBLE_EQ(in_box.side[kRightSide].edge, in_right);
}
} // namespace

TEST(CrossfadeBoxes, ABoxBetweenTwoNeighboursTakesAFifthOfTheRangeAroundTheMiddleOfTheRoom)
{
    struct Case
    {
        const char* what;
        double lLeft, lRight, rLeft, rRight;
        double expectLRight, expectRLeft;
    };
    const Case cases[] = {
        {"apart: the neighbours stay", 0, 40, 60, 100, 40, 60},
        {"overlapping: pulled back to the centre", 0, 70, 30, 100, 50, 50},
    };
    for (const Case& c : cases)
    {
        CrossfadeBoxes boxes(0, 100, {ValidBox(1, c.lLeft, c.lRight), FreshBox(2), ValidBox(3, c.rLeft, c.rRight)});
        ASSERT_TRUE(boxes.Place(1)) << c.what;
        ExpectBoxEdges(boxes.Boxes()[1], 40, 60);
        EXPECT_DOUBLE_EQ(boxes.Boxes()[0].side[kRightSide].edge, c.expectLRight) << c.what;
        EXPECT_DOUBLE_EQ(boxes.Boxes()[2].side[kLeftSide].edge, c.expectRLeft) << c.what;
        // Automatic facing fades follow the overlap with the new box.
        EXPECT_DOUBLE_EQ(boxes.Boxes()[0].side[kRightSide].fade, std::min(40.0, c.expectLRight)) << c.what;
        EXPECT_DOUBLE_EQ(boxes.Boxes()[1].side[kLeftSide].fade, std::max(40.0, c.expectLRight)) << c.what;
        EXPECT_TRUE(boxes.Boxes()[1].valid);
    }
}

TEST(CrossfadeBoxes, AFirstBoxIsNotPlacedButSpreadOverTheWholeRange)
{
    CrossfadeBoxes boxes(0, 100, {FreshBox(1)});
    EXPECT_FALSE(boxes.Place(0));
    EXPECT_FALSE(boxes.Boxes()[0].valid);
    boxes.Spread();
    ExpectBoxEdges(boxes.Boxes()[0], 0, 100);
    EXPECT_DOUBLE_EQ(boxes.Boxes()[0].side[kLeftSide].fade, 0);
    EXPECT_DOUBLE_EQ(boxes.Boxes()[0].side[kRightSide].fade, 100);
    EXPECT_TRUE(boxes.Boxes()[0].valid);
}

TEST(CrossfadeBoxes, BoxesOfOneChildNeverOverlap)
{
    for (double right : {100.0, 50.0, 10.0})
    {
        CrossfadeBoxes boxes(0, 100, {ValidBox(1, 0, right), FreshBox(1)});
        if (!boxes.Place(1))
            boxes.Spread();
        const auto& b = boxes.Boxes();
        EXPECT_GE(b[1].side[kLeftSide].edge, b[0].side[kRightSide].edge) << right;
        EXPECT_GE(b[1].side[kRightSide].edge - b[1].side[kLeftSide].edge, kBoxEps) << right;
    }
}

TEST(CrossfadeBoxes, MovingAnEdgeStopsAtTheMinimumWidthAndReturnsThePositionApplied)
{
    for (double minWidth : {0.0, 10.0})
    {
        CrossfadeBoxes boxes(0, 100, {ValidBox(1, 0, 100)});
        double position = 250;
        ASSERT_TRUE(boxes.MoveEdge(0, kLeftSide, position, minWidth));
        EXPECT_DOUBLE_EQ(position, 100 - std::max(kBoxEps, minWidth));
        EXPECT_DOUBLE_EQ(boxes.Boxes()[0].side[kLeftSide].edge, position);
    }
}

TEST(CrossfadeBoxes, AManualFadeKeepsItsDistanceToItsEdgeButNeverPassesTheOtherFade)
{
    CrossfadeBox box = ValidBox(1, 10, 90);
    box.side[kLeftSide].mode = box.side[kRightSide].mode = CrossfadeBoxes::kModeManual;
    box.side[kLeftSide].fade = 20;
    box.side[kRightSide].fade = 50;
    CrossfadeBoxes boxes(0, 100, {box});
    double position = 25;
    ASSERT_TRUE(boxes.MoveEdge(0, kLeftSide, position, 0));
    EXPECT_DOUBLE_EQ(boxes.Boxes()[0].side[kLeftSide].fade, 35);
    position = 60;
    ASSERT_TRUE(boxes.MoveEdge(0, kLeftSide, position, 0));
    EXPECT_DOUBLE_EQ(boxes.Boxes()[0].side[kRightSide].fade, 60) << "a manual right fade before the edge follows it";
    EXPECT_DOUBLE_EQ(boxes.Boxes()[0].side[kLeftSide].fade, 60) << "capped by the right fade";

    boxes.SetManualFadingPos(0, kLeftSide, -5);
    EXPECT_DOUBLE_EQ(boxes.Boxes()[0].side[kLeftSide].fade, 60) << "clamped into [edge, right fade]";
    boxes.SetEdgeMode(0, kRightSide, CrossfadeBoxes::kModeNone);
    EXPECT_DOUBLE_EQ(boxes.Boxes()[0].side[kRightSide].fade, 90);
}

TEST(CrossfadeBoxes, MovingABoxKeepsItsWidthWithinItsNeighbours)
{
    CrossfadeBoxes boxes(0, 100, {ValidBox(1, 0, 40), ValidBox(2, 30, 60), ValidBox(3, 70, 100)});
    double left = 80;
    ASSERT_TRUE(boxes.MoveBox(1, left));
    const auto& b = boxes.Boxes();
    EXPECT_DOUBLE_EQ(b[1].side[kRightSide].edge - b[1].side[kLeftSide].edge, 30);
    EXPECT_DOUBLE_EQ(b[1].side[kRightSide].edge, 100 - kBoxEps) << "short of the right neighbour's right edge";
    EXPECT_DOUBLE_EQ(left, b[1].side[kLeftSide].edge);
    EXPECT_DOUBLE_EQ(b[2].side[kLeftSide].fade, b[1].side[kRightSide].edge) << "the neighbour's automatic fade follows";
    EXPECT_DOUBLE_EQ(b[0].side[kRightSide].fade, 40) << "no more overlap on the left";
}

TEST(CrossfadeBoxes, SpreadPutsTheBoxesEndToEndWithManualFadesInside)
{
    CrossfadeBox manual = FreshBox(2);
    manual.side[kLeftSide].mode = manual.side[kRightSide].mode = CrossfadeBoxes::kModeManual;
    CrossfadeBoxes boxes(0, 90, {FreshBox(1), manual, FreshBox(3)});
    boxes.Spread();
    const auto& b = boxes.Boxes();
    ExpectBoxEdges(b[0], 0, 30);
    ExpectBoxEdges(b[1], 30, 60);
    ExpectBoxEdges(b[2], 60, 90);
    EXPECT_DOUBLE_EQ(b[1].side[kLeftSide].fade, 36);
    EXPECT_DOUBLE_EQ(b[1].side[kRightSide].fade, 54);
    EXPECT_DOUBLE_EQ(b[2].side[kLeftSide].fade, 60);
}

TEST(CrossfadeBoxes, ValidationResetsAnInvalidRangeByASpreadAndFixesShapes)
{
    CrossfadeBox narrow = ValidBox(2, 50, 50.0004);
    narrow.side[kLeftSide].shape = 5;
    CrossfadeBoxes boxes(0, 100, {ValidBox(1, 0, 50), narrow});
    const auto issues = boxes.Validate(true);
    ASSERT_EQ(issues.size(), 3u);
    EXPECT_EQ(issues[0].kind, CrossfadeBoxes::Issue_InvalidRange);
    EXPECT_EQ(issues[0].index, 1u);
    EXPECT_EQ(issues[1].kind, CrossfadeBoxes::Issue_Spread);
    EXPECT_EQ(issues[2].kind, CrossfadeBoxes::Issue_InvalidShape);
    ExpectBoxEdges(boxes.Boxes()[1], 50, 100);
    EXPECT_EQ(boxes.Boxes()[1].side[kLeftSide].shape, 6);

    CrossfadeBoxes inactive(0, 100, {ValidBox(1, 0, 50), ValidBox(1, 40, 100)});
    const auto found = inactive.Validate(false);
    ASSERT_EQ(found.size(), 1u) << "without crossfading nothing is spread";
    EXPECT_EQ(found[0].kind, CrossfadeBoxes::Issue_OverlapSameChild);
    EXPECT_FALSE(inactive.Boxes()[0].valid);
    EXPECT_FALSE(inactive.Boxes()[1].valid);

    CrossfadeBoxes sound(0, 100, {ValidBox(1, 0, 60), ValidBox(2, 40, 100)});
    EXPECT_TRUE(sound.Validate(true).empty());
    EXPECT_DOUBLE_EQ(sound.Boxes()[0].side[kRightSide].fade, 40) << "automatic fades follow the overlap";
    EXPECT_DOUBLE_EQ(sound.Boxes()[1].side[kLeftSide].fade, 60);
}

TEST(CrossfadeBoxes, RescalingMapsEveryPositionAndClippingFindsTheBoxesOutside)
{
    CrossfadeBoxes boxes(0, 10, {ValidBox(1, 0, 0.5), ValidBox(2, 0.4, 1)});
    boxes.Boxes()[1].side[kLeftSide].fade = 0.5;
    boxes.Rescale(0, 1);
    ExpectBoxEdges(boxes.Boxes()[0], 0, 5);
    ExpectBoxEdges(boxes.Boxes()[1], 4, 10);
    EXPECT_DOUBLE_EQ(boxes.Boxes()[1].side[kLeftSide].fade, 5);

    CrossfadeBoxes unchanged(0, 10, {ValidBox(1, 0.2, 0.5)});
    unchanged.Rescale(3, 3);
    ExpectBoxEdges(unchanged.Boxes()[0], 0.2, 0.5);

    CrossfadeBoxes clipped(0, 5, {ValidBox(1, 0, 5), ValidBox(2, 4, 10), ValidBox(3, 9, 10)});
    EXPECT_EQ(clipped.OutOfRange(), (std::vector<std::size_t>{1, 2}));
}

TEST(CrossfadeBoxes, EdgeModesAndFadeShapesHaveTheirTextForms)
{
    const char* const modes[] = {"None", "Automatic", "Manual"};
    for (std::int32_t mode = 0; mode < 3; ++mode)
    {
        EXPECT_EQ(LayerHelpers::EdgeModeToString(mode), CStdStr<wchar_t>(za::Utf8ToWide(modes[mode]).c_str()));
        std::int32_t parsed = -1;
        EXPECT_TRUE(LayerHelpers::EdgeModeFromString(modes[mode], parsed));
        EXPECT_EQ(parsed, mode);
    }
    std::int32_t untouched = 7;
    EXPECT_FALSE(LayerHelpers::EdgeModeFromString("manual", untouched));
    EXPECT_EQ(untouched, 7);
    EXPECT_TRUE(LayerHelpers::EdgeModeToString(3).empty());

    const char* const shapes[] = {"Log3", "Log2", "Log1", "InvertedSCurve", "Linear",
                                  "Constant", "SCurve", "Exp1", "Exp2", "Exp3"};
    for (std::int32_t shape = 0; shape < 10; ++shape)
    {
        EXPECT_EQ(CurveHelpers::SegmentShapeEnumToStr(shape), CStdStr<wchar_t>(za::Utf8ToWide(shapes[shape]).c_str()));
        EXPECT_EQ(LayerHelpers::ValidForCrossfading(shape), shape != 5) << shape;
    }
    EXPECT_FALSE(LayerHelpers::ValidForCrossfading(10));
    EXPECT_FALSE(LayerHelpers::ValidForCrossfading(-1));
}
