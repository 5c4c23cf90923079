#pragma once
// Loading one member element of a list so that a member which fails is dropped whole: the
// member is read from its start tag as a unit, so the document reader ends past it whatever the
// member's handler read, and the elements after it still load.
#include <cstdint>

#include "core/objectmodel/SmartPtr.h"
#include "core/services/PersistResult.h"

class IPersistable;
class IPersistHandler;
class IZorrinDocumentReader;
namespace za
{
class XmlReader;
} // namespace za

namespace ListMemberLoading
{
// Creates the member's object with the handler and loads it from the member element the reader
// stands on. The reader ends past the element in every case; errors the handler reports keep
// their document line. The load's result with the object in out, or the first failure with out
// null; out_bCreated tells whether the failure came after the object was created. The object is
// created with the creation flags.
PersistResult LoadMember(IPersistHandler& in_handler, IZorrinDocumentReader* in_pReader,
                         CSmartPtr<IPersistable>& out_object, bool& out_bCreated, std::uint32_t in_uCreationFlags = 0);

// Logs that the list lost a member: the list's name, the member's element name and its line.
void LogDroppedMember(const char* in_szListName, const char* in_szElement, int in_line);

// Drops the element the reader stands on, which the list does not take: logs it as
// LogDroppedMember does and skips it with its content.
void SkipMember(za::XmlReader& io_reader, const char* in_szListName);
// Drops, as SkipMember, every element left in the content of the element being read, so that
// the reader ends on that element's end tag (or at the end of the document).
void SkipRestOf(za::XmlReader& io_reader, const char* in_szListName);
} // namespace ListMemberLoading
