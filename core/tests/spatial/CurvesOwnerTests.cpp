// Curves held by an owner: an edited curve tells its owner, and the owner's undo events put the
// curve of a name and its default state back.
#include <gtest/gtest.h>

#include <set>

#include "common/CurveTestDoubles.h"
#include "common/CurvesOwnerDouble.h"
#include "core/editing/curves/CurvesOwnerUndo.h"

namespace
{
const ROString kEnvelope("HdrEnvelope");

class CurvesOwner : public ctest::CurveFixture
{
protected:
    CurvesOwner()
    {
        m_owner.Attach(new ctest::CurvesOwnerDouble());
        m_owner->SetGuid(za::CreateGuid());
        m_pRepository->RegisterObject(m_owner.Get());
    }
    CSmartPtr<ctest::CurvesOwnerDouble> m_owner;
};

TEST_F(CurvesOwner, AnEditedCurveLeavesTheDefaults)
{
    const CSmartPtr<ZDataCurve> curve = NewCurve({{0, 0}, {1, 0}});
    curve->SetOwner(m_owner.Get());
    m_owner->SetCurveAsDefault(curve.Get(), true);

    curve->PushStateFlags(IPropertySet::State_ModificationTrackingOff);
    curve->MovePoint(1, 1, 0.5, 0, false);
    curve->PopStateFlags(IPropertySet::State_ModificationTrackingOff);
    EXPECT_EQ(m_owner->m_modified, 0);
    EXPECT_TRUE(m_owner->IsCurveDefault(curve.Get()));

    curve->MovePoint(1, 1, 0.7, 0, false);
    EXPECT_GT(m_owner->m_modified, 0);
    EXPECT_FALSE(m_owner->IsCurveDefault(curve.Get()));
}

TEST_F(CurvesOwner, UndoEventsSwapTheCurveOfANameAndItsDefaultState)
{
    const CSmartPtr<ZDataCurve> first = NewCurve({{0, 0}, {1, 0}});
    const CSmartPtr<ZDataCurve> second = NewCurve({{0, 1}, {1, 1}});

    // Assigned where none was: undo removes it, redo puts it back.
    CurvesOwnerUndo_SetCurve assigned(m_owner.Get(), kEnvelope, nullptr);
    m_owner->SetCurve(kEnvelope, first.Get());
    ASSERT_TRUE(assigned.Undo());
    EXPECT_EQ(m_owner->m_curves.count(kEnvelope), 0u);
    ASSERT_TRUE(assigned.Redo());
    EXPECT_EQ(m_owner->m_curves[kEnvelope].Get(), first.Get());

    CurvesOwnerUndo_SetCurve replaced(m_owner.Get(), kEnvelope, first.Get());
    m_owner->SetCurve(kEnvelope, second.Get());
    ASSERT_TRUE(replaced.Undo());
    EXPECT_EQ(m_owner->m_curves[kEnvelope].Get(), first.Get());
    ASSERT_TRUE(replaced.Redo());
    EXPECT_EQ(m_owner->m_curves[kEnvelope].Get(), second.Get());

    CurvesOwnerUndo_SetCurveAsDefault madeCustom(m_owner.Get(), second.Get(), true);
    ASSERT_TRUE(madeCustom.Undo());
    EXPECT_TRUE(m_owner->IsCurveDefault(second.Get()));
    ASSERT_TRUE(madeCustom.Redo());
    EXPECT_FALSE(m_owner->IsCurveDefault(second.Get()));

    CStdStr<wchar_t> name;
    EXPECT_TRUE(madeCustom.GetName(name));
    EXPECT_EQ(ktest::Utf8(name), "Set Curve");

    CurvesOwnerUndo_SetCurve orphan(first.Get(), kEnvelope, nullptr);
    EXPECT_FALSE(orphan.Undo());
}
} // namespace
