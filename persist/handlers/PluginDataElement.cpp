#include "persist/handlers/PluginDataElement.h"

#include <cstring>
#include <string>

#include "base/data/XmlReader.h"
#include "base/data/XmlTextWriterLite.h"
#include "core/objects/plugins/IPlugin.h"
#include "persist/service/IZorrinDocumentReader.h"
#include "persist/service/IZorrinDocumentWriter.h"

namespace
{
constexpr const char* kPluginDataElement = "PluginData";

void ReleasePluginDataText(const char* in_pText)
{
    delete[] in_pText;
}

// The content inside a "PluginData" element of its own: content of several top-level nodes (or
// text only) is no document by itself.
za::XmlReader::OwnedText WrapPluginData(const char* in_szContent)
{
    const std::string open = std::string("<") + kPluginDataElement + ">";
    const std::string close = std::string("</") + kPluginDataElement + ">";
    const std::size_t length = std::strlen(in_szContent);
    char* pText = new char[open.size() + length + close.size() + 1];
    std::memcpy(pText, open.data(), open.size());
    std::memcpy(pText + open.size(), in_szContent, length);
    std::memcpy(pText + open.size() + length, close.data(), close.size() + 1);
    return za::XmlReader::OwnedText(pText, &ReleasePluginDataText);
}
} // namespace

namespace PluginDataElement
{
PersistResult Load(IPlugin& io_plugin, IZorrinDocumentReader* in_pReader)
{
    const za::XmlOwnedText content = in_pReader->GetXmlReader()->ReadInnerXmlUtf8();
    if (!content || *content.get() == '\0')
        return PersistResult::Consumed;
    // za::XmlReader parses with network access off and neither entity substitution nor DTD
    // loading: the content comes from someone else's document.
    za::XmlReader data(WrapPluginData(content.get()));
    if (!data.Read())
        return PersistResult::Consumed;
    if (io_plugin.GetPluginBridge() != nullptr)
    {
        if (!data.Read())
            return PersistResult::Consumed;
        data.MoveToContent();
    }
    io_plugin.LoadPluginData(data, 0);
    return PersistResult::Consumed;
}

PersistResult Save(IPlugin& io_plugin, IZorrinDocumentWriter* in_pWriter)
{
    XmlTextWriterLite block;
    block.WriteStartElement(kPluginDataElement, za::XmlElementType_Members);
    if (!io_plugin.SavePluginData(block))
        return PersistResult::Consumed;
    block.WriteEndElement();
    // A document writer that cannot take the block would lose the plug-in's data unseen.
    if (!in_pWriter->GetXmlWriter()->Append(&block))
        return PersistResult::Failed;
    return PersistResult::Consumed;
}
} // namespace PluginDataElement
