// The point list of curves: rounding and locks of moves, move and notification batches, removal
// of several points, the style word, copies, insertion rules and the point undo events.
#include <gtest/gtest.h>

#include "common/CurveTestDoubles.h"
#include "core/editing/curves/CurveUndo.h"
#include "core/repository/undo/TypedObjectUndo.h"

namespace
{
using ctest::CurvePoints;

class CurveTemplate : public ctest::CurveFixture
{
};

TEST_F(CurveTemplate, MovesAreRoundedAsTheStyleSays)
{
    const struct
    {
        std::uint32_t style;
        double x, y;
        double storedX, storedY;
    } cases[] = {
        {0x10000, 0.123456, 2.5, 0.12346, 3.0},
        {0x10000, 0.123454, -2.5, 0.12345, -3.0},
        {0x10000, 5.0, 2.4999, 5.0, 2.0},
        {0x0, 0.123456, 2.5000049, 0.12346, 2.5},
    };
    for (const auto& c : cases)
    {
        const CSmartPtr<ZDataCurve> curve = NewCurve({{0, 0}, {10, 0}, {100, 0}}, c.style);
        EXPECT_TRUE(curve->MovePoint(1, c.x, c.y, 0.0, false));
        double x = 0, y = 0;
        curve->GetPointXY(1, x, y);
        EXPECT_DOUBLE_EQ(x, c.storedX) << c.x;
        EXPECT_DOUBLE_EQ(y, c.storedY) << c.y;
    }
}

TEST_F(CurveTemplate, AMoveBelowTheSmallestChangeSendsAndRecordsNothing)
{
    // A loaded Y is kept unrounded, so a move to its rounded value differs by far less than 2^-51.
    const CSmartPtr<ZDataCurve> curve = NewCurve({{0, 0}, {10, 0.1 + 0.2}, {100, 0}});
    EXPECT_TRUE(curve->MovePoint(1, 10, 0.3, 0, false));
    EXPECT_TRUE(curve->MovePoint(1, 10, 0.3, 0, false));
    EXPECT_TRUE(m_curveNotes.empty());
    EXPECT_TRUE(UndoNames().empty());

    EXPECT_TRUE(curve->MovePoint(1, 10, 0.30001, 0, false));
    EXPECT_EQ(m_curveNotes, std::vector<std::string>{"PointMoved 1"});
    EXPECT_EQ(UndoNames(), std::vector<std::string>{"Move Point(s)"});
    EXPECT_FALSE(curve->MovePoint(3, 10, 0.3, 0, false));
}

TEST_F(CurveTemplate, LocksHoldTheirAxisUnlessIgnored)
{
    const CSmartPtr<ZDataCurve> curve = NewCurve({{0, 0}, {10, 0}, {20, 0}, {100, 0}}, 0);
    curve->SetPointFlags(1, IBaseCurve::kPointXLocked);
    curve->SetPointFlags(2, IBaseCurve::kPointYLocked);

    curve->MovePoint(1, 15, 5, 0, false);
    curve->MovePoint(2, 25, 5, 0, false);
    EXPECT_EQ(Points(curve.Get()), (CurvePoints{{0, 0}, {10, 5}, {25, 0}, {100, 0}}));
    curve->MovePoint(1, 15, 5, 0, true);
    EXPECT_EQ(Points(curve.Get())[1], (std::pair<double, double>{15, 5}));

    // One delta is shared by the listed points: a lock on any of them cancels that axis for all.
    const std::vector<std::size_t> listed{1, 2};
    double dx = 2, dy = 1, dz = 0;
    EXPECT_TRUE(curve->ClampMoveDelta(listed, dx, dy, dz));
    EXPECT_EQ(dx, 0.0);
    EXPECT_EQ(dy, 0.0);
    EXPECT_EQ(listed, (std::vector<std::size_t>{1, 2}));

    dx = 0, dy = 3, dz = 0;
    EXPECT_TRUE(curve->MovePointsBy({0, 3}, dx, dy, dz));
    EXPECT_EQ(Points(curve.Get()), (CurvePoints{{0, 3}, {15, 5}, {25, 0}, {100, 3}}));
}

TEST_F(CurveTemplate, ANotifyBatchSendsOneMoveAndLeavesOneStep)
{
    const CSmartPtr<ZDataCurve> curve = NewCurve({{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}, {100, 0}});
    curve->BeginNotifyBatch();
    curve->MovePoint(4, 40, 1, 0, false);
    curve->MovePoint(4, 40, 2, 0, false);
    curve->MovePoint(1, 10, 7, 0, false);
    EXPECT_TRUE(m_curveNotes.empty());
    curve->EndNotifyBatch();
    EXPECT_EQ(m_curveNotes, std::vector<std::string>{"PointMoved 4 4 1"});
    EXPECT_EQ(UndoNames(), std::vector<std::string>{"Move Point(s)"});

    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(Points(curve.Get()), (CurvePoints{{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}, {100, 0}}));

    m_curveNotes.clear();
    curve->BeginNotifyBatch();
    curve->MovePoint(2, 20, 1, 0, false);
    curve->NotifyPointChange(CurveAndPathNotify::rosPointMoved, IBaseCurve::kAllPoints);
    curve->MovePoint(3, 30, 1, 0, false);
    curve->NotifyPointChange(CurveAndPathNotify::rosPointRemoved, 3);
    curve->EndNotifyBatch();
    EXPECT_EQ(m_curveNotes, std::vector<std::string>{"PointMoved -1"});
}

TEST_F(CurveTemplate, AMoveBatchKeepsTheFirstPositionOfEachPoint)
{
    const CSmartPtr<ZDataCurve> curve = NewCurve({{0, 0}, {10, 0}, {20, 0}, {100, 0}});
    curve->BeginMoveBatch();
    curve->EndMoveBatch();
    EXPECT_TRUE(m_curveNotes.empty());

    curve->BeginMoveBatch();
    for (double y : {1.0, 2.0, 3.0})
        curve->MovePoint(2, 20, y, 0, false);
    EXPECT_TRUE(UndoNames().empty());
    curve->EndMoveBatch();
    EXPECT_EQ(m_curveNotes, (std::vector<std::string>{"PointMoved 2", "PointMoved 2", "PointMoved 2", "FinalPointMoved -1"}));
    EXPECT_EQ(UndoNames(), std::vector<std::string>{"Move Point(s)"});
    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(Points(curve.Get())[2], (std::pair<double, double>{20, 0}));
}

TEST_F(CurveTemplate, RemovingSeveralPointsIsOneStepThatSkipsUndeletablePoints)
{
    const CurvePoints seven{{0, 0}, {10, 1}, {20, 2}, {30, 3}, {40, 4}, {50, 5}, {100, 6}};
    const CSmartPtr<ZDataCurve> curve = NewCurve(seven);
    std::vector<GUID> ids(seven.size());
    for (std::size_t i = 0; i < ids.size(); ++i)
        curve->GetPointID(i, ids[i]);

    EXPECT_EQ(curve->RemovePoints({5, 3, 1}), 3u);
    EXPECT_EQ(Points(curve.Get()), (CurvePoints{{0, 0}, {20, 2}, {40, 4}, {100, 6}}));
    EXPECT_EQ(UndoNames(), std::vector<std::string>{"Remove Point(s)"});
    EXPECT_EQ(m_lock.m_history, (std::vector<std::int32_t>{1, 0}));

    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(Points(curve.Get()), seven);
    for (std::size_t i = 0; i < ids.size(); ++i)
    {
        GUID id{};
        curve->GetPointID(i, id);
        EXPECT_EQ(id, ids[i]) << i;
    }

    curve->SetPointFlags(3, IBaseCurve::kPointUndeletable);
    EXPECT_EQ(curve->RemovePoints({5, 3, 1}), 2u);
    EXPECT_EQ(curve->GetPointCount(), 5u);
    EXPECT_FALSE(curve->RemovePoint(2, false));
    EXPECT_TRUE(curve->RemovePoint(2, true));
}

TEST_F(CurveTemplate, IntegerStyleRoundsEveryPointInTheSameStep)
{
    const CSmartPtr<ZDataCurve> curve = NewCurve({{0, 0.4}, {100, 1.6}});
    curve->ChangeCurveStyle(0, IBaseCurve::kStyleIntegerY);
    EXPECT_EQ(Points(curve.Get()), (CurvePoints{{0, 0}, {100, 2}}));
    EXPECT_EQ(curve->GetCurveFlags(), 0x10001u);
    EXPECT_EQ(m_curveNotes, (std::vector<std::string>{"CurveFlagsChanged -0 +65536", "PointMoved -1"}));
    EXPECT_EQ(UndoNames(), std::vector<std::string>{"Change Curve Style"});

    m_curveNotes.clear();
    curve->ChangeCurveStyle(0, IBaseCurve::kStyleIntegerY);
    EXPECT_TRUE(m_curveNotes.empty());
    EXPECT_EQ(UndoNames().size(), 1u);

    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(Points(curve.Get()), (CurvePoints{{0, 0.4}, {100, 1.6}}));
    EXPECT_EQ(curve->GetCurveFlags(), 0x1u);
}

TEST_F(CurveTemplate, ACopyTakesValuesFlagsAndShapesWithNewIds)
{
    const CSmartPtr<ZDataCurve> source = NewCurve();
    source->InitDefault(0, 0, 100, 1);
    source->AddPoint(50, 0.5, nullptr);
    source->SetSegmentShape(1, CurveHelpers::SegmentShape_SCurve, false);
    const CSmartPtr<ZDataCurve> target = NewCurve({}, 0);

    ASSERT_TRUE(source->CopyTo(target.Get(), false));
    EXPECT_EQ(Points(target.Get()), Points(source.Get()));
    EXPECT_EQ(target->GetCurveFlags(), 0x1u);
    for (std::size_t i = 0; i < 3; ++i)
    {
        std::uint32_t sourceFlags = 0, targetFlags = 0;
        std::int32_t sourceShape = 0, targetShape = 0;
        GUID sourceId{}, targetId{};
        source->GetPointFlags(i, sourceFlags);
        target->GetPointFlags(i, targetFlags);
        source->GetSegmentShape(i, sourceShape, true);
        target->GetSegmentShape(i, targetShape, true);
        source->GetPointID(i, sourceId);
        target->GetPointID(i, targetId);
        EXPECT_EQ(targetFlags, sourceFlags) << i;
        EXPECT_EQ(targetShape, sourceShape) << i;
        EXPECT_NE(targetId, sourceId) << i;
    }
    EXPECT_FALSE(source->CopyTo(Create(ZObjectType_Folder).Get(), false));
}

TEST_F(CurveTemplate, InsertionFollowsTheRule)
{
    const CSmartPtr<ZDataCurve> curve = NewCurve({{0, 0}, {100, 0}});
    IBaseCurvePrivate::IPoint* pFirst = nullptr;
    ASSERT_TRUE(curve->GetPointAt(0, pFirst));
    auto clone = [&] {
        IBaseCurvePrivate::IPoint* pCopy = nullptr;
        pFirst->Clone(pCopy, curve.Get(), false);
        return pCopy;
    };

    IBaseCurvePrivate::IPoint* pPoint = clone();
    EXPECT_FALSE(curve->InsertPoint(2, pPoint));
    curve->BeginNotifyBatch();
    EXPECT_FALSE(curve->InsertPoint(IBaseCurve::kAllPoints, pPoint));
    curve->EndNotifyBatch();
    EXPECT_FALSE(curve->InsertPoint(0, nullptr));
    ZDataCurve::C3DPoint plain;
    IBaseCurvePrivate::IPoint* pOther = nullptr;
    ASSERT_TRUE(plain.Create(pOther, GUID{}, nullptr));
    EXPECT_TRUE(curve->InsertPoint(1, pOther));
    EXPECT_TRUE(curve->InsertPoint(IBaseCurve::kAllPoints, pPoint));
    EXPECT_EQ(curve->GetPointCount(), 4u);
    IBaseCurvePrivate::IPoint* pMissing = pFirst;
    EXPECT_FALSE(curve->GetPointAt(4, pMissing));
    EXPECT_EQ(pMissing, nullptr);
}

TEST_F(CurveTemplate, PointUndoEventsRestoreAndAnnounce)
{
    const CSmartPtr<ZDataCurve> curve = NewCurve();
    curve->InitDefault(0, 0, 100, 1);
    EXPECT_EQ(UndoNames(), (std::vector<std::string>{"Add Point", "Add Point"}));

    m_curveNotes.clear();
    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(Points(curve.Get()), (CurvePoints{{0, 0}}));
    EXPECT_EQ(m_curveNotes, std::vector<std::string>{"PointRemoved 1"});
    ASSERT_TRUE(m_pUndo->Redo(1));
    EXPECT_EQ(Points(curve.Get()), (CurvePoints{{0, 0}, {100, 1}}));
    EXPECT_EQ(m_curveNotes.back(), "PointAdded -1");

    curve->AddPoint(30, 3, nullptr);
    curve->AddPoint(60, 6, nullptr);
    ASSERT_TRUE(curve->RemovePoint(1, false));
    m_curveNotes.clear();
    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(Points(curve.Get()), (CurvePoints{{0, 0}, {30, 3}, {60, 6}, {100, 1}}));
    EXPECT_EQ(m_curveNotes, std::vector<std::string>{"PointAdded 1"});

    CurveUndoMovePoint orphan(ktest::MakeGuid(0x77), 0, 1, 2, 3);
    EXPECT_FALSE(orphan.Undo());
    EXPECT_FALSE(orphan.Redo());
    CurveUndoMovePoint move(curve->GetGuid(), 9, 1, 2, 3);
    EXPECT_FALSE(move.Undo());
    CStdStr<wchar_t> text;
    EXPECT_TRUE(move.GetDebugString(L"> ", text));
    EXPECT_EQ(ktest::Utf8(text), "> Move Point(s) (Index: 9, x: 1.00, y: 2.00)");
}

TEST_F(CurveTemplate, DeletingRemovesThePointsInTheSameStep)
{
    const CSmartPtr<ZDataCurve> curve = NewCurve();
    curve->InitDefault(0, 0, 100, 1);
    curve->AddPoint(50, 0.5, nullptr);
    const GUID id = curve->GetGuid();
    m_pUndo->Clear();

    ASSERT_TRUE(curve->Delete());
    EXPECT_EQ(curve->GetPointCount(), 0u);
    EXPECT_EQ(UndoNames().size(), 1u);
    ASSERT_TRUE(m_pUndo->Undo(1));
    const CSmartPtr<IBaseCurve> restored = FindUndoObject<IBaseCurve>(id);
    ASSERT_TRUE(restored);
    EXPECT_EQ(Points(restored.Get()), (CurvePoints{{0, 0}, {50, 0.5}, {100, 1}}));
}
} // namespace
