#pragma once
// The "PluginInnerObjectList" element of a plug-in host object: one "List" (attribute "Name")
// per list that holds objects, each holding its inner objects' elements in list order.
#include "core/services/PersistResult.h"

class IPersistable;
class IPersistHandlerRegistry;
class IZorrinDocumentReader;
class IZorrinDocumentWriter;

namespace PluginInnerObjectLists
{
// With the reader on the "PluginInnerObjectList" start tag: loads every inner object into the
// named lists of the object's store and reads past the element; Consumed. An inner object that
// fails to load (or is no inner object) is logged and dropped and the others still load.
// Throws InvalidObject when the object has no store (not for an empty element), UnknownElement
// when no handler is registered for an inner object, and a failure to create one.
PersistResult LoadPluginInnerObjectLists(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader,
                                         IPersistHandlerRegistry* in_pRegistry);

// Writes the element when a list holds an object (lists by name, objects in list order; an
// object whose type has no handler is left out); nothing when all are empty. Consumed. Throws
// InvalidObject when the object has no store, and an inner object's save failure.
PersistResult SavePluginInnerObjectLists(IPersistable* in_pObject, IZorrinDocumentWriter* in_pWriter,
                                         IPersistHandlerRegistry* in_pRegistry);
} // namespace PluginInnerObjectLists
