#include "core/objects/spatial/Z2DPath.h"

#include <algorithm>
#include <cmath>

#include "core/api/DVTimeFormatting.h"
#include "core/objectmodel/MixinValues.h"
#include "core/objectmodel/ObjectTypeTable.h"
#include "core/objects/spatial/CBaseDataCurveImpl.h"
#include "core/repository/notify/INotifyMgr.h"
#include "core/repository/undo/PropertySetUndo.h"
#include "core/repository/undo/UndoReplay.h"
#include "core/services/loadlog/LoadLogEntries.h"
#include "core/services/notifications/NotifyRecords.h"

template class CBaseDataCurve<IZ2DPath>;

namespace
{
const std::uint32_t& PathClassId()
{
    static const std::uint32_t s_classId = GetZObjectTypeInfo(ZObjectType_Path2D)->ClassId();
    return s_classId;
}

const ROString& DurationName()
{
    static const ROString s_name("Duration");
    return s_name;
}

const ROString& LinearTimeName()
{
    static const ROString s_name("LinearTime");
    return s_name;
}

const ROString& AppendOffsetName()
{
    static const ROString s_name("AppendOffset");
    return s_name;
}

bool ReadPathUInt(const IPropertySet& in_path, const ROString& in_name, std::uint32_t& out_value)
{
    za::Variant value;
    if (!in_path.GetValue(PropertyDescriptor(GUID{}, in_name), value) || !za::VariantChangeType(value, za::VT_UI4))
        return false;
    out_value = value.m_value.ui4;
    return true;
}

bool IsUndoMgrBusy()
{
    IUndoMgr* pUndo = IUndoMgr::m_instance;
    return pUndo && (pUndo->IsBusy() || (pUndo->GetState() & (IUndoMgr::State_Undoing | IUndoMgr::State_Redoing)) != 0);
}

CStdStr<wchar_t> PathTimeText(std::uint32_t in_time)
{
    CStdStr<wchar_t> text;
    DVTimeFormatting::Format(static_cast<std::int32_t>(in_time), DVTimeFormatting::TimeFormat_Default, text);
    return text;
}

double ClampToPanRange(double in_value)
{
    return std::clamp(in_value, -100.0, 100.0);
}

bool OutsidePathBounds(double in_value)
{
    const double v = RoundToFiveDecimals(in_value);
    return v < RoundToFiveDecimals(-100.0) || v > RoundToFiveDecimals(100.0);
}
} // namespace

// --- C3DPointInTime ---

bool Z2DPath::C3DPointInTime::CopyTo(IPoint* in_pOther) const
{
    if (!Base::C3DPoint::CopyTo(in_pOther))
        return false;
    if (auto* pOther = dynamic_cast<C3DPointInTime*>(in_pOther))
        pOther->SetTime(m_time);
    return true;
}

void Z2DPath::C3DPointInTime::Reset()
{
    Base::C3DPoint::Reset();
    SetTime(0);
}

bool Z2DPath::C3DPointInTime::NewBlank(IPoint*& out_pPoint, IZObject* in_pOwner) const
{
    out_pPoint = new C3DPointInTime(in_pOwner);
    return true;
}

void Z2DPath::C3DPointInTime::SetTime(std::uint32_t in_time)
{
    if (m_time == in_time)
        return;
    m_time = in_time;
    NotifyOwner();
}

// --- the path ---

Z2DPath::Z2DPath(std::uint32_t in_creationFlags) : Base(&PathClassId(), in_creationFlags) {}

void Z2DPath::InitNewObject()
{
    Base::InitNewObject();
    PushStateFlags(IPropertySet::State_UndoOff);
    AddPoint(kAllPoints, 0.0, 50.0, 0.0);
    SetPointFlags(0, kFirstPointFlags);
    PopStateFlags(IPropertySet::State_UndoOff);
}

bool Z2DPath::IsLoading() const
{
    return Base::IsLoading() || (GetStateFlags() & IPropertySet::State_Loading) != 0;
}

void Z2DPath::MarkModified()
{
    m_cachedSegment = kAllPoints;
    Base::MarkModified();
}

Z2DPath::C3DPointInTime* Z2DPath::TimedPointAt(std::size_t in_index) const
{
    return in_index < m_points.size() ? dynamic_cast<C3DPointInTime*>(m_points[in_index]) : nullptr;
}

std::uint32_t Z2DPath::TimeAt(std::size_t in_index) const
{
    const C3DPointInTime* pPoint = TimedPointAt(in_index);
    return pPoint ? pPoint->GetTime() : 0;
}

bool Z2DPath::ShouldRespace() const
{
    return !m_bBulkRemoval && !IsLoading() && !UndoReplay::IsUndoingOrRedoing();
}

std::uint32_t Z2DPath::GetDuration() const
{
    std::uint32_t duration = kDefaultDuration;
    ReadPathUInt(*this, DurationName(), duration);
    return duration;
}

bool Z2DPath::IsLinearTime() const
{
    bool bLinear = true;
    MixinValues::ReadBool(*this, PropertyDescriptor(GUID{}, LinearTimeName()), bLinear);
    return bLinear;
}

std::uint32_t Z2DPath::GetAppendOffset() const
{
    std::uint32_t offset = kDefaultAppendOffset;
    ReadPathUInt(*this, AppendOffsetName(), offset);
    return std::max<std::uint32_t>(offset, 1);
}

void Z2DPath::SetLinearTime(bool in_bLinear)
{
    SetValue(PropertyDescriptor(GUID{}, LinearTimeName()), za::Variant(in_bLinear));
}

void Z2DPath::SetAppendOffset(std::uint32_t in_offset)
{
    SetValue(PropertyDescriptor(GUID{}, AppendOffsetName()), za::Variant(in_offset));
}

bool Z2DPath::GetPointTime(std::size_t in_index, std::uint32_t& out_time) const
{
    const C3DPointInTime* pPoint = TimedPointAt(in_index);
    if (!pPoint)
        return false;
    out_time = pPoint->GetTime();
    return true;
}

bool Z2DPath::GetPointPosition(std::size_t in_index, const GUID&, std::array<float, 3>& out_position) const
{
    if (in_index >= m_points.size())
        return false;
    const C3DPoint* pPoint = m_points[in_index];
    out_position = {static_cast<float>(pPoint->GetX()), static_cast<float>(pPoint->GetZ()),
                    static_cast<float>(pPoint->GetY())};
    return true;
}

// --- insertion ---

std::uint32_t Z2DPath::AddPoint(std::size_t in_index, const double& in_x, const double& in_y, const double& in_z)
{
    AutoComplexUndo group(StringHelp::Localize(L"Add Point").c_str());
    if (IsUndoEnabled())
        group.Open(nullptr);
    bool bSpacingChanged = false;
    std::uint32_t needed = GetDuration();
    const std::uint32_t code = InsertPointImpl(in_index, in_x, in_y, in_z, bSpacingChanged, needed);
    if (code != AddPoint_Added)
    {
        group.Cancel();
        return code;
    }
    NotifyPointChange(CurveAndPathNotify::rosPointAdded, in_index);
    if (needed > GetDuration())
    {
        // Cut: a longer path keeps its point times.
        std::int32_t error = 0;
        SetDuration(needed, true, error);
    }
    if (bSpacingChanged)
        NotifyPointChange(CurveAndPathNotify::rosPointMovedInTime, kAllPoints);
    return code;
}

std::uint32_t Z2DPath::InsertPointImpl(std::size_t in_index, const double& in_x, const double& in_y,
                                       const double& in_z, bool& out_bSpacingChanged,
                                       std::uint32_t& out_neededDuration)
{
    out_neededDuration = GetDuration();
    const std::size_t count = m_points.size();
    const bool bLoading = IsLoading();
    if (count >= kMaxPointCount)
    {
        if (bLoading)
        {
            CStdStr<wchar_t> text;
            text.Format(L"%.3f,%.3f,%.3f", in_x, in_y, in_z);
            LogRepair("_2DPathMaxNumberOfPointsReached", {text});
        }
        return AddPoint_TooManyPoints;
    }
    if (in_index == 0)
        return AddPoint_BeforeFirst;
    if (in_index != kAllPoints && in_index >= count)
        return AddPoint_BadIndex;

    const bool bLinear = IsLinearTime();
    std::uint32_t time = 0;
    if (count > 0)
    {
        if (bLinear && static_cast<double>(out_neededDuration) / static_cast<double>(count) < 1.0)
            return AddPoint_NoRoomInTime;
        if (in_index == kAllPoints)
        {
            const std::uint64_t appended = std::uint64_t{TimeAt(count - 1)} + GetAppendOffset();
            if (bLoading)
                time = out_neededDuration;
            else if (appended > kMaxDuration && !bLinear)
                return AddPoint_PastMaxDuration;
            else
                time = static_cast<std::uint32_t>(std::min<std::uint64_t>(appended, kMaxDuration));
        }
        else
        {
            const std::uint32_t before = TimeAt(in_index - 1);
            const std::uint32_t after = TimeAt(in_index);
            if (!bLinear && (after < before || after - before < 2))
                return AddPoint_NoRoomInTime;
            // In linear mode this is where the point stays when no re-spacing follows.
            time = before + (after >= before ? (after - before) / 2 : 0);
        }
    }

    double x = in_x, y = in_y, z = in_z;
    if (bLoading && (OutsidePathBounds(x) || OutsidePathBounds(y)))
    {
        CStdStr<wchar_t> before, after;
        before.Format(L"%.3f,%.3f", x, y);
        x = ClampToPanRange(x);
        y = ClampToPanRange(y);
        z = ClampToPanRange(z);
        after.Format(L"%.3f,%.3f", x, y);
        LogRepair("_2DPathPointRepositionned", {before, after});
    }

    const C3DPointInTime prototype;
    IPoint* pCreated = nullptr;
    if (!prototype.Create(pCreated, GUID{}, this))
        return AddPoint_InsertionRefused;
    auto* pNew = static_cast<C3DPointInTime*>(pCreated);
    pNew->SetX(x);
    pNew->SetY(y);
    pNew->SetZ(z);
    pNew->SetTime(time);
    if (!InsertPoint(in_index, pNew))
    {
        // A notification batch is open: the point never joined the path.
        pNew->Destroy();
        return AddPoint_InsertionRefused;
    }
    RecordAddUndo(in_index);

    if (bLinear)
    {
        if (ShouldRespace())
            MakeEvenlySpaced(out_bSpacingChanged);
    }
    else
        out_neededDuration = std::max(out_neededDuration, time);
    m_cachedSegment = kAllPoints;
    return AddPoint_Added;
}

bool Z2DPath::InsertPoint(std::size_t in_index, IPoint* in_pPoint)
{
    const bool bInserted = Base::InsertPoint(in_index, in_pPoint);
    m_cachedSegment = kAllPoints;
    return bInserted;
}

bool Z2DPath::RemovePointAt(std::size_t in_index)
{
    const bool bRemoved = Base::RemovePointAt(in_index);
    m_cachedSegment = kAllPoints;
    return bRemoved;
}

// --- time ---

void Z2DPath::ChangePointTime(std::size_t in_index, std::uint32_t in_time)
{
    C3DPointInTime* pPoint = TimedPointAt(in_index);
    if (!pPoint || pPoint->GetTime() == in_time)
        return;
    const std::uint32_t old = pPoint->GetTime();
    pPoint->SetTime(in_time);
    m_cachedSegment = kAllPoints;
    RecordTimeMoveUndo(in_index, old);
}

bool Z2DPath::SetPointTime(std::size_t in_index, std::uint32_t in_time)
{
    C3DPointInTime* pPoint = TimedPointAt(in_index);
    if (!pPoint)
        return false;
    const bool bLoading = IsLoading();
    if (IsLinearTime())
    {
        if (!bLoading)
            return false;
        pPoint->SetTime(in_time);
        m_cachedSegment = kAllPoints;
        return true;
    }
    bool bOk = true;
    bool bDiscard = false;
    if (!bLoading && (pPoint->GetFlags() & kPointTimeLocked) != 0)
        bOk = false;
    if (in_index > 0)
    {
        const std::uint32_t before = TimeAt(in_index - 1);
        if (bLoading)
            bDiscard = before >= in_time;
        if (!(in_time > before))
            bOk = false;
    }
    if (in_index + 1 < m_points.size() && !(in_time < TimeAt(in_index + 1)))
        bOk = false;
    if (bOk && in_time != pPoint->GetTime())
    {
        ChangePointTime(in_index, in_time);
        NotifyPointChange(CurveAndPathNotify::rosPointMovedInTime, in_index);
    }
    if (bLoading && bDiscard)
    {
        LogRepair("_2DPathPointDiscarded", {PositionText(in_index), PathTimeText(in_time)});
        RemovePoint(in_index, true);
    }
    return bOk;
}

bool Z2DPath::ClampTimeDelta(std::size_t in_index, std::int32_t& io_delta) const
{
    if (io_delta == 0)
        return true;
    if (in_index == 0)
    {
        io_delta = 0;
        return true;
    }
    if (in_index >= m_points.size())
        return false;
    const std::int64_t time = TimeAt(in_index);
    std::int64_t delta = io_delta;
    if (delta < 0)
    {
        const std::int64_t lowest = std::int64_t{TimeAt(in_index - 1)} + 1 - time;
        delta = std::min<std::int64_t>(std::max(delta, lowest), 0);
    }
    else
    {
        const std::int64_t limit =
            in_index + 1 < m_points.size() ? std::int64_t{TimeAt(in_index + 1)} - 1 : std::int64_t{GetDuration()};
        delta = std::max<std::int64_t>(std::min(delta, limit - time), 0);
    }
    io_delta = static_cast<std::int32_t>(delta);
    return true;
}

bool Z2DPath::CanMovePointsInTime(const std::vector<std::size_t>& in_indices, std::int32_t& io_delta) const
{
    if (IsLinearTime() || m_points.empty())
        return false;
    if (io_delta == 0 || in_indices.empty())
        return true;
    for (std::size_t index : in_indices)
    {
        std::uint32_t flags = 0, time = 0;
        if (!GetPointFlags(index, flags) || (flags & kPointTimeLocked) != 0 || !GetPointTime(index, time))
            return false;
    }
    for (std::size_t i = 0; i < in_indices.size(); ++i)
    {
        const std::size_t index = in_indices[i];
        if (io_delta < 0)
        {
            const bool bStartsRun = i == 0 || in_indices[i - 1] + 1 != index;
            if (index != 0 && bStartsRun && !ClampTimeDelta(index, io_delta))
                return false;
        }
        else
        {
            // The last point is clamped too: it may not pass the duration.
            const bool bEndsRun = i + 1 == in_indices.size() || in_indices[i + 1] != index + 1;
            if (bEndsRun && !ClampTimeDelta(index, io_delta))
                return false;
        }
    }
    return true;
}

bool Z2DPath::MovePointsInTime(const std::vector<std::size_t>& in_indices, std::int32_t& io_delta)
{
    if (io_delta == 0)
        return true;
    std::vector<std::size_t> indices(in_indices);
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    if (!CanMovePointsInTime(indices, io_delta))
    {
        io_delta = 0;
        return false;
    }
    bool bMoved = false;
    const ScopedCurveNotifyBatch batch(this);
    const auto move = [&](std::size_t in_index) {
        std::uint32_t time = 0;
        if (!GetPointTime(in_index, time))
            return;
        const std::int64_t target = std::int64_t{time} + io_delta;
        if (target >= 0 && SetPointTime(in_index, static_cast<std::uint32_t>(target)))
            bMoved = true;
    };
    if (io_delta < 0)
        std::for_each(indices.begin(), indices.end(), move);
    else
        std::for_each(indices.rbegin(), indices.rend(), move);
    return bMoved;
}

bool Z2DPath::GetPositionAtTime(std::uint32_t in_time, double& out_x, double& out_y, double& out_z)
{
    const std::size_t count = m_points.size();
    if (count == 0)
        return false;
    std::size_t start = 0;
    if (m_cachedSegment < count && TimeAt(m_cachedSegment) < in_time)
        start = m_cachedSegment + 1;
    std::size_t found = count;
    for (std::size_t i = start; i < count; ++i)
        if (TimeAt(i) >= in_time)
        {
            found = i;
            break;
        }
    const C3DPoint* pPoint = nullptr;
    if (found == count)
    {
        pPoint = m_points[count - 1];
        m_cachedSegment = count - 1;
    }
    else if (found == 0)
    {
        pPoint = m_points[0];
        m_cachedSegment = 0;
    }
    else
    {
        const C3DPoint* pA = m_points[found - 1];
        const C3DPoint* pB = m_points[found];
        const std::uint32_t timeA = TimeAt(found - 1);
        const double span = static_cast<double>(TimeAt(found) - timeA);
        const double f = span > 0.0 ? static_cast<double>(in_time - timeA) / span : 1.0;
        out_x = pA->GetX() + (pB->GetX() - pA->GetX()) * f;
        out_y = pA->GetY() + (pB->GetY() - pA->GetY()) * f;
        out_z = pA->GetZ() + (pB->GetZ() - pA->GetZ()) * f;
        m_cachedSegment = found - 1;
        return true;
    }
    out_x = pPoint->GetX();
    out_y = pPoint->GetY();
    out_z = pPoint->GetZ();
    return true;
}

// --- duration ---

bool Z2DPath::SetDuration(std::uint32_t in_duration, bool in_bCut, std::int32_t& out_error)
{
    out_error = Duration_Ok;
    const std::uint32_t old = GetDuration();
    if (in_duration == old)
        return true;
    if (in_duration == 0)
    {
        out_error = Duration_Zero;
        return false;
    }
    if (in_duration > kMaxDuration)
    {
        out_error = Duration_TooLong;
        return false;
    }
    const std::size_t count = m_points.size();
    const double factor = static_cast<double>(in_duration) / static_cast<double>(old);
    if (in_duration < old && count >= 2)
    {
        if (IsLinearTime())
        {
            if (static_cast<double>(in_duration) / static_cast<double>(count - 1) < 1.0)
            {
                out_error = Duration_TimesCollide;
                return false;
            }
        }
        else if (!in_bCut)
        {
            double previous = 0.0;
            for (std::size_t i = 1; i < count; ++i)
            {
                const double scaled = RoundHalfAwayFromZero(TimeAt(i) * factor);
                if (!(scaled > previous))
                {
                    out_error = Duration_TimesCollide;
                    return false;
                }
                previous = scaled;
            }
        }
    }

    AutoComplexUndo group(StringHelp::Localize(L"Change Path Duration").c_str());
    if (IsUndoEnabled())
        group.Open(nullptr);
    // The property set's own store: the announcement follows below, once.
    if (!Base::SetValue(PropertyDescriptor(GUID{}, DurationName()), za::Variant(in_duration)))
    {
        out_error = Duration_NotStored;
        group.Cancel();
        return false;
    }
    if (count >= 2)
    {
        if (IsLinearTime())
        {
            bool bChanged = false;
            MakeEvenlySpaced(bChanged);
            if (bChanged)
                NotifyPointChange(CurveAndPathNotify::rosPointMovedInTime, kAllPoints);
        }
        else if (in_bCut)
        {
            for (std::size_t i = m_points.size(); i-- > 1;)
            {
                if (TimeAt(i) <= in_duration)
                    break;
                RemovePoint(i, false);
            }
        }
        else
            ScalePointTimes(factor);
    }
    FireDurationChanged(in_duration);
    return true;
}

bool Z2DPath::WouldDurationCutPoints(std::uint32_t in_duration, std::int32_t in_mode) const
{
    return in_mode == 1 && !IsLinearTime() && !m_points.empty() && in_duration < TimeAt(m_points.size() - 1);
}

bool Z2DPath::ScalePointTimes(double in_factor)
{
    const ScopedCurveNotifyBatch batch(this);
    const std::uint32_t duration = GetDuration();
    bool bAll = true;
    const auto scale = [&](std::size_t in_index) {
        const double scaled = RoundHalfAwayFromZero(TimeAt(in_index) * in_factor);
        const std::uint32_t time = static_cast<std::uint32_t>(std::min(scaled, static_cast<double>(duration)));
        if (!SetPointTime(in_index, time))
            bAll = false;
    };
    const std::size_t count = m_points.size();
    if (in_factor < 1.0)
        for (std::size_t i = 1; i < count; ++i)
            scale(i);
    else
        for (std::size_t i = count; i-- > 1;)
            scale(i);
    return bAll;
}

bool Z2DPath::MakeEvenlySpaced(bool& out_bChanged)
{
    out_bChanged = false;
    const std::size_t count = m_points.size();
    if (count < 2)
        return true;
    AutoComplexUndo group(StringHelp::Localize(L"Move Point(s)").c_str());
    if (IsUndoEnabled())
        group.Open(nullptr);
    const std::uint32_t duration = GetDuration();
    const double step = static_cast<double>(duration) / static_cast<double>(count - 1);
    double sum = 0.0;
    for (std::size_t j = 0; j < count; ++j)
    {
        if (!TimedPointAt(j))
            return false;
        const std::uint32_t time = j + 1 == count ? duration : static_cast<std::uint32_t>(std::trunc(sum));
        sum += step;
        if (time == TimeAt(j))
            continue;
        ChangePointTime(j, time);
        out_bChanged = true;
    }
    return true;
}

void Z2DPath::FireDurationChanged(std::uint32_t in_duration)
{
    if (!ZObjNotify::CanNotify(this) || !INotifyMgr::m_pInstance)
        return;
    CurveAndPathNotify::Z2DPathDurationChangedParam param(CurveAndPathNotify::rosPathDurationChanged, this);
    param.m_duration = in_duration;
    INotifyMgr::m_pInstance->Notify(CurveAndPathNotify::rosCurveAndPathObject, &param);
}

// --- values, removal, deletion ---

bool Z2DPath::SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value)
{
    const bool bLoading = IsLoading();
    const bool bLinear = in_desc.name == LinearTimeName();
    AutoComplexUndo group;
    if (bLinear && !bLoading && IsUndoEnabled())
        group.Open(new PropertySetComplexUndo_SetValue());
    const bool bStored = Base::SetValue(in_desc, in_value);
    if (bLoading || !bStored)
        return bStored;
    if (bLinear && !IsUndoMgrBusy() && MixinValues::IsTrue(in_value))
    {
        bool bChanged = false;
        MakeEvenlySpaced(bChanged);
        if (bChanged)
            NotifyPointChange(CurveAndPathNotify::rosPointMovedInTime, kAllPoints);
    }
    else if (in_desc.name == DurationName())
        FireDurationChanged(GetDuration());
    return bStored;
}

bool Z2DPath::RemovePointImpl(std::size_t in_index, bool in_bNotify, bool in_bForce)
{
    if (IsNotifyBatchOpen())
        return false;
    AutoComplexUndo group(StringHelp::Localize(L"Remove Point(s)").c_str());
    if (IsUndoEnabled())
        group.Open(nullptr);
    if (in_index >= m_points.size() || (!in_bForce && (m_points[in_index]->GetFlags() & kPointUndeletable) != 0))
    {
        group.Cancel();
        return false;
    }
    if (!IsTemporary())
        RecordRemoveUndo(in_index);
    RemovePointAt(in_index);
    if (in_bNotify)
        NotifyPointChange(CurveAndPathNotify::rosPointRemoved, in_index);
    m_cachedSegment = kAllPoints;
    if (IsLinearTime() && ShouldRespace())
    {
        bool bChanged = false;
        MakeEvenlySpaced(bChanged);
        if (in_bNotify && bChanged)
            NotifyPointChange(CurveAndPathNotify::rosPointMovedInTime, kAllPoints);
    }
    return true;
}

std::size_t Z2DPath::RemovePoints(const std::vector<std::size_t>& in_indices)
{
    GlobalProps::AddToInt32(GlobalPropNames::LockUIUpdate, 1);
    std::size_t removed = 0;
    {
        AutoComplexUndo group(StringHelp::Localize(L"Remove Point(s)").c_str());
        if (IsUndoEnabled())
            group.Open(nullptr);
        m_bBulkRemoval = true;
        GlobalProps::AddToInt32(GlobalPropNames::LockUIUpdate, 1);
        {
            AutoComplexUndo inner(StringHelp::Localize(L"Remove Point(s)").c_str());
            if (IsUndoEnabled())
                inner.Open(nullptr);
            for (std::size_t index : in_indices)
                if (RemovePoint(index, false))
                    ++removed;
        }
        GlobalProps::AddToInt32(GlobalPropNames::LockUIUpdate, -1);
        m_bBulkRemoval = false;
        if (IsLinearTime() && removed > 0)
        {
            bool bChanged = false;
            MakeEvenlySpaced(bChanged);
            if (bChanged)
                NotifyPointChange(CurveAndPathNotify::rosPointMovedInTime, kAllPoints);
        }
    }
    GlobalProps::AddToInt32(GlobalPropNames::LockUIUpdate, -1);
    return removed;
}

bool Z2DPath::Delete()
{
    m_bBulkRemoval = true;
    const bool bDeleted = Base::Delete();
    m_bBulkRemoval = false;
    return bDeleted;
}

// --- notifications and undo ---

void Z2DPath::NotifyPointChange(const ROString& in_event, std::size_t in_index)
{
    if (!IsNotifyBatchOpen() || !(in_event == CurveAndPathNotify::rosPointMovedInTime))
    {
        Base::NotifyPointChange(in_event, in_index);
        return;
    }
    if (in_index == kAllPoints)
        m_pendingTimeMoved.assign(1, kAllPoints);
    else if (m_pendingTimeMoved.empty() || m_pendingTimeMoved.front() != kAllPoints)
        m_pendingTimeMoved.push_back(in_index);
}

void Z2DPath::FlushPointMoved()
{
    if (!m_pendingTimeMoved.empty())
    {
        const std::vector<std::uint64_t> indices(m_pendingTimeMoved.begin(), m_pendingTimeMoved.end());
        m_pendingTimeMoved.clear();
        CurveAndPathNotify::FirePointsChanged(this, CurveAndPathNotify::rosPointMovedInTime, indices.data(),
                                              indices.size());
    }
    Base::FlushPointMoved();
}

void Z2DPath::RecordTimeMoveUndo(std::size_t in_index, std::uint32_t in_oldTime)
{
    if (!IsUndoEnabled())
        return;
    auto event = std::make_unique<CurveUndoMovePointInTime>(GetGuid(), in_index, static_cast<std::int32_t>(in_oldTime));
    if (IsMoveBatchOpen())
        KeepPendingMoveUndo(in_index, std::move(event));
    else
        CurveImplDetail::AddCurveUndoEvent(event.release());
}

// --- loading ---

CStdStr<wchar_t> Z2DPath::PositionText(std::size_t in_index) const
{
    CStdStr<wchar_t> text;
    if (in_index < m_points.size())
        text.Format(L"%.3f,%.3f", m_points[in_index]->GetX(), m_points[in_index]->GetY());
    return text;
}

void Z2DPath::LogRepair(const char* in_szId, const std::vector<CStdStr<wchar_t>>& in_texts)
{
    using namespace LoadLogEntries;
    if (!Logger())
        return;
    IProjectLoadLogger::SubItems items{TypeOf(this), Item<ProjectLoadLogSubItems::ZObjectLogSubItem>(this, true)};
    for (const CStdStr<wchar_t>& text : in_texts)
        items.push_back(Text(text));
    Add(in_szId, items);
}

void Z2DPath::OnLoaded()
{
    if (m_points.empty())
    {
        AddPoint(kAllPoints, 0.0, 50.0, 0.0);
        SetPointFlags(0, kFirstPointFlags);
        if (C3DPointInTime* pFirst = TimedPointAt(0))
            pFirst->SetTime(0);
        LogRepair("_2DPathNeedOnePoint", {PositionText(0), PathTimeText(0)});
    }
    if (C3DPointInTime* pFirst = TimedPointAt(0); pFirst && pFirst->GetTime() != 0)
    {
        const std::uint32_t old = pFirst->GetTime();
        LogRepair("_2DPathFirstPointAtTimeZero", {PositionText(0), PathTimeText(old), PathTimeText(0)});
        pFirst->SetTime(0);
    }
    for (std::size_t i = 0; i < m_points.size(); ++i)
    {
        const std::uint32_t flags = m_points[i]->GetFlags();
        const std::uint32_t wanted = i == 0 ? flags | kFirstPointFlags : flags & ~kFirstPointFlags;
        if (wanted == flags)
            continue;
        SetPointFlags(i, wanted);
        LogRepair("_2DPathFirstPointFlags", {PositionText(i)});
    }
    const std::uint32_t duration = GetDuration();
    if (m_points.size() >= 2 && TimeAt(m_points.size() - 1) > duration)
    {
        const std::size_t last = m_points.size() - 1;
        const CStdStr<wchar_t> text = PositionText(last);
        std::int32_t error = 0;
        if (!SetDuration(TimeAt(last), true, error) || !SetDuration(duration, false, error))
        {
            // Too long to stretch back, or the times would collide: the later points go.
            SetDuration(duration, true, error);
            for (std::size_t i = m_points.size(); i-- > 1 && TimeAt(i) > duration;)
                RemovePoint(i, true);
        }
        LogRepair("_2DPathDurationAdjusted", {text});
    }
    if (IsLinearTime())
    {
        bool bChanged = false;
        MakeEvenlySpaced(bChanged);
        if (bChanged)
            LogRepair("_2DPathMakePointEvenlySpaced", {});
    }
    Base::OnLoaded();
}
