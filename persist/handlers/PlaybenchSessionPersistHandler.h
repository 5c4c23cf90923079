#pragma once
// "PlaybenchSession": an auditioning session with its notes, properties and references, its
// modules ("ModuleList", each an object reference and a grid "Position") and its game-sync
// snapshot ("RTPCValueList", "CurrentStateList", "CurrentSwitchList", always written).
#include "persist/handlers/ObjectPersistHandler.h"

class PlaybenchSessionPersistHandler : public ObjectPersistHandler
{
public:
    const char* GetElementName() const override { return "PlaybenchSession"; }
    // "Comment", "PropertyList", "ReferenceList", "ModuleList", "RTPCValueList",
    // "CurrentStateList", "CurrentSwitchList".
    void GetChildElementNames(std::vector<CStdStr<wchar_t>>& io_names) override;
    // The four session lists: Consumed once read; InvalidObject for an object without the
    // session interface; the reference reader's code; Failed for a value that is no number;
    // XmlError for a document that ends inside. Other names as the object form reads them.
    PersistResult LoadChildElement(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader) override;
    // The four session lists (the module list only with modules): Consumed; InvalidObject for
    // an object without the session interface. Other names as the object form writes them.
    PersistResult SaveChildElement(const CStdStr<wchar_t>& in_childName, IPersistable* in_pObject,
                                   IZorrinDocumentWriter* in_pWriter) override;

protected:
    ~PlaybenchSessionPersistHandler() override = default;
};
