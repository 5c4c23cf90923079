// Feeds arbitrary bytes to the JSON conversion and to the XML reader, as project and
// settings files from other machines would.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include <rapidjson/document.h>

#include "base/data/JsonHelpers.h"
#include "base/data/XmlReader.h"

namespace
{
void FuzzJson(const char* in_pText, size_t in_uSize)
{
    for (bool bComments : {false, true})
    {
        za::JsonHelpers::Document document;
        // Parsed as the file reader parses: without recursion.
        if (bComments)
            document.Parse<rapidjson::kParseCommentsFlag | rapidjson::kParseIterativeFlag>(in_pText, in_uSize);
        else
            document.Parse<rapidjson::kParseIterativeFlag>(in_pText, in_uSize);
        if (document.HasParseError())
            continue;
        DvJsonBase value;
        const bool bConverted = za::JsonHelpers::FromRapidJson(document, value);
        DvJsonBase copy(value);
        za::JsonHelpers::ToString(copy);
        // The conversion refuses what nests too deep to be written back recursively.
        if (bConverted)
            za::JsonHelpers::ToPrettyString(document);
    }
}

void FuzzXml(const char* in_pText, size_t in_uSize)
{
    char* pCopy = new char[in_uSize + 1];
    std::memcpy(pCopy, in_pText, in_uSize);
    pCopy[in_uSize] = '\0';
    za::XmlReader reader(za::XmlReader::OwnedText(pCopy, [](const char* p) { delete[] p; }));
    int steps = 0;
    while (!(reader.IsEof() && steps > 0) && steps < 10000)
    {
        ++steps;
        switch (steps % 6)
        {
        case 0:
        {
            std::optional<const char*> text = reader.ReadElementTextUtf8();
            if (text)
                reader.EndElementText(*text);
            break;
        }
        case 1:
            reader.ReadElementString();
            break;
        case 2:
        {
            CStdStr<wchar_t> value;
            reader.GetAttribute(L"a", value);
            reader.GetLocalName();
            reader.GetValue();
            break;
        }
        case 3:
            if (steps % 12 == 3)
                reader.Skip();
            else
                reader.ReadInnerXmlUtf8();
            break;
        default:
            reader.MoveToContent();
            break;
        }
        if (!reader.Read())
            break;
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* in_pData, size_t in_uSize)
{
    const char* pText = reinterpret_cast<const char*>(in_pData);
    FuzzJson(pText, in_uSize);
    FuzzXml(pText, in_uSize);
    return 0;
}
