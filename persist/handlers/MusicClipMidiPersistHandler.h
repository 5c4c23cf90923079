#pragma once
// "MusicClipMidi": a MIDI clip's properties and references and the MIDI source it plays
// ("MidiSourceRef").
#include "persist/handlers/MusicClipSourcePersistHandler.h"

class MusicClipMidiPersistHandler final : public MusicClipSourcePersistHandler
{
public:
    MusicClipMidiPersistHandler()
        : MusicClipSourcePersistHandler("MusicClipMidi", L"MidiSourceRef",
                                        {L"PropertyList", L"ReferenceList", L"MidiSourceRef"})
    {
    }

private:
    ~MusicClipMidiPersistHandler() override = default;
};
