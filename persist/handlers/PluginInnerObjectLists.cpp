#include "persist/handlers/PluginInnerObjectLists.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "base/data/IXmlWriter.h"
#include "base/data/XmlReader.h"
#include "base/strings/ROString.h"
#include "core/objects/plugins/IZPluginInnerObject.h"
#include "persist/handlers/ListMemberLoading.h"
#include "persist/handlers/PersistXmlHelpers.h"
#include "persist/service/IPersistHandler.h"
#include "persist/service/IPersistHandlerRegistry.h"
#include "persist/service/IZorrinDocumentReader.h"
#include "persist/service/IZorrinDocumentWriter.h"
#include "pluginloader/IPluginHostObjectStore.h"

namespace
{
constexpr const char* kInnerListsElement = "PluginInnerObjectList";
constexpr const char* kInnerListElement = "List";
constexpr const char* kInnerObjectElement = "PluginInnerObject";

IPluginHostObjectStore& StoreOf(IPersistable* in_pObject)
{
    IPluginHostObjectStore* pStore = dynamic_cast<IPluginHostObjectStore*>(in_pObject);
    if (pStore == nullptr)
        throw PersistResult::InvalidObject;
    return *pStore;
}

bool IsElementOfName(za::XmlReader& in_reader, const char* in_szName)
{
    return in_reader.GetNodeType() == za::XmlNode_Element && std::strcmp(in_reader.GetLocalNameUtf8(), in_szName) == 0;
}

void LoadOneInnerList(IPluginHostObjectStore& io_store, IZorrinDocumentReader* in_pReader,
                      IPersistHandlerRegistry* in_pRegistry)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    const char* szName = nullptr;
    const std::string listName = reader.GetAttributeUtf8("Name", szName) && szName ? szName : "";
    if (!PersistXml::EnterList(reader))
        return;
    const ROString list(listName);
    while (IsElementOfName(reader, kInnerObjectElement))
    {
        IPersistHandler* pHandler = in_pRegistry ? in_pRegistry->FindHandler(ROString(kInnerObjectElement)) : nullptr;
        if (pHandler == nullptr)
            throw PersistResult::UnknownElement;
        const int line = reader.GetLineNumber();
        CSmartPtr<IPersistable> object;
        bool bCreated = false;
        const PersistResult loaded = ListMemberLoading::LoadMember(*pHandler, in_pReader, object, bCreated);
        if (!bCreated)
            throw loaded;
        IZPluginInnerObject* pInner = object ? dynamic_cast<IZPluginInnerObject*>(object.Get()) : nullptr;
        if (IsPersistFailure(loaded) || pInner == nullptr)
        {
            ListMemberLoading::LogDroppedMember(listName.c_str(), kInnerObjectElement, line);
            continue;
        }
        io_store.InsertObjectAt(list, 0xFFFFFFFFu, static_cast<IPluginHostPropertySet*>(pInner));
    }
    // Past the end tag of "List".
    reader.Read();
}
} // namespace

namespace PluginInnerObjectLists
{
PersistResult LoadPluginInnerObjectLists(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader,
                                         IPersistHandlerRegistry* in_pRegistry)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    if (reader.IsEmptyElement())
    {
        reader.Read();
        return PersistResult::Consumed;
    }
    IPluginHostObjectStore& store = StoreOf(in_pObject);
    reader.Read();
    while (IsElementOfName(reader, kInnerListElement))
        LoadOneInnerList(store, in_pReader, in_pRegistry);
    reader.Read();
    return PersistResult::Consumed;
}

PersistResult SavePluginInnerObjectLists(IPersistable* in_pObject, IZorrinDocumentWriter* in_pWriter,
                                         IPersistHandlerRegistry* in_pRegistry)
{
    IPluginHostObjectStore& store = StoreOf(in_pObject);
    // By name text, whatever order the store keeps: output never follows addresses.
    std::vector<ROString> lists;
    const std::uint32_t listCount = store.CountLists();
    for (std::uint32_t index = 0; index < listCount; ++index)
    {
        ROString name;
        store.ListNameAt(index, name);
        if (store.CountObjects(name) != 0)
            lists.push_back(name);
    }
    if (lists.empty())
        return PersistResult::Consumed;
    std::sort(lists.begin(), lists.end(),
              [](const ROString& in_a, const ROString& in_b) { return std::strcmp(in_a.c_str(), in_b.c_str()) < 0; });

    za::IXmlWriter& writer = *in_pWriter->GetXmlWriter();
    writer.WriteStartElement(kInnerListsElement, za::XmlElementType_Members);
    for (const ROString& list : lists)
    {
        writer.WriteStartElement(kInnerListElement, za::XmlElementType_Members);
        writer.WriteAttributeString("Name", PersistXml::WideFromXml(list.c_str()));
        const std::uint32_t count = store.CountObjects(list);
        for (std::uint32_t index = 0; index < count; ++index)
        {
            IZPluginInnerObject* pInner = dynamic_cast<IZPluginInnerObject*>(store.GetObject(list, index));
            if (pInner == nullptr)
                continue;
            IPersistHandler* pHandler =
                in_pRegistry ? in_pRegistry->FindHandler(ROString(pInner->GetTypeName().c_str())) : nullptr;
            if (pHandler == nullptr)
                continue;
            const PersistResult saved = pHandler->Save(static_cast<IZObject*>(pInner), in_pWriter);
            if (IsPersistFailure(saved))
                throw saved;
        }
        writer.WriteEndElement();
    }
    writer.WriteEndElement();
    return PersistResult::Consumed;
}
} // namespace PluginInnerObjectLists
