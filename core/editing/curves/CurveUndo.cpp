#include "core/editing/curves/CurveUndo.h"

#include "core/objectmodel/IZ2DPath.h"
#include "core/objectmodel/IZCurve.h"
#include "core/repository/undo/TypedObjectUndo.h"
#include "core/services/notifications/NotifyChannels.h"

namespace
{
struct CurveUndoTarget
{
    CSmartPtr<IBaseCurve> curve;
    IBaseCurvePrivate* pPrivate = nullptr;
};

CurveUndoTarget FindCurveUndoTarget(const GUID& in_curve)
{
    CurveUndoTarget target;
    target.curve = FindUndoObject<IBaseCurve>(in_curve);
    target.pPrivate = dynamic_cast<IBaseCurvePrivate*>(target.curve.Get());
    return target;
}
} // namespace

CurveUndoMovePoint::CurveUndoMovePoint(const GUID& in_curve, std::size_t in_index, double in_x, double in_y,
                                       double in_z)
    : BaseCurveUndo(in_curve, in_index), m_x(in_x), m_y(in_y), m_z(in_z)
{
    m_name = L"Move Point(s)";
}

bool CurveUndoMovePoint::Swap()
{
    const CurveUndoTarget target = FindCurveUndoTarget(m_curveId);
    IBaseCurvePrivate::IPoint* pPoint = nullptr;
    if (!target.pPrivate || !target.pPrivate->GetPointAt(m_index, pPoint) || !pPoint)
        return false;
    const double x = pPoint->GetX(), y = pPoint->GetY(), z = pPoint->GetZ();
    pPoint->SetX(m_x);
    pPoint->SetY(m_y);
    pPoint->SetZ(m_z);
    m_x = x;
    m_y = y;
    m_z = z;
    target.pPrivate->NotifyPointChange(CurveAndPathNotify::rosPointMoved, m_index);
    return true;
}

bool CurveUndoMovePoint::GetDebugString(const CStdStr<wchar_t>& in_indent, CStdStr<wchar_t>& out_text)
{
    out_text.Format(L"%s%s (Index: %d, x: %.2f, y: %.2f)", in_indent.c_str(), m_name.c_str(),
                    static_cast<int>(m_index), m_x, m_y);
    return true;
}

CurveUndoMovePointInTime::CurveUndoMovePointInTime(const GUID& in_path, std::size_t in_index, std::int32_t in_time)
    : BaseCurveUndo(in_path, in_index), m_time(in_time)
{
    m_name = L"Move Point(s)";
}

bool CurveUndoMovePointInTime::Swap()
{
    const CurveUndoTarget target = FindCurveUndoTarget(m_curveId);
    IBaseCurvePrivate::IPoint* pPoint = nullptr;
    if (!dynamic_cast<IZ2DPath*>(target.curve.Get()) || !target.pPrivate ||
        !target.pPrivate->GetPointAt(m_index, pPoint))
        return false;
    auto* pTimed = dynamic_cast<IZ2DPath::IPointInTime*>(pPoint);
    if (!pTimed)
        return false;
    const std::int32_t previous = static_cast<std::int32_t>(pTimed->GetTime());
    pTimed->SetTime(static_cast<std::uint32_t>(m_time));
    m_time = previous;
    target.pPrivate->NotifyPointChange(CurveAndPathNotify::rosPointMovedInTime, m_index);
    return true;
}

bool CurveUndoMovePointInTime::GetDebugString(const CStdStr<wchar_t>& in_indent, CStdStr<wchar_t>& out_text)
{
    out_text.Format(L"%s%s (Index: %d, Time: %d)", in_indent.c_str(), m_name.c_str(), static_cast<int>(m_index),
                    m_time);
    return true;
}

CurveUndoAddRemovePoint::CurveUndoAddRemovePoint(bool in_bRemoved, const GUID& in_curve, std::size_t in_index,
                                                 const IBaseCurvePrivate::IPoint* in_pPoint)
    : BaseCurveUndo(in_curve, in_index), m_bRemoved(in_bRemoved)
{
    m_name = in_bRemoved ? L"Remove Point(s)" : L"Add Point";
    if (in_bRemoved && in_pPoint && !in_pPoint->Clone(m_pKept, nullptr, true))
        m_pKept = nullptr;
}

CurveUndoAddRemovePoint::~CurveUndoAddRemovePoint()
{
    if (m_pKept)
        m_pKept->Destroy();
}

bool CurveUndoAddRemovePoint::Remove()
{
    const CurveUndoTarget target = FindCurveUndoTarget(m_curveId);
    IBaseCurvePrivate::IPoint* pPoint = nullptr;
    if (!target.pPrivate || !target.pPrivate->GetPointAt(m_index, pPoint) || !pPoint)
        return false;
    IBaseCurvePrivate::IPoint* pCopy = nullptr;
    if (!pPoint->Clone(pCopy, nullptr, true))
        return false;
    if (!target.pPrivate->RemovePointAt(m_index))
    {
        pCopy->Destroy();
        return false;
    }
    if (m_pKept)
        m_pKept->Destroy();
    m_pKept = pCopy;
    target.pPrivate->NotifyPointChange(CurveAndPathNotify::rosPointRemoved, m_index);
    return true;
}

bool CurveUndoAddRemovePoint::Insert()
{
    const CurveUndoTarget target = FindCurveUndoTarget(m_curveId);
    if (!target.pPrivate || !m_pKept)
        return false;
    IBaseCurvePrivate::IPoint* pCopy = nullptr;
    if (!m_pKept->Clone(pCopy, target.curve.Get(), true))
        return false;
    const std::size_t index = m_index == target.curve->GetPointCount() ? IBaseCurve::kAllPoints : m_index;
    if (!target.pPrivate->InsertPoint(index, pCopy))
    {
        pCopy->Destroy();
        return false;
    }
    m_pKept->Destroy();
    m_pKept = nullptr;
    target.pPrivate->NotifyPointChange(CurveAndPathNotify::rosPointAdded, index);
    return true;
}

bool CurveUndoAddRemovePoint::GetDebugString(const CStdStr<wchar_t>& in_indent, CStdStr<wchar_t>& out_text)
{
    out_text.Format(L"%s%s (Index: %d)", in_indent.c_str(), m_name.c_str(), static_cast<int>(m_index));
    return true;
}

CurveUndoChangeSegmentShape::CurveUndoChangeSegmentShape(const GUID& in_curve, std::size_t in_index,
                                                         std::int32_t in_shape, const CStdStr<wchar_t>& in_name)
    : BaseCurveUndo(in_curve, in_index), m_shape(in_shape)
{
    m_name = in_name;
}

bool CurveUndoChangeSegmentShape::Swap()
{
    const CSmartPtr<IZCurve> curve = FindUndoObject<IZCurve>(m_curveId);
    std::int32_t current = 0;
    if (!curve || !curve->GetSegmentShape(m_index, current, false))
        return false;
    curve->SetSegmentShape(m_index, m_shape, true);
    m_shape = current;
    return true;
}

bool CurveUndoChangeSegmentShape::GetDebugString(const CStdStr<wchar_t>& in_indent, CStdStr<wchar_t>& out_text)
{
    out_text.Format(L"%s%s (Index: %d, Segment Shape: %d)", in_indent.c_str(), m_name.c_str(),
                    static_cast<int>(m_index), static_cast<int>(m_shape));
    return true;
}
