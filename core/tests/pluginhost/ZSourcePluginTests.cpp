// The source plug-in object: named after its plug-in under its sound, its duration from the
// plug-in, a missing plug-in, and what its copies carry.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/MixinTestDoubles.h"
#include "common/ObjectHelperDoubles.h"
#include "common/PluginTestDoubles.h"
#include "core/objectmodel/IZParamControl.h"
#include "core/objects/plugins/IZPluginInnerObject.h"
#include "core/objects/plugins/ZSourcePlugin.h"
#include "core/repository/undo/UndoMgr.h"

namespace
{
const std::uint32_t kSrcTone = 9u * 65536u + 64u * 16u + 2u;
const std::uint32_t kSrcNoise = 10u * 65536u + 64u * 16u + 2u;
const std::uint32_t kSrcMissing = 99u * 65536u + 64u * 16u + 2u;
const ROString kSrcPitch("Pitch");

class SourcePlugins : public ktest::KernelFixture
{
protected:
    SourcePlugins()
    {
        m_registry.Write("Plugins/Sources.xml", R"(<PluginModule>
  <SourcePlugin Name="Zorrin/Generators/Tone" CompanyID="64" PluginID="9"/>
  <SourcePlugin Name="Noise" CompanyID="64" PluginID="10"/>
</PluginModule>)");
        m_registry.Start();
        m_pClasses = std::make_unique<mtest::TestClasses>();
        m_pClasses->Declare(kSrcTone, R"(<Property Name="Pitch" Type="Real64" SupportRTPCType="Additive">)"
                                      R"(<DefaultValue>0</DefaultValue></Property>)");
        UndoMgr::Hooks hooks;
        hooks.tickCount = [this] { return m_uNow += 1000; };
        m_pUndo = new UndoMgr(hooks);
    }
    ~SourcePlugins() override { m_pUndo->Destroy(); }

    CSmartPtr<ZSourcePlugin> Source(const wchar_t* in_pszName = L"")
    {
        CSmartPtr<ZSourcePlugin> source;
        source.Attach(
            dynamic_cast<ZSourcePlugin*>(m_pRepository->CreateObject(ZObjectType_SourcePlugin, 0, GUID{}, 0)));
        if (source)
            source->SetName(in_pszName);
        return source;
    }

    pltest::TestPluginRegistry m_registry;
    std::unique_ptr<mtest::TestClasses> m_pClasses;
    pltest::MediaIdRecorder m_media;
    ktest::ProjectManagerDouble m_projects;
    ohtest::TestPresetManager m_presets;
    UndoMgr* m_pUndo = nullptr;
    std::uint32_t m_uNow = 5000;
};
} // namespace

TEST_F(SourcePlugins, ANewSourceIsNamedAfterTheLastPartOfItsPluginsNameUniqueUnderItsSound)
{
    CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"Wind");
    CSmartPtr<ZSourcePlugin> first = Source();
    ASSERT_TRUE(first);
    ASSERT_TRUE(first->InitPlugin(kSrcTone, sound.Get(), 0));
    EXPECT_EQ(first->GetName(), L"Tone");
    EXPECT_EQ(first->GetCreationFlags() & IZObject::Creation_Embedded, IZObject::Creation_Embedded);
    ASSERT_TRUE(sound->AddChild(first.Get()));

    CSmartPtr<ZSourcePlugin> second = Source();
    ASSERT_TRUE(second->InitPlugin(kSrcTone ^ 0xFu, sound.Get(), 0)) << "the kind bits are ignored";
    EXPECT_EQ(second->GetName(), L"Tone_1");
    ASSERT_TRUE(sound->AddChild(second.Get()));
    CSmartPtr<ZSourcePlugin> third = Source();
    ASSERT_TRUE(third->InitPlugin(kSrcTone, sound.Get(), 0));
    EXPECT_EQ(third->GetName(), L"Tone_2");

    CSmartPtr<ZSourcePlugin> noise = Source();
    ASSERT_TRUE(noise->InitPlugin(kSrcNoise, sound.Get(), 0));
    EXPECT_EQ(noise->GetName(), L"Noise") << "a name without '/' is used whole";

    // Once the class id is set, or when the plug-in is missing, nothing changes.
    EXPECT_FALSE(first->InitPlugin(kSrcNoise, sound.Get(), 0));
    EXPECT_EQ(first->GetName(), L"Tone");
    EXPECT_EQ(first->GetClassID(), kSrcTone);
    CSmartPtr<ZSourcePlugin> lost = Source(L"Lost");
    EXPECT_FALSE(lost->InitPlugin(kSrcMissing, sound.Get(), 0));
    EXPECT_EQ(lost->GetName(), L"Lost");
    EXPECT_TRUE(m_env.m_log.empty()) << "not loading, nothing logged";
}

TEST_F(SourcePlugins, TheDurationIsThePluginsAnswerAndNoneWithoutAnInstance)
{
    CSmartPtr<ZSourcePlugin> tone = Source(L"Tone");
    ASSERT_TRUE(tone->CheckPluginOnLoad(kSrcTone, L""));
    double minimum = -1.0;
    double maximum = -1.0;
    EXPECT_FALSE(tone->GetDurationRange(minimum, maximum)) << "the plug-in cannot tell";
    m_registry.m_script->bDuration = true;
    m_registry.m_script->durationMin = 250.0;
    m_registry.m_script->durationMax = 1500.0;
    EXPECT_TRUE(tone->GetDurationRange(minimum, maximum));
    EXPECT_EQ(minimum, 250.0);
    EXPECT_EQ(maximum, 1500.0);

    CSmartPtr<ZSourcePlugin> lost = Source(L"Lost");
    lost->PushStateFlags(IPropertySet::State_Loading);
    EXPECT_FALSE(lost->CheckPluginOnLoad(kSrcMissing, L"Old"));
    lost->PopStateFlags(IPropertySet::State_Loading);
    minimum = maximum = -1.0;
    EXPECT_FALSE(lost->GetDurationRange(minimum, maximum));
    EXPECT_EQ(minimum, -1.0);
    EXPECT_EQ(maximum, -1.0);
    ASSERT_EQ(m_env.m_log.size(), 2u);
    EXPECT_NE(m_env.m_log[1].find("The source '"), std::string::npos) << m_env.m_log[1];
    EXPECT_NE(m_env.m_log[1].find("Lost' uses the source plugin 'Old', which is not installed."), std::string::npos)
        << m_env.m_log[1];
}

TEST_F(SourcePlugins, ACopyCarriesLanguageControlsStatesAndInnerObjectsAndIsNotAnnounced)
{
    CSmartPtr<ZSourcePlugin> source = Source(L"Tone");
    ASSERT_TRUE(source->CheckPluginOnLoad(kSrcTone, L""));
    ASSERT_TRUE(source->SetLanguageID(12345u));
    CSmartPtr<IZObject> weather = Create(ZObjectType_StateGroup, L"Weather");
    source->AddStateGroup(weather->GetGuid(), L"Weather", 0, IStateAware::SyncType_Immediate);
    CSmartPtr<IZObject> control = Create(ZObjectType_RTPC);
    ASSERT_TRUE(source->AddParamControl(kSrcPitch, dynamic_cast<IZParamControl*>(control.Get())));
    for (const wchar_t* pszName : {L"Low", L"High"})
    {
        CSmartPtr<pltest::CountingInnerObject> inner = Make<pltest::CountingInnerObject>(pszName);
        ASSERT_TRUE(source->InsertObjectAt(ROString("Bands"), 0xFFFFFFFFu, inner.Get()));
    }
    pltest::CountingInnerObject::s_copies = 0;
    m_notes.clear();

    CSmartPtr<ZSourcePlugin> target = Source(L"Copy");
    ASSERT_TRUE(target->CheckPluginOnLoad(kSrcTone, L""));
    m_registry.m_script->calls.clear();
    ASSERT_TRUE(source->CopyTo(target.Get(), false));
    const std::vector<std::string>& calls = m_registry.m_script->calls;
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 3),
              (std::vector<std::string>{"Destroyed", "Initialize 0", "CopyInto bridge"}))
        << "the target's former instance goes first";
    EXPECT_EQ(target->GetClassID(), kSrcTone);
    EXPECT_NE(target->GetPluginBridge(), nullptr);
    EXPECT_EQ(target->GetLanguageID(), 12345u);
    EXPECT_EQ(target->GetStateGroups().size(), 1u);
    std::vector<GUID> controls;
    target->GetAllParamControls(controls);
    EXPECT_EQ(controls.size(), 1u);
    EXPECT_EQ(pltest::CountingInnerObject::s_copies, 2);
    EXPECT_EQ(std::count_if(m_notes.begin(), m_notes.end(),
                            [](const std::string& in_note)
                            { return in_note.find("PluginCreated") != std::string::npos; }),
              0);

    EXPECT_FALSE(source->CopyTo(Create(ZObjectType_Effect).Get(), false)) << "no source plug-in";
    m_registry.m_script->bCopyResult = false;
    EXPECT_FALSE(source->CopyTo(Source(L"Refused").Get(), false)) << "the plug-in refused its data";
}
