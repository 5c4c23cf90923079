#include "persist/handlers/PluginPersistHandler.h"

#include <cstring>

#include "base/data/XmlReader.h"
#include "persist/handlers/PluginInnerObjectLists.h"
#include "persist/service/IZorrinDocumentReader.h"
#include "persist/service/PersistRegistries.h"

namespace
{
const char* const kPluginInnerObjectListElement = "PluginInnerObjectList";
}

PersistResult PluginPersistHandler::LoadChildElement(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    if (reader.GetNodeType() == za::XmlNode_Element &&
        std::strcmp(reader.GetLocalNameUtf8(), kPluginInnerObjectListElement) == 0)
        return PluginInnerObjectLists::LoadPluginInnerObjectLists(in_pObject, in_pReader,
                                                                  PersistRegistries::GetHandlerRegistry());
    return ObjectPersistHandler::LoadChildElement(in_pObject, in_pReader);
}

PersistResult PluginPersistHandler::SaveChildElement(const CStdStr<wchar_t>& in_childName, IPersistable* in_pObject,
                                                     IZorrinDocumentWriter* in_pWriter)
{
    if (in_childName == L"PluginInnerObjectList")
        return PluginInnerObjectLists::SavePluginInnerObjectLists(in_pObject, in_pWriter,
                                                                  PersistRegistries::GetHandlerRegistry());
    return ObjectPersistHandler::SaveChildElement(in_childName, in_pObject, in_pWriter);
}
