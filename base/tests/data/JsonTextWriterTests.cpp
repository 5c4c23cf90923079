#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <rapidjson/document.h>

#include "base/data/JsonTextWriter.h"
#include "base/data/XmlTextWriterLite.h"
#include "base/fs/NativePath.h"
#include "common/TempDir.h"

using za::JsonTextWriter;

namespace
{
constexpr za::XmlElementType kMembersElement = za::XmlElementType_Members;
constexpr za::XmlElementType kListElement = za::XmlElementType_List;
constexpr za::XmlElementType kKeyedElement = za::XmlElementType_KeyedList;

std::string Text(const JsonTextWriter& in_writer)
{
    return std::string(in_writer.GetPendingText());
}

bool IsStrictJson(const std::string& in_text)
{
    rapidjson::Document document;
    document.Parse<rapidjson::kParseValidateEncodingFlag>(in_text.c_str(), in_text.size());
    return !document.HasParseError();
}
} // namespace

TEST(JsonTextWriter, ElementsBecomeObjectsAndArrays)
{
    JsonTextWriter writer;
    ASSERT_TRUE(writer.IsReady());
    EXPECT_EQ(writer.GetWriteState(), 5);
    writer.WriteStartDocument();
    writer.WriteStartElement("A", kMembersElement);
    writer.WriteAttributeString("p", L"w");
    writer.WriteStartElement(CStdStr<wchar_t>(L"L"), kListElement);
    writer.WriteStartElement("E", kMembersElement);
    writer.WriteAttributeString(CStdStr<wchar_t>(L"i"), L"12");
    writer.WriteEndElement();
    writer.WriteEndElement();
    writer.WriteEndElement();
    writer.WriteEndDocument();
    const std::string text = Text(writer);
    EXPECT_EQ(text, "{\n"
                    " \"A\": {\n"
                    "  \"p\": \"w\",\n"
                    "  \"L\": [\n"
                    "   {\n"
                    "    \"i\": \"12\"\n"
                    "   }\n"
                    "  ]\n"
                    " }\n"
                    "}");
    EXPECT_TRUE(IsStrictJson(text));
}

TEST(JsonTextWriter, EmptyElementsTextMembersAndKeyedLists)
{
    JsonTextWriter writer;
    writer.WriteStartDocument();
    writer.WriteStartElement("O", kMembersElement);
    writer.WriteEndElement();
    writer.WriteStartElement("L", kListElement);
    writer.WriteEndElement();
    writer.WriteStartElement("T", kMembersElement);
    writer.WriteString(L"x");
    writer.WriteEndElement();
    writer.WriteStartElement("M", kMembersElement);
    writer.WriteAttributeString("a", L"1");
    writer.WriteString(L"t");
    writer.WriteEndElement();
    writer.WriteStartElement("K", kKeyedElement);
    writer.WriteStartElement("X", kMembersElement);
    writer.WriteString(L"1");
    writer.WriteEndElement();
    writer.WriteStartElement("Y", kMembersElement);
    writer.WriteCData(L"2");
    writer.WriteEndElement();
    writer.WriteEndElement();
    writer.WriteEndDocument();
    const std::string text = Text(writer);
    EXPECT_EQ(text, "{\n"
                    " \"O\": {},\n"
                    " \"L\": [],\n"
                    " \"T\": \"x\",\n"
                    " \"M\": {\n"
                    "  \"a\": \"1\",\n"
                    "  \"#text\": \"t\"\n"
                    " },\n"
                    " \"K\": [\n"
                    "  {\n"
                    "   \"X\": \"1\"\n"
                    "  },\n"
                    "  {\n"
                    "   \"Y\": \"2\"\n"
                    "  }\n"
                    " ]\n"
                    "}");
    EXPECT_TRUE(IsStrictJson(text));
}

// Raw control characters and quotes in names would make the output invalid JSON.
TEST(JsonTextWriter, OutputIsValidJsonWhateverTheTextHolds)
{
    JsonTextWriter writer;
    writer.WriteStartDocument();
    writer.WriteStartElement("s", kMembersElement);
    writer.WriteString(L"\\\"\t\x01\b\f\n\r\x1f");
    writer.WriteEndElement();
    const wchar_t lone[] = {L'n', 0xD800, L'"', 0x02, 0};
    writer.WriteAttributeString(CStdStr<wchar_t>(lone), lone);
    writer.WriteEndDocument();
    const std::string text = Text(writer);
    EXPECT_EQ(text, "{\n"
                    " \"s\": \"\\\\\\\"\\t\\u0001\\b\\f\\n\\r\\u001f\",\n"
                    " \"n\xEF\xBF\xBD\\\"\\u0002\": \"n\xEF\xBF\xBD\\\"\\u0002\"\n"
                    "}");
    rapidjson::Document document;
    document.Parse<rapidjson::kParseValidateEncodingFlag>(text.c_str(), text.size());
    ASSERT_FALSE(document.HasParseError()) << text;
    EXPECT_EQ(std::string(document["s"].GetString(), document["s"].GetStringLength()), "\\\"\t\x01\b\f\n\r\x1f");
}

TEST(JsonTextWriter, RawTextAndAppend)
{
    JsonTextWriter part;
    part.WriteStartElement("p", kMembersElement);
    part.WriteString(L"v");
    part.WriteEndElement();

    JsonTextWriter writer;
    writer.WriteStartDocument();
    writer.WriteStartElement("a", kMembersElement);
    writer.WriteRaw(L"1");
    writer.WriteEndElement();
    EXPECT_TRUE(writer.Append(&part));
    writer.WriteEndDocument();
    EXPECT_EQ(Text(writer), "{\n \"a\": 1{},\n \"p\": \"v\"\n}");

    XmlTextWriterLite xml;
    xml.WriteStartElement("x", kMembersElement);
    xml.WriteEndElement();
    JsonTextWriter other;
    EXPECT_TRUE(other.Append(&xml));
    EXPECT_EQ(Text(other), "<x/>\n");
}

TEST(JsonTextWriter, FileBytesAreHashed)
{
    zatest::TempDir dir;
    const std::string native = dir.Sub("out/info.json");
    DV::FNVHash<DV::Hash32> hash(2166136261u);
    std::string inMemory;
    {
        JsonTextWriter file(za::Path(za::NativePath::FromNative(native)));
        ASSERT_TRUE(file.IsReady());
        file.SetHash(&hash);
        file.WriteStartDocument();
        file.WriteStartElement("List", kListElement);
        for (int i = 0; i < 30000; ++i)
        {
            file.WriteStartElement("Item", kMembersElement);
            file.WriteAttributeString("id", std::to_wstring(i));
            file.WriteEndElement();
        }
        file.WriteEndElement();
        file.WriteEndDocument();
    }
    std::ifstream in(native, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_GT(bytes.size(), 256u * 1024u);
    EXPECT_TRUE(IsStrictJson(bytes));
    uint32_t expected = 2166136261u;
    for (unsigned char b : bytes)
        expected = (expected * 16777619u) ^ b;
    EXPECT_EQ(hash.Get(), expected);
}
