#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <thread>

#include "base/data/XmlValidation.h"
#include "base/fs/NativePath.h"
#include "common/TempDir.h"

using za::XmlValidationErrorInfo;

namespace
{
const char* const kSchema = R"(<?xml version="1.0"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:element name="r">
    <xs:complexType>
      <xs:sequence>
        <xs:element name="n" type="xs:int" maxOccurs="unbounded"/>
      </xs:sequence>
    </xs:complexType>
  </xs:element>
</xs:schema>
)";

class XmlValidation : public ::testing::Test
{
protected:
    CStdStr<wchar_t> Write(const std::string& in_name, const std::string& in_text)
    {
        std::ofstream(m_dir.Sub(in_name), std::ios::binary) << in_text;
        return Path(in_name);
    }
    CStdStr<wchar_t> Path(const std::string& in_name) { return za::NativePath::FromNative(m_dir.Sub(in_name)); }

    zatest::TempDir m_dir;
};
} // namespace

TEST_F(XmlValidation, ValidFileLeavesTheRecordAlone)
{
    auto schema = Write("s.xsd", kSchema);
    auto file = Write("ok.xml", "<r>\n\t<n>1</n>\n\t<n>2</n>\n</r>\n");
    XmlValidationErrorInfo info;
    EXPECT_TRUE(za::ValidateXmlFile(file, schema, info));
    EXPECT_EQ(info.errorCode, 0);
    EXPECT_TRUE(info.message.empty());
    EXPECT_TRUE(info.fileName.empty());
    // The cached schema serves the next document.
    EXPECT_TRUE(za::ValidateXmlFile(file, schema, info));
}

TEST_F(XmlValidation, DocumentBreakingTheSchemaGivesCode7WithTheViolation)
{
    auto schema = Write("s.xsd", kSchema);
    auto file = Write("bad.xml", "<r>\n\t<n>1</n>\n\t<n>x</n>\n</r>\n");
    XmlValidationErrorInfo info;
    EXPECT_FALSE(za::ValidateXmlFile(file, schema, info));
    EXPECT_EQ(info.errorCode, 7);
    EXPECT_EQ(info.line, 3);
    EXPECT_NE(info.message.find(L"'x'"), std::wstring::npos) << za::WideToUtf8(info.message);
    EXPECT_TRUE(info.fileName.empty());
}

TEST_F(XmlValidation, UnreadableFileGivesCode5AndKeepsTheMessage)
{
    auto schema = Write("s.xsd", kSchema);
    for (const char* name : {"missing.xml", "broken.xml"})
    {
        Write("broken.xml", "<r><n>1</r>");
        XmlValidationErrorInfo info;
        info.message = L"earlier";
        info.line = 42;
        EXPECT_FALSE(za::ValidateXmlFile(Path(name), schema, info));
        EXPECT_EQ(info.errorCode, 5);
        EXPECT_EQ(info.fileName, Path(name));
        EXPECT_EQ(info.message, L"earlier");
        EXPECT_EQ(info.line, 42);
    }
}

TEST_F(XmlValidation, SchemaFailuresAreRememberedPerPathText)
{
    auto file = Write("ok.xml", "<r><n>1</n></r>");
    CStdStr<wchar_t> missing = Path("missing.xsd");
    XmlValidationErrorInfo first;
    EXPECT_FALSE(za::ValidateXmlFile(file, missing, first));
    EXPECT_EQ(first.errorCode, 1);
    XmlValidationErrorInfo second;
    EXPECT_FALSE(za::ValidateXmlFile(file, missing, second));
    EXPECT_EQ(second.errorCode, 3);

    // The same file written with other separators is another entry of the cache.
    CStdStr<wchar_t> otherSpelling = missing;
    std::replace(otherSpelling.begin(), otherSpelling.end(), L'\\', L'/');
    XmlValidationErrorInfo third;
    EXPECT_FALSE(za::ValidateXmlFile(file, otherSpelling, third));
    EXPECT_EQ(third.errorCode, 1);

    // Writing the schema now changes nothing: a path is tried once.
    Write("missing.xsd", kSchema);
    XmlValidationErrorInfo fourth;
    EXPECT_FALSE(za::ValidateXmlFile(file, missing, fourth));
    EXPECT_EQ(fourth.errorCode, 3);
}

TEST_F(XmlValidation, WellFormedNonSchemaGivesCode3)
{
    auto file = Write("ok.xml", "<r><n>1</n></r>");
    auto notSchema = Write("plain.xsd", "<notASchema/>");
    XmlValidationErrorInfo info;
    EXPECT_FALSE(za::ValidateXmlFile(file, notSchema, info));
    EXPECT_EQ(info.errorCode, 3);
    EXPECT_FALSE(info.message.empty());
}

// The document is parsed with network access off and no entity substitution: a validated
// file cannot make the validator read other files.
TEST_F(XmlValidation, ExternalEntitiesAreNotExpanded)
{
    auto schema = Write("s.xsd", kSchema);
    Write("num.txt", "7");
    auto file = Write("ent.xml", "<?xml version=\"1.0\"?>\n<!DOCTYPE r [<!ENTITY e SYSTEM \"num.txt\">]>\n"
                                 "<r><n>&e;</n></r>\n");
    XmlValidationErrorInfo info;
    EXPECT_FALSE(za::ValidateXmlFile(file, schema, info));
    EXPECT_EQ(info.errorCode, 7);
}

// Validation may run on any one thread, not only the one that loaded the library: the
// violation it reports must be its own.
TEST_F(XmlValidation, ViolationIsReportedOnAnyThread)
{
    auto schema = Write("s.xsd", kSchema);
    auto file = Write("bad.xml", "<r>\n\t<n>1</n>\n\t<n>y</n>\n</r>\n");
    XmlValidationErrorInfo info;
    std::thread worker([&]() { EXPECT_FALSE(za::ValidateXmlFile(file, schema, info)); });
    worker.join();
    EXPECT_EQ(info.errorCode, 7);
    EXPECT_EQ(info.line, 3);
    EXPECT_NE(info.message.find(L"'y'"), std::wstring::npos) << za::WideToUtf8(info.message);
}
