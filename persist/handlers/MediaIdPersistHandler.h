#pragma once
// "MediaIDs": the media-ids document's one element, every media id and conversion hash of the
// project per language, audio file and object. It stands for no object: the element is read
// into and written from the media-id manager's exchange record, whole, by the attribute steps.
#include "persist/handlers/ElementPersistHandler.h"

class MediaIdPersistHandler : public ElementPersistHandler
{
public:
    const char* GetElementName() const override { return "MediaIDs"; }

    // Reads the "MediaIDs" element the reader stands on (nothing, reader unmoved, when it stands
    // on anything else; invalid numbers read as 0) and hands the record to the media-id manager,
    // also when empty; the reader ends past the element. Each platform name the project does not
    // know is reported once to the load log. Consumed; Failed, reading nothing, with no project.
    PersistResult LoadAttributes(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader) override;
    // Writes the whole element from the record the media-id manager fills (an empty element
    // without manager); values of platforms the project no longer has are left out. Consumed;
    // Failed, after the start tag, with no project.
    PersistResult SaveAttributes(IPersistable* in_pObject, IZorrinDocumentWriter* in_pWriter) override;

protected:
    ~MediaIdPersistHandler() override = default;
};
