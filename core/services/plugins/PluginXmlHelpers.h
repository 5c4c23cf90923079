#pragma once
// Reading the texts of description documents. Attributes and element texts are read exactly as
// the documents are written on every machine, so the rules are fixed here rather than left to
// locale-dependent parsers.
#include <cstdint>
#include <string>

#include "base/data/IXmlReader.h"
#include "base/data/VariantType.h"
#include "base/strings/StdStr.h"

class PluginXmlHelpers
{
public:
    // False (out_value untouched) when the current element has no such attribute.
    static bool GetAttribute(za::IXmlReader& in_reader, const char* in_szName, std::string& out_value);
    // "" when the attribute is absent.
    static std::string Attribute(za::IXmlReader& in_reader, const char* in_szName);

    // "1" or "true" in any letter case; everything else, "" included, is false.
    static bool ParseBool(const std::string& in_text);
    // "1"/"true" sets the flag, "0"/"false" clears it (letters in any case); any other text,
    // "" included, leaves it.
    static void ReadFlag(const std::string& in_text, bool& io_bFlag);
    // Optional minus sign and decimal digits up to the first other character; no digit or a
    // magnitude beyond the signed 64-bit range gives 0; the result keeps the low 32 bits.
    static std::int32_t ParseInt(const std::string& in_text);
    // std::from_chars in general format from the start of the text ("inf" and "nan" included);
    // a text that does not begin with a number gives 0.0.
    static double ParseReal(const std::string& in_text);
    // Engine property ids: decimal digits (no sign) up to the first other character whose value
    // fits 32 bits; false for anything else.
    static bool ParseEngineId(const std::string& in_text, std::uint32_t& out_uId);
    // "bool", "int16", "int32", "int64", "uint16", "uint32", "uint64", "real32", "real64",
    // "string", letters in any case; any other text gives VT_EMPTY.
    static za::VariantType ParseTypeName(const std::string& in_text);

    // Stands on an element's start tag: returns its character content (text of nested elements
    // excluded) and moves past its end tag. An empty element gives "".
    static CStdStr<wchar_t> ReadElementText(za::IXmlReader& io_reader);

    // Stands on an element's start tag: calls in_onChild(local name) on the start tag of each
    // child element, then moves past the end tag. The callback must consume the child whole
    // (io_reader.Skip() for a child it does not read).
    template <class TOnChild>
    static void ForEachChildElement(za::IXmlReader& io_reader, TOnChild&& in_onChild)
    {
        if (io_reader.GetNodeType() != za::XmlNode_Element)
            return;
        if (io_reader.IsEmptyElement())
        {
            io_reader.Read();
            return;
        }
        if (!io_reader.Read())
            return;
        for (;;)
        {
            const int type = io_reader.MoveToContent();
            if (io_reader.IsEof())
                return;
            if (type == za::XmlNode_EndElement)
            {
                io_reader.Read();
                return;
            }
            if (type == za::XmlNode_Element)
            {
                const std::string name = io_reader.GetLocalNameUtf8();
                in_onChild(name);
                continue;
            }
            if (!io_reader.Read())
                return;
        }
    }
};
