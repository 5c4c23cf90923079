#include <gtest/gtest.h>

#include <string>

#include "common/ListTestDoubles.h"
#include "common/PersistTestDoubles.h"

namespace
{
using PropertyListTest = ltest::ListHandlersTest;

constexpr std::uint32_t kLinkable = 0x20;

za::Variant RealValue(double in_value)
{
    return za::Variant(in_value);
}

// The stored value of the name on the platform, as text; "-" when none.
std::string StoredText(ltest::ListThing& in_thing, const char* in_szName, const GUID& in_platform = GUID{})
{
    const auto itName = in_thing.m_values.find(ROString(in_szName));
    if (itName == in_thing.m_values.end() || itName->second.count(in_platform) == 0)
        return "-";
    za::Variant value = itName->second.at(in_platform);
    const std::string type = std::to_string(static_cast<int>(value.m_vt));
    za::VariantChangeType(value, za::VT_BSTR);
    return type + ":" + htest::Narrow(value.m_value.text ? value.m_value.text : L"");
}
} // namespace

TEST_F(PropertyListTest, PropertiesAreWrittenInByteOrderInTheirSingleOrListForm)
{
    auto thing = ltest::MakeListThing();
    thing->SetName(L"T");
    thing->SetGuid(ltest::kListThingGuid);
    thing->Declare("Vol", za::VT_I2, 0);
    thing->Declare("Pitch", za::VT_R8, kLinkable);
    thing->Declare("Lpf", za::VT_R4, kLinkable);
    thing->Declare("Solo", za::VT_BOOL, 0);
    thing->Declare("VolX", za::VT_R8, 0);
    thing->m_values[ROString("Vol")][GUID{}].SetInt16(1);
    thing->m_values[ROString("Pitch")][GUID{}] = RealValue(-3);
    thing->m_values[ROString("Pitch")][m_windows] = RealValue(-6.5);
    // A platform the project no longer has loses its value.
    thing->m_values[ROString("Pitch")][GUID{0x1234, 1, 2, {3}}] = RealValue(7);
    thing->m_values[ROString("Lpf")][GUID{}].SetFloat(0.5f);
    thing->m_values[ROString("Solo")][m_left].SetBool(true);
    thing->m_values[ROString("VolX")][GUID{}] = RealValue(1E+20);
    // Undeclared: the type of the stored value, the list form.
    thing->m_values[ROString("vol")][GUID{}] = za::Variant(L"a<b");

    EXPECT_EQ("<Thing Name=\"T\" ID=\"{11111111-2222-3333-4444-555555555555}\">\n"
              "\t<PropertyList>\n"
              "\t\t<Property Name=\"Lpf\" Type=\"Real32\">\n"
              "\t\t\t<ValueList>\n"
              "\t\t\t\t<Value>0.5</Value>\n"
              "\t\t\t</ValueList>\n"
              "\t\t</Property>\n"
              "\t\t<Property Name=\"Pitch\" Type=\"Real64\">\n"
              "\t\t\t<ValueList>\n"
              "\t\t\t\t<Value>-3</Value>\n"
              "\t\t\t\t<Value Platform=\"Windows\">-6.5</Value>\n"
              "\t\t\t</ValueList>\n"
              "\t\t</Property>\n"
              "\t\t<Property Name=\"Solo\" Type=\"bool\">\n"
              "\t\t\t<ValueList>\n"
              "\t\t\t\t<Value Platform=\"Left\">True</Value>\n"
              "\t\t\t</ValueList>\n"
              "\t\t</Property>\n"
              "\t\t<Property Name=\"Vol\" Type=\"int16\" Value=\"1\"/>\n"
              "\t\t<Property Name=\"VolX\" Type=\"Real64\" Value=\"1E+20\"/>\n"
              "\t\t<Property Name=\"vol\" Type=\"string\">\n"
              "\t\t\t<ValueList>\n"
              "\t\t\t\t<Value>a&lt;b</Value>\n"
              "\t\t\t</ValueList>\n"
              "\t\t</Property>\n"
              "\t</PropertyList>\n"
              "</Thing>\n",
              SaveThing(thing.Get()));

    // Nothing stored: no element at all.
    auto empty = ltest::MakeListThing();
    empty->SetName(L"E");
    empty->SetGuid(ltest::kListThingGuid);
    EXPECT_EQ("<Thing Name=\"E\" ID=\"{11111111-2222-3333-4444-555555555555}\"/>\n", SaveThing(empty.Get()));
}

TEST_F(PropertyListTest, RealsAndBooleansPrintWithoutLocaleAndReadBackInAnyForm)
{
    struct Case
    {
        za::VariantType type;
        double value;
        const char* text;
    };
    const Case cases[] = {{za::VT_R4, 0.5, "0.5"},     {za::VT_R4, -96.3, "-96.3"}, {za::VT_R8, -96.3, "-96.3"},
                          {za::VT_R8, 1E-05, "1E-05"}, {za::VT_R8, 1E+20, "1E+20"}, {za::VT_R4, 1E-05, "1E-05"}};
    for (const Case& c : cases)
    {
        auto thing = ltest::MakeListThing();
        thing->Declare("R", c.type, 0);
        za::Variant value(c.value);
        za::VariantChangeType(value, c.type);
        thing->m_values[ROString("R")][GUID{}] = value;
        const std::string text = SaveThing(thing.Get());
        EXPECT_NE(std::string::npos, text.find(std::string("Value=\"") + c.text + "\"")) << text;
        // What is printed reads back to the same text.
        auto loaded = ltest::MakeListThing();
        ASSERT_EQ(PersistResult::Ok, LoadThing(loaded.Get(), text.substr(text.find("<PropertyList>"))
                                                                 .substr(0, text.find("</PropertyList>") -
                                                                                text.find("<PropertyList>") + 15)));
        EXPECT_EQ(std::to_string(c.type) + ":" + c.text, StoredText(*loaded, "R"));
    }

    auto thing = ltest::MakeListThing();
    ASSERT_EQ(PersistResult::Ok,
              LoadThing(thing.Get(), "<PropertyList>"
                                     "<Property Name=\"A\" Type=\"bool\" Value=\"TRUE\"/>"
                                     "<Property Name=\"B\" Type=\"BOOL\" Value=\"0\"/>"
                                     "<Property Name=\"C\" Type=\"bool\"><ValueList><Value>1</Value>"
                                     "<Value Platform=\"Windows\">false</Value></ValueList></Property>"
                                     "</PropertyList>"));
    EXPECT_EQ("11:True", StoredText(*thing, "A"));
    EXPECT_EQ("11:False", StoredText(*thing, "B"));
    EXPECT_EQ("11:True", StoredText(*thing, "C"));
    EXPECT_EQ("11:False", StoredText(*thing, "C", m_windows));
    // Loaded values are set in the converting state.
    for (std::uint32_t state : thing->m_stateAtSet)
        EXPECT_NE(0u, state & IPropertySet::State_ConvertTypes);
}

TEST_F(PropertyListTest, TypeTextsLoadInAnyCaseAndUnknownOnesFail)
{
    struct Case
    {
        const char* type;
        const char* value;
        const char* stored; // "" for a failure
    };
    const Case cases[] = {{"int16", "-7", "2:-7"},
                          {"INT32", "-70000", "3:-70000"},
                          {"Int64", "-5000000000", "20:-5000000000"},
                          {"uint16", "7", "18:7"},
                          {"UINT32", "4000000000", "19:4000000000"},
                          {"Uint64", "18000000000000000000", "21:18000000000000000000"},
                          {"real32", "0.25", "4:0.25"},
                          {"REAL64", "-6.5", "5:-6.5"},
                          {"String", "x y", "8:x y"},
                          {"bool", "True", "11:True"},
                          {"Real", "1", ""},
                          {"int8", "1", ""},
                          {"Real 64", "1", ""}};
    for (const Case& c : cases)
    {
        auto thing = ltest::MakeListThing();
        int errors = 0;
        const PersistResult result =
            LoadThing(thing.Get(),
                      std::string("<PropertyList>\n<Property Name=\"P\" Type=\"") + c.type + "\" Value=\"" + c.value +
                          "\"/><Property Name=\"Q\" Type=\"int32\" Value=\"2\"/></PropertyList>",
                      &errors);
        if (*c.stored)
        {
            EXPECT_EQ(PersistResult::Ok, result) << c.type;
            EXPECT_EQ(c.stored, StoredText(*thing, "P")) << c.type;
            EXPECT_EQ("3:2", StoredText(*thing, "Q")) << c.type;
        }
        else
        {
            EXPECT_EQ(PersistResult::XmlError, result) << c.type;
            EXPECT_EQ(1, errors) << c.type;
        }
    }
    // No name, a value without a type, or content the element cannot hold is refused; a type-less property without
    // values loads its controls (a plug-in that is not installed).
    for (const char* bad : {"<Property Type=\"int16\" Value=\"1\"/>", "<Property Name=\"\" Type=\"int16\"/>",
                            "<Property Name=\"P\" Value=\"1\"/>",
                            "<Property Name=\"P\"><ValueList><Value>1</Value></ValueList></Property>",
                            "<Property Name=\"P\" Type=\"int16\"><Other/></Property>"})
    {
        auto thing = ltest::MakeListThing();
        EXPECT_EQ(PersistResult::XmlError,
                  LoadThing(thing.Get(), std::string("<PropertyList>") + bad + "</PropertyList>"))
            << bad;
    }
    auto thing = ltest::MakeListThing();
    ASSERT_EQ(PersistResult::Ok,
              LoadThing(thing.Get(), "<PropertyList><Property Name=\"Gain\"><RTPCList>"
                                     "<RTPC Name=\"\" ID=\"{AAAAAAAA-2222-3333-4444-555555555555}\"/>"
                                     "</RTPCList></Property></PropertyList>"));
    ASSERT_EQ(1u, thing->m_controls[ROString("Gain")].size());
    EXPECT_EQ("-", StoredText(*thing, "Gain"));
    const std::string saved = SaveThing(thing.Get());
    EXPECT_NE(std::string::npos, saved.find("<Property Name=\"Gain\">\n\t\t\t<RTPCList>")) << saved;
}

TEST_F(PropertyListTest, PlatformTextsPickTheLinkedValueABasePlatformsPlatformsOrNothing)
{
    auto thing = ltest::MakeListThing();
    thing->SetGuid(ltest::kListThingGuid);
    ASSERT_EQ(PersistResult::Ok,
              LoadThing(thing.Get(),
                        "<PropertyList>"
                        "<Property Name=\"A\" Type=\"int32\"><ValueList><Value Platform=\"Linked\">1</Value>"
                        "</ValueList></Property>"
                        "<Property Name=\"B\" Type=\"int32\"><ValueList><Value Platform=\"NotApplicable\">2"
                        "</Value></ValueList></Property>"
                        "<Property Name=\"C\" Type=\"int32\"><ValueList><Value Platform=\"\">3</Value>"
                        "<Value Platform=\"windows\">4</Value></ValueList></Property>"
                        "<Property Name=\"D\" Type=\"int32\"><ValueList><Value Platform=\"PS5\">5</Value>"
                        "<Value Platform=\"Nowhere\">6</Value><Value/></ValueList></Property>"
                        "</PropertyList>"));
    EXPECT_EQ("3:1", StoredText(*thing, "A"));
    EXPECT_EQ("3:2", StoredText(*thing, "B"));
    EXPECT_EQ("3:3", StoredText(*thing, "C"));
    EXPECT_EQ("3:4", StoredText(*thing, "C", m_windows));
    EXPECT_EQ("3:5", StoredText(*thing, "D", m_left));
    EXPECT_EQ("3:5", StoredText(*thing, "D", m_right));
    // An empty value text is handed over as it is (it does not convert).
    EXPECT_EQ("8:", StoredText(*thing, "D"));
    EXPECT_EQ((std::vector<std::string>{"Left<-PS5", "Right<-PS5"}), m_log.m_baseUsed);
    EXPECT_EQ(std::vector<std::string>{"Nowhere"}, m_log.m_unknown);
    EXPECT_EQ(std::vector<GUID>{ltest::kListThingGuid}, m_log.m_unknownObjects);
    EXPECT_EQ(2u, m_log.m_baseUsedObjects.size());
}

TEST_F(PropertyListTest, ModifiersAndControlsAreWrittenPerPropertyAndSkippedWhereTheyCannotBeHeld)
{
    const std::string content =
        "<PropertyList>"
        "<Property Name=\"Pitch\" Type=\"int32\" Value=\"3\"><ModifierList>"
        "<ModifierInfo><Modifier Name=\"\" ID=\"{00000000-0000-0000-0000-0000000000A1}\"/></ModifierInfo>"
        "<ModifierInfo Platform=\"Windows\"><Modifier Name=\"\" ID=\"{00000000-0000-0000-0000-0000000000A2}\"/>"
        "</ModifierInfo></ModifierList>"
        "<RTPCList><RTPC Name=\"\" ID=\"{00000000-0000-0000-0000-0000000000B1}\"/></RTPCList></Property>"
        "<Property Name=\"Mute\" Type=\"bool\" Value=\"True\"><RTPCList>"
        "<RTPC Name=\"\" ID=\"{00000000-0000-0000-0000-0000000000B2}\"/></RTPCList></Property>"
        "<Property Name=\"Z\" Type=\"int32\" Value=\"9\"/>"
        "</PropertyList>";
    auto thing = ltest::MakeListThing();
    thing->Declare("Pitch", za::VT_I4, 0x01);
    thing->Declare("Mute", za::VT_BOOL, 0);
    ASSERT_EQ(PersistResult::Ok, LoadThing(thing.Get(), content));
    const auto& modifiers = thing->m_modifiers[ROString("Pitch")];
    ASSERT_EQ(2u, modifiers.modifiers.size());
    EXPECT_EQ(m_windows, modifiers.platforms[1]);
    EXPECT_EQ(1u, thing->m_controls[ROString("Pitch")].size());
    // "Mute" takes no control: its list is dropped, and loading goes on.
    EXPECT_EQ(0u, thing->m_controls.count(ROString("Mute")));
    EXPECT_EQ("3:9", StoredText(*thing, "Z"));

    const std::string saved = SaveThing(thing.Get());
    EXPECT_NE(std::string::npos,
              saved.find("\t\t<Property Name=\"Pitch\" Type=\"int32\" Value=\"3\">\n"
                         "\t\t\t<ModifierList>\n"
                         "\t\t\t\t<ModifierInfo>\n"
                         "\t\t\t\t\t<Modifier Name=\"\" ID=\"{00000000-0000-0000-0000-0000000000A1}\"/>\n"
                         "\t\t\t\t</ModifierInfo>\n"
                         "\t\t\t\t<ModifierInfo Platform=\"Windows\">\n"
                         "\t\t\t\t\t<Modifier Name=\"\" ID=\"{00000000-0000-0000-0000-0000000000A2}\"/>\n"
                         "\t\t\t\t</ModifierInfo>\n"
                         "\t\t\t</ModifierList>\n"
                         "\t\t\t<RTPCList>\n"
                         "\t\t\t\t<RTPC Name=\"\" ID=\"{00000000-0000-0000-0000-0000000000B1}\"/>\n"
                         "\t\t\t</RTPCList>\n"
                         "\t\t</Property>\n"))
        << saved;

    // An object without those layers skips both lists whole.
    auto plain = ltest::MakeListThing();
    plain->m_bControls = false;
    plain->m_bModifiers = false;
    ASSERT_EQ(PersistResult::Ok, LoadThing(plain.Get(), content));
    EXPECT_TRUE(plain->m_modifiers.empty());
    EXPECT_TRUE(plain->m_controls.empty());
    EXPECT_EQ("3:3", StoredText(*plain, "Pitch"));
    EXPECT_EQ("3:9", StoredText(*plain, "Z"));

    // Without a handler for the modifier's element the load fails.
    m_scope.Registry().UnregisterHandler(m_scope.Registry().FindHandler(ROString("Modifier")));
    EXPECT_EQ(PersistResult::UnknownElement, LoadThing(ltest::MakeListThing().Get(), content));
}
