#include "core/objects/spatial/ZDataCurve.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/data/IReadWriteBytes.h"
#include "core/editing/curves/CurveHelpers.h"
#include "core/objectmodel/ICurvesOwner.h"
#include "core/objectmodel/ObjectTypeTable.h"
#include "core/objects/spatial/CBaseDataCurveImpl.h"
#include "core/repository/helpers/Geometry.h"
#include "core/repository/undo/ComplexUndoEvent.h"
#include "core/services/IGuiHost.h"
#include "core/services/IServiceProvider.h"
#include "core/services/ServiceIds.h"
#include "core/services/loadlog/LoadLogEntries.h"

template class CBaseDataCurve<IZCurve>;

namespace
{
const std::uint32_t& DataCurveClassId()
{
    static const std::uint32_t s_classId = GetZObjectTypeInfo(ZObjectType_Curve)->ClassId();
    return s_classId;
}

const za::skin::Color* DefaultCurveColor()
{
    const IGuiHost* pHost = za::FindService<IGuiHost>(ServiceId::GuiHost);
    return pHost ? pHost->GetDefaultCurveColor() : nullptr;
}

CStdStr<wchar_t> CurvePositionText(double in_x, double in_y)
{
    CStdStr<wchar_t> text;
    text.Format(L"%.4f,%.4f", in_x, in_y);
    return text;
}

// The engine's form of a Y value on a decibel curve: -1..1 around 0 dB.
double DecibelsToEngine(double in_y)
{
    return in_y < 0.0 ? std::pow(10.0, 0.05 * in_y) - 1.0 : 1.0 - std::pow(10.0, -0.05 * in_y);
}

void WriteDoubleLittleEndian(DV::IWriteBytes* in_pWriter, double in_value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &in_value, sizeof bits);
    std::uint8_t bytes[8];
    for (int i = 0; i < 8; ++i)
        bytes[i] = static_cast<std::uint8_t>(bits >> (8 * i));
    std::int32_t written = 0;
    in_pWriter->WriteBytes(bytes, 8, written);
}
} // namespace

// --- CCurvePoint ---

bool ZDataCurve::CCurvePoint::CopyTo(IPoint* in_pOther) const
{
    if (!Base::C3DPoint::CopyTo(in_pOther))
        return false;
    if (auto* pOther = dynamic_cast<CCurvePoint*>(in_pOther))
        pOther->SetSegmentShape(m_segmentShape);
    return true;
}

void ZDataCurve::CCurvePoint::Reset()
{
    Base::C3DPoint::Reset();
    SetSegmentShape(CurveHelpers::SegmentShape_Linear);
}

bool ZDataCurve::CCurvePoint::NewBlank(IPoint*& out_pPoint, IZObject* in_pOwner) const
{
    out_pPoint = new CCurvePoint(in_pOwner);
    return true;
}

ZDataCurve::CCurvePoint* ZDataCurve::CCurvePoint::NewWithFreshId(IZObject* in_pOwner)
{
    auto* pPoint = new CCurvePoint(in_pOwner);
    pPoint->m_id = GUID(za::CreateGuid());
    return pPoint;
}

void ZDataCurve::CCurvePoint::SetSegmentShape(std::int32_t in_shape)
{
    if (m_segmentShape == in_shape)
        return;
    m_segmentShape = in_shape;
    NotifyOwner();
}

// --- the curve ---

ZDataCurve::ZDataCurve(std::uint32_t in_creationFlags)
    : Base(&DataCurveClassId(), in_creationFlags), m_pColor(DefaultCurveColor())
{
}

void ZDataCurve::InitNewObject()
{
    const std::uint32_t quiet = IPropertySet::State_NotificationsOff | IPropertySet::State_UndoOff;
    PushStateFlags(quiet);
    Base::InitNewObject();
    ChangeCurveStyle(0, kStyleXOrder);
    PopStateFlags(quiet);
}

void ZDataCurve::MarkModified()
{
    const std::uint32_t quiet = IPropertySet::State_ModificationTrackingOff | IPropertySet::State_Loading;
    if (!IsTemporary() && (GetStateFlags() & quiet) == 0)
        if (auto* pOwner = dynamic_cast<ICurvesOwner*>(GetOwner()))
            pOwner->OnCurveModified(this);
    Base::MarkModified();
}

bool ZDataCurve::CopyTo(IZObject* in_pTarget, bool in_bWithChildren)
{
    auto* pTarget = dynamic_cast<ZDataCurve*>(in_pTarget);
    // The object base's copy, not the template's: the points follow here.
    if (!pTarget || !ZObjectBase<IZCurve, 0>::CopyTo(in_pTarget, in_bWithChildren))
        return false;
    CopyPointsTo(*pTarget);
    pTarget->m_pColor = m_pColor;
    return true;
}

bool ZDataCurve::ClampMoveDelta(const std::vector<std::size_t>& in_indices, double& io_dx, double& io_dy,
                                double& io_dz)
{
    std::vector<std::size_t> indices(in_indices);
    return ClampMoveDeltaToNeighbours(indices, io_dx, io_dy, io_dz, true);
}

bool ZDataCurve::ClampMoveDeltaImpl(std::vector<std::size_t>& io_indices, double& io_dx, double& io_dy,
                                    double& io_dz)
{
    return ClampMoveDeltaToNeighbours(io_indices, io_dx, io_dy, io_dz, false);
}

bool ZDataCurve::ClampMoveDeltaToNeighbours(std::vector<std::size_t>& io_indices, double& io_dx, double& io_dy,
                                            double& io_dz, bool in_bTruncateY)
{
    if (m_points.empty() || io_indices.empty())
        return false;
    if (io_dx == 0.0 && io_dy == 0.0 && io_dz == 0.0)
        return true;
    const bool bXOrder = HasStyle(kStyleXOrder);
    if (HasStyle(kStyleIntegerY) && in_bTruncateY)
        io_dy = std::trunc(io_dy);
    const std::vector<std::size_t> listed(io_indices);
    io_indices.clear();
    const std::size_t last = m_points.size() - 1;
    for (std::size_t k = 0; k < listed.size(); ++k)
    {
        const std::size_t index = listed[k];
        if (!ZeroLockedAxes(index, io_dx, io_dy, io_dz))
            return false;
        if (io_dx < 0.0)
        {
            const bool bRunStart = k == 0 || listed[k - 1] != index - 1;
            if (bXOrder && index > 0 && bRunStart)
                ClampXDelta(index, false, io_dx);
            io_indices.push_back(index);
        }
        else
        {
            const bool bRunEnd = k + 1 == listed.size() || listed[k + 1] != index + 1;
            if (bXOrder && index != last && bRunEnd)
                ClampXDelta(index, true, io_dx);
            io_indices.insert(io_indices.begin(), index);
        }
    }
    return true;
}

void ZDataCurve::ClampXDelta(std::size_t in_index, bool in_bTowardRight, double& io_dx) const
{
    const double x = m_points[in_index]->GetX();
    if (!in_bTowardRight && in_index > 0)
    {
        io_dx = std::max(io_dx, m_points[in_index - 1]->GetX() + m_minXGap - x);
        return;
    }
    if (in_index + 1 < m_points.size())
        io_dx = std::min(io_dx, m_points[in_index + 1]->GetX() - m_minXGap - x);
}

bool ZDataCurve::SetPointPosition(std::size_t in_index, const double& in_x, const double& in_y, const double& in_z,
                                  bool& out_bChanged, bool in_bIgnoreLocks)
{
    if (in_index >= m_points.size())
        return false;
    const double current = m_points[in_index]->GetX();
    double dx = in_x - current;
    if (HasStyle(kStyleXOrder))
    {
        ClampXDelta(in_index, false, dx);
        if (in_index + 1 < m_points.size())
            dx = std::min(m_points[in_index + 1]->GetX() - m_minXGap - current, dx);
    }
    return Base::SetPointPosition(in_index, current + dx, in_y, in_z, out_bChanged, in_bIgnoreLocks);
}

bool ZDataCurve::InitDefault(const double& in_x0, const double& in_y0, const double& in_x1, const double& in_y1)
{
    if (!m_points.empty())
        return false;
    return AddPoint(in_x0, in_y0, nullptr) == 0 && SetPointFlags(0, kPointXLocked | kPointUndeletable) &&
           AddPoint(in_x1, in_y1, nullptr) == 0 &&
           SetPointFlags(1, kPointXLocked | kPointUndeletable | kPointNoSegmentShape);
}

std::int32_t ZDataCurve::AddPoint(const double& in_x, const double& in_y, std::size_t* out_pIndex)
{
    const std::size_t count = m_points.size();
    std::size_t at = count;
    double x = in_x;
    if (count > 0)
    {
        at = static_cast<std::size_t>(
            std::find_if(m_points.begin(), m_points.end(), [&](const C3DPoint* p) { return !(p->GetX() < in_x); }) -
            m_points.begin());
        const bool bLoading = IsLoading();
        if (at == 0 && !bLoading)
            return 2;
        if (count > 1 && at == count && !bLoading)
            return 3;
        const C3DPoint* pPrev = at > 0 ? m_points[at - 1] : nullptr;
        const C3DPoint* pNext = at < count ? m_points[at] : nullptr;
        if (pPrev && RoundToFiveDecimals(pPrev->GetX() + m_minXGap) > RoundToFiveDecimals(x))
            x = pPrev->GetX() + m_minXGap;
        if (pNext && RoundToFiveDecimals(x + m_minXGap) > RoundToFiveDecimals(pNext->GetX()))
            x = pNext->GetX() - m_minXGap;
        std::int32_t result = 0;
        if ((pPrev && RoundToFiveDecimals(x) < RoundToFiveDecimals(pPrev->GetX() + m_minXGap)) ||
            (pNext && RoundToFiveDecimals(pNext->GetX()) < RoundToFiveDecimals(x + m_minXGap)))
            result = 1;
        else if (!bLoading && pPrev && (pPrev->GetFlags() & kPointNoInsertAfter) != 0)
            result = 4;
        if ((GetStateFlags() & IPropertySet::State_Loading) != 0)
        {
            if (result == 1)
                LogPosition("CurvePointDiscarded", in_x, in_y, nullptr);
            else if (result == 0 && RoundToFiveDecimals(x) != RoundToFiveDecimals(in_x))
                LogPosition("CurvePointMoved", in_x, in_y, &x);
        }
        if (result != 0)
            return result;
    }
    CCurvePoint* pNew = CCurvePoint::NewWithFreshId(this);
    pNew->SetX(x);
    pNew->SetY(HasStyle(kStyleIntegerY) ? RoundHalfAwayFromZero(in_y) : in_y);
    const std::size_t insertAt = at == count ? kAllPoints : at;
    if (!InsertPointImpl(insertAt, pNew))
    {
        pNew->Destroy();
        return -2;
    }
    NotifyPointChange(CurveAndPathNotify::rosPointAdded, insertAt);
    RecordAddUndo(insertAt);
    if (out_pIndex)
        *out_pIndex = at;
    return 0;
}

void ZDataCurve::LogPosition(const char* in_szId, double in_x, double in_y, const double* in_pNewX)
{
    using namespace LoadLogEntries;
    if (!Logger())
        return;
    IProjectLoadLogger::SubItems items{TypeOf(this), Item<ProjectLoadLogSubItems::ZObjectLogSubItem>(this, true),
                                       Text(CurvePositionText(in_x, in_y))};
    if (in_pNewX)
        items.push_back(Text(CurvePositionText(*in_pNewX, in_y)));
    Add(in_szId, items);
}

bool ZDataCurve::GetCommonSegmentShape(std::int32_t& out_shape) const
{
    out_shape = m_commonShape;
    return m_bUseCommonShape;
}

void ZDataCurve::SetCommonSegmentShape(bool in_bUse, std::int32_t in_shape)
{
    if (in_bUse == m_bUseCommonShape && (!in_bUse || in_shape == m_commonShape))
        return;
    m_bUseCommonShape = in_bUse;
    m_commonShape = in_shape;
    if (!m_points.empty())
        NotifyPointChange(CurveAndPathNotify::rosSegmentShapeChanged, kAllPoints);
}

bool ZDataCurve::GetSegmentShape(std::size_t in_index, std::int32_t& out_shape, bool in_bIgnoreCommon) const
{
    if (in_index >= m_points.size())
        return false;
    const CCurvePoint* pPoint = CurvePointAt(in_index);
    const std::int32_t own = pPoint ? pPoint->GetSegmentShape() : CurveHelpers::SegmentShape_Linear;
    out_shape = !m_bUseCommonShape || in_bIgnoreCommon ? own : m_commonShape;
    return true;
}

std::int32_t ZDataCurve::ShapeAt(std::size_t in_index) const
{
    std::int32_t shape = CurveHelpers::SegmentShape_Linear;
    GetSegmentShape(in_index, shape, false);
    return shape;
}

void ZDataCurve::SetSegmentShape(std::size_t in_index, std::int32_t in_shape, bool in_bForce)
{
    if (in_index >= m_points.size())
        return;
    if (!in_bForce && (m_points[in_index]->GetFlags() & kPointNoSegmentShape) != 0)
        return;
    CCurvePoint* pPoint = CurvePointAt(in_index);
    const std::int32_t current = pPoint ? pPoint->GetSegmentShape() : CurveHelpers::SegmentShape_Linear;
    if (IsUndoEnabled())
        CurveImplDetail::AddCurveUndoEvent(new CurveUndoChangeSegmentShape(
            GetGuid(), in_index, current, StringHelp::Localize(L"Change Curve Segment Shape")));
    if (pPoint)
        pPoint->SetSegmentShape(in_shape);
    NotifyPointChange(CurveAndPathNotify::rosSegmentShapeChanged, in_index);
}

bool ZDataCurve::GetEnginePoint(std::size_t in_index, float& out_x, float& out_y,
                                std::uint32_t& out_interpolation) const
{
    if (in_index >= m_points.size())
        return false;
    const C3DPoint* pPoint = m_points[in_index];
    out_x = static_cast<float>(pPoint->GetX());
    double y = pPoint->GetY();
    if (HasStyle(kStyleDecibels))
        y = DecibelsToEngine(y);
    else if (HasStyle(kStyleLogY))
        y = std::log10(y);
    out_y = static_cast<float>(y);
    std::int32_t shape = ShapeAt(in_index);
    // A flat segment is a step whatever its shape.
    if (shape != CurveHelpers::SegmentShape_Constant && shape >= 0 && shape <= 9 && in_index + 1 < m_points.size() &&
        m_points[in_index + 1]->GetY() == pPoint->GetY())
        shape = CurveHelpers::SegmentShape_Constant;
    out_interpolation = static_cast<std::uint32_t>(CurveHelpers::ConvertSegmentShape(shape));
    return true;
}

bool ZDataCurve::Evaluate(const double& in_x, double& out_y, double in_yMin, double in_yMax) const
{
    if (m_points.size() < 2)
        return false;
    const std::size_t right = static_cast<std::size_t>(
        std::find_if(m_points.begin(), m_points.end(), [&](const C3DPoint* p) { return p->GetX() > in_x; }) -
        m_points.begin());
    if (right == 0)
    {
        out_y = m_points.front()->GetY();
        return true;
    }
    if (right == m_points.size())
    {
        out_y = m_points.back()->GetY();
        return true;
    }
    const C3DPoint* pLeft = m_points[right - 1];
    const C3DPoint* pRight = m_points[right];
    const std::int32_t shape = ShapeAt(right - 1);
    if (shape == CurveHelpers::SegmentShape_Constant)
    {
        out_y = pLeft->GetY();
        return true;
    }
    double xl = pLeft->GetX(), xr = pRight->GetX(), xq = in_x;
    if (HasStyle(kStyleLogX))
    {
        const double first = m_points.front()->GetX(), last = m_points.back()->GetX();
        xl = Geometry::LogToLinear_Frequency(xl, first, last);
        xr = Geometry::LogToLinear_Frequency(xr, first, last);
        xq = Geometry::LogToLinear_Frequency(xq, first, last);
    }
    const bool bDecibels = HasStyle(kStyleDecibels);
    const bool bFrequency = !bDecibels && HasStyle(kStyleLogY);
    double yl = pLeft->GetY(), yr = pRight->GetY();
    if (bDecibels)
    {
        yl = Geometry::LogToLinear_dB(yl, in_yMin, in_yMax, 20.0);
        yr = Geometry::LogToLinear_dB(yr, in_yMin, in_yMax, 20.0);
    }
    else if (bFrequency)
    {
        yl = Geometry::LogToLinear_Frequency(yl, in_yMin, in_yMax);
        yr = Geometry::LogToLinear_Frequency(yr, in_yMin, in_yMax);
    }
    const double t = (xq - xl) / (xr - xl);
    double value = 0.0;
    if (shape == CurveHelpers::SegmentShape_Linear)
        value = (yr - yl) * t + yl;
    else
        value = CurveHelpers::InterpolateCurveValue(static_cast<float>(t), static_cast<float>(yl),
                                                    static_cast<float>(yr), CurveHelpers::ConvertSegmentShape(shape));
    if (bDecibels)
        value = Geometry::LinearToLog_dB(value, in_yMin, in_yMax, 20.0);
    else if (bFrequency)
        value = Geometry::LinearToLog_Frequency(value, in_yMin, in_yMax);
    out_y = value;
    return true;
}

void ZDataCurve::ScaleX(const double& in_start, const double& in_end, std::int32_t in_mode, double in_yMin,
                        double in_yMax)
{
    double oldFirst = 0.0, oldLast = 0.0;
    if (!GetXRange(oldFirst, oldLast) || in_end - in_start < m_minXGap)
        return;
    const double start = in_start, end = in_end;
    AutoComplexUndo group(StringHelp::Localize(L"Scale Curve").c_str(), true);
    if (IsUndoEnabled())
        group.Open(nullptr);
    if (in_mode == 1)
    {
        const std::size_t count = m_points.size();
        std::size_t stoppedAt = count - 1;
        double previous = start;
        for (std::size_t k = 0; k + 1 < count; ++k)
        {
            C3DPoint* pPoint = m_points[k];
            double x = start;
            if (k > 0)
            {
                x = (pPoint->GetX() - oldFirst) / (oldLast - oldFirst) * (end - start) + start;
                x = std::max(x, previous + m_minXGap);
            }
            if (x > end - m_minXGap)
            {
                stoppedAt = k;
                break;
            }
            const double oldX = pPoint->GetX();
            pPoint->SetX(x);
            RecordMoveUndo(k, oldX, pPoint->GetY(), pPoint->GetZ());
            previous = x;
        }
        // Points that no longer fit go, except undeletable ones.
        for (std::size_t j = count - 1; j-- > stoppedAt;)
            RemovePoint(j, false);
        C3DPoint* pLast = m_points.back();
        RecordMoveUndo(m_points.size() - 1, pLast->GetX(), pLast->GetY(), pLast->GetZ());
        pLast->SetX(end);
        NotifyPointChange(CurveAndPathNotify::rosPointMoved, kAllPoints);
        return;
    }
    if (start < oldFirst)
    {
        const double firstY = m_points[0]->GetY();
        MovePoint(0, start, firstY, m_points[0]->GetZ(), true);
        if (m_points.size() > 1 && m_points[1]->GetY() != m_points[0]->GetY())
            AddPoint(oldFirst, firstY, nullptr);
    }
    if (end > oldLast)
    {
        const std::size_t last = m_points.size() - 1;
        const double lastY = m_points[last]->GetY();
        MovePoint(last, end, lastY, m_points[last]->GetZ(), true);
        if (last > 0 && m_points[last - 1]->GetY() != m_points[last]->GetY())
            AddPoint(oldLast, lastY, nullptr);
    }
    if (start > oldFirst)
    {
        double value = 0.0;
        Evaluate(start, value, in_yMin, in_yMax);
        while (m_points.size() > 2 && m_points[1]->GetX() < start + m_minXGap)
            if (!RemovePoint(1, false))
                break;
        MovePoint(0, start, value, 0.0, true);
    }
    if (end < oldLast)
    {
        double value = 0.0;
        Evaluate(end, value, in_yMin, in_yMax);
        while (m_points.size() > 2 && m_points[m_points.size() - 2]->GetX() > end - m_minXGap)
            if (!RemovePoint(m_points.size() - 2, false))
                break;
        MovePoint(m_points.size() - 1, end, value, 0.0, true);
    }
}

void ZDataCurve::ScaleY(const double& in_fromMin, const double& in_fromMax, const double& in_toMin,
                        const double& in_toMax)
{
    // An empty source range would divide by zero; the curve stays as it is.
    if (in_fromMax == in_fromMin)
        return;
    AutoComplexUndo group(StringHelp::Localize(L"Scale Curve").c_str(), true);
    if (IsUndoEnabled())
        group.Open(nullptr);
    const bool bInteger = HasStyle(kStyleIntegerY);
    for (std::size_t k = 0; k < m_points.size(); ++k)
    {
        C3DPoint* pPoint = m_points[k];
        RecordMoveUndo(k, pPoint->GetX(), pPoint->GetY(), pPoint->GetZ());
        const double y =
            (pPoint->GetY() - in_fromMin) / (in_fromMax - in_fromMin) * (in_toMax - in_toMin) + in_toMin;
        pPoint->SetY(bInteger ? RoundHalfAwayFromZero(y) : y);
    }
    NotifyPointChange(CurveAndPathNotify::rosPointMoved, kAllPoints);
}

bool ZDataCurve::GetXRange(double& out_first, double& out_last) const
{
    if (m_points.size() < 2)
        return false;
    out_first = m_points.front()->GetX();
    out_last = m_points.back()->GetX();
    return true;
}

void ZDataCurve::SetColor(const za::skin::Color* in_pColor)
{
    m_pColor = in_pColor ? in_pColor : DefaultCurveColor();
    CurveAndPathNotify::FireColorChanged(this, m_pColor);
}

std::int32_t ZDataCurve::GetEngineScaling() const
{
    if (HasStyle(kStyleDecibels))
        return 2;
    return HasStyle(kStyleLogY) ? 3 : 0;
}

std::size_t ZDataCurve::WritePoints(DV::IWriteBytes* in_pWriter) const
{
    if (!in_pWriter)
        return 0;
    for (const C3DPoint* pPoint : m_points)
    {
        WriteDoubleLittleEndian(in_pWriter, pPoint->GetX());
        WriteDoubleLittleEndian(in_pWriter, pPoint->GetY());
    }
    return m_points.size();
}

void ZDataCurve::ResetToTwoPoints(double in_x0, double in_y0, double in_x1, double in_y1)
{
    AutoComplexUndo group;
    if (IsUndoEnabled())
        group.Open(new ComplexUndoWithFirstEventName());
    for (std::size_t i = m_points.size(); i-- > 0;)
        RemovePointImpl(i, true, true);
    InitDefault(in_x0, in_y0, in_x1, in_y1);
}

void ZDataCurve::OnLoaded()
{
    const std::size_t loaded = m_points.size();
    if (m_points.empty())
    {
        AddPoint(0.0, 0.0, nullptr);
        SetPointFlags(0, kPointXLocked | kPointUndeletable);
    }
    if (m_points.size() < 2)
    {
        const double x0 = m_points[0]->GetX(), y0 = m_points[0]->GetY();
        AddPoint(x0 + m_minXGap, y0, nullptr);
        SetPointFlags(1, kPointXLocked | kPointUndeletable);
    }
    using namespace LoadLogEntries;
    const auto logRepair = [this](const char* in_szId) {
        if (Logger())
            Add(in_szId, {TypeOf(this), Item<ProjectLoadLogSubItems::ZObjectLogSubItem>(this, true)});
    };
    if (loaded < 2)
        logRepair("CurvePointMissing");
    bool bAdded = false;
    const std::uint32_t endFlags = kPointXLocked | kPointUndeletable;
    const std::size_t last = m_points.size() - 1;
    for (std::size_t index : {std::size_t{0}, last})
    {
        const std::uint32_t flags = m_points[index]->GetFlags();
        std::uint32_t repaired = (flags & endFlags) == endFlags ? flags : flags | endFlags;
        if (index == last)
            repaired |= kPointNoSegmentShape;
        if (repaired != flags)
        {
            SetPointFlags(index, repaired);
            bAdded = true;
        }
    }
    if (bAdded)
        logRepair("CurveFirstLastPointMissingFlags");
    Base::OnLoaded();
}
