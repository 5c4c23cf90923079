#pragma once
// "WorkUnit": a work unit written at the top of its own document ("Standalone" under a physical
// folder, "Nested" with its owner's ID elsewhere), as a bare placeholder in its parent's
// document ("Reference"), or as a physical-folder entry of the project document (without its
// children). Paths and extensions are compared ignoring ASCII case.
#include "persist/handlers/ObjectPersistHandler.h"

class WorkUnitPersistHandler : public ObjectPersistHandler
{
public:
    const char* GetElementName() const override { return "WorkUnit"; }
    // "Comment", "PropertyList", "ReferenceList", "ChildrenList".
    void GetChildElementNames(std::vector<CStdStr<wchar_t>>& io_names) override;

    // Reads "PersistMode" ("Nested" and "Reference" exactly; any other text, none included, is
    // "Standalone") and stores it. A placeholder gets a new GUID of its own and keeps the written
    // "ID" as its link; "Nested" keeps "OwnerID" as its link. Continue, InvalidObject for no work
    // unit, or the common load's failure (the mode is then not stored).
    PersistResult LoadAttributes(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader) override;
    // The common attributes, "OwnerID" when nested, then "PersistMode". Continue, the common
    // failure, or InvalidObject for no work unit.
    PersistResult SaveAttributes(IPersistable* in_pObject, IZorrinDocumentWriter* in_pWriter) override;
    // In its own document every child element; in the project document all but "ChildrenList";
    // in any other document none (Consumed without writing). InvalidObject for no work unit.
    PersistResult SaveChildElement(const CStdStr<wchar_t>& in_childName, IPersistable* in_pObject,
                                   IZorrinDocumentWriter* in_pWriter) override;

protected:
    ~WorkUnitPersistHandler() override = default;
};
