#include "pluginloader/bridges/PluginXmlWriterBridge.h"

#include "base/data/IXmlWriter.h"
#include "pluginloader/bridges/PluginTextHelpers.h"

namespace
{
CStdStr<wchar_t> Wide(const DV::CString& in_text)
{
    return PluginTextHelpers::FromUtf16(in_text.c_str(), in_text.size());
}
} // namespace

bool PluginXmlWriterBridge::IsReady()
{
    return m_writer.IsReady();
}

std::int32_t PluginXmlWriterBridge::GetReadyState()
{
    return m_writer.GetReadyState();
}

bool PluginXmlWriterBridge::Append(DV::IXmlTextWriter*)
{
    return false;
}

std::int32_t PluginXmlWriterBridge::GetWriteState()
{
    return m_writer.GetWriteState();
}

void PluginXmlWriterBridge::WriteStartDocument()
{
    m_writer.WriteStartDocument();
}

void PluginXmlWriterBridge::WriteEndDocument()
{
    m_writer.WriteEndDocument();
}

void PluginXmlWriterBridge::WriteStartElement(const DV::CString& in_name, std::int32_t in_eElementType)
{
    m_writer.WriteStartElement(Wide(in_name), static_cast<za::XmlElementType>(in_eElementType));
}

void PluginXmlWriterBridge::WriteEndElement()
{
    m_writer.WriteEndElement();
}

void PluginXmlWriterBridge::WriteAttributeString(const DV::CString& in_name, const DV::CString& in_value)
{
    m_writer.WriteAttributeString(Wide(in_name), Wide(in_value));
}

void PluginXmlWriterBridge::WriteString(const DV::CString& in_text)
{
    m_writer.WriteString(Wide(in_text));
}

void PluginXmlWriterBridge::WriteCData(const DV::CString& in_text)
{
    m_writer.WriteCData(Wide(in_text));
}

void PluginXmlWriterBridge::WriteRaw(const DV::CString& in_text)
{
    m_writer.WriteRaw(Wide(in_text));
}
