// Switch groups: the game-parameter binding and its curve, which follows the parameter's range
// and the order of the switches; switches, triggers and the announcements of a group's changes.
#include <gtest/gtest.h>

#include "GameSyncTestSupport.h"
#include "core/editing/switches/SwitchGroupUndo.h"
#include "core/objectmodel/IZCurve.h"
#include "core/objects/gamesyncs/ZGameParameter.h"
#include "core/objects/gamesyncs/ZSwitchGroup.h"
#include "core/repository/IObjectReferenceMgr.h"
#include "core/services/notifications/NotifyChannels.h"

namespace
{
using SgPoints = std::vector<std::pair<double, double>>;

class SwitchGroups : public gstest::GameSyncFixture
{
protected:
    SwitchGroups()
    {
        m_classes.Declare(mtest::ClassIdOf<ZObjectType_Curve>(),
                          R"(<Property Name="Flags" Type="int32"><DefaultValue>0</DefaultValue></Property>)");
        m_classes.Declare(mtest::ClassIdOf<ZObjectType_SwitchGroup>(),
                          R"(<Property Name="Color" Type="int16"><DefaultValue>0</DefaultValue></Property>)");
        m_pNotify->Register(RTPCNotify::rosParamControlNotif, NotifyHandler(this, &SwitchGroups::OnControlNotification));
        CSmartPtr<IZObject> parameter = Create(ZObjectType_GameParameter, L"Speed");
        m_parameter = dynamic_cast<ZGameParameter*>(parameter.Get());
        m_group = Group(L"Surface");
    }

    // The fixture's objects go after this class is gone: stop listening first.
    ~SwitchGroups() override
    {
        m_pNotify->Unregister(RTPCNotify::rosParamControlNotif,
                              NotifyHandler(this, &SwitchGroups::OnControlNotification));
    }

    void OnControlNotification(CNotifyItemBase* in_pItem) { m_events.push_back(in_pItem->GetName().c_str()); }

    CSmartPtr<ZSwitchGroup> Group(const wchar_t* in_pszName)
    {
        CSmartPtr<IZObject> object = Create(ZObjectType_SwitchGroup, in_pszName);
        CSmartPtr<ZSwitchGroup> group(dynamic_cast<ZSwitchGroup*>(object.Get()));
        EXPECT_NE(group.Get(), nullptr);
        return group;
    }
    IZCurve* Curve() const
    {
        CSmartPtr<IZObject> curve;
        m_group->GetCurve(curve);
        return dynamic_cast<IZCurve*>(curve.Get());
    }
    SgPoints Points() const
    {
        SgPoints points;
        if (IZCurve* pCurve = Curve())
            for (std::size_t i = 0; i < pCurve->GetPointCount(); ++i)
            {
                double x = 0.0, y = 0.0;
                pCurve->GetPointXY(i, x, y);
                points.emplace_back(x, y);
            }
        return points;
    }
    void Bind() { m_group->SetGameParameter(m_parameter->GetGuid(), m_parameter->GetName()); }
    // Switches A, B, C and a curve whose points select them in turn: (0, 1), (50, 2), (100, 3).
    void ThreeSwitchesOnACurve()
    {
        for (const wchar_t* name : {L"A", L"B", L"C"})
            ASSERT_NE(m_group->CreateSwitch(name), nullptr);
        Bind();
        IZCurve* pCurve = Curve();
        ASSERT_NE(pCurve, nullptr);
        pCurve->MovePoint(0, 0, 1, 0, false);
        pCurve->MovePoint(1, 100, 3, 0, false);
        ASSERT_EQ(pCurve->AddPoint(50, 2, nullptr), 0);
        ASSERT_EQ(Points(), (SgPoints{{0, 1}, {50, 2}, {100, 3}}));
    }
    std::size_t UndoSteps() { return ktest::UndoNamesOf(*m_pUndo).size(); }

    CSmartPtr<ZGameParameter> m_parameter;
    CSmartPtr<ZSwitchGroup> m_group;
    std::vector<std::string> m_events;
};
} // namespace

TEST_F(SwitchGroups, BindingCreatesAConstantIntegerCurveInOneUndoStep)
{
    m_pUndo->Clear();
    Bind();
    EXPECT_EQ(m_group->GetControlInputID(), m_parameter->GetGuid());
    EXPECT_EQ(ktest::Utf8(m_group->GetGameParameterName()), "Speed");
    EXPECT_EQ(Points(), (SgPoints{{0, 0}, {100, 0}}));
    std::int32_t shape = 0;
    ASSERT_NE(Curve(), nullptr);
    EXPECT_TRUE(Curve()->GetCommonSegmentShape(shape));
    EXPECT_EQ(shape, 5);
    EXPECT_NE(Curve()->GetCurveFlags() & 0x10000u, 0u);
    EXPECT_EQ(Curve()->GetOwner(), m_group.Get());
    EXPECT_EQ(ktest::UndoNamesOf(*m_pUndo), std::vector<std::string>{"Change Switch Group Game Parameter"});

    Bind();
    EXPECT_EQ(UndoSteps(), 1u) << "binding the same parameter again records nothing";

    CSmartPtr<IZObject> curve;
    m_group->GetCurve(curve);
    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(m_group->GetControlInputID(), GUID{});
    EXPECT_EQ(m_group->GetCurveID(), GUID{});
    EXPECT_TRUE(curve->IsDeleted());
    ASSERT_TRUE(m_pUndo->Redo(1));
    EXPECT_EQ(m_group->GetControlInputID(), m_parameter->GetGuid());
    EXPECT_EQ(m_group->GetCurveID(), curve->GetGuid());
}

TEST_F(SwitchGroups, RemovingASwitchShiftsTheCurveAsOneStep)
{
    ThreeSwitchesOnACurve();
    std::vector<CSmartPtr<IZObject>> switches;
    m_group->GetChildren(switches);
    const std::size_t steps = UndoSteps();
    ASSERT_TRUE(switches[1]->Delete());
    EXPECT_EQ(Points(), (SgPoints{{0, 1}, {50, 0}, {100, 2}}));
    EXPECT_EQ(UndoSteps(), steps + 1);

    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(m_group->GetChildCount(), 3u);
    EXPECT_EQ(Points(), (SgPoints{{0, 1}, {50, 2}, {100, 3}})) << "undo moves nothing a second time";
}

TEST_F(SwitchGroups, ReorderingMovesThePointsWithTheirSwitches)
{
    ThreeSwitchesOnACurve();
    ASSERT_EQ(Curve()->AddPoint(75, 0, nullptr), 0);
    std::vector<IZObject*> order = m_group->GetChildList();
    const std::size_t steps = UndoSteps();
    m_group->SetChildren({order[2], order[0], order[1]}, true);
    EXPECT_EQ(Points(), (SgPoints{{0, 2}, {50, 3}, {75, 0}, {100, 1}}));
    EXPECT_EQ(UndoSteps(), steps + 1);

    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(m_group->GetChildList(), order);
    EXPECT_EQ(Points(), (SgPoints{{0, 1}, {50, 2}, {75, 0}, {100, 3}}));
}

TEST_F(SwitchGroups, TheCurveFollowsTheParameterAndLeavesWithIt)
{
    Bind();
    ASSERT_EQ(Curve()->AddPoint(50, 1, nullptr), 0);
    double min = 0, max = 200;
    ASSERT_TRUE(m_parameter->SetRange(&min, &max, 1));
    EXPECT_EQ(Points(), (SgPoints{{0, 0}, {100, 1}, {200, 0}})) << "mode 1 stretches";
    max = 150;
    ASSERT_TRUE(m_parameter->SetRange(&min, &max, 0));
    EXPECT_EQ(Points().back().first, 150) << "other modes crop";
    EXPECT_EQ(Points()[1], std::make_pair(100.0, 1.0));

    CSmartPtr<IZObject> curve;
    m_group->GetCurve(curve);
    ASSERT_TRUE(m_parameter->Delete());
    EXPECT_EQ(m_group->GetControlInputID(), GUID{});
    EXPECT_EQ(m_group->GetCurveID(), GUID{});
    EXPECT_EQ(curve->GetOwner(), nullptr);
    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(m_group->GetControlInputID(), m_parameter->GetGuid());
    EXPECT_EQ(m_group->GetCurveID(), curve->GetGuid());
}

TEST_F(SwitchGroups, AParameterMissingAfterLoadingIsLoggedAndItsCurveDeleted)
{
    m_group->PushStateFlags(IPropertySet::State_Loading | IPropertySet::State_UndoOff);
    m_group->SetGameParameter(za::CreateGuid(), L"Ghost");
    CSmartPtr<IZObject> curve = Create(ZObjectType_Curve);
    m_group->SetCurve(curve.Get());
    m_group->PopStateFlags(IPropertySet::State_Loading | IPropertySet::State_UndoOff);
    m_env.m_log.clear();

    m_pRepository->GetObjectReferenceMgr()->ReportUnresolved();
    ASSERT_EQ(m_env.m_log.size(), 1u);
    EXPECT_NE(m_env.m_log[0].find("The game parameter 'Ghost' is missing. The switch group '"), std::string::npos)
        << m_env.m_log[0];
    EXPECT_NE(m_env.m_log[0].find("Surface' could not be associated to this game parameter."), std::string::npos)
        << m_env.m_log[0];
    EXPECT_EQ(m_group->GetControlInputID(), GUID{});
    EXPECT_EQ(m_group->GetCurveID(), GUID{});
    EXPECT_TRUE(curve->IsDeleted());
}

TEST_F(SwitchGroups, ChangesAreAnnouncedAndSwitchesAreMadeInOneStep)
{
    m_events.clear();
    m_notes.clear();
    ASSERT_TRUE(m_group->SetValue(PropertyDescriptor(GUID{}, ROString("Color")), za::Variant(std::int16_t(3))));
    EXPECT_EQ(m_events, std::vector<std::string>{"SwitchGameParameterChanged"});
    EXPECT_NE(std::find(m_notes.begin(), m_notes.end(), "SwitchRTPCModification Surface"), m_notes.end());

    m_pUndo->Clear();
    IZObject* pSwitch = m_group->CreateSwitch(L"Gravel");
    ASSERT_NE(pSwitch, nullptr);
    EXPECT_EQ(pSwitch->GetParent(), m_group.Get());
    EXPECT_EQ(ktest::Utf8(pSwitch->GetName()), "Gravel");
    EXPECT_EQ(ktest::UndoNamesOf(*m_pUndo), std::vector<std::string>{"New Switch"});
    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(m_group->GetChildCount(), 0u);
}

TEST_F(SwitchGroups, ASwitchShortIdIsUniqueAmongItsSiblingsOnly)
{
    CSmartPtr<ZSwitchGroup> other = Group(L"Weather");
    IZObject* pFirst = m_group->CreateSwitch(L"Wet");
    IZObject* pSecond = other->CreateSwitch(L"Wet");
    ASSERT_TRUE(pFirst && pSecond);
    EXPECT_NE(pFirst->GetShortId(true), 0u);
    EXPECT_EQ(pFirst->GetShortId(true), pSecond->GetShortId(true));
    CSmartPtr<IZObject> trigger = Create(ZObjectType_Trigger, L"Wet");
    EXPECT_EQ(ktest::Utf8(trigger->GetTypeName()), "Trigger");
    EXPECT_EQ(trigger->GetShortId(true), pFirst->GetShortId(true)) << "both are the name's hash";
}

TEST_F(SwitchGroups, TheGameParameterUndoSwapsBackAndForth)
{
    Bind();
    SwitchGroupUndo_GameParameter undo(m_group.Get(), GUID{});
    ASSERT_TRUE(undo.Swap());
    EXPECT_EQ(m_group->GetControlInputID(), GUID{});
    ASSERT_TRUE(undo.Swap());
    EXPECT_EQ(m_group->GetControlInputID(), m_parameter->GetGuid());
    CStdStr<wchar_t> name;
    undo.GetName(name);
    EXPECT_EQ(ktest::Utf8(name), "Change Switch Group Game Parameter");
}

TEST_F(SwitchGroups, SettingTheCurveItHoldsKeepsIt)
{
    Bind();
    CSmartPtr<IZObject> curve;
    m_group->GetCurve(curve);
    const std::size_t steps = UndoSteps();
    m_group->SetCurve(curve.Get());
    EXPECT_EQ(m_group->GetCurveID(), curve->GetGuid());
    EXPECT_EQ(curve->GetOwner(), m_group.Get());
    EXPECT_EQ(UndoSteps(), steps);
}

TEST_F(SwitchGroups, ACopyTakesTheParameterAndACopyOfTheCurve)
{
    Bind();
    ASSERT_EQ(Curve()->AddPoint(50, 1, nullptr), 0);
    CSmartPtr<IZObject> object;
    object.Attach(m_pRepository->CopyObject(m_group.Get(), 0, false, GUID{}, 0, 0, false));
    auto* pCopy = dynamic_cast<ZSwitchGroup*>(object.Get());
    ASSERT_NE(pCopy, nullptr);
    EXPECT_EQ(pCopy->GetControlInputID(), m_parameter->GetGuid());
    EXPECT_EQ(ktest::Utf8(pCopy->GetGameParameterName()), "Speed");
    CSmartPtr<IZObject> curve;
    pCopy->GetCurve(curve);
    ASSERT_NE(curve.Get(), nullptr);
    EXPECT_NE(curve->GetGuid(), m_group->GetCurveID());
    EXPECT_EQ(curve->GetOwner(), pCopy);
    EXPECT_EQ(dynamic_cast<IZCurve*>(curve.Get())->GetPointCount(), 3u);
    EXPECT_FALSE(m_group->CopyTo(m_parameter.Get(), false));
}
