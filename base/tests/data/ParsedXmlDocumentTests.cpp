#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <libxml/globals.h>
#include <libxml/xmlerror.h>
#include <string>
#include <vector>

#include "base/data/ParsedXmlDocument.h"
#include "base/data/XmlReader.h"
#include "base/strings/Utf8.h"
#include "common/TempDir.h"
#include "common/TestFiles.h"

using za::ParsedXmlDocument;
using za::XmlReader;

namespace
{
// Every error libxml2 reports on this thread goes into the log, where the reading put it.
class ErrorCapture
{
public:
    explicit ErrorCapture(std::string& io_log) : m_saved(xmlStructuredError), m_pSavedContext(xmlStructuredErrorContext)
    {
        xmlSetStructuredErrorFunc(&io_log, &ErrorCapture::OnError);
    }
    ~ErrorCapture() { xmlSetStructuredErrorFunc(m_pSavedContext, m_saved); }

private:
    static void OnError(void* in_pLog, xmlErrorPtr in_pError)
    {
        *static_cast<std::string*>(in_pLog) += "{error " + std::to_string(in_pError->code) + " at " +
                                               std::to_string(in_pError->line) + ":" + std::to_string(in_pError->int2) +
                                               " " + (in_pError->message ? in_pError->message : "-") + "}";
    }
    xmlStructuredErrorFunc m_saved;
    void* m_pSavedContext;
};

// Names found without namespaces, answered from the record.
const char* const kPlainNames[] = {"a", "b", "e", "lang", "x", ":a", ""};
// Names found through namespaces, answered by a live reader.
const char* const kPrefixedNames[] = {"xmlns", "p:a", "p:x", "xml:lang", "a:"};

void LookUp(XmlReader& io_reader, const char* in_szName, std::string& io_log)
{
    const char* szValue = nullptr;
    if (io_reader.GetAttributeUtf8(in_szName, szValue))
        io_log += std::string(" ") + in_szName + "=" + szValue;
}

// What a caller can see of the node the reader stands on.
void Describe(XmlReader& io_reader, std::string& io_log)
{
    io_log += "[" + std::to_string(io_reader.GetNodeType()) + " " + io_reader.GetLocalNameUtf8() + "=" +
              io_reader.GetValueUtf8() + (io_reader.IsEmptyElement() ? " empty" : "") +
              (io_reader.IsEof() ? " eof" : "") + " @" + std::to_string(io_reader.GetLineNumber()) + ":" +
              std::to_string(io_reader.GetColumnNumber());
    for (const char* szName : kPlainNames)
        LookUp(io_reader, szName, io_log);
    io_log += "]\n";
}

using Program = std::function<void(XmlReader&, std::string&)>;

// Calls in_act on the in_which-th element met (counting from 1), describing every node.
Program AtElement(int in_which, std::function<void(XmlReader&, std::string&)> in_act)
{
    return [in_which, in_act](XmlReader& io_reader, std::string& io_log) {
        int count = 0;
        for (int guard = 0; guard < 100000 && io_reader.Read(); ++guard)
        {
            Describe(io_reader, io_log);
            if (io_reader.GetNodeType() == za::XmlNode_Element && ++count == in_which)
            {
                in_act(io_reader, io_log);
                Describe(io_reader, io_log);
            }
        }
        Describe(io_reader, io_log);
    };
}

const std::vector<std::pair<const char*, Program>>& Programs()
{
    static const std::vector<std::pair<const char*, Program>> s_programs = {
        {"walk past the end",
         [](XmlReader& io_reader, std::string& io_log) {
             Describe(io_reader, io_log);
             while (io_reader.Read())
                 Describe(io_reader, io_log);
             for (int i = 0; i < 3; ++i)
             {
                 io_log += io_reader.Read() ? "more" : "none";
                 Describe(io_reader, io_log);
             }
         }},
        {"skip every other element",
         [](XmlReader& io_reader, std::string& io_log) {
             io_log += std::to_string(io_reader.MoveToContent());
             int elements = 0;
             for (int guard = 0; guard < 100000 && !io_reader.IsEof(); ++guard)
             {
                 Describe(io_reader, io_log);
                 if (io_reader.GetNodeType() == za::XmlNode_Element && elements++ % 2 == 1)
                     io_log += "skip" + std::to_string(io_reader.Skip());
                 else
                     io_log += io_reader.Read() ? "read" : "end";
                 io_log += std::to_string(io_reader.MoveToContent());
             }
             Describe(io_reader, io_log);
         }},
        {"element texts",
         [](XmlReader& io_reader, std::string& io_log) {
             for (int guard = 0; guard < 100000 && io_reader.Read(); ++guard)
             {
                 const std::optional<const char*> text = io_reader.ReadElementTextUtf8();
                 io_log += !text ? "(none)" : *text ? *text : "(null)";
                 Describe(io_reader, io_log);
                 if (text)
                     io_reader.EndElementText(*text);
             }
         }},
        {"element strings",
         [](XmlReader& io_reader, std::string& io_log) {
             for (int guard = 0; guard < 100000 && io_reader.Read(); ++guard)
             {
                 io_log += "<" + za::WideToUtf8(io_reader.ReadElementString().c_str()) + ">";
                 Describe(io_reader, io_log);
             }
         }},
        {"inner markup of the first element",
         AtElement(1, [](XmlReader& io_reader, std::string& io_log) {
             const za::XmlOwnedText text = io_reader.ReadInnerXmlUtf8();
             io_log += text ? text.get() : "(null)";
         })},
        {"outer markup of the second element",
         AtElement(2, [](XmlReader& io_reader, std::string& io_log) {
             const za::XmlOwnedText text = io_reader.ReadOuterXmlUtf8();
             io_log += text ? text.get() : "(null)";
         })},
        {"wide inner markup of the second element",
         AtElement(2, [](XmlReader& io_reader, std::string& io_log) {
             CStdStr<wchar_t> text;
             io_log += std::to_string(io_reader.ReadInnerXml(text)) + std::string(za::WideToUtf8(text.c_str()));
         })},
        {"wide outer markup of the first element",
         AtElement(1, [](XmlReader& io_reader, std::string& io_log) {
             CStdStr<wchar_t> text;
             io_log += std::to_string(io_reader.ReadOuterXml(text)) + std::string(za::WideToUtf8(text.c_str()));
         })},
        {"wide attribute look-ups",
         [](XmlReader& io_reader, std::string& io_log) {
             while (io_reader.Read())
                 io_log += std::string(za::WideToUtf8(io_reader.GetAttribute(L"a").c_str())) + "|" +
                           std::string(za::WideToUtf8(io_reader.GetAttribute(L"b").c_str())) + ";";
         }},
        {"prefixed look-ups from the third node on",
         [](XmlReader& io_reader, std::string& io_log) {
             for (int node = 0; io_reader.Read(); ++node)
             {
                 Describe(io_reader, io_log);
                 for (const char* szName : kPrefixedNames)
                     if (node >= 2)
                         LookUp(io_reader, szName, io_log);
             }
             Describe(io_reader, io_log);
         }},
    };
    return s_programs;
}

// Many nodes over many parser chunks, with text of several bytes per character and CRLF line
// ends, and an error near the end when asked.
std::string LargeDocument(bool in_bBroken)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<r a=\"top\">\r\n";
    for (int i = 0; i < 700; ++i)
    {
        text += "  <item a=\"" + std::to_string(i) + "\" b=\"\xC3\xA9t\xC3\xA9 &amp; \xE2\x82\xAC\">";
        text += i % 3 == 0 ? "<c/>" : "text \xF0\x9F\x8E\xB5 " + std::to_string(i * 7);
        text += "</item>\r\n";
        if (i % 50 == 0)
            text += "  <!-- note " + std::to_string(i) + " --><![CDATA[raw <" + std::to_string(i) + ">]]>\r\n";
    }
    text += in_bBroken ? "  <item></wrong>\r\n</r>\r\n" : "</r>\r\n";
    return text;
}

std::string Utf16Document()
{
    const std::string ascii = "<?xml version=\"1.0\" encoding=\"UTF-16\"?><r a=\"x\"><c>t</c></r>";
    std::string bytes = "\xFF\xFE";
    for (char ch : ascii)
        bytes += std::string{ch, '\0'};
    return bytes;
}

struct Document
{
    const char* name;
    std::string bytes;
};

const std::vector<Document>& Documents()
{
    static const std::vector<Document> s_documents = {
        {"elements and attributes", "<?xml version=\"1.0\"?>\n<r a=\"1\" b='x&amp;y'>\n  <c/>\n  <d e=\"\">text</d>\n"
                                    "  <d></d>\n</r>\n"},
        {"namespaces", "<r xmlns=\"urn:d\" xmlns:p=\"urn:p\" p:a=\"pa\" a=\"plain\" xml:lang=\"en\">"
                       "<p:c p:x=\"1\" x=\"2\"/><c xmlns=\"\" a=\"3\"/></r>"},
        {"text, CDATA, comments, instructions", "<?xml version=\"1.0\"?>\n<!-- c -->\n<?pi data?>\n<r>\n\t<![CDATA[ <x> ]]>"
                                                "\n\t<!-- in -->\n\tt &lt; u &#233;\n<?inner?></r>\n<!-- after -->\n"},
        {"declared entities", "<!DOCTYPE r [<!ENTITY e \"ent\"><!ENTITY x SYSTEM \"other.xml\">]>\n"
                              "<r a=\"&e;\" b=\"1&e;2\">x&e;y&amp;&x;<c>&e;</c></r>"},
        {"preserved white space", "<r xml:space=\"preserve\">\n  <a> </a>\n  <b>\n</b>\n</r>"},
        {"mismatched end", "<r><a>t</b></r>"},
        {"truncated", "<r a=\"1\"><a>text"},
        {"undefined entity", "<r>&nope;<a/></r>"},
        {"not XML", "plain text"},
        {"empty file", ""},
        {"UTF-16", Utf16Document()},
        {"large", LargeDocument(false)},
        {"large and broken", LargeDocument(true)},
    };
    return s_documents;
}

std::string RunLog(std::unique_ptr<XmlReader> in_pReader, const Program& in_program, std::string& io_log)
{
    in_program(*in_pReader, io_log);
    in_pReader.reset();
    return io_log;
}
} // namespace

TEST(ParsedXmlDocument, ReplaysWhatTheLiveReaderGives)
{
    zatest::TempDir dir;
    // Every other parse reuses the memory of the document replayed before it, whichever it was.
    std::unique_ptr<ParsedXmlDocument> pSpent;
    bool bReuse = false;
    for (const Document& document : Documents())
    {
        const std::string path = dir.Sub("doc.xml");
        zatest::WriteAll(path, document.bytes);
        for (const auto& [programName, program] : Programs())
        {
            SCOPED_TRACE(std::string(document.name) + ", " + programName);
            std::string live;
            std::string replayed;
            {
                const ErrorCapture capture(live);
                RunLog(std::make_unique<XmlReader>(XmlReader::NativeFileName{path}), program, live);
            }
            std::unique_ptr<ParsedXmlDocument> pParsed;
            {
                // Parsed where errors are not watched, as on a worker thread: they come out in the reading.
                std::string elsewhere;
                const ErrorCapture capture(elsewhere);
                pParsed = ParsedXmlDocument::FromFile(path, bReuse ? std::move(pSpent) : nullptr);
                EXPECT_EQ(elsewhere, "");
            }
            ASSERT_NE(pParsed, nullptr);
            EXPECT_TRUE(pParsed->IsUnchangedOnDisk());
            {
                const ErrorCapture capture(replayed);
                auto pReader = std::make_unique<XmlReader>(std::move(pParsed));
                program(*pReader, replayed);
                pSpent = XmlReader::Finish(std::move(pReader));
            }
            EXPECT_EQ(replayed, live);
            EXPECT_NE(pSpent, nullptr);
            bReuse = !bReuse;
        }
    }
}

TEST(ParsedXmlDocument, MissingFileIsLeftToTheLiveReader)
{
    zatest::TempDir dir;
    const std::string path = dir.Sub("missing.xml");
    EXPECT_EQ(ParsedXmlDocument::FromFile(path), nullptr);
    for (const auto& [programName, program] : Programs())
    {
        SCOPED_TRACE(programName);
        std::string live;
        std::string none;
        RunLog(std::make_unique<XmlReader>(XmlReader::NativeFileName{path}), program, live);
        RunLog(std::make_unique<XmlReader>(std::unique_ptr<ParsedXmlDocument>()), program, none);
        EXPECT_EQ(none, live);
    }
}

TEST(ParsedXmlDocument, ChangedFileIsNoticed)
{
    zatest::TempDir dir;
    const std::string path = dir.Sub("doc.xml");
    zatest::WriteAll(path, "<r/>");
    const std::unique_ptr<ParsedXmlDocument> pParsed = ParsedXmlDocument::FromFile(path);
    ASSERT_NE(pParsed, nullptr);
    EXPECT_TRUE(pParsed->IsUnchangedOnDisk());
    zatest::WriteAll(path, "<r a=\"longer\"/>");
    EXPECT_FALSE(pParsed->IsUnchangedOnDisk());
    std::filesystem::remove(path);
    EXPECT_FALSE(pParsed->IsUnchangedOnDisk());
}
