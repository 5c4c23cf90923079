#pragma once
// "MusicTrack": the common form of a music node (its sources as children, positioning, states,
// transitions), then its sub-tracks in "SequenceList", read after the sources their clips play.
#include "persist/handlers/ListedObjectPersistHandler.h"

class MusicTrackPersistHandler final : public ListedObjectPersistHandler
{
public:
    MusicTrackPersistHandler()
        : ListedObjectPersistHandler("MusicTrack", {L"Comment", L"PropertyList", L"ReferenceList", L"ChildrenList",
                                                    L"PositioningInfo", L"StateInfo", L"TransitionList",
                                                    L"SequenceList"})
    {
    }

    // "SequenceList": each "MusicTrackSequence" read is inserted after those this list took
    // before it (Consumed, the reader past the list); one that fails to load, or is no sub-track,
    // is dropped and logged. UnknownElement when no handler reads a member; a failure to create
    // one as it came. InvalidObject for no track. Other elements as the object handler reads them.
    PersistResult LoadChildElement(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader) override;
    // "SequenceList": the sub-tracks in the track's order, nothing without any (Consumed); a
    // sub-track's failure as it came. InvalidObject for no track. Other names as the object
    // handler writes them.
    PersistResult SaveChildElement(const CStdStr<wchar_t>& in_childName, IPersistable* in_pObject,
                                   IZorrinDocumentWriter* in_pWriter) override;

private:
    ~MusicTrackPersistHandler() override = default;
};
