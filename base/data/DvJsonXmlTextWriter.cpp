#include "base/data/DvJsonXmlTextWriter.h"

#include "base/strings/Utf8.h"

DvJsonXmlTextWriter::DvJsonXmlTextWriter(DvJsonBase& io_target) : m_target(io_target)
{
}

DvJsonXmlTextWriter::DvJsonXmlTextWriter(const DvJsonXmlTextWriter& in_other)
    : m_target(in_other.m_target), m_openElements(in_other.m_openElements)
{
}

DvJsonXmlTextWriter::DvJsonXmlTextWriter(DvJsonXmlTextWriter&& io_other) noexcept
    : m_target(io_other.m_target), m_openElements(std::move(io_other.m_openElements))
{
    io_other.m_openElements.clear();
}

DvJsonXmlTextWriter::~DvJsonXmlTextWriter() = default;

bool DvJsonXmlTextWriter::IsReady() const
{
    return true;
}

za::XmlWriteReady DvJsonXmlTextWriter::GetReadyState() const
{
    return za::XmlWriteReady_Ready;
}

bool DvJsonXmlTextWriter::Append(za::IXmlWriter*)
{
    return false;
}

za::XmlWriteState DvJsonXmlTextWriter::GetWriteState() const
{
    return za::XmlWriteState_Writing;
}

void DvJsonXmlTextWriter::WriteStartDocument()
{
}

void DvJsonXmlTextWriter::WriteEndDocument()
{
}

void DvJsonXmlTextWriter::WriteStartElement(const char* in_szName, za::XmlElementType in_eType)
{
    CStdStr<wchar_t> name;
    name.AssignUtf8(in_szName);
    WriteStartElement(name, in_eType);
}

void DvJsonXmlTextWriter::WriteStartElement(const CStdStr<wchar_t>& in_name, za::XmlElementType in_eType)
{
    m_openElements.push_back(OpenElement{in_name, DvJsonBase()});
    if (in_eType == za::XmlElementType_Members)
        m_openElements.back().value.SetKind(DvJsonBase::Map);
    else if (in_eType == za::XmlElementType_List)
        m_openElements.back().value.SetKind(DvJsonBase::Array);
}

void DvJsonXmlTextWriter::WriteEndElement()
{
    if (m_openElements.empty())
        return;
    OpenElement element = std::move(m_openElements.back());
    m_openElements.pop_back();
    DvJsonBase& parent = m_openElements.empty() ? m_target : m_openElements.back().value;
    if (parent.GetKind() == DvJsonBase::Array)
        parent.GetArray().push_back(std::move(element.value));
    else if (parent.GetKind() == DvJsonBase::Map)
        parent.GetMap().emplace(ROString(element.name), std::move(element.value));
}

void DvJsonXmlTextWriter::WriteAttributeString(const char* in_szName, const CStdStr<wchar_t>& in_value)
{
    WriteStartElement(in_szName, za::XmlElementType_Members);
    WriteString(in_value);
    WriteEndElement();
}

void DvJsonXmlTextWriter::WriteAttributeString(const CStdStr<wchar_t>& in_name, const CStdStr<wchar_t>& in_value)
{
    WriteStartElement(in_name, za::XmlElementType_Members);
    WriteString(in_value);
    WriteEndElement();
}

void DvJsonXmlTextWriter::WriteString(const CStdStr<wchar_t>& in_text)
{
    if (m_openElements.empty())
        return;
    std::string utf8 = za::WideToUtf8(in_text);
    DvJsonBase& value = m_openElements.back().value;
    value.Clear();
    value.SetKind(DvJsonBase::Variant);
    value.GetVariant().SetString(utf8.c_str());
}

void DvJsonXmlTextWriter::WriteCData(const CStdStr<wchar_t>&)
{
}

void DvJsonXmlTextWriter::WriteRaw(const CStdStr<wchar_t>&)
{
}
