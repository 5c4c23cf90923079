#include "persist/handlers/ExternalSourcePersistHandler.h"

#include "base/data/XmlReader.h"
#include "persist/handlers/PersistXmlHelpers.h"
#include "persist/handlers/SourceElements.h"
#include "persist/service/IZorrinDocumentReader.h"

void ExternalSourcePersistHandler::GetChildElementNames(std::vector<CStdStr<wchar_t>>& io_names)
{
    for (const wchar_t* name : {L"Comment", L"PropertyList", L"Language"})
        io_names.push_back(name);
}

PersistResult ExternalSourcePersistHandler::LoadChildElement(IPersistable* in_pObject,
                                                             IZorrinDocumentReader* in_pReader)
{
    if (PersistXml::IsElementNamed(*in_pReader->GetXmlReader(), "Language"))
        return SourceElements::LoadLanguage(in_pObject, in_pReader);
    return ObjectPersistHandler::LoadChildElement(in_pObject, in_pReader);
}

PersistResult ExternalSourcePersistHandler::SaveChildElement(const CStdStr<wchar_t>& in_childName,
                                                             IPersistable* in_pObject, IZorrinDocumentWriter* in_pWriter)
{
    if (in_childName == L"Language")
        return SourceElements::SaveLanguage(in_pObject, in_pWriter);
    return ObjectPersistHandler::SaveChildElement(in_childName, in_pObject, in_pWriter);
}
