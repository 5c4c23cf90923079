#pragma once
// The interface of every element handler: one handler per stored element name. The operations
// keep this order, which plug-in modules calling the handlers rely on.
#include <cstdint>
#include <vector>

#include "base/data/IXmlWriter.h"
#include "base/strings/ROString.h"
#include "base/strings/StdStr.h"
#include "core/services/PersistResult.h"

class IPersistable;
class IZorrinDocumentReader;
class IZorrinDocumentWriter;

class IPersistHandler
{
public:
    // Destroys the handler.
    virtual void Release() = 0;
    // The element name the handler is registered under (UTF-8), and the same name interned.
    virtual const char* GetElementName() const = 0;
    virtual ROString GetElementNameRO() const = 0;
    // How the element's children are shaped, for the writer.
    virtual za::XmlElementType GetXmlElementType() const = 0;
    // True when the element stands for a data-model object that CreateObject makes.
    virtual bool CreatesObject() const = 0;
    // Makes the object of the current element (one reference for the caller).
    virtual PersistResult CreateObject(IPersistable*& out_pObject, IZorrinDocumentReader* in_pReader,
                                       std::uint32_t in_uFlags) = 0;
    // Reads the current element into the object; leaves the XML reader on the node after it.
    virtual PersistResult Load(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader) = 0;
    // Writes the object's element.
    virtual PersistResult Save(IPersistable* in_pObject, IZorrinDocumentWriter* in_pWriter) = 0;

protected:
    virtual ~IPersistHandler() = default;

public:
    // Continue lets the walk go on.
    virtual PersistResult LoadAttributes(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader) = 0;
    virtual PersistResult EndLoad(IPersistable* in_pObject) = 0;
    // Consumed when the handler read the current child element itself, Continue to let the walk
    // dispatch it.
    virtual PersistResult LoadChildElement(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader) = 0;
    // Connects an object made for a child element to its parent.
    virtual PersistResult AttachChild(IPersistable* in_pParent, IPersistable* in_pChild) = 0;
    // Starts the element and writes its attributes; Continue lets the walk go on.
    virtual PersistResult SaveAttributes(IPersistable* in_pObject, IZorrinDocumentWriter* in_pWriter) = 0;
    virtual PersistResult EndSave(IPersistable* in_pObject, IZorrinDocumentWriter* in_pWriter) = 0;
    // Consumed when the handler wrote the child element itself or chose to write nothing for it,
    // Continue to let the child name's registered handler write it.
    virtual PersistResult SaveChildElement(const CStdStr<wchar_t>& in_childName, IPersistable* in_pObject,
                                           IZorrinDocumentWriter* in_pWriter) = 0;
    // Called after the child name's registered handler wrote the child element.
    virtual PersistResult OnChildElementSaved(const CStdStr<wchar_t>& in_childName, IPersistable* in_pObject,
                                              IZorrinDocumentWriter* in_pWriter) = 0;
    // Appends the child element names in save order.
    virtual void GetChildElementNames(std::vector<CStdStr<wchar_t>>& io_names) = 0;
};
