#pragma once
// "MusicClip": an audio clip's properties and references, the audio source it plays
// ("AudioSourceRef") and its automation curves.
#include "persist/handlers/MusicClipSourcePersistHandler.h"

class MusicClipPersistHandler final : public MusicClipSourcePersistHandler
{
public:
    MusicClipPersistHandler()
        : MusicClipSourcePersistHandler("MusicClip", L"AudioSourceRef",
                                        {L"PropertyList", L"ReferenceList", L"AudioSourceRef", L"PropertyCurveList"})
    {
    }

private:
    ~MusicClipPersistHandler() override = default;
};
