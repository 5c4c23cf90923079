#pragma once
// A kernel fixture for curves: the curve's "Flags" declaration, a real undo manager, a
// "LockUIUpdate" counter and a recorder of the "CurveAndPathObject" notifications, written as
// "<event> <index>..." or "CurveFlagsChanged -<cleared> +<set>".
#include <string>
#include <utility>
#include <vector>

#include "common/KernelTestDoubles.h"
#include "core/api/DVTimeFormatting.h"
#include "common/MixinTestClasses.h"
#include "core/editing/curves/CurveHelpers.h"
#include "core/objects/spatial/ZDataCurve.h"
#include "core/repository/undo/UndoMgr.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"

namespace ctest
{
// The time formatter of the library operations, installed while it lives: "<ms> ms".
class TestTimeFormatting : public ITimeFormatting
{
public:
    bool Format(std::int32_t in_milliseconds, std::int32_t, CStdStr<wchar_t>& out_text) const override
    {
        out_text.Format(L"%d ms", in_milliseconds);
        return true;
    }

private:
    KernelSeam<ITimeFormatting>::Scoped m_slot{*this};
};

using CurvePoints = std::vector<std::pair<double, double>>;

class CurveFixture : public ktest::KernelFixture
{
protected:
    CurveFixture()
    {
        m_classes.Declare(mtest::ClassIdOf<ZObjectType_Curve>(),
                          R"(<Property Name="Flags" Type="int32"><DefaultValue>0</DefaultValue></Property>)");
        UndoMgr::Hooks hooks;
        hooks.tickCount = [this] { return m_uNow += 1000; };
        m_pUndo = new UndoMgr(hooks);
        m_pNotify->Register(CurveAndPathNotify::rosCurveAndPathObject,
                            NotifyHandler(this, &CurveFixture::OnCurveNotification));
    }
    ~CurveFixture() override { m_pUndo->Destroy(); }

    void OnCurveNotification(CNotifyItemBase* in_pItem)
    {
        std::string line = in_pItem->GetName().c_str();
        if (const auto* pPoints = dynamic_cast<const CurveAndPathNotify::ZPointChangedParam*>(in_pItem->GetPayload()))
            for (int index : pPoints->m_points)
                line += " " + std::to_string(index);
        if (const auto* pFlags = dynamic_cast<const CurveAndPathNotify::ZFlagsChangedParam*>(in_pItem->GetPayload()))
            line += " -" + std::to_string(pFlags->m_cleared) + " +" + std::to_string(pFlags->m_set);
        m_curveNotes.push_back(line);
    }

    // A new curve of the repository; with points, they are read in as from a document
    // (anywhere, no repair) and the notifications and undo steps of the set-up are dropped.
    CSmartPtr<ZDataCurve> NewCurve(const CurvePoints& in_points = {}, std::uint32_t in_style = 0x1)
    {
        CSmartPtr<IZObject> object = Create(ZObjectType_Curve, L"Curve");
        CSmartPtr<ZDataCurve> curve(dynamic_cast<ZDataCurve*>(object.Get()));
        EXPECT_NE(curve.Get(), nullptr);
        curve->PushStateFlags(IPropertySet::State_UndoOff);
        curve->ChangeCurveStyle(0xFFFFFFFF, in_style);
        {
            const ScopedCurveLoad load(curve.Get());
            for (const auto& [x, y] : in_points)
                curve->AddPoint(x, y, nullptr);
        }
        curve->PopStateFlags(IPropertySet::State_UndoOff);
        m_curveNotes.clear();
        m_pUndo->Clear();
        return curve;
    }

    static CurvePoints Points(const IBaseCurve* in_pCurve)
    {
        CurvePoints points;
        for (std::size_t i = 0; i < in_pCurve->GetPointCount(); ++i)
        {
            double x = 0, y = 0;
            in_pCurve->GetPointXY(i, x, y);
            points.emplace_back(x, y);
        }
        return points;
    }

    std::vector<std::string> UndoNames() { return ktest::UndoNamesOf(*m_pUndo); }

    mtest::TestClasses m_classes;
    ktest::UiLockCounter m_lock;
    std::uint32_t m_uNow = 5000;
    UndoMgr* m_pUndo = nullptr;
    std::vector<std::string> m_curveNotes;
};
} // namespace ctest
