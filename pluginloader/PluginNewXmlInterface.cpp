#include "pluginloader/PluginNewXmlInterface.h"

#include "base/data/IXmlReader.h"
#include "base/data/IXmlWriter.h"
#include "pluginloader/PluginThreadText.h"
#include "pluginloader/bridges/PluginTextHelpers.h"

namespace
{
za::IXmlReader* ReaderOf(void* in_pReader)
{
    return static_cast<za::IXmlReader*>(in_pReader);
}

za::IXmlWriter* WriterOf(void* in_pWriter)
{
    return static_cast<za::IXmlWriter*>(in_pWriter);
}

CStdStr<wchar_t> Wide(const char* in_szText)
{
    return PluginTextHelpers::Utf8ToStdStr(in_szText);
}

const char* GetLocalName(void* r) { return PluginThreadText::StoreResult(ReaderOf(r)->GetLocalName()); }
std::int32_t GetNodeType(void* r) { return ReaderOf(r)->GetNodeType(); }
bool IsEmptyElement(void* r) { return ReaderOf(r)->IsEmptyElement(); }
const char* ReaderValue(void* r) { return PluginThreadText::StoreResult(ReaderOf(r)->GetValue()); }
bool IsEOF(void* r) { return ReaderOf(r)->IsEof(); }
std::int32_t CurrentLine(void* r) { return ReaderOf(r)->GetLineNumber(); }
std::int32_t CurrentColumn(void* r) { return ReaderOf(r)->GetColumnNumber(); }
std::int32_t MoveToContent(void* r) { return ReaderOf(r)->MoveToContent(); }
bool Read(void* r) { return ReaderOf(r)->Read(); }
const char* ReadElementString(void* r) { return PluginThreadText::StoreResult(ReaderOf(r)->ReadElementString()); }

void ReadInnerXml(void* r, const char** out_pszText)
{
    CStdStr<wchar_t> text;
    ReaderOf(r)->ReadInnerXml(text);
    *out_pszText = PluginThreadText::StoreOut(text);
}

void ReadOuterXml(void* r, const char** out_pszText)
{
    CStdStr<wchar_t> text;
    ReaderOf(r)->ReadOuterXml(text);
    *out_pszText = PluginThreadText::StoreOut(text);
}

std::int32_t Skip(void* r) { return ReaderOf(r)->Skip(); }

bool GetAttribute(void* r, const char* in_szName, const char** out_pszValue)
{
    CStdStr<wchar_t> value;
    const bool bPresent = ReaderOf(r)->GetAttribute(Wide(in_szName), value);
    if (!bPresent)
        value.clear();
    *out_pszValue = PluginThreadText::StoreOut(value);
    return bPresent;
}

bool IsReady(void* w) { return WriterOf(w)->IsReady(); }
std::int32_t GetReadyState(void* w) { return WriterOf(w)->GetReadyState(); }
bool Append(void* w, void* in_pOther) { return WriterOf(w)->Append(WriterOf(in_pOther)); }
std::int32_t GetWriteState(void* w) { return WriterOf(w)->GetWriteState(); }
void WriteStartDocument(void* w) { WriterOf(w)->WriteStartDocument(); }
void WriteEndDocument(void* w) { WriterOf(w)->WriteEndDocument(); }

void WriteStartElement(void* w, const char* in_szName, std::int32_t in_eElementType)
{
    WriterOf(w)->WriteStartElement(Wide(in_szName), static_cast<za::XmlElementType>(in_eElementType));
}

void WriteEndElement(void* w) { WriterOf(w)->WriteEndElement(); }

void WriteAttributeString(void* w, const char* in_szName, const char* in_szValue)
{
    WriterOf(w)->WriteAttributeString(Wide(in_szName), Wide(in_szValue));
}

void WriteString(void* w, const char* in_szText) { WriterOf(w)->WriteString(Wide(in_szText)); }
void WriteCData(void* w, const char* in_szText) { WriterOf(w)->WriteCData(Wide(in_szText)); }
void WriteRaw(void* w, const char* in_szText) { WriterOf(w)->WriteRaw(Wide(in_szText)); }

const dv_zorrin_plugin_xml_v1 s_xmlTable = {
    {DvPluginKind_Xml, 1},
    &GetLocalName, &GetNodeType, &IsEmptyElement, &ReaderValue, &IsEOF, &CurrentLine, &CurrentColumn,
    &MoveToContent, &Read, &ReadElementString, &ReadInnerXml, &ReadOuterXml, &Skip, &GetAttribute,
    &IsReady, &GetReadyState, &Append, &GetWriteState, &WriteStartDocument, &WriteEndDocument,
    &WriteStartElement, &WriteEndElement, &WriteAttributeString, &WriteString, &WriteCData, &WriteRaw};
} // namespace

const dv_zorrin_plugin_xml_v1* PluginNewXmlInterface::Get()
{
    return &s_xmlTable;
}

const dv_zorrin_plugin_xml_v1* PluginNewXmlInterface::GetCInterface(std::uint32_t in_uVersion)
{
    return in_uVersion == 1 ? &s_xmlTable : nullptr;
}
