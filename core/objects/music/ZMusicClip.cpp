#include "core/objects/music/ZMusicClip.h"

#include "core/objectmodel/ObjectTypeTable.h"
#include "core/objects/media/IAudioSource.h"

namespace
{
// The class of "MusicClip" in the object definitions.
const std::uint32_t kMusicClipClassId = 0x3C0010u;

// An item's span on the track (ms).
struct ClipTrackSpan
{
    double start;
    double end;
};

ClipTrackSpan ClipTrackSpanOf(const IZMusicClipBase& in_item)
{
    return {in_item.GetPlayAt() + in_item.GetBeginTrimOffset(), in_item.GetPlayAt() + in_item.GetEndTrimOffset()};
}

// The automatic cross-fade length of the clip: the overlap with the first item of its sub-track
// that starts before it and ends inside it (fade-in), or starts inside it and ends after it
// (fade-out); 0 without sub-track or such an item.
double ClipAutomaticFade(const IZMusicClipBase& in_clip, bool in_bFadeIn)
{
    const IZMusicTrackSequence* pSequence = in_clip.GetOwnerSequence();
    if (!pSequence)
        return 0.0;
    const double eps = MusicClipValues::kTimeEpsilon;
    const ClipTrackSpan self = ClipTrackSpanOf(in_clip);
    for (const CSmartPtr<IZMusicClipBase>& item : pSequence->GetItems())
    {
        if (!item)
            continue;
        const ClipTrackSpan other = ClipTrackSpanOf(*item);
        if (in_bFadeIn && other.start + eps < self.start && self.start + eps < other.end && other.end + eps < self.end)
            return other.end - self.start;
        if (!in_bFadeIn && self.start + eps < other.start && other.start + eps < self.end && self.end + eps < other.end)
            return self.end - other.start;
    }
    return 0.0;
}
} // namespace

ZMusicClip::ZMusicClip(std::uint32_t in_creationFlags) : Base(&kMusicClipClassId, in_creationFlags)
{
}

IZObject::ShortIdMode ZMusicClip::GetShortIdMode() const
{
    return static_cast<IZObject::ShortIdMode>(GetShortIdModeOfType(ZObjectType_MusicClip, this->GetCreationFlags()));
}

double ZMusicClip::GetSourceDuration()
{
    const CSmartPtr<IAudioSourceBase> source = GetSource();
    auto* pAudio = dynamic_cast<IAudioSource*>(source.Get());
    return pAudio ? pAudio->GetTrimmedDuration() * 1000.0 : 0.0;
}

CStdStr<wchar_t> ZMusicClip::GetNameQualifier() const
{
    const CSmartPtr<IZObject> source = FindObject(GetSourceID());
    return source ? source->GetName() : CStdStr<wchar_t>();
}

void ZMusicClip::OnLoaded()
{
    if (GetEndTrimOffset() - GetBeginTrimOffset() < 1.0)
        RepairZeroDuration();
    Base::OnLoaded();
}

double ZMusicClip::GetEffectiveFadeInDuration() const
{
    return GetFadeInMode() != 0 ? GetFadeInDuration() : ClipAutomaticFade(*this, true);
}

double ZMusicClip::GetEffectiveFadeOutDuration() const
{
    return GetFadeOutMode() != 0 ? GetFadeOutDuration() : ClipAutomaticFade(*this, false);
}

double ZMusicClip::ReadNumber(const ROString& in_name) const
{
    za::Variant value;
    if (!GetValue(PropertyDescriptor(PositionAwareCore::CurrentPlatform(), in_name), value) ||
        !za::VariantChangeType(value, za::VT_R8))
        return 0.0;
    return value.m_value.r8;
}

std::int16_t ZMusicClip::ReadShort(const ROString& in_name) const
{
    za::Variant value;
    if (!GetValue(PropertyDescriptor(PositionAwareCore::CurrentPlatform(), in_name), value) ||
        !za::VariantChangeType(value, za::VT_I2))
        return 0;
    return value.m_value.i2;
}

void ZMusicClip::WriteValue(const ROString& in_name, const za::Variant& in_value)
{
    SetValue(PropertyDescriptor(PositionAwareCore::CurrentPlatform(), in_name), in_value);
}

std::int16_t ZMusicClip::GetFadeInShape() const { return ReadShort(MusicClipValues::FadeInShapeName()); }
std::int16_t ZMusicClip::GetFadeOutShape() const { return ReadShort(MusicClipValues::FadeOutShapeName()); }
std::int16_t ZMusicClip::GetFadeInMode() const { return ReadShort(MusicClipValues::FadeInModeName()); }
std::int16_t ZMusicClip::GetFadeOutMode() const { return ReadShort(MusicClipValues::FadeOutModeName()); }
double ZMusicClip::GetFadeInDuration() const { return ReadNumber(MusicClipValues::FadeInDurationName()); }
double ZMusicClip::GetFadeOutDuration() const { return ReadNumber(MusicClipValues::FadeOutDurationName()); }

void ZMusicClip::SetFadeInDuration(double in_ms)
{
    WriteValue(MusicClipValues::FadeInDurationName(), za::Variant(in_ms));
}
void ZMusicClip::SetFadeOutDuration(double in_ms)
{
    WriteValue(MusicClipValues::FadeOutDurationName(), za::Variant(in_ms));
}
void ZMusicClip::SetFadeInShape(std::int16_t in_shape)
{
    WriteValue(MusicClipValues::FadeInShapeName(), za::Variant(in_shape));
}
void ZMusicClip::SetFadeOutShape(std::int16_t in_shape)
{
    WriteValue(MusicClipValues::FadeOutShapeName(), za::Variant(in_shape));
}
void ZMusicClip::SetFadeInMode(std::int16_t in_mode) { WriteValue(MusicClipValues::FadeInModeName(), za::Variant(in_mode)); }
void ZMusicClip::SetFadeOutMode(std::int16_t in_mode)
{
    WriteValue(MusicClipValues::FadeOutModeName(), za::Variant(in_mode));
}

bool ZMusicClip::SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value)
{
    if (IsLoading())
        return PlainSet(in_desc, in_value);
    if (HoldsValue(in_desc, in_value))
        return false;
    const CSmartPtr<IZObject> hold(this);
    // During undo or redo the recorded events bring modes and fades back themselves.
    const bool bReplaying = MusicClipValues::IsUndoReplaying();
    if (!bReplaying && in_desc.name == MusicClipValues::FadeInDurationName())
        SetFadeInMode(1);
    else if (!bReplaying && in_desc.name == MusicClipValues::FadeOutDurationName())
        SetFadeOutMode(1);
    bool bBeginChanged = false;
    bool bEndChanged = false;
    const bool bResult = SetTimingProperty(in_desc, in_value, bBeginChanged, bEndChanged);
    if (!bReplaying)
    {
        const double length = (GetEndTrimOffset() + GetPlayAt()) - (GetBeginTrimOffset() + GetPlayAt());
        if (GetFadeInDuration() > length)
            SetFadeInDuration(length);
        if (GetFadeOutDuration() > length)
            SetFadeOutDuration(length);
    }
    NotifyItemChanged(in_desc);
    return bResult;
}

void ZMusicClip::NotifyItemChanged(const PropertyDescriptor& in_key)
{
    if (MusicClipValues::IsFadeProperty(in_key.name))
        MusicNotify::FireInteractiveMusic(MusicNotify::rosSequenceItemFadeChanged, this);
    else
        Base::NotifyItemChanged(in_key);
}
