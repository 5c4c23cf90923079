// The panner position: clamped writes, moves, and the braces that make a drag one undo step.
#include "core/project/PannerHelper.h"

#include <gtest/gtest.h>

#include <limits>

#include "common/KernelTestDoubles.h"
#include "core/objectmodel/ZTestObject.h"
#include "core/repository/undo/UndoMgr.h"

namespace
{
class Panner : public ktest::KernelFixture
{
protected:
    Panner()
    {
        UndoMgr::Hooks hooks;
        // Far apart in time, so that no two value steps merge.
        hooks.tickCount = [this] { return m_uNow += 10000; };
        hooks.findWorkUnit = [](const GUID&, GUID&) { return false; };
        hooks.adjustUiUpdateLock = [](int) {};
        hooks.showError = [](const CStdStr<wchar_t>&, const CStdStr<wchar_t>&) {};
        hooks.isInPlayback = [] { return false; };
        hooks.registerHandlers = [](UndoMgr&) {};
        hooks.unregisterHandlers = [](UndoMgr&) {};
        m_pUndo = new UndoMgr(hooks);
        m_pUndo->Init();

        m_object.Attach(new ZTestObject(ZObjectType_Sound));
        m_object->PushStateFlags(IPropertySet::State_CreateOnDemand | IPropertySet::State_UndoOff);
        m_object->SetValue({GUID{}, ROString("PanX")}, za::Variant(0.0));
        m_object->SetValue({GUID{}, ROString("PanY")}, za::Variant(0.0));
        m_object->PopStateFlags(IPropertySet::State_CreateOnDemand | IPropertySet::State_UndoOff);
    }
    ~Panner() override
    {
        m_object.Reset();
        m_pUndo->Term();
        m_pUndo->Destroy();
    }

    std::pair<double, double> Pos() const
    {
        double x = -1000.0;
        double y = -1000.0;
        PannerHelper::GetPos(m_object.Get(), x, y);
        return {x, y};
    }
    std::vector<std::string> Steps() { return ktest::UndoNamesOf(*m_pUndo); }

    std::uint32_t m_uNow = 0;
    ktest::TestUndoFactory m_events;
    UndoMgr* m_pUndo = nullptr;
    CSmartPtr<ZTestObject> m_object;
};
using NameList = std::vector<std::string>;
} // namespace

TEST_F(Panner, WritesAreClampedAndOneStepEach)
{
    PannerHelper::SetPos(m_object.Get(), 250.0, -300.0);
    EXPECT_EQ(Pos(), std::make_pair(100.0, -100.0));
    EXPECT_EQ(Steps(), NameList{"Pan"});

    // The current position, also reached by clamping, adds nothing.
    PannerHelper::SetPos(m_object.Get(), 100.0, -100.0);
    PannerHelper::SetPos(m_object.Get(), 101.0, -1e9);
    EXPECT_EQ(Steps(), NameList{"Pan"});

    // Only the coordinate that changes is written; a NaN keeps the current one.
    PannerHelper::SetPos(m_object.Get(), std::numeric_limits<double>::quiet_NaN(), 20.0);
    EXPECT_EQ(Pos(), std::make_pair(100.0, 20.0));
    PannerHelper::SetPos(m_object.Get(), std::numeric_limits<double>::quiet_NaN(),
                         std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(Pos(), std::make_pair(100.0, 20.0));
    EXPECT_EQ(Steps(), (NameList{"Pan", "Pan"}));
}

TEST_F(Panner, MovesStartFromTheCurrentPosition)
{
    PannerHelper::SetPos(m_object.Get(), 95.0, 0.0);
    double x = 0.0;
    double y = 1.0;
    PannerHelper::PreMove(m_object.Get(), x, y);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(95.0, 0.0));
    PannerHelper::Move(m_object.Get(), 10.0, 0.0);
    EXPECT_EQ(Pos(), std::make_pair(100.0, 0.0));
    PannerHelper::Move(m_object.Get(), -30.5, -250.0);
    EXPECT_EQ(Pos(), std::make_pair(69.5, -100.0));
}

TEST_F(Panner, NestedBracesMakeOneStep)
{
    // A close without an open leaves nothing behind that would swallow the next drag's step.
    PannerHelper::CloseInteractiveMoveBrace(m_object.Get());

    PannerHelper::OpenInteractiveMoveBrace(m_object.Get());
    PannerHelper::OpenInteractiveMoveBrace(m_object.Get());
    for (int i = 0; i < 5; ++i)
        PannerHelper::Move(m_object.Get(), 10.0, -5.0);
    PannerHelper::SetPos(m_object.Get(), -20.0, 30.0);
    PannerHelper::CloseInteractiveMoveBrace(m_object.Get());
    EXPECT_EQ(Steps(), NameList{}); // still open
    PannerHelper::Move(m_object.Get(), 1.0, 0.0);
    PannerHelper::CloseInteractiveMoveBrace(m_object.Get());
    EXPECT_EQ(Steps(), NameList{"Pan"});
    EXPECT_EQ(Pos(), std::make_pair(-19.0, 30.0));
    EXPECT_EQ(m_object->GetStateFlags() & IPropertySet::State_SettingValue, 0u);

    // After the drag each write is its own step again.
    PannerHelper::Move(m_object.Get(), 1.0, 0.0);
    EXPECT_EQ(Steps(), (NameList{"Pan", "Pan"}));
}

TEST_F(Panner, ObjectsWithoutUndoStillMove)
{
    m_object->PushStateFlags(IPropertySet::State_UndoOff);
    PannerHelper::OpenInteractiveMoveBrace(m_object.Get());
    PannerHelper::Move(m_object.Get(), 10.0, 10.0);
    PannerHelper::CloseInteractiveMoveBrace(m_object.Get());
    PannerHelper::SetPos(m_object.Get(), -5.0, 5.0);
    EXPECT_EQ(Pos(), std::make_pair(-5.0, 5.0));
    EXPECT_EQ(Steps(), NameList{});
    m_object->PopStateFlags(IPropertySet::State_UndoOff);

    PannerHelper::SetPos(nullptr, 1.0, 1.0);
    PannerHelper::OpenInteractiveMoveBrace(nullptr);
    PannerHelper::CloseInteractiveMoveBrace(nullptr);
}
