#include "core/objects/music/ZMusicClip.h"

#include <algorithm>
#include <cmath>

#include "core/editing/gameparams/RTPCHelpers.h"
#include "core/objectmodel/ObjectTypeTable.h"
#include "core/objects/media/IAudioSource.h"
#include "core/objects/spatial/CurveRounding.h"
#include "core/repository/undo/IUndoMgr.h"
#include "core/repository/undo/UndoReplay.h"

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

// Relative tolerance of the load repair's range test (2^-51).
constexpr double kClipCurveTolerance = 4.440892098500626e-16;

bool ClipCurveValueBelow(double in_y, double in_min)
{
    return in_min - std::max({1.0, std::fabs(in_min), std::fabs(in_y)}) * kClipCurveTolerance > in_y;
}

bool ClipCurveValueAbove(double in_y, double in_max)
{
    return in_y - std::max({1.0, std::fabs(in_y), std::fabs(in_max)}) * kClipCurveTolerance > in_max;
}

// The point's coordinates; false for a missing point.
struct ClipCurvePoint
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

bool ReadClipCurvePoint(const IZCurve& in_curve, std::size_t in_index, ClipCurvePoint& out_point)
{
    return in_curve.GetPoint(in_index, out_point.x, out_point.y, out_point.z);
}

// Moves the point, end points included.
void MoveClipCurvePoint(IZCurve& io_curve, std::size_t in_index, double in_x, double in_y, double in_z)
{
    io_curve.MovePoint(in_index, in_x, in_y, in_z, true);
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
    // The curves' spacing is in seconds, the length in ms.
    double threshold = 1.0;
    const CurveMap& curves = Base::GetCurves(false);
    if (!curves.empty())
    {
        threshold = 0.0;
        for (const auto& entry : curves)
            if (entry.second)
                threshold = std::max(threshold, entry.second->GetMinXGap() * 1000.0);
    }
    if (GetEndTrimOffset() - GetBeginTrimOffset() < threshold)
        RepairZeroDuration();
    RepairCurves();
    Base::OnLoaded();
}

bool ZMusicClip::CopyTo(IZObject* in_pTarget, bool in_bWithChildren)
{
    if (!Base::CopyTo(in_pTarget, in_bWithChildren))
        return false;
    if (auto* pTarget = dynamic_cast<ZMusicClip*>(in_pTarget))
        CopyCurvesTo(*pTarget);
    return true;
}

ICurvesOwner::CurveMap& ZMusicClip::GetCurves(bool in_bGenerate)
{
    if (in_bGenerate)
    {
        PushStateFlags(IPropertySet::State_UndoOff);
        EnsureCurve(MusicClipValues::VolumeName());
        EnsureCurve(MusicClipValues::LowpassName());
        EnsureCurve(MusicClipValues::HighpassName());
        PopStateFlags(IPropertySet::State_UndoOff);
    }
    return Base::GetCurves(false);
}

void ZMusicClip::InitCurve(const ROString& in_name, IZCurve* io_pCurve)
{
    Base::InitCurve(in_name, io_pCurve);
    if (io_pCurve && in_name == MusicClipValues::VolumeName())
        io_pCurve->ChangeCurveStyle(0, IBaseCurve::kStyleDecibels);
}

void ZMusicClip::EnsureCurve(const ROString& in_name)
{
    IDataManager* pRepository = IDataManager::Get();
    if (Base::GetCurves(false).count(in_name) != 0 || !pRepository)
        return;
    const CSmartPtr<IZObject> hold(this);
    IUndoMgr* pUndo = IUndoMgr::m_instance;
    if (pUndo)
        pUndo->SuspendRecording(false);
    const std::uint32_t quiet = IPropertySet::State_NotificationsOff | IPropertySet::State_ModificationTrackingOff;
    PushStateFlags(quiet);
    CSmartPtr<IZObject> object;
    object.Attach(pRepository->CreateObject(ZObjectType_Curve, 0, GUID{}, GetCreationFlags()));
    auto* pCurve = dynamic_cast<IZCurve*>(object.Get());
    if (pCurve)
    {
        InitCurve(in_name, pCurve);
        SetCurve(in_name, pCurve);
    }
    PopStateFlags(quiet);
    if (pUndo)
        pUndo->SuspendRecording(true);
    if (pCurve)
        SetCurveAsDefault(pCurve, true);
}

void ZMusicClip::ClearCurves()
{
    CurvesOwnerCore::ClearCurves(*this);
}

void ZMusicClip::CopyCurvesTo(ZMusicClip& io_target)
{
    CurvesOwnerCore::CopyEditedCurves(*this, io_target, io_target.GetCreationFlags());
}

void ZMusicClip::AdjustCurvesToStart()
{
    const double s = GetCurveRangeMin(ROString());
    const double e = GetCurveRangeMax(ROString());
    for (const auto& entry : Base::GetCurves(false))
    {
        IZCurve* pCurve = entry.second.Get();
        ClipCurvePoint first, second;
        if (!pCurve || !ReadClipCurvePoint(*pCurve, 0, first) || !ReadClipCurvePoint(*pCurve, 1, second))
            continue;
        // Points at or before the new start go; the first point takes the value and the shape
        // of the last one removed.
        double y = first.y;
        while (second.x <= s && pCurve->GetPointCount() > 2)
        {
            y = second.y;
            std::int32_t shape = 0;
            const bool bShape = pCurve->GetSegmentShape(1, shape, true);
            if (!pCurve->RemovePoint(1, true))
                break;
            if (bShape)
                pCurve->SetSegmentShape(0, shape, false);
            ReadClipCurvePoint(*pCurve, 1, second);
        }
        // Only the end point left at or before the start: the curve keeps its value over the
        // span, and the end point goes first so that the first one has room.
        if (second.x <= s)
        {
            y = second.y;
            MoveClipCurvePoint(*pCurve, 1, e, second.y, second.z);
        }
        MoveClipCurvePoint(*pCurve, 0, s, y, first.z);
    }
}

void ZMusicClip::AdjustCurvesToEnd()
{
    const double s = GetCurveRangeMin(ROString());
    const double e = GetCurveRangeMax(ROString());
    for (const auto& entry : Base::GetCurves(false))
    {
        IZCurve* pCurve = entry.second.Get();
        std::size_t count = pCurve ? pCurve->GetPointCount() : 0;
        ClipCurvePoint last, previous;
        if (count < 2 || !ReadClipCurvePoint(*pCurve, count - 1, last) ||
            !ReadClipCurvePoint(*pCurve, count - 2, previous))
            continue;
        // Points at or after the new end go; the last point takes the value of the last one
        // removed.
        double y = last.y;
        while (previous.x >= e && count > 2)
        {
            y = previous.y;
            if (!pCurve->RemovePoint(count - 2, true))
                break;
            count = pCurve->GetPointCount();
            ReadClipCurvePoint(*pCurve, count - 2, previous);
        }
        // Only the first point left at or after the end: the curve keeps its value over the
        // span, and the first point goes first so that the last one has room.
        if (previous.x >= e)
        {
            y = previous.y;
            MoveClipCurvePoint(*pCurve, 0, s, previous.y, previous.z);
        }
        MoveClipCurvePoint(*pCurve, count - 1, e, y, last.z);
    }
}

void ZMusicClip::RepairCurves()
{
    const double start = GetCurveRangeMin(ROString());
    const double end = GetCurveRangeMax(ROString());
    bool bAdjusted = false;
    for (const auto& [name, curve] : Base::GetCurves(false))
    {
        if (!curve)
            continue;
        double first = 0.0, last = 0.0;
        if (curve->GetXRange(first, last) && (RoundToFiveDecimals(first) != RoundToFiveDecimals(start) ||
                                              RoundToFiveDecimals(last) != RoundToFiveDecimals(end)))
        {
            // A property without a declared range fits with none.
            za::Variant low(0.0), high(0.0);
            double yLow = 0.0, yHigh = 0.0;
            if (GetPropertyRange(name, low, high) && za::VariantChangeType(low, za::VT_R8) &&
                za::VariantChangeType(high, za::VT_R8))
            {
                yLow = low.m_value.r8;
                yHigh = high.m_value.r8;
            }
            curve->ScaleX(start, end, 0, yLow, yHigh);
            bAdjusted = true;
        }
        // Without a curve range there is nothing to bring the values into.
        double yMin = 0.0, yMax = 0.0;
        if (!RTPCHelpers::GetRTPCRangeY(this, name, yMin, yMax))
            continue;
        for (std::size_t i = 0; i < curve->GetPointCount(); ++i)
        {
            ClipCurvePoint point;
            if (!ReadClipCurvePoint(*curve, i, point))
                continue;
            const bool bAbove = ClipCurveValueAbove(point.y, yMax);
            if (!bAbove && !ClipCurveValueBelow(point.y, yMin))
                continue;
            MoveClipCurvePoint(*curve, i, point.x, bAbove ? yMax : yMin, point.z);
            bAdjusted = true;
        }
    }
    if (bAdjusted)
        LoadLogEntries::Add("MusicClipCurveAdjusted",
                            {LoadLogEntries::Item<ProjectLoadLogSubItems::ZObjectLogSubItem>(this, true)});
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
    const bool bReplaying = UndoReplay::IsUndoingOrRedoing();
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
    if (bBeginChanged)
        AdjustCurvesToStart();
    if (bEndChanged)
        AdjustCurvesToEnd();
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
