#pragma once
// "PluginData": the plug-in's own XML, which only the plug-in understands. The object hands it
// to its plug-in instance, or keeps it as text while the plug-in is not installed so that saving
// writes it back.
#include "core/services/PersistResult.h"

class IPlugin;
class IZorrinDocumentReader;
class IZorrinDocumentWriter;

namespace PluginDataElement
{
// Reader on the "PluginData" start tag: reads its content and moves past the element. Content
// that is not empty goes to the object through a reader of its own (network access, entity
// substitution and DTD loading off): an installed plug-in's reader stands on the first node of
// the content; without an instance the reader stands on the element itself, so that the object
// keeps every top-level node. What the object answers is not looked at: Consumed.
PersistResult Load(IPlugin& io_plugin, IZorrinDocumentReader* in_pReader);

// Writes "PluginData" with what the object writes into it; nothing when it writes nothing.
// Consumed; Failed when the document's writer cannot take the block.
PersistResult Save(IPlugin& io_plugin, IZorrinDocumentWriter* in_pWriter);
} // namespace PluginDataElement
