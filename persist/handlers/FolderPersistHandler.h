#pragma once
// "Folder": a virtual folder with its notes, properties, references and children. A folder takes
// the category of the work units being loaded.
#include "persist/handlers/ObjectPersistHandler.h"

class FolderPersistHandler : public ObjectPersistHandler
{
public:
    const char* GetElementName() const override { return "Folder"; }
    // "Comment", "PropertyList", "ReferenceList", "ChildrenList".
    void GetChildElementNames(std::vector<CStdStr<wchar_t>>& io_names) override;
    // The common attributes; then the project manager's loading category becomes the folder's.
    // InvalidObject for an object that is no virtual folder.
    PersistResult LoadAttributes(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader) override;

protected:
    ~FolderPersistHandler() override = default;
};
