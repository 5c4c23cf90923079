#pragma once
// The two elements every multi-switch object (dialogue event, music switch container) keeps after
// its own children: "ArgumentList", the argument groups in order, and "EntryList", one "Entry"
// per path with its property values and its per-platform audio nodes. Compiled once for every
// handler that stores such an object.
#include "base/strings/StdStr.h"
#include "core/services/PersistResult.h"

class IPersistable;
class IZorrinDocumentReader;
class IZorrinDocumentWriter;

namespace MultiSwitchLists
{
// Whether the name is one of the two elements.
bool IsListName(const CStdStr<wchar_t>& in_name);
bool IsListElement(IZorrinDocumentReader* in_pReader);

// Writes the named element (Consumed), or nothing (Consumed) when the object has no argument
// (entry). Each argument and path value is written with its stored GUID and name, also when its
// object is absent, so that the values keep their positions. InvalidObject when the object is no
// multi-switch object; NotSupported when no "PropertyList" handler is registered; an entry's
// property-list failure as it came.
PersistResult Save(const CStdStr<wchar_t>& in_name, IPersistable* in_pObject, IZorrinDocumentWriter* in_pWriter);

// Reads the element the reader stands on into the object (Consumed), the reader ending past it.
// Arguments are appended in document order; an entry the object refuses (a path another entry
// has) is logged and skipped; audio nodes under a platform name the project lacks go to the
// platforms built on a base platform of that name, or are dropped (both logged). InvalidObject
// for no multi-switch object; NotSupported when no "PropertyList" handler is registered; a
// failure of a reference or of an entry's property list as it came.
PersistResult Load(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader);
} // namespace MultiSwitchLists
