#pragma once
// The "MediaIDList" element of a source that owns an audio file, used while the project keeps its
// media ids in the work units: the common id first ("MediaID" with only "ID"), then one
// "MediaID" with "Platform" and "ID" per project platform that has an id of its own.
#include "core/services/PersistResult.h"

class IManagedFile;
class IZObject;
class IZorrinDocumentReader;
class IZorrinDocumentWriter;

namespace MediaIdLists
{
// Whether the open project keeps its media ids in the work units (true without a project).
bool AreMediaIdsInWorkUnits();

// With the reader on the "MediaIDList" start tag: sets each id read on the file (an absent
// Platform, "Linked" or "" the common id; a name the project lacks goes to the platforms built
// on a base platform of that name, each logged, or is logged once and dropped) and reads past
// the list; Consumed. The whole list is skipped (Consumed) while the project keeps its media ids
// in the media-id document, and for an empty element. XmlError when the document ends inside.
PersistResult LoadMediaIdList(IManagedFile& io_file, IZObject* in_pSource, IZorrinDocumentReader* in_pReader);

// Writes the list of the file's ids; nothing when they are all 0 or the project keeps its media
// ids in the media-id document. Consumed.
PersistResult SaveMediaIdList(const IManagedFile& in_file, IZorrinDocumentWriter* in_pWriter);
} // namespace MediaIdLists
