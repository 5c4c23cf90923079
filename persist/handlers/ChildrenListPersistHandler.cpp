#include "persist/handlers/ChildrenListPersistHandler.h"

#include <vector>

#include "base/data/IXmlWriter.h"
#include "core/objectmodel/IZObject.h"
#include "persist/handlers/PersistXmlHelpers.h"
#include "persist/service/IZorrinDocumentWriter.h"

PersistResult ChildrenListPersistHandler::AttachChild(IPersistable* in_pParent, IPersistable* in_pChild)
{
    IZObject* pParent = PersistXml::ObjectOf(in_pParent);
    IZObject* pChild = PersistXml::ObjectOf(in_pChild);
    if (pParent && pChild && pParent != pChild)
        pParent->AddChild(pChild);
    return PersistResult::Ok;
}

PersistResult ChildrenListPersistHandler::SaveAttributes(IPersistable* in_pObject, IZorrinDocumentWriter* in_pWriter)
{
    IZObject* pObject = PersistXml::ObjectOf(in_pObject);
    if (pObject == nullptr)
        return PersistResult::InvalidObject;
    std::vector<CSmartPtr<IZObject>> children;
    pObject->GetChildren(children);
    if (children.empty())
        return PersistResult::Consumed;
    in_pWriter->GetXmlWriter()->WriteStartElement(GetElementName(), GetXmlElementType());
    for (const CSmartPtr<IZObject>& child : children)
    {
        IPersistHandler* pHandler = child ? PersistXml::FindHandler(child->GetTypeName()) : nullptr;
        if (pHandler == nullptr)
        {
            PersistXml::ReportNotSaved(GetElementName(), child.Get());
            continue;
        }
        const PersistResult saved = pHandler->Save(child.Get(), in_pWriter);
        if (IsPersistFailure(saved))
            return saved;
    }
    return PersistResult::Continue;
}
