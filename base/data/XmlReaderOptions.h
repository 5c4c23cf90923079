#pragma once
// The parser options of every text reader over a document: network access off; neither
// XML_PARSE_NOENT nor XML_PARSE_DTDLOAD, so external entities and DTDs are never fetched. A
// document parsed ahead must be parsed exactly as the reader would parse it.
#include <libxml/parser.h>

namespace za
{
inline constexpr int kXmlReaderOptions = XML_PARSE_NONET;
} // namespace za
