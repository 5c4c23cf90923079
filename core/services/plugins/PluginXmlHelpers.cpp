#include "core/services/plugins/PluginXmlHelpers.h"

#include <charconv>
#include <limits>

#include "base/strings/AsciiCase.h"

namespace
{
bool NameEqualsNoCase(const std::string& in_text, const char* in_szName)
{
    return za::EqualsNoAsciiCase(std::string_view(in_text), std::string_view(in_szName));
}

bool IsTextNode(int in_type)
{
    return in_type == za::XmlNode_Text || in_type == za::XmlNode_CData || in_type == za::XmlNode_Whitespace ||
           in_type == za::XmlNode_SignificantWhitespace;
}
} // namespace

bool PluginXmlHelpers::GetAttribute(za::IXmlReader& in_reader, const char* in_szName, std::string& out_value)
{
    const char* szValue = nullptr;
    if (!in_reader.GetAttributeUtf8(in_szName, szValue))
        return false;
    out_value = szValue ? szValue : "";
    return true;
}

std::string PluginXmlHelpers::Attribute(za::IXmlReader& in_reader, const char* in_szName)
{
    std::string value;
    GetAttribute(in_reader, in_szName, value);
    return value;
}

bool PluginXmlHelpers::ParseBool(const std::string& in_text)
{
    return in_text == "1" || NameEqualsNoCase(in_text, "true");
}

void PluginXmlHelpers::ReadFlag(const std::string& in_text, bool& io_bFlag)
{
    if (in_text == "1" || NameEqualsNoCase(in_text, "true"))
        io_bFlag = true;
    else if (in_text == "0" || NameEqualsNoCase(in_text, "false"))
        io_bFlag = false;
}

std::int32_t PluginXmlHelpers::ParseInt(const std::string& in_text)
{
    size_t i = 0;
    const bool bNegative = !in_text.empty() && in_text[0] == '-';
    if (bNegative)
        i = 1;
    const size_t uFirstDigit = i;
    std::uint64_t uMagnitude = 0;
    for (; i < in_text.size() && in_text[i] >= '0' && in_text[i] <= '9'; ++i)
    {
        const std::uint64_t uDigit = static_cast<std::uint64_t>(in_text[i] - '0');
        if (uMagnitude > (std::numeric_limits<std::uint64_t>::max() - uDigit) / 10)
            return 0;
        uMagnitude = uMagnitude * 10 + uDigit;
    }
    if (i == uFirstDigit)
        return 0;
    const std::uint64_t uLimit = bNegative ? std::uint64_t(1) << 63 : (std::uint64_t(1) << 63) - 1;
    if (uMagnitude > uLimit)
        return 0;
    const std::uint64_t uBits = bNegative ? (~uMagnitude + 1) : uMagnitude;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(uBits));
}

double PluginXmlHelpers::ParseReal(const std::string& in_text)
{
    double dValue = 0.0;
    const auto result = std::from_chars(in_text.data(), in_text.data() + in_text.size(), dValue);
    if (result.ec != std::errc())
        return 0.0;
    return dValue;
}

bool PluginXmlHelpers::ParseEngineId(const std::string& in_text, std::uint32_t& out_uId)
{
    std::uint64_t uValue = 0;
    size_t i = 0;
    for (; i < in_text.size() && in_text[i] >= '0' && in_text[i] <= '9'; ++i)
    {
        uValue = uValue * 10 + static_cast<std::uint64_t>(in_text[i] - '0');
        if (uValue > std::numeric_limits<std::uint32_t>::max())
            return false;
    }
    if (i == 0)
        return false;
    out_uId = static_cast<std::uint32_t>(uValue);
    return true;
}

za::VariantType PluginXmlHelpers::ParseTypeName(const std::string& in_text)
{
    static const struct
    {
        const char* szName;
        za::VariantType type;
    } s_types[] = {
        {"bool", za::VT_BOOL},  {"int16", za::VT_I2},   {"int32", za::VT_I4},   {"int64", za::VT_I8},
        {"uint16", za::VT_UI2}, {"uint32", za::VT_UI4}, {"uint64", za::VT_UI8}, {"real32", za::VT_R4},
        {"real64", za::VT_R8},  {"string", za::VT_BSTR},
    };
    for (const auto& entry : s_types)
        if (NameEqualsNoCase(in_text, entry.szName))
            return entry.type;
    return za::VT_EMPTY;
}

CStdStr<wchar_t> PluginXmlHelpers::ReadElementText(za::IXmlReader& io_reader)
{
    CStdStr<wchar_t> result;
    if (io_reader.GetNodeType() != za::XmlNode_Element)
        return result;
    if (io_reader.IsEmptyElement())
    {
        io_reader.Read();
        return result;
    }
    std::string text;
    if (!io_reader.Read())
        return result;
    while (!io_reader.IsEof())
    {
        const int type = io_reader.GetNodeType();
        if (IsTextNode(type))
        {
            text += io_reader.GetValueUtf8();
            io_reader.Read();
        }
        else if (type == za::XmlNode_Element)
            io_reader.Skip();
        else if (type == za::XmlNode_EndElement)
        {
            io_reader.Read();
            break;
        }
        else
            io_reader.Read();
    }
    result.AssignUtf8(text);
    return result;
}
