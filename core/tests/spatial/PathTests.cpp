// The 2-D path: its first point, timed insertion and removal, linear spacing, the duration,
// moves in time with their clamping and undo, evaluation over time and the repairs of a load.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/CurveTestDoubles.h"
#include "core/objects/spatial/Z2DPath.h"

namespace
{
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class PathTests : public ctest::CurveFixture
{
protected:
    PathTests()
    {
        const std::uint32_t id = mtest::ClassIdOf<ZObjectType_Path2D>();
        m_classes.Declare(id, R"(<Property Name="Duration" Type="uint32"><DefaultValue>5000</DefaultValue></Property>)");
        m_classes.Declare(id, R"(<Property Name="LinearTime" Type="bool"><DefaultValue>true</DefaultValue></Property>)");
        m_classes.Declare(id, R"(<Property Name="AppendOffset" Type="uint32"><DefaultValue>1000</DefaultValue></Property>)");
        m_classes.Declare(id, R"(<Property Name="Flags" Type="int32"><DefaultValue>0</DefaultValue></Property>)");
    }

    // A new path; a timed one (not linear) gets points appended at the given times.
    CSmartPtr<Z2DPath> NewPath(bool in_bLinear = true, const std::vector<std::uint32_t>& in_times = {})
    {
        CSmartPtr<IZObject> object = Create(ZObjectType_Path2D, L"Path");
        CSmartPtr<Z2DPath> path(dynamic_cast<Z2DPath*>(object.Get()));
        EXPECT_NE(path.Get(), nullptr);
        path->PushStateFlags(IPropertySet::State_UndoOff);
        path->SetLinearTime(in_bLinear);
        for (std::uint32_t time : in_times)
        {
            EXPECT_EQ(path->AddPoint(IBaseCurve::kAllPoints, 1.0, 2.0, 3.0), 0u);
            path->SetPointTime(path->GetPointCount() - 1, time);
        }
        path->PopStateFlags(IPropertySet::State_UndoOff);
        m_curveNotes.clear();
        m_pUndo->Clear();
        return path;
    }

    static std::vector<std::uint32_t> Times(const Z2DPath* in_pPath)
    {
        std::vector<std::uint32_t> times;
        for (std::size_t i = 0; i < in_pPath->GetPointCount(); ++i)
        {
            std::uint32_t time = 0;
            in_pPath->GetPointTime(i, time);
            times.push_back(time);
        }
        return times;
    }

    ctest::TestTimeFormatting m_timeFormatting;
};

TEST_F(PathTests, NewPathHasOneFixedPointAndTheDefaults)
{
    CSmartPtr<Z2DPath> path = NewPath();
    double x = 0, y = 0, z = 0;
    std::uint32_t flags = 0;
    ASSERT_EQ(path->GetPointCount(), 1u);
    ASSERT_TRUE(path->GetPoint(0, x, y, z));
    EXPECT_EQ(std::vector<double>({x, y, z}), std::vector<double>({0, 50, 0}));
    EXPECT_TRUE(path->GetPointFlags(0, flags));
    EXPECT_EQ(flags, 12u);
    EXPECT_THAT(Times(path.Get()), ElementsAre(0u));
    EXPECT_EQ(path->GetDuration(), 5000u);
    EXPECT_EQ(path->GetAppendOffset(), 1000u);
    EXPECT_TRUE(path->IsLinearTime());
    EXPECT_FALSE(path->RemovePoint(0, false));
    EXPECT_FALSE(path->SetPointTime(0, 10)) << "time locked, and linear";
}

TEST_F(PathTests, LinearModeSpacesThePointsEvenly)
{
    CSmartPtr<Z2DPath> path = NewPath();
    EXPECT_EQ(path->AddPoint(IBaseCurve::kAllPoints, 1, 1, 0), 0u);
    EXPECT_EQ(path->AddPoint(IBaseCurve::kAllPoints, 2, 2, 0), 0u);
    m_curveNotes.clear();
    EXPECT_EQ(path->AddPoint(IBaseCurve::kAllPoints, 3, 3, 0), 0u);
    EXPECT_THAT(Times(path.Get()), ElementsAre(0u, 1666u, 3333u, 5000u));
    EXPECT_THAT(m_curveNotes, ElementsAre("PointAdded -1", "PointMovedInTime -1"));
    EXPECT_THAT(UndoNames(), ElementsAre("Add Point", "Add Point", "Add Point"));

    // Undo brings back both the point and the spacing of three points.
    m_pUndo->Undo(1);
    EXPECT_THAT(Times(path.Get()), ElementsAre(0u, 2500u, 5000u));
    EXPECT_TRUE(path->RemovePoint(1, false));
    EXPECT_THAT(Times(path.Get()), ElementsAre(0u, 5000u));
}

TEST_F(PathTests, TimedInsertionCodes)
{
    CSmartPtr<Z2DPath> path = NewPath(false, {1, 4500});
    EXPECT_EQ(path->AddPoint(1, 0, 0, 0), 2u) << "no time between 0 and 1";
    EXPECT_EQ(path->AddPoint(2, 0, 0, 0), 0u);
    EXPECT_THAT(Times(path.Get()), ElementsAre(0u, 1u, 2250u, 4500u));
    EXPECT_EQ(path->AddPoint(0, 0, 0, 0), 3u);
    EXPECT_EQ(path->AddPoint(9, 0, 0, 0), 4u);
    // Appending past the duration makes the path longer without moving the other points.
    EXPECT_EQ(path->AddPoint(IBaseCurve::kAllPoints, 0, 0, 0), 0u);
    EXPECT_THAT(Times(path.Get()), ElementsAre(0u, 1u, 2250u, 4500u, 5500u));
    EXPECT_EQ(path->GetDuration(), 5500u);
    path->SetAppendOffset(0);
    EXPECT_EQ(path->AddPoint(IBaseCurve::kAllPoints, 0, 0, 0), 0u);
    EXPECT_EQ(Times(path.Get()).back(), 5501u);

    CSmartPtr<Z2DPath> late = NewPath(false);
    std::int32_t error = 0;
    EXPECT_TRUE(late->SetDuration(3599999, true, error));
    late->SetAppendOffset(3599000);
    EXPECT_EQ(late->AddPoint(IBaseCurve::kAllPoints, 0, 0, 0), 0u);
    late->SetAppendOffset(1000);
    EXPECT_EQ(late->AddPoint(IBaseCurve::kAllPoints, 0, 0, 0), 5u);
    EXPECT_EQ(late->GetPointCount(), 2u);
}

TEST_F(PathTests, AtMostSixtyThreePoints)
{
    CSmartPtr<Z2DPath> path = NewPath(false);
    path->SetAppendOffset(10);
    for (int i = 1; i < 63; ++i)
        ASSERT_EQ(path->AddPoint(IBaseCurve::kAllPoints, 0, 0, 0), 0u) << i;
    EXPECT_EQ(path->GetPointCount(), 63u);
    m_pUndo->Clear();
    EXPECT_EQ(path->AddPoint(IBaseCurve::kAllPoints, 0, 0, 0), 1u);
    EXPECT_EQ(path->GetPointCount(), 63u);
    EXPECT_TRUE(UndoNames().empty());
}

TEST_F(PathTests, AddingInsideANotificationBatchAddsNothing)
{
    CSmartPtr<Z2DPath> path = NewPath(false);
    {
        const ScopedCurveNotifyBatch batch(path.Get());
        EXPECT_EQ(path->AddPoint(IBaseCurve::kAllPoints, 0, 0, 0), 6u);
    }
    EXPECT_EQ(path->GetPointCount(), 1u);
    EXPECT_TRUE(UndoNames().empty());
    EXPECT_EQ(path->AddPoint(IBaseCurve::kAllPoints, 0, 0, 0), 0u);
}

TEST_F(PathTests, SetDurationErrors)
{
    CSmartPtr<Z2DPath> path = NewPath(false, {1000, 2000});
    std::int32_t error = -1;
    EXPECT_FALSE(path->SetDuration(0, false, error));
    EXPECT_EQ(error, 1);
    EXPECT_FALSE(path->SetDuration(3600000, false, error));
    EXPECT_EQ(error, 2);
    EXPECT_TRUE(path->SetDuration(5000, false, error));
    EXPECT_EQ(error, 0);
    EXPECT_TRUE(UndoNames().empty());
    EXPECT_FALSE(path->SetDuration(2, false, error)) << "0, 0, 1 collide";
    EXPECT_EQ(error, 3);
    EXPECT_THAT(Times(path.Get()), ElementsAre(0u, 1000u, 2000u));

    m_curveNotes.clear();
    EXPECT_TRUE(path->SetDuration(2, true, error));
    EXPECT_EQ(error, 0);
    EXPECT_THAT(Times(path.Get()), ElementsAre(0u));
    EXPECT_EQ(path->GetDuration(), 2u);
    EXPECT_THAT(m_curveNotes, ElementsAre("PointRemoved 2", "PointRemoved 1", "PathDurationChanged"));
    EXPECT_THAT(UndoNames(), ElementsAre("Change Path Duration"));
    m_pUndo->Undo(1);
    EXPECT_THAT(Times(path.Get()), ElementsAre(0u, 1000u, 2000u));
    EXPECT_EQ(path->GetDuration(), 5000u);
}

TEST_F(PathTests, SetDurationScalesOrRespacesTheTimes)
{
    CSmartPtr<Z2DPath> timed = NewPath(false, {1000, 2000});
    std::int32_t error = -1;
    EXPECT_TRUE(timed->SetDuration(2500, false, error));
    EXPECT_THAT(Times(timed.Get()), ElementsAre(0u, 500u, 1000u));
    EXPECT_TRUE(timed->SetDuration(10000, false, error));
    EXPECT_THAT(Times(timed.Get()), ElementsAre(0u, 2000u, 4000u));

    CSmartPtr<Z2DPath> linear = NewPath();
    linear->AddPoint(IBaseCurve::kAllPoints, 0, 0, 0);
    linear->AddPoint(IBaseCurve::kAllPoints, 0, 0, 0);
    EXPECT_FALSE(linear->SetDuration(1, false, error));
    EXPECT_EQ(error, 3);
    EXPECT_TRUE(linear->SetDuration(3000, false, error));
    EXPECT_THAT(Times(linear.Get()), ElementsAre(0u, 1500u, 3000u));
}

TEST_F(PathTests, MovingInTimeIsClampedAndUndone)
{
    CSmartPtr<Z2DPath> path = NewPath(false, {1000, 1100, 3000});
    std::int32_t delta = -500;
    EXPECT_TRUE(path->MovePointsInTime({2}, delta));
    EXPECT_EQ(delta, -99);
    EXPECT_THAT(Times(path.Get()), ElementsAre(0u, 1000u, 1001u, 3000u));
    EXPECT_THAT(m_curveNotes, ElementsAre("PointMovedInTime 2"));
    EXPECT_THAT(UndoNames(), ElementsAre("Move Point(s)"));
    m_pUndo->Undo(1);
    EXPECT_THAT(Times(path.Get()), ElementsAre(0u, 1000u, 1100u, 3000u));
    m_pUndo->Redo(1);
    EXPECT_THAT(Times(path.Get()), ElementsAre(0u, 1000u, 1001u, 3000u));

    // The last point stops at the duration; the first point never moves.
    delta = 9000;
    EXPECT_TRUE(path->MovePointsInTime({3}, delta));
    EXPECT_EQ(delta, 2000);
    EXPECT_EQ(Times(path.Get()).back(), 5000u);
    delta = 10;
    EXPECT_FALSE(path->MovePointsInTime({0, 1}, delta));
    EXPECT_EQ(delta, 0);
    EXPECT_FALSE(path->SetPointTime(1, 1001)) << "the next point's time";
    EXPECT_FALSE(path->SetPointTime(2, 1000)) << "the previous point's time";
}

TEST_F(PathTests, PositionAtTimeInterpolates)
{
    CSmartPtr<Z2DPath> path = NewPath(false, {1000, 2000});
    path->MovePoint(1, 10, 20, 30, false);
    path->MovePoint(2, 20, 40, 60, false);
    double x = 0, y = 0, z = 0;
    struct Case
    {
        std::uint32_t time;
        double x, y, z;
    };
    const Case cases[] = {{0, 0, 50, 0}, {1500, 15, 30, 45}, {1000, 10, 20, 30}, {250, 2.5, 42.5, 7.5},
                          {4000, 20, 40, 60}, {1750, 17.5, 35, 52.5}};
    for (const Case& c : cases)
    {
        ASSERT_TRUE(path->GetPositionAtTime(c.time, x, y, z));
        EXPECT_EQ(std::vector<double>({x, y, z}), std::vector<double>({c.x, c.y, c.z})) << c.time;
    }
    std::array<float, 3> position{};
    ASSERT_TRUE(path->GetPointPosition(1, GUID{}, position));
    EXPECT_EQ(position, (std::array<float, 3>{10.f, 30.f, 20.f}));
    EXPECT_FALSE(path->GetPointPosition(3, GUID{}, position));
}

TEST_F(PathTests, NoStaleSegmentAfterPointsGo)
{
    CSmartPtr<Z2DPath> path = NewPath(false, {1000, 2000, 3000});
    double x = 0, y = 0, z = 0;
    ASSERT_TRUE(path->GetPositionAtTime(2900, x, y, z));
    // Removals through the curve and through undo both forget the segment found.
    EXPECT_EQ(path->RemovePoints({3, 2}), 2u);
    ASSERT_TRUE(path->GetPositionAtTime(2900, x, y, z));
    EXPECT_EQ(x, 1.0);
    m_pUndo->Undo(1);
    ASSERT_EQ(path->GetPointCount(), 4u);
    ASSERT_TRUE(path->GetPositionAtTime(2900, x, y, z));
    path->MovePoint(3, 9, 9, 9, false);
    m_pUndo->Clear();
    ASSERT_TRUE(path->GetPositionAtTime(3500, x, y, z));
    IBaseCurvePrivate* pPrivate = path.Get();
    ASSERT_TRUE(pPrivate->RemovePointAt(3));
    ASSERT_TRUE(pPrivate->RemovePointAt(2));
    ASSERT_TRUE(path->GetPositionAtTime(3500, x, y, z));
    EXPECT_EQ(x, 1.0);
}

TEST_F(PathTests, SwitchingToLinearRespacesAsOneStep)
{
    CSmartPtr<Z2DPath> path = NewPath(false, {100, 200});
    path->SetLinearTime(true);
    EXPECT_THAT(Times(path.Get()), ElementsAre(0u, 2500u, 5000u));
    EXPECT_THAT(m_curveNotes, ElementsAre("PointMovedInTime -1"));
    EXPECT_EQ(UndoNames().size(), 1u);
    m_pUndo->Undo(1);
    EXPECT_THAT(Times(path.Get()), ElementsAre(0u, 100u, 200u));
    EXPECT_FALSE(path->IsLinearTime());
}

TEST_F(PathTests, DeletingAPathIsUndone)
{
    CSmartPtr<Z2DPath> path = NewPath(false, {100, 200});
    const GUID id = path->GetGuid();
    EXPECT_TRUE(path->Delete());
    EXPECT_EQ(path->GetPointCount(), 0u);
    m_pUndo->Undo(1);
    CSmartPtr<IZObject> back;
    back.Attach(m_pRepository->GetObject(id));
    const auto* pBack = dynamic_cast<Z2DPath*>(back.Get());
    ASSERT_NE(pBack, nullptr);
    EXPECT_THAT(Times(pBack), ElementsAre(0u, 100u, 200u));
}

TEST_F(PathTests, LoadRepairsAreLogged)
{
    CSmartPtr<Z2DPath> path = NewPath(false);
    path->PushStateFlags(IPropertySet::State_Loading);
    EXPECT_TRUE(path->SetPointTime(0, 200));
    EXPECT_EQ(path->AddPoint(IBaseCurve::kAllPoints, 150, -1, 0), 0u);
    EXPECT_EQ(path->AddPoint(IBaseCurve::kAllPoints, 7, 8, 0), 0u);
    EXPECT_FALSE(path->SetPointTime(2, 5000)) << "the time of the point before";
    path->PopStateFlags(IPropertySet::State_Loading);

    EXPECT_THAT(Times(path.Get()), ElementsAre(0u, 5000u));
    double x = 0, y = 0;
    path->GetPointXY(1, x, y);
    EXPECT_EQ(x, 100.0);
    ASSERT_EQ(m_env.m_log.size(), 3u);
    EXPECT_THAT(m_env.m_log[0], HasSubstr("Path '\\Path' had a point out of bounds.  The point at (150.000,-1.000) was "
                                          "moved to (100.000,-1.000)."));
    EXPECT_THAT(m_env.m_log[1], HasSubstr("Path '\\Path' had a point that was later in time that its previous point. The "
                                          "point at (7.000,8.000) located in time at 5000 ms has been discarded."));
    EXPECT_THAT(m_env.m_log[2], HasSubstr("The first point of Path of '\\Path' located at (0.000,50.000) was not at 0 ms.  The point has been "
                                          "moved from 200 ms to 0 ms."));
    EXPECT_THAT(m_notes, ::testing::Contains("Loaded Path"));

    // Outside loading a point far out stays where it was put.
    EXPECT_EQ(path->AddPoint(1, 150, 0, 0), 0u);
    path->GetPointXY(1, x, y);
    EXPECT_EQ(x, 150.0);
}

TEST_F(PathTests, LoadStretchesPointsBackIntoTheDuration)
{
    CSmartPtr<Z2DPath> path = NewPath(false);
    path->PushStateFlags(IPropertySet::State_Loading);
    path->AddPoint(IBaseCurve::kAllPoints, 1, 1, 0);
    path->SetPointTime(1, 4000);
    path->AddPoint(IBaseCurve::kAllPoints, 2, 2, 0);
    path->SetPointTime(2, 10000);
    path->SetPointFlags(1, 12);
    path->SetPointFlags(0, 0);
    path->PopStateFlags(IPropertySet::State_Loading);
    EXPECT_THAT(Times(path.Get()), ElementsAre(0u, 2000u, 5000u));
    std::uint32_t flags = 0;
    path->GetPointFlags(0, flags);
    EXPECT_EQ(flags, 12u);
    path->GetPointFlags(1, flags);
    EXPECT_EQ(flags, 0u);
    EXPECT_EQ(m_env.m_log.size(), 3u);
    EXPECT_THAT(m_env.m_log.back(), HasSubstr("had a point at (2.000,2.000) which is placed beyond the"));

    // A point too late to stretch back goes.
    CSmartPtr<Z2DPath> late = NewPath(false);
    late->PushStateFlags(IPropertySet::State_Loading);
    late->AddPoint(IBaseCurve::kAllPoints, 1, 1, 0);
    late->AddPoint(IBaseCurve::kAllPoints, 3, 3, 0);
    late->SetPointTime(1, 3000);
    late->SetPointTime(2, 4000000);
    late->PopStateFlags(IPropertySet::State_Loading);
    EXPECT_THAT(Times(late.Get()), ElementsAre(0u, 3000u));
    EXPECT_EQ(late->GetDuration(), 5000u);
    EXPECT_THAT(m_env.m_log.back(), HasSubstr("had a point at (3.000,3.000) which is placed beyond the"));

    CSmartPtr<Z2DPath> empty = NewPath(true);
    empty->PushStateFlags(IPropertySet::State_Loading);
    empty->RemovePoint(0, true);
    empty->AddPoint(IBaseCurve::kAllPoints, 1, 1, 0);
    empty->AddPoint(IBaseCurve::kAllPoints, 1, 1, 0);
    empty->AddPoint(IBaseCurve::kAllPoints, 1, 1, 0);
    empty->PopStateFlags(IPropertySet::State_Loading);
    EXPECT_THAT(Times(empty.Get()), ElementsAre(0u, 2500u, 5000u));
    EXPECT_THAT(m_env.m_log.back(), HasSubstr("was in linear mode with unevenly spaced points."));
}
} // namespace
