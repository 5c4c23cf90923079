#pragma once
// The handler base of objects that keep plug-in inner objects: the "PluginInnerObjectList" child
// on top of the common object form.
#include "persist/handlers/ObjectPersistHandler.h"

class PluginPersistHandler : public ObjectPersistHandler
{
public:
    // "PluginInnerObjectList": loads the inner objects into the object's store (Consumed; throws
    // InvalidObject when the object keeps no inner objects, and the failures of the lists). Any
    // other name as the common object form has it.
    PersistResult LoadChildElement(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader) override;
    // "PluginInnerObjectList": writes the lists when one holds an object (Consumed; throws as
    // loading does). Any other name as the common object form has it.
    PersistResult SaveChildElement(const CStdStr<wchar_t>& in_childName, IPersistable* in_pObject,
                                   IZorrinDocumentWriter* in_pWriter) override;

protected:
    ~PluginPersistHandler() override = default;
};
