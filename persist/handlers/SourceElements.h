#pragma once
// The child elements the source handlers share: "Language" (the language name), the source file
// element ("AudioFile", "MidiFile": the path below the language's originals folder, kept in its
// stored form) and "MediaIDList".
#include "base/strings/StdStr.h"
#include "core/services/PersistResult.h"

class IPersistable;
class IZorrinDocumentReader;
class IZorrinDocumentWriter;

namespace SourceElements
{
// Reader on "Language": sets the source's language; an empty text sets nothing. Consumed;
// InvalidObject for no source; XmlError when the document ends inside.
PersistResult LoadLanguage(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader);
// Writes "Language" unless the source has no language name. Consumed; InvalidObject for no source.
PersistResult SaveLanguage(IPersistable* in_pObject, IZorrinDocumentWriter* in_pWriter);

// Reader on the file element: sets the audio or MIDI source's file as written; an empty text
// sets nothing. A path that leaves the originals folder is reported and kept as text only (the
// source never opens it). Consumed; InvalidObject for another object; XmlError when the document
// ends inside.
PersistResult LoadSourceFile(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader);
// Writes the element of that name with the stored path, unless there is none. Consumed;
// InvalidObject for an object without a file.
PersistResult SaveSourceFile(const char* in_szElement, IPersistable* in_pObject, IZorrinDocumentWriter* in_pWriter);

// "MediaIDList" of an object that owns a file (MediaIdLists). InvalidObject for another object.
PersistResult LoadMediaIds(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader);
PersistResult SaveMediaIds(IPersistable* in_pObject, IZorrinDocumentWriter* in_pWriter);
} // namespace SourceElements
