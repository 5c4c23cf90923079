// Reading, writing and querying property and reference definitions.
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/data/XmlTextWriterLite.h"
#include "core/services/constants/AttrNames.h"
#include "core/services/plugins/ObjectRestrictions.h"
#include "core/services/plugins/PluginRestrictionEnum.h"
#include "core/services/plugins/PluginRestrictionRange.h"
#include "core/tests/plugins/PluginTestSupport.h"

using PluginTestSupport::ReadDefinition;

namespace
{
class PluginPropertyTests : public ::testing::Test
{
protected:
    PluginTestSupport::GroupRecorder m_groupService;
    std::vector<std::pair<std::string, std::string>>& m_groups = m_groupService.m_groups;
};

// The attribute side of a property-bound control: Attr creates on demand with a type, and
// assignments convert to that type.
struct FakeAttr
{
    za::VariantType type = za::VT_EMPTY;
    za::Variant value;
    FakeAttr& operator=(std::int32_t in_v) { return Set(za::Variant(in_v)); }
    FakeAttr& operator=(double in_v) { return Set(za::Variant(in_v)); }
    FakeAttr& operator=(bool in_v) { return Set(za::Variant(in_v)); }
    FakeAttr& operator=(const wchar_t* in_sz) { return Set(za::Variant(in_sz)); }
    FakeAttr& Set(za::Variant in_v)
    {
        za::VariantChangeType(in_v, type);
        value = in_v;
        return *this;
    }
};

struct FakeProp
{
    std::map<ROString, FakeAttr, ROStringLess> attrs;
    FakeAttr& Attr(const ROString& in_name, za::VariantType in_type, int)
    {
        FakeAttr& attr = attrs[in_name];
        if (attr.type == za::VT_EMPTY)
            attr.type = in_type;
        return attr;
    }
};
} // namespace

TEST_F(PluginPropertyTests, TypeNamesIgnoreLetterCaseOnly)
{
    const std::pair<const char*, za::VariantType> cases[] = {
        {"bool", za::VT_BOOL},   {"int16", za::VT_I2},   {"INT32", za::VT_I4},   {"int64", za::VT_I8},
        {"Uint16", za::VT_UI2},  {"uint32", za::VT_UI4}, {"UINT64", za::VT_UI8}, {"REAL32", za::VT_R4},
        {"real32", za::VT_R4},   {"Real64", za::VT_R8},  {"String", za::VT_BSTR}, {"int8", za::VT_EMPTY},
        {"real32 ", za::VT_EMPTY}, {"", za::VT_EMPTY},
    };
    for (const auto& [szName, type] : cases)
    {
        SCOPED_TRACE(szName);
        auto pDef = ReadDefinition(std::string("<Property Name=\"Volume\" Type=\"") + szName + "\"/>");
        EXPECT_EQ(pDef->Type(), type);
    }
}

TEST_F(PluginPropertyTests, NamesDocIdAndDisplayTexts)
{
    auto pDef = ReadDefinition("<Property Name=\"Volume\" Type=\"real32\"/>");
    EXPECT_EQ(pDef->Name(), ROString("Volume"));
    EXPECT_EQ(pDef->DocId(), ROString("Volume"));
    EXPECT_EQ(pDef->GetPluginPropertyType(), PluginPropertyType_Property);
    EXPECT_FALSE(pDef->HasAudioEngineID());
    EXPECT_FALSE(pDef->HasDisplayGroup());
    CStdStr<wchar_t> text = L"untouched";
    EXPECT_FALSE(pDef->GetDisplayName(text));
    EXPECT_EQ(text, L"untouched");
    EXPECT_TRUE(m_groups.empty());

    pDef = ReadDefinition("<Property Name=\"Pitch\" DocId=\"\" DisplayName=\"Hauteur \xC3\xA9\" DisplayGroup=\"\"/>");
    EXPECT_EQ(pDef->DocId(), ROString("Pitch"));
    EXPECT_TRUE(pDef->GetDisplayName(text));
    EXPECT_EQ(text, L"Hauteur \u00e9");
    // A present group registers even when empty.
    ASSERT_EQ(m_groups.size(), 1u);
    EXPECT_EQ(m_groups[0], std::make_pair(std::string(), std::string("Pitch")));

    pDef = ReadDefinition("<Property Name=\"Lpf\" DocId=\"LowPass\" DisplayGroup=\"Filters\"/>");
    EXPECT_EQ(pDef->DocId(), ROString("LowPass"));
    EXPECT_TRUE(pDef->GetDisplayGroup(text));
    EXPECT_EQ(text, L"Filters");
}

TEST_F(PluginPropertyTests, FlagsFromAttributes)
{
    const struct
    {
        const char* szAttributes;
        const char* szChildren;
        std::uint32_t uFlags;
    } cases[] = {
        {"Type=\"int32\" SupportRTPCType=\"Additive\"", "", 0x0202},
        {"Type=\"int32\" SupportRTPCType=\"Additive\" SupportStates=\"false\"", "", 0x0002},
        {"Type=\"int32\" SupportRTPCType=\"Additive\" SupportStates=\"TRUE\"", "", 0x0202},
        {"Type=\"int32\" SupportRTPCType=\"Additive\" SupportStates=\"yes\"", "", 0x0002},
        {"Type=\"int32\" SupportRTPCType=\"Additive\" SupportStates=\"\"", "", 0x0202},
        {"Type=\"int32\" SupportRTPCType=\"Multiplicative\"", "", 0x0004},
        {"Type=\"int32\" SupportRTPCType=\"Multiplicative\" SupportStates=\"1\"", "", 0x0004},
        {"Type=\"int32\" SupportRTPCType=\"Exclusive\"", "", 0x0001},
        {"Type=\"int32\" SupportRTPCType=\"Boolean\"", "", 0x0208},
        {"Type=\"int32\" SupportRTPCType=\"additive\"", "", 0},
        {"Type=\"int32\" SupportStates=\"true\"", "", 0},
        {"Type=\"int32\" IsVisible=\"FALSE\"", "", 0x0010},
        {"Type=\"int32\" IsVisible=\"0\"", "", 0x0010},
        {"Type=\"int32\" IsVisible=\"no\"", "", 0},
        {"Type=\"int32\" SupportLink=\"1\" SupportModifier=\"True\"", "", 0x0060},
        {"Type=\"int32\" SupportLink=\"yes\"", "", 0},
        {"Type=\"int32\" DataMeaning=\"Decibels\"", "", 0x0800},
        {"Type=\"int32\" DataMeaning=\"Frequency\"", "", 0x2000},
        {"Type=\"int32\" DataMeaning=\"PitchCents\"", "", 0x1000},
        {"Type=\"int32\" DataMeaning=\"decibels\"", "", 0},
        {"Type=\"int32\" ForceRTPCCurveSegmentShape=\"Constant\"", "", 0x0400},
        {"Type=\"int32\" ForceRTPCCurveSegmentShape=\"constant\"", "", 0},
        // Game-parameter curves of booleans and enumerations use constant segments.
        {"Type=\"bool\" SupportRTPCType=\"Boolean\"", "", 0x0608},
        {"Type=\"bool\"", "", 0},
        {"Type=\"int32\" SupportRTPCType=\"Exclusive\"",
         "<Restrictions><ValueRestriction><Enumeration Type=\"int32\"><Value>1</Value></Enumeration>"
         "</ValueRestriction></Restrictions>",
         0x0401},
        {"Type=\"int32\" SupportRTPCType=\"Additive\"",
         "<Restrictions><ValueRestriction><Range Type=\"int32\"><Min>0</Min><Max>1</Max></Range>"
         "</ValueRestriction></Restrictions>",
         0x0202},
    };
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.szAttributes);
        auto pDef = ReadDefinition(std::string("<Property Name=\"P\" ") + entry.szAttributes + ">" + entry.szChildren +
                                   "</Property>");
        EXPECT_EQ(pDef->Flags(), entry.uFlags);
    }
}

TEST_F(PluginPropertyTests, ReferenceAttributesAndRestrictions)
{
    auto pDef = ReadDefinition("<Reference Name=\"OutputBus\" PersistWhenDefault=\"true\" DisplayGroup=\"\" "
                               "Type=\"int32\" SupportRTPCType=\"Additive\">"
                               "<Restrictions><TypeEnumerationRestriction><Type Name=\"Bus\"/><Type Name=\"Nope\"/>"
                               "</TypeEnumerationRestriction><Unknown/><NotNullRestriction/></Restrictions>"
                               "<UserInterface Step=\"2\"/><DefaultValue>3</DefaultValue>"
                               "<AudioEnginePropertyID>7</AudioEnginePropertyID></Reference>",
                               PluginPropertyType_Reference);
    EXPECT_EQ(pDef->GetPluginPropertyType(), PluginPropertyType_Reference);
    EXPECT_EQ(pDef->Flags(), 0x0100u);
    EXPECT_EQ(pDef->Type(), za::VT_EMPTY);
    EXPECT_EQ(pDef->DefaultValue().m_vt, za::VT_EMPTY);
    EXPECT_FALSE(pDef->HasAttribute(AttrNames::Step));
    EXPECT_EQ(pDef->AudioEngineID(), 7u);
    EXPECT_TRUE(m_groups.empty()); // an empty group is not registered for references
    ASSERT_EQ(pDef->ObjectRestriction().size(), 2u);
    auto* pTypes = dynamic_cast<const TypeEnumerationRestriction*>(pDef->ObjectRestriction()[0]);
    ASSERT_NE(pTypes, nullptr);
    EXPECT_EQ(pTypes->Types(), std::set<ZObjectType>{ZObjectType_Bus});
    EXPECT_NE(dynamic_cast<const NotNullRestriction*>(pDef->ObjectRestriction()[1]), nullptr);
    EXPECT_FALSE(pDef->CanBeNull());

    pDef = ReadDefinition("<Reference Name=\"R\" SupportCustom=\"1\" SupportLink=\"true\" IsVisible=\"false\" "
                          "DisplayGroup=\"Routing\"/>",
                          PluginPropertyType_Reference);
    EXPECT_EQ(pDef->Flags(), 0x0130u);
    EXPECT_TRUE(pDef->CanBeNull());
    ASSERT_EQ(m_groups.size(), 1u);
    EXPECT_EQ(m_groups[0].first, "Routing");
}

TEST_F(PluginPropertyTests, UserInterfaceValuesParseLeniently)
{
    auto pDef = ReadDefinition("<Property Name=\"P\" Type=\"real64\"><UserInterface Step=\"0.5abc\" Decimals=\"-3x\" "
                               "AutoUpdate=\"1\" Fine=\"abc\" Mid=\"1e3\" SliderType=\"+1\" UIMin=\" 2\" "
                               "UIMax=\"-INF\" InfiniteValue=\"nan\" LRMixDisplay=\"yes\" ShowFeedback=\"TRUE\" "
                               "BitfieldDisplay=\"\"><Ignored/></UserInterface></Property>");
    const PluginPropertyUserInterfaceInfo& ui = pDef->GetUserInterfaceInfo();
    EXPECT_EQ(ui.m_step, 0.5);
    EXPECT_EQ(ui.m_decimals, -3);
    EXPECT_EQ(ui.m_autoUpdate, true);
    EXPECT_EQ(ui.m_fine, 0.0);
    EXPECT_EQ(ui.m_mid, 1000.0);
    EXPECT_EQ(ui.m_sliderType, 0);
    EXPECT_EQ(ui.m_uiMin, 0.0);
    EXPECT_EQ(ui.m_uiMax, -std::numeric_limits<double>::infinity());
    ASSERT_TRUE(ui.m_infiniteValue.has_value());
    EXPECT_TRUE(std::isnan(*ui.m_infiniteValue));
    EXPECT_EQ(ui.m_lrMixDisplay, false);
    EXPECT_EQ(ui.m_showFeedback, true);
    EXPECT_FALSE(ui.m_bitfieldDisplay.has_value());
    EXPECT_FALSE(ui.m_musicNoteDisplay.has_value());

    double dStep = 0, dMin = 7, dMax = 7;
    EXPECT_TRUE(pDef->GetStep(dStep));
    EXPECT_EQ(dStep, 0.5);
    EXPECT_TRUE(pDef->GetFineStep(dStep));
    EXPECT_EQ(pDef->GetUIRange(dMin, dMax), std::make_pair(true, true));

    // Integers beyond the signed 64-bit range give 0; within it the low 32 bits are kept.
    const std::pair<const char*, std::int32_t> integers[] = {
        {"9223372036854775807", -1}, {"9223372036854775808", 0}, {"-9223372036854775808", 0},
        {"4294967297", 1},           {"-", 0},                   {"12 5", 12},
    };
    for (const auto& [szText, iExpected] : integers)
    {
        SCOPED_TRACE(szText);
        pDef = ReadDefinition(std::string("<Property Name=\"P\"><UserInterface Decimals=\"") + szText +
                              "\"/></Property>");
        EXPECT_EQ(pDef->GetUserInterfaceInfo().m_decimals, iExpected);
    }
}

TEST_F(PluginPropertyTests, LaterUserInterfaceElementReplacesWhatItSets)
{
    auto pDef = ReadDefinition("<Property Name=\"P\" DisplayName=\"Outer\">"
                               "<UserInterface DisplayName=\"First\" ControlClass=\"Slider\" DropDown=\"Menu\" Step=\"1\" "
                               "Fine=\"0.1\"/>"
                               "<UserInterface DisplayName=\"\" Step=\"2\" DropDown=\"menu\"/></Property>");
    CStdStr<wchar_t> text;
    EXPECT_FALSE(pDef->GetDisplayName(text)); // replaced by the empty text
    EXPECT_TRUE(pDef->GetControlClass(text));
    EXPECT_EQ(text, L"Slider");
    EXPECT_EQ(pDef->GetDropDownType(), PluginPropertyDropDownType_None);
    EXPECT_EQ(pDef->GetUserInterfaceInfo().m_step, 2.0);
    EXPECT_EQ(pDef->GetUserInterfaceInfo().m_fine, 0.1);

    const std::pair<const char*, PluginPropertyDropDownType> dropDowns[] = {
        {"Menu", PluginPropertyDropDownType_Menu},
        {"CurveIn", PluginPropertyDropDownType_CurveIn},
        {"CurveOut", PluginPropertyDropDownType_CurveOut},
        {"Curve", PluginPropertyDropDownType_None},
    };
    for (const auto& [szText, type] : dropDowns)
    {
        pDef = ReadDefinition(std::string("<Property Name=\"P\"><UserInterface DropDown=\"") + szText + "\"/></Property>");
        EXPECT_EQ(pDef->GetDropDownType(), type) << szText;
    }
}

TEST_F(PluginPropertyTests, AudioEnginePropertyIdNeedsDigitsThatFit)
{
    const std::pair<const char*, std::uint32_t> cases[] = {
        {"12", 12},
        {"12abc", 12},
        {"4294967295", 4294967295u},
        {"4294967296", PluginProperty::kNoAudioEngineID},
        {"+12", PluginProperty::kNoAudioEngineID},
        {"-1", PluginProperty::kNoAudioEngineID},
        {"", PluginProperty::kNoAudioEngineID},
    };
    for (const auto& [szText, uExpected] : cases)
    {
        SCOPED_TRACE(szText);
        auto pDef = ReadDefinition(std::string("<Property Name=\"P\"><AudioEnginePropertyID>") + szText +
                                   "</AudioEnginePropertyID></Property>");
        EXPECT_EQ(pDef->AudioEngineID(), uExpected);
    }
}

TEST_F(PluginPropertyTests, DefaultValueTakesTheValueType)
{
    auto pDef = ReadDefinition("<Property Name=\"P\" Type=\"real32\"><DefaultValue>3</DefaultValue></Property>");
    EXPECT_EQ(pDef->DefaultValue(), za::Variant(3.0f));
    pDef = ReadDefinition("<Property Name=\"P\" Type=\"uint16\"><Unknown><DefaultValue>9</DefaultValue></Unknown>"
                          "<DefaultValue>7</DefaultValue></Property>");
    EXPECT_EQ(pDef->DefaultValue(), za::Variant(std::uint16_t(7)));
    pDef = ReadDefinition("<Property Name=\"P\" Type=\"string\"><DefaultValue/></Property>");
    EXPECT_EQ(pDef->DefaultValue(), za::Variant(L""));
    pDef = ReadDefinition("<Property Name=\"P\"/>");
    EXPECT_EQ(pDef->DefaultValue().m_vt, za::VT_EMPTY);
}

TEST_F(PluginPropertyTests, ValueRestrictionsFromTheRestrictionsElement)
{
    auto pDef = ReadDefinition("<Property Name=\"P\" Type=\"int32\"><Restrictions><ValueRestriction>"
                               "<Range Type=\"int32\"><Min>-5</Min><Max>5</Max></Range></ValueRestriction>"
                               "</Restrictions></Property>");
    za::Variant min, max;
    ASSERT_TRUE(pDef->GetRangeValueRestriction(min, max));
    EXPECT_EQ(min, za::Variant(std::int32_t(-5)));
    EXPECT_EQ(max, za::Variant(std::int32_t(5)));

    // A later Restrictions element replaces the first; an unknown restriction leaves none.
    pDef = ReadDefinition("<Property Name=\"P\" Type=\"int32\"><Restrictions><ValueRestriction>"
                          "<Range Type=\"int32\"><Min>0</Min><Max>1</Max></Range></ValueRestriction></Restrictions>"
                          "<Restrictions><ValueRestriction><Enumeration Type=\"int32\"><Value>4</Value></Enumeration>"
                          "</ValueRestriction></Restrictions></Property>");
    ASSERT_NE(dynamic_cast<const PluginRestrictionEnum*>(pDef->Restriction()), nullptr);
    pDef = ReadDefinition("<Property Name=\"P\" Type=\"int32\"><Restrictions><ValueRestriction><Set/>"
                          "</ValueRestriction></Restrictions></Property>");
    EXPECT_EQ(pDef->Restriction(), nullptr);
}

TEST_F(PluginPropertyTests, DependenciesAreKeptByName)
{
    auto pDef = ReadDefinition("<Property Name=\"B\" Type=\"int32\"><Dependencies>"
                               "<PropertyDependency Name=\"A\" Action=\"Enable\"/><Bogus Name=\"X\"/>"
                               "<OverrideDependency Name=\"OverrideB\"/><ReferenceDependency Name=\"A\" Action=\"Show\"/>"
                               "</Dependencies></Property>");
    ASSERT_EQ(pDef->Dependencies().size(), 3u);
    EXPECT_TRUE(pDef->HasDependencies());
    auto range = pDef->Dependencies().equal_range(ROString("A"));
    ASSERT_EQ(std::distance(range.first, range.second), 2);
    EXPECT_EQ(range.first->second->GetAction(), ROString("Enable")); // in document order
    EXPECT_EQ(std::next(range.first)->second->GetAction(), ROString("Show"));
    EXPECT_EQ(pDef->Dependencies().find(ROString("OverrideB"))->second->GetAction(), ROString("Enable"));
}

TEST_F(PluginPropertyTests, WritesTheCustomPropertyFormAndReadsItBack)
{
    auto pDef = ReadDefinition("<Property Name=\"Gain\" DocId=\"GainDoc\" DisplayName=\"Gain\" DisplayGroup=\"Mix\" "
                               "Type=\"real32\" DataMeaning=\"Decibels\" SupportLink=\"true\" SupportModifier=\"true\" "
                               "IsVisible=\"false\" SupportRTPCType=\"Additive\">"
                               "<DefaultValue>-3</DefaultValue><AudioEnginePropertyID>42</AudioEnginePropertyID>"
                               "<Restrictions><ValueRestriction><Range Type=\"real32\"><Min>-96</Min><Max>12</Max>"
                               "</Range></ValueRestriction></Restrictions></Property>");
    pDef->SetFlags(pDef->Flags() | PluginPropertyFlag_Frequency);
    XmlTextWriterLite writer;
    pDef->SaveToXml(writer);
    const std::string text(writer.GetPendingText());
    EXPECT_NE(text.find("<Property Name=\"Gain\" DocId=\"GainDoc\" DisplayName=\"Gain\" DisplayGroup=\"Mix\" "
                        "Type=\"Real32\" DataMeaning=\"Decibels\" SupportLink=\"true\" SupportModifier=\"true\" "
                        "IsVisible=\"false\">"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("SupportRTPCType"), std::string::npos);

    auto pBack = ReadDefinition(text);
    EXPECT_EQ(pBack->Name(), pDef->Name());
    EXPECT_EQ(pBack->Type(), za::VT_R4);
    EXPECT_EQ(pBack->DefaultValue(), za::Variant(-3.0f));
    EXPECT_EQ(pBack->AudioEngineID(), 42u);
    EXPECT_EQ(pBack->Flags(), 0x0870u);
    EXPECT_EQ(pBack->RestrictionLess(pDef->Restriction()), 0);

    // A reference writes nothing; an empty default still writes its element.
    auto pRef = ReadDefinition("<Reference Name=\"R\"/>", PluginPropertyType_Reference);
    XmlTextWriterLite refWriter;
    pRef->SaveToXml(refWriter);
    EXPECT_TRUE(refWriter.GetPendingText().empty());
    auto pBare = ReadDefinition("<Property Name=\"Bare\" Type=\"uint64\"/>");
    XmlTextWriterLite bareWriter;
    pBare->SaveToXml(bareWriter);
    const std::string bare(bareWriter.GetPendingText());
    EXPECT_NE(bare.find("Type=\"Uint64\""), std::string::npos) << bare;
    EXPECT_NE(bare.find("<DefaultValue"), std::string::npos) << bare;
    EXPECT_EQ(bare.find("AudioEnginePropertyID"), std::string::npos) << bare;
}

TEST_F(PluginPropertyTests, CopiesOwnTheirRangeAndDropObjectRestrictions)
{
    auto pSource = ReadDefinition("<Property Name=\"P\" Type=\"int32\"><UserInterface Step=\"3\"/><Restrictions>"
                                  "<ValueRestriction><Range Type=\"int32\"><Min>0</Min><Max>9</Max></Range>"
                                  "</ValueRestriction></Restrictions><Dependencies><PropertyDependency Name=\"A\"/>"
                                  "</Dependencies></Property>");
    CSmartPtr<PluginProperty> pCopy;
    pCopy.Attach(new PluginProperty(*pSource));
    EXPECT_NE(pCopy->Restriction(), pSource->Restriction());
    EXPECT_EQ(pCopy->Dependencies().size(), 1u);
    EXPECT_EQ(pCopy->Dependencies().begin()->second, pSource->Dependencies().begin()->second);
    pSource.Reset();
    // The copy is a plain range now: still a range, no longer a document range.
    za::Variant min, max;
    EXPECT_FALSE(pCopy->GetRangeValueRestriction(min, max));
    EXPECT_TRUE(pCopy->GetPropertyRange(min, max));
    EXPECT_EQ(max, za::Variant(std::int32_t(9)));
    EXPECT_EQ(pCopy->GetUserInterfaceInfo().m_step, 3.0);

    auto pRef = ReadDefinition("<Reference Name=\"R\"><Restrictions><NotNullRestriction/></Restrictions></Reference>",
                               PluginPropertyType_Reference);
    CSmartPtr<PluginProperty> pRefCopy;
    pRefCopy.Attach(new PluginProperty(*pRef));
    EXPECT_TRUE(pRefCopy->ObjectRestriction().empty());
    EXPECT_TRUE(pRefCopy->CanBeNull());
}

TEST_F(PluginPropertyTests, SetTypeConvertsDefaultAndRange)
{
    auto pDef = ReadDefinition("<Property Name=\"P\" Type=\"int32\"><DefaultValue>4</DefaultValue><Restrictions>"
                               "<ValueRestriction><Range Type=\"int32\"><Min>1</Min><Max>8</Max></Range>"
                               "</ValueRestriction></Restrictions></Property>");
    pDef->SetType(za::VT_R8);
    EXPECT_EQ(pDef->DefaultValue(), za::Variant(4.0));
    za::Variant min, max;
    ASSERT_TRUE(pDef->GetRangeValueRestriction(min, max));
    EXPECT_EQ(min, za::Variant(1.0));
    EXPECT_EQ(max, za::Variant(8.0));
}

TEST_F(PluginPropertyTests, OptionsTextAndDisplayNamesOfAnEnumeration)
{
    auto pDef = ReadDefinition("<Property Name=\"P\" Type=\"int32\"><Restrictions><ValueRestriction>"
                               "<Enumeration Type=\"int32\"><Value DisplayName=\"Off\">0</Value><Value>1</Value>"
                               "<Value DisplayName=\"On\">2</Value></Enumeration></ValueRestriction></Restrictions>"
                               "<UserInterface Decimals=\"2\" Step=\"0.25\" AutoUpdate=\"true\"/></Property>");
    CStdStr<wchar_t> options;
    ASSERT_TRUE(pDef->GetOptionsText(options));
    EXPECT_EQ(options, L"0:Off,2:On");

    FakeProp prop;
    pDef->SetUserInterfaceAttributesToProp(prop);
    EXPECT_EQ(prop.attrs.size(), 4u);
    EXPECT_EQ(prop.attrs[AttrNames::Options].value, za::Variant(L"0:Off,2:On"));
    EXPECT_EQ(prop.attrs[AttrNames::Decimals].value, za::Variant(std::uint32_t(2)));
    EXPECT_EQ(prop.attrs[AttrNames::Step].value, za::Variant(0.25));
    EXPECT_EQ(prop.attrs[AttrNames::AutoUpdate].value, za::Variant(true));

    std::vector<IPropertySet::ValueDisplayName> names{{za::Variant(std::int32_t(99)), L"kept"}};
    ASSERT_TRUE(pDef->GetEnumerationDisplayNames(names));
    ASSERT_EQ(names.size(), 4u);
    EXPECT_EQ(names[2], std::make_pair(za::Variant(std::int32_t(1)), CStdStr<wchar_t>()));
    EXPECT_EQ(names[3], std::make_pair(za::Variant(std::int32_t(2)), CStdStr<wchar_t>(L"On")));

    // Other types show their low 16 bits sign-extended, and 32-bit values as unsigned; reals and
    // texts show their value as a number, not the bits that hold it.
    struct Case
    {
        const char* szType;
        const char* szValues;
        const wchar_t* szOptions;
    };
    const Case cases[] = {
        {"int16", "<Value DisplayName=\"Neg\">-1</Value>", L"4294967295:Neg"},
        {"uint32", "<Value DisplayName=\"Big\">4000000000</Value>", L"4000000000:Big"},
        {"real32", "<Value DisplayName=\"One\">1</Value><Value DisplayName=\"Two\">2</Value>", L"1:One,2:Two"},
        {"string", "<Value DisplayName=\"Three\">3</Value><Value DisplayName=\"Word\">abc</Value>", L"3:Three,0:Word"},
    };
    for (const Case& c : cases)
    {
        pDef = ReadDefinition(std::string("<Property Name=\"P\" Type=\"") + c.szType +
                              "\"><Restrictions><ValueRestriction><Enumeration Type=\"" + c.szType + "\">" +
                              c.szValues + "</Enumeration></ValueRestriction></Restrictions></Property>");
        ASSERT_TRUE(pDef->GetOptionsText(options)) << c.szType;
        EXPECT_EQ(options, c.szOptions) << c.szType;
    }

    // No names, no Options.
    pDef = ReadDefinition("<Property Name=\"P\" Type=\"int32\"><Restrictions><ValueRestriction>"
                          "<Enumeration Type=\"int32\"><Value>1</Value></Enumeration></ValueRestriction>"
                          "</Restrictions></Property>");
    FakeProp bare;
    pDef->SetUserInterfaceAttributesToProp(bare);
    EXPECT_TRUE(bare.attrs.empty());
    names.clear();
    EXPECT_FALSE(pDef->GetEnumerationDisplayNames(names));
}

TEST_F(PluginPropertyTests, BooleansListFalseAndTrue)
{
    auto pDef = ReadDefinition("<Property Name=\"P\" Type=\"bool\"/>");
    std::vector<IPropertySet::ValueDisplayName> names;
    ASSERT_TRUE(pDef->GetEnumerationDisplayNames(names));
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], std::make_pair(za::Variant(std::int32_t(0)), CStdStr<wchar_t>(L"False")));
    EXPECT_EQ(names[1], std::make_pair(za::Variant(std::int32_t(1)), CStdStr<wchar_t>(L"True")));

    pDef = ReadDefinition("<Property Name=\"P\" Type=\"int32\"/>");
    names = {{za::Variant(std::int32_t(5)), L"x"}};
    EXPECT_FALSE(pDef->GetEnumerationDisplayNames(names));
    EXPECT_EQ(names.size(), 1u);
}

TEST_F(PluginPropertyTests, HasAttributeOnlyForPresentUserInterfaceValues)
{
    auto pDef = ReadDefinition("<Property Name=\"P\" Type=\"int32\"><UserInterface Decimals=\"1\" Step=\"1\" "
                               "Fine=\"1\" SliderType=\"1\" Mid=\"1\" UIMin=\"1\" UIMax=\"1\" InfiniteValue=\"1\" "
                               "AutoUpdate=\"1\" LRMixDisplay=\"1\" MusicNoteDisplay=\"1\" BitfieldDisplay=\"1\" "
                               "ShowFeedback=\"1\" ShowDefaultWhenDefault=\"1\" Min=\"1\" Max=\"1\" Title=\"1\"/>"
                               "<Restrictions><ValueRestriction><Enumeration Type=\"int32\">"
                               "<Value DisplayName=\"One\">1</Value></Enumeration></ValueRestriction></Restrictions>"
                               "</Property>");
    const ROString* present[] = {
        &AttrNames::Decimals,     &AttrNames::Step,         &AttrNames::Fine,          &AttrNames::SliderType,
        &AttrNames::Mid,          &AttrNames::UIMin,        &AttrNames::UIMax,         &AttrNames::InfiniteValue,
        &AttrNames::AutoUpdate,   &AttrNames::LRMixDisplay, &AttrNames::MusicNoteDisplay,
        &AttrNames::BitfieldDisplay, &AttrNames::ShowFeedback, &AttrNames::ShowDefaultWhenDefault,
    };
    for (const ROString* pName : present)
        EXPECT_TRUE(pDef->HasAttribute(*pName)) << pName->c_str();
    const ROString* never[] = {
        &AttrNames::Align,  &AttrNames::Transition, &AttrNames::Default,  &AttrNames::Enable,
        &AttrNames::FontSize, &AttrNames::Limit,    &AttrNames::Min,      &AttrNames::Max,
        &AttrNames::Options, &AttrNames::ShowLink,  &AttrNames::ShowModifier, &AttrNames::TimeDisplay,
        &AttrNames::Title,  &AttrNames::ToolTip,    &AttrNames::Width,    &AttrNames::StepClamp,
    };
    for (const ROString* pName : never)
        EXPECT_FALSE(pDef->HasAttribute(*pName)) << pName->c_str();

    auto pBare = ReadDefinition("<Property Name=\"P\"/>");
    for (const ROString* pName : present)
        EXPECT_FALSE(pBare->HasAttribute(*pName)) << pName->c_str();
}

TEST_F(PluginPropertyTests, ModeAndMeaningDisplayNames)
{
    const struct
    {
        std::uint32_t uFlags;
        const wchar_t* szMode;
        const wchar_t* szMeaning;
    } cases[] = {
        {0x0000, L"None", L"None"},
        {0x0008, L"None", L"None"},
        {0x0003, L"Additive", L"None"},
        {0x0005, L"Exclusive", L"None"},
        {0x0004 | 0x1000 | 0x2000, L"Multiplicative", L"Frequency"},
        {0x3800, L"None", L"Decibels"},
        {0x1000, L"None", L"PitchCents"},
    };
    auto pDef = ReadDefinition("<Property Name=\"P\"/>");
    for (const auto& entry : cases)
    {
        pDef->SetFlags(entry.uFlags);
        EXPECT_EQ(pDef->GetRTPCModeDisplayName(), entry.szMode) << entry.uFlags;
        EXPECT_EQ(pDef->GetDataMeaningDisplayName(), entry.szMeaning) << entry.uFlags;
    }
}
