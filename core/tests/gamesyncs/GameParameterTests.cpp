// The game parameter: its range and the clients that follow it, its default and simulation
// values, the built-in parameters' ranges and what loading restores.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "GameSyncTestSupport.h"
#include "core/objects/gamesyncs/ZGameParameter.h"
#include "core/repository/props/CPropMgr.h"
#include "core/services/constants/AttrNames.h"
#include "core/services/globals/ProjectPrefKeys.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"

using gstest::Real;

namespace
{
const ROString kMin("Min");
const ROString kMax("Max");
const ROString kInitial("InitialValue");
const ROString kSim("SimulationValue");
const ROString kBind("BindToBuiltInParam");

PropertyDescriptor Shared(const ROString& in_name)
{
    return PropertyDescriptor(GUID{}, in_name);
}

class GameParameters : public gstest::GameSyncFixture
{
protected:
    GameParameters()
    {
        m_pNotify->Register(RTPCNotify::rosGameParameterNotif, NotifyHandler(this, &GameParameters::OnNotification));
        m_parameter = Parameter(L"Speed");
    }

    CSmartPtr<ZGameParameter> Parameter(const wchar_t* in_pszName)
    {
        CSmartPtr<IZObject> object = Create(ZObjectType_GameParameter, in_pszName);
        CSmartPtr<ZGameParameter> parameter(dynamic_cast<ZGameParameter*>(object.Get()));
        EXPECT_NE(parameter.Get(), nullptr);
        return parameter;
    }

    void OnNotification(CNotifyItemBase* in_pItem)
    {
        std::string line = in_pItem->GetName().c_str();
        if (const auto* pSim = dynamic_cast<const RTPCNotify::ZGameParameterSimValueChangedParam*>(in_pItem->GetPayload()))
            line += " " + std::to_string(static_cast<int>(pSim->m_value)) + "/" + std::to_string(int(pSim->m_bEngine));
        if (const auto* pDefault = dynamic_cast<const RTPCNotify::ZGameParameterDefaultChangedParam*>(in_pItem->GetPayload()))
            line += " " + std::to_string(static_cast<int>(pDefault->m_newDefault));
        m_events.push_back(line);
    }

    double Value(const ROString& in_name) const
    {
        za::Variant value;
        m_parameter->GetValue(Shared(in_name), value);
        return Real(value);
    }

    std::pair<double, double> Range() const
    {
        std::pair<double, double> range;
        m_parameter->GetRange(range.first, range.second);
        return range;
    }

    bool SetRange(double in_min, double in_max)
    {
        return m_parameter->SetRange(&in_min, &in_max, 1);
    }

    std::string UndoName()
    {
        CStdStr<wchar_t> name;
        m_pUndo->GetUndoName(name);
        return ktest::Utf8(name);
    }

    CSmartPtr<ZGameParameter> m_parameter;
    std::vector<std::string> m_events;
};
} // namespace

TEST_F(GameParameters, ANewParameterStartsAtItsDefault)
{
    EXPECT_EQ(m_parameter->GetType(), ZObjectType_GameParameter);
    EXPECT_EQ(ktest::Utf8(m_parameter->GetTypeName()), "GameParameter");
    EXPECT_EQ(m_parameter->GetControlInputKind(), 0);
    EXPECT_FALSE(m_parameter->HasParamControls());
    EXPECT_TRUE(m_parameter->SupportsFreeCurve());
    EXPECT_EQ(Range(), std::make_pair(0.0, 100.0));
    EXPECT_EQ(Value(kSim), 50.0);
}

TEST_F(GameParameters, RangeChangesAreCheckedAndFollowedByEveryClientInOneStep)
{
    CSmartPtr<gstest::Client> first = Bind(m_parameter.Get());
    CSmartPtr<gstest::Client> second = Bind(m_parameter.Get());
    m_lock.m_history.clear();

    EXPECT_TRUE(SetRange(0.0, 0.1));
    EXPECT_EQ(UndoName(), "Change Game Parameter Range");
    const gstest::RangeCall call{0.0, 100.0, 0.0, 0.1, 1};
    EXPECT_EQ(first->m_calls, std::vector<gstest::RangeCall>{call});
    EXPECT_EQ(second->m_calls, std::vector<gstest::RangeCall>{call});
    EXPECT_EQ(Value(kInitial), 0.1) << "clamped into the new range";
    EXPECT_EQ(Value(kSim), 0.1);
    EXPECT_EQ(m_lock.m_history, (std::vector<std::int32_t>{1, 0}));

    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(Range(), std::make_pair(0.0, 100.0));
    EXPECT_EQ(Value(kInitial), 50.0);

    // Refused: narrower than 0.1, bounds that are not finite, an empty or reversed range.
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::pair<double, double> refused[] = {{0.0, 0.09}, {1e12, 1e12}, {5.0, 1.0},
                                                 {nan, 10.0}, {0.0, inf},   {-inf, 0.0}};
    first->m_calls.clear();
    m_lock.m_history.clear();
    for (const auto& [min, max] : refused)
        EXPECT_FALSE(SetRange(min, max)) << min << ".." << max;
    EXPECT_EQ(Range(), std::make_pair(0.0, 100.0));
    EXPECT_TRUE(first->m_calls.empty());
    EXPECT_TRUE(m_lock.m_history.empty());
    EXPECT_FALSE(m_parameter->SetValue(Shared(kMax), za::Variant(inf)));

    // The same range changes nothing but still raises and lowers the lock.
    EXPECT_TRUE(SetRange(0.0, 100.0));
    EXPECT_TRUE(first->m_calls.empty());
    EXPECT_EQ(m_lock.m_history, (std::vector<std::int32_t>{1, 0}));
}

TEST_F(GameParameters, LoweringMaxPullsTheSimulationValueAfterAnnouncingTheRange)
{
    m_parameter->SetValue(Shared(kSim), za::Variant(90.0));
    m_events.clear();
    ASSERT_TRUE(SetRange(0.0, 60.0));
    EXPECT_EQ(Value(kSim), 60.0);
    EXPECT_EQ(m_events, (std::vector<std::string>{"RangeChanged", "SimValueChanged 60/1"}));
}

TEST_F(GameParameters, InitialValueIsClampedWhileEditingAndWhenLoadingEnds)
{
    m_parameter->SetValue(Shared(kInitial), za::Variant(150.0));
    EXPECT_EQ(Value(kInitial), 100.0);

    CSmartPtr<ZGameParameter> loaded = Parameter(L"Loaded");
    loaded->PushStateFlags(IPropertySet::State_Loading);
    loaded->SetValue(Shared(kInitial), za::Variant(150.0));
    za::Variant value;
    loaded->GetValue(Shared(kInitial), value);
    EXPECT_EQ(Real(value), 150.0);
    loaded->PopStateFlags(IPropertySet::State_Loading);
    loaded->GetValue(Shared(kInitial), value);
    EXPECT_EQ(Real(value), 100.0);
    loaded->GetValue(Shared(kSim), value);
    EXPECT_EQ(Real(value), 100.0) << "no stored simulation value: the clamped default";
}

TEST_F(GameParameters, BuiltInParametersImplyTheirRanges)
{
    struct Case
    {
        std::int32_t param;
        double min, max;
    };
    const Case cases[] = {{2, -180, 180}, {3, -90, 90}, {4, 0, 180}, {7, 0, 180},
                          {5, 0, 100},    {6, 0, 100},  {8, 0, 100}};
    for (const Case& c : cases)
    {
        CSmartPtr<ZGameParameter> parameter = Parameter(L"Bound");
        double min = 10, max = 500;
        parameter->SetRange(&min, &max, 1);
        ASSERT_TRUE(parameter->SetValue(Shared(kBind), za::Variant(c.param)));
        parameter->GetRange(min, max);
        EXPECT_EQ(min, c.min) << c.param;
        EXPECT_EQ(max, c.max) << c.param;
        za::Variant initial;
        parameter->GetValue(Shared(kInitial), initial);
        EXPECT_EQ(Real(initial), std::fmax(0.0, c.min)) << c.param;
    }

    // 1 keeps Max; 0 applies no range but still sets the default to 0, clamped.
    ASSERT_TRUE(SetRange(10.0, 500.0));
    m_parameter->SetValue(Shared(kBind), za::Variant(std::int32_t(1)));
    EXPECT_EQ(Range(), std::make_pair(0.0, 500.0));
    ASSERT_TRUE(SetRange(10.0, 500.0));
    m_parameter->SetValue(Shared(kInitial), za::Variant(300.0));
    m_events.clear();
    m_parameter->SetValue(Shared(kBind), za::Variant(std::int32_t(0)));
    EXPECT_EQ(Range(), std::make_pair(10.0, 500.0));
    EXPECT_EQ(Value(kInitial), 10.0);
    EXPECT_EQ(m_events, (std::vector<std::string>{"DefaultChanged 10", "BuiltInParamChanged"}));
}

TEST_F(GameParameters, SimulationValueIsTransientAndSpansTheRange)
{
    m_pUndo->Clear();
    EXPECT_TRUE(m_parameter->SetValue(Shared(kSim), za::Variant(150.0)));
    EXPECT_EQ(Value(kSim), 150.0) << "callers clamp";
    EXPECT_FALSE(m_pUndo->CanUndo());
    IPropertySet::ValueTable stored;
    m_parameter->GetValues(stored);
    EXPECT_EQ(stored.count(kSim), 0u) << "never in the stored values";

    za::Variant low, high;
    ASSERT_TRUE(m_parameter->GetPropertyRange(kSim, low, high));
    EXPECT_EQ(Real(low), 0.0);
    EXPECT_EQ(Real(high), 100.0);
    EXPECT_FALSE(m_parameter->GetPropertyRange(ROString("Undeclared"), low, high));

    // The slider step follows the span, strictly above each threshold.
    struct Case
    {
        double max, step;
    };
    CPropMgr* pMgr = new CPropMgr(nullptr, GUID{});
    for (const Case& c : {Case{51, 1}, Case{50, 0.1}, Case{6, 0.1}, Case{5, 0.01}, Case{0.6, 0.01}, Case{0.5, 0.001}})
    {
        ASSERT_TRUE(SetRange(0.0, c.max)) << c.max;
        CProp& prop = pMgr->Base().NewProp(kSim, za::VT_R8, CProp::PropState::Enable);
        m_parameter->SetUserInterfaceAttributesToProp(kSim, &prop);
        EXPECT_EQ(static_cast<double>(*prop.AttrPtr(AttrNames::Step)), c.step) << c.max;
        EXPECT_EQ(static_cast<double>(*prop.AttrPtr(AttrNames::Mid)), c.max < 50 ? c.max : 50.0) << c.max;
    }
    pMgr->Release();
}

TEST_F(GameParameters, SimulationValuesSurviveCloseAndReopen)
{
    CSmartPtr<ZGameParameter> other = Parameter(L"Other");
    m_parameter->SetValue(Shared(kSim), za::Variant(42.5));
    other->SetValue(Shared(kSim), za::Variant(7.0));
    const CStdStr<wchar_t> section = ProjectPrefKeys::k_szGameParameterSimValueSection;
    m_prefs.SetString(section, L"{stale}", L"1");

    NotifyData preClose(NotifyHelper::rosPre_Close);
    m_pNotify->Notify(NotifyHelper::rosProject, &preClose);
    EXPECT_EQ(m_prefs.values.count(section + L"|{stale}"), 0u) << "the section is emptied first";
    EXPECT_EQ(m_prefs.values.size(), 2u);

    // Reopened: the loaded parameter takes its kept value, clamped into its range.
    const GUID guid = m_parameter->GetGuid();
    m_parameter->Delete();
    m_parameter.Reset();
    CSmartPtr<IZObject> reloaded;
    reloaded.Attach(m_pRepository->CreateObject(ZObjectType_GameParameter, IPropertySet::State_Loading, guid, 0));
    ASSERT_TRUE(reloaded);
    reloaded->PopStateFlags(IPropertySet::State_Loading);
    za::Variant value;
    reloaded->GetValue(Shared(kSim), value);
    EXPECT_EQ(Real(value), 42.5);

    m_prefs.SetString(section, L"{00000000-0000-0000-0000-0000000000AA}", L"900");
    CSmartPtr<IZObject> clamped;
    clamped.Attach(m_pRepository->CreateObject(ZObjectType_GameParameter, IPropertySet::State_Loading,
                                               ktest::MakeGuid(0, 0xAA), 0));
    clamped->PopStateFlags(IPropertySet::State_Loading);
    clamped->GetValue(Shared(kSim), value);
    EXPECT_EQ(Real(value), 100.0);
}
