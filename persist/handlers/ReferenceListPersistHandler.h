#pragma once
// "ReferenceList": the named references of the object whose element holds it, linked and per
// platform, each target written as an object reference or, for a custom target, as the target's
// own element. Creates no object; one instance serves every document.
#include "persist/handlers/ElementPersistHandler.h"

class ReferenceListPersistHandler : public ElementPersistHandler
{
public:
    const char* GetElementName() const override { return "ReferenceList"; }
    // The list kind.
    za::XmlElementType GetXmlElementType() const override { return za::XmlElementType_List; }

    // Reads one "Reference" and hands it to the object (Consumed); Continue for another element.
    // UnknownElement when no handler reads a custom target's element, a failure to create it as
    // it came; a custom target that fails to load, or content that is neither "ObjectRef" nor
    // "Custom", leaves the reference unset and is logged. InvalidObject for no data-model object.
    PersistResult LoadChildElement(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader) override;
    // Writes the whole element and answers Continue (the walk closes it), or Consumed without
    // writing when the object has no reference entry. A custom target's failure as it came;
    // InvalidObject for no data-model object.
    PersistResult SaveAttributes(IPersistable* in_pObject, IZorrinDocumentWriter* in_pWriter) override;

protected:
    ~ReferenceListPersistHandler() override = default;
};
