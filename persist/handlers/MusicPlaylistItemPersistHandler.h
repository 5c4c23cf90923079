#pragma once
// "MusicPlaylistItem": an item's settings, its child items, then "SegmentRef" ("Name", "ID"),
// written only for a segment item that has a segment.
#include "persist/handlers/ListedObjectPersistHandler.h"

class MusicPlaylistItemPersistHandler final : public ListedObjectPersistHandler
{
public:
    MusicPlaylistItemPersistHandler()
        : ListedObjectPersistHandler("MusicPlaylistItem", {L"PropertyList", L"ChildrenList", L"SegmentRef"})
    {
    }

    // "SegmentRef" sets the item's segment when its "ID" names a music segment, whatever the item's
    // kind (Consumed; XmlError when the read fails). InvalidObject for no item. Other elements as
    // the object handler reads them.
    PersistResult LoadChildElement(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader) override;
    // "SegmentRef" (Consumed, written or not); InvalidObject for no item. Other names as the
    // object handler writes them.
    PersistResult SaveChildElement(const CStdStr<wchar_t>& in_childName, IPersistable* in_pObject,
                                   IZorrinDocumentWriter* in_pWriter) override;

private:
    ~MusicPlaylistItemPersistHandler() override = default;
};
