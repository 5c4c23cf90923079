// The project's obstruction and occlusion curves: defaults, platform entries, the repairs made
// when a curve is stored and the copy between platforms.
#include "common/ProjectTestDoubles.h"
#include "core/objects/spatial/ZDataCurve.h"

namespace
{
using namespace ptest;

const GUID kPlatform = ktest::MakeGuid(0x51);
const GUID kOther = ktest::MakeGuid(0x52);

class ProjectCurveTest : public ProjectFixture
{
protected:
    CSmartPtr<ZDataCurve> Curve(std::vector<std::pair<double, double>> in_points, std::uint32_t in_flags = 0)
    {
        CSmartPtr<ZDataCurve> curve;
        curve.Attach(dynamic_cast<ZDataCurve*>(m_pRepository->CreateObject(ZObjectType_Curve, 0, GUID{}, 0)));
        curve->ChangeCurveStyle(0xFFFFFFFF, in_flags);
        // Read as from a document, so points are taken as they come.
        {
            const ScopedCurveLoad load(curve.Get());
            for (const auto& [x, y] : in_points)
                curve->AddPoint(x, y, nullptr);
        }
        return curve;
    }
    static std::vector<std::pair<double, double>> Points(const IZCurve* in_pCurve)
    {
        std::vector<std::pair<double, double>> points;
        for (std::size_t i = 0; i < in_pCurve->GetPointCount(); ++i)
        {
            double x = 0, y = 0;
            in_pCurve->GetPointXY(i, x, y);
            points.emplace_back(x, y);
        }
        return points;
    }
};

TEST_F(ProjectCurveTest, ANewProjectHasSixDefaultCurves)
{
    using Points = std::vector<std::pair<double, double>>;
    const struct
    {
        std::int32_t axis;
        Points points;
        std::uint32_t scaling;
        bool enabled;
    } axes[] = {{0, {{0, 0}, {100, -96}}, 2, true}, {1, {{0, 0}, {100, 100}}, 0, true}, {2, {{0, 0}, {100, 80}}, 0, false}};
    for (std::int32_t kind = 0; kind < 2; ++kind)
        for (const auto& axis : axes)
        {
            const CSmartPtr<IZCurve> curve = m_project->GetObsOccCurve(kind, axis.axis, GUID{});
            ASSERT_TRUE(curve) << kind << axis.axis;
            EXPECT_EQ(ProjectCurveTest::Points(curve.Get()), axis.points);
            EXPECT_EQ(curve->GetCurveFlags() & IZCurve::kScalingMask, axis.scaling);
            EXPECT_EQ(m_project->IsObsOccCurveEnabled(kind, axis.axis, kPlatform), axis.enabled);
            EXPECT_EQ(curve->GetOwner(), m_project.Get());
        }
}

TEST_F(ProjectCurveTest, KindAndAxisOutsideTheirRangesAreRefused)
{
    const CSmartPtr<ZDataCurve> curve = Curve({{0, 0}, {100, 0}});
    for (const auto& [kind, axis] : std::vector<std::pair<int, int>>{{-1, 0}, {2, 0}, {0, -1}, {0, 3}, {1, 3}})
    {
        EXPECT_FALSE(m_project->SetObsOccCurve(kind, axis, kPlatform, curve.Get()));
        EXPECT_FALSE(m_project->GetObsOccCurve(kind, axis, GUID{}));
        EXPECT_FALSE(m_project->IsObsOccCurveEnabled(kind, axis, GUID{}));
        m_project->SetObsOccCurveEnabled(kind, axis, GUID{}, false);
        m_project->RemoveObsOccCurve(kind, axis, kPlatform);
        m_project->ResetObsOccCurve(kind, axis, curve.Get());
        IZProject::PlatformCurveMap map;
        m_project->GetObsOccCurveMap(kind, axis, map);
        EXPECT_TRUE(map.empty());
    }
    EXPECT_TRUE(m_project->GetObsOccKindName(2).empty());
    EXPECT_TRUE(m_project->GetObsOccAxisName(-1).empty());
}

TEST_F(ProjectCurveTest, PlatformEntriesFallBackToAllPlatforms)
{
    const CSmartPtr<IZCurve> all = m_project->GetObsOccCurve(0, 1, GUID{});
    EXPECT_EQ(m_project->GetObsOccCurve(0, 1, kPlatform), all);
    const CSmartPtr<ZDataCurve> own = Curve({{0, 0}, {100, 50}});
    EXPECT_TRUE(m_project->SetObsOccCurve(0, 1, kPlatform, own.Get()));
    EXPECT_EQ(m_project->GetObsOccCurve(0, 1, kPlatform).Get(), own.Get());
    m_project->RemoveObsOccCurve(0, 1, kPlatform);
    EXPECT_EQ(m_project->GetObsOccCurve(0, 1, kPlatform), all);

    m_project->ClearDirty();
    m_project->RemoveObsOccCurve(0, 1, GUID{});
    EXPECT_EQ(m_project->GetObsOccCurve(0, 1, GUID{}), all);
    EXPECT_FALSE(m_project->IsDirty());
}

TEST_F(ProjectCurveTest, StoredCurvesAreStretchedAndClamped)
{
    const CSmartPtr<ZDataCurve> curve = Curve({{10, 0}, {30, 5}, {50, -100}}, 2);
    EXPECT_TRUE(m_project->SetObsOccCurve(0, 0, kPlatform, curve.Get()));
    EXPECT_EQ(Points(curve.Get()), (std::vector<std::pair<double, double>>{{0, 0}, {50, 0}, {100, -96}}));
    ASSERT_EQ(m_env.m_log.size(), 3u);
    EXPECT_NE(m_env.m_log[0].find("stretched"), std::string::npos) << m_env.m_log[0];
    EXPECT_NE(m_env.m_log[1].find("(50.0000,5.0000)"), std::string::npos) << m_env.m_log[1];
    EXPECT_NE(m_env.m_log[1].find("(50.0000,0.0000)"), std::string::npos) << m_env.m_log[1];
    EXPECT_NE(m_env.m_log[2].find("(100.0000,-96.0000)"), std::string::npos) << m_env.m_log[2];
}

TEST_F(ProjectCurveTest, ClampingComparesAtFiveDecimals)
{
    const CSmartPtr<ZDataCurve> curve = Curve({{0, 0.000004}, {100, 0.000006}}, 2);
    EXPECT_TRUE(m_project->SetObsOccCurve(1, 0, kPlatform, curve.Get()));
    EXPECT_EQ(Points(curve.Get()), (std::vector<std::pair<double, double>>{{0, 0.000004}, {100, 0}}));
    EXPECT_EQ(m_env.m_log.size(), 1u);
}

TEST_F(ProjectCurveTest, FilterCurvesLoseTheirScalingLoggedOnlyWhileLoading)
{
    const CSmartPtr<ZDataCurve> edited = Curve({{0, 0}, {100, 10}}, 2);
    EXPECT_TRUE(m_project->SetObsOccCurve(0, 1, kPlatform, edited.Get()));
    EXPECT_EQ(edited->GetCurveFlags() & IZCurve::kScalingMask, 0u);
    EXPECT_TRUE(m_env.m_log.empty());

    m_project->PushStateFlags(IPropertySet::State_Loading);
    const CSmartPtr<ZDataCurve> loaded = Curve({{0, 0}, {100, 10}}, 4);
    EXPECT_TRUE(m_project->SetObsOccCurve(0, 2, kPlatform, loaded.Get()));
    EXPECT_FALSE(m_project->SetObsOccCurve(0, 2, kPlatform, Curve({{0, 0}, {100, 1}}).Get()));
    m_project->PopStateFlags(IPropertySet::State_Loading);
    EXPECT_EQ(loaded->GetCurveFlags() & IZCurve::kScalingMask, 0u);
    EXPECT_EQ(m_project->GetObsOccCurve(0, 2, kPlatform).Get(), loaded.Get());
    ASSERT_EQ(m_env.m_log.size(), 2u);
    EXPECT_NE(m_env.m_log[0].find("invalid scaling"), std::string::npos) << m_env.m_log[0];
    EXPECT_NE(m_env.m_log[1].find("already exists"), std::string::npos) << m_env.m_log[1];
}

TEST_F(ProjectCurveTest, CopyingPlatformSettingsCopiesOrDropsCurves)
{
    EXPECT_TRUE(m_project->SetObsOccCurve(1, 1, kOther, Curve({{0, 0}, {100, 20}}).Get()));
    m_project->CopyPlatformSettings(kPlatform, kOther);
    EXPECT_EQ(m_project->GetObsOccCurve(1, 1, kOther), m_project->GetObsOccCurve(1, 1, GUID{}));

    const CSmartPtr<ZDataCurve> own = Curve({{0, 0}, {100, 30}});
    EXPECT_TRUE(m_project->SetObsOccCurve(1, 1, kPlatform, own.Get()));
    m_project->SetObsOccCurveEnabled(1, 1, kPlatform, false);
    m_project->CopyPlatformSettings(kPlatform, kOther);
    const CSmartPtr<IZCurve> copy = m_project->GetObsOccCurve(1, 1, kOther);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.Get(), own.Get());
    EXPECT_EQ(Points(copy.Get()), Points(own.Get()));
    EXPECT_FALSE(m_project->IsObsOccCurveEnabled(1, 1, kOther));
}

TEST_F(ProjectCurveTest, NamesParseExactly)
{
    std::int32_t value = -7;
    EXPECT_TRUE(m_project->ParseObsOccAxis(L"LPF", value));
    EXPECT_EQ(value, 1);
    EXPECT_TRUE(m_project->ParseObsOccKind(L"Occlusion", value));
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(m_project->ParseObsOccAxis(L"lpf", value));
    EXPECT_FALSE(m_project->ParseObsOccKind(L"Obstruction ", value));
    EXPECT_EQ(value, 1);
}
} // namespace
