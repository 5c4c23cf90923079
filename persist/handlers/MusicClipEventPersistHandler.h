#pragma once
// "MusicEventCue": an event cue on a sub-track, its properties and the event it posts (a
// reference). Like the clips it has no "Comment".
#include "persist/handlers/ListedObjectPersistHandler.h"

class MusicClipEventPersistHandler final : public ListedObjectPersistHandler
{
public:
    MusicClipEventPersistHandler() : ListedObjectPersistHandler("MusicEventCue", {L"PropertyList", L"ReferenceList"})
    {
    }

private:
    ~MusicClipEventPersistHandler() override = default;
};
