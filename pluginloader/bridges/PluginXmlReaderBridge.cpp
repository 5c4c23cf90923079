#include "pluginloader/bridges/PluginXmlReaderBridge.h"

#include "base/data/IXmlReader.h"
#include "pluginloader/bridges/PluginTextHelpers.h"

using PluginTextHelpers::FromUtf16;
using PluginTextHelpers::ToUtf16;

DV::CString PluginXmlReaderBridge::GetName()
{
    return ToUtf16(m_reader.GetLocalName());
}

std::int32_t PluginXmlReaderBridge::GetNodeType()
{
    return m_reader.GetNodeType();
}

bool PluginXmlReaderBridge::IsEmptyElement()
{
    return m_reader.IsEmptyElement();
}

DV::CString PluginXmlReaderBridge::GetValue()
{
    return ToUtf16(m_reader.GetValue());
}

bool PluginXmlReaderBridge::IsEOF()
{
    return m_reader.IsEof();
}

std::int32_t PluginXmlReaderBridge::CurrentLine()
{
    return m_reader.GetLineNumber();
}

std::int32_t PluginXmlReaderBridge::CurrentColumn()
{
    return m_reader.GetColumnNumber();
}

std::int32_t PluginXmlReaderBridge::SkipToContent()
{
    return m_reader.MoveToContent();
}

bool PluginXmlReaderBridge::Read()
{
    return m_reader.Read();
}

DV::CString PluginXmlReaderBridge::ReadElementText()
{
    return ToUtf16(m_reader.ReadElementString());
}

void PluginXmlReaderBridge::ReadInnerXml(DV::CString& out_text)
{
    CStdStr<wchar_t> text;
    m_reader.ReadInnerXml(text);
    out_text = ToUtf16(text);
}

void PluginXmlReaderBridge::ReadOuterXml(DV::CString& out_text)
{
    CStdStr<wchar_t> text;
    m_reader.ReadOuterXml(text);
    out_text = ToUtf16(text);
}

std::int32_t PluginXmlReaderBridge::Skip()
{
    return m_reader.Skip();
}

bool PluginXmlReaderBridge::AttributeValue(const DV::CString& in_name, DV::CString& out_value)
{
    CStdStr<wchar_t> value;
    if (!m_reader.GetAttribute(FromUtf16(in_name.c_str(), in_name.size()), value))
        return false;
    out_value = ToUtf16(value);
    return true;
}

DV::CString PluginXmlReaderBridge::AttributeValue(const DV::CString& in_name)
{
    return ToUtf16(m_reader.GetAttribute(FromUtf16(in_name.c_str(), in_name.size())));
}
