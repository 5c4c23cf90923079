// Modulators and acoustic textures: what they answer as control inputs, the time modulator's
// range following its duration, the envelope's auto-release time, who uses a modulator, and how
// both copy their properties, bindings and randomizers.
#include <gtest/gtest.h>

#include "GameSyncTestSupport.h"
#include "core/editing/modulators/ModulatorHelpers.h"
#include "core/objects/gamesyncs/ZParamControl.h"
#include "core/objects/modulators/PerPlatformValueCopy.h"
#include "core/objects/modulators/ZModulatorEnvelope.h"
#include "core/objects/modulators/ZModulatorLfo.h"
#include "core/objects/modulators/ZModulatorTime.h"
#include "core/objects/spatial/ZAcousticTexture.h"
#include "core/objectmodel/PlainPropertySet.h"
#include "core/objectmodel/ZObjectFactory.h"
#include "core/repository/helpers/ClassInformationTable.h"
#include "core/services/notifications/NotifyChannels.h"

namespace
{
const ROString kModDepth("LfoDepth");
const ROString kModDuration("TimeModDuration");
const ROString kModAutoRelease("EnvelopeAutoRelease");
const ROString kModSustain("EnvelopeSustainTime");
const ROString kModAbsorption("AbsorptionLow");
const ROString kModTrackOther("Other");
const GUID kModP1 = ktest::MakeGuid(0x501);
const GUID kModP2 = ktest::MakeGuid(0x502);

class Modulators : public gstest::GameSyncFixture
{
protected:
    Modulators()
    {
        const char* real = R"(<Property Name="%s" Type="Real64" SupportRTPCType="Exclusive" SupportModifier="true" SupportLink="true"><DefaultValue>1</DefaultValue>
            <Restrictions><ValueRestriction><Range Type="Real64"><Min>0</Min><Max>100</Max></Range></ValueRestriction></Restrictions></Property>)";
        auto declare = [&](ZObjectType in_type, const char* in_name) {
            char element[512];
            std::snprintf(element, sizeof element, real, in_name);
            m_classes.Declare(GetZObjectTypeInfo(in_type)->ClassId(), element);
        };
        declare(ZObjectType_ModulatorLfo, "LfoDepth");
        declare(ZObjectType_ModulatorLfo, "LfoFrequency");
        declare(ZObjectType_ModulatorTime, "TimeModDuration");
        declare(ZObjectType_ModulatorTime, "TimeModPlaybackRate");
        declare(ZObjectType_ModulatorEnvelope, "EnvelopeSustainTime");
        declare(ZObjectType_AcousticTexture, "AbsorptionLow");
        declare(ZObjectType_AcousticTexture, "AbsorptionHigh");
        m_classes.Declare(mtest::ClassIdOf<ZObjectType_ModulatorEnvelope>(),
                          R"(<Property Name="EnvelopeAutoRelease" Type="bool" SupportLink="true"><DefaultValue>false</DefaultValue></Property>)");
        m_classes.Declare(mtest::ClassIdOf<ZObjectType_BlendTrack>(),
                          R"(<Property Name="Other" Type="Real64" SupportRTPCType="Additive"><DefaultValue>0</DefaultValue>
                    <Restrictions><ValueRestriction><Range Type="Real64"><Min>0</Min><Max>10</Max></Range></ValueRestriction></Restrictions></Property>)");
        m_classes.Declare(mtest::ClassIdOf<ZObjectType_Curve>(),
                          R"(<Property Name="Flags" Type="int32"><DefaultValue>0</DefaultValue></Property>)");
        const std::uint32_t modifier = mtest::ClassIdOf<ZObjectType_Modifier>();
        m_classes.Declare(modifier, R"(<Property Name="Enabled" Type="bool"><DefaultValue>true</DefaultValue></Property>)");
        m_classes.Declare(modifier, R"(<Property Name="Min" Type="Real64"><DefaultValue>0</DefaultValue></Property>)");
        m_classes.Declare(modifier, R"(<Property Name="Max" Type="Real64"><DefaultValue>0</DefaultValue></Property>)");
        m_env.m_platforms = {kModP1, kModP2};
        m_project.m_platform = kModP1;
        m_pNotify->Register(RTPCNotify::rosGameParameterNotif, NotifyHandler(this, &Modulators::OnInputNotification));
    }

    void OnInputNotification(CNotifyItemBase* in_pItem) { m_events.push_back(in_pItem->GetName().c_str()); }

    template <class C>
    CSmartPtr<C> Make(ZObjectType in_type, const wchar_t* in_pszName)
    {
        CSmartPtr<IZObject> object = Create(in_type, in_pszName);
        CSmartPtr<C> typed(dynamic_cast<C*>(object.Get()));
        EXPECT_NE(typed.Get(), nullptr) << in_type;
        return typed;
    }
    CSmartPtr<mtest::TestBlendTrack> Track(const wchar_t* in_pszName)
    {
        CSmartPtr<mtest::TestBlendTrack> track;
        track.Attach(new mtest::TestBlendTrack(0));
        track->AttachDefaultSets(mtest::ClassIdOf<ZObjectType_BlendTrack>());
        track->SetGuid(za::CreateGuid());
        track->SetName(in_pszName);
        m_pRepository->RegisterObject(track.Get());
        return track;
    }
    // A control on the owner's property driven by the input; false when the owner refuses it.
    bool Drive(IZObject* in_pOwner, const ROString& in_property, IZObject* in_pInput)
    {
        CSmartPtr<IZObject> object = Create(ZObjectType_RTPC);
        auto* pControl = dynamic_cast<ZParamControl*>(object.Get());
        if (!pControl)
            return false;
        pControl->SetControlInput(in_pInput->GetGuid(), 1);
        return in_pOwner->GetParamControlAware()->AddParamControl(in_property, pControl);
    }
    static double Read(const IZObject* in_pObject, const GUID& in_platform, const ROString& in_name)
    {
        za::Variant value;
        in_pObject->GetValue(PropertyDescriptor(in_platform, in_name), value);
        return gstest::Real(value);
    }

    std::vector<std::string> m_events;
};
} // namespace

TEST_F(Modulators, TheirAnswersAsControlInputs)
{
    auto lfo = Make<ZModulatorLfo>(ZObjectType_ModulatorLfo, L"Wobble");
    auto envelope = Make<ZModulatorEnvelope>(ZObjectType_ModulatorEnvelope, L"Swell");
    auto time = Make<ZModulatorTime>(ZObjectType_ModulatorTime, L"Clock");
    auto texture = Make<ZAcousticTexture>(ZObjectType_AcousticTexture, L"Brick");
    ASSERT_TRUE(lfo && envelope && time && texture);
    ASSERT_TRUE(time->SetValue(PropertyDescriptor(GUID{}, kModDuration), za::Variant(10.0)));
    struct Case
    {
        IZControlInput* pInput;
        const char* typeName;
        ZObjectType baseType;
        int kind;
        double max;
        bool bFree;
        IZObject::ShortIdMode shortIds;
    };
    const Case cases[] = {
        {lfo.Get(), "ModulatorLfo", ZObjectType_ModulatorLfo, 2, 1.0, false, IZObject::ShortId_Generated},
        {envelope.Get(), "ModulatorEnvelope", ZObjectType_ModulatorLfo, 2, 1.0, false, IZObject::ShortId_Generated},
        {time.Get(), "ModulatorTime", ZObjectType_ModulatorTime, 2, 10.0, true, IZObject::ShortId_Generated},
        {texture.Get(), "AcousticTexture", ZObjectType_AcousticTexture, 0, 1.0, true, IZObject::ShortId_NameInType},
    };
    for (const Case& c : cases)
    {
        double min = -1, max = -1;
        c.pInput->GetRange(min, max);
        EXPECT_EQ(ktest::Utf8(c.pInput->GetTypeName()), c.typeName);
        EXPECT_EQ(c.pInput->GetBaseType(), c.baseType) << c.typeName;
        EXPECT_EQ(c.pInput->GetControlInputKind(), c.kind) << c.typeName;
        EXPECT_EQ(min, 0.0) << c.typeName;
        EXPECT_EQ(max, c.max) << c.typeName;
        EXPECT_EQ(c.pInput->SupportsFreeCurve(), c.bFree) << c.typeName;
        EXPECT_TRUE(c.pInput->HasParamControls()) << c.typeName;
        EXPECT_EQ(c.pInput->GetShortIdMode(), c.shortIds) << c.typeName;
    }
}

TEST_F(Modulators, AutoReleaseTimeNeedsAutoRelease)
{
    auto envelope = Make<ZModulatorEnvelope>(ZObjectType_ModulatorEnvelope, L"Swell");
    ASSERT_TRUE(envelope->SetValue(PropertyDescriptor(GUID{}, kModSustain), za::Variant(3.5)));
    EXPECT_EQ(envelope->GetAutoReleaseTime(kModP1), -1.0f);
    ASSERT_TRUE(envelope->SetValue(PropertyDescriptor(GUID{}, kModAutoRelease), za::Variant(true)));
    EXPECT_EQ(envelope->GetAutoReleaseTime(kModP1), 3.5f);
}

TEST_F(Modulators, ANewDurationRescalesTheClientsOnce)
{
    auto time = Make<ZModulatorTime>(ZObjectType_ModulatorTime, L"Clock");
    ASSERT_TRUE(time->SetValue(PropertyDescriptor(GUID{}, kModDuration), za::Variant(10.0)));
    CSmartPtr<gstest::Client> client = Bind(time.Get());
    m_events.clear();

    ASSERT_TRUE(time->SetValue(PropertyDescriptor(kModP1, kModDuration), za::Variant(20.0)));
    EXPECT_EQ(client->m_calls, (std::vector<gstest::RangeCall>{{0, 10, 0, 20, 1}}));
    EXPECT_EQ(m_events, std::vector<std::string>{"RangeChanged"});

    // Nothing for another property, a refused value, a load, or another platform's duration.
    client->m_calls.clear();
    m_events.clear();
    EXPECT_TRUE(time->SetValue(PropertyDescriptor(GUID{}, ROString("TimeModPlaybackRate")), za::Variant(2.0)));
    EXPECT_FALSE(time->SetValue(PropertyDescriptor(kModP1, kModDuration), za::Variant(20.0)));
    time->PushStateFlags(IPropertySet::State_Loading);
    time->SetValue(PropertyDescriptor(kModP1, kModDuration), za::Variant(30.0));
    time->PopStateFlags(IPropertySet::State_Loading);
    ASSERT_TRUE(time->SetLinked(PropertyDescriptor(kModP2, kModDuration), false));
    ASSERT_TRUE(time->SetValue(PropertyDescriptor(kModP2, kModDuration), za::Variant(40.0)));
    EXPECT_TRUE(client->m_calls.empty());
    EXPECT_EQ(std::count(m_events.begin(), m_events.end(), "RangeChanged"), 1) << "for the other platform";
}

TEST_F(Modulators, ClientsAreTheObjectsDrivenByTheModulator)
{
    auto lfo = Make<ZModulatorLfo>(ZObjectType_ModulatorLfo, L"Wobble");
    auto parameter = Create(ZObjectType_GameParameter, L"Speed");
    auto track = Track(L"Track");
    auto time = Make<ZModulatorTime>(ZObjectType_ModulatorTime, L"Clock");
    ASSERT_TRUE(Drive(track.Get(), kModTrackOther, lfo.Get()));
    ASSERT_TRUE(Drive(time.Get(), kModDuration, lfo.Get()));
    ASSERT_TRUE(Drive(time.Get(), ROString("TimeModPlaybackRate"), lfo.Get()));

    ModulatorHelpers::ClientSet clients{ZObjectSmartPtr(parameter.Get())};
    ModulatorHelpers::GetModulatorClients(lfo.Get(), clients);
    EXPECT_EQ(clients, (ModulatorHelpers::ClientSet{ZObjectSmartPtr(track.Get()), ZObjectSmartPtr(time.Get())}));
    ModulatorHelpers::GetModulatorClients(parameter.Get(), clients);
    EXPECT_TRUE(clients.empty());
    ModulatorHelpers::GetModulatorClients(time.Get(), clients);
    EXPECT_TRUE(clients.empty());

    EXPECT_TRUE(ModulatorHelpers::IsModulatorType(lfo.Get()));
    EXPECT_TRUE(ModulatorHelpers::IsModulatorType(time.Get()));
    EXPECT_FALSE(ModulatorHelpers::IsModulatorType(parameter.Get()));
    EXPECT_FALSE(ModulatorHelpers::IsModulatorType(nullptr));
}

TEST_F(Modulators, PropertiesCopyPlatformByPlatformWithoutLinks)
{
    auto source = Make<ZModulatorLfo>(ZObjectType_ModulatorLfo, L"Source");
    auto target = Make<ZModulatorLfo>(ZObjectType_ModulatorLfo, L"Target");
    auto parameter = Create(ZObjectType_GameParameter, L"Speed");
    ASSERT_TRUE(source->SetLinked(PropertyDescriptor(kModP2, kModDepth), false));
    ASSERT_TRUE(source->SetValue(PropertyDescriptor(kModP1, kModDepth), za::Variant(20.0)));
    ASSERT_TRUE(source->SetValue(PropertyDescriptor(kModP2, kModDepth), za::Variant(30.0)));
    ASSERT_TRUE(target->SetLinked(PropertyDescriptor(kModP1, ROString("LfoFrequency")), false));
    // A value of a type the target cannot take is refused; the copy goes on.
    source->PushStateFlags(IPropertySet::State_Loading);
    source->SetValue(PropertyDescriptor(GUID{}, ROString("LfoFrequency")), za::Variant(L"fast"));
    source->PopStateFlags(IPropertySet::State_Loading);
    ASSERT_NE(source->GetOrCreateModifier(PropertyDescriptor(GUID{}, kModDepth)), nullptr);
    ASSERT_TRUE(Drive(source.Get(), kModDepth, parameter.Get()));
    ASSERT_TRUE(Drive(target.Get(), ROString("LfoFrequency"), parameter.Get()));
    ASSERT_NE(target->GetOrCreateModifier(PropertyDescriptor(GUID{}, ROString("LfoFrequency"))), nullptr);

    EXPECT_FALSE(target->CopyPropertiesTo(nullptr));
    EXPECT_TRUE(source->CopyPropertiesTo(target.Get()));
    // The target stays linked: its one value is the last platform's.
    EXPECT_TRUE(target->IsLinked(PropertyDescriptor(kModP2, kModDepth)));
    EXPECT_EQ(Read(target.Get(), kModP1, kModDepth), 30.0);
    EXPECT_FALSE(target->IsLinked(PropertyDescriptor(kModP1, ROString("LfoFrequency"))));
    std::vector<GUID> controls;
    target->GetPropertyParamControls(ROString("LfoFrequency"), controls);
    EXPECT_TRUE(controls.empty()) << "the target's bindings are replaced";
    target->GetPropertyParamControls(kModDepth, controls);
    EXPECT_EQ(controls.size(), 1u);
    IModifierAware::ModifierTable modifiers;
    target->GetModifiers(modifiers);
    ASSERT_EQ(modifiers.size(), 1u);
    EXPECT_EQ(modifiers.begin()->first, kModDepth);

    // Without platforms a property copy changes nothing and succeeds.
    m_env.m_platforms.clear();
    ASSERT_TRUE(source->SetValue(PropertyDescriptor(GUID{}, ROString("LfoFrequency")), za::Variant(5.0)));
    EXPECT_TRUE(source->CopyValueTo(ROString("LfoFrequency"), target.Get()));
    EXPECT_NE(Read(target.Get(), GUID{}, ROString("LfoFrequency")), 5.0);
}

TEST_F(Modulators, AValueCopyStopsAtTheFirstRefusal)
{
    auto source = Make<ZAcousticTexture>(ZObjectType_AcousticTexture, L"Brick");
    ASSERT_TRUE(source->SetLinked(PropertyDescriptor(kModP2, kModAbsorption), false));
    ASSERT_TRUE(source->SetValue(PropertyDescriptor(kModP2, kModAbsorption), za::Variant(7.0)));
    CSmartPtr<PlainPropertySet<1>> target;
    target.Attach(new PlainPropertySet<1>());
    EXPECT_FALSE(PerPlatformValueCopy::CopyValue(*source, kModAbsorption, target.Get())) << "undeclared there";
    EXPECT_FALSE(PerPlatformValueCopy::CopyValue(*source, kModAbsorption, nullptr));
    target->PushStateFlags(IPropertySet::State_CreateOnDemand);
    EXPECT_TRUE(PerPlatformValueCopy::CopyValue(*source, kModAbsorption, target.Get()));
    za::Variant value;
    ASSERT_TRUE(target->GetValue(PropertyDescriptor(kModP2, kModAbsorption), value));
    EXPECT_EQ(gstest::Real(value), 7.0) << "the last platform's value";
}

TEST_F(Modulators, DeletingRemovesBindingsAndRandomizersInOneStep)
{
    auto texture = Make<ZAcousticTexture>(ZObjectType_AcousticTexture, L"Brick");
    auto parameter = Create(ZObjectType_GameParameter, L"Speed");
    ASSERT_TRUE(Drive(texture.Get(), kModAbsorption, parameter.Get()));
    IZModifier* pModifier = texture->GetOrCreateModifier(PropertyDescriptor(GUID{}, kModAbsorption));
    ASSERT_NE(pModifier, nullptr);
    const CSmartPtr<IZObject> modifier(pModifier);
    std::vector<GUID> guids;
    texture->GetAllParamControls(guids);
    CSmartPtr<IZObject> control;
    control.Attach(m_pRepository->GetObject(guids.at(0)));
    m_pUndo->Clear();

    ASSERT_TRUE(texture->Delete());
    EXPECT_TRUE(control->IsDeleted());
    EXPECT_TRUE(modifier->IsDeleted());
    EXPECT_EQ(ktest::UndoNamesOf(*m_pUndo).size(), 1u);
}

TEST_F(Modulators, ANewEnvelopeStartsBareWithTheDefaultsOfItsClass)
{
    CSmartPtr<IZObject> object;
    object.Attach(ZObjectFactory::CreateObject(ZObjectType_ModulatorEnvelope, 0));
    auto* pEnvelope = dynamic_cast<ZModulatorEnvelope*>(object.Get());
    ASSERT_NE(pEnvelope, nullptr);
    EXPECT_EQ(pEnvelope->GetType(), ZObjectType_ModulatorEnvelope);
    EXPECT_EQ(ktest::Utf8(pEnvelope->GetTypeName()), "ModulatorEnvelope");
    EXPECT_EQ(pEnvelope->GetClassId(), 0x410010u);
    EXPECT_EQ(ClassInformationTable::Instance().GetClassInfo(ZObjectType_ModulatorEnvelope).classId, 0x410010u);
    EXPECT_EQ(pEnvelope->GetCreationFlags(), 0u);
    EXPECT_EQ(pEnvelope->GetStateFlags(), 0u);
    IParamControlAware::ParamControlMap controls;
    pEnvelope->GetParamControlAware()->GetParamControls(controls);
    EXPECT_TRUE(controls.empty());
    IModifierAware::ModifierTable modifiers;
    pEnvelope->GetModifierAware()->GetModifiers(modifiers);
    EXPECT_TRUE(modifiers.empty());
    IPropertySet::ValueTable stored;
    pEnvelope->GetValues(stored);
    EXPECT_TRUE(stored.empty()) << "nothing stored of its own";
    EXPECT_EQ(Read(pEnvelope, kModP1, kModSustain), 1.0) << "the declared default of 0x410010";
}
