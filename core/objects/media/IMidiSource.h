#pragma once
// A standard MIDI file used as a source (object type 76): its stored path, and the duration and
// tempo read from the file's header.
#include <cstdint>

#include "core/objects/media/IAudioSourceBase.h"

class DvMidiFile;

class IMidiSource : public IAudioSourceBase
{
public:
    // Points the source at a file relative to its originals folder. False, changing nothing, for
    // a path that would leave that folder, or an empty path while loading. The same path
    // (ASCII case ignored) is true with no effect. in_bRefreshMediaIds: forget the media ids of
    // the previous file.
    virtual bool SetSourceFile(const CStdStr<wchar_t>& in_path, bool in_bRefreshMediaIds) = 0;
    // Moves the file's registration from the previous language to the current one. Always true.
    virtual bool ReattachSourceFile(std::uint32_t in_previousLanguageId, bool in_bRefreshMediaIds) = 0;
    // Milliseconds at the tempo of the source's hierarchy (the file's own when it gives none); 0
    // when the file cannot be read or its division or tempo is 0.
    virtual double GetFileDuration() const = 0;
    // Opens the file in the originals folder of the source's language; false when it cannot.
    virtual bool OpenFile(DvMidiFile& io_file) const = 0;
    // Milliseconds at the tempo (0: the file's own); 0 as for GetFileDuration.
    virtual double GetDurationAtTempo(double in_tempo) const = 0;
    // The hierarchy's tempo, else the file's; 0 when the file cannot be read.
    virtual double GetTempo() const = 0;
    // The file's tempo; 0 when the file cannot be read.
    virtual double GetFileTempo() const = 0;
    // The path as stored, relative to the originals folder; empty when none.
    virtual const CStdStr<wchar_t>& GetSourceFilePath() const = 0;
};
