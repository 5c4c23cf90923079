#pragma once
// "MusicStinger": a stinger's properties, then "TriggerRef" and "SegmentRef", each written only
// when the stinger has that reference ("Name", "ID", and "WorkUnitID" when known).
#include "persist/handlers/ListedObjectPersistHandler.h"

class MusicStingerPersistHandler final : public ListedObjectPersistHandler
{
public:
    MusicStingerPersistHandler() : ListedObjectPersistHandler("MusicStinger", {L"PropertyList", L"TriggerRef", L"SegmentRef"}) {}

    // "TriggerRef" and "SegmentRef" set the stinger's references (Consumed; a reference's failure
    // as it came). InvalidObject for no stinger. Other elements as the object handler reads them.
    PersistResult LoadChildElement(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader) override;
    // "TriggerRef" and "SegmentRef" (Consumed, written or not); InvalidObject for no stinger.
    // Other names as the object handler.
    PersistResult SaveChildElement(const CStdStr<wchar_t>& in_childName, IPersistable* in_pObject,
                                   IZorrinDocumentWriter* in_pWriter) override;

private:
    ~MusicStingerPersistHandler() override = default;
};
