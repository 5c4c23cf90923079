#pragma once
// "BlendContainer": the common form of the audio hierarchy, then "BlendTrackList", the
// container's blend tracks as full object elements, in track order.
#include "persist/handlers/AudioNodePersistHandler.h"

class LayerContainerPersistHandler final : public AudioNodePersistHandler
{
public:
    LayerContainerPersistHandler() : AudioNodePersistHandler("BlendContainer", "BlendTrackList") {}

    // "BlendTrackList": each "BlendTrack" is loaded by the handler registered under that name and
    // appended, so the document order is the track order; other elements are logged and
    // dropped. Consumed; UnknownElement when no "BlendTrack" handler is registered; a track's
    // failure as it came; InvalidObject for no blend container or a track that is no blend
    // track. Other elements as the object handler.
    PersistResult LoadChildElement(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader) override;
    // "BlendTrackList": only when the container has a track, each written by the handler of its
    // type name. Consumed; Failed for a null track; UnknownElement when no handler has the
    // track's type name; a track's failure as it came; InvalidObject for no blend container.
    // Other names as the object handler.
    PersistResult SaveChildElement(const CStdStr<wchar_t>& in_childName, IPersistable* in_pObject,
                                   IZorrinDocumentWriter* in_pWriter) override;

private:
    ~LayerContainerPersistHandler() override = default;
};
