#pragma once
// The core's XML writer as an old-interface plug-in writes to it. Effect
// plug-ins that write part of their data through the core's writer build one
// themselves.
#include "pluginloader/bridges/OldPluginXml.h"

namespace za
{
class IXmlWriter;
}

class PluginXmlWriterBridge : public DV::IXmlTextWriter
{
public:
    explicit PluginXmlWriterBridge(za::IXmlWriter& in_writer) : m_writer(in_writer) {}

    bool IsReady() override;
    std::int32_t GetReadyState() override;
    // Never appends: false.
    bool Append(DV::IXmlTextWriter* in_pOther) override;
    std::int32_t GetWriteState() override;
    void WriteStartDocument() override;
    void WriteEndDocument() override;
    void WriteStartElement(const DV::CString& in_name, std::int32_t in_eElementType) override;
    void WriteEndElement() override;
    void WriteAttributeString(const DV::CString& in_name, const DV::CString& in_value) override;
    void WriteString(const DV::CString& in_text) override;
    void WriteCData(const DV::CString& in_text) override;
    void WriteRaw(const DV::CString& in_text) override;

private:
    za::IXmlWriter& m_writer;
};
