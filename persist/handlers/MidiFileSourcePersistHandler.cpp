#include "persist/handlers/MidiFileSourcePersistHandler.h"

#include "base/data/XmlReader.h"
#include "persist/handlers/PersistXmlHelpers.h"
#include "persist/handlers/SourceElements.h"
#include "persist/service/IZorrinDocumentReader.h"

void MidiFileSourcePersistHandler::GetChildElementNames(std::vector<CStdStr<wchar_t>>& io_names)
{
    for (const wchar_t* name : {L"Comment", L"PropertyList", L"ReferenceList", L"Language", L"MidiFile", L"MediaIDList"})
        io_names.push_back(name);
}

PersistResult MidiFileSourcePersistHandler::LoadChildElement(IPersistable* in_pObject,
                                                             IZorrinDocumentReader* in_pReader)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    if (PersistXml::IsElementNamed(reader, "Language"))
        return SourceElements::LoadLanguage(in_pObject, in_pReader);
    if (PersistXml::IsElementNamed(reader, "MidiFile"))
        return SourceElements::LoadSourceFile(in_pObject, in_pReader);
    if (PersistXml::IsElementNamed(reader, "MediaIDList"))
        return SourceElements::LoadMediaIds(in_pObject, in_pReader);
    return ObjectPersistHandler::LoadChildElement(in_pObject, in_pReader);
}

PersistResult MidiFileSourcePersistHandler::SaveChildElement(const CStdStr<wchar_t>& in_childName,
                                                             IPersistable* in_pObject, IZorrinDocumentWriter* in_pWriter)
{
    if (in_childName == L"Language")
        return SourceElements::SaveLanguage(in_pObject, in_pWriter);
    if (in_childName == L"MidiFile")
        return SourceElements::SaveSourceFile("MidiFile", in_pObject, in_pWriter);
    if (in_childName == L"MediaIDList")
        return SourceElements::SaveMediaIds(in_pObject, in_pWriter);
    return ObjectPersistHandler::SaveChildElement(in_childName, in_pObject, in_pWriter);
}
