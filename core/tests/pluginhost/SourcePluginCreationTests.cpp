// Creating a source plug-in under a sound: the source, the companions some plug-ins need, and
// one undo step for all of it.
#include <gtest/gtest.h>

#include "common/MixinTestClasses.h"
#include "common/MixinTestDoubles.h"
#include "common/ObjectHelperDoubles.h"
#include "common/PluginTestDoubles.h"
#include "core/audiofiles/SourcePluginCreation.h"
#include "core/objectmodel/IZCurve.h"
#include "core/objectmodel/IZParamControl.h"
#include "core/objects/media/IAudioSourceBase.h"
#include "core/repository/undo/UndoMgr.h"

namespace
{
namespace ash = AudioSourcesHelpers;
constexpr std::uint32_t kSynth = 0x00940002u;
constexpr std::uint32_t kDriven = 0x01990002u;
constexpr std::uint32_t kTone = 0x00090402u;
constexpr std::uint32_t kEnglishId = 0x1A2B3C4Du;

class SourcePluginCreation : public ktest::KernelFixture
{
protected:
    SourcePluginCreation()
    {
        m_registry.Write("Plugins/Sources.xml", R"(<PluginModule>
  <SourcePlugin Name="Synth" CompanyID="0" PluginID="148"/>
  <SourcePlugin Name="Driven" CompanyID="0" PluginID="409"/>
  <SourcePlugin Name="Tone" CompanyID="64" PluginID="9"/>
</PluginModule>)");
        m_registry.Start();
        m_pClasses = std::make_unique<mtest::TestClasses>();
        for (std::uint32_t plugin : {kSynth, kDriven})
            for (const char* name : {"OutputLevel", "DriverA"})
                m_pClasses->Declare(plugin, std::string(R"(<Property Name=")") + name +
                                                R"(" Type="Real64" SupportRTPCType="Exclusive"><DefaultValue>0</DefaultValue>)"
                                                R"(<Restrictions><ValueRestriction><Range Type="Real64"><Min>0</Min><Max>1</Max></Range></ValueRestriction></Restrictions></Property>)");
        m_pClasses->Declare(mtest::ClassIdOf<ZObjectType_ModulatorEnvelope>(),
                            R"(<Property Name="EnvelopeAttackTime" Type="Real64"><DefaultValue>0.2</DefaultValue></Property>)");
        m_pClasses->Declare(mtest::ClassIdOf<ZObjectType_RTPC>(), R"(<Reference Name="ControlInput"/>)");
        m_pClasses->Declare(mtest::ClassIdOf<ZObjectType_Curve>(),
                            R"(<Property Name="Flags" Type="int32"><DefaultValue>0</DefaultValue></Property>)");
        UndoMgr::Hooks hooks;
        hooks.tickCount = [this] { return m_uNow += 1000; };
        m_pUndo = new UndoMgr(hooks);
        m_sound = Create(ZObjectType_Sound, L"Wind");
        m_pUndo->Clear();
    }
    ~SourcePluginCreation() override { m_pUndo->Destroy(); }

    // The one control on the property of the source, with its input.
    CSmartPtr<IZObject> ControlOn(IZObject* in_pSource, const char* in_szProperty, CSmartPtr<IZObject>& out_input)
    {
        std::vector<GUID> controls;
        in_pSource->GetParamControlAware()->GetPropertyParamControls(ROString(in_szProperty), controls);
        EXPECT_EQ(controls.size(), 1u) << in_szProperty;
        CSmartPtr<IZObject> control;
        if (controls.size() == 1)
            control.Attach(m_pRepository->GetObject(controls.front()));
        if (auto* pControl = dynamic_cast<IZParamControl*>(control.Get()))
            pControl->GetControlInput(out_input);
        return control;
    }
    std::vector<std::string> UndoNames() { return ktest::UndoNamesOf(*m_pUndo); }

    pltest::TestPluginRegistry m_registry;
    std::unique_ptr<mtest::TestClasses> m_pClasses;
    pltest::MediaIdRecorder m_media;
    ktest::ProjectManagerDouble m_projects;
    ohtest::TestPresetManager m_presets;
    UndoMgr* m_pUndo = nullptr;
    std::uint32_t m_uNow = 5000;
    CSmartPtr<IZObject> m_sound;
};
} // namespace

TEST_F(SourcePluginCreation, AnEnvelopeDrivenPluginGetsACustomModulatorOnItsOutputLevel)
{
    CSmartPtr<IAudioSourceBase> source;
    source.Attach(ash::CreateSourcePlugin(kSynth, m_sound.Get(), kEnglishId));
    ASSERT_TRUE(source);
    EXPECT_EQ(source->GetType(), ZObjectType_SourcePlugin);
    EXPECT_EQ(source->GetParent(), m_sound.Get());
    EXPECT_EQ(source->GetLanguageID(), kEnglishId);

    CSmartPtr<IZObject> modulator;
    CSmartPtr<IZObject> control = ControlOn(source.Get(), "OutputLevel", modulator);
    ASSERT_TRUE(control);
    ASSERT_TRUE(modulator);
    EXPECT_EQ(modulator->GetType(), ZObjectType_ModulatorEnvelope);
    EXPECT_NE(modulator->GetName().find(L" (Custom)"), CStdStr<wchar_t>::npos) << ktest::Utf8(modulator->GetName());
    za::Variant attack;
    ASSERT_TRUE(modulator->GetValue(PropertyDescriptor(GUID{}, ROString("EnvelopeAttackTime")), attack));
    EXPECT_EQ(attack.m_value.r8, 0.01);
    EXPECT_EQ(UndoNames(), std::vector<std::string>{"Add Source"});

    ASSERT_TRUE(m_pUndo->Undo(1));
    EXPECT_EQ(m_sound->GetChildCount(), 0u);
}

TEST_F(SourcePluginCreation, ATimeDrivenPluginGetsAFlatCurveOnDriverA)
{
    CSmartPtr<IAudioSourceBase> source;
    source.Attach(ash::CreateSourcePlugin(kDriven, m_sound.Get(), kEnglishId));
    ASSERT_TRUE(source);
    CSmartPtr<IZObject> modulator;
    CSmartPtr<IZObject> control = ControlOn(source.Get(), "DriverA", modulator);
    ASSERT_TRUE(control && modulator);
    EXPECT_EQ(modulator->GetType(), ZObjectType_ModulatorTime);
    CSmartPtr<IZObject> curveObject;
    dynamic_cast<IZParamControl*>(control.Get())->GetCurve(curveObject);
    auto* pCurve = dynamic_cast<IZCurve*>(curveObject.Get());
    ASSERT_NE(pCurve, nullptr);
    ASSERT_EQ(pCurve->GetPointCount(), 2u);
    double x = -1.0, y = -1.0;
    pCurve->GetPointXY(1, x, y);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(1.0, 1.0));
}

TEST_F(SourcePluginCreation, OtherPluginsComeAloneAndMissingOnesNotAtAll)
{
    CSmartPtr<IAudioSourceBase> source;
    source.Attach(ash::CreateSourcePlugin(kTone, m_sound.Get(), kEnglishId));
    ASSERT_TRUE(source);
    std::vector<GUID> controls;
    source->GetParamControlAware()->GetAllParamControls(controls);
    EXPECT_TRUE(controls.empty());

    CSmartPtr<IAudioSourceBase> missing;
    missing.Attach(ash::CreateSourcePlugin(0x07770002u, m_sound.Get(), kEnglishId));
    EXPECT_FALSE(missing);
    EXPECT_EQ(m_sound->GetChildCount(), 1u);
}
