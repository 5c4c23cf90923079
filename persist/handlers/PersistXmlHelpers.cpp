#include "persist/handlers/PersistXmlHelpers.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <system_error>

#include "base/data/IXmlWriter.h"
#include "base/data/Variant.h"
#include "base/data/XmlReader.h"
#include "base/strings/GuidText.h"
#include "base/strings/Utf8.h"
#include "persist/service/IZorrinDocumentReader.h"

namespace PersistXml
{
CStdStr<wchar_t> WideFromXml(const char* in_szUtf8)
{
    if (in_szUtf8 == nullptr)
        return CStdStr<wchar_t>();
    const std::wstring wide = za::Utf8ToWide(std::string_view(in_szUtf8));
    return CStdStr<wchar_t>(wide.data(), wide.size());
}

CStdStr<wchar_t> WideAttribute(za::XmlReader& in_reader, const char* in_szName)
{
    const char* szValue = nullptr;
    return in_reader.GetAttributeUtf8(in_szName, szValue) ? WideFromXml(szValue) : CStdStr<wchar_t>();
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
} // namespace PersistXml
