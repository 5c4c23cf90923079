// The data curve: end points, insertion at the minimum gap, neighbour clamping, segment shapes,
// the engine's form, evaluation, rescaling, the repair of loaded curves, the colour and the
// point bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/data/IReadWriteBytes.h"
#include "common/CurveTestDoubles.h"
#include "core/repository/helpers/Geometry.h"
#include "core/services/IGuiHost.h"

namespace
{
using ctest::CurvePoints;

class DataCurve : public ctest::CurveFixture
{
protected:
    std::vector<std::uint32_t> Flags(const IBaseCurve* in_pCurve)
    {
        std::vector<std::uint32_t> flags(in_pCurve->GetPointCount());
        for (std::size_t i = 0; i < flags.size(); ++i)
            in_pCurve->GetPointFlags(i, flags[i]);
        return flags;
    }

    // Reads the points as the project persistence does, with the object's loading state raised.
    void Load(ZDataCurve& io_curve, const CurvePoints& in_points)
    {
        io_curve.PushStateFlags(IPropertySet::State_Loading);
        io_curve.BeginLoad();
        for (const auto& [x, y] : in_points)
            io_curve.AddPoint(x, y, nullptr);
        io_curve.EndLoad();
        io_curve.PopStateFlags(IPropertySet::State_Loading);
    }
};

// Keeps the written bytes.
class DataCurveByteSink : public DV::IWriteBytes
{
public:
    bool WriteBytes(const void* in_pData, std::int32_t in_size, std::int32_t& out_written) override
    {
        const auto* pBytes = static_cast<const std::uint8_t*>(in_pData);
        m_bytes.insert(m_bytes.end(), pBytes, pBytes + in_size);
        out_written = in_size;
        return true;
    }
    std::vector<std::uint8_t> m_bytes;
};

class DataCurveGuiHost : public ktest::TestService, public IGuiHost
{
public:
    const za::skin::Color* GetDefaultCurveColor() const override { return m_pColor; }
    const za::skin::Color* m_pColor = reinterpret_cast<const za::skin::Color*>(&m_storage);
    int m_storage = 0;
};

TEST_F(DataCurve, ANewCurveKeepsXOrderAndTakesItsEndPointsOnce)
{
    const CSmartPtr<IZObject> object = Create(ZObjectType_Curve);
    auto* pCurve = dynamic_cast<ZDataCurve*>(object.Get());
    ASSERT_NE(pCurve, nullptr);
    EXPECT_EQ(pCurve->GetCurveFlags(), 0x1u);
    EXPECT_EQ(pCurve->GetPointCount(), 0u);
    EXPECT_TRUE(m_curveNotes.empty());

    EXPECT_TRUE(pCurve->InitDefault(0, 0, 100, 1));
    EXPECT_EQ(Points(pCurve), (CurvePoints{{0, 0}, {100, 1}}));
    EXPECT_EQ(Flags(pCurve), (std::vector<std::uint32_t>{0x5, 0x25}));
    EXPECT_FALSE(pCurve->InitDefault(0, 0, 50, 1));
    EXPECT_EQ(pCurve->GetPointCount(), 2u);
}

TEST_F(DataCurve, PointsAreAddedOnlyBetweenTheEndsOutsideALoad)
{
    const struct
    {
        double x;
        bool bLoading;
        std::int32_t result;
        std::size_t index;
        const char* note;
    } cases[] = {
        {50, false, 0, 1, "PointAdded 1"},
        {0, false, 2, 99, nullptr},
        {-5, false, 2, 99, nullptr},
        {150, false, 3, 99, nullptr},
        {150, true, 0, 2, "PointAdded -1"},
        {-5, true, 0, 0, "PointAdded 0"},
    };
    for (const auto& c : cases)
    {
        const CSmartPtr<ZDataCurve> curve = NewCurve({{0, 0}, {100, 1}});
        std::size_t index = 99;
        if (c.bLoading)
            curve->BeginLoad();
        EXPECT_EQ(curve->AddPoint(c.x, 0.5, &index), c.result) << c.x;
        if (c.bLoading)
            curve->EndLoad();
        EXPECT_EQ(index, c.index) << c.x;
        EXPECT_EQ(m_curveNotes, c.note ? std::vector<std::string>{c.note} : std::vector<std::string>{}) << c.x;
        EXPECT_EQ(UndoNames(), c.note ? std::vector<std::string>{"Add Point"} : std::vector<std::string>{}) << c.x;
    }

    const CSmartPtr<ZDataCurve> curve = NewCurve({{0, 0}, {100, 1}});
    curve->SetPointFlags(0, IBaseCurve::kPointNoInsertAfter);
    EXPECT_EQ(curve->AddPoint(50, 0, nullptr), 4);
    curve->ChangeCurveStyle(0, IBaseCurve::kStyleIntegerY);
    curve->SetPointFlags(0, 0);
    EXPECT_EQ(curve->AddPoint(50, 2.5, nullptr), 0);
    EXPECT_EQ(Points(curve.Get())[1], (std::pair<double, double>{50, 3}));
}

TEST_F(DataCurve, ANewPointKeepsTheGapOrIsDiscarded)
{
    const CSmartPtr<ZDataCurve> curve = NewCurve({{0, 0}, {50, 1}, {100, 1}});
    EXPECT_EQ(curve->AddPoint(50.0004, 2, nullptr), 0);
    EXPECT_DOUBLE_EQ(Points(curve.Get())[2].first, 50.001);
    EXPECT_TRUE(m_env.m_log.empty());

    const CSmartPtr<ZDataCurve> tight = NewCurve({{0, 0}, {50, 1}, {50.0015, 1}, {100, 1}});
    EXPECT_EQ(tight->AddPoint(50.0007, 2, nullptr), 1);
    EXPECT_EQ(tight->GetPointCount(), 4u);

    // While a document is read the repairs are logged.
    const CSmartPtr<ZDataCurve> loaded = NewCurve();
    Load(*loaded, {{0, 0}, {50, 1}, {60, 1}, {60.0015, 1}, {100, 1}, {50.0004, 2}, {60.0007, 3}});
    EXPECT_EQ(loaded->GetPointCount(), 6u);
    // The third entry is the repair of the end points' flags.
    ASSERT_EQ(m_env.m_log.size(), 3u);
    EXPECT_EQ(m_env.m_log[0], "Curve '\\Curve' had a point at 50.0004,2.0000, which was too close to another point. "
                              "The point has been moved to 50.0010,2.0000.");
    EXPECT_EQ(m_env.m_log[1], "Curve '\\Curve' had a point at 60.0007,3.0000, which was too close to other points.  "
                              "The point has been discarded.");
}

TEST_F(DataCurve, PointsStopShortOfTheirNeighbours)
{
    const CSmartPtr<ZDataCurve> curve = NewCurve();
    curve->InitDefault(0, 0, 100, 1);
    curve->AddPoint(20, 0, nullptr);
    curve->AddPoint(40, 0, nullptr);
    curve->AddPoint(60, 0, nullptr);

    curve->MovePoint(2, 80, 0, 0, false);
    EXPECT_DOUBLE_EQ(Points(curve.Get())[2].first, 59.999);
    curve->MovePoint(2, 0, 0, 0, false);
    EXPECT_DOUBLE_EQ(Points(curve.Get())[2].first, 20.001);
    curve->MovePoint(0, 50, 0, 0, false);
    EXPECT_EQ(Points(curve.Get())[0].first, 0.0);
    curve->MovePoint(0, 50, 0, 0, true);
    EXPECT_DOUBLE_EQ(Points(curve.Get())[0].first, 19.999);
}

TEST_F(DataCurve, AGroupMoveIsLimitedByItsOuterNeighbours)
{
    const CurvePoints five{{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}};
    const std::vector<std::size_t> listed{2, 3};
    const struct
    {
        double dx;
        double clamped;
        const char* note;
    } cases[] = {{10, 9.999, "PointMoved 3 2"}, {-10, -9.999, "PointMoved 2 3"}, {5, 5, "PointMoved 3 2"}};
    for (const auto& c : cases)
    {
        const CSmartPtr<ZDataCurve> curve = NewCurve(five);
        double dx = c.dx, dy = 0, dz = 0;
        EXPECT_TRUE(curve->ClampMoveDelta(listed, dx, dy, dz));
        EXPECT_NEAR(dx, c.clamped, 1e-9) << c.dx;
        EXPECT_EQ(listed, (std::vector<std::size_t>{2, 3}));

        dx = c.dx;
        EXPECT_TRUE(curve->MovePointsBy(listed, dx, dy, dz));
        EXPECT_EQ(m_curveNotes, std::vector<std::string>{c.note}) << c.dx;
        EXPECT_NEAR(Points(curve.Get())[2].first, 20 + c.clamped, 1e-9) << c.dx;
        EXPECT_NEAR(Points(curve.Get())[3].first, 30 + c.clamped, 1e-9) << c.dx;
        EXPECT_EQ(UndoNames(), std::vector<std::string>{"Move Point(s)"});
    }

    const CSmartPtr<ZDataCurve> integer = NewCurve(five, 0x10001);
    double dx = 0, dy = -1.7, dz = 0;
    EXPECT_TRUE(integer->ClampMoveDelta({1}, dx, dy, dz));
    EXPECT_EQ(dy, -1.0);
    EXPECT_FALSE(integer->ClampMoveDelta({}, dx, dy, dz));
    dx = 1;
    EXPECT_FALSE(integer->MovePointsBy({7}, dx, dy, dz));
    EXPECT_EQ(dx, 0.0);
}

TEST_F(DataCurve, SegmentShapesRecordTheirUndoAndRespectTheLastPoint)
{
    const CSmartPtr<ZDataCurve> curve = NewCurve();
    curve->InitDefault(0, 0, 100, 1);
    m_curveNotes.clear();
    m_pUndo->Clear();
    curve->SetSegmentShape(1, CurveHelpers::SegmentShape_Exp1, false);
    EXPECT_TRUE(m_curveNotes.empty());

    curve->SetSegmentShape(0, CurveHelpers::SegmentShape_Linear, false);
    EXPECT_EQ(m_curveNotes, std::vector<std::string>{"SegmentShapeChanged 0"});
    EXPECT_EQ(UndoNames(), std::vector<std::string>{"Change Curve Segment Shape"});

    curve->SetSegmentShape(1, CurveHelpers::SegmentShape_Exp1, true);
    ASSERT_TRUE(m_pUndo->Undo(1));
    std::int32_t shape = -1;
    EXPECT_TRUE(curve->GetSegmentShape(1, shape, true));
    EXPECT_EQ(shape, CurveHelpers::SegmentShape_Linear);

    curve->SetCommonSegmentShape(false, 3);
    EXPECT_FALSE(curve->GetCommonSegmentShape(shape));
    EXPECT_EQ(shape, CurveHelpers::SegmentShape_Constant);
    m_curveNotes.clear();
    curve->SetCommonSegmentShape(true, CurveHelpers::SegmentShape_SCurve);
    EXPECT_EQ(m_curveNotes, std::vector<std::string>{"SegmentShapeChanged -1"});
    curve->GetSegmentShape(0, shape, false);
    EXPECT_EQ(shape, CurveHelpers::SegmentShape_SCurve);
    curve->GetSegmentShape(0, shape, true);
    EXPECT_EQ(shape, CurveHelpers::SegmentShape_Linear);
}

TEST_F(DataCurve, EnginePointsConvertDecibelsAndFlattenEqualSegments)
{
    const CSmartPtr<ZDataCurve> curve = NewCurve({{0, -6}, {10, 0}, {20, 6}, {30, 6}, {40, 1}}, 0x3);
    curve->SetSegmentShape(0, CurveHelpers::SegmentShape_SCurve, true);
    curve->SetSegmentShape(2, CurveHelpers::SegmentShape_Exp3, true);
    curve->SetSegmentShape(3, CurveHelpers::SegmentShape_Log1, true);
    const struct
    {
        float y;
        std::uint32_t interpolation;
    } expected[] = {{-0.49881f, 5}, {0.0f, 4}, {0.49881f, 9}, {0.49881f, 2}, {0.10875f, 4}};
    for (std::size_t i = 0; i < 5; ++i)
    {
        float x = 0, y = 0;
        std::uint32_t interpolation = 0;
        ASSERT_TRUE(curve->GetEnginePoint(i, x, y, interpolation));
        EXPECT_EQ(x, static_cast<float>(i * 10));
        EXPECT_NEAR(y, expected[i].y, 1e-5) << i;
        EXPECT_EQ(interpolation, expected[i].interpolation) << i;
    }
    float x = 0, y = 0;
    std::uint32_t interpolation = 0;
    EXPECT_FALSE(curve->GetEnginePoint(5, x, y, interpolation));

    const struct
    {
        std::uint32_t style;
        std::int32_t scaling;
    } scalings[] = {{0x1, 0}, {0x3, 2}, {0x5, 3}, {0x7, 2}, {0x10011, 0}};
    for (const auto& s : scalings)
        EXPECT_EQ(NewCurve({}, s.style)->GetEngineScaling(), s.scaling) << s.style;

    const CSmartPtr<ZDataCurve> frequency = NewCurve({{0, 1000}, {1, 1000}}, 0x5);
    frequency->GetEnginePoint(0, x, y, interpolation);
    EXPECT_FLOAT_EQ(y, 3.0f);
}

TEST_F(DataCurve, EvaluationFollowsTheSegments)
{
    const CSmartPtr<ZDataCurve> curve = NewCurve({{0, 0}, {10, 10}, {20, 30}, {40, 30}});
    curve->SetSegmentShape(1, CurveHelpers::SegmentShape_Constant, true);
    curve->SetSegmentShape(2, CurveHelpers::SegmentShape_Exp3, true);
    const std::pair<double, double> cases[] = {{-5, 0},  {0, 0},   {5, 5},   {10, 10}, {15, 10},
                                               {19.99, 10}, {20, 30}, {40, 30}, {50, 30}};
    for (const auto& [x, expected] : cases)
    {
        double y = -1;
        EXPECT_TRUE(curve->Evaluate(x, y, 0, 100));
        EXPECT_DOUBLE_EQ(y, expected) << x;
    }

    const CSmartPtr<ZDataCurve> curved = NewCurve({{0, 0}, {1, 8}});
    curved->SetSegmentShape(0, CurveHelpers::SegmentShape_Exp3, true);
    double y = 0;
    curved->Evaluate(0.5, y, 0, 8);
    EXPECT_NEAR(y, 1.0, 1e-6);

    // On a decibel curve the segment is straight on the editors' scale, not in decibels.
    const CSmartPtr<ZDataCurve> decibels = NewCurve({{0, -96}, {1, 0}}, 0x3);
    decibels->Evaluate(0.5, y, -96, 0);
    EXPECT_NEAR(y, Geometry::LinearToLog_dB(-48, -96, 0, 20), 1e-9);
    EXPECT_GT(y, -48);

    EXPECT_FALSE(NewCurve({{0, 1}})->Evaluate(0, y, 0, 1));
}

TEST_F(DataCurve, StretchingScalesXAndCroppingCutsAtTheCurveValue)
{
    const CSmartPtr<ZDataCurve> curve = NewCurve();
    curve->InitDefault(0, 0, 100, 1);
    curve->AddPoint(10, 0.1, nullptr);
    curve->AddPoint(50, 0.5, nullptr);
    m_pUndo->Clear();
    curve->ScaleX(0, 50, 1, 0, 1);
    EXPECT_EQ(Points(curve.Get()), (CurvePoints{{0, 0}, {5, 0.1}, {25, 0.5}, {50, 1}}));
    EXPECT_EQ(UndoNames(), std::vector<std::string>{"Scale Curve"});
    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(Points(curve.Get()), (CurvePoints{{0, 0}, {10, 0.1}, {50, 0.5}, {100, 1}}));

    curve->ScaleX(0, 0.0005, 1, 0, 1);
    EXPECT_EQ(curve->GetPointCount(), 4u);
    EXPECT_TRUE(UndoNames().empty());

    // Stretched so far that the middle points no longer fit: they go.
    curve->ScaleX(0, 0.0025, 1, 0, 1);
    EXPECT_EQ(Points(curve.Get()), (CurvePoints{{0, 0}, {0.001, 0.1}, {0.0025, 1}}));
    ASSERT_TRUE(m_pUndo->Undo(1));

    curve->ScaleX(20, 100, 0, 0, 1);
    EXPECT_EQ(Points(curve.Get()), (CurvePoints{{20, 0.2}, {50, 0.5}, {100, 1}}));
    curve->ScaleX(20, 60, 0, 0, 1);
    EXPECT_EQ(Points(curve.Get()), (CurvePoints{{20, 0.2}, {50, 0.5}, {60, 0.6}}));

    // Extending keeps the old end values as a flat stretch.
    curve->ScaleX(10, 60, 0, 0, 1);
    EXPECT_EQ(Points(curve.Get()), (CurvePoints{{10, 0.2}, {20, 0.2}, {50, 0.5}, {60, 0.6}}));
}

TEST_F(DataCurve, ScalingYIsOneStepAndAnEmptySourceRangeChangesNothing)
{
    const CSmartPtr<ZDataCurve> curve = NewCurve({{0, 0}, {50, 0.5}, {100, 1}});
    curve->ScaleY(0, 1, -96, 0);
    EXPECT_EQ(Points(curve.Get()), (CurvePoints{{0, -96}, {50, -48}, {100, 0}}));
    EXPECT_EQ(m_curveNotes, std::vector<std::string>{"PointMoved -1"});
    EXPECT_EQ(UndoNames(), std::vector<std::string>{"Scale Curve"});

    curve->ScaleY(5, 5, 0, 1);
    EXPECT_EQ(Points(curve.Get()), (CurvePoints{{0, -96}, {50, -48}, {100, 0}}));
    EXPECT_EQ(UndoNames().size(), 1u);

    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(Points(curve.Get()), (CurvePoints{{0, 0}, {50, 0.5}, {100, 1}}));

    const CSmartPtr<ZDataCurve> integer = NewCurve({{0, 0}, {100, 1}}, 0x10001);
    integer->ScaleY(0, 1, 0, 2.5);
    EXPECT_EQ(Points(integer.Get()), (CurvePoints{{0, 0}, {100, 3}}));
}

TEST_F(DataCurve, LoadingRepairsMissingPointsAndEndFlags)
{
    const CSmartPtr<ZDataCurve> one = NewCurve();
    Load(*one, {{10, 3}});
    EXPECT_EQ(Points(one.Get()), (CurvePoints{{10, 3}, {10.001, 3}}));
    EXPECT_EQ(Flags(one.Get()), (std::vector<std::uint32_t>{0x5, 0x25}));
    EXPECT_EQ(m_env.m_log, (std::vector<std::string>{
                               "Curve '\\Curve' did not have enough points to be a valid curve.  The missing points were added.",
                               "Curve '\\Curve' had missing attributes  on the first and/or last point.  The missing "
                               "attributes have been added."}));
    EXPECT_EQ(m_notes.back(), "Loaded Curve");

    m_env.m_log.clear();
    const CSmartPtr<ZDataCurve> none = NewCurve();
    Load(*none, {});
    EXPECT_EQ(Points(none.Get()), (CurvePoints{{0, 0}, {0.001, 0}}));
    EXPECT_EQ(m_env.m_log.size(), 2u);

    m_env.m_log.clear();
    const CSmartPtr<ZDataCurve> sound = NewCurve();
    sound->PushStateFlags(IPropertySet::State_Loading);
    sound->BeginLoad();
    sound->AddPoint(0, 0, nullptr);
    sound->SetPointFlags(0, 0x5);
    sound->AddPoint(100, 1, nullptr);
    sound->SetPointFlags(1, 0x25);
    sound->EndLoad();
    sound->PopStateFlags(IPropertySet::State_Loading);
    EXPECT_TRUE(m_env.m_log.empty());
}

TEST_F(DataCurve, PointsAreWrittenAsLittleEndianDoubles)
{
    const CSmartPtr<ZDataCurve> curve = NewCurve({{1.5, -2}, {100, 0.25}});
    DataCurveByteSink sink;
    EXPECT_EQ(curve->WritePoints(&sink), 2u);
    ASSERT_EQ(sink.m_bytes.size(), 32u);
    const double expected[] = {1.5, -2, 100, 0.25};
    for (std::size_t i = 0; i < 4; ++i)
    {
        std::uint64_t bits = 0;
        for (int b = 7; b >= 0; --b)
            bits = (bits << 8) | sink.m_bytes[i * 8 + static_cast<std::size_t>(b)];
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        EXPECT_EQ(value, expected[i]) << i;
    }
    EXPECT_EQ(curve->WritePoints(nullptr), 0u);
}

TEST_F(DataCurve, TheDefaultColourComesFromTheGraphicalHost)
{
    const CSmartPtr<ZDataCurve> console = NewCurve();
    EXPECT_EQ(console->GetColor(), nullptr);

    DataCurveGuiHost host;
    m_env.m_services.Serve(ServiceId::GuiHost, &host);
    const CSmartPtr<ZDataCurve> curve = NewCurve();
    const CSmartPtr<ZDataCurve> copy = NewCurve({}, 0);
    EXPECT_EQ(curve->GetColor(), host.m_pColor);
    const auto* pOwn = reinterpret_cast<const za::skin::Color*>(&m_uNow);
    curve->SetColor(pOwn);
    EXPECT_EQ(curve->GetColor(), pOwn);
    curve->CopyTo(copy.Get(), false);
    EXPECT_EQ(copy->GetColor(), pOwn);
    curve->SetColor(nullptr);
    EXPECT_EQ(curve->GetColor(), host.m_pColor);
    EXPECT_EQ(std::count(m_curveNotes.begin(), m_curveNotes.end(), "ColorChanged"), 2);
    m_env.m_services.Serve(ServiceId::GuiHost, nullptr);
}
} // namespace
