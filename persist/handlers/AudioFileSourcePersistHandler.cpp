#include "persist/handlers/AudioFileSourcePersistHandler.h"

#include "base/data/XmlReader.h"
#include "persist/handlers/PersistXmlHelpers.h"
#include "persist/handlers/SourceElements.h"
#include "persist/service/IZorrinDocumentReader.h"

void AudioFileSourcePersistHandler::GetChildElementNames(std::vector<CStdStr<wchar_t>>& io_names)
{
    for (const wchar_t* name : {L"Comment", L"PropertyList", L"ReferenceList", L"Language", L"AudioFile",
                                L"PropertyCurveList", L"MediaIDList", L"PluginInnerObjectList"})
        io_names.push_back(name);
}

PersistResult AudioFileSourcePersistHandler::LoadChildElement(IPersistable* in_pObject,
                                                              IZorrinDocumentReader* in_pReader)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    if (PersistXml::IsElementNamed(reader, "Language"))
        return SourceElements::LoadLanguage(in_pObject, in_pReader);
    if (PersistXml::IsElementNamed(reader, "AudioFile"))
        return SourceElements::LoadSourceFile(in_pObject, in_pReader);
    if (PersistXml::IsElementNamed(reader, "MediaIDList"))
        return SourceElements::LoadMediaIds(in_pObject, in_pReader);
    return PluginPersistHandler::LoadChildElement(in_pObject, in_pReader);
}

PersistResult AudioFileSourcePersistHandler::SaveChildElement(const CStdStr<wchar_t>& in_childName,
                                                              IPersistable* in_pObject,
                                                              IZorrinDocumentWriter* in_pWriter)
{
    if (in_childName == L"Language")
        return SourceElements::SaveLanguage(in_pObject, in_pWriter);
    if (in_childName == L"AudioFile")
        return SourceElements::SaveSourceFile("AudioFile", in_pObject, in_pWriter);
    if (in_childName == L"MediaIDList")
        return SourceElements::SaveMediaIds(in_pObject, in_pWriter);
    return PluginPersistHandler::SaveChildElement(in_childName, in_pObject, in_pWriter);
}
