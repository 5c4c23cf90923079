#include "persist/handlers/MusicPlaylistItemPersistHandler.h"

#include "base/data/IXmlWriter.h"
#include "base/data/XmlReader.h"
#include "core/objects/music/IZMusicPlaylistItem.h"
#include "core/objects/music/IZMusicSegment.h"
#include "persist/handlers/PersistXmlHelpers.h"
#include "persist/service/IZorrinDocumentReader.h"
#include "persist/service/IZorrinDocumentWriter.h"

namespace
{
// "PlaylistItemType" of an item that plays a segment.
constexpr std::int32_t kSegmentItemType = 1;
} // namespace

PersistResult MusicPlaylistItemPersistHandler::LoadChildElement(IPersistable* in_pObject,
                                                                IZorrinDocumentReader* in_pReader)
{
    za::XmlReader& reader = *in_pReader->GetXmlReader();
    if (!PersistXml::IsElementNamed(reader, "SegmentRef"))
        return ListedObjectPersistHandler::LoadChildElement(in_pObject, in_pReader);
    auto* pItem = dynamic_cast<IZMusicPlaylistItem*>(in_pObject);
    if (pItem == nullptr)
        return PersistResult::InvalidObject;
    CStdStr<wchar_t> name;
    GUID segment{};
    GUID workUnit{}; // an item's reference names no work unit; one that is read is not used
    const PersistResult read = PersistXml::ReadObjectReference(name, segment, workUnit, nullptr, reader);
    if (IsPersistFailure(read))
        return read;
    pItem->SetSegment(segment, name);
    return PersistResult::Consumed;
}

PersistResult MusicPlaylistItemPersistHandler::SaveChildElement(const CStdStr<wchar_t>& in_childName,
                                                                IPersistable* in_pObject,
                                                                IZorrinDocumentWriter* in_pWriter)
{
    if (in_childName != L"SegmentRef")
        return ListedObjectPersistHandler::SaveChildElement(in_childName, in_pObject, in_pWriter);
    auto* pItem = dynamic_cast<IZMusicPlaylistItem*>(in_pObject);
    if (pItem == nullptr)
        return PersistResult::InvalidObject;
    if (pItem->GetPlaylistItemType() != kSegmentItemType)
        return PersistResult::Consumed;
    const CSmartPtr<IZMusicSegment> segment = pItem->GetSegment();
    if (!segment)
        return PersistResult::Consumed;
    PersistXml::WriteObjectReference(in_childName, segment->GetName(), segment->GetGuid(), GUID{}, nullptr,
                                     *in_pWriter->GetXmlWriter());
    return PersistResult::Consumed;
}
