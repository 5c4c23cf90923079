#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "base/data/XmlReader.h"
#include "base/fs/NativePath.h"
#include "common/TempDir.h"
#include "common/TestFiles.h"

using za::XmlReader;

using zatest::WriteAll;

namespace
{
const char* const kDoc = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                         "<A k=\"v\">\n"
                         "\t<B>t</B>\n"
                         "\t<C/>\n"
                         "</A>\n";

// Every name and value the reader passes over, to compare readers.
std::string Walk(XmlReader& reader)
{
    std::string out;
    while (reader.Read())
    {
        out += std::to_string(reader.GetNodeType()) + ":" + reader.GetLocalNameUtf8() + "=" + reader.GetValueUtf8() + ";";
    }
    return out;
}
} // namespace

TEST(XmlReader, LoaderWalkOverIndentedChildren)
{
    XmlReader reader(kDoc, XmlReader::XmlSource_Text);
    EXPECT_TRUE(reader.IsEof());
    ASSERT_TRUE(reader.Read());
    EXPECT_FALSE(reader.IsEof());
    ASSERT_EQ(reader.MoveToContent(), 1);
    EXPECT_STREQ(reader.GetLocalNameUtf8(), "A");
    EXPECT_FALSE(reader.IsEmptyElement());
    ASSERT_TRUE(reader.Read());
    ASSERT_EQ(reader.MoveToContent(), 1);
    EXPECT_EQ(reader.GetLocalName(), L"B");

    std::optional<const char*> text = reader.ReadElementTextUtf8();
    ASSERT_TRUE(text.has_value());
    ASSERT_NE(*text, nullptr);
    EXPECT_STREQ(*text, "t");
    reader.EndElementText(*text);
    ASSERT_TRUE(reader.Read());

    ASSERT_EQ(reader.MoveToContent(), 1);
    EXPECT_STREQ(reader.GetLocalNameUtf8(), "C");
    text = reader.ReadElementTextUtf8();
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, nullptr);
    reader.EndElementText(*text);
    ASSERT_TRUE(reader.Read());
    EXPECT_EQ(reader.MoveToContent(), 15);
    EXPECT_STREQ(reader.GetLocalNameUtf8(), "A");
    EXPECT_FALSE(reader.Read());
    EXPECT_TRUE(reader.IsEof());
}

TEST(XmlReader, SkipLandsAfterTheElementsOwnEnd)
{
    XmlReader reader("<r><x><x><x/></x></x><after/></r>", XmlReader::XmlSource_Text);
    ASSERT_TRUE(reader.Read());
    ASSERT_TRUE(reader.Read());
    ASSERT_STREQ(reader.GetLocalNameUtf8(), "x");
    EXPECT_EQ(reader.Skip(), 1);
    EXPECT_STREQ(reader.GetLocalNameUtf8(), "after");
    // On an empty element Skip reads one node.
    EXPECT_EQ(reader.Skip(), 15);
    EXPECT_STREQ(reader.GetLocalNameUtf8(), "r");
}

TEST(XmlReader, ElementStringAndAttributes)
{
    XmlReader reader(CStdStr<wchar_t>(L"<r a=\"1\" e=\"\"><s>x<![CDATA[<y>]]>z</s><p><c/></p><q/></r>"),
                     XmlReader::XmlSource_Text);
    ASSERT_TRUE(reader.Read());
    CStdStr<wchar_t> value = L"unchanged";
    EXPECT_FALSE(reader.GetAttribute(L"missing", value));
    EXPECT_EQ(value, L"unchanged");
    const char* szValue = "unchanged";
    EXPECT_FALSE(reader.GetAttributeUtf8("missing", szValue));
    EXPECT_STREQ(szValue, "unchanged");
    EXPECT_EQ(reader.GetNodeType(), 1);
    EXPECT_STREQ(reader.GetLocalNameUtf8(), "r");
    EXPECT_EQ(reader.GetAttribute(L"a"), L"1");
    EXPECT_TRUE(reader.GetAttribute(L"e", value));
    EXPECT_EQ(value, L"");
    EXPECT_TRUE(reader.GetAttributeUtf8("a", szValue));
    EXPECT_STREQ(szValue, "1");
    EXPECT_FALSE(reader.GetAttribute(CStdStr<wchar_t>(300, L'n'), value));

    ASSERT_TRUE(reader.Read());
    EXPECT_EQ(reader.ReadElementString(), L"x<y>z");
    EXPECT_STREQ(reader.GetLocalNameUtf8(), "p");
    // An element holding a child element gives "" and the reader stays inside it.
    EXPECT_EQ(reader.ReadElementString(), L"");
    EXPECT_STREQ(reader.GetLocalNameUtf8(), "c");
    EXPECT_EQ(reader.GetNodeType(), 1);

    XmlReader other("<r><q/><t>w</t></r>", XmlReader::XmlSource_Text);
    ASSERT_TRUE(other.Read());
    ASSERT_TRUE(other.Read());
    EXPECT_EQ(other.ReadElementString(), L"");
    EXPECT_STREQ(other.GetLocalNameUtf8(), "t");
    EXPECT_EQ(other.ReadElementString(), L"w");
    EXPECT_EQ(other.GetNodeType(), 15);
}

TEST(XmlReader, NodeTypesFollowReadsAndAttributeLookups)
{
    // Preserved white space is passed over.
    XmlReader reader("<r><p xml:space=\"preserve\"> <a k=\"1\">t</a>\n</p><b/></r>", XmlReader::XmlSource_Text);
    EXPECT_EQ(Walk(reader), "1:r=;1:p=;1:a=;3:#text=t;15:a=;15:p=;1:b=;15:r=;");

    XmlReader again("<r><a k=\"1\">t</a></r>", XmlReader::XmlSource_Text);
    ASSERT_TRUE(again.Read());
    ASSERT_TRUE(again.Read());
    const char* szValue = nullptr;
    EXPECT_TRUE(again.GetAttributeUtf8("k", szValue));
    EXPECT_EQ(again.GetNodeType(), 1);
    EXPECT_FALSE(again.GetAttributeUtf8("missing", szValue));
    EXPECT_EQ(again.GetNodeType(), 1);
    ASSERT_TRUE(again.Read());
    EXPECT_EQ(again.GetNodeType(), 3);
    EXPECT_FALSE(again.GetAttributeUtf8("k", szValue));
    EXPECT_EQ(again.GetNodeType(), 3);
}

TEST(XmlReader, InnerAndOuterMarkup)
{
    XmlReader reader("<r><a k=\"1\"><b/></a><c>t</c><d/></r>", XmlReader::XmlSource_Text);
    ASSERT_TRUE(reader.Read());
    ASSERT_TRUE(reader.Read());
    za::XmlOwnedText inner = reader.ReadInnerXmlUtf8();
    ASSERT_NE(inner, nullptr);
    EXPECT_STREQ(inner.get(), "<b/>");
    EXPECT_STREQ(reader.GetLocalNameUtf8(), "c");
    CStdStr<wchar_t> outer;
    EXPECT_EQ(reader.ReadOuterXml(outer), 1);
    EXPECT_EQ(outer, L"<c>t</c>");
    EXPECT_STREQ(reader.GetLocalNameUtf8(), "d");
    za::XmlOwnedText outerUtf8 = reader.ReadOuterXmlUtf8();
    ASSERT_NE(outerUtf8, nullptr);
    EXPECT_STREQ(outerUtf8.get(), "<d/>");
    EXPECT_EQ(reader.GetNodeType(), 15);
}

TEST(XmlReader, ReaderWithoutInputBehavesAsAtTheEnd)
{
    zatest::TempDir dir;
    XmlReader reader(za::Path(za::NativePath::FromNative(dir.Sub("missing.xml"))));
    EXPECT_EQ(reader.GetNodeType(), -1);
    EXPECT_FALSE(reader.Read());
    EXPECT_TRUE(reader.IsEof());
    EXPECT_EQ(reader.MoveToContent(), -1);
    EXPECT_STREQ(reader.GetLocalNameUtf8(), "");
    EXPECT_EQ(reader.GetValue(), L"");
    EXPECT_EQ(reader.ReadElementTextUtf8(), std::nullopt);
    EXPECT_EQ(reader.ReadInnerXmlUtf8(), nullptr);
    const char* szValue = nullptr;
    EXPECT_FALSE(reader.GetAttributeUtf8("a", szValue));
}

TEST(XmlReader, BrokenDocumentEndsTheReading)
{
    XmlReader reader("<r><a></b></r>", XmlReader::XmlSource_Text);
    int reads = 0;
    while (reader.Read() && reads < 10)
        ++reads;
    EXPECT_TRUE(reader.IsEof());
    EXPECT_LT(reads, 10);
}

TEST(XmlReader, AllSourcesReadTheSame)
{
    zatest::TempDir dir;
    WriteAll(dir.Sub("doc.xml"), kDoc);
    const std::wstring winPath = za::NativePath::FromNative(dir.Sub("doc.xml"));

    XmlReader fromUtf8(kDoc, XmlReader::XmlSource_Text);
    const std::string expected = Walk(fromUtf8);
    EXPECT_FALSE(expected.empty());

    XmlReader fromWide(CStdStr<wchar_t>().AssignUtf8(kDoc), XmlReader::XmlSource_Text);
    EXPECT_EQ(Walk(fromWide), expected);
    XmlReader fromPath{za::Path(winPath)};
    EXPECT_EQ(Walk(fromPath), expected);
    XmlReader fromWidePath(CStdStr<wchar_t>(winPath), XmlReader::XmlSource_File);
    EXPECT_EQ(Walk(fromWidePath), expected);
    XmlReader fromUtf8Path(za::WideToUtf8(winPath).c_str(), XmlReader::XmlSource_File);
    EXPECT_EQ(Walk(fromUtf8Path), expected);

    char* pOwned = new char[std::strlen(kDoc) + 1];
    std::strcpy(pOwned, kDoc);
    XmlReader fromOwned(XmlReader::OwnedText(pOwned, [](const char* p) { delete[] p; }));
    EXPECT_EQ(Walk(fromOwned), expected);
}

// Project files come from other people: an entity declared in a document must never pull
// in a file from the reader's machine, and no DTD is fetched.
TEST(XmlReader, ExternalEntitiesAndDtdsAreNotLoaded)
{
    zatest::TempDir dir;
    WriteAll(dir.Sub("secret.txt"), "SECRET");
    WriteAll(dir.Sub("evil.dtd"), "<!ENTITY leak SYSTEM \"secret.txt\">");
    WriteAll(dir.Sub("entity.xml"),
              "<?xml version=\"1.0\"?>\n<!DOCTYPE r [<!ENTITY e SYSTEM \"secret.txt\">]>\n<r a=\"x\">&e;</r>\n");
    WriteAll(dir.Sub("dtd.xml"), "<?xml version=\"1.0\"?>\n<!DOCTYPE r SYSTEM \"evil.dtd\">\n<r>&leak;</r>\n");
    for (const char* name : {"entity.xml", "dtd.xml"})
    {
        XmlReader reader(za::Path(za::NativePath::FromNative(dir.Sub(name))));
        std::string seen;
        while (reader.Read())
        {
            seen += reader.GetValueUtf8();
            if (reader.GetNodeType() == 1)
            {
                za::XmlOwnedText outer = reader.ReadOuterXmlUtf8();
                if (outer)
                    seen += outer.get();
            }
        }
        EXPECT_EQ(seen.find("SECRET"), std::string::npos) << name;
    }
}
