#pragma once
// A MIDI clip: a span of a MIDI file source. Each operation asks the clip's MIDI file source
// and gives false or 0 without one.
#include "core/objects/music/IZMusicClipBase.h"

class DvMidiFile;

class IZMusicClipMidi : public IZMusicClipBase
{
public:
    // The source opens its file into the reader.
    virtual bool OpenSourceMidiFile(DvMidiFile& io_file) const = 0;
    // The source's duration in ms at the tempo in beats per minute (0: the file's own tempo).
    virtual double GetSourceDurationAtTempo(double in_tempo) const = 0;
    // The hierarchy's tempo when it gives one, else the file's.
    virtual double GetTempo() const = 0;
    virtual double GetFileTempo() const = 0;
};
