#include "persist/handlers/SearchCriteriaPersistHandler.h"

#include "base/data/IXmlWriter.h"
#include "base/data/XmlReader.h"
#include "base/strings/GuidText.h"
#include "core/objects/project/IZSearchCriteria.h"
#include "persist/service/IZorrinDocumentReader.h"
#include "persist/service/IZorrinDocumentWriter.h"

PersistResult SearchCriteriaPersistHandler::LoadAttributes(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader)
{
    const PersistResult base = ObjectPersistHandler::LoadAttributes(in_pObject, in_pReader);
    if (base != PersistResult::Continue)
        return base;
    auto* pCriteria = dynamic_cast<IZSearchCriteria*>(in_pObject);
    if (pCriteria == nullptr)
        return PersistResult::InvalidObject;
    const char* szValue = nullptr;
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    pCriteria->SetSearchOperationID(reader.GetAttributeUtf8("SearchOperationID", szValue) && szValue
                                        ? StringHelp::ConvertStringToDvGuid(za::BasicStringView<char>(szValue))
                                        : GUID{});
    return PersistResult::Continue;
}

PersistResult SearchCriteriaPersistHandler::SaveAttributes(IPersistable* in_pObject, IZorrinDocumentWriter* in_pWriter)
{
    const PersistResult base = ObjectPersistHandler::SaveAttributes(in_pObject, in_pWriter);
    if (IsPersistFailure(base))
        return base;
    const auto* pCriteria = dynamic_cast<const IZSearchCriteria*>(in_pObject);
    if (pCriteria == nullptr)
        return PersistResult::InvalidObject;
    in_pWriter->GetXmlWriter()->WriteAttributeString(
        "SearchOperationID", StringHelp::ConvertDvGuidToString(pCriteria->GetSearchOperationID()));
    return base;
}
