#include "persist/handlers/RndSeqContainerPersistHandler.h"

#include <vector>

#include "base/data/IXmlWriter.h"
#include "base/data/XmlReader.h"
#include "core/objects/containers/IZRndSeqContainer.h"
#include "persist/handlers/ListMemberLoading.h"
#include "persist/handlers/PersistXmlHelpers.h"
#include "persist/service/IZorrinDocumentReader.h"
#include "persist/service/IZorrinDocumentWriter.h"

namespace
{
constexpr const char* kPlaylist = "Playlist";

PersistResult LoadPlaylist(IZRndSeqContainer& io_container, IZorrinDocumentReader* in_pReader)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    if (!PersistXml::EnterList(reader))
        return PersistResult::Consumed;
    while (reader.GetNodeType() == za::XmlNode_Element)
    {
        if (!PersistXml::IsElementNamed(reader, "ItemRef"))
        {
            ListMemberLoading::SkipMember(reader, kPlaylist);
            continue;
        }
        CStdStr<wchar_t> name;
        GUID child{};
        GUID unusedWorkUnit{};
        const PersistResult read = PersistXml::ReadObjectReference(name, child, unusedWorkUnit, nullptr, reader);
        if (IsPersistFailure(read))
            return PersistXml::ReportXmlError(CStdStr<wchar_t>(), in_pReader);
        io_container.AddPlaylistItem(child, name);
    }
    return PersistXml::LeaveList(in_pReader);
}

void SavePlaylist(const IZRndSeqContainer& in_container, za::IXmlWriter& io_writer)
{
    std::vector<CSmartPtr<IZObject>> entries;
    in_container.GetPlaylist(entries);
    if (entries.empty())
        return;
    io_writer.WriteStartElement(kPlaylist, za::XmlElementType_Members);
    for (const CSmartPtr<IZObject>& entry : entries)
        if (entry)
            PersistXml::WriteObjectReference(L"ItemRef", entry->GetName(), entry->GetGuid(), GUID{}, nullptr,
                                             io_writer);
    io_writer.WriteEndElement();
}
} // namespace

PersistResult RndSeqContainerPersistHandler::LoadChildElement(IPersistable* in_pObject,
                                                              IZorrinDocumentReader* in_pReader)
{
    if (!IsOwnList(in_pReader))
        return ObjectPersistHandler::LoadChildElement(in_pObject, in_pReader);
    auto* pContainer = dynamic_cast<IZRndSeqContainer*>(in_pObject);
    if (pContainer == nullptr)
        return PersistResult::InvalidObject;
    return LoadPlaylist(*pContainer, in_pReader);
}

PersistResult RndSeqContainerPersistHandler::SaveChildElement(const CStdStr<wchar_t>& in_childName,
                                                              IPersistable* in_pObject,
                                                              IZorrinDocumentWriter* in_pWriter)
{
    if (!IsOwnList(in_childName))
        return ObjectPersistHandler::SaveChildElement(in_childName, in_pObject, in_pWriter);
    const auto* pContainer = dynamic_cast<const IZRndSeqContainer*>(in_pObject);
    if (pContainer == nullptr)
        return PersistResult::InvalidObject;
    SavePlaylist(*pContainer, *in_pWriter->GetXmlWriter());
    return PersistResult::Consumed;
}
