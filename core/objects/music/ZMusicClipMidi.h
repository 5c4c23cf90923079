#pragma once
// A MIDI clip on a sub-track (object type 59): plays part of one of its track's MIDI files.
#include <cstdint>

#include "core/objects/media/IMidiSource.h"
#include "core/objects/music/IZMusicClipMidi.h"
#include "core/objects/music/ZMusicClipBase.h"

class ZMusicClipMidi final : public ZMusicClipBase<IZMusicClipMidi>
{
    using Base = ZMusicClipBase<IZMusicClipMidi>;

public:
    explicit ZMusicClipMidi(std::uint32_t in_creationFlags);

    ZObjectType GetType() const override { return ZObjectType_MusicClipMidi; }
    IZObject::ShortIdMode GetShortIdMode() const override;
    CStdStr<wchar_t> GetTypeName() const override { return L"MusicClipMidi"; }

    // The MIDI file source's duration in ms at the tempo of its hierarchy (the file's own when
    // it gives none); 0 without a MIDI file source.
    double GetSourceDuration() override;
    bool OpenSourceMidiFile(DvMidiFile& io_file) const override;
    double GetSourceDurationAtTempo(double in_tempo) const override;
    double GetTempo() const override;
    double GetFileTempo() const override;
    // A clip whose end is not after its begin gets 1 s, with a warning in the load log; then
    // "Loaded".
    void OnLoaded() override;

    // While loading a plain set. Otherwise false for the stored value; the time rules apply and
    // the change is posted.
    bool SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value) override;

private:
    // The source as a MIDI file source; null for none or another kind.
    CSmartPtr<IMidiSource> GetMidiSource() const;
};
