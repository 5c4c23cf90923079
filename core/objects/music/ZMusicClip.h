#pragma once
// An audio clip on a sub-track (object type 58): plays part of one of its track's audio file
// sources, with fades.
#include <cstdint>

#include "core/objects/music/IZMusicClip.h"
#include "core/objects/music/ZMusicClipBase.h"

class ZMusicClip final : public ZMusicClipBase<IZMusicClip>
{
    using Base = ZMusicClipBase<IZMusicClip>;

public:
    explicit ZMusicClip(std::uint32_t in_creationFlags);

    ZObjectType GetType() const override { return ZObjectType_MusicClip; }
    IZObject::ShortIdMode GetShortIdMode() const override;
    CStdStr<wchar_t> GetTypeName() const override { return L"MusicClip"; }

    // The audio file source's duration in ms; 0 without one.
    double GetSourceDuration() override;
    // The name of the object with the source GUID; empty when there is none.
    CStdStr<wchar_t> GetNameQualifier() const override;
    // A clip shorter than 1 ms gets 1 s, with a warning in the load log; then "Loaded".
    void OnLoaded() override;

    double GetEffectiveFadeInDuration() const override;
    double GetEffectiveFadeOutDuration() const override;

    std::int16_t GetFadeInShape() const override;
    std::int16_t GetFadeOutShape() const override;
    std::int16_t GetFadeInMode() const override;
    std::int16_t GetFadeOutMode() const override;
    double GetFadeInDuration() const override;
    double GetFadeOutDuration() const override;
    void SetFadeInDuration(double in_ms) override;
    void SetFadeOutDuration(double in_ms) override;
    void SetFadeInShape(std::int16_t in_shape) override;
    void SetFadeOutShape(std::int16_t in_shape) override;
    void SetFadeInMode(std::int16_t in_mode) override;
    void SetFadeOutMode(std::int16_t in_mode) override;

    // While loading a plain set. Otherwise false for the stored value; a fade length set makes
    // its fade manual; the time rules apply; fades are kept within the clip's length (not while
    // an undo or redo replays: the recorded events bring them back); then the change is posted.
    bool SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value) override;

protected:
    void NotifyItemChanged(const PropertyDescriptor& in_key) override;

private:
    double ReadNumber(const ROString& in_name) const;
    std::int16_t ReadShort(const ROString& in_name) const;
    void WriteValue(const ROString& in_name, const za::Variant& in_value);
};
