#include "base/data/XmlTextWriterLite.h"

#include "base/strings/Utf8.h"

namespace
{
bool IsXmlChar(wchar_t ch)
{
    if (ch < 0x20)
        return ch == 0x09 || ch == 0x0A || ch == 0x0D;
    return ch != 0xFFFE && ch != 0xFFFF;
}

// libxml2 refuses a document holding such characters, raw or as references; they become
// U+FFFD so that what is written can always be read back.
void ReplaceNonXmlChars(std::wstring& io_text)
{
    for (wchar_t& ch : io_text)
        if (!IsXmlChar(ch))
            ch = 0xFFFD;
}

void ReplaceAll(std::wstring& io_text, const wchar_t* in_szFind, const wchar_t* in_szReplace)
{
    const std::wstring find(in_szFind);
    const std::wstring replace(in_szReplace);
    size_t pos = 0;
    while ((pos = io_text.find(find, pos)) != std::wstring::npos)
    {
        io_text.replace(pos, find.size(), replace);
        pos += replace.size();
    }
}

// One pass with the result of the ordered replacements: "&" first, then (attributes only) the
// quote, LF and TAB, then CR, "<" and ">": whatever is written reads back unchanged.
std::string EscapeForXml(const CStdStr<wchar_t>& in_text, bool in_bAttribute)
{
    std::wstring text;
    text.reserve(in_text.size() + 16);
    for (wchar_t ch : in_text)
    {
        switch (ch)
        {
        case L'&':
            text += L"&amp;";
            break;
        case L'<':
            text += L"&lt;";
            break;
        case L'>':
            text += L"&gt;";
            break;
        case L'"':
            text += in_bAttribute ? L"&quot;" : L"\"";
            break;
        case L'\r':
            // Parsers turn a raw CR into LF (and, in attributes, LF and TAB into spaces).
            text += L"&#13;";
            break;
        case L'\n':
            text += in_bAttribute ? L"&#10;" : L"\n";
            break;
        case L'\t':
            text += in_bAttribute ? L"&#9;" : L"\t";
            break;
        default:
            text += IsXmlChar(ch) ? ch : wchar_t(0xFFFD);
            break;
        }
    }
    return za::WideToUtf8(text);
}
} // namespace

XmlTextWriterLite::XmlTextWriterLite() = default;

XmlTextWriterLite::XmlTextWriterLite(const za::Path& in_path)
    : TextWriterBase(in_path)
{
}

XmlTextWriterLite::~XmlTextWriterLite() = default;

void XmlTextWriterLite::CloseStartTag()
{
    if (m_state == State_StartTagOpen)
        m_output.Put('>');
}

bool XmlTextWriterLite::Append(za::IXmlWriter* in_pOther)
{
    auto* pOther = dynamic_cast<XmlTextWriterLite*>(in_pOther);
    if (pOther == nullptr)
        return false;
    CloseStartTag();
    m_output.PutRepeated('\t', static_cast<int>(m_openElements.size()));
    // Copied first: the other writer may be this one.
    std::string text(pOther->GetPendingText());
    m_output.Write(text);
    m_state = State_LineDone;
    return true;
}

void XmlTextWriterLite::WriteStartDocument()
{
    m_output.Write(std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"));
    m_state = State_LineDone;
}

void XmlTextWriterLite::WriteEndDocument()
{
}

void XmlTextWriterLite::StartElement(const std::string& in_utf8Name)
{
    if (m_state == State_StartTagOpen)
        m_output.Write(">\n", 2);
    m_output.PutRepeated('\t', static_cast<int>(m_openElements.size()));
    m_output.Put('<');
    m_output.Write(in_utf8Name);
    m_openElements.push_back(in_utf8Name);
    m_state = State_StartTagOpen;
}

void XmlTextWriterLite::WriteStartElement(const char* in_szName, za::XmlElementType)
{
    StartElement(in_szName ? in_szName : "");
}

void XmlTextWriterLite::WriteStartElement(const CStdStr<wchar_t>& in_name, za::XmlElementType)
{
    StartElement(za::WideToUtf8(in_name));
}

void XmlTextWriterLite::WriteEndElement()
{
    if (m_openElements.empty())
        return;
    std::string name = std::move(m_openElements.back());
    m_openElements.pop_back();
    if (m_state == State_StartTagOpen)
        m_output.Write("/>\n", 3);
    else
    {
        if (m_state == State_LineDone)
            m_output.PutRepeated('\t', static_cast<int>(m_openElements.size()));
        m_output.Write("</", 2);
        m_output.Write(name);
        m_output.Write(">\n", 2);
    }
    m_state = State_LineDone;
}

void XmlTextWriterLite::WriteAttribute(const std::string& in_utf8Name, const CStdStr<wchar_t>& in_value)
{
    m_output.Put(' ');
    m_output.Write(in_utf8Name);
    m_output.Write("=\"", 2);
    m_output.Write(EscapeForXml(in_value, true));
    m_output.Put('"');
}

void XmlTextWriterLite::WriteAttributeString(const char* in_szName, const CStdStr<wchar_t>& in_value)
{
    WriteAttribute(in_szName ? in_szName : "", in_value);
}

void XmlTextWriterLite::WriteAttributeString(const CStdStr<wchar_t>& in_name, const CStdStr<wchar_t>& in_value)
{
    WriteAttribute(za::WideToUtf8(in_name), in_value);
}

void XmlTextWriterLite::WriteString(const CStdStr<wchar_t>& in_text)
{
    std::string text = EscapeForXml(in_text, false);
    CloseStartTag();
    m_output.Write(text);
    m_state = State_Content;
}

void XmlTextWriterLite::WriteCData(const CStdStr<wchar_t>& in_text)
{
    std::wstring text(in_text);
    ReplaceNonXmlChars(text);
    // A "]]>" would end the section early: close the section between "]]" and ">".
    ReplaceAll(text, L"]]>", L"]]]]><![CDATA[>");
    CloseStartTag();
    m_output.Write("<![CDATA[", 9);
    m_output.Write(za::WideToUtf8(text));
    m_output.Write("]]>", 3);
    m_state = State_Content;
}

void XmlTextWriterLite::WriteRaw(const CStdStr<wchar_t>& in_text)
{
    CloseStartTag();
    m_output.Write(za::WideToUtf8(in_text));
    m_state = State_Content;
}
