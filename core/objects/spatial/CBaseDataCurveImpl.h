#pragma once
// Member bodies of CBaseDataCurve<T>; included only where a curve interface is instantiated.
#include <cassert>
#include <cmath>

#include "base/strings/DisplayText.h"
#include "base/system/CreateGuid.h"
#include "core/objectmodel/TopicNotify.h"
#include "core/objects/spatial/CBaseDataCurve.h"
#include "core/objects/spatial/CurveRounding.h"
#include "core/repository/IGlobalPropMgr.h"
#include "core/repository/undo/AutoComplexUndo.h"
#include "core/repository/undo/IUndoMgr.h"
#include "core/services/globals/GlobalNames.h"
#include "core/services/notifications/NotifyChannels.h"

namespace CurveImplDetail
{
// A change smaller than this does not count as a move.
constexpr double kMinPositionChange = 4.440892098500626e-16;

inline void AddCurveUndoEvent(IUndoEvent* in_pEvent)
{
    if (IUndoMgr* pUndo = IUndoMgr::m_instance)
        pUndo->AddEvent(in_pEvent);
    else
        delete in_pEvent;
}
} // namespace CurveImplDetail

// --- C3DPoint ---

template <class T>
bool CBaseDataCurve<T>::C3DPoint::Clone(IPoint*& out_pPoint, IZObject* in_pOwner, bool in_bKeepId) const
{
    out_pPoint = nullptr;
    IPoint* pPoint = nullptr;
    if (!Create(pPoint, in_bKeepId ? m_id : GUID{}, in_pOwner))
        return false;
    if (!CopyTo(pPoint))
    {
        pPoint->Destroy();
        return false;
    }
    out_pPoint = pPoint;
    return true;
}

template <class T>
bool CBaseDataCurve<T>::C3DPoint::CopyTo(IPoint* in_pOther) const
{
    if (!in_pOther)
        return false;
    in_pOther->SetX(m_x);
    in_pOther->SetY(m_y);
    in_pOther->SetZ(m_z);
    if (auto* pOther = dynamic_cast<C3DPoint*>(in_pOther))
        pOther->SetFlags(m_flags);
    return true;
}

template <class T>
void CBaseDataCurve<T>::C3DPoint::Reset()
{
    SetX(0.0);
    SetY(0.0);
    SetFlags(0);
}

template <class T>
bool CBaseDataCurve<T>::C3DPoint::Create(IPoint*& out_pPoint, const GUID& in_id, IZObject* in_pOwner) const
{
    out_pPoint = nullptr;
    IPoint* pPoint = nullptr;
    auto* pSame = NewBlank(pPoint, in_pOwner) ? dynamic_cast<C3DPoint*>(pPoint) : nullptr;
    if (!pSame)
    {
        if (pPoint)
            pPoint->Destroy();
        return false;
    }
    pSame->m_id = in_id == GUID{} ? GUID(za::CreateGuid()) : in_id;
    pSame->Reset();
    out_pPoint = pSame;
    return true;
}

template <class T>
bool CBaseDataCurve<T>::C3DPoint::NewBlank(IPoint*& out_pPoint, IZObject* in_pOwner) const
{
    out_pPoint = new C3DPoint(in_pOwner);
    return true;
}

template <class T>
void CBaseDataCurve<T>::C3DPoint::SetFlags(std::uint32_t in_flags)
{
    if (m_flags == in_flags)
        return;
    m_flags = in_flags;
    NotifyOwner();
}

template <class T>
void CBaseDataCurve<T>::C3DPoint::SetCoordinate(double& io_value, const double& in_value)
{
    // NaN never equals itself, so it always counts as a change.
    if (io_value == in_value)
        return;
    io_value = in_value;
    NotifyOwner();
}

// --- the curve ---

template <class T>
CBaseDataCurve<T>::CBaseDataCurve(const std::uint32_t* in_pClassId, std::uint32_t in_creationFlags)
    : Base(in_pClassId, in_creationFlags)
{
}

template <class T>
CBaseDataCurve<T>::~CBaseDataCurve()
{
    for (C3DPoint* pPoint : m_points)
        pPoint->Destroy();
}

template <class T>
typename CBaseDataCurve<T>::PendingBatch& CBaseDataCurve<T>::Pending()
{
    if (!m_pPending)
        m_pPending = std::make_unique<PendingBatch>();
    return *m_pPending;
}

template <class T>
const ROString& CBaseDataCurve<T>::FlagsName()
{
    static const ROString s_name("Flags");
    return s_name;
}

template <class T>
bool CBaseDataCurve<T>::GetPoint(std::size_t in_index, double& out_x, double& out_y, double& out_z) const
{
    if (in_index >= m_points.size())
        return false;
    out_x = m_points[in_index]->GetX();
    out_y = m_points[in_index]->GetY();
    out_z = m_points[in_index]->GetZ();
    return true;
}

template <class T>
bool CBaseDataCurve<T>::GetPointXY(std::size_t in_index, double& out_x, double& out_y) const
{
    double z = 0.0;
    return GetPoint(in_index, out_x, out_y, z);
}

template <class T>
bool CBaseDataCurve<T>::RemovePoint(std::size_t in_index, bool in_bForce)
{
    return RemovePointImpl(in_index, true, in_bForce);
}

template <class T>
std::size_t CBaseDataCurve<T>::RemovePoints(const std::vector<std::size_t>& in_indices)
{
    GlobalProps::AddToInt32(GlobalPropNames::LockUIUpdate, 1);
    std::size_t removed = 0;
    {
        AutoComplexUndo group(StringHelp::Localize(L"Remove Point(s)").c_str());
        if (this->IsUndoEnabled())
            group.Open(nullptr);
        for (std::size_t index : in_indices)
            if (RemovePoint(index, false))
                ++removed;
    }
    GlobalProps::AddToInt32(GlobalPropNames::LockUIUpdate, -1);
    return removed;
}

template <class T>
bool CBaseDataCurve<T>::MovePoint(std::size_t in_index, const double& in_x, const double& in_y, const double& in_z,
                                  bool in_bIgnoreLocks)
{
    double x = 0.0, y = 0.0, z = 0.0;
    if (!GetPoint(in_index, x, y, z))
        return false;
    bool bChanged = false;
    const bool bResult = SetPointPosition(in_index, in_x, in_y, in_z, bChanged, in_bIgnoreLocks);
    if (bChanged)
    {
        NotifyPointChange(CurveAndPathNotify::rosPointMoved, in_index);
        RecordMoveUndo(in_index, x, y, z);
    }
    return bResult;
}

template <class T>
bool CBaseDataCurve<T>::ClampMoveDelta(const std::vector<std::size_t>& in_indices, double& io_dx, double& io_dy,
                                       double& io_dz)
{
    std::vector<std::size_t> indices(in_indices);
    return ClampMoveDeltaImpl(indices, io_dx, io_dy, io_dz);
}

template <class T>
bool CBaseDataCurve<T>::MovePointsBy(const std::vector<std::size_t>& in_indices, double& io_dx, double& io_dy,
                                     double& io_dz)
{
    std::vector<std::size_t> indices(in_indices);
    if (!ClampMoveDeltaImpl(indices, io_dx, io_dy, io_dz))
    {
        io_dx = io_dy = io_dz = 0.0;
        return false;
    }
    if (io_dx == 0.0 && io_dy == 0.0 && io_dz == 0.0)
        return true;
    bool bMoved = false;
    const ScopedCurveNotifyBatch batch(this);
    for (std::size_t index : indices)
    {
        double x = 0.0, y = 0.0, z = 0.0;
        if (GetPoint(index, x, y, z) && MovePoint(index, x + io_dx, y + io_dy, z + io_dz, false))
            bMoved = true;
    }
    return bMoved;
}

template <class T>
bool CBaseDataCurve<T>::SetPointFlags(std::size_t in_index, std::uint32_t in_flags)
{
    if (in_index >= m_points.size())
        return false;
    m_points[in_index]->SetFlags(in_flags);
    this->MarkModified();
    return true;
}

template <class T>
bool CBaseDataCurve<T>::GetPointFlags(std::size_t in_index, std::uint32_t& out_flags) const
{
    if (in_index >= m_points.size())
        return false;
    out_flags = m_points[in_index]->GetFlags();
    return true;
}

template <class T>
void CBaseDataCurve<T>::EndMoveBatch()
{
    assert(m_moveBatchDepth > 0 && "EndMoveBatch without BeginMoveBatch");
    if (--m_moveBatchDepth == 0)
        CommitMoveBatch();
}

template <class T>
void CBaseDataCurve<T>::BeginNotifyBatch()
{
    if (++m_notifyBatchDepth != 1 || m_moveBatchDepth != 0 || !this->IsUndoEnabled())
        return;
    if (IUndoMgr* pUndo = IUndoMgr::m_instance)
        m_bNotifyGroupOpen = pUndo->OpenGroup(nullptr);
}

template <class T>
void CBaseDataCurve<T>::EndNotifyBatch()
{
    assert(m_notifyBatchDepth > 0 && "EndNotifyBatch without BeginNotifyBatch");
    if (--m_notifyBatchDepth == 0)
        FlushPointMoved();
}

template <class T>
void CBaseDataCurve<T>::EndLoad()
{
    assert(m_loadDepth > 0 && "EndLoad without BeginLoad");
    --m_loadDepth;
}

template <class T>
bool CBaseDataCurve<T>::GetPointID(std::size_t in_index, GUID& out_id) const
{
    if (in_index >= m_points.size())
        return false;
    out_id = m_points[in_index]->GetId();
    return true;
}

template <class T>
void CBaseDataCurve<T>::ChangeCurveStyle(std::uint32_t in_clearMask, std::uint32_t in_setFlags)
{
    AutoComplexUndo group(StringHelp::Localize(L"Change Curve Style").c_str());
    if (this->IsUndoEnabled())
        group.Open(nullptr);
    const std::uint32_t old = GetCurveFlags();
    const std::uint32_t flags = in_setFlags | (old & ~in_clearMask);
    if (flags == old)
        return;
    this->SetValue(PropertyDescriptor(GUID{}, FlagsName()), za::Variant(static_cast<std::int32_t>(flags)));
    if ((in_setFlags & IBaseCurve::kStyleIntegerY) == 0)
        return;
    for (std::size_t i = 0; i < m_points.size(); ++i)
    {
        C3DPoint* pPoint = m_points[i];
        RecordMoveUndo(i, pPoint->GetX(), pPoint->GetY(), pPoint->GetZ());
        pPoint->SetY(RoundHalfAwayFromZero(pPoint->GetY()));
    }
    NotifyPointChange(CurveAndPathNotify::rosPointMoved, IBaseCurve::kAllPoints);
}

template <class T>
std::uint32_t CBaseDataCurve<T>::GetCurveFlags() const
{
    za::Variant value;
    if (!this->GetValue(PropertyDescriptor(GUID{}, FlagsName()), value) || !za::VariantChangeType(value, za::VT_I4))
        return 0;
    return static_cast<std::uint32_t>(value.m_value.i4);
}

template <class T>
bool CBaseDataCurve<T>::GetPointAt(std::size_t in_index, IPoint*& out_pPoint)
{
    out_pPoint = in_index < m_points.size() ? m_points[in_index] : nullptr;
    return out_pPoint != nullptr;
}

template <class T>
bool CBaseDataCurve<T>::InsertPoint(std::size_t in_index, IPoint* in_pPoint)
{
    return InsertPointImpl(in_index, dynamic_cast<C3DPoint*>(in_pPoint));
}

template <class T>
bool CBaseDataCurve<T>::InsertPointImpl(std::size_t in_index, C3DPoint* in_pPoint)
{
    if (m_notifyBatchDepth > 0 || !in_pPoint)
        return false;
    if (in_index == IBaseCurve::kAllPoints)
    {
        // Curves mostly hold a few points: one block for them rather than growing 1, 2, 4.
        if (m_points.capacity() == 0)
            m_points.reserve(4);
        m_points.push_back(in_pPoint);
    }
    else if (in_index < m_points.size())
        m_points.insert(m_points.begin() + static_cast<std::ptrdiff_t>(in_index), in_pPoint);
    else
        return false;
    this->MarkModified();
    return true;
}

template <class T>
bool CBaseDataCurve<T>::RemovePointAt(std::size_t in_index)
{
    if (in_index >= m_points.size())
        return false;
    m_points[in_index]->Destroy();
    m_points.erase(m_points.begin() + static_cast<std::ptrdiff_t>(in_index));
    this->MarkModified();
    return true;
}

template <class T>
void CBaseDataCurve<T>::NotifyPointChange(const ROString& in_event, std::size_t in_index)
{
    if (m_notifyBatchDepth == 0)
    {
        CurveAndPathNotify::FirePointChanged(this, in_event, in_index);
        return;
    }
    // Only "PointMoved" survives a batch; "all points" swallows every single index.
    if (!(in_event == CurveAndPathNotify::rosPointMoved))
        return;
    std::vector<std::size_t>& moved = Pending().moved;
    if (in_index == IBaseCurve::kAllPoints)
        moved.assign(1, IBaseCurve::kAllPoints);
    else if (moved.empty() || moved.front() != IBaseCurve::kAllPoints)
        moved.push_back(in_index);
}

template <class T>
bool CBaseDataCurve<T>::SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value)
{
    if ((this->GetStateFlags() & IPropertySet::State_Loading) != 0 || !(in_desc.name == FlagsName()))
        return Base::SetValue(in_desc, in_value);
    const std::uint32_t before = GetCurveFlags();
    const bool bStored = Base::SetValue(in_desc, in_value);
    const std::uint32_t after = GetCurveFlags();
    CurveAndPathNotify::FireFlagsChanged(this, before & ~after, after & ~before);
    return bStored;
}

template <class T>
bool CBaseDataCurve<T>::Delete()
{
    AutoZObjectDeleteComplexUndo group(this);
    for (std::size_t i = m_points.size(); i-- > 0;)
        RemovePointImpl(i, false, true);
    return Base::Delete();
}

template <class T>
bool CBaseDataCurve<T>::CopyTo(IZObject* in_pTarget, bool in_bWithChildren)
{
    if (!Base::CopyTo(in_pTarget, in_bWithChildren))
        return false;
    auto* pTarget = dynamic_cast<CBaseDataCurve*>(in_pTarget);
    if (!pTarget)
        return false;
    CopyPointsTo(*pTarget);
    return true;
}

template <class T>
void CBaseDataCurve<T>::CopyPointsTo(CBaseDataCurve& io_target) const
{
    for (const C3DPoint* pPoint : m_points)
    {
        IPoint* pCopy = nullptr;
        if (!pPoint->Create(pCopy, GUID{}, &io_target))
            continue;
        if (!pPoint->CopyTo(pCopy) || !io_target.InsertPointImpl(IBaseCurve::kAllPoints, static_cast<C3DPoint*>(pCopy)))
            pCopy->Destroy();
    }
}

template <class T>
bool CBaseDataCurve<T>::RemovePointImpl(std::size_t in_index, bool in_bNotify, bool in_bForce)
{
    if (in_index >= m_points.size())
        return false;
    if (!in_bForce && (m_points[in_index]->GetFlags() & IBaseCurve::kPointUndeletable) != 0)
        return false;
    if (!this->IsTemporary())
        RecordRemoveUndo(in_index);
    m_points[in_index]->Destroy();
    m_points.erase(m_points.begin() + static_cast<std::ptrdiff_t>(in_index));
    this->MarkModified();
    if (in_bNotify)
        NotifyPointChange(CurveAndPathNotify::rosPointRemoved, in_index);
    return true;
}

template <class T>
void CBaseDataCurve<T>::FlushPointMoved()
{
    if (m_pPending && !m_pPending->moved.empty())
    {
        const std::vector<std::uint64_t> indices(m_pPending->moved.begin(), m_pPending->moved.end());
        CurveAndPathNotify::FirePointsChanged(this, CurveAndPathNotify::rosPointMoved, indices.data(), indices.size());
        m_pPending->moved.clear();
    }
    if (!m_bNotifyGroupOpen)
        return;
    m_bNotifyGroupOpen = false;
    if (IUndoMgr* pUndo = IUndoMgr::m_instance)
        pUndo->CloseGroup(StringHelp::Localize(L"Move Point(s)"), false);
}

template <class T>
void CBaseDataCurve<T>::CommitMoveBatch()
{
    if (!m_pPending || m_pPending->moveUndo.empty())
        return;
    AutoComplexUndo group(StringHelp::Localize(L"Move Point(s)").c_str());
    group.Open(nullptr);
    TransferPendingMoveUndo(m_pPending->moveUndo);
    NotifyPointChange(CurveAndPathNotify::rosFinalPointMoved, IBaseCurve::kAllPoints);
}

template <class T>
void CBaseDataCurve<T>::TransferPendingMoveUndo(std::map<std::size_t, std::unique_ptr<BaseCurveUndo>>& io_pending)
{
    const bool bRecord = this->IsUndoEnabled();
    for (auto& [index, event] : io_pending)
        if (bRecord)
            CurveImplDetail::AddCurveUndoEvent(event.release());
    io_pending.clear();
}

template <class T>
void CBaseDataCurve<T>::RecordMoveUndo(std::size_t in_index, const double& in_x, const double& in_y,
                                       const double& in_z)
{
    if (!this->IsUndoEnabled())
        return;
    if (m_moveBatchDepth == 0)
    {
        CurveImplDetail::AddCurveUndoEvent(new CurveUndoMovePoint(this->GetGuid(), in_index, in_x, in_y, in_z));
        return;
    }
    KeepPendingMoveUndo(in_index, std::make_unique<CurveUndoMovePoint>(this->GetGuid(), in_index, in_x, in_y, in_z));
}

template <class T>
void CBaseDataCurve<T>::KeepPendingMoveUndo(std::size_t in_index, std::unique_ptr<BaseCurveUndo> in_event)
{
    Pending().moveUndo.emplace(in_index, std::move(in_event));
}

template <class T>
void CBaseDataCurve<T>::RecordAddUndo(std::size_t in_index)
{
    if (!this->IsUndoEnabled())
        return;
    const std::size_t index = in_index == IBaseCurve::kAllPoints ? m_points.size() - 1 : in_index;
    CurveImplDetail::AddCurveUndoEvent(new CurveUndoAddRemovePoint(false, this->GetGuid(), index, nullptr));
}

template <class T>
void CBaseDataCurve<T>::RecordRemoveUndo(std::size_t in_index)
{
    if (!this->IsUndoEnabled() || in_index >= m_points.size())
        return;
    CurveImplDetail::AddCurveUndoEvent(new CurveUndoAddRemovePoint(true, this->GetGuid(), in_index, m_points[in_index]));
}

template <class T>
bool CBaseDataCurve<T>::ClampMoveDeltaImpl(std::vector<std::size_t>& io_indices, double& io_dx, double& io_dy,
                                           double& io_dz)
{
    if (HasStyle(IBaseCurve::kStyleIntegerY))
        io_dy = RoundHalfAwayFromZero(io_dy);
    if (m_points.empty() || io_indices.empty() || (io_dx == 0.0 && io_dy == 0.0 && io_dz == 0.0))
        return true;
    for (std::size_t index : io_indices)
        if (!ZeroLockedAxes(index, io_dx, io_dy, io_dz))
            return false;
    return true;
}

template <class T>
bool CBaseDataCurve<T>::ZeroLockedAxes(std::size_t in_index, double& io_dx, double& io_dy, double& io_dz)
{
    if (in_index >= m_points.size())
        return false;
    const std::uint32_t flags = m_points[in_index]->GetFlags();
    if (flags & IBaseCurve::kPointXLocked)
        io_dx = 0.0;
    if (flags & IBaseCurve::kPointYLocked)
        io_dy = 0.0;
    if (flags & IBaseCurve::kPointZLocked)
        io_dz = 0.0;
    return true;
}

template <class T>
bool CBaseDataCurve<T>::SetPointPosition(std::size_t in_index, const double& in_x, const double& in_y,
                                         const double& in_z, bool& out_bChanged, bool in_bIgnoreLocks)
{
    if (in_index >= m_points.size())
        return false;
    out_bChanged = false;
    C3DPoint* pPoint = m_points[in_index];
    const std::uint32_t flags = pPoint->GetFlags();
    const double x = RoundToFiveDecimals(in_x);
    const double y = HasStyle(IBaseCurve::kStyleIntegerY) ? RoundHalfAwayFromZero(in_y) : RoundToFiveDecimals(in_y);
    const double z = RoundToFiveDecimals(in_z);
    auto apply = [&](std::uint32_t in_lock, double in_old, double in_new, void (IPoint::*in_setter)(const double&)) {
        if (!in_bIgnoreLocks && (flags & in_lock) != 0)
            return;
        if (std::fabs(in_old - in_new) >= CurveImplDetail::kMinPositionChange)
            out_bChanged = true;
        (pPoint->*in_setter)(in_new);
    };
    apply(IBaseCurve::kPointXLocked, pPoint->GetX(), x, &IPoint::SetX);
    apply(IBaseCurve::kPointYLocked, pPoint->GetY(), y, &IPoint::SetY);
    apply(IBaseCurve::kPointZLocked, pPoint->GetZ(), z, &IPoint::SetZ);
    return true;
}
