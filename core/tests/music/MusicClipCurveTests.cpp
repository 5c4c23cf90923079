// Automation curves of audio clips: default curves made on demand, curves following the trims,
// copies of edited curves, removal with the clip and the load repair.
#include <gtest/gtest.h>

#include "ClipFixture.h"
#include "core/editing/curves/CurveHelpers.h"
#include "core/objectmodel/ICurvesOwner.h"
#include "core/objects/music/ZMusicClip.h"
#include "core/repository/undo/AutoComplexUndo.h"

namespace
{
using ClipCurvePoints = std::vector<std::pair<double, double>>;

class MusicClipCurves : public musictest::ClipFixture
{
protected:
    MusicClipCurves()
    {
        m_classes.Declare(mtest::ClassIdOf<ZObjectType_Curve>(),
                          R"(<Property Name="Flags" Type="int32"><DefaultValue>0</DefaultValue></Property>)");
        const std::uint32_t clipId = mtest::ClassIdOf<ZObjectType_MusicClip>();
        m_classes.Declare(clipId, R"(<Property Name="Volume" Type="Real64"><DefaultValue>0</DefaultValue>)"
                                  R"(<Restrictions><ValueRestriction><Range Type="Real64"><Min>-200</Min>)"
                                  R"(<Max>200</Max></Range></ValueRestriction></Restrictions></Property>)");
        for (const char* name : {"Lowpass", "Highpass"})
            m_classes.Declare(clipId, std::string(R"(<Property Name=")") + name +
                                          R"(" Type="int16"><DefaultValue>0</DefaultValue><Restrictions>)"
                                          R"(<ValueRestriction><Range Type="int16"><Min>0</Min><Max>100</Max>)"
                                          R"(</Range></ValueRestriction></Restrictions></Property>)");
    }

    // A curve read in as from a project (points anywhere, nothing recorded).
    CSmartPtr<IZCurve> NewCurve(const ClipCurvePoints& in_points)
    {
        CSmartPtr<IZObject> object = Create(ZObjectType_Curve, L"Curve");
        CSmartPtr<IZCurve> curve(dynamic_cast<IZCurve*>(object.Get()));
        EXPECT_NE(curve.Get(), nullptr);
        curve->PushStateFlags(IPropertySet::State_UndoOff);
        {
            const ScopedCurveLoad load(curve.Get());
            for (const auto& [x, y] : in_points)
                curve->AddPoint(x, y, nullptr);
        }
        curve->PopStateFlags(IPropertySet::State_UndoOff);
        return curve;
    }
    static ClipCurvePoints PointsOf(const IZCurve* in_pCurve)
    {
        ClipCurvePoints points;
        for (std::size_t i = 0; in_pCurve && i < in_pCurve->GetPointCount(); ++i)
        {
            double x = 0, y = 0;
            in_pCurve->GetPointXY(i, x, y);
            points.emplace_back(x, y);
        }
        return points;
    }
    static ICurvesOwner* Owner(const CSmartPtr<IZObject>& in_clip) { return dynamic_cast<ICurvesOwner*>(in_clip.Get()); }
    static IZCurve* CurveOf(const CSmartPtr<IZObject>& in_clip, const char* in_szName)
    {
        const ICurvesOwner::CurveMap& curves = Owner(in_clip)->GetCurves(false);
        const auto it = curves.find(ROString(in_szName));
        return it == curves.end() ? nullptr : it->second.Get();
    }
    // An audio clip with the curve as an edited "Volume" curve, records cleared.
    CSmartPtr<IZObject> ClipWithCurve(double in_begin, double in_end, const ClipCurvePoints& in_points)
    {
        CSmartPtr<IZObject> clip = Clip(ZObjectType_MusicClip, 0, in_begin, in_end);
        Owner(clip)->SetCurve(ROString("Volume"), NewCurve(in_points).Get());
        m_pUndo->Clear();
        m_music.clear();
        return clip;
    }
    // An audio clip read with its curves, then loaded (the repairs run).
    CSmartPtr<IZObject> LoadedClip(double in_begin, double in_end,
                                   const std::vector<std::pair<const char*, ClipCurvePoints>>& in_curves)
    {
        CSmartPtr<IZObject> clip = Music(ZObjectType_MusicClip, L"Loaded");
        clip->PushStateFlags(IPropertySet::State_Loading);
        clip->SetValue(musictest::MusicKey("BeginTrimOffset"), za::Variant(in_begin));
        clip->SetValue(musictest::MusicKey("EndTrimOffset"), za::Variant(in_end));
        for (const auto& [name, points] : in_curves)
            Owner(clip)->SetCurve(ROString(name), NewCurve(points).Get());
        m_env.m_log.clear();
        clip->PopStateFlags(IPropertySet::State_Loading);
        return clip;
    }

    const ClipCurvePoints m_five{{0, 1}, {0.5, 2}, {1, 3}, {1.5, 4}, {2, 5}};
};
} // namespace

TEST_F(MusicClipCurves, DefaultCurvesComeOnDemandFlatAndUnrecorded)
{
    CSmartPtr<IZObject> clip = Clip(ZObjectType_MusicClip, 0, 0, 2000);
    EXPECT_TRUE(Owner(clip)->GetCurves(false).empty());
    const ICurvesOwner::CurveMap& curves = Owner(clip)->GetCurves(true);
    ASSERT_EQ(curves.size(), 3u);
    for (const char* name : {"Volume", "Lowpass", "Highpass"})
    {
        IZCurve* pCurve = CurveOf(clip, name);
        ASSERT_NE(pCurve, nullptr) << name;
        EXPECT_EQ(PointsOf(pCurve), (ClipCurvePoints{{0, 0}, {2, 0}})) << name;
        EXPECT_TRUE(Owner(clip)->IsCurveDefault(pCurve)) << name;
        EXPECT_EQ(pCurve->GetOwner(), clip.Get()) << name;
    }
    EXPECT_NE(CurveOf(clip, "Volume")->GetCurveFlags() & IBaseCurve::kStyleDecibels, 0u);
    EXPECT_EQ(CurveOf(clip, "Lowpass")->GetCurveFlags() & IBaseCurve::kStyleDecibels, 0u);
    EXPECT_TRUE(UndoNames().empty());
    EXPECT_TRUE(m_music.empty());
    EXPECT_TRUE(NotesNamed("CurvesOwnerSetCurve").empty());
    ICurvesOwner::CurveMap edited;
    Owner(clip)->GetCustomCurves(edited);
    EXPECT_TRUE(edited.empty());
}

TEST_F(MusicClipCurves, EditingADefaultCurveMakesItEditedUntilUndone)
{
    CSmartPtr<IZObject> clip = Clip(ZObjectType_MusicClip, 0, 0, 2000);
    Owner(clip)->GetCurves(true);
    IZCurve* pVolume = CurveOf(clip, "Volume");
    {
        AutoComplexUndo group(L"Edit");
        ASSERT_TRUE(group.Open(nullptr));
        pVolume->MovePoint(0, 0, -6, 0, false);
    }
    EXPECT_FALSE(Owner(clip)->IsCurveDefault(pVolume));
    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_TRUE(Owner(clip)->IsCurveDefault(pVolume));
    EXPECT_EQ(PointsOf(pVolume), (ClipCurvePoints{{0, 0}, {2, 0}}));
}

TEST_F(MusicClipCurves, CurvesAreCutAtANewEnd)
{
    CSmartPtr<IZObject> clip = ClipWithCurve(0, 2000, m_five);
    Item(clip)->SetEndTrimOffset(1200);
    EXPECT_EQ(PointsOf(CurveOf(clip, "Volume")), (ClipCurvePoints{{0, 1}, {0.5, 2}, {1, 3}, {1.2, 4}}));

    CSmartPtr<IZObject> longer = ClipWithCurve(0, 2000, m_five);
    Item(longer)->SetEndTrimOffset(2500);
    EXPECT_EQ(PointsOf(CurveOf(longer, "Volume")), (ClipCurvePoints{{0, 1}, {0.5, 2}, {1, 3}, {1.5, 4}, {2.5, 5}}));
}

TEST_F(MusicClipCurves, CurvesAreCutAtANewStartKeepingTheRemovedShape)
{
    CSmartPtr<IZObject> clip = ClipWithCurve(0, 2000, m_five);
    IZCurve* pCurve = CurveOf(clip, "Volume");
    pCurve->SetSegmentShape(1, CurveHelpers::SegmentShape_SCurve, true);
    m_pUndo->Clear();
    {
        AutoComplexUndo group(L"Trim");
        ASSERT_TRUE(group.Open(nullptr));
        Item(clip)->SetBeginTrimOffset(700);
    }
    EXPECT_EQ(PointsOf(pCurve), (ClipCurvePoints{{0.7, 2}, {1, 3}, {1.5, 4}, {2, 5}}));
    std::int32_t shape = -1;
    ASSERT_TRUE(pCurve->GetSegmentShape(0, shape, true));
    EXPECT_EQ(shape, CurveHelpers::SegmentShape_SCurve);

    // One undo of the trim brings every point back.
    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_DOUBLE_EQ(Item(clip)->GetBeginTrimOffset(), 0);
    EXPECT_EQ(PointsOf(pCurve), m_five);
}

TEST_F(MusicClipCurves, TwoPointCurvesFollowATrimPastTheirOtherEnd)
{
    // The begin moves past the end: both points land on the ends of the new span.
    CSmartPtr<IZObject> clip = ClipWithCurve(0, 2000, {{0, 1}, {2, 5}});
    Item(clip)->SetBeginTrimOffset(2500);
    EXPECT_DOUBLE_EQ(Item(clip)->GetEndTrimOffset(), 2510);
    EXPECT_EQ(PointsOf(CurveOf(clip, "Volume")), (ClipCurvePoints{{2.5, 1}, {2.51, 5}}));

    // A curve short of the clip's end that the begin passes: cut to the value beyond its end.
    CSmartPtr<IZObject> shortCurve = ClipWithCurve(0, 2000, {{0, 1}, {1, 5}});
    Item(shortCurve)->SetBeginTrimOffset(1500);
    EXPECT_EQ(PointsOf(CurveOf(shortCurve, "Volume")), (ClipCurvePoints{{1.5, 5}, {2, 5}}));

    // The same at the other end: an end before the curve's first point.
    CSmartPtr<IZObject> late = ClipWithCurve(0, 2000, {{1, 3}, {2, 5}});
    Item(late)->SetEndTrimOffset(500);
    EXPECT_EQ(PointsOf(CurveOf(late, "Volume")), (ClipCurvePoints{{0, 3}, {0.5, 3}}));

    // A play position that pulls the begin past a five-point curve leaves two points on the span.
    CSmartPtr<IZObject> moved = ClipWithCurve(0, 2000, m_five);
    Item(moved)->SetPlayAt(-3000);
    EXPECT_DOUBLE_EQ(Item(moved)->GetBeginTrimOffset(), 3000);
    EXPECT_EQ(PointsOf(CurveOf(moved, "Volume")), (ClipCurvePoints{{3, 4}, {3.01, 5}}));
}

TEST_F(MusicClipCurves, ACopyTakesOnlyTheEditedCurves)
{
    CSmartPtr<IZObject> clip = ClipWithCurve(0, 2000, m_five);
    Owner(clip)->GetCurves(true);
    CSmartPtr<IZObject> target = Clip(ZObjectType_MusicClip, 0, 0, 1000, L"Target");
    Owner(target)->GetCurves(true);
    ASSERT_TRUE(clip->CopyTo(target.Get(), false));
    const ICurvesOwner::CurveMap& copied = Owner(target)->GetCurves(false);
    ASSERT_EQ(copied.size(), 1u);
    IZCurve* pCopy = CurveOf(target, "Volume");
    ASSERT_NE(pCopy, nullptr);
    EXPECT_NE(pCopy, CurveOf(clip, "Volume"));
    EXPECT_EQ(PointsOf(pCopy), m_five);
    EXPECT_FALSE(Owner(target)->IsCurveDefault(pCopy));
}

TEST_F(MusicClipCurves, DeletingTheClipRemovesItsCurvesUntilUndone)
{
    CSmartPtr<IZObject> clip = ClipWithCurve(0, 2000, m_five);
    CSmartPtr<IZCurve> curve(CurveOf(clip, "Volume"));
    const GUID clipId = clip->GetGuid();
    ASSERT_TRUE(clip->Delete());
    EXPECT_TRUE(Owner(clip)->GetCurves(false).empty());
    EXPECT_TRUE(curve->IsDeleted());
    EXPECT_EQ(UndoNames().size(), 1u);
    ASSERT_TRUE(m_pUndo->Undo(1));
    CSmartPtr<IZObject> restored;
    restored.Attach(m_pRepository->GetObject(clipId));
    ASSERT_NE(restored.Get(), nullptr);
    ASSERT_NE(CurveOf(restored, "Volume"), nullptr);
    EXPECT_EQ(PointsOf(CurveOf(restored, "Volume")), m_five);
}

TEST_F(MusicClipCurves, LoadingFitsCurvesToTheClipOnlyBeyondTheRounding)
{
    const std::string adjusted = "The curve range was adjusted for one of the automation curves of '\\Loaded'.";
    CSmartPtr<IZObject> clip = LoadedClip(0, 2000, {{"Volume", {{0, 1}, {1, 2}, {3, 3}}}});
    const ClipCurvePoints fitted = PointsOf(CurveOf(clip, "Volume"));
    ASSERT_FALSE(fitted.empty());
    EXPECT_DOUBLE_EQ(fitted.front().first, 0);
    EXPECT_DOUBLE_EQ(fitted.back().first, 2);
    EXPECT_EQ(m_env.m_log, (std::vector<std::string>{adjusted}));

    CSmartPtr<IZObject> close = LoadedClip(0, 2000, {{"Volume", {{0, 1}, {2.000004, 3}}}});
    EXPECT_EQ(PointsOf(CurveOf(close, "Volume")), (ClipCurvePoints{{0, 1}, {2.000004, 3}}));
    EXPECT_TRUE(m_env.m_log.empty());
}

TEST_F(MusicClipCurves, LoadingBringsValuesIntoRangeWithOneWarningPerClip)
{
    CSmartPtr<IZObject> clip =
        LoadedClip(0, 2000, {{"Volume", {{0, 250}, {1, -300}, {2, 0}}}, {"Lowpass", {{0, 120}, {2, 50}}}});
    EXPECT_EQ(PointsOf(CurveOf(clip, "Volume")), (ClipCurvePoints{{0, 200}, {1, -200}, {2, 0}}));
    EXPECT_EQ(PointsOf(CurveOf(clip, "Lowpass")), (ClipCurvePoints{{0, 100}, {2, 50}}));
    EXPECT_EQ(m_env.m_log.size(), 1u);

    // A property without a declared range keeps its values.
    CSmartPtr<IZObject> other = LoadedClip(0, 2000, {{"Pitch", {{0, 1200}, {2, -1200}}}});
    EXPECT_EQ(PointsOf(CurveOf(other, "Pitch")), (ClipCurvePoints{{0, 1200}, {2, -1200}}));
    EXPECT_TRUE(m_env.m_log.empty());
}

TEST_F(MusicClipCurves, ALoadedClipWithCurvesIsRepairedBelowTheirSpacingInMilliseconds)
{
    // The curves' default spacing is 0.001 s, that is 1 ms.
    CSmartPtr<IZObject> clip = LoadedClip(0, 0.5, {{"Volume", {{0, 1}, {0.5, 1}}}});
    EXPECT_DOUBLE_EQ(Item(clip)->GetEndTrimOffset(), 1000);
    EXPECT_EQ(PointsOf(CurveOf(clip, "Volume")), (ClipCurvePoints{{0, 1}, {1, 1}}));
    EXPECT_EQ(m_env.m_log, (std::vector<std::string>{"The music clip '\\Loaded' has a duration of zero. "
                                                     "The duration will be set to 1 second."}));
    CSmartPtr<IZObject> longer = LoadedClip(0, 1.5, {{"Volume", {{0, 1}, {0.0015, 1}}}});
    EXPECT_DOUBLE_EQ(Item(longer)->GetEndTrimOffset(), 1.5);
}
