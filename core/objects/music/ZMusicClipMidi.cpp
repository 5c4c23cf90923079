#include "core/objects/music/ZMusicClipMidi.h"

#include "core/objectmodel/ObjectTypeTable.h"

namespace
{
// The class of "MusicClipMidi" in the object definitions.
const std::uint32_t kMusicClipMidiClassId = 0x3E0010u;
} // namespace

ZMusicClipMidi::ZMusicClipMidi(std::uint32_t in_creationFlags) : Base(&kMusicClipMidiClassId, in_creationFlags)
{
}

IZObject::ShortIdMode ZMusicClipMidi::GetShortIdMode() const
{
    return static_cast<IZObject::ShortIdMode>(GetShortIdModeOfType(ZObjectType_MusicClipMidi, this->GetCreationFlags()));
}

bool ZMusicClipMidi::SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value)
{
    if (IsLoading())
        return PlainSet(in_desc, in_value);
    if (HoldsValue(in_desc, in_value))
        return false;
    const CSmartPtr<IZObject> hold(this);
    bool bBeginChanged = false;
    bool bEndChanged = false;
    const bool bResult = SetTimingProperty(in_desc, in_value, bBeginChanged, bEndChanged);
    NotifyItemChanged(in_desc);
    return bResult;
}

CSmartPtr<IMidiSource> ZMusicClipMidi::GetMidiSource() const
{
    const CSmartPtr<IAudioSourceBase> source = GetSource();
    return CSmartPtr<IMidiSource>(dynamic_cast<IMidiSource*>(source.Get()));
}

double ZMusicClipMidi::GetSourceDuration()
{
    const CSmartPtr<IMidiSource> source = GetMidiSource();
    return source ? source->GetFileDuration() : 0.0;
}

bool ZMusicClipMidi::OpenSourceMidiFile(DvMidiFile& io_file) const
{
    const CSmartPtr<IMidiSource> source = GetMidiSource();
    return source && source->OpenFile(io_file);
}

double ZMusicClipMidi::GetSourceDurationAtTempo(double in_tempo) const
{
    const CSmartPtr<IMidiSource> source = GetMidiSource();
    return source ? source->GetDurationAtTempo(in_tempo) : 0.0;
}

double ZMusicClipMidi::GetTempo() const
{
    const CSmartPtr<IMidiSource> source = GetMidiSource();
    return source ? source->GetTempo() : 0.0;
}

double ZMusicClipMidi::GetFileTempo() const
{
    const CSmartPtr<IMidiSource> source = GetMidiSource();
    return source ? source->GetFileTempo() : 0.0;
}

void ZMusicClipMidi::OnLoaded()
{
    // Not only equal trims: an end before the begin is as unplayable.
    if (GetEndTrimOffset() - GetBeginTrimOffset() <= 0.0)
        RepairZeroDuration();
    Base::OnLoaded();
}
