#pragma once
// "MixingSession": a layout of the mixing desk with its notes and its strips ("ObjectList", one
// object reference per strip, in display order).
#include "persist/handlers/ObjectPersistHandler.h"

class MixingSessionPersistHandler : public ObjectPersistHandler
{
public:
    const char* GetElementName() const override { return "MixingSession"; }
    // "Comment", "ObjectList".
    void GetChildElementNames(std::vector<CStdStr<wchar_t>>& io_names) override;
    // "ObjectList": Consumed once read, the entries inserted in document order (an empty list
    // adds nothing); InvalidObject for an object without the session interface; the reference
    // reader's code; XmlError for a document that ends inside. Other names as the object form
    // reads them.
    PersistResult LoadChildElement(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader) override;
    // "ObjectList" (only when the session holds an entry): Consumed; InvalidObject for an object
    // without the session interface. Other names as the object form writes them.
    PersistResult SaveChildElement(const CStdStr<wchar_t>& in_childName, IPersistable* in_pObject,
                                   IZorrinDocumentWriter* in_pWriter) override;

protected:
    ~MixingSessionPersistHandler() override = default;
};
