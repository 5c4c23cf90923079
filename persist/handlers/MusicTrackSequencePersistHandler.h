#pragma once
// "MusicTrackSequence": a sub-track's items in "ClipList" (audio clips, MIDI clips and event cues,
// each through the handler of its element), then its references. It has no notes and no
// properties of its own.
#include "persist/handlers/ListedObjectPersistHandler.h"

class MusicTrackSequencePersistHandler final : public ListedObjectPersistHandler
{
public:
    MusicTrackSequencePersistHandler() : ListedObjectPersistHandler("MusicTrackSequence", {L"ClipList", L"ReferenceList"})
    {
    }

    // "ClipList": each "MusicClip", "MusicClipMidi" and "MusicEventCue" read is appended, in
    // document order (Consumed, the reader past the list); one that fails to load, or is no
    // sub-track item, is dropped and logged. UnknownElement when no handler reads a member's
    // element; a failure to create one as it came. InvalidObject for no sub-track. Other
    // elements as the object handler reads them.
    PersistResult LoadChildElement(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader) override;
    // "ClipList": the items by track time of their start (play-at plus begin trim), items starting
    // together in the sub-track's order; the sub-track itself keeps its order. Nothing without
    // items (Consumed); an item's failure as it came. InvalidObject for no sub-track. Other names
    // as the object handler writes them.
    PersistResult SaveChildElement(const CStdStr<wchar_t>& in_childName, IPersistable* in_pObject,
                                   IZorrinDocumentWriter* in_pWriter) override;

private:
    ~MusicTrackSequencePersistHandler() override = default;
};
