// Search criteria on one property: its value (from the object that supplies it), its override,
// its link state and its randomizer.
#include "core/repository/search/PropertySearchProcessor.h"

#include <gtest/gtest.h>

#include "base/system/CreateGuid.h"
#include "common/MixinTestClasses.h"
#include "core/objectmodel/PlainPropertySet.h"

namespace
{
const ROString kSearchVolume("Volume");
const ROString kOverride("OverrideVolume");
const ROString kSearchPitch("Pitch");
const ROString kTag("Tag");
const ROString kStreamed("IsStreamed");
const GUID kSearchPlatform = ktest::MakeGuid(0x9A7F);

class PropertySearch : public ktest::KernelFixture
{
protected:
    PropertySearch()
    {
        for (std::uint32_t classId :
             {mtest::ClassIdOf<ZObjectType_Sound>(), mtest::ClassIdOf<ZObjectType_ActorMixer>()})
        {
            m_classes.Declare(classId,
                              R"(<Property Name="Volume" Type="Real64" SupportLink="true" SupportModifier="true">
                <DefaultValue>0</DefaultValue><Dependencies><OverrideDependency Name="OverrideVolume"/></Dependencies>
              </Property>)");
            m_classes.Declare(
                classId,
                R"(<Property Name="OverrideVolume" Type="bool"><DefaultValue>false</DefaultValue></Property>)");
            m_classes.Declare(
                classId,
                R"(<Property Name="Pitch" Type="Real64" SupportModifier="true"><DefaultValue>0</DefaultValue></Property>)");
            m_classes.Declare(classId,
                              R"(<Property Name="Tag" Type="string"><DefaultValue></DefaultValue></Property>)");
            m_classes.Declare(
                classId, R"(<Property Name="IsStreamed" Type="bool"><DefaultValue>false</DefaultValue></Property>)");
        }
        const std::uint32_t modifier = mtest::ClassIdOf<ZObjectType_Modifier>();
        m_classes.Declare(modifier,
                          R"(<Property Name="Enabled" Type="bool"><DefaultValue>true</DefaultValue></Property>)");
        m_classes.Declare(modifier, R"(<Property Name="Min" Type="Real64"><DefaultValue>0</DefaultValue></Property>)");
        m_classes.Declare(modifier, R"(<Property Name="Max" Type="Real64"><DefaultValue>0</DefaultValue></Property>)");
        m_env.m_platforms = {kSearchPlatform};

        m_mixer.Attach(new mtest::TestActorMixer());
        m_sound.Attach(new mtest::TestSound());
        for (IZObject* pObject : {static_cast<IZObject*>(m_mixer.Get()), static_cast<IZObject*>(m_sound.Get())})
        {
            pObject->SetGuid(za::CreateGuid());
            m_pRepository->RegisterObject(pObject);
        }
        EXPECT_TRUE(m_mixer->AddChild(m_sound.Get()));
        m_mixer->SetValue({GUID{}, kSearchVolume}, za::Variant(-6.0));
        m_sound->SetValue({GUID{}, kSearchVolume}, za::Variant(-3.0));
        m_criterion.Attach(new PlainPropertySet<1>());
    }

    // Sets criterion values (platform-independent).
    void Criterion(std::initializer_list<std::pair<const char*, za::Variant>> in_values)
    {
        m_criterion->PushStateFlags(IPropertySet::State_CreateOnDemand);
        for (const auto& [name, value] : in_values)
            m_criterion->SetValue({GUID{}, ROString(name)}, value);
        m_criterion->PopStateFlags(IPropertySet::State_CreateOnDemand);
    }
    bool Matches(const GUID& in_operation, const IZObject* in_pObject, const GUID& in_platform = GUID{})
    {
        PropertySearchProcessor processor(m_criterion.Get(), in_operation);
        return processor.Match(in_pObject, in_platform);
    }

    mtest::TestClasses m_classes;
    CSmartPtr<mtest::TestActorMixer> m_mixer;
    CSmartPtr<mtest::TestSound> m_sound;
    CSmartPtr<PlainPropertySet<1>> m_criterion;
};
} // namespace

TEST_F(PropertySearch, OperationsAndComparisons)
{
    for (const GUID& operation :
         {PropertySearchProcessor::s_guidValue, PropertySearchProcessor::s_guidSourceOfOverride,
          PropertySearchProcessor::s_guidLink, PropertySearchProcessor::s_guidModifierMin,
          PropertySearchProcessor::s_guidModifierMax, PropertySearchProcessor::s_guidModifierUsage})
        EXPECT_TRUE(PropertySearchProcessor::DoesSupportOperation(operation));
    // Shares its first eight bytes with the value operation.
    GUID near = PropertySearchProcessor::s_guidValue;
    near.Data4[7] ^= 1;
    EXPECT_FALSE(PropertySearchProcessor::DoesSupportOperation(near));
    EXPECT_FALSE(PropertySearchProcessor::DoesSupportOperation(GUID{}));
    Criterion({{"PropertyName", za::Variant(L"Volume")},
               {"NumericOperator", za::Variant(std::int32_t(3))},
               {"LeftValue", za::Variant(100.0)}});
    EXPECT_TRUE(Matches(PropertySearchProcessor::s_guidValue, m_sound.Get()));
    EXPECT_FALSE(Matches(near, m_sound.Get()));
    EXPECT_FALSE(Matches(PropertySearchProcessor::s_guidValue, nullptr));

    const struct
    {
        double value;
        std::int32_t op;
        double left;
        double right;
        bool expected;
    } cases[] = {
        {1, 4, 1, 5, true},  {3, 4, 1, 5, true},  {5, 4, 1, 5, true},  {0.5, 4, 1, 5, false},
        {6, 4, 1, 5, false}, {3, 4, 5, 1, false}, {2, 0, 2, 0, true},  {2, 3, 2, 0, false},
        {1, 1, 2, 0, true},  {3, 2, 2, 0, true},  {2, 7, 2, 9, false}, {2, -1, 2, 9, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SearchProcessorBase::CompareWithOperator(za::Variant(c.value), za::Variant(c.left),
                                                           za::Variant(c.right), c.op),
                  c.expected)
            << c.value << " op " << c.op;
    EXPECT_FALSE(SearchProcessorBase::CompareWithOperator(za::Variant(L"a"), za::Variant(), za::Variant(), 3) &&
                 SearchProcessorBase::CompareWithOperator(za::Variant(L"a"), za::Variant(), za::Variant(), 0));
}

TEST_F(PropertySearch, ValuesComeFromTheObjectThatSuppliesThem)
{
    Criterion({{"PropertyName", za::Variant(L"Volume")},
               {"NumericOperator", za::Variant(std::int32_t(0))},
               {"LeftValue", za::Variant(-6.0)}});
    // The sound's own -3 does not apply while its override flag is off.
    EXPECT_TRUE(Matches(PropertySearchProcessor::s_guidValue, m_sound.Get()));
    m_sound->SetValue({GUID{}, kOverride}, za::Variant(true));
    EXPECT_FALSE(Matches(PropertySearchProcessor::s_guidValue, m_sound.Get()));
    Criterion({{"LeftValue", za::Variant(-3.0)}});
    EXPECT_TRUE(Matches(PropertySearchProcessor::s_guidValue, m_sound.Get()));

    // A property without an override rule is read on the object itself.
    m_sound->SetValue({GUID{}, kSearchPitch}, za::Variant(2.0));
    Criterion({{"PropertyName", za::Variant(L"Pitch")}, {"LeftValue", za::Variant(2.0)}});
    EXPECT_TRUE(Matches(PropertySearchProcessor::s_guidValue, m_sound.Get()));
    EXPECT_FALSE(Matches(PropertySearchProcessor::s_guidValue, m_mixer.Get()));

    // Texts by wildcard, booleans against "IsChecked".
    Criterion({{"PropertyName", za::Variant(L"Tag")}, {"UserString", za::Variant(L"*")}});
    EXPECT_TRUE(Matches(PropertySearchProcessor::s_guidValue, m_sound.Get())); // the empty text too
    m_sound->SetValue({GUID{}, kTag}, za::Variant(L"Footsteps"));
    Criterion({{"UserString", za::Variant(L"foot*")}});
    EXPECT_TRUE(Matches(PropertySearchProcessor::s_guidValue, m_sound.Get()));
    Criterion({{"UserString", za::Variant(L"foot")}});
    EXPECT_FALSE(Matches(PropertySearchProcessor::s_guidValue, m_sound.Get()));
    Criterion({{"PropertyName", za::Variant(L"IsStreamed")}, {"IsChecked", za::Variant(false)}});
    EXPECT_TRUE(Matches(PropertySearchProcessor::s_guidValue, m_sound.Get()));
    m_sound->SetValue({GUID{}, kStreamed}, za::Variant(true));
    EXPECT_FALSE(Matches(PropertySearchProcessor::s_guidValue, m_sound.Get()));

    // A property the object lacks never matches.
    CSmartPtr<ZTestObject> plain;
    plain.Attach(new ZTestObject());
    Criterion({{"PropertyName", za::Variant(L"Volume")},
               {"NumericOperator", za::Variant(std::int32_t(3))},
               {"LeftValue", za::Variant(1000.0)}});
    EXPECT_FALSE(Matches(PropertySearchProcessor::s_guidValue, plain.Get()));
}

TEST_F(PropertySearch, SourceOfOverrideAndLinks)
{
    Criterion({{"PropertyName", za::Variant(L"Volume")}, {"IsSourceOfOverride", za::Variant(true)}});
    EXPECT_FALSE(Matches(PropertySearchProcessor::s_guidSourceOfOverride, m_sound.Get()));
    m_sound->SetValue({GUID{}, kOverride}, za::Variant(true));
    EXPECT_TRUE(Matches(PropertySearchProcessor::s_guidSourceOfOverride, m_sound.Get()));
    Criterion({{"IsSourceOfOverride", za::Variant(false)}});
    EXPECT_FALSE(Matches(PropertySearchProcessor::s_guidSourceOfOverride, m_sound.Get()));
    m_sound->SetValue({GUID{}, kOverride}, za::Variant(false));
    EXPECT_TRUE(Matches(PropertySearchProcessor::s_guidSourceOfOverride, m_sound.Get()));
    // Without an override rule the object never matches, whatever the criterion asks.
    for (bool bWanted : {true, false})
    {
        Criterion({{"PropertyName", za::Variant(L"Pitch")}, {"IsSourceOfOverride", za::Variant(bWanted)}});
        EXPECT_FALSE(Matches(PropertySearchProcessor::s_guidSourceOfOverride, m_sound.Get()));
    }

    // Links are asked of the supplying object, on the searched platform.
    m_sound->SetValue({GUID{}, kOverride}, za::Variant(true));
    ASSERT_TRUE(m_sound->SetLinked({kSearchPlatform, kSearchVolume}, false));
    Criterion({{"PropertyName", za::Variant(L"Volume")}, {"IsLinked", za::Variant(false)}});
    EXPECT_TRUE(Matches(PropertySearchProcessor::s_guidLink, m_sound.Get(), kSearchPlatform));
    EXPECT_FALSE(Matches(PropertySearchProcessor::s_guidLink, m_mixer.Get(), kSearchPlatform));
    m_sound->SetValue({GUID{}, kOverride}, za::Variant(false));
    EXPECT_FALSE(Matches(PropertySearchProcessor::s_guidLink, m_sound.Get(), kSearchPlatform));
}

TEST_F(PropertySearch, Randomizers)
{
    const PropertyDescriptor pitch(GUID{}, kSearchPitch);
    Criterion({{"PropertyName", za::Variant(L"Pitch")}, {"IsUsed", za::Variant(false)}});
    EXPECT_TRUE(Matches(PropertySearchProcessor::s_guidModifierUsage, m_sound.Get()));
    IZModifier* pModifier = m_sound->GetOrCreateModifier(pitch);
    ASSERT_NE(pModifier, nullptr);
    EXPECT_FALSE(Matches(PropertySearchProcessor::s_guidModifierUsage, m_sound.Get()));
    pModifier->SetEnabled(false);
    EXPECT_TRUE(Matches(PropertySearchProcessor::s_guidModifierUsage, m_sound.Get()));
    Criterion({{"IsUsed", za::Variant(true)}});
    EXPECT_FALSE(Matches(PropertySearchProcessor::s_guidModifierUsage, m_sound.Get()));
    pModifier->SetEnabled(true);
    EXPECT_TRUE(Matches(PropertySearchProcessor::s_guidModifierUsage, m_sound.Get()));

    pModifier->SetValue({GUID{}, ROString("Min")}, za::Variant(-5.0));
    pModifier->SetValue({GUID{}, ROString("Max")}, za::Variant(7.0));
    Criterion({{"NumericOperator", za::Variant(std::int32_t(1))}, {"LeftValue", za::Variant(-2.0)}});
    EXPECT_TRUE(Matches(PropertySearchProcessor::s_guidModifierMin, m_sound.Get()));
    EXPECT_FALSE(Matches(PropertySearchProcessor::s_guidModifierMax, m_sound.Get()));
    Criterion({{"NumericOperator", za::Variant(std::int32_t(4))},
               {"LeftValue", za::Variant(5.0)},
               {"RightValue", za::Variant(10.0)}});
    EXPECT_TRUE(Matches(PropertySearchProcessor::s_guidModifierMax, m_sound.Get()));
    // No randomizer: no range to compare.
    EXPECT_FALSE(Matches(PropertySearchProcessor::s_guidModifierMax, m_mixer.Get()));
}
