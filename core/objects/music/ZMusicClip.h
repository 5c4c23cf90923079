#pragma once
// An audio clip on a sub-track (object type 58): plays part of one of its track's audio file
// sources, with fades and automation curves of "Volume", "Lowpass" and "Highpass" over its span
// in source time (seconds).
#include <cstdint>

#include "core/objects/media/ZCurvesOwner.h"
#include "core/objects/music/IZMusicClip.h"
#include "core/objects/music/ZMusicClipBase.h"

class ZMusicClip final : public ZCurvesOwner<ZMusicClipBase<IZMusicClip>>
{
    using Base = ZCurvesOwner<ZMusicClipBase<IZMusicClip>>;

public:
    explicit ZMusicClip(std::uint32_t in_creationFlags);

    ZObjectType GetType() const override { return ZObjectType_MusicClip; }
    IZObject::ShortIdMode GetShortIdMode() const override;
    CStdStr<wchar_t> GetTypeName() const override { return L"MusicClip"; }

    // The audio file source's duration in ms; 0 without one.
    double GetSourceDuration() override;
    // The name of the object with the source GUID; empty when there is none.
    CStdStr<wchar_t> GetNameQualifier() const override;
    // A clip shorter than 1 ms (with curves: than their largest minimum point spacing, in ms)
    // gets 1 s, with a warning in the load log; then its curves are repaired; then "Loaded".
    void OnLoaded() override;
    // The generic copy and the source; a target audio clip gets copies of the edited curves.
    bool CopyTo(IZObject* in_pTarget, bool in_bWithChildren) override;

    // With generate, first makes the missing default curves (no undo, nothing posted).
    CurveMap& GetCurves(bool in_bGenerate) override;
    // The clip's span in seconds, for every curve.
    double GetCurveRangeMin(const ROString&) override { return GetBeginTrimOffset() * 0.001; }
    double GetCurveRangeMax(const ROString&) override { return GetEndTrimOffset() * 0.001; }
    // A flat line at 0 over the span; the "Volume" curve in decibels.
    void InitCurve(const ROString& in_name, IZCurve* io_pCurve) override;

    // Makes the default curve of the property when there is none: flat, in the default set,
    // nothing recorded or posted.
    void EnsureCurve(const ROString& in_name);
    // Removes every curve (each removal undoable).
    void ClearCurves();
    // Replaces the target's curves by copies of this clip's edited ones.
    void CopyCurvesTo(ZMusicClip& io_target);
    // After a trim change, cut the curves at the new start or end: points outside the span go
    // and the end point takes the value of the last one removed. Every curve keeps its first
    // and last points on the span's ends.
    void AdjustCurvesToStart();
    void AdjustCurvesToEnd();
    // Load repair: curves fitted to the span when their ends differ (at 5 decimals), points
    // brought into their property's curve range; one "MusicClipCurveAdjusted" for the clip.
    void RepairCurves();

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
    void OnDeleting() override { ClearCurves(); }

private:
    double ReadNumber(const ROString& in_name) const;
    std::int16_t ReadShort(const ROString& in_name) const;
    void WriteValue(const ROString& in_name, const za::Variant& in_value);
};
