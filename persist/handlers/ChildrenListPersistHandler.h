#pragma once
// "ChildrenList": the child objects of the object whose element holds it, in child order, each
// written and read by the handler of its type. Creates no object; one instance serves every
// document.
#include "persist/handlers/ElementPersistHandler.h"

class ChildrenListPersistHandler : public ElementPersistHandler
{
public:
    const char* GetElementName() const override { return "ChildrenList"; }
    // The keyed-list kind.
    za::XmlElementType GetXmlElementType() const override { return za::XmlElementType_KeyedList; }

    // Appends the loaded child to the parent (the parent may refuse it; the data model logs
    // that). Ok always.
    PersistResult AttachChild(IPersistable* in_pParent, IPersistable* in_pChild) override;
    // Writes the start tag and each child, answering Continue (the walk closes it), or Consumed
    // without writing when there is no child. A child whose type no handler writes is left out
    // and reported; a child's failure as it came; InvalidObject for no data-model object.
    PersistResult SaveAttributes(IPersistable* in_pObject, IZorrinDocumentWriter* in_pWriter) override;

protected:
    ~ChildrenListPersistHandler() override = default;
};
