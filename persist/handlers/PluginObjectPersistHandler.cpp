#include "persist/handlers/PluginObjectPersistHandler.h"

#include <utility>

#include "base/data/XmlReader.h"
#include "core/objects/plugins/IPlugin.h"
#include "persist/handlers/PersistXmlHelpers.h"
#include "persist/handlers/PluginDataElement.h"
#include "persist/service/IZorrinDocumentReader.h"
#include "persist/service/IZorrinDocumentWriter.h"

PluginObjectPersistHandler::PluginObjectPersistHandler(std::string in_elementName,
                                                       PluginIdentity::TypeRule in_typeRule,
                                                       std::vector<const wchar_t*> in_childNames)
    : m_elementName(std::move(in_elementName)), m_typeRule(in_typeRule), m_childNames(std::move(in_childNames))
{
}

void PluginObjectPersistHandler::GetChildElementNames(std::vector<CStdStr<wchar_t>>& io_names)
{
    for (const wchar_t* name : m_childNames)
        io_names.push_back(name);
}

PersistResult PluginObjectPersistHandler::LoadAttributes(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader)
{
    const PersistResult base = PluginPersistHandler::LoadAttributes(in_pObject, in_pReader);
    if (base != PersistResult::Continue)
        return base;
    IPlugin* pPlugin = PluginOf(in_pObject);
    if (pPlugin == nullptr)
        return PersistResult::InvalidObject;
    PluginIdentity::Read identity;
    const PersistResult read = PluginIdentity::ReadAttributes(in_pReader, m_typeRule, false, identity);
    if (IsPersistFailure(read))
        return read;
    // A plug-in that is not installed is no failure: the object keeps identity and name and
    // tells the project-load log.
    pPlugin->CheckPluginOnLoad(identity.identity, identity.pluginName);
    return PersistResult::Continue;
}

PersistResult PluginObjectPersistHandler::SaveAttributes(IPersistable* in_pObject, IZorrinDocumentWriter* in_pWriter)
{
    const PersistResult base = PluginPersistHandler::SaveAttributes(in_pObject, in_pWriter);
    if (IsPersistFailure(base))
        return base;
    IPlugin* pPlugin = PluginOf(in_pObject);
    if (pPlugin == nullptr)
        return PersistResult::InvalidObject;
    PluginIdentity::WriteAttributes(*in_pWriter->GetXmlWriter(), pPlugin->GetClassID(), pPlugin->GetPluginName(),
                                    m_typeRule);
    return base;
}

PersistResult PluginObjectPersistHandler::LoadChildElement(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader)
{
    if (!PersistXml::IsElementNamed(*in_pReader->GetXmlReader(), "PluginData"))
        return PluginPersistHandler::LoadChildElement(in_pObject, in_pReader);
    IPlugin* pPlugin = PluginOf(in_pObject);
    if (pPlugin == nullptr)
        return PersistResult::InvalidObject;
    return PluginDataElement::Load(*pPlugin, in_pReader);
}

PersistResult PluginObjectPersistHandler::SaveChildElement(const CStdStr<wchar_t>& in_childName,
                                                           IPersistable* in_pObject, IZorrinDocumentWriter* in_pWriter)
{
    if (in_childName != L"PluginData")
        return PluginPersistHandler::SaveChildElement(in_childName, in_pObject, in_pWriter);
    IPlugin* pPlugin = PluginOf(in_pObject);
    if (pPlugin == nullptr)
        return PersistResult::InvalidObject;
    return PluginDataElement::Save(*pPlugin, in_pWriter);
}
