#include "persist/handlers/PositioningInfoPersistHandler.h"


#include "base/data/IXmlWriter.h"
#include "base/data/XmlReader.h"
#include "core/objectmodel/IPositionAware.h"
#include "core/objectmodel/IZObject.h"
#include "core/objects/positioning/IZPanner.h"
#include "core/objects/positioning/IZPosition.h"
#include "persist/handlers/PersistXmlHelpers.h"
#include "persist/service/IZorrinDocumentReader.h"
#include "persist/service/IZorrinDocumentWriter.h"

namespace
{
IPositionAware* PositionAwareOf(IPersistable* in_pObject)
{
    auto* pObject = dynamic_cast<IZObject*>(in_pObject);
    return pObject ? pObject->GetPositionAware() : nullptr;
}

PersistResult SavePositioningPart(const CSmartPtr<IZObject>& in_part, IZorrinDocumentWriter* in_pWriter)
{
    if (!in_part)
        return PersistResult::Ok;
    IPersistHandler* pHandler = PersistXml::FindHandler(in_part->GetTypeName());
    if (pHandler == nullptr)
        return PersistResult::Ok;
    return pHandler->Save(in_part.Get(), in_pWriter);
}
} // namespace

PersistResult PositioningInfoPersistHandler::SaveAttributes(IPersistable* in_pObject,
                                                            IZorrinDocumentWriter* in_pWriter)
{
    IPositionAware* pAware = PositionAwareOf(in_pObject);
    if (pAware == nullptr)
        return PersistResult::InvalidObject;
    CSmartPtr<IZObject> panner;
    CSmartPtr<IZObject> position;
    pAware->GetPanner(panner);
    pAware->GetPosition(position);
    if (!panner && !position)
        return PersistResult::Consumed;

    za::IXmlWriter& writer = *in_pWriter->GetXmlWriter();
    writer.WriteStartElement(GetElementName(), GetXmlElementType());
    for (const CSmartPtr<IZObject>* pPart : {&panner, &position})
    {
        const PersistResult saved = SavePositioningPart(*pPart, in_pWriter);
        if (IsPersistFailure(saved))
            return saved;
    }
    // The generic walk has no child names to write and ends the element.
    return PersistResult::Continue;
}

PersistResult PositioningInfoPersistHandler::LoadChildElement(IPersistable* in_pObject,
                                                              IZorrinDocumentReader* in_pReader)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    if (!PersistXml::IsElementNamed(reader, "AttenuationInfo"))
        return PersistResult::Continue;
    if (PositionAwareOf(in_pObject) == nullptr)
        return PersistResult::InvalidObject;
    reader.Skip();
    return PersistResult::Consumed;
}

PersistResult PositioningInfoPersistHandler::AttachChild(IPersistable* in_pParent, IPersistable* in_pChild)
{
    IPositionAware* pAware = PositionAwareOf(in_pParent);
    auto* pChild = dynamic_cast<IZObject*>(in_pChild);
    if (pAware == nullptr || pChild == nullptr)
        return PersistResult::Ok;
    if (dynamic_cast<IZPosition*>(pChild) != nullptr)
        pAware->SetPosition(pChild);
    else if (dynamic_cast<IZPanner*>(pChild) != nullptr)
        pAware->SetPanner(pChild);
    return PersistResult::Ok;
}
