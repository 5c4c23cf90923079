#include "persist/handlers/SourcePluginPersistHandler.h"

#include "base/data/XmlReader.h"
#include "core/objects/plugins/IZSourcePlugin.h"
#include "persist/handlers/PersistXmlHelpers.h"
#include "persist/handlers/SourceElements.h"
#include "persist/service/IZorrinDocumentReader.h"

SourcePluginPersistHandler::SourcePluginPersistHandler()
    : PluginObjectPersistHandler("SourcePlugin", {false, 2},
                                 {L"Comment", L"PropertyList", L"ReferenceList", L"ChildrenList", L"StateInfo",
                                  L"Language", L"PluginData", L"PluginInnerObjectList"})
{
}

PersistResult SourcePluginPersistHandler::LoadChildElement(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader)
{
    if (!PersistXml::IsElementNamed(*in_pReader->GetXmlReader(), "Language"))
        return PluginObjectPersistHandler::LoadChildElement(in_pObject, in_pReader);
    if (PluginOf(in_pObject) == nullptr)
        return PersistResult::InvalidObject;
    return SourceElements::LoadLanguage(in_pObject, in_pReader);
}

PersistResult SourcePluginPersistHandler::SaveChildElement(const CStdStr<wchar_t>& in_childName,
                                                           IPersistable* in_pObject, IZorrinDocumentWriter* in_pWriter)
{
    if (in_childName != L"Language")
        return PluginObjectPersistHandler::SaveChildElement(in_childName, in_pObject, in_pWriter);
    if (PluginOf(in_pObject) == nullptr)
        return PersistResult::InvalidObject;
    return SourceElements::SaveLanguage(in_pObject, in_pWriter);
}

IPlugin* SourcePluginPersistHandler::PluginOf(IPersistable* in_pObject) const
{
    return dynamic_cast<IZSourcePlugin*>(in_pObject);
}
