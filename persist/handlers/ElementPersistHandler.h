#pragma once
// The generic load and save walks of an element handler, for list and other structural
// elements; each handler class overrides only the steps its element needs. Handlers keep no
// per-document state, so one instance serves every document.
#include "persist/service/IPersistHandler.h"

class ElementPersistHandler : public IPersistHandler
{
public:
    void Release() override;
    // The element name interned.
    ROString GetElementNameRO() const override;
    // Members (0).
    za::XmlElementType GetXmlElementType() const override;
    // False.
    bool CreatesObject() const override;
    // NotSupported, out null.
    PersistResult CreateObject(IPersistable*& out_pObject, IZorrinDocumentReader* in_pReader,
                               std::uint32_t in_uFlags) override;
    // Reads the current element: attributes, then each child through LoadChildElement or the
    // handler registered under its name (UnknownElement when none), attaching the objects the
    // child handlers create; ends past the element with EndLoad's result. The first failure is
    // returned; objects attached before it stay attached.
    PersistResult Load(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader) override;
    // Writes the element: attributes, then each name of GetChildElementNames through
    // SaveChildElement or the handler registered under it (a name with neither writes nothing).
    // InvalidObject for a null object; the first failure is returned.
    PersistResult Save(IPersistable* in_pObject, IZorrinDocumentWriter* in_pWriter) override;

    // Continue.
    PersistResult LoadAttributes(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader) override;
    // Ok.
    PersistResult EndLoad(IPersistable* in_pObject) override;
    // Continue.
    PersistResult LoadChildElement(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader) override;
    // Ok.
    PersistResult AttachChild(IPersistable* in_pParent, IPersistable* in_pChild) override;
    // Starts the element; Continue.
    PersistResult SaveAttributes(IPersistable* in_pObject, IZorrinDocumentWriter* in_pWriter) override;
    // Ends the element; Ok.
    PersistResult EndSave(IPersistable* in_pObject, IZorrinDocumentWriter* in_pWriter) override;
    // Continue.
    PersistResult SaveChildElement(const CStdStr<wchar_t>& in_childName, IPersistable* in_pObject,
                                   IZorrinDocumentWriter* in_pWriter) override;
    // Ok.
    PersistResult OnChildElementSaved(const CStdStr<wchar_t>& in_childName, IPersistable* in_pObject,
                                      IZorrinDocumentWriter* in_pWriter) override;
    // Adds nothing.
    void GetChildElementNames(std::vector<CStdStr<wchar_t>>& io_names) override;

protected:
    ~ElementPersistHandler() override = default;

private:
    PersistResult LoadWalk(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader);
    PersistResult LoadOneChild(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader);
    PersistResult SaveWalk(IPersistable* in_pObject, IZorrinDocumentWriter* in_pWriter);
};
