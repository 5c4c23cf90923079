#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/data/XmlReader.h"
#include "base/data/XmlTextWriterLite.h"
#include "base/fs/NativePath.h"
#include "common/TempDir.h"
#include "common/TestFiles.h"

using zatest::ReadAll;

namespace
{
za::Path WinPath(const std::string& in_native)
{
    return za::Path(za::NativePath::FromNative(in_native));
}

uint32_t Fnv1(const std::string& in_bytes)
{
    uint32_t h = 2166136261u;
    for (unsigned char b : in_bytes)
        h = (h * 16777619u) ^ b;
    return h;
}

void WriteSample(XmlTextWriterLite& writer)
{
    writer.WriteStartDocument();
    writer.WriteStartElement("A", za::XmlElementType_Members);
    writer.WriteAttributeString("x", L"1");
    writer.WriteStartElement(CStdStr<wchar_t>(L"B"), za::XmlElementType_Members);
    writer.WriteString(L"t");
    writer.WriteEndElement();
    writer.WriteStartElement("C", za::XmlElementType_List);
    writer.WriteEndElement();
    writer.WriteEndElement();
    writer.WriteEndDocument();
}

const char* const kSample = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                            "<A x=\"1\">\n"
                            "\t<B>t</B>\n"
                            "\t<C/>\n"
                            "</A>\n";
} // namespace

TEST(XmlTextWriterLite, WritesTheDocumentLineByLine)
{
    XmlTextWriterLite writer;
    ASSERT_TRUE(writer.IsReady());
    EXPECT_EQ(writer.GetReadyState(), za::XmlWriteReady_Ready);
    EXPECT_EQ(writer.GetWriteState(), 5);
    WriteSample(writer);
    EXPECT_EQ(writer.GetPendingText(), kSample);
}

TEST(XmlTextWriterLite, EscapesAttributeValuesAndContent)
{
    XmlTextWriterLite writer;
    writer.WriteStartElement("e", za::XmlElementType_Members);
    writer.WriteAttributeString(CStdStr<wchar_t>(L"v"), L"a\"b<c&d\n'\r>\t");
    writer.WriteString(L"a\"b<c&d\n'>\r\t");
    writer.WriteEndElement();
    EXPECT_EQ(writer.GetPendingText(),
              "<e v=\"a&quot;b&lt;c&amp;d&#10;'&#13;&gt;&#9;\">a\"b&lt;c&amp;d\n'&gt;&#13;\t</e>\n");
}

TEST(XmlTextWriterLite, NamesCDataRawAndNonAsciiText)
{
    XmlTextWriterLite writer;
    writer.WriteStartElement(CStdStr<wchar_t>(L"n\u00e9"), za::XmlElementType_Members);
    writer.WriteStartElement("in", za::XmlElementType_Members);
    writer.WriteCData(L"<&>");
    writer.WriteEndElement();
    writer.WriteStartElement("raw", za::XmlElementType_Members);
    writer.WriteRaw(L"<x/>");
    writer.WriteEndElement();
    writer.WriteStartElement("t", za::XmlElementType_Members);
    const wchar_t pair[] = {L'\u20ac', 0xD83D, 0xDE00, 0};
    writer.WriteString(pair);
    writer.WriteEndElement();
    writer.WriteEndElement();
    EXPECT_EQ(writer.GetPendingText(), "<n\xc3\xa9>\n"
                                       "\t<in><![CDATA[<&>]]></in>\n"
                                       "\t<raw><x/></raw>\n"
                                       "\t<t>\xe2\x82\xac\xf0\x9f\x98\x80</t>\n"
                                       "</n\xc3\xa9>\n");
}

TEST(XmlTextWriterLite, AppendCopiesAnotherWritersText)
{
    XmlTextWriterLite part;
    part.WriteStartElement("P", za::XmlElementType_Members);
    part.WriteEndElement();
    XmlTextWriterLite whole;
    whole.WriteStartElement("W", za::XmlElementType_Members);
    EXPECT_TRUE(whole.Append(&part));
    whole.WriteEndElement();
    EXPECT_EQ(whole.GetPendingText(), "<W>\t<P/>\n</W>\n");
}

// Characters XML 1.0 cannot hold would make the reader refuse the document later: the writer
// never writes them raw, and "]]>" never ends a CDATA section early.
TEST(XmlTextWriterLite, WhatIsWrittenReadsBack)
{
    const wchar_t controls[] = {L'a', 0x01, L'\t', 0x1F, L'b', 0xFFFE, L'c', 0x0B, L'\r', L'\n', L'd', 0};
    const std::wstring expected = {L'a', 0xFFFD, L'\t', 0xFFFD, L'b', 0xFFFD, L'c', 0xFFFD, L'\r', L'\n', L'd'};
    // TAB, CR and LF survive attribute-value normalisation and end-of-line handling.
    const std::wstring& expectedAttribute = expected;
    XmlTextWriterLite writer;
    writer.WriteStartDocument();
    writer.WriteStartElement("r", za::XmlElementType_Members);
    writer.WriteAttributeString("v", controls);
    writer.WriteStartElement("text", za::XmlElementType_Members);
    writer.WriteString(controls);
    writer.WriteEndElement();
    writer.WriteStartElement("cdata", za::XmlElementType_Members);
    writer.WriteCData(L"x]]>y]]]>z");
    writer.WriteEndElement();
    writer.WriteStartElement("cdata2", za::XmlElementType_Members);
    writer.WriteCData(controls);
    writer.WriteEndElement();
    writer.WriteEndElement();

    std::string text(writer.GetPendingText());
    za::XmlReader reader(text.c_str(), za::XmlReader::XmlSource_Text);
    ASSERT_TRUE(reader.Read());
    ASSERT_EQ(reader.MoveToContent(), 1);
    EXPECT_EQ(std::wstring(reader.GetAttribute(L"v")), expectedAttribute);
    ASSERT_TRUE(reader.Read());
    ASSERT_EQ(reader.MoveToContent(), 1);
    EXPECT_EQ(std::wstring(reader.ReadElementString()), expected);
    ASSERT_EQ(reader.MoveToContent(), 1);
    EXPECT_EQ(std::wstring(reader.ReadElementString()), L"x]]>y]]]>z");
    ASSERT_EQ(reader.MoveToContent(), 1);
    EXPECT_EQ(std::wstring(reader.ReadElementString()), expected);
    EXPECT_EQ(reader.MoveToContent(), 15);
    EXPECT_FALSE(reader.Read());
    EXPECT_TRUE(reader.IsEof());
}

TEST(XmlTextWriterLite, LargeFileMatchesMemoryAndIsHashed)
{
    zatest::TempDir dir;
    const std::string native = dir.Sub("sub/deeper/big.xml");
    XmlTextWriterLite memory;
    DV::FNVHash<DV::Hash32> hash(2166136261u);
    {
        XmlTextWriterLite file(WinPath(native));
        ASSERT_TRUE(file.IsReady());
        file.SetHash(&hash);
        for (XmlTextWriterLite* w : {&memory, &file})
        {
            w->WriteStartDocument();
            w->WriteStartElement("Root", za::XmlElementType_List);
            for (int i = 0; i < 20000; ++i)
            {
                w->WriteStartElement("Item", za::XmlElementType_Members);
                w->WriteAttributeString("id", std::to_wstring(i));
                w->WriteString(L"some text & more");
                w->WriteEndElement();
            }
            w->WriteEndElement();
            w->WriteEndDocument();
        }
    }
    std::string bytes = ReadAll(native);
    EXPECT_GT(bytes.size(), 240u * 1024u);
    EXPECT_EQ(bytes, memory.GetPendingText());
    EXPECT_EQ(bytes.back(), '\n');
    EXPECT_EQ(hash.Get(), Fnv1(bytes));
}

TEST(XmlTextWriterLite, FileReplacesTheOldOneOnlyWhenComplete)
{
    zatest::TempDir dir;
    const std::string native = dir.Sub("doc.xml");
    std::ofstream(native, std::ios::binary) << "old";
    std::filesystem::permissions(native, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    {
        XmlTextWriterLite writer(WinPath(native));
        ASSERT_TRUE(writer.IsReady());
        EXPECT_FALSE(writer.SetFilePath(WinPath(dir.Sub("other.xml"))));
        WriteSample(writer);
        EXPECT_EQ(ReadAll(native), "old");
    }
    EXPECT_EQ(ReadAll(native), kSample);
    EXPECT_EQ(std::filesystem::status(native).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_FALSE(std::filesystem::exists(dir.Sub("other.xml")));
    size_t entries = 0;
    for (auto& entry : std::filesystem::directory_iterator(dir.Native()))
    {
        (void)entry;
        ++entries;
    }
    EXPECT_EQ(entries, 1u);
}

TEST(XmlTextWriterLite, FileThatCannotBeCreatedLeavesTheWriterNotReady)
{
    zatest::TempDir dir;
    std::ofstream(dir.Sub("plain"), std::ios::binary) << "x";
    XmlTextWriterLite writer(WinPath(dir.Sub("plain/doc.xml")));
    EXPECT_FALSE(writer.IsReady());
    EXPECT_EQ(writer.GetReadyState(), za::XmlWriteReady_NoOutput);

    XmlTextWriterLite memory(za::Path{});
    EXPECT_TRUE(memory.IsReady());
    EXPECT_FALSE(memory.SetFilePath(za::Path{}));
}

TEST(XmlTextWriterLite, ExplicitCommitReportsTheResultAndDiscardKeepsTheTarget)
{
    zatest::TempDir dir;
    const std::string native = dir.Sub("doc.xml");
    std::ofstream(native, std::ios::binary) << "old";
    {
        XmlTextWriterLite writer(WinPath(native));
        WriteSample(writer);
        writer.Discard();
        EXPECT_FALSE(writer.Commit());
    }
    EXPECT_EQ(ReadAll(native), "old");
    {
        XmlTextWriterLite writer(WinPath(native));
        WriteSample(writer);
        EXPECT_TRUE(writer.Commit());
        EXPECT_EQ(ReadAll(native), kSample);
        // Nothing more reaches the file, not even at destruction.
        writer.WriteStartElement("Late", za::XmlElementType_Members);
        writer.WriteEndElement();
    }
    EXPECT_EQ(ReadAll(native), kSample);
    EXPECT_FALSE(XmlTextWriterLite().Commit());
    size_t entries = 0;
    for (auto& entry : std::filesystem::directory_iterator(dir.Native()))
    {
        (void)entry;
        ++entries;
    }
    EXPECT_EQ(entries, 1u);
}
