#include "base/data/JsonTextWriter.h"

#include "base/strings/Utf8.h"

namespace za
{
namespace
{
// Back-slash first, so that the escapes added later are not doubled. Control characters
// without a short escape become \u00XX: raw ones would make the text invalid JSON.
std::string EscapeForJson(const std::wstring& in_text)
{
    std::wstring escaped;
    escaped.reserve(in_text.size() + 8);
    for (wchar_t ch : in_text)
    {
        switch (ch)
        {
        case L'\\':
            escaped += L"\\\\";
            break;
        case L'"':
            escaped += L"\\\"";
            break;
        case 8:
            escaped += L"\\b";
            break;
        case 12:
            escaped += L"\\f";
            break;
        case 10:
            escaped += L"\\n";
            break;
        case 13:
            escaped += L"\\r";
            break;
        case 9:
            escaped += L"\\t";
            break;
        default:
            if (ch >= 0 && ch < 0x20)
            {
                static const wchar_t kHex[] = L"0123456789abcdef";
                escaped += L"\\u00";
                escaped += kHex[(ch >> 4) & 0xF];
                escaped += kHex[ch & 0xF];
            }
            else
                escaped += ch;
            break;
        }
    }
    return WideToUtf8(escaped);
}
} // namespace

JsonTextWriter::JsonTextWriter() = default;

JsonTextWriter::JsonTextWriter(const Path& in_path)
    : TextWriterBase(in_path)
{
}

JsonTextWriter::~JsonTextWriter() = default;

void JsonTextWriter::Indent()
{
    m_output.PutRepeated(' ', m_indent);
}

bool JsonTextWriter::Append(IXmlWriter* in_pOther)
{
    // Either text writer; copied first, as the other writer may be this one.
    auto* pText = dynamic_cast<TextWriterBase*>(in_pOther);
    if (pText == nullptr)
        return false;
    std::string text(pText->GetPendingText());
    if (m_state == State_ValueDone)
    {
        m_output.Write(",\n", 2);
        Indent();
    }
    m_output.Write(text);
    m_state = State_ValueDone;
    return true;
}

void JsonTextWriter::WriteStartDocument()
{
    m_output.Write("{\n", 2);
    ++m_indent;
    Indent();
    m_state = State_DocumentStarted;
}

void JsonTextWriter::WriteEndDocument()
{
    m_output.Write("\n}", 2);
}

void JsonTextWriter::WriteStartElement(const char* in_szName, XmlElementType in_eType)
{
    CStdStr<wchar_t> name;
    name.AssignUtf8(in_szName);
    WriteStartElement(name, in_eType);
}

void JsonTextWriter::WriteStartElement(const CStdStr<wchar_t>& in_name, XmlElementType in_eType)
{
    if (m_state == State_ElementStarted && !m_openElements.empty() && !m_openElements.back().opened)
    {
        m_output.Write(m_openElements.back().type != XmlElementType_Members ? "[\n" : "{\n", 2);
        ++m_indent;
        m_openElements.back().opened = true;
        Indent();
    }
    if (m_state == State_ValueDone)
    {
        m_output.Write(",\n", 2);
        Indent();
    }
    if (!m_openElements.empty() && m_openElements.back().type == XmlElementType_KeyedList)
    {
        m_output.Write("{\n", 2);
        ++m_indent;
        Indent();
    }
    if (m_openElements.empty() || m_openElements.back().type != XmlElementType_List)
    {
        m_output.Put('"');
        m_output.Write(EscapeForJson(in_name));
        m_output.Write("\": ", 3);
    }
    m_openElements.push_back(OpenElement{in_eType, false});
    m_state = State_ElementStarted;
}

void JsonTextWriter::WriteEndElement()
{
    if (m_openElements.empty())
        return;
    const OpenElement element = m_openElements.back();
    if (m_state == State_ElementStarted)
        m_output.Write(element.type != XmlElementType_Members ? "[]" : "{}", 2);
    if (element.opened)
    {
        m_output.Put('\n');
        --m_indent;
        Indent();
        m_output.Put(element.type != XmlElementType_Members ? ']' : '}');
    }
    m_openElements.pop_back();
    if (!m_openElements.empty() && m_openElements.back().type == XmlElementType_KeyedList)
    {
        m_output.Put('\n');
        --m_indent;
        Indent();
        m_output.Put('}');
    }
    m_state = State_ValueDone;
}

void JsonTextWriter::WriteAttributeString(const char* in_szName, const CStdStr<wchar_t>& in_value)
{
    WriteStartElement(in_szName, XmlElementType_Members);
    WriteString(in_value);
    WriteEndElement();
}

void JsonTextWriter::WriteAttributeString(const CStdStr<wchar_t>& in_name, const CStdStr<wchar_t>& in_value)
{
    WriteStartElement(in_name, XmlElementType_Members);
    WriteString(in_value);
    WriteEndElement();
}

void JsonTextWriter::WriteString(const CStdStr<wchar_t>& in_text)
{
    std::string text = EscapeForJson(in_text);
    if (m_state == State_ElementStarted)
        m_output.Put('"');
    else if (m_state == State_ValueDone)
    {
        m_output.Write(",\n", 2);
        Indent();
        m_output.Write("\"#text\": \"", 10);
    }
    m_output.Write(text);
    m_output.Put('"');
    m_state = State_ValueDone;
}

void JsonTextWriter::WriteCData(const CStdStr<wchar_t>& in_text)
{
    WriteString(in_text);
}

void JsonTextWriter::WriteRaw(const CStdStr<wchar_t>& in_text)
{
    m_output.Write(WideToUtf8(in_text));
}
} // namespace za
