// Ranges, enumerations and object restrictions: validity, clamping, ordering and JSON forms.
#include <string>

#include <gtest/gtest.h>

#include "core/services/plugins/ObjectRestrictions.h"
#include "core/services/plugins/PluginRestrictionEnum.h"
#include "core/services/plugins/PluginRestrictionRange.h"
#include "core/tests/plugins/PluginTestObject.h"
#include "core/tests/plugins/PluginTestSupport.h"

using PluginTestSupport::ExpectJson;
using PluginTestSupport::ReadDefinition;

namespace
{
std::string EnumProperty(const char* in_szType, const char* in_szValues)
{
    return std::string("<Property Name=\"P\" Type=\"") + in_szType + "\"><Restrictions><ValueRestriction>"
           "<Enumeration Type=\"" + in_szType + "\">" + in_szValues +
           "</Enumeration></ValueRestriction></Restrictions></Property>";
}

std::string RangeProperty(const char* in_szType, const char* in_szMin, const char* in_szMax)
{
    return std::string("<Property Name=\"P\" Type=\"") + in_szType + "\"><Restrictions><ValueRestriction>"
           "<Range Type=\"" + in_szType + "\"><Min>" + in_szMin + "</Min><Max>" + in_szMax +
           "</Max></Range></ValueRestriction></Restrictions></Property>";
}

class ValueRestrictionTests : public ::testing::Test
{
};
} // namespace

TEST_F(ValueRestrictionTests, RangeAcceptsBothEndsAndClampsInTheValuesType)
{
    auto pDef = ReadDefinition(RangeProperty("int32", "0", "10"));
    const IValueRestrictions* pRange = pDef->Restriction();
    ASSERT_NE(pRange, nullptr);
    EXPECT_TRUE(pRange->IsValid(za::Variant(std::int32_t(0))));
    EXPECT_TRUE(pRange->IsValid(za::Variant(std::int32_t(10))));
    EXPECT_TRUE(pRange->IsValid(za::Variant(9.5)));
    EXPECT_FALSE(pRange->IsValid(za::Variant(std::int32_t(-1))));
    EXPECT_FALSE(pRange->IsValid(za::Variant(std::int32_t(11))));
    EXPECT_EQ(pRange->Clamp(za::Variant(std::int32_t(12))), za::Variant(std::int32_t(10)));
    EXPECT_EQ(pRange->Clamp(za::Variant(12.5)), za::Variant(10.0));
    EXPECT_EQ(pRange->Clamp(za::Variant(std::int16_t(-4))), za::Variant(std::int16_t(0)));
    EXPECT_EQ(pRange->Clamp(za::Variant(std::int32_t(4))), za::Variant(std::int32_t(4)));

    // A range without bounds or type reads as empty values and does not crash.
    pDef = ReadDefinition("<Property Name=\"P\"><Restrictions><ValueRestriction><Range/></ValueRestriction>"
                          "</Restrictions></Property>");
    ASSERT_NE(pDef->Restriction(), nullptr);
    EXPECT_EQ(dynamic_cast<const IRangeValueRestrictions*>(pDef->Restriction())->GetMin().m_vt, za::VT_EMPTY);
}

TEST_F(ValueRestrictionTests, EnumerationClampsToTheNearestEarlierValue)
{
    auto pDef = ReadDefinition(EnumProperty("int32", "<V>1</V><V>5</V><V>9</V>"));
    const IValueRestrictions* pEnum = pDef->Restriction();
    ASSERT_NE(pEnum, nullptr);
    const std::pair<std::int32_t, std::int32_t> clamps[] = {{6, 5}, {7, 5}, {8, 9}, {100, 9}, {-3, 1}, {5, 5}};
    for (const auto& [iIn, iOut] : clamps)
        EXPECT_EQ(pEnum->Clamp(za::Variant(iIn)), za::Variant(iOut)) << iIn;
    EXPECT_TRUE(pEnum->IsValid(za::Variant(std::int32_t(5))));
    EXPECT_FALSE(pEnum->IsValid(za::Variant(std::uint32_t(5))));
    EXPECT_FALSE(pEnum->IsValid(za::Variant(std::int32_t(6))));

    pDef = ReadDefinition(EnumProperty("int32", ""));
    EXPECT_EQ(pDef->Restriction()->Clamp(za::Variant(std::int32_t(3))), za::Variant(std::int32_t(3)));
    EXPECT_FALSE(pDef->Restriction()->IsValid(za::Variant(std::int32_t(3))));
}

TEST_F(ValueRestrictionTests, DuplicateValuesKeepTheLastName)
{
    auto pDef = ReadDefinition(EnumProperty("int32", "<V DisplayName=\"A\">2</V><V DisplayName=\"B\">2</V><V>3</V>"));
    auto* pEnum = dynamic_cast<const IEnumValueRestrictions*>(pDef->Restriction());
    ASSERT_NE(pEnum, nullptr);
    ASSERT_EQ(pEnum->GetValues().size(), 3u);
    EXPECT_EQ(pEnum->GetValues()[0], pEnum->GetValues()[1]);
    CStdStr<wchar_t> name;
    ASSERT_TRUE(pEnum->GetValueDisplayName(za::Variant(std::int32_t(2)), name));
    EXPECT_EQ(name, L"B");
    EXPECT_FALSE(pEnum->GetValueDisplayName(za::Variant(std::int32_t(3)), name));
}

TEST_F(ValueRestrictionTests, RestrictionOrder)
{
    auto range01 = ReadDefinition(RangeProperty("int32", "0", "1"));
    auto range0100 = ReadDefinition(RangeProperty("int32", "0", "100"));
    auto range01b = ReadDefinition(RangeProperty("int32", "0", "1"));
    auto rangeM1 = ReadDefinition(RangeProperty("int32", "-1", "1"));
    auto enum3 = ReadDefinition(EnumProperty("int32", "<V>1</V><V>2</V><V>3</V>"));
    auto enum3b = ReadDefinition(EnumProperty("int32", "<V>1</V><V>2</V><V DisplayName=\"x\">4</V>"));
    auto enum5 = ReadDefinition(EnumProperty("int32", "<V>1</V><V>2</V><V>3</V><V>4</V><V>5</V>"));
    auto none = ReadDefinition("<Property Name=\"P\" Type=\"int32\"/>");
    auto plain = ReadDefinition("<Property Name=\"P\" Type=\"int32\"/>");
    plain->SetRangeValueRestriction(za::Variant(std::int32_t(0)), za::Variant(std::int32_t(1)));

    EXPECT_LT(range01->RestrictionLess(range0100->Restriction()), 0);
    EXPECT_GT(range0100->RestrictionLess(range01->Restriction()), 0);
    EXPECT_EQ(range01->RestrictionLess(range01b->Restriction()), 0);
    EXPECT_TRUE(range01->HasEquivalentRestriction(range01b->Restriction()));
    EXPECT_GT(range01->RestrictionLess(rangeM1->Restriction()), 0);
    EXPECT_EQ(enum3->RestrictionLess(enum5->Restriction()), -2);
    EXPECT_LT(enum3->RestrictionLess(enum3b->Restriction()), 0);
    EXPECT_EQ(enum3->RestrictionLess(enum3->Restriction()), 0);
    EXPECT_EQ(range01->RestrictionLess(enum3->Restriction()), 1);
    EXPECT_EQ(enum3->RestrictionLess(range01->Restriction()), -1);
    EXPECT_EQ(none->RestrictionLess(nullptr), 0);
    EXPECT_EQ(none->RestrictionLess(range01->Restriction()), -1);
    EXPECT_EQ(range01->RestrictionLess(nullptr), 1);
    // A range set by code is not a document range: no order against one.
    EXPECT_EQ(plain->RestrictionLess(range0100->Restriction()), 0);
    EXPECT_EQ(range0100->RestrictionLess(plain->Restriction()), 0);
}

TEST_F(ValueRestrictionTests, PropertyRanges)
{
    za::Variant min, max;
    auto pBool = ReadDefinition("<Property Name=\"P\" Type=\"bool\"/>");
    EXPECT_TRUE(pBool->GetPropertyRange(min, max));
    EXPECT_EQ(min, za::Variant(std::int32_t(0)));
    EXPECT_EQ(max, za::Variant(std::int32_t(1)));

    auto pReal = ReadDefinition("<Property Name=\"P\" Type=\"real32\"><DefaultValue>3</DefaultValue></Property>");
    EXPECT_FALSE(pReal->GetPropertyRange(min, max));
    EXPECT_EQ(min, za::Variant(-99997.0));
    EXPECT_EQ(max, za::Variant(100003.0));

    auto pText = ReadDefinition("<Property Name=\"P\" Type=\"string\"/>");
    EXPECT_FALSE(pText->GetPropertyRange(min, max));
    EXPECT_EQ(min, za::Variant(-99997.0)); // untouched

    auto pEnum = ReadDefinition(EnumProperty("int32", "<V>5</V><V>-2</V><V>9</V><V>0</V>"));
    EXPECT_TRUE(pEnum->GetPropertyRange(min, max));
    EXPECT_EQ(min, za::Variant(std::int32_t(-2)));
    EXPECT_EQ(max, za::Variant(std::int32_t(9)));

    auto pRange = ReadDefinition(RangeProperty("real64", "-1.5", "2.5"));
    EXPECT_TRUE(pRange->GetRangeValueRestriction(min, max));
    pRange->SetRangeValueRestriction(za::Variant(1.0), za::Variant(4.0));
    za::Variant untouched(7.0);
    EXPECT_FALSE(pRange->GetRangeValueRestriction(untouched, untouched));
    EXPECT_EQ(untouched, za::Variant(7.0));
    EXPECT_TRUE(pRange->GetPropertyRange(min, max));
    EXPECT_EQ(min, za::Variant(1.0));
    EXPECT_EQ(max, za::Variant(4.0));
}

TEST_F(ValueRestrictionTests, JsonForms)
{
    ExpectJson(ReadDefinition(RangeProperty("int32", "0", "10"))->Restriction()->ToJson(),
               R"({"type":"range","min":0,"max":10})");
    ExpectJson(ReadDefinition(EnumProperty("int32", "<V DisplayName=\"Off\">0</V><V>1</V>"))->Restriction()->ToJson(),
               R"({"type":"enum","values":[{"value":0,"displayName":"Off"},{"value":1,"displayName":"1"}]})");

    // Names are read with the type table and the top-work-unit table: a category is named by its
    // document section, exactly, and written by its hierarchy name.
    auto pRef = ReadDefinition("<Reference Name=\"R\"><Restrictions>"
                               "<TypeEnumerationRestriction><T Name=\"Sound\"/><T Name=\"Nothing\"/></TypeEnumerationRestriction>"
                               "<CategoryEnumerationRestriction><C Name=\"Busses\"/><C Name=\"busses\"/></CategoryEnumerationRestriction>"
                               "<PlayableRestriction/><NotNullRestriction/>"
                               "<IsChildOfReferenceRestriction><R Name=\"Other\"/></IsChildOfReferenceRestriction>"
                               "</Restrictions></Reference>",
                               PluginPropertyType_Reference);
    const auto& restrictions = pRef->ObjectRestriction();
    ASSERT_EQ(restrictions.size(), 5u);
    ExpectJson(restrictions[0]->ToJson(), R"({"type":["Sound"]})");
    ExpectJson(restrictions[1]->ToJson(), R"({"category":["Master-Mixer Hierarchy"]})");
    ExpectJson(restrictions[2]->ToJson(), R"("playable")");
    ExpectJson(restrictions[3]->ToJson(), R"("notNull")");
    ExpectJson(restrictions[4]->ToJson(), R"({"childOfReference":"Other"})");
}

TEST_F(ValueRestrictionTests, ObjectRestrictionsJudgeTheTarget)
{
    auto bus = MakeTestObject(ZObjectType_Bus);
    auto sound = MakeTestObject(ZObjectType_Sound);
    sound->m_bPlayable = true;
    auto event = MakeTestObject(ZObjectType_Event);

    auto pTypes = ReadDefinition("<Reference Name=\"R\"><Restrictions><TypeEnumerationRestriction><T Name=\"Sound\"/>"
                                 "</TypeEnumerationRestriction></Restrictions></Reference>",
                                 PluginPropertyType_Reference);
    EXPECT_TRUE(pTypes->IsObjectValid(sound.Get(), nullptr));
    EXPECT_FALSE(pTypes->IsObjectValid(bus.Get(), nullptr));
    EXPECT_TRUE(pTypes->IsObjectValid(nullptr, nullptr));

    auto pCategories = ReadDefinition("<Reference Name=\"R\"><Restrictions><CategoryEnumerationRestriction>"
                                      "<C Name=\"Busses\"/></CategoryEnumerationRestriction><PlayableRestriction/>"
                                      "</Restrictions></Reference>",
                                      PluginPropertyType_Reference);
    EXPECT_FALSE(pCategories->IsObjectValid(bus.Get(), nullptr)); // a bus, but not playable
    bus->m_bPlayable = true;
    EXPECT_TRUE(pCategories->IsObjectValid(bus.Get(), nullptr));
    EXPECT_FALSE(pCategories->IsObjectValid(sound.Get(), nullptr));
    EXPECT_FALSE(pCategories->IsObjectValid(event.Get(), nullptr));

    std::set<std::int32_t> categories;
    std::set<ZObjectType> types;
    pTypes->GetRestrictedCategories(categories);
    pCategories->GetRestrictedCategories(categories);
    EXPECT_EQ(categories, (std::set<std::int32_t>{1, 2}));
    pTypes->GetRestrictedTypes(types);
    pCategories->GetRestrictedTypes(types);
    EXPECT_EQ(types, (std::set<ZObjectType>{ZObjectType_Sound, ZObjectType_Bus, ZObjectType_AuxBus}));

    // An empty reference passes every restriction but NotNullRestriction.
    EXPECT_TRUE(pCategories->IsObjectValid(nullptr, nullptr));
    auto pFree = ReadDefinition("<Reference Name=\"R\"/>", PluginPropertyType_Reference);
    EXPECT_TRUE(pFree->IsObjectValid(nullptr, nullptr));
    EXPECT_TRUE(pFree->CanBeNull());
    auto pNotNull = ReadDefinition("<Reference Name=\"R\"><Restrictions><NotNullRestriction/></Restrictions></Reference>",
                                   PluginPropertyType_Reference);
    EXPECT_FALSE(pNotNull->IsObjectValid(nullptr, nullptr));
    EXPECT_TRUE(pNotNull->IsObjectValid(event.Get(), nullptr));
}

TEST_F(ValueRestrictionTests, ChildOfAnotherReferencesTarget)
{
    ktest::TestUndoMgr undo;

    auto group = MakeTestObject(ZObjectType_SwitchGroup);
    group->m_guid.Data1 = 7;
    auto otherGroup = MakeTestObject(ZObjectType_SwitchGroup);
    otherGroup->m_guid.Data1 = 8;
    auto child = MakeTestObject(ZObjectType_Switch);
    child->m_pParent = group.Get();
    auto stranger = MakeTestObject(ZObjectType_Switch);
    stranger->m_pParent = otherGroup.Get();
    auto owner = MakeTestObject(ZObjectType_SwitchContainer);

    auto pDef = ReadDefinition("<Reference Name=\"Default\"><Restrictions><IsChildOfReferenceRestriction>"
                               "<R Name=\"SwitchGroup\"/></IsChildOfReferenceRestriction></Restrictions></Reference>",
                               PluginPropertyType_Reference);
    // The other reference points nowhere yet.
    EXPECT_FALSE(pDef->IsObjectValid(child.Get(), owner.Get()));
    owner->Refer("SwitchGroup", group->m_guid, group.Get());
    EXPECT_TRUE(pDef->IsObjectValid(child.Get(), owner.Get()));
    EXPECT_FALSE(pDef->IsObjectValid(stranger.Get(), owner.Get()));
    EXPECT_FALSE(pDef->IsObjectValid(child.Get(), nullptr));
    EXPECT_TRUE(pDef->IsObjectValid(nullptr, owner.Get()));
    // Half-built states accept anything.
    owner->m_uStateFlags = IPropertySet::State_Loading;
    EXPECT_TRUE(pDef->IsObjectValid(stranger.Get(), owner.Get()));
    owner->m_uStateFlags = 0;
    undo.m_bBusy = true;
    EXPECT_TRUE(pDef->IsObjectValid(stranger.Get(), owner.Get()));
}

TEST_F(ValueRestrictionTests, CategoryRestrictionsNameTheirCategoriesByDocumentSection)
{
    auto pRef = ReadDefinition("<Reference Name=\"R\"><Restrictions><CategoryEnumerationRestriction>"
                               "<Category Name=\"Busses\"/><Category Name=\"Master-Mixer Hierarchy\"/>"
                               "<Category Name=\"busses\"/></CategoryEnumerationRestriction></Restrictions></Reference>",
                               PluginPropertyType_Reference);
    ASSERT_EQ(pRef->ObjectRestriction().size(), 1u);
    ExpectJson(pRef->ObjectRestriction()[0]->ToJson(), R"({"category":["Master-Mixer Hierarchy"]})");
    std::set<std::int32_t> categories;
    pRef->GetRestrictedCategories(categories);
    EXPECT_EQ(categories, std::set<std::int32_t>{ZObjectCategories::MasterMixerHierarchy});
}
