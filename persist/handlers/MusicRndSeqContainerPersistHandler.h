#pragma once
// "MusicPlaylistContainer": the common form of a music node (children, positioning, states,
// transitions, stingers), then the root item of its playlist in "Playlist".
#include "persist/handlers/ListedObjectPersistHandler.h"

class MusicRndSeqContainerPersistHandler final : public ListedObjectPersistHandler
{
public:
    MusicRndSeqContainerPersistHandler()
        : ListedObjectPersistHandler("MusicPlaylistContainer",
                                     {L"Comment", L"PropertyList", L"ReferenceList", L"ChildrenList",
                                      L"PositioningInfo", L"StateInfo", L"TransitionList", L"StingerList",
                                      L"Playlist"})
    {
    }

    // "Playlist": its first element, loaded by the handler registered under its name, becomes the
    // root (Consumed, the reader past "Playlist"). A root that fails to load, or is no playlist
    // item, is dropped and logged; the container then keeps no root. UnknownElement when no
    // handler reads the element (a "Playlist" with none inside included); a failure to create the
    // object as it came. InvalidObject for no container. Other elements as the object handler.
    PersistResult LoadChildElement(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader) override;
    // "Playlist": the root item, nothing without a root (Consumed); the root's failure as it came.
    // InvalidObject for no container. Other names as the object handler writes them.
    PersistResult SaveChildElement(const CStdStr<wchar_t>& in_childName, IPersistable* in_pObject,
                                   IZorrinDocumentWriter* in_pWriter) override;

private:
    ~MusicRndSeqContainerPersistHandler() override = default;
};
