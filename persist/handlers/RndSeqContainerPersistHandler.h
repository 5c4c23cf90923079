#pragma once
// "RandomSequenceContainer": the common form of the audio hierarchy, then "Playlist", the
// children the container plays, in order.
#include "persist/handlers/AudioNodePersistHandler.h"

class RndSeqContainerPersistHandler final : public AudioNodePersistHandler
{
public:
    RndSeqContainerPersistHandler() : AudioNodePersistHandler("RandomSequenceContainer", "Playlist") {}

    // "Playlist": hands each "ItemRef" to the container, which appends its direct children
    // (twice when named twice) and logs the others; any other element in the list is logged and
    // dropped. Consumed; XmlError when the document ends inside; InvalidObject for no
    // random/sequence container. Other elements as the object handler.
    PersistResult LoadChildElement(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader) override;
    // "Playlist": only when the playlist holds something, one "ItemRef" per entry. Consumed;
    // InvalidObject for no random/sequence container. Other names as the object handler.
    PersistResult SaveChildElement(const CStdStr<wchar_t>& in_childName, IPersistable* in_pObject,
                                   IZorrinDocumentWriter* in_pWriter) override;

private:
    ~RndSeqContainerPersistHandler() override = default;
};
