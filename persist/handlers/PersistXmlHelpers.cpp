#include "persist/handlers/PersistXmlHelpers.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "base/data/IXmlWriter.h"
#include "base/data/Variant.h"
#include "base/data/XmlReader.h"
#include "base/strings/GuidText.h"
#include "base/strings/Utf8.h"
#include "core/objectmodel/IPropertySet.h"
#include "core/objectmodel/IZObject.h"
#include "core/objectmodel/SmartPtr.h"
#include "persist/service/IPersistHandler.h"
#include "persist/service/IPersistHandlerRegistry.h"
#include "persist/service/IZorrinDocumentReader.h"
#include "persist/service/PersistRegistries.h"

namespace PersistXml
{
CStdStr<wchar_t> WideFromXml(const char* in_szUtf8)
{
    if (in_szUtf8 == nullptr)
        return CStdStr<wchar_t>();
    return CStdStr<wchar_t>(za::Utf8ToWide(std::string_view(in_szUtf8)));
}

CStdStr<wchar_t> WideAttribute(za::XmlReader& in_reader, const char* in_szName)
{
    const char* szValue = nullptr;
    return in_reader.GetAttributeUtf8(in_szName, szValue) ? WideFromXml(szValue) : CStdStr<wchar_t>();
}

ROString NameAttribute(za::XmlReader& in_reader, const char* in_szName)
{
    const char* szValue = nullptr;
    if (!in_reader.GetAttributeUtf8(in_szName, szValue))
        szValue = nullptr;
    if (szValue != nullptr)
    {
        const char* p = szValue;
        while (*p != '\0' && static_cast<unsigned char>(*p) < 0x80)
            ++p;
        if (*p == '\0')
            return ROString(szValue);
    }
    // Other text goes the way of the wide form, which replaces ill-formed sequences.
    return ROString(WideFromXml(szValue).c_str());
}

PersistResult ReportXmlError(const CStdStr<wchar_t>& in_message, IZorrinDocumentReader* in_pReader)
{
    if (in_pReader == nullptr)
        return PersistResult::XmlError;
    LoadError error;
    error.code = PersistResult::XmlError;
    if (za::XmlReader* pReader = in_pReader->GetXmlReader())
    {
        error.line = pReader->GetLineNumber();
        error.column = pReader->GetColumnNumber();
    }
    error.message = in_message;
    in_pReader->SetLoadError(error);
    return PersistResult::XmlError;
}

PersistResult ReadObjectReference(CStdStr<wchar_t>& out_name, DV::ZorrinAuthoringAPI::DvGuid& out_guid,
                                  DV::ZorrinAuthoringAPI::DvGuid& io_workUnit, ReferenceAttributes* io_pExtra,
                                  za::XmlReader& in_reader)
{
    out_name = WideAttribute(in_reader, "Name");
    const char* szValue = nullptr;
    out_guid = in_reader.GetAttributeUtf8("ID", szValue) && szValue
                   ? StringHelp::ConvertStringToDvGuid(za::BasicStringView<char>(szValue))
                   : DV::ZorrinAuthoringAPI::DvGuid{};
    szValue = nullptr;
    if (in_reader.GetAttributeUtf8("WorkUnitID", szValue) && szValue && *szValue)
        io_workUnit = StringHelp::ConvertStringToDvGuid(za::BasicStringView<char>(szValue));
    if (io_pExtra)
    {
        for (auto& [name, value] : *io_pExtra)
        {
            szValue = nullptr;
            value = in_reader.GetAttributeUtf8(name.c_str(), szValue) && szValue ? szValue : "";
        }
    }
    return in_reader.Read() ? PersistResult::Ok : PersistResult::XmlError;
}

PersistResult WriteObjectReference(const CStdStr<wchar_t>& in_elementName, const CStdStr<wchar_t>& in_name,
                                   const DV::ZorrinAuthoringAPI::DvGuid& in_guid,
                                   const DV::ZorrinAuthoringAPI::DvGuid& in_workUnit,
                                   const ReferenceAttributes* in_pExtra, za::IXmlWriter& in_writer)
{
    const bool bOwnElement = !in_elementName.empty();
    if (bOwnElement)
        in_writer.WriteStartElement(in_elementName, za::XmlElementType_Members);
    in_writer.WriteAttributeString("Name", in_name);
    in_writer.WriteAttributeString("ID", StringHelp::ConvertDvGuidToString(in_guid));
    if (!(in_workUnit == DV::ZorrinAuthoringAPI::DvGuid{}))
        in_writer.WriteAttributeString("WorkUnitID", StringHelp::ConvertDvGuidToString(in_workUnit));
    if (in_pExtra)
    {
        for (const auto& [name, value] : *in_pExtra)
            in_writer.WriteAttributeString(name.c_str(), WideFromXml(value.c_str()));
    }
    if (bOwnElement)
        in_writer.WriteEndElement();
    return PersistResult::Ok;
}

CStdStr<wchar_t> NumberToText(double in_value)
{
    za::Variant value(in_value);
    if (!za::VariantChangeType(value, za::VT_BSTR) || value.m_value.text == nullptr)
        return CStdStr<wchar_t>();
    return CStdStr<wchar_t>(value.m_value.text);
}

PersistResult NumberFromText(const char* in_szUtf8, double& out_value)
{
    if (in_szUtf8 == nullptr || *in_szUtf8 == '\0')
        return PersistResult::Failed;
    // from_chars takes no blanks and no "+" and ignores the locale, as stored numbers need.
    double value = 0.0;
    const char* pEnd = in_szUtf8 + std::strlen(in_szUtf8);
    const std::from_chars_result parsed = std::from_chars(in_szUtf8, pEnd, value, std::chars_format::general);
    if (parsed.ec != std::errc() || parsed.ptr == in_szUtf8)
        return PersistResult::Failed;
    out_value = value;
    return PersistResult::Ok;
}

std::optional<std::string> ReadElementText(za::XmlReader& in_reader)
{
    if (!EnterList(in_reader))
        return std::string();
    std::string text;
    while (!in_reader.IsEof() && in_reader.GetNodeType() != za::XmlNode_EndElement)
    {
        const int type = in_reader.GetNodeType();
        if (type == za::XmlNode_Text || type == za::XmlNode_CData || type == za::XmlNode_Whitespace ||
            type == za::XmlNode_SignificantWhitespace)
        {
            text += in_reader.GetValueUtf8();
            in_reader.Read();
        }
        else if (type == za::XmlNode_Element)
            in_reader.Skip();
        else
            in_reader.Read();
    }
    if (in_reader.IsEof())
        return std::nullopt;
    in_reader.Read();
    return text;
}

IPersistHandler* FindHandler(const char* in_szUtf8Name)
{
    IPersistHandlerRegistry* pHandlers = PersistRegistries::GetHandlerRegistry();
    return pHandlers && in_szUtf8Name ? pHandlers->FindHandlerUtf8(in_szUtf8Name) : nullptr;
}

IPersistHandler* FindHandler(const CStdStr<wchar_t>& in_typeName)
{
    return FindHandler(za::WideToUtf8(in_typeName.c_str(), in_typeName.size()).c_str());
}

PersistResult CreateAndLoad(IPersistHandler& in_handler, IZorrinDocumentReader* in_pReader, std::uint32_t in_uFlags,
                            CSmartPtr<IPersistable>& out_object)
{
    out_object = nullptr;
    IPersistable* pCreated = nullptr;
    const PersistResult created = in_handler.CreateObject(pCreated, in_pReader, in_uFlags);
    CSmartPtr<IPersistable> object;
    object.Attach(pCreated);
    if (IsPersistFailure(created))
        return created;
    if (!object)
        return PersistResult::NotSupported;
    const PersistResult loaded = in_handler.Load(object.Get(), in_pReader);
    if (IsPersistFailure(loaded))
        return loaded;
    out_object = object;
    return loaded;
}

PersistResult LoadElementObject(IZorrinDocumentReader* in_pReader, std::uint32_t in_uFlags,
                                CSmartPtr<IPersistable>& out_object)
{
    out_object = nullptr;
    IPersistHandler* pHandler = FindHandler(in_pReader->GetXmlReader()->GetLocalNameUtf8());
    if (pHandler == nullptr)
        return PersistResult::UnknownElement;
    return CreateAndLoad(*pHandler, in_pReader, in_uFlags, out_object);
}

void ReportNotSaved(const char* in_szListName, const IPersistable* in_pObject)
{
    std::string type = "(none)";
    std::string name;
    if (in_pObject)
    {
        const CStdStr<wchar_t> typeName = in_pObject->GetTypeName();
        type = za::WideToUtf8(typeName.c_str(), typeName.size());
        if (const auto* pObject = dynamic_cast<const IZObject*>(in_pObject))
            name = za::WideToUtf8(pObject->GetName().c_str(), pObject->GetName().size());
    }
    std::fprintf(stderr, "persistence: '%s' of type '%s' was left out of %s: no handler writes that type\n",
                 name.c_str(), type.c_str(), in_szListName ? in_szListName : "");
}

std::uint32_t LeadingUInt32(const char* in_szUtf8)
{
    if (in_szUtf8 == nullptr)
        return 0;
    std::uint64_t value = 0;
    const char* p = in_szUtf8;
    for (; *p >= '0' && *p <= '9'; ++p)
    {
        value = value * 10 + static_cast<std::uint64_t>(*p - '0');
        if (value > 0xFFFFFFFFull)
            return 0;
    }
    return static_cast<std::uint32_t>(value);
}

void WriteTextElement(za::IXmlWriter& io_writer, const char* in_szName, const CStdStr<wchar_t>& in_text)
{
    io_writer.WriteStartElement(in_szName, za::XmlElementType_Members);
    io_writer.WriteString(in_text);
    io_writer.WriteEndElement();
}

bool EnterList(za::XmlReader& in_reader)
{
    const bool bEmpty = in_reader.IsEmptyElement();
    in_reader.Read();
    return !bEmpty;
}

PersistResult LeaveList(IZorrinDocumentReader* in_pReader)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    if (reader.IsEof() || reader.GetNodeType() == za::XmlNode_None)
        return ReportXmlError(CStdStr<wchar_t>(), in_pReader);
    reader.Read();
    return PersistResult::Consumed;
}

bool IsElementNamed(za::XmlReader& in_reader, const char* in_szName)
{
    return in_reader.GetNodeType() == za::XmlNode_Element && std::strcmp(in_reader.GetLocalNameUtf8(), in_szName) == 0;
}
} // namespace PersistXml
