#include "persist/handlers/PluginIdentity.h"

#include "base/data/IXmlWriter.h"
#include "base/data/XmlReader.h"
#include "base/strings/NumberText.h"
#include "persist/handlers/PersistXmlHelpers.h"
#include "persist/service/IZorrinDocumentReader.h"

namespace
{
constexpr std::uint32_t kDefaultPluginType = 3;

std::optional<std::uint32_t> IdentityAttribute(za::XmlReader& in_reader, const char* in_szName)
{
    const char* szValue = nullptr;
    if (!in_reader.GetAttributeUtf8(in_szName, szValue))
        return std::nullopt;
    return PluginIdentity::ParseStrictUInt32(szValue);
}

CStdStr<wchar_t> IdentityText(std::uint32_t in_value)
{
    CStdStr<wchar_t> text;
    StringHelp::UInt32ToString(in_value, text);
    return text;
}
} // namespace

namespace PluginIdentity
{
std::optional<std::uint32_t> ParseStrictUInt32(const char* in_szUtf8)
{
    if (in_szUtf8 == nullptr || *in_szUtf8 < '0' || *in_szUtf8 > '9')
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char* p = in_szUtf8; *p >= '0' && *p <= '9'; ++p)
    {
        value = value * 10 + static_cast<std::uint64_t>(*p - '0');
        if (value > 0xFFFFFFFFull)
            return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

std::uint32_t Compose(std::uint32_t in_pluginId, std::uint32_t in_companyId, std::uint32_t in_type)
{
    return (in_pluginId << 16) + (in_companyId << 4) + in_type;
}

PersistResult ReadAttributes(IZorrinDocumentReader* in_pReader, const TypeRule& in_rule, bool in_bLenient,
                             Read& out_read)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    out_read.pluginName = PersistXml::WideAttribute(reader, "PluginName");
    const std::optional<std::uint32_t> company = IdentityAttribute(reader, "CompanyID");
    const std::optional<std::uint32_t> plugin = company ? IdentityAttribute(reader, "PluginID") : std::nullopt;
    if (!company || !plugin)
    {
        if (!in_bLenient)
            return PersistXml::ReportXmlError(out_read.pluginName, in_pReader);
        // One unreadable id leaves no plug-in at all: composing the other one with an all-ones
        // stand-in would name a plug-in that the document never named.
        out_read.identity = kNone;
        return PersistResult::Ok;
    }
    std::uint32_t type = in_rule.uFixedType;
    if (in_rule.bFromAttribute)
        type = IdentityAttribute(reader, "PluginType").value_or(kDefaultPluginType);
    out_read.identity = Compose(*plugin, *company, type);
    return PersistResult::Ok;
}

void WriteAttributes(za::IXmlWriter& io_writer, std::uint32_t in_identity, const CStdStr<wchar_t>& in_pluginName,
                     const TypeRule& in_rule)
{
    io_writer.WriteAttributeString("PluginName", in_pluginName);
    io_writer.WriteAttributeString("CompanyID", IdentityText((in_identity >> 4) & 0xFFFu));
    io_writer.WriteAttributeString("PluginID", IdentityText(in_identity >> 16));
    if (in_rule.bFromAttribute)
        io_writer.WriteAttributeString("PluginType", IdentityText(in_identity & 0xFu));
}
} // namespace PluginIdentity
