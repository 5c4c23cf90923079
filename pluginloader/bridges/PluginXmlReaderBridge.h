#pragma once
// The core's XML reader as an old-interface plug-in reads it, for one call.
#include "pluginloader/bridges/OldPluginXml.h"

namespace za
{
class IXmlReader;
}

class PluginXmlReaderBridge : public DV::IXmlTextReader
{
public:
    explicit PluginXmlReaderBridge(za::IXmlReader& in_reader) : m_reader(in_reader) {}

    DV::CString GetName() override;
    std::int32_t GetNodeType() override;
    bool IsEmptyElement() override;
    DV::CString GetValue() override;
    bool IsEOF() override;
    std::int32_t CurrentLine() override;
    std::int32_t CurrentColumn() override;
    std::int32_t SkipToContent() override;
    bool Read() override;
    DV::CString ReadElementText() override;
    void ReadInnerXml(DV::CString& out_text) override;
    void ReadOuterXml(DV::CString& out_text) override;
    std::int32_t Skip() override;
    bool AttributeValue(const DV::CString& in_name, DV::CString& out_value) override;
    DV::CString AttributeValue(const DV::CString& in_name) override;

private:
    za::IXmlReader& m_reader;
};
