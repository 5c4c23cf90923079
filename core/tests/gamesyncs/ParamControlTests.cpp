// The parameter control: default curves, the curve's shape and attributes following the input,
// moves between owners, rescaling, deletion with the input and the checks after loading.
#include <gtest/gtest.h>

#include "GameSyncTestSupport.h"
#include "core/editing/gameparams/RTPCHelpers.h"
#include "core/objectmodel/BusNotifications.h"
#include "core/objectmodel/IZCurve.h"
#include "core/objects/gamesyncs/ZGameParameter.h"
#include "core/objects/gamesyncs/ZParamControl.h"
#include "core/objects/modulators/ZModulatorLfo.h"
#include "core/objects/spatial/ZAcousticTexture.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"

namespace
{
const ROString kPcVolume("Volume");
const ROString kPcLowpass("Lowpass");
const ROString kPcGain("Gain");
const ROString kPcPitch("Pitch");
const ROString kPcShape("Shape");
const ROString kPcOther("Other");
const ROString kPcBusVolume("BusVolume");

// An input whose controls keep a straight two-point curve, as an LFO does.
class PcLfo final : public ZObjectBase<IZControlInput, 0>
{
public:
    PcLfo() : ZObjectBase<IZControlInput, 0>(&mtest::ClassIdOf<ZObjectType_ModulatorLfo>(), 0) {}
    ZObjectType GetType() const override { return ZObjectType_ModulatorLfo; }
    IZObject::ShortIdMode GetShortIdMode() const override { return IZObject::ShortId_None; }
    CStdStr<wchar_t> GetTypeName() const override { return L"ModulatorLfo"; }
    IZControlInput* AsControlInput() override { return this; }
    void GetRange(double& out_min, double& out_max) const override
    {
        out_min = 0.0;
        out_max = 100.0;
    }
    int GetControlInputKind() const override { return Kind_Modulator; }
    bool HasParamControls() const override { return false; }
    bool SupportsFreeCurve() const override { return false; }
};

class ParamControls : public gstest::GameSyncFixture
{
protected:
    ParamControls()
    {
        const std::uint32_t track = mtest::ClassIdOf<ZObjectType_BlendTrack>();
        for (const char* element : {
                 R"(<Property Name="Volume" Type="Real64" SupportRTPCType="Additive" DataMeaning="Decibels"><DefaultValue>0</DefaultValue>
                    <Restrictions><ValueRestriction><Range Type="Real64"><Min>-96</Min><Max>0</Max></Range></ValueRestriction></Restrictions></Property>)",
                 R"(<Property Name="Lowpass" Type="Real64" SupportRTPCType="Additive"><DefaultValue>10</DefaultValue>
                    <Restrictions><ValueRestriction><Range Type="Real64"><Min>10</Min><Max>20</Max></Range></ValueRestriction></Restrictions></Property>)",
                 R"(<Property Name="Gain" Type="Real64" SupportRTPCType="Multiplicative"><DefaultValue>0</DefaultValue>
                    <Restrictions><ValueRestriction><Range Type="Real64"><Min>0</Min><Max>0.5</Max></Range></ValueRestriction></Restrictions></Property>)",
                 R"(<Property Name="Pitch" Type="Real64" SupportRTPCType="Exclusive"><DefaultValue>0.25</DefaultValue>
                    <Restrictions><ValueRestriction><Range Type="Real64"><Min>0</Min><Max>1</Max></Range></ValueRestriction></Restrictions></Property>)",
                 R"(<Property Name="Shape" Type="int32" SupportRTPCType="Exclusive" ForceRTPCCurveSegmentShape="Constant"><DefaultValue>2</DefaultValue>
                    <Restrictions><ValueRestriction><Range Type="int32"><Min>0</Min><Max>4</Max></Range></ValueRestriction></Restrictions></Property>)",
                 R"(<Property Name="Other" Type="Real64" SupportRTPCType="Exclusive"><DefaultValue>0</DefaultValue>
                    <Restrictions><ValueRestriction><Range Type="Real64"><Min>0</Min><Max>10</Max></Range></ValueRestriction></Restrictions></Property>)"})
            m_classes.Declare(track, element);
        m_classes.Declare(mtest::ClassIdOf<ZObjectType_Curve>(),
                          R"(<Property Name="Flags" Type="int32"><DefaultValue>0</DefaultValue></Property>)");
        m_classes.Declare(mtest::ClassIdOf<ZObjectType_Bus>(),
                          R"(<Property Name="BusVolume" Type="Real64" SupportRTPCType="Additive" DataMeaning="Decibels"><DefaultValue>0</DefaultValue>
                    <Restrictions><ValueRestriction><Range Type="Real64"><Min>-96</Min><Max>0</Max></Range></ValueRestriction></Restrictions></Property>)");
        m_pNotify->Register(RTPCNotify::rosParamControlNotif, NotifyHandler(this, &ParamControls::OnControlNotification));
        m_pNotify->Register(BusNotify::rosBus, NotifyHandler(this, &ParamControls::OnControlNotification));
        m_parameter = Parameter(L"Speed");
    }

    void OnControlNotification(CNotifyItemBase* in_pItem)
    {
        m_events.push_back(in_pItem->GetName().c_str());
        if (const auto* pParam = dynamic_cast<const RTPCNotify::ZParamControlGameParamChangedParam*>(in_pItem->GetPayload()))
            m_previousInput = pParam->m_previousInput;
    }

    CSmartPtr<ZGameParameter> Parameter(const wchar_t* in_pszName)
    {
        CSmartPtr<IZObject> object = Create(ZObjectType_GameParameter, in_pszName);
        return CSmartPtr<ZGameParameter>(dynamic_cast<ZGameParameter*>(object.Get()));
    }
    // Declared defaults included, as the factory gives them.
    template <class C, ZObjectType Type>
    CSmartPtr<C> Make(const wchar_t* in_pszName)
    {
        CSmartPtr<C> object;
        object.Attach(new C(0));
        object->AttachDefaultSets(mtest::ClassIdOf<Type>());
        object->SetGuid(za::CreateGuid());
        object->SetName(in_pszName);
        m_pRepository->RegisterObject(object.Get());
        return object;
    }
    CSmartPtr<ZParamControl> Control(IZObject* in_pInput)
    {
        CSmartPtr<IZObject> object = Create(ZObjectType_RTPC);
        CSmartPtr<ZParamControl> control(dynamic_cast<ZParamControl*>(object.Get()));
        EXPECT_NE(control.Get(), nullptr);
        if (control && in_pInput)
            control->SetControlInput(in_pInput->GetGuid(), 1);
        return control;
    }
    static IZCurve* CurveOf(const ZParamControl* in_pControl)
    {
        CSmartPtr<IZObject> curve;
        in_pControl->GetCurve(curve);
        return dynamic_cast<IZCurve*>(curve.Get());
    }
    static std::vector<std::pair<double, double>> Points(const ZParamControl* in_pControl)
    {
        std::vector<std::pair<double, double>> points;
        if (IZCurve* pCurve = CurveOf(in_pControl))
            for (std::size_t i = 0; i < pCurve->GetPointCount(); ++i)
            {
                double x = 0.0, y = 0.0;
                pCurve->GetPointXY(i, x, y);
                points.emplace_back(x, y);
            }
        return points;
    }
    bool SetRange(double in_min, double in_max) { return m_parameter->SetRange(&in_min, &in_max, 1); }

    CSmartPtr<ZGameParameter> m_parameter;
    std::vector<std::string> m_events;
    GUID m_previousInput{};
};

using PcPoints = std::vector<std::pair<double, double>>;

TEST_F(ParamControls, DefaultCurveFollowsThePropertyKind)
{
    struct Case
    {
        const ROString& property;
        PcPoints points;
    };
    const Case cases[] = {
        {kPcVolume, {{0, -96}, {100, 0}}},
        {kPcLowpass, {{0, 10}, {100, 10}}},
        {kPcGain, {{0, 0.5}, {100, 0.5}}},
        {kPcPitch, {{0, 0.25}, {100, 0.25}}},
    };
    auto owner = Make<mtest::TestBlendTrack, ZObjectType_BlendTrack>(L"Track");
    for (const Case& c : cases)
    {
        auto control = Control(m_parameter.Get());
        ASSERT_TRUE(owner->AddParamControl(c.property, control.Get())) << c.property.c_str();
        EXPECT_EQ(Points(control.Get()), c.points) << c.property.c_str();
    }
    EXPECT_EQ(CurveOf(Control(nullptr).Get()), nullptr) << "no curve without owner and input";

    // A constant-shaped property keeps its common shape; an integral property's curve is integral.
    auto shaped = Control(m_parameter.Get());
    ASSERT_TRUE(owner->AddParamControl(kPcShape, shaped.Get()));
    std::int32_t shape = 0;
    EXPECT_TRUE(CurveOf(shaped.Get())->GetCommonSegmentShape(shape));
    EXPECT_EQ(shape, 5);
    EXPECT_EQ(CurveOf(shaped.Get())->GetCurveFlags() & 0x10006u, 0x10000u);
}

TEST_F(ParamControls, InputWithoutFreeCurveKeepsTwoLinkedPoints)
{
    auto owner = Make<mtest::TestBlendTrack, ZObjectType_BlendTrack>(L"Track");
    auto control = Control(m_parameter.Get());
    ASSERT_TRUE(owner->AddParamControl(kPcOther, control.Get()));
    IZCurve* pCurve = CurveOf(control.Get());
    pCurve->AddPoint(25, 1, nullptr);
    pCurve->AddPoint(75, 2, nullptr);
    ASSERT_EQ(pCurve->GetPointCount(), 4u);

    CSmartPtr<PcLfo> lfo;
    lfo.Attach(new PcLfo());
    lfo->SetGuid(za::CreateGuid());
    m_pRepository->RegisterObject(lfo.Get());
    control->SetControlInput(lfo->GetGuid(), 1);
    ASSERT_EQ(pCurve, CurveOf(control.Get()));
    EXPECT_EQ(pCurve->GetPointCount(), 2u);
    std::int32_t shape = 0;
    EXPECT_TRUE(pCurve->GetCommonSegmentShape(shape));
    EXPECT_EQ(shape, 4);
    for (std::size_t i = 0; i < 2; ++i)
    {
        std::uint32_t flags = 0;
        pCurve->GetPointFlags(i, flags);
        EXPECT_NE(flags & 0x10u, 0u);
    }

    control->SetControlInput(m_parameter->GetGuid(), 1);
    EXPECT_FALSE(pCurve->GetCommonSegmentShape(shape));
    for (std::size_t i = 0; i < 2; ++i)
    {
        std::uint32_t flags = 0;
        pCurve->GetPointFlags(i, flags);
        EXPECT_EQ(flags & 0x10u, 0u);
    }
}

TEST_F(ParamControls, RangeChangeRescalesAndDeletingTheInputDeletesTheControl)
{
    auto owner = Make<mtest::TestBlendTrack, ZObjectType_BlendTrack>(L"Track");
    auto control = Control(m_parameter.Get());
    ASSERT_TRUE(owner->AddParamControl(kPcOther, control.Get()));
    CurveOf(control.Get())->AddPoint(50, 5, nullptr);
    ASSERT_TRUE(SetRange(0, 200));
    EXPECT_EQ(Points(control.Get()), (PcPoints{{0, 0}, {100, 5}, {200, 0}}));

    m_parameter->Delete();
    EXPECT_TRUE(control->IsDeleted());
    IParamControlAware::ParamControlMap map;
    EXPECT_FALSE(owner->GetParamControls(map));
}

TEST_F(ParamControls, SetCurveWithItsOwnCurveKeepsIt)
{
    auto owner = Make<mtest::TestBlendTrack, ZObjectType_BlendTrack>(L"Track");
    auto control = Control(m_parameter.Get());
    ASSERT_TRUE(owner->AddParamControl(kPcOther, control.Get()));
    CSmartPtr<IZObject> curve;
    control->GetCurve(curve);
    control->SetCurve(curve.Get());
    EXPECT_FALSE(curve->IsDeleted());
    EXPECT_EQ(control->GetCurveID(), curve->GetGuid());
}

TEST_F(ParamControls, MoveIsOneUndoStepWithItsRescale)
{
    auto owner = Make<mtest::TestBlendTrack, ZObjectType_BlendTrack>(L"Track");
    auto control = Control(m_parameter.Get());
    ASSERT_TRUE(owner->AddParamControl(kPcPitch, control.Get()));
    CurveOf(control.Get())->MovePoint(1, 100, 1, 0, true);
    m_pUndo->Clear();

    ASSERT_TRUE(control->SetAssignment(owner->GetGuid(), kPcOther));
    EXPECT_EQ(control->GetPropertyName(), kPcOther);
    EXPECT_EQ(Points(control.Get()), (PcPoints{{0, 2.5}, {100, 10}}));
    CStdStr<wchar_t> name;
    m_pUndo->GetUndoName(name);
    EXPECT_EQ(ktest::Utf8(name), "Change RTPC Assignment");

    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(control->GetPropertyName(), kPcPitch);
    EXPECT_EQ(control->GetOwner(), owner.Get());
    EXPECT_EQ(Points(control.Get()), (PcPoints{{0, 0.25}, {100, 1}}));
}

TEST_F(ParamControls, RefusedMoveLeavesTheControlWhereItWas)
{
    auto owner = Make<mtest::TestBlendTrack, ZObjectType_BlendTrack>(L"Track");
    auto taken = Control(m_parameter.Get());
    ASSERT_TRUE(owner->AddParamControl(kPcOther, taken.Get()));
    auto control = Control(m_parameter.Get());
    ASSERT_TRUE(owner->AddParamControl(kPcPitch, control.Get()));
    const PcPoints before = Points(control.Get());

    // "Other" is exclusive and already bound.
    EXPECT_FALSE(control->SetAssignment(owner->GetGuid(), kPcOther));
    EXPECT_EQ(control->GetOwner(), owner.Get());
    EXPECT_EQ(control->GetPropertyName(), kPcPitch);
    EXPECT_EQ(Points(control.Get()), before);
    EXPECT_FALSE(control->SetAssignment(za::CreateGuid(), kPcOther));
}

TEST_F(ParamControls, BusVolumeBindingAnnouncesMixing)
{
    auto bus = Make<mtest::TestBus, ZObjectType_Bus>(L"Bus");
    auto control = Control(m_parameter.Get());
    m_events.clear();
    ASSERT_TRUE(bus->AddParamControl(kPcBusVolume, control.Get()));
    EXPECT_NE(std::find(m_events.begin(), m_events.end(), "UsageChanged"), m_events.end());
    EXPECT_NE(std::find(m_events.begin(), m_events.end(), "IsMixingChanged"), m_events.end());
}

TEST_F(ParamControls, ChecksAfterLoadingRepairAndLog)
{
    auto owner = Make<mtest::TestBlendTrack, ZObjectType_BlendTrack>(L"Track");
    auto control = Control(m_parameter.Get());
    ASSERT_TRUE(owner->AddParamControl(kPcPitch, control.Get()));
    IZCurve* pCurve = CurveOf(control.Get());

    struct Case
    {
        double lastX, lastY;
        PcPoints after;
        std::vector<std::string> log;
    };
    const std::string stretched = "Blend Track '\\Track' had an RTPC curve on property 'Pitch' which was out of game "
                                  "parameter 'Speed' range.  The curve has been stretched to fit within the range.";
    const std::string clamped = "Blend Track '\\Track' had an RTPC curve for game parameter 'Speed' on property 'Pitch' "
                                "where at least one point fell outside the property range.  These points have been "
                                "positioned within the valid range.";
    const Case cases[] = {
        {99.999999, 1.00005, {{0, 0.25}, {99.999999, 1.00005}}, {}},
        {99.99, 1.01, {{0, 0.25}, {100, 1}}, {stretched, clamped}},
    };
    for (const Case& c : cases)
    {
        pCurve->ResetToTwoPoints(0, 0.25, c.lastX, c.lastY);
        m_env.m_log.clear();
        control->CheckAfterReferencesResolved();
        const PcPoints points = Points(control.Get());
        ASSERT_EQ(points.size(), 2u);
        EXPECT_NEAR(points[1].first, c.after[1].first, 1e-9);
        EXPECT_NEAR(points[1].second, c.after[1].second, 1e-9);
        EXPECT_EQ(m_env.m_log, c.log);
    }
}
TEST_F(ParamControls, CurveReplacementUndoesAndRedoesBySwapping)
{
    auto owner = Make<mtest::TestBlendTrack, ZObjectType_BlendTrack>(L"Track");
    auto control = Control(m_parameter.Get());
    ASSERT_TRUE(owner->AddParamControl(kPcOther, control.Get()));
    const GUID first = control->GetCurveID();
    CSmartPtr<IZObject> replacement = Create(ZObjectType_Curve);
    m_pUndo->Clear();
    control->SetCurve(replacement.Get());
    CStdStr<wchar_t> name;
    m_pUndo->GetUndoName(name);
    EXPECT_EQ(ktest::Utf8(name), "Change RTPC Curve");

    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(control->GetCurveID(), first);
    EXPECT_FALSE(replacement->IsDeleted()) << "a replaying swap deletes nothing";
    ASSERT_TRUE(m_pUndo->Redo(1));
    EXPECT_EQ(control->GetCurveID(), replacement->GetGuid());
}

TEST_F(ParamControls, CopiedPropertiesReplaceTheTargetsControls)
{
    auto source = Make<mtest::TestBlendTrack, ZObjectType_BlendTrack>(L"Source");
    auto target = Make<mtest::TestBlendTrack, ZObjectType_BlendTrack>(L"Target");
    auto mine = Control(m_parameter.Get());
    auto theirs = Control(m_parameter.Get());
    ASSERT_TRUE(source->AddParamControl(kPcOther, mine.Get()));
    ASSERT_TRUE(target->AddParamControl(kPcPitch, theirs.Get()));

    ASSERT_TRUE(source->CopyPropertiesTo(target.Get()));
    EXPECT_TRUE(theirs->IsDeleted());
    std::vector<GUID> copies;
    ASSERT_TRUE(target->GetAllParamControls(copies));
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_NE(copies[0], mine->GetGuid());
    CSmartPtr<IZObject> copy;
    copy.Attach(m_pRepository->GetObject(copies[0]));
    auto* pCopy = dynamic_cast<ZParamControl*>(copy.Get());
    ASSERT_NE(pCopy, nullptr);
    EXPECT_EQ(pCopy->GetPropertyName(), kPcOther);
    EXPECT_EQ(pCopy->GetControlInputID(), m_parameter->GetGuid());
    EXPECT_NE(pCopy->GetCurveID(), mine->GetCurveID());
    EXPECT_EQ(Points(pCopy), Points(mine.Get()));
}

TEST_F(ParamControls, RangeYOfABindingIsSymmetricForAdditiveProperties)
{
    const std::uint32_t track = mtest::ClassIdOf<ZObjectType_BlendTrack>();
    m_classes.Declare(track, R"(<Property Name="BusVolume" Type="Real64" SupportRTPCType="Additive"><DefaultValue>0</DefaultValue>
        <Restrictions><ValueRestriction><Range Type="Real64"><Min>-200</Min><Max>12</Max></Range></ValueRestriction></Restrictions></Property>)");
    auto owner = Make<mtest::TestBlendTrack, ZObjectType_BlendTrack>(L"Track");
    struct Case
    {
        const ROString& property;
        double min, max;
    };
    const Case cases[] = {
        {kPcBusVolume, -200, 200}, // a volume: the larger bound
        {kPcLowpass, -10, 10},     // other additive: the width
        {kPcGain, 0, 0.5},         // multiplicative: as declared
        {kPcOther, 0, 10},
    };
    for (const Case& c : cases)
    {
        double min = 1, max = 1;
        ASSERT_TRUE(RTPCHelpers::GetRTPCRangeY(owner.Get(), c.property, min, max)) << c.property.c_str();
        EXPECT_EQ(min, c.min) << c.property.c_str();
        EXPECT_EQ(max, c.max) << c.property.c_str();
    }
    double min = 7, max = 7;
    EXPECT_FALSE(RTPCHelpers::GetRTPCRangeY(nullptr, kPcOther, min, max));
    EXPECT_EQ(min, 7);
}

TEST_F(ParamControls, LoadingClearsEndFlagsOfInnerPoints)
{
    auto owner = Make<mtest::TestBlendTrack, ZObjectType_BlendTrack>(L"Track");
    auto control = Control(m_parameter.Get());
    ASSERT_TRUE(owner->AddParamControl(kPcOther, control.Get()));
    IZCurve* pCurve = CurveOf(control.Get());
    pCurve->AddPoint(50, 2.5, nullptr);
    control->PushStateFlags(IPropertySet::State_Loading);
    ASSERT_TRUE(pCurve->SetPointFlags(1, 0x1));
    m_env.m_log.clear();
    control->PopStateFlags(IPropertySet::State_Loading);
    std::uint32_t flags = 0;
    pCurve->GetPointFlags(1, flags);
    EXPECT_EQ(flags & 0x5u, 0u);
    ASSERT_EQ(m_env.m_log.size(), 1u);
    EXPECT_NE(m_env.m_log[0].find("had inconsistent attributes on the point at 50.0000,2.5000.  The attributes "
                                  "have been fixed."),
              std::string::npos)
        << m_env.m_log[0];
}
TEST_F(ParamControls, AnInputLeadsOnlyToItselfOrWhatItDrives)
{
    auto other = Parameter(L"Other");
    auto owner = Make<mtest::TestBlendTrack, ZObjectType_BlendTrack>(L"Track");
    EXPECT_TRUE(RTPCHelpers::ControlInputLeadsToObject(m_parameter.Get(), m_parameter.Get()));
    EXPECT_FALSE(RTPCHelpers::ControlInputLeadsToObject(m_parameter.Get(), other.Get()));
    // Only control inputs can close a loop.
    EXPECT_FALSE(RTPCHelpers::ControlInputLeadsToObject(m_parameter.Get(), owner.Get()));
    EXPECT_FALSE(RTPCHelpers::ControlInputLeadsToObject(nullptr, m_parameter.Get()));
}

// Inputs that carry bindings themselves: an LFO and an acoustic texture, with one bindable
// property each.
class DrivenInputs : public ParamControls
{
protected:
    DrivenInputs()
    {
        for (ZObjectType type : {ZObjectType_ModulatorLfo, ZObjectType_AcousticTexture})
            m_classes.Declare(GetZObjectTypeInfo(type)->ClassId(),
                              R"(<Property Name="Depth" Type="Real64" SupportRTPCType="Exclusive"><DefaultValue>1</DefaultValue>
                    <Restrictions><ValueRestriction><Range Type="Real64"><Min>0</Min><Max>100</Max></Range></ValueRestriction></Restrictions></Property>)");
    }
    CSmartPtr<IZObject> Input(ZObjectType in_type, const wchar_t* in_pszName) { return Create(in_type, in_pszName); }
    // A control on the owner's "Depth" driven by the input.
    CSmartPtr<ZParamControl> Drive(IZObject* in_pOwner, IZObject* in_pInput)
    {
        auto control = Control(in_pInput);
        EXPECT_TRUE(in_pOwner->GetParamControlAware()->AddParamControl(kPcDepth, control.Get()));
        return control;
    }
    static std::size_t Bindings(const IZObject* in_pObject)
    {
        std::vector<GUID> guids;
        in_pObject->GetParamControlAware()->GetAllParamControls(guids);
        return guids.size();
    }

    const ROString kPcDepth{"Depth"};
};

TEST_F(DrivenInputs, LoadRemovesOnlyBindingsThatLoopThroughInputs)
{
    auto texture = Input(ZObjectType_AcousticTexture, L"Brick");
    auto lfo = Input(ZObjectType_ModulatorLfo, L"Wobble");
    auto other = Input(ZObjectType_ModulatorLfo, L"Other");
    Drive(texture.Get(), lfo.Get());
    EXPECT_TRUE(RTPCHelpers::ControlInputLeadsToObject(lfo.Get(), texture.Get()));
    EXPECT_FALSE(RTPCHelpers::ControlInputLeadsToObject(texture.Get(), lfo.Get()));

    // The texture drives the LFO, which drives the texture: a loop. The other LFO is merely
    // driven by the LFO.
    auto looping = Drive(lfo.Get(), texture.Get());
    auto plain = Drive(other.Get(), lfo.Get());
    m_env.m_log.clear();
    plain->CheckAfterReferencesResolved();
    looping->CheckAfterReferencesResolved();
    EXPECT_EQ(Bindings(other.Get()), 1u);
    EXPECT_EQ(Bindings(lfo.Get()), 0u);
    EXPECT_EQ(Bindings(texture.Get()), 1u);
    EXPECT_EQ(m_env.m_log, std::vector<std::string>{
                               "Modulator LFO '\\Wobble' had an RTPC for control input 'Brick' on property 'Depth' "
                               "that fed into an RTPC loop.  The RTPC has been removed."});
}

TEST_F(DrivenInputs, CopiesLeaveOutBindingsWhoseInputTheTargetDrives)
{
    auto source = Input(ZObjectType_AcousticTexture, L"Source");
    auto target = Input(ZObjectType_AcousticTexture, L"Target");
    auto lfo = Input(ZObjectType_ModulatorLfo, L"Wobble");
    auto driven = Input(ZObjectType_AcousticTexture, L"Driven");
    // The target drives the LFO: the source's binding to the LFO would loop on the target.
    Drive(lfo.Get(), target.Get());
    Drive(source.Get(), lfo.Get());
    Drive(driven.Get(), m_parameter.Get());

    ASSERT_TRUE(source->CopyPropertiesTo(target.Get()));
    EXPECT_EQ(Bindings(target.Get()), 0u);
    ASSERT_TRUE(source->CopyPropertiesTo(driven.Get()));
    EXPECT_EQ(Bindings(driven.Get()), 1u) << "replaced by a copy of the source's";
}

TEST_F(ParamControls, ChangingTheInputAnnouncesItAndABusVolumeMixingChange)
{
    auto bus = Make<mtest::TestBus, ZObjectType_Bus>(L"Bus");
    auto control = Control(m_parameter.Get());
    ASSERT_TRUE(bus->AddParamControl(kPcBusVolume, control.Get()));
    auto other = Parameter(L"Other");
    m_events.clear();

    control->SetControlInput(other->GetGuid(), 1);
    EXPECT_EQ(m_events, (std::vector<std::string>{"GameParameterChanged", "IsMixingChanged"}));
    EXPECT_EQ(m_previousInput, m_parameter->GetGuid());
}

TEST_F(ParamControls, ReplayingMakesNoDefaultCurveAndDeletesNoCurve)
{
    auto owner = Make<mtest::TestBlendTrack, ZObjectType_BlendTrack>(L"Track");
    auto control = Control(m_parameter.Get());
    ASSERT_TRUE(owner->AddParamControl(kPcOther, control.Get()));
    const GUID curve = control->GetCurveID();
    auto curves = [this] {
        int count = 0;
        m_pRepository->ForEachObjectOfType(ZObjectType_Curve, [&](IZObject* in_pCurve) { count += !in_pCurve->IsDeleted(); });
        return count;
    };
    const int before = curves();
    m_pUndo->Clear();

    // Undoing the deletion binds the control again while replaying: its own curve comes back
    // and no default one is made.
    ASSERT_TRUE(control->Delete());
    ASSERT_TRUE(m_pUndo->Undo(1));
    CSmartPtr<IZObject> restored;
    restored.Attach(m_pRepository->GetObject(control->GetGuid()));
    auto* pRestored = dynamic_cast<ZParamControl*>(restored.Get());
    ASSERT_NE(pRestored, nullptr);
    EXPECT_EQ(pRestored->GetCurveID(), curve);
    EXPECT_EQ(curves(), before);
    ASSERT_TRUE(m_pUndo->Redo(1));
    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(curves(), before);
}
} // namespace
