// Randomizer offsets of properties, durations with the initial delay, and source languages.
#include <gtest/gtest.h>

#include "base/system/CreateGuid.h"
#include "common/MixinTestClasses.h"
#include "core/repository/helpers/ZObjectHierarchy.h"
#include "core/repository/helpers/ZObjectPropertyAccess.h"

namespace
{
const PropertyDescriptor kPitch(GUID{}, ROString("Pitch"));
const PropertyDescriptor kInitialDelay(GUID{}, ROString("InitialDelay"));

class RandomizerAccess : public ktest::KernelFixture
{
protected:
    RandomizerAccess()
    {
        const std::uint32_t sound = mtest::ClassIdOf<ZObjectType_Sound>();
        m_classes.Declare(sound, R"(<Property Name="Pitch" Type="Real64" SupportModifier="true">
            <DefaultValue>0</DefaultValue>
            <Restrictions><ValueRestriction><Range Type="Real64"><Min>0</Min><Max>24</Max></Range></ValueRestriction></Restrictions>
          </Property>)");
        m_classes.Declare(sound, R"(<Property Name="InitialDelay" Type="Real64" SupportModifier="true">
            <DefaultValue>0</DefaultValue>
            <Restrictions><ValueRestriction><Range Type="Real64"><Min>0</Min><Max>3600</Max></Range></ValueRestriction></Restrictions>
          </Property>)");
        const std::uint32_t modifier = mtest::ClassIdOf<ZObjectType_Modifier>();
        m_classes.Declare(modifier,
                          R"(<Property Name="Enabled" Type="bool"><DefaultValue>true</DefaultValue></Property>)");
        m_classes.Declare(modifier, R"(<Property Name="Min" Type="Real64"><DefaultValue>0</DefaultValue></Property>)");
        m_classes.Declare(modifier, R"(<Property Name="Max" Type="Real64"><DefaultValue>0</DefaultValue></Property>)");
        m_sound.Attach(new mtest::TestSound());
        m_sound->SetGuid(za::CreateGuid());
        m_sound->SetName(L"Door");
        m_pRepository->RegisterObject(m_sound.Get());
    }

    mtest::TestClasses m_classes;
    CSmartPtr<mtest::TestSound> m_sound;
};

// A source in a language of its own.
class VoiceSource : public mtest::TestAudioSource
{
public:
    explicit VoiceSource(std::uint32_t in_languageId) { m_languageId = in_languageId; }
};

// A child with a fixed playing time.
class Timed : public ZTestObject
{
public:
    void GetDuration(const GUID&, std::int32_t, std::int32_t& out_kind, float& out_min, float& out_max) override
    {
        out_kind = 0;
        out_min = 1.0f;
        out_max = 2.0f;
    }
};
} // namespace

TEST_F(RandomizerAccess, OffsetsOfTheRandomizer)
{
    float low = 5, high = 5;
    EXPECT_FALSE(ZObjectHelpers::GetModifier(m_sound.Get(), kPitch, low, high));
    EXPECT_EQ(low, 0.0f);
    EXPECT_EQ(high, 0.0f);
    EXPECT_FALSE(ZObjectHelpers::SetModifier(m_sound.Get(), kPitch, -20, 20)); // none yet

    ASSERT_NE(m_sound->GetOrCreateModifier(kPitch), nullptr);
    EXPECT_TRUE(ZObjectHelpers::SetModifier(m_sound.Get(), kPitch, -20, 20));
    ASSERT_TRUE(ZObjectHelpers::GetModifier(m_sound.Get(), kPitch, low, high));
    EXPECT_EQ(low, -20.0f);
    EXPECT_EQ(high, 20.0f);
    // Kept inside the property's range 0 to 24 around the value 10.
    ASSERT_TRUE(ZObjectHelpers::GetClampedModifier(m_sound.Get(), kPitch, 10.0f, low, high));
    EXPECT_EQ(low, -10.0f);
    EXPECT_EQ(high, 14.0f);

    // A disabled randomizer gives no offsets but can still be written.
    m_sound->GetModifier(kPitch, true)->SetEnabled(false);
    EXPECT_FALSE(ZObjectHelpers::GetModifier(m_sound.Get(), kPitch, low, high));
    EXPECT_TRUE(ZObjectHelpers::SetModifier(m_sound.Get(), kPitch, -1, 1));

    CSmartPtr<ZTestObject> plain;
    plain.Attach(new ZTestObject());
    EXPECT_FALSE(ZObjectHelpers::GetModifier(plain.Get(), kPitch, low, high));
    EXPECT_FALSE(ZObjectHelpers::SetModifier(plain.Get(), kPitch, -1, 1));
}

TEST_F(RandomizerAccess, DurationsWithTheInitialDelay)
{
    m_sound->SetValue(kInitialDelay, za::Variant(0.5));
    float low = 2.0f, high = 0.0f;
    ZObjectHelpers::AddInitialDelayToDuration(m_sound.Get(), GUID{}, low, high);
    EXPECT_EQ(low, 2.5f);
    EXPECT_EQ(high, 0.0f);

    m_sound->GetOrCreateModifier(kInitialDelay);
    ZObjectHelpers::SetModifier(m_sound.Get(), kInitialDelay, -0.25f, 0.5f);
    low = 2.0f;
    high = 3.0f;
    ZObjectHelpers::AddInitialDelayToDuration(m_sound.Get(), GUID{}, low, high);
    EXPECT_EQ(low, 2.25f);
    EXPECT_EQ(high, 4.0f);

    // The object base adds its own initial delay to what its children play.
    CSmartPtr<ZTestObject> parent;
    CSmartPtr<Timed> child;
    parent.Attach(new ZTestObject(ZObjectType_ActorMixer));
    child.Attach(new Timed());
    parent->AddChild(child.Get());
    parent->PushStateFlags(IPropertySet::State_CreateOnDemand);
    parent->SetValue(kInitialDelay, za::Variant(0.5));
    parent->PopStateFlags(IPropertySet::State_CreateOnDemand);
    std::int32_t kind = -1;
    parent->GetDuration(GUID{}, 0, kind, low, high);
    EXPECT_EQ(low, 1.5f);
    EXPECT_EQ(high, 2.5f);
}

TEST_F(RandomizerAccess, SourcesAreFoundByNameAndLanguage)
{
    CSmartPtr<mtest::TestAudioSource> sfx;
    CSmartPtr<VoiceSource> english, french;
    sfx.Attach(new mtest::TestAudioSource());
    english.Attach(new VoiceSource(11));
    french.Attach(new VoiceSource(22));
    for (IZObject* pSource : {static_cast<IZObject*>(sfx.Get()), static_cast<IZObject*>(english.Get()),
                              static_cast<IZObject*>(french.Get())})
    {
        pSource->SetName(L"Line");
        m_sound->AddChild(pSource);
    }
    EXPECT_EQ(ZObjectHelpers::GetLanguage(sfx.Get()), mtest::TestAudioSource::kSfxLanguageId);
    EXPECT_EQ(ZObjectHelpers::GetLanguage(m_sound.Get()), 0u);
    EXPECT_EQ(ZObjectHelpers::GetLanguage(nullptr), 0u);
    EXPECT_EQ(ZObjectHelpers::FindChildByName(m_sound.Get(), L"line").Get(), sfx.Get());
    EXPECT_EQ(ZObjectHelpers::FindChildByNameAndLanguage(m_sound.Get(), L"Line", 22).Get(), french.Get());
    EXPECT_FALSE(ZObjectHelpers::FindChildByNameAndLanguage(m_sound.Get(), L"Line", 33));
}
