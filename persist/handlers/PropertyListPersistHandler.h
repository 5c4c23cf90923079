#pragma once
// "PropertyList": the stored property values of the object whose element holds it, per
// platform, with the modifiers and game-parameter controls of each property. Creates no object;
// one instance serves every document.
#include "persist/handlers/ElementPersistHandler.h"

class PropertyListPersistHandler : public ElementPersistHandler
{
public:
    const char* GetElementName() const override { return "PropertyList"; }
    // The list kind.
    za::XmlElementType GetXmlElementType() const override { return za::XmlElementType_List; }

    // Reads one "Property" (Consumed); Continue for another element. XmlError (reported with
    // the position) for a property without a name, with an unknown type text, or with a value
    // but no type; UnknownElement when no handler reads a modifier or "RTPC"; InvalidObject for
    // a loaded modifier or control of the wrong kind, or no property set.
    PersistResult LoadChildElement(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader) override;
    // Writes the whole element and answers Continue (the walk closes it), or Consumed without
    // writing when the object stores no value, modifier or control. Failed for a control entry
    // without object, UnknownElement when no handler writes a modifier or control, a nested
    // failure as it came; InvalidObject for no property set.
    PersistResult SaveAttributes(IPersistable* in_pObject, IZorrinDocumentWriter* in_pWriter) override;

protected:
    ~PropertyListPersistHandler() override = default;
};
