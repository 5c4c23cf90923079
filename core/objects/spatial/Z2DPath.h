#pragma once
// The 2-D path (type 26): timed points over a duration ("Duration", "LinearTime",
// "AppendOffset"), the first point fixed at time 0. In linear mode the times are spaced evenly
// and follow every insertion, removal and duration change. A Position object owns its paths.
#include "core/objectmodel/IZ2DPath.h"
#include "core/objects/spatial/CBaseDataCurve.h"

class Z2DPath final : public CBaseDataCurve<IZ2DPath>
{
    using Base = CBaseDataCurve<IZ2DPath>;

public:
    class C3DPointInTime : public Base::C3DPoint, public IZ2DPath::IPointInTime
    {
    public:
        using Base::C3DPoint::C3DPoint;
        bool CopyTo(IPoint* in_pOther) const override;
        void Reset() override;
        bool NewBlank(IPoint*& out_pPoint, IZObject* in_pOwner) const override;
        std::uint32_t GetTime() const override { return m_time; }
        void SetTime(std::uint32_t in_time) override;

    private:
        std::uint32_t m_time = 0;
    };

    // Defaults when a property has no value.
    static constexpr std::uint32_t kDefaultDuration = 5000;
    static constexpr std::uint32_t kDefaultAppendOffset = 1000;
    // Flags of the first point: undeletable and time locked.
    static constexpr std::uint32_t kFirstPointFlags = kPointUndeletable | kPointTimeLocked;

    explicit Z2DPath(std::uint32_t in_creationFlags);

    ZObjectType GetType() const override { return ZObjectType_Path2D; }
    IZObject::ShortIdMode GetShortIdMode() const override { return IZObject::ShortId_None; }
    CStdStr<wchar_t> GetTypeName() const override { return L"Path2D"; }

    // The defaults, then the one point (0, 50, 0) at time 0 with flags 12, without undo.
    void InitNewObject() override;
    // "LinearTime" switched on re-spaces the points; a stored "Duration" is announced when
    // nothing else follows it.
    bool SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value) override;
    // Removes the points (recorded for undo) inside the deletion's undo step.
    bool Delete() override;
    // Also forgets the segment last found by GetPositionAtTime.
    void MarkModified() override;
    // Removes the points in the order given, as one step "Remove Point(s)"; a linear path is
    // re-spaced once at the end.
    std::size_t RemovePoints(const std::vector<std::size_t>& in_indices) override;

    // IBaseCurvePrivate: insertions and removals by the undo events also forget the segment.
    bool InsertPoint(std::size_t in_index, IPoint* in_pPoint) override;
    bool RemovePointAt(std::size_t in_index) override;
    // Inside a notification batch "PointMovedInTime" is gathered as "PointMoved" is.
    void NotifyPointChange(const ROString& in_event, std::size_t in_index) override;

    // IZ2DPath.
    std::uint32_t AddPoint(std::size_t in_index, const double& in_x, const double& in_y, const double& in_z) override;
    bool SetPointTime(std::size_t in_index, std::uint32_t in_time) override;
    bool MovePointsInTime(const std::vector<std::size_t>& in_indices, std::int32_t& io_delta) override;
    bool GetPointTime(std::size_t in_index, std::uint32_t& out_time) const override;
    bool GetPointPosition(std::size_t in_index, const GUID& in_platform,
                          std::array<float, 3>& out_position) const override;
    bool GetPositionAtTime(std::uint32_t in_time, double& out_x, double& out_y, double& out_z) override;
    bool SetDuration(std::uint32_t in_duration, bool in_bCut, std::int32_t& out_error) override;
    std::uint32_t GetDuration() const override;
    bool WouldDurationCutPoints(std::uint32_t in_duration, std::int32_t in_mode) const override;
    void SetLinearTime(bool in_bLinear) override;
    bool IsLinearTime() const override;
    void SetAppendOffset(std::uint32_t in_offset) override;
    std::uint32_t GetAppendOffset() const override;
    bool ClampTimeDelta(std::size_t in_index, std::int32_t& io_delta) const override;

protected:
    // Repairs a loaded path (one point, first point at 0 with its flags, points within the
    // duration, even spacing), logging each repair, then announces "Loaded".
    void OnLoaded() override;
    // Also while the object is in its loading state.
    bool IsLoading() const override;
    bool RemovePointImpl(std::size_t in_index, bool in_bNotify, bool in_bForce) override;
    void FlushPointMoved() override;
    // The time before the change: to the undo manager, or kept as the point's first state
    // inside a move batch.
    virtual void RecordTimeMoveUndo(std::size_t in_index, std::uint32_t in_oldTime);
    // Creates and inserts the point (see AddPointResult); out_bSpacingChanged tells whether a
    // linear re-spacing moved points, out_neededDuration how long the path must be.
    virtual std::uint32_t InsertPointImpl(std::size_t in_index, const double& in_x, const double& in_y,
                                          const double& in_z, bool& out_bSpacingChanged,
                                          std::uint32_t& out_neededDuration);

private:
    C3DPointInTime* TimedPointAt(std::size_t in_index) const;
    std::uint32_t TimeAt(std::size_t in_index) const;
    // Sets the point's time and records it for undo when it differs.
    void ChangePointTime(std::size_t in_index, std::uint32_t in_time);
    bool CanMovePointsInTime(const std::vector<std::size_t>& in_indices, std::int32_t& io_delta) const;
    bool ScalePointTimes(double in_factor);
    // False only when a point is missing; out_bChanged tells whether any time changed.
    bool MakeEvenlySpaced(bool& out_bChanged);
    bool ShouldRespace() const;
    void FireDurationChanged(std::uint32_t in_duration);
    CStdStr<wchar_t> PositionText(std::size_t in_index) const;
    void LogRepair(const char* in_szId, const std::vector<CStdStr<wchar_t>>& in_texts);

    std::size_t m_cachedSegment = kAllPoints;
    bool m_bBulkRemoval = false;
    std::vector<std::size_t> m_pendingTimeMoved;
};
