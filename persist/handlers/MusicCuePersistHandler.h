#pragma once
// "MusicCue": one cue of a music segment (its type and time are properties).
#include "persist/handlers/ListedObjectPersistHandler.h"

class MusicCuePersistHandler final : public ListedObjectPersistHandler
{
public:
    MusicCuePersistHandler() : ListedObjectPersistHandler("MusicCue", {L"Comment", L"PropertyList", L"ReferenceList"}) {}

private:
    ~MusicCuePersistHandler() override = default;
};
