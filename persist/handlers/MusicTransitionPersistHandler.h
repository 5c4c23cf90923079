#pragma once
// "MusicTransition": the common object form with its child transitions, then "TransitionInfo"
// (always written): the jump-to playlist item, the transition segment and the four fades, each
// fade inside its wrapper ("SourceFadeOut", "DestinationFadeIn", "TransitionFadeIn",
// "TransitionFadeOut").
#include "persist/handlers/ListedObjectPersistHandler.h"

class MusicTransitionPersistHandler final : public ListedObjectPersistHandler
{
public:
    MusicTransitionPersistHandler()
        : ListedObjectPersistHandler("MusicTransition",
                                     {L"Comment", L"PropertyList", L"ReferenceList", L"ChildrenList", L"TransitionInfo"})
    {
    }

    // "TransitionInfo" (Consumed): an empty one changes nothing; "JumpToCueID" is read and
    // ignored; a fade that fails to load, or is no fade, is dropped and logged, leaving its slot
    // as it was. A reference's failure, UnknownElement for a fade element no handler reads, and a
    // failure to create a fade as they came; InvalidObject for no transition. Other elements as
    // the object handler reads them.
    PersistResult LoadChildElement(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader) override;
    // "TransitionInfo" (Consumed); a fade's failure as it came; InvalidObject for no transition.
    // Other names as the object handler.
    PersistResult SaveChildElement(const CStdStr<wchar_t>& in_childName, IPersistable* in_pObject,
                                   IZorrinDocumentWriter* in_pWriter) override;

private:
    ~MusicTransitionPersistHandler() override = default;
};
