#pragma once
// A 2-D path (type 26): points with a position and a time in milliseconds over a duration; the
// trajectory a Position object follows. Main thread only.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/objectmodel/IBaseCurve.h"

class IZ2DPath : public IBaseCurve
{
public:
    // The time part of a path's point, reached from IBaseCurvePrivate::IPoint by a cast.
    class IPointInTime
    {
    public:
        virtual std::uint32_t GetTime() const = 0;
        // Stores the time and tells the owning path when it differs.
        virtual void SetTime(std::uint32_t in_time) = 0;

    protected:
        ~IPointInTime() = default;
    };

    // The most points one path holds.
    static constexpr std::size_t kMaxPointCount = 63;
    // The longest duration, in milliseconds.
    static constexpr std::uint32_t kMaxDuration = 3599999;
    // Point flag of a point whose time may not change (the first point).
    static constexpr std::uint32_t kPointTimeLocked = 0x8;

    // Results of AddPoint.
    enum AddPointResult : std::uint32_t
    {
        AddPoint_Added = 0,
        AddPoint_TooManyPoints = 1,
        AddPoint_NoRoomInTime = 2,
        AddPoint_BeforeFirst = 3,
        AddPoint_BadIndex = 4,
        AddPoint_PastMaxDuration = 5,
        // The curve took no point (a notification batch is open); nothing was added.
        AddPoint_InsertionRefused = 6,
    };
    // Errors of SetDuration.
    enum DurationError : std::int32_t
    {
        Duration_Ok = 0,
        Duration_Zero = 1,
        Duration_TooLong = 2,
        Duration_TimesCollide = 3,
        Duration_NotStored = 4,
    };

    // Inserts a point before the one at the index (kAllPoints appends) as one undo step "Add
    // Point"; an AddPointResult, nothing changed unless Added.
    virtual std::uint32_t AddPoint(std::size_t in_index, const double& in_x, const double& in_y,
                                   const double& in_z) = 0;
    // False for a missing point, in linear mode (outside loading), for the time-locked point,
    // or for a time not strictly between the neighbours' times.
    virtual bool SetPointTime(std::size_t in_index, std::uint32_t in_time) = 0;
    // Moves the listed points (ascending) in time by the delta, clamped in place so that no
    // point passes a neighbour; false (delta 0) when the points cannot move.
    virtual bool MovePointsInTime(const std::vector<std::size_t>& in_indices, std::int32_t& io_delta) = 0;
    virtual bool GetPointTime(std::size_t in_index, std::uint32_t& out_time) const = 0;
    // (x, z, y) in single precision; false for a missing point. The platform is not used.
    virtual bool GetPointPosition(std::size_t in_index, const GUID& in_platform,
                                  std::array<float, 3>& out_position) const = 0;
    // The position at the time, linear between the points around it; the first point at or
    // before its time, the last after its time. False only for a path without points.
    virtual bool GetPositionAtTime(std::uint32_t in_time, double& out_x, double& out_y, double& out_z) = 0;
    // A DurationError in out_error; with cut a shorter duration removes the later points instead
    // of scaling the times.
    virtual bool SetDuration(std::uint32_t in_duration, bool in_bCut, std::int32_t& out_error) = 0;
    virtual std::uint32_t GetDuration() const = 0;
    // True only in mode 1, outside linear mode, when the duration ends before the last point.
    virtual bool WouldDurationCutPoints(std::uint32_t in_duration, std::int32_t in_mode) const = 0;
    virtual void SetLinearTime(bool in_bLinear) = 0;
    virtual bool IsLinearTime() const = 0;
    virtual void SetAppendOffset(std::uint32_t in_offset) = 0;
    // At least 1.
    virtual std::uint32_t GetAppendOffset() const = 0;
    // Limits the delta so that the point stays strictly between its neighbours (the last point
    // within the duration); point 0 never moves. False when a time cannot be read.
    virtual bool ClampTimeDelta(std::size_t in_index, std::int32_t& io_delta) const = 0;
};
