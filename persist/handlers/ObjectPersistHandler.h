#pragma once
// The handler base of elements that stand for a data-model object: the object is made by the
// factory registered under the element name, and the element carries the common attributes
// "Name", "ID" and "ShortID" and an optional "Comment" child holding the notes.
#include "persist/handlers/ElementPersistHandler.h"

class ObjectPersistHandler : public ElementPersistHandler
{
public:
    // True.
    bool CreatesObject() const override;
    // The object the factory registry makes for the current element's name: Ok, or NotSupported
    // (out null) when no factory makes one.
    PersistResult CreateObject(IPersistable*& out_pObject, IZorrinDocumentReader* in_pReader,
                               std::uint32_t in_uFlags) override;

    // Puts the object in its loading state and reads "ID", "ShortID" (not for work units, not
    // while presets load: the object then becomes a preset) and "Name", then registers the
    // object. Continue; InvalidObject when the object is no data-model object.
    PersistResult LoadAttributes(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader) override;
    // Leaves the loading state; Ok.
    PersistResult EndLoad(IPersistable* in_pObject) override;
    // Reads "Comment" into the notes (Consumed; InvalidObject for no data-model object); Continue
    // for another element; XmlError, with the position and an empty message, for text or other
    // non-element content.
    PersistResult LoadChildElement(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader) override;
    // Starts the element and writes "Name", "ID" and, when the object has one, "ShortID".
    // Continue; InvalidObject when the object is no data-model object.
    PersistResult SaveAttributes(IPersistable* in_pObject, IZorrinDocumentWriter* in_pWriter) override;
    // "Comment": writes the notes when there are any (Consumed either way; InvalidObject for no
    // data-model object); Continue otherwise.
    PersistResult SaveChildElement(const CStdStr<wchar_t>& in_childName, IPersistable* in_pObject,
                                   IZorrinDocumentWriter* in_pWriter) override;

protected:
    ~ObjectPersistHandler() override = default;
};
