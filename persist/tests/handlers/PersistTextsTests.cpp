#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "base/strings/GuidText.h"
#include "common/HandlerTestSupport.h"
#include "persist/handlers/PersistEnumTexts.h"
#include "persist/handlers/PlatformTexts.h"

namespace
{
GUID GuidForTexts(const wchar_t* in_szText)
{
    return StringHelp::ConvertStringToDvGuid(za::BasicStringView<wchar_t>(in_szText));
}

// Windows; two platforms built on PS5; one platform a user named "linked".
class PlatformTextsTest : public ::testing::Test
{
protected:
    PlatformTextsTest()
        : m_windows(m_project.AddPlatform(L"Windows", L"Windows")), m_left(m_project.AddPlatform(L"Left", L"PS5")),
          m_right(m_project.AddPlatform(L"Right", L"PS5")), m_namedLinked(m_project.AddPlatform(L"linked", L"Mac"))
    {
    }

    htest::ProjectScope m_project;
    const GUID m_windows;
    const GUID m_left;
    const GUID m_right;
    const GUID m_namedLinked;
};
} // namespace

TEST(PersistEnumTexts, FadeCurvesAndDuckingTargetsHaveTheirTexts)
{
    const char* shapes[] = {"FadeLog3",   "FadeLog2", "FadeLog1", "FadeInvSCurve", "FadeLinear",
                            "FadeSCurve", "FadeExp1", "FadeExp2", "FadeExp3"};
    for (std::uint32_t shape = 0; shape < 9; ++shape)
    {
        EXPECT_EQ(shape, PersistEnumTexts::FadeCurveFromText(shapes[shape]));
        EXPECT_EQ(shapes[shape], htest::Narrow(PersistEnumTexts::FadeCurveToText(shape)));
    }
    // Anything else reads as the first shape and is written back as its text.
    for (const char* unknown : {"fadescurve", "FadeSCurve ", "", "Bogus"})
        EXPECT_EQ(0u, PersistEnumTexts::FadeCurveFromText(unknown)) << unknown;
    EXPECT_EQ(0u, PersistEnumTexts::FadeCurveFromText(nullptr));
    EXPECT_EQ(L"FadeLog3", PersistEnumTexts::FadeCurveToText(9));

    EXPECT_EQ(L"Volume", PersistEnumTexts::DuckTargetPropToText(0));
    EXPECT_EQ(L"BusVolume", PersistEnumTexts::DuckTargetPropToText(5));
    EXPECT_EQ(L"Volume", PersistEnumTexts::DuckTargetPropToText(1));
    EXPECT_EQ(L"Volume", PersistEnumTexts::DuckTargetPropToText(3));
}

TEST(PersistXml, NumbersAreWrittenAndReadWithoutLocale)
{
    EXPECT_EQ(L"-6", PersistXml::NumberToText(-6.0));
    EXPECT_EQ(L"0.5", PersistXml::NumberToText(0.5));
    EXPECT_EQ(L"-96.3", PersistXml::NumberToText(-96.3));
    EXPECT_EQ(L"1E-05", PersistXml::NumberToText(0.00001));
    EXPECT_EQ(L"1E+20", PersistXml::NumberToText(1e20));

    struct Case
    {
        const char* text;
        double value;
    };
    const Case good[] = {{"0.5", 0.5},  {"-6abc", -6.0}, {"1E-05", 0.00001},
                         {".25", 0.25}, {"7.", 7.0},     {"2e3x", 2000.0}};
    for (const Case& c : good)
    {
        double value = 0.0;
        EXPECT_EQ(PersistResult::Ok, PersistXml::NumberFromText(c.text, value)) << c.text;
        EXPECT_EQ(c.value, value) << c.text;
    }
    double value = 0.0;
    EXPECT_EQ(PersistResult::Ok, PersistXml::NumberFromText("-Infinity", value));
    EXPECT_EQ(-std::numeric_limits<double>::infinity(), value);
    EXPECT_EQ(PersistResult::Ok, PersistXml::NumberFromText("nan(1)", value));
    EXPECT_TRUE(std::isnan(value));
    for (const char* bad : {"", " 1", "+1", "x1", "1e999", ",5"})
    {
        value = 3.0;
        EXPECT_EQ(PersistResult::Failed, PersistXml::NumberFromText(bad, value)) << bad;
        EXPECT_EQ(3.0, value) << bad;
    }
    EXPECT_EQ(PersistResult::Failed, PersistXml::NumberFromText(nullptr, value));
}

TEST(PersistXml, NameAttributesAreTheNamesOfTheirWideText)
{
    za::XmlReader reader("<r a=\"OutputBus\" e=\"\" u=\"Gr\xC3\xBC\xC3\x9F\xF0\x9F\x98\x80" "e\"/>",
                         za::XmlReader::XmlSource_Text);
    ASSERT_TRUE(reader.Read());
    for (const char* name : {"a", "e", "u", "missing"})
        EXPECT_EQ(ROString(PersistXml::WideAttribute(reader, name).c_str()), PersistXml::NameAttribute(reader, name))
            << name;
    EXPECT_STREQ("OutputBus", PersistXml::NameAttribute(reader, "a").c_str());
    EXPECT_STREQ("Gr\xC3\xBC\xC3\x9F\xF0\x9F\x98\x80" "e", PersistXml::NameAttribute(reader, "u").c_str());
}

TEST_F(PlatformTextsTest, ReservedTextsStandForTheSharedValueAndNamesAreLookedUp)
{
    ASSERT_NE(GUID{}, m_left);
    const GUID accented = m_project.AddPlatform(L"Pl\u00E4tform", L"Mac");
    const std::string longName(64, 'x');
    const GUID longer = m_project.AddPlatform(CStdStr<wchar_t>(64, L'x').c_str(), L"Mac");
    struct Case
    {
        const char* text;
        GUID platform;
        bool known;
    };
    const Case cases[] = {{"Linked", GUID{}, true},        {"NotApplicable", GUID{}, true}, {"", GUID{}, true},
                          {"linked", m_namedLinked, true}, {"WINDOWS", m_windows, true},    {"PS5", GUID{}, false},
                          {"PL\xC3\xA4TFORM", accented, true}, {longName.c_str(), longer, true}};
    for (const Case& c : cases)
    {
        bool bKnown = !c.known;
        EXPECT_EQ(c.platform, PlatformTexts::ParsePlatformText(c.text, bKnown)) << c.text;
        EXPECT_EQ(c.known, bKnown) << c.text;
    }
    bool bKnown = false;
    EXPECT_TRUE(PlatformTexts::ExpandReferencePlatformText("Linked", bKnown).empty());
    EXPECT_TRUE(bKnown);
    EXPECT_EQ((std::vector<GUID>{m_left, m_right}), PlatformTexts::ExpandReferencePlatformText("ps5", bKnown));
    EXPECT_TRUE(bKnown);
    EXPECT_TRUE(PlatformTexts::ExpandReferencePlatformText("Nowhere", bKnown).empty());
    EXPECT_FALSE(bKnown);

    EXPECT_EQ(L"Linked", PlatformTexts::PlatformToText(GUID{}, true));
    EXPECT_EQ(L"NotApplicable", PlatformTexts::PlatformToText(GUID{}, false));
    EXPECT_EQ(L"Right", PlatformTexts::PlatformToText(m_right, true));
    // A platform the project no longer has gives no text: its value is not written.
    m_project.RemovePlatform(m_right);
    EXPECT_EQ(L"", PlatformTexts::PlatformToText(m_right, true));
}

TEST_F(PlatformTextsTest, UnknownNamesGoToTheirBasePlatformOrAreDroppedAndReported)
{
    htest::LoadRecords records;
    auto object = htest::MakeThing();
    object->SetGuid(GuidForTexts(L"{0000000A-0000-0000-0000-000000000000}"));

    EXPECT_EQ((std::vector<GUID>{GUID{}}), PlatformTexts::ResolvePlatformText(object.Get(), "Linked"));
    EXPECT_EQ((std::vector<GUID>{m_left}), PlatformTexts::ResolvePlatformText(object.Get(), "left"));
    EXPECT_TRUE(records.m_baseUsed.empty() && records.m_unknown.empty());

    EXPECT_EQ((std::vector<GUID>{m_left, m_right}), PlatformTexts::ResolvePlatformText(object.Get(), "PS5"));
    EXPECT_EQ((std::vector<std::string>{"Left<-PS5", "Right<-PS5"}), records.m_baseUsed);
    EXPECT_EQ((std::vector<GUID>{object->GetGuid(), object->GetGuid()}), records.m_baseUsedObjects);

    EXPECT_TRUE(PlatformTexts::ResolvePlatformText(object.Get(), "Nowhere").empty());
    EXPECT_TRUE(PlatformTexts::ResolvePlatformText(nullptr, "Elsewhere").empty());
    EXPECT_EQ((std::vector<std::string>{"Nowhere", "Elsewhere"}), records.m_unknown);
    EXPECT_EQ((std::vector<GUID>{object->GetGuid()}), records.m_unknownObjects) << "no object, no record";
}
