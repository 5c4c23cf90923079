// Display names of properties and of their values by name alone, and the display groups of
// the property group service.
#include <gtest/gtest.h>

#include "PluginMgrTestSupport.h"
#include "core/repository/helpers/PropHelpers.h"
#include "core/repository/services/PropertyGroupService.h"
#include "core/repository/undo/PropertySetUndo.h"

namespace
{
using pluginmgrtest::RegistryTest;

std::string Utf8(const CStdStr<wchar_t>& in_text)
{
    return za::WideToUtf8(in_text.c_str(), in_text.size());
}

class PropertyDisplayNames : public RegistryTest
{
protected:
    void StartWithTypes()
    {
        Write("ZObjects.xml", R"(<Z>
          <ZorrinObject Name="Sound" CompanyID="1" PluginID="1"><Properties>
            <Property Name="Volume" Type="Real64"><DefaultValue>0</DefaultValue></Property>
            <Property Name="Mode" Type="int32"><DefaultValue>0</DefaultValue><Restrictions><ValueRestriction>
              <Enumeration Type="int32"><Value DisplayName="Off">0</Value><Value DisplayName="On">1</Value></Enumeration>
            </ValueRestriction></Restrictions></Property>
          </Properties></ZorrinObject>
          <ZorrinObject Name="Bus" CompanyID="1" PluginID="21"><Properties>
            <Property Name="Volume" Type="Real64" DisplayName="Bus Volume"><DefaultValue>0</DefaultValue></Property>
          </Properties></ZorrinObject>
        </Z>)");
        Start("ZObjects.xml");
    }
};
} // namespace

TEST_F(PropertyDisplayNames, DisplayNameComesFromTheFirstDescriptionThatGivesOne)
{
    EXPECT_TRUE(PropHelpers::DisplayNameForProp(ROString("Volume")).empty()) << "no registry";
    StartWithTypes();
    EXPECT_EQ(Utf8(PropHelpers::DisplayNameForProp(ROString("Volume"))), "Bus Volume")
        << "the sound declares it without display name";
    EXPECT_TRUE(PropHelpers::DisplayNameForProp(ROString("NoSuchProperty")).empty());
}

TEST_F(PropertyDisplayNames, PanValuesHaveBuiltInTexts)
{
    std::vector<IPropertySet::ValueDisplayName> names{{za::Variant(1.0), L"stale"}};
    ASSERT_TRUE(PropHelpers::DisplayNameForValues(ROString("PanY"), names));
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[0].first, za::Variant(-100.0));
    EXPECT_EQ(Utf8(names[0].second), "(Rear) -100");

    ASSERT_TRUE(PropHelpers::DisplayNameForValues(ROString("PanX"), names));
    const std::vector<std::pair<za::Variant, std::string>> expected = {
        {za::Variant(-100.0), "(Left) -100"}, {za::Variant(std::int32_t(0)), "(Center) 0"},
        {za::Variant(100.0), "(Right) 100"}};
    ASSERT_EQ(names.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(names[i].first, expected[i].first) << i << ": the centre of PanX is the integer 0";
        EXPECT_EQ(Utf8(names[i].second), expected[i].second);
    }
}

TEST_F(PropertyDisplayNames, EnumeratedValuesOfDescriptionsAreAppended)
{
    std::vector<IPropertySet::ValueDisplayName> names;
    EXPECT_TRUE(PropHelpers::DisplayNameForValues(ROString("Mode"), names)) << "no registry: list unchanged";
    EXPECT_TRUE(names.empty());
    StartWithTypes();
    EXPECT_FALSE(PropHelpers::DisplayNameForValues(ROString("Mode"), names));
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(Utf8(names[1].second), "On");
}

TEST(PropertyGroupServiceTest, FirstNonEmptyGroupWinsAndIndicesFollowFirstRegistration)
{
    PropertyGroupService* pService = PropertyGroupService::Create();
    EXPECT_EQ(PropertyGroupService::m_pInstance, pService);
    const ROString volume("Volume"), pitch("Pitch"), lowpass("Lowpass");
    pService->SetGroupForProp("", volume);
    pService->SetGroupForProp("General", pitch);
    pService->SetGroupForProp("Voice", volume);
    pService->SetGroupForProp("Other", volume);
    pService->SetGroupForProp("Filters", lowpass);

    CStdStr<wchar_t> group = L"untouched";
    unsigned volumeIndex = 0, pitchIndex = 0, lowpassIndex = 0;
    ASSERT_TRUE(pService->GetGroupForProp(volume, group, volumeIndex));
    EXPECT_EQ(Utf8(group), "Voice");
    ASSERT_TRUE(pService->GetGroupForProp(pitch, group, pitchIndex));
    ASSERT_TRUE(pService->GetGroupForProp(lowpass, group, lowpassIndex));
    EXPECT_EQ(pitchIndex, volumeIndex + 1);
    EXPECT_EQ(lowpassIndex, pitchIndex + 1);

    group = L"untouched";
    EXPECT_FALSE(pService->GetGroupForProp(ROString("Unknown"), group, volumeIndex));
    EXPECT_EQ(Utf8(group), "untouched");
    pService->Destroy();
    EXPECT_EQ(PropertyGroupService::m_pInstance, nullptr);
}

TEST_F(PropertyDisplayNames, LinkUndoStepsAreNamedAfterTheDescribedDisplayName)
{
    StartWithTypes();
    PropertySetUndo_SetLink unlink(nullptr, PropertyDescriptor(GUID{}, ROString("Volume")), true);
    CStdStr<wchar_t> name;
    ASSERT_TRUE(unlink.GetName(name));
    EXPECT_EQ(Utf8(name), "Unlink Bus Volume");
}
