// The curve-owner layer: named curves, each change one undo step that also deletes the curve it
// replaced, and the set of generated default curves.
#include <gtest/gtest.h>

#include "base/system/CreateGuid.h"
#include "common/CurveTestDoubles.h"
#include "core/objects/media/ZCurvesOwner.h"

namespace
{
class TestOwner final : public mtest::TestClass<ZCurvesOwner<ZObjectBase<IZObject, 1>>, ZObjectType_AudioFileSource>
{
public:
    double GetCurveRangeMin(const ROString&) override { return -2.0; }
    double GetCurveRangeMax(const ROString&) override { return 5.0; }
};

class CurvesOwner : public ctest::CurveFixture
{
protected:
    CurvesOwner()
    {
        m_owner.Attach(new TestOwner());
        m_owner->SetGuid(za::CreateGuid());
        m_owner->SetName(L"Source");
        m_pRepository->RegisterObject(m_owner.Get());
    }
    IZCurve* Held() const
    {
        const auto& curves = m_owner->GetCurves(false);
        const auto it = curves.find(m_name);
        return it == curves.end() ? nullptr : it->second.Get();
    }
    std::vector<std::string> OwnerNotes() const
    {
        std::vector<std::string> notes;
        for (const std::string& note : m_notes)
            if (note.rfind("CurvesOwnerSetCurve", 0) == 0)
                notes.push_back(note);
        return notes;
    }

    const ROString m_name{"HdrEnvelope"};
    CSmartPtr<TestOwner> m_owner;
};
} // namespace

TEST_F(CurvesOwner, ReplacingDeletesTheOldCurveAndUndoBringsItBack)
{
    CSmartPtr<ZDataCurve> first = NewCurve(), second = NewCurve();
    m_owner->SetCurve(m_name, first.Get());
    EXPECT_EQ(first->GetOwner(), m_owner.Get());
    m_owner->SetCurve(m_name, first.Get());
    EXPECT_EQ(UndoNames().size(), 1u);
    EXPECT_EQ(OwnerNotes().size(), 1u);

    m_owner->SetCurve(m_name, second.Get());
    EXPECT_EQ(Held(), second.Get());
    EXPECT_EQ(first->GetOwner(), nullptr);
    EXPECT_TRUE(first->IsDeleted());
    EXPECT_EQ(UndoNames(), (std::vector<std::string>{"Set Curve", "Set Curve"}));

    // Undo brings the deleted curve back as an object of its GUID.
    const GUID firstId = first->GetGuid();
    ASSERT_TRUE(m_pUndo->Undo(1));
    ASSERT_NE(Held(), nullptr);
    EXPECT_EQ(Held()->GetGuid(), firstId);
    EXPECT_FALSE(Held()->IsDeleted());
    EXPECT_EQ(Held()->GetOwner(), m_owner.Get());
    ASSERT_TRUE(m_pUndo->Redo(1));
    EXPECT_EQ(Held(), second.Get());
}

TEST_F(CurvesOwner, WithoutUndoTheReplacedCurveIsStillDeleted)
{
    CSmartPtr<ZDataCurve> curve = NewCurve();
    m_owner->PushStateFlags(IPropertySet::State_UndoOff);
    m_owner->SetCurve(m_name, curve.Get());
    m_owner->SetCurveAsDefault(curve.Get(), true);
    m_owner->SetCurve(m_name, nullptr);
    m_owner->PopStateFlags(IPropertySet::State_UndoOff);
    EXPECT_EQ(Held(), nullptr);
    EXPECT_TRUE(curve->IsDeleted());
    EXPECT_FALSE(m_owner->IsCurveDefault(curve.Get()));
    EXPECT_TRUE(UndoNames().empty());
}

TEST_F(CurvesOwner, EditedCurvesLeaveTheDefaultsAndAreTheCustomOnes)
{
    CSmartPtr<ZDataCurve> generated = NewCurve(), edited = NewCurve();
    m_owner->SetCurve(m_name, generated.Get());
    m_owner->SetCurve(ROString("Other"), edited.Get());
    m_owner->SetCurveAsDefault(generated.Get(), true);
    m_owner->SetCurveAsDefault(edited.Get(), true);
    m_owner->OnCurveModified(edited.Get());
    EXPECT_TRUE(m_owner->IsCurveDefault(generated.Get()));
    EXPECT_FALSE(m_owner->IsCurveDefault(edited.Get()));

    ICurvesOwner::CurveMap custom;
    m_owner->GetCustomCurves(custom);
    ASSERT_EQ(custom.size(), 1u);
    EXPECT_EQ(custom.begin()->second.Get(), edited.Get());

    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_TRUE(m_owner->IsCurveDefault(edited.Get()));
}

TEST_F(CurvesOwner, ANewCurveIsAFlatLineOverItsRange)
{
    CSmartPtr<ZDataCurve> curve = NewCurve();
    m_owner->InitCurve(m_name, curve.Get());
    EXPECT_EQ(Points(curve.Get()), (ctest::CurvePoints{{-2.0, 0.0}, {5.0, 0.0}}));
}
