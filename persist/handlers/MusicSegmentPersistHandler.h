#pragma once
// "MusicSegment": the common form of a music node (its tracks as children, positioning, states,
// stingers), then its cues in "CueList".
#include "persist/handlers/ListedObjectPersistHandler.h"

class MusicSegmentPersistHandler final : public ListedObjectPersistHandler
{
public:
    MusicSegmentPersistHandler()
        : ListedObjectPersistHandler("MusicSegment", {L"Comment", L"PropertyList", L"ReferenceList", L"ChildrenList",
                                                      L"PositioningInfo", L"StateInfo", L"StingerList", L"CueList"})
    {
    }

    // "CueList": each "MusicCue" read is inserted after those this list took before it (Consumed,
    // the reader past the list); one that fails to load, or is no cue, is dropped and logged.
    // UnknownElement when no handler reads a member; a failure to create one as it came.
    // InvalidObject for no segment. Other elements as the object handler reads them.
    PersistResult LoadChildElement(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader) override;
    // "CueList": the cues in the segment's order, nothing without any (Consumed); a cue's failure
    // as it came. InvalidObject for no segment. Other names as the object handler writes them.
    PersistResult SaveChildElement(const CStdStr<wchar_t>& in_childName, IPersistable* in_pObject,
                                   IZorrinDocumentWriter* in_pWriter) override;

private:
    ~MusicSegmentPersistHandler() override = default;
};
