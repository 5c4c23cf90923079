#pragma once
// A MIDI clip on a sub-track (object type 59): plays part of one of its track's MIDI files.
#include <cstdint>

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

    // While loading a plain set. Otherwise false for the stored value; the time rules apply and
    // the change is posted.
    bool SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value) override;
};
