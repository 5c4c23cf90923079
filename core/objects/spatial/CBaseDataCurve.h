#pragma once
// The object whose content is an ordered list of points: point operations, point flags, the
// style word "Flags", move and notification batches, point undo events and the notifications
// of "CurveAndPathObject". Data curves and 2-D paths build on it; the template never reorders
// points itself. Member bodies live in CBaseDataCurveImpl.h and are instantiated once per
// curve interface.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/editing/curves/CurveUndo.h"
#include "core/objectmodel/IBaseCurve.h"
#include "core/objectmodel/ZObjectBase.h"

template <class T>
class CBaseDataCurve : public ZObjectBase<T, 0>, public IBaseCurvePrivate
{
    using Base = ZObjectBase<T, 0>;

public:
    using IPoint = IBaseCurvePrivate::IPoint;

    class C3DPoint : public IPoint
    {
    public:
        explicit C3DPoint(IZObject* in_pOwner = nullptr) : m_pOwner(in_pOwner) {}

        bool Clone(IPoint*& out_pPoint, IZObject* in_pOwner, bool in_bKeepId) const override;
        void Destroy() override { delete this; }
        double GetX() const override { return m_x; }
        void SetX(const double& in_x) override { SetCoordinate(m_x, in_x); }
        double GetY() const override { return m_y; }
        void SetY(const double& in_y) override { SetCoordinate(m_y, in_y); }
        double GetZ() const override { return m_z; }
        void SetZ(const double& in_z) override { SetCoordinate(m_z, in_z); }
        bool CopyTo(IPoint* in_pOther) const override;
        void Reset() override;
        bool Create(IPoint*& out_pPoint, const GUID& in_id, IZObject* in_pOwner) const override;
        bool NewBlank(IPoint*& out_pPoint, IZObject* in_pOwner) const override;
        void NotifyOwner() override
        {
            if (m_pOwner)
                m_pOwner->MarkModified();
        }

        const GUID& GetId() const { return m_id; }
        std::uint32_t GetFlags() const { return m_flags; }
        // Stores the flags and tells the owner when they differ.
        void SetFlags(std::uint32_t in_flags);

    protected:
        void SetCoordinate(double& io_value, const double& in_value);

        GUID m_id{};
        double m_x = 0.0;
        double m_y = 0.0;
        double m_z = 0.0;
        std::uint32_t m_flags = 0;
        IZObject* m_pOwner = nullptr;
    };

    CBaseDataCurve(const std::uint32_t* in_pClassId, std::uint32_t in_creationFlags);
    ~CBaseDataCurve() override;
    CBaseDataCurve(const CBaseDataCurve&) = delete;
    CBaseDataCurve& operator=(const CBaseDataCurve&) = delete;

    // IBaseCurve.
    std::size_t GetPointCount() const override { return m_points.size(); }
    bool GetPoint(std::size_t in_index, double& out_x, double& out_y, double& out_z) const override;
    bool GetPointXY(std::size_t in_index, double& out_x, double& out_y) const override;
    bool RemovePoint(std::size_t in_index, bool in_bForce) override;
    std::size_t RemovePoints(const std::vector<std::size_t>& in_indices) override;
    bool MovePoint(std::size_t in_index, const double& in_x, const double& in_y, const double& in_z,
                   bool in_bIgnoreLocks) override;
    bool ClampMoveDelta(const std::vector<std::size_t>& in_indices, double& io_dx, double& io_dy,
                        double& io_dz) override;
    bool MovePointsBy(const std::vector<std::size_t>& in_indices, double& io_dx, double& io_dy,
                      double& io_dz) override;
    bool SetPointFlags(std::size_t in_index, std::uint32_t in_flags) override;
    bool GetPointFlags(std::size_t in_index, std::uint32_t& out_flags) const override;
    void BeginMoveBatch() override { ++m_moveBatchDepth; }
    void EndMoveBatch() override;
    void BeginNotifyBatch() override;
    void EndNotifyBatch() override;
    void BeginLoad() override { ++m_loadDepth; }
    void EndLoad() override;
    bool GetPointID(std::size_t in_index, GUID& out_id) const override;
    void ChangeCurveStyle(std::uint32_t in_clearMask, std::uint32_t in_setFlags) override;
    std::uint32_t GetCurveFlags() const override;

    // IBaseCurvePrivate.
    bool GetPointAt(std::size_t in_index, IPoint*& out_pPoint) override;
    bool InsertPoint(std::size_t in_index, IPoint* in_pPoint) override;
    bool RemovePointAt(std::size_t in_index) override;
    void NotifyPointChange(const ROString& in_event, std::size_t in_index) override;

    // Object base: a write of "Flags" outside loading announces "CurveFlagsChanged" (also when
    // no bit changed); deletion removes the points first, each recorded for undo; a copy appends
    // copies of the points (new ids) to the target's.
    bool SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value) override;
    bool Delete() override;
    bool CopyTo(IZObject* in_pTarget, bool in_bWithChildren) override;

protected:
    virtual bool RemovePointImpl(std::size_t in_index, bool in_bNotify, bool in_bForce);
    virtual void FlushPointMoved();
    virtual void CommitMoveBatch();
    virtual bool IsLoading() const { return m_loadDepth > 0; }
    virtual void TransferPendingMoveUndo(std::map<std::size_t, std::unique_ptr<BaseCurveUndo>>& io_pending);
    // The position before the change; outside a move batch it goes to the undo manager, inside
    // only the first one of each point is kept.
    virtual void RecordMoveUndo(std::size_t in_index, const double& in_x, const double& in_y, const double& in_z);
    virtual void RecordAddUndo(std::size_t in_index);
    virtual void RecordRemoveUndo(std::size_t in_index);
    virtual bool ClampMoveDeltaImpl(std::vector<std::size_t>& io_indices, double& io_dx, double& io_dy,
                                    double& io_dz);
    // False when the point does not exist; zeroes the delta of each locked axis.
    virtual bool ZeroLockedAxes(std::size_t in_index, double& io_dx, double& io_dy, double& io_dz);
    // Stores the rounded position on the unlocked axes; changed tells whether any moved by at
    // least 2^-51. Neither notifies nor records.
    virtual bool SetPointPosition(std::size_t in_index, const double& in_x, const double& in_y, const double& in_z,
                                  bool& out_bChanged, bool in_bIgnoreLocks);

    // The insertion rule: refused during a notification batch or for null; kAllPoints appends,
    // another index must be below the count.
    bool InsertPointImpl(std::size_t in_index, C3DPoint* in_pPoint);
    // Appends copies of every point (new ids, owned by the target) to the target.
    void CopyPointsTo(CBaseDataCurve& io_target) const;
    bool HasStyle(std::uint32_t in_bits) const { return (GetCurveFlags() & in_bits) != 0; }
    bool IsNotifyBatchOpen() const { return m_notifyBatchDepth > 0; }
    bool IsMoveBatchOpen() const { return m_moveBatchDepth > 0; }
    // Inside a move batch: keeps the event as the point's first recorded state unless the point
    // has one already (then the event is dropped).
    void KeepPendingMoveUndo(std::size_t in_index, std::unique_ptr<BaseCurveUndo> in_event);
    static const ROString& FlagsName();

    std::vector<C3DPoint*> m_points;

private:
    // What open batches hold back; made by the first batch that keeps something, since most
    // curves (all loaded ones) never need it.
    struct PendingBatch
    {
        std::map<std::size_t, std::unique_ptr<BaseCurveUndo>> moveUndo;
        std::vector<std::size_t> moved;
    };
    PendingBatch& Pending();

    std::unique_ptr<PendingBatch> m_pPending;
    std::int32_t m_notifyBatchDepth = 0;
    std::int32_t m_moveBatchDepth = 0;
    std::int32_t m_loadDepth = 0;
    // Whether the outermost notification batch opened an undo group that it must close.
    bool m_bNotifyGroupOpen = false;
};
