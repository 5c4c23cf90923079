#include "base/data/XmlReader.h"

#include <cstring>
#include <libxml/parser.h>
#include <libxml/xmlreader.h>

#include "base/data/ParsedXmlDocument.h"
#include "base/data/XmlFileName.h"
#include "base/data/XmlReaderOptions.h"
#include "base/strings/GuidText.h"
#include "base/strings/Utf8.h"

namespace za
{
namespace
{
const char* OrEmpty(const xmlChar* in_p)
{
    return in_p ? reinterpret_cast<const char*>(in_p) : "";
}

bool IsContentType(int in_type)
{
    return in_type == XmlNode_Element || in_type == XmlNode_Text || in_type == XmlNode_CData ||
           in_type == XmlNode_EntityReference || in_type == XmlNode_EndElement || in_type == XmlNode_EndEntity;
}

bool IsTextType(int in_type)
{
    return in_type == XmlNode_Text || in_type == XmlNode_CData || in_type == XmlNode_Whitespace ||
           in_type == XmlNode_SignificantWhitespace;
}

void ReleaseArray(const char* in_p)
{
    delete[] in_p;
}

XmlReader::OwnedText CopyText(const char* in_p, size_t in_uSize)
{
    char* pCopy = new char[in_uSize + 1];
    std::memcpy(pCopy, in_p, in_uSize);
    pCopy[in_uSize] = '\0';
    return XmlReader::OwnedText(pCopy, &ReleaseArray);
}
} // namespace

void XmlTextFree::operator()(char* in_pText) const
{
    if (in_pText)
        xmlFree(in_pText);
}

XmlReader::XmlReader(const CStdStr<wchar_t>& in_text, XmlSource in_eSource) : m_ownedText(nullptr, &ReleaseArray)
{
    if (in_eSource == XmlSource_File)
        OpenFile(in_text.c_str());
    else
    {
        std::string utf8 = WideToUtf8(in_text);
        m_ownedText = CopyText(utf8.data(), utf8.size());
        OpenMemory();
    }
}

XmlReader::XmlReader(const char* in_szUtf8, XmlSource in_eSource) : m_ownedText(nullptr, &ReleaseArray)
{
    if (in_szUtf8 == nullptr)
        in_szUtf8 = "";
    if (in_eSource == XmlSource_File)
    {
        std::wstring wide = Utf8ToWide(in_szUtf8);
        OpenFile(wide.c_str());
    }
    else
    {
        m_ownedText = CopyText(in_szUtf8, std::strlen(in_szUtf8));
        OpenMemory();
    }
}

XmlReader::XmlReader(const Path& in_path) : m_ownedText(nullptr, &ReleaseArray)
{
    OpenFile(in_path.c_str());
}

XmlReader::XmlReader(OwnedText in_text) : m_ownedText(std::move(in_text))
{
    if (m_ownedText)
        OpenMemory();
}

XmlReader::XmlReader(const NativeFileName& in_file) : m_ownedText(nullptr, &ReleaseArray)
{
    OpenNativeFile(in_file.name);
}

XmlReader::XmlReader(std::unique_ptr<ParsedXmlDocument> in_pDocument)
    : m_pParsed(std::move(in_pDocument)), m_ownedText(nullptr, &ReleaseArray)
{
    if (m_pParsed == nullptr)
        return;
    // Errors that libxml2 would print itself are not replayed: the file is read live instead.
    if (m_pParsed->NeedsLiveErrorReports())
    {
        OpenNativeFile(m_pParsed->FileName());
        return;
    }
    m_bReplaying = true;
    if (m_pParsed->NodeAt(0).bErrors)
        m_pParsed->ReportErrors(0);
}

XmlReader::~XmlReader()
{
    if (m_pReader)
        xmlFreeTextReader(m_pReader);
    m_pReader = nullptr;
    m_ownedText.reset();
}

std::unique_ptr<ParsedXmlDocument> XmlReader::Finish(std::unique_ptr<XmlReader> in_pReader)
{
    if (!in_pReader)
        return nullptr;
    // A live reader made from the document reads its bytes: it goes first.
    if (in_pReader->m_pReader)
        xmlFreeTextReader(in_pReader->m_pReader);
    in_pReader->m_pReader = nullptr;
    in_pReader->m_bReplaying = false;
    return std::move(in_pReader->m_pParsed);
}

void XmlReader::OpenFile(const wchar_t* in_szPath)
{
    std::string fileName;
    if (in_szPath == nullptr || !XmlFileNameFromPath(in_szPath, fileName))
        return;
    OpenNativeFile(fileName);
}

void XmlReader::OpenNativeFile(const std::string& in_fileName)
{
    if (!in_fileName.empty())
        m_pReader = xmlReaderForFile(in_fileName.c_str(), nullptr, kXmlReaderOptions);
}

void XmlReader::OpenMemory()
{
    const char* pText = m_ownedText.get();
    m_pReader = xmlReaderForMemory(pText, static_cast<int>(std::strlen(pText)), nullptr, nullptr, kXmlReaderOptions);
}

int XmlReader::NextRecordedRead(int& out_type)
{
    const ParsedXmlDocument::Node& node = m_pParsed->NodeAt(++m_uRead);
    if (node.bErrors)
        m_pParsed->ReportErrors(m_uRead);
    out_type = node.type;
    return node.readResult;
}

int XmlReader::RawRead()
{
    if (m_bReplaying)
    {
        int type = 0;
        if (m_uRead < m_pParsed->LastRead())
            return NextRecordedRead(type);
        if (m_pParsed->EndsSteady())
            return m_pParsed->NodeAt(m_uRead).readResult;
        GoLive();
    }
    return m_pReader ? xmlTextReaderRead(m_pReader) : -1;
}

void XmlReader::GoLive()
{
    m_bReplaying = false;
    m_pReader = m_pParsed->OpenLiveReader(m_uRead);
    m_iNodeType = kNodeTypeUnknown;
}

int XmlReader::CurrentNodeType()
{
    return m_bReplaying ? m_pParsed->NodeAt(m_uRead).type : xmlTextReaderNodeType(m_pReader);
}

bool XmlReader::ReadNode()
{
    if (!HasReader())
    {
        m_bEof = true;
        return false;
    }
    m_iNodeType = kNodeTypeUnknown;
    for (;;)
    {
        int type = 0;
        m_bEof = NextRead(type) != 1;
        if (m_bEof)
            return false;
        if (type != XmlNode_SignificantWhitespace)
        {
            m_iNodeType = type;
            return true;
        }
    }
}

int XmlReader::NextRead(int& out_type)
{
    // A read the record holds costs no call into the record's end handling or libxml2.
    if (m_bReplaying && m_uRead < m_pParsed->LastRead())
        return NextRecordedRead(out_type);
    const int iResult = RawRead();
    if (iResult == 1)
        out_type = CurrentNodeType();
    return iResult;
}

void XmlReader::MoveToElement()
{
    // A replayed reader never stands on an attribute.
    if (!m_bReplaying)
        xmlTextReaderMoveToElement(m_pReader);
    m_iNodeType = kNodeTypeUnknown;
}

void XmlReader::MoveToElementIfAttribute()
{
    if (GetNodeType() == XmlNode_Attribute)
        MoveToElement();
}

int XmlReader::GetNodeType()
{
    if (!HasReader())
        return -1;
    if (m_iNodeType == kNodeTypeUnknown)
        m_iNodeType = CurrentNodeType();
    return m_iNodeType;
}

bool XmlReader::IsEmptyElement()
{
    if (m_bReplaying)
        return m_pParsed->NodeAt(m_uRead).bEmpty;
    return m_pReader && xmlTextReaderIsEmptyElement(m_pReader) == 1;
}

bool XmlReader::IsEof()
{
    return m_bEof;
}

int XmlReader::GetLineNumber()
{
    if (m_bReplaying)
        return m_pParsed->NodeAt(m_uRead).line;
    return m_pReader ? xmlTextReaderGetParserLineNumber(m_pReader) : 0;
}

int XmlReader::GetColumnNumber()
{
    if (m_bReplaying)
        return m_pParsed->NodeAt(m_uRead).column;
    return m_pReader ? xmlTextReaderGetParserColumnNumber(m_pReader) : 0;
}

int XmlReader::MoveToContent()
{
    int type = GetNodeType();
    for (;;)
    {
        type = GetNodeType();
        if (IsContentType(type))
            return type;
        if (type == XmlNode_Attribute)
        {
            MoveToElement();
            return GetNodeType();
        }
        if (!ReadNode())
            return type;
    }
}

bool XmlReader::Read()
{
    ReadNode();
    return !m_bEof;
}

int XmlReader::Skip()
{
    if (!HasReader())
        return -1;
    MoveToElementIfAttribute();
    if (GetNodeType() != XmlNode_Element || IsEmptyElement())
    {
        ReadNode();
        return GetNodeType();
    }
    ReadNode();
    int depth = 1;
    while (!m_bEof)
    {
        int type = GetNodeType();
        if (type == XmlNode_Element && !IsEmptyElement())
            ++depth;
        else if (type == XmlNode_EndElement)
            --depth;
        ReadNode();
        if (depth == 0)
            break;
    }
    return GetNodeType();
}

const char* XmlReader::GetLocalNameUtf8()
{
    if (m_bReplaying)
        return m_pParsed->NodeAt(m_uRead).localName;
    return m_pReader ? OrEmpty(xmlTextReaderConstLocalName(m_pReader)) : "";
}

const char* XmlReader::GetValueUtf8()
{
    if (m_bReplaying)
        return m_pParsed->NodeAt(m_uRead).value;
    return m_pReader ? OrEmpty(xmlTextReaderConstValue(m_pReader)) : "";
}

bool XmlReader::FindAttribute(const char* in_szName, const char*& out_szValue)
{
    if (!HasReader() || in_szName == nullptr)
        return false;
    if (m_bReplaying)
    {
        ParsedXmlDocument::AttributeKey key;
        if (ParsedXmlDocument::MakeAttributeKey(in_szName, key))
        {
            const char* szValue = m_pParsed->FindAttribute(m_pParsed->NodeAt(m_uRead), in_szName, key);
            if (szValue == nullptr)
                return false;
            out_szValue = szValue;
            return true;
        }
        GoLive();
        if (m_pReader == nullptr)
            return false;
    }
    if (xmlTextReaderMoveToAttribute(m_pReader, reinterpret_cast<const xmlChar*>(in_szName)) != 1)
        return false;
    out_szValue = OrEmpty(xmlTextReaderConstValue(m_pReader));
    MoveToElement();
    return true;
}

bool XmlReader::GetAttributeUtf8(const char* in_szName, const char*& out_szValue)
{
    return FindAttribute(in_szName, out_szValue);
}

XmlOwnedText XmlReader::ReadInnerXmlUtf8()
{
    if (m_bReplaying)
        GoLive();
    if (m_pReader == nullptr)
        return nullptr;
    XmlOwnedText text(reinterpret_cast<char*>(xmlTextReaderReadInnerXml(m_pReader)));
    Skip();
    return text;
}

XmlOwnedText XmlReader::ReadOuterXmlUtf8()
{
    if (m_bReplaying)
        GoLive();
    if (m_pReader == nullptr)
        return nullptr;
    XmlOwnedText text(reinterpret_cast<char*>(xmlTextReaderReadOuterXml(m_pReader)));
    Skip();
    return text;
}

std::optional<const char*> XmlReader::ReadElementTextUtf8()
{
    if (MoveToContent() != XmlNode_Element)
        return std::nullopt;
    if (IsEmptyElement())
        return std::optional<const char*>(nullptr);
    ReadNode();
    MoveToElementIfAttribute();
    if (GetNodeType() == XmlNode_Element)
    {
        if (IsEmptyElement())
            return std::optional<const char*>(nullptr);
        ReadNode();
        if (GetNodeType() == XmlNode_EndElement)
            return std::optional<const char*>(nullptr);
    }
    if (IsTextType(GetNodeType()))
        return std::optional<const char*>(GetValueUtf8());
    return std::optional<const char*>(nullptr);
}

void XmlReader::EndElementText(const char* in_szText)
{
    if (in_szText == nullptr)
        return;
    ReadNode();
    if (GetNodeType() == XmlNode_Whitespace)
        ReadNode();
}

CStdStr<wchar_t> XmlReader::GetLocalName()
{
    return StringHelp::StringFromBuffer(GetLocalNameUtf8());
}

CStdStr<wchar_t> XmlReader::GetValue()
{
    return StringHelp::StringFromBuffer(GetValueUtf8());
}

CStdStr<wchar_t> XmlReader::ReadElementString()
{
    if (MoveToContent() != XmlNode_Element)
        return CStdStr<wchar_t>();
    if (IsEmptyElement())
    {
        ReadNode();
        return CStdStr<wchar_t>();
    }
    ReadNode();
    CStdStr<wchar_t> text;
    MoveToElementIfAttribute();
    bool bCollect = true;
    if (GetNodeType() == XmlNode_Element)
    {
        if (IsEmptyElement())
            bCollect = false;
        else
        {
            ReadNode();
            if (GetNodeType() == XmlNode_EndElement)
                bCollect = false;
        }
    }
    while (bCollect && IsTextType(GetNodeType()) && !m_bEof)
    {
        text += StringHelp::StringFromBuffer(GetValueUtf8());
        ReadNode();
    }
    if (GetNodeType() == XmlNode_Whitespace)
        ReadNode();
    if (GetNodeType() != XmlNode_EndElement)
        return CStdStr<wchar_t>();
    ReadNode();
    return text;
}

int XmlReader::ReadInnerXml(CStdStr<wchar_t>& out_text)
{
    if (m_bReplaying)
        GoLive();
    if (m_pReader == nullptr)
        return -1;
    XmlOwnedText inner(reinterpret_cast<char*>(xmlTextReaderReadInnerXml(m_pReader)));
    if (inner)
        out_text = StringHelp::StringFromBuffer(inner.get());
    return Skip();
}

int XmlReader::ReadOuterXml(CStdStr<wchar_t>& out_text)
{
    if (m_bReplaying)
        GoLive();
    if (m_pReader == nullptr)
        return -1;
    XmlOwnedText outer(reinterpret_cast<char*>(xmlTextReaderReadOuterXml(m_pReader)));
    if (outer)
        out_text = StringHelp::StringFromBuffer(outer.get());
    int result = xmlTextReaderNext(m_pReader);
    m_iNodeType = kNodeTypeUnknown;
    m_bEof = result != 1;
    return result;
}

bool XmlReader::GetAttribute(const CStdStr<wchar_t>& in_name, CStdStr<wchar_t>& out_value)
{
    // Names longer than 255 bytes of UTF-8 are reported absent.
    std::string name = WideToUtf8(in_name);
    if (name.size() > 255)
        return false;
    const char* szValue = nullptr;
    if (!FindAttribute(name.c_str(), szValue))
        return false;
    out_value = StringHelp::StringFromBuffer(szValue);
    return true;
}

CStdStr<wchar_t> XmlReader::GetAttribute(const CStdStr<wchar_t>& in_name)
{
    CStdStr<wchar_t> value;
    GetAttribute(in_name, value);
    return value;
}
} // namespace za
