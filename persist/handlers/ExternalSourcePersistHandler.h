#pragma once
// "ExternalSource": the common object form, then the language. It has no file and no media ids.
#include "persist/handlers/ObjectPersistHandler.h"

class ExternalSourcePersistHandler final : public ObjectPersistHandler
{
public:
    const char* GetElementName() const override { return "ExternalSource"; }
    // "Comment", "PropertyList", "Language".
    void GetChildElementNames(std::vector<CStdStr<wchar_t>>& io_names) override;
    // "Language" (Consumed; an empty text sets nothing); other elements as the object handler
    // reads them.
    PersistResult LoadChildElement(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader) override;
    // "Language", written only for a named language (Consumed); other names as the object handler.
    PersistResult SaveChildElement(const CStdStr<wchar_t>& in_childName, IPersistable* in_pObject,
                                   IZorrinDocumentWriter* in_pWriter) override;

private:
    ~ExternalSourcePersistHandler() override = default;
};
