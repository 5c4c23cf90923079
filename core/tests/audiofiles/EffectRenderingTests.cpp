// The effects rendered into converted media: which slots render, why a slot cannot, the walk of
// the sources below the effect owner, and how rendered effects change the conversion hash.
#include <gtest/gtest.h>

#include <map>

#include "common/MixinTestClasses.h"
#include "common/MixinTestDoubles.h"
#include "common/PluginTestDoubles.h"
#include "core/audiofiles/AudioFilesManager.h"
#include "core/objectmodel/ZTestObject.h"
#include "core/objects/media/IZSound.h"
#include "core/objects/plugins/IZEffectPlugin.h"

namespace
{
const std::uint32_t kRenderable = pltest::EffectClassId(7, 64);
const std::uint32_t kNotRenderable = pltest::EffectClassId(8, 64);
const std::uint32_t kUninstalled = pltest::EffectClassId(99, 64);
const GUID kFxPlatform = pltest::kProjectPlatform;

// An object of the audio hierarchy with an effect rack: values and slot references of its own.
class RackNode final : public mtest::WithReferences<ZTestObject>
{
public:
    explicit RackNode(ZObjectType in_type = ZObjectType_ActorMixer) : WithReferences<ZTestObject>(in_type) {}
    bool GetValue(const PropertyDescriptor& in_desc, za::Variant& out_value) const override
    {
        const auto it = m_values.find(in_desc.name.c_str());
        if (it == m_values.end())
            return false;
        out_value = za::Variant(it->second);
        return true;
    }
    void SetType(ZObjectType in_type) { m_type = in_type; }
    std::map<std::string, bool> m_values{{"OverrideEffect", true}};
};

class EffectRendering : public ktest::KernelFixture
{
protected:
    EffectRendering()
    {
        m_registry.Write("Plugins/Fx.xml", R"(<PluginModule>
  <EffectPlugin Name="Reverb" CompanyID="64" PluginID="7">
    <PluginInfo><PlatformSupport><Platform Name="Windows"><CanBeRendered>true</CanBeRendered></Platform>
    </PlatformSupport></PluginInfo>
  </EffectPlugin>
  <EffectPlugin Name="Meter" CompanyID="64" PluginID="8">
    <PluginInfo><PlatformSupport><Platform Name="Windows"><CanBeRendered>false</CanBeRendered></Platform>
    </PlatformSupport></PluginInfo>
  </EffectPlugin>
  <SourcePlugin Name="Tone" CompanyID="64" PluginID="9"/>
</PluginModule>)");
        m_registry.Start();
        m_pClasses = std::make_unique<mtest::TestClasses>();
        for (std::uint32_t classId : {kRenderable, kNotRenderable})
            m_pClasses->Declare(classId, R"(<Property Name="Gain" Type="Real64"><DefaultValue>0</DefaultValue></Property>)");
        m_pClasses->Declare(mtest::ClassIdOf<ZObjectType_Sound>(),
                            R"(<Property Name="OverrideEffect" Type="bool"><DefaultValue>false</DefaultValue></Property>)");
        m_env.m_platforms = {kFxPlatform};
        m_owner = Node(L"Owner");
    }
    ~EffectRendering() override
    {
        for (IZObject* pNode : m_nodes)
            pNode->RemoveAllChildren();
    }

    CSmartPtr<RackNode> Node(const wchar_t* in_pszName, IZObject* in_pParent = nullptr)
    {
        CSmartPtr<RackNode> node = Make<RackNode>(in_pszName);
        if (in_pParent)
        {
            EXPECT_TRUE(in_pParent->AddChild(node.Get()));
        }
        m_nodes.push_back(node.Get());
        return node;
    }
    CSmartPtr<IZObject> Effect(const wchar_t* in_pszName, std::uint32_t in_classId)
    {
        CSmartPtr<IZObject> effect = Create(ZObjectType_Effect, in_pszName);
        effect->GetPlugin()->CheckPluginOnLoad(in_classId, L"");
        return effect;
    }
    // Places the effect in the owner's slot, marked to be rendered unless told.
    void Slot(RackNode& io_owner, int in_slot, IZObject* in_pEffect, bool in_bMarked = true)
    {
        const std::string index = std::to_string(in_slot);
        static_cast<IZObject&>(io_owner).SetReference(PropertyDescriptor(GUID{}, ROString(("Effect" + index).c_str())), in_pEffect->GetGuid(),
                              in_pEffect->GetName());
        io_owner.m_values["RenderEffect" + index] = in_bMarked;
    }
    std::vector<std::string> Rendered(const IZObject* in_pObject)
    {
        AudioFilesManager::EffectList effects;
        AudioFilesManager::GetRenderableEffects(in_pObject, kFxPlatform, effects);
        std::vector<std::string> names;
        for (const auto& effect : effects)
            names.push_back(ktest::Utf8(static_cast<IZObject*>(effect.Get())->GetName()));
        return names;
    }
    // The hash the service gives a source below the object, and whether it adjusted it.
    std::pair<bool, std::uint32_t> Adjusted(IZObject* in_pParent, std::uint32_t in_hash = 0x1234)
    {
        const bool bAdjusted = m_service.AdjustConversionHash(in_pParent, kFxPlatform, in_hash);
        return {bAdjusted, in_hash};
    }

    pltest::TestPluginRegistry m_registry;
    std::unique_ptr<mtest::TestClasses> m_pClasses;
    pltest::MediaIdRecorder m_media;
    AudioFilesManager m_service;
    std::vector<IZObject*> m_nodes;
    CSmartPtr<RackNode> m_owner;
};
} // namespace

TEST_F(EffectRendering, SlotsRenderUntilOneThatIsNeitherEmptyNorBypassed)
{
    CSmartPtr<IZObject> first = Effect(L"First", kRenderable);
    CSmartPtr<IZObject> bypassed = Effect(L"Bypassed", kRenderable);
    CSmartPtr<IZObject> last = Effect(L"Last", kRenderable);
    Slot(*m_owner, 0, first.Get());
    Slot(*m_owner, 2, bypassed.Get());
    m_owner->m_values["BypassEffect2"] = true;
    Slot(*m_owner, 3, last.Get());
    CSmartPtr<RackNode> child = Node(L"Child", m_owner.Get());
    child->m_values["OverrideEffect"] = false;

    EXPECT_EQ(Rendered(child.Get()), (std::vector<std::string>{"First", "Last"}));
    EXPECT_EQ(AudioFilesManager::CanRenderEffect(child.Get(), 1, kFxPlatform, true, false),
              AudioFilesManager::RenderFx_NoEffect);
    EXPECT_TRUE(AudioFilesManager::IsRenderEffectNeeded(child.Get(), 3, kFxPlatform));
    EXPECT_FALSE(AudioFilesManager::IsRenderEffectNeeded(child.Get(), 4, kFxPlatform));

    // A first slot that does not render stops the walk, whatever the later slots hold.
    m_owner->m_values["RenderEffect0"] = false;
    EXPECT_TRUE(Rendered(child.Get()).empty());
    m_owner->m_values["RenderEffect0"] = true;
    CSmartPtr<IZObject> meter = Effect(L"Meter", kNotRenderable);
    Slot(*m_owner, 0, meter.Get());
    EXPECT_EQ(AudioFilesManager::CanRenderEffect(child.Get(), 0, kFxPlatform, true, false),
              AudioFilesManager::RenderFx_PluginCannotRender);
    EXPECT_TRUE(Rendered(child.Get()).empty());
}

TEST_F(EffectRendering, WhyASlotCannotRender)
{
    struct Case
    {
        const char* what;
        std::uint32_t classId;
        std::map<std::string, bool> values;
        ZObjectType ownerType;
        AudioFilesManager::RenderFxError expected;
    };
    const Case cases[] = {
        {"renderable", kRenderable, {}, ZObjectType_ActorMixer, AudioFilesManager::RenderFx_Ok},
        {"not marked", kRenderable, {{"RenderEffect0", false}}, ZObjectType_ActorMixer,
         AudioFilesManager::RenderFx_NotMarked},
        {"all bypassed", kRenderable, {{"BypassEffect", true}}, ZObjectType_ActorMixer,
         AudioFilesManager::RenderFx_AllBypassed},
        {"slot bypassed", kRenderable, {{"BypassEffect0", true}}, ZObjectType_ActorMixer,
         AudioFilesManager::RenderFx_SlotBypassed},
        {"all bypassed first", kRenderable, {{"BypassEffect", true}, {"BypassEffect0", true}}, ZObjectType_ActorMixer,
         AudioFilesManager::RenderFx_AllBypassed},
        {"plug-in not installed", kUninstalled, {}, ZObjectType_ActorMixer, AudioFilesManager::RenderFx_PluginMissing},
        {"not on this platform", kNotRenderable, {}, ZObjectType_ActorMixer,
         AudioFilesManager::RenderFx_PluginCannotRender},
        {"bus", kRenderable, {}, ZObjectType_Bus, AudioFilesManager::RenderFx_NotMarked},
        {"auxiliary bus", kRenderable, {}, ZObjectType_AuxBus, AudioFilesManager::RenderFx_NotMarked},
    };
    for (const Case& entry : cases)
    {
        CSmartPtr<RackNode> owner = Make<RackNode>(L"Rack");
        owner->SetType(entry.ownerType);
        CSmartPtr<IZObject> effect = Effect(L"Fx", entry.classId);
        Slot(*owner, 0, effect.Get());
        for (const auto& [name, value] : entry.values)
            owner->m_values[name] = value;
        EXPECT_EQ(AudioFilesManager::CanRenderEffect(owner.Get(), 0, kFxPlatform, true, true), entry.expected)
            << entry.what;
        EXPECT_EQ(Rendered(owner.Get()).size(), entry.expected == AudioFilesManager::RenderFx_Ok ? 1u : 0u)
            << entry.what;
    }
    // Without the mark check an unmarked slot answers for its effect.
    CSmartPtr<IZObject> effect = Effect(L"Fx", kRenderable);
    Slot(*m_owner, 0, effect.Get(), false);
    EXPECT_EQ(AudioFilesManager::CanRenderEffect(m_owner.Get(), 0, kFxPlatform, false, false),
              AudioFilesManager::RenderFx_Ok);
    EXPECT_FALSE(AudioFilesManager::IsRenderEffectNeeded(m_owner.Get(), 0, kFxPlatform));
}

TEST_F(EffectRendering, OnlyAudioFileSourcesBelowTheOwnerAllowRendering)
{
    CSmartPtr<IZObject> reverb = Effect(L"Reverb", kRenderable);
    Slot(*m_owner, 0, reverb.Get());
    CSmartPtr<IZObject> sound = Create(ZObjectType_Sound, L"Tone sound");
    CSmartPtr<IZObject> tone = Create(ZObjectType_SourcePlugin, L"Tone");
    ASSERT_TRUE(sound->AddChild(tone.Get()));
    auto* pSound = dynamic_cast<IZSound*>(sound.Get());
    ASSERT_NE(pSound, nullptr);
    ASSERT_TRUE(pSound->SetActiveSource(tone.Get(), GUID{}));
    ASSERT_TRUE(m_owner->AddChild(sound.Get()));

    EXPECT_FALSE(AudioFilesManager::SourcesAllowRendering(m_owner.Get(), m_owner.Get(), kFxPlatform));
    EXPECT_EQ(AudioFilesManager::CanRenderEffect(m_owner.Get(), 0, kFxPlatform, true, true),
              AudioFilesManager::RenderFx_SourceNotAudioFile);
    // The effect list does not ask the sources.
    EXPECT_EQ(Rendered(m_owner.Get()), std::vector<std::string>{"Reverb"});

    // Below a child with effects of its own the sound is not examined.
    ASSERT_TRUE(m_owner->RemoveChild(sound.Get()));
    CSmartPtr<RackNode> own = Node(L"Own effects", m_owner.Get());
    ASSERT_TRUE(own->AddChild(sound.Get()));
    EXPECT_TRUE(AudioFilesManager::SourcesAllowRendering(m_owner.Get(), m_owner.Get(), kFxPlatform));
    EXPECT_EQ(AudioFilesManager::CanRenderEffect(m_owner.Get(), 0, kFxPlatform, true, true),
              AudioFilesManager::RenderFx_Ok);
    own->RemoveChild(sound.Get());
    sound->RemoveChild(tone.Get());
}

TEST_F(EffectRendering, RenderedEffectsAndTheirValuesChangeTheConversionHash)
{
    CSmartPtr<RackNode> parent = Node(L"Parent", m_owner.Get());
    parent->m_values["OverrideEffect"] = false;

    // Nothing rendered: the hash stays.
    EXPECT_EQ(Adjusted(parent.Get()), std::make_pair(false, 0x1234u));
    EXPECT_EQ(Adjusted(nullptr), std::make_pair(false, 0x1234u));
    CSmartPtr<IZObject> unmarked = Effect(L"Unmarked", kRenderable);
    Slot(*m_owner, 0, unmarked.Get(), false);
    EXPECT_EQ(Adjusted(parent.Get()), std::make_pair(false, 0x1234u));

    CSmartPtr<IZObject> reverb = Effect(L"Reverb", kRenderable);
    Slot(*m_owner, 0, reverb.Get());
    const auto [bAdjusted, hash] = Adjusted(parent.Get());
    EXPECT_TRUE(bAdjusted);
    EXPECT_NE(hash, 0x1234u);
    EXPECT_EQ(Adjusted(parent.Get()).second, hash) << "the same model gives the same hash";
    EXPECT_NE(Adjusted(parent.Get(), 0x1235).second, hash) << "the hash continues from the given one";

    // A value of the rendered effect.
    ASSERT_TRUE(reverb->SetValue(PropertyDescriptor(GUID{}, ROString("Gain")), za::Variant(3.0)));
    const std::uint32_t withGain = Adjusted(parent.Get()).second;
    EXPECT_NE(withGain, hash);
    // Another effect with the same values: only its GUID differs.
    CSmartPtr<IZObject> twin = Effect(L"Twin", kRenderable);
    ASSERT_TRUE(twin->SetValue(PropertyDescriptor(GUID{}, ROString("Gain")), za::Variant(3.0)));
    Slot(*m_owner, 0, twin.Get());
    EXPECT_NE(Adjusted(parent.Get()).second, withGain);

    // An effect after a slot that stops the walk is not rendered and changes nothing.
    Slot(*m_owner, 0, reverb.Get());
    CSmartPtr<IZObject> meter = Effect(L"Meter", kNotRenderable);
    Slot(*m_owner, 1, meter.Get());
    CSmartPtr<IZObject> late = Effect(L"Late", kRenderable);
    Slot(*m_owner, 2, late.Get());
    EXPECT_EQ(Adjusted(parent.Get()).second, withGain);
    ASSERT_TRUE(late->SetValue(PropertyDescriptor(GUID{}, ROString("Gain")), za::Variant(9.0)));
    EXPECT_EQ(Adjusted(parent.Get()).second, withGain);
}
