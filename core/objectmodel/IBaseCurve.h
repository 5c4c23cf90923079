#pragma once
// An object whose content is an ordered list of points (data curves, 2-D paths), and the
// curve-side access that the point undo events use.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/strings/ROString.h"
#include "core/objectmodel/IZObject.h"

class IBaseCurve : public IZObject
{
public:
    // Index that stands for "all points" in notifications and for "append" on insertion.
    static constexpr std::size_t kAllPoints = static_cast<std::size_t>(-1);

    // Point flags.
    static constexpr std::uint32_t kPointXLocked = 0x1;
    static constexpr std::uint32_t kPointYLocked = 0x2;
    static constexpr std::uint32_t kPointUndeletable = 0x4;
    static constexpr std::uint32_t kPointNoInsertAfter = 0x10;
    static constexpr std::uint32_t kPointNoSegmentShape = 0x20;
    static constexpr std::uint32_t kPointZLocked = 0x40;

    // Style bits of "Flags".
    static constexpr std::uint32_t kStyleXOrder = 0x1;
    static constexpr std::uint32_t kStyleDecibels = 0x2;
    static constexpr std::uint32_t kStyleLogY = 0x4;
    static constexpr std::uint32_t kStyleLogX = 0x10;
    static constexpr std::uint32_t kStyleIntegerY = 0x10000;

    // Every operation with an index gives false (outputs untouched) for an index not below
    // the count.
    virtual std::size_t GetPointCount() const = 0;
    virtual bool GetPoint(std::size_t in_index, double& out_x, double& out_y, double& out_z) const = 0;
    virtual bool GetPointXY(std::size_t in_index, double& out_x, double& out_y) const = 0;
    // False also for an undeletable point without force.
    virtual bool RemovePoint(std::size_t in_index, bool in_bForce) = 0;
    // Removes the points in the order given (callers pass them descending) as one undo step;
    // undeletable points are skipped. Returns how many went.
    virtual std::size_t RemovePoints(const std::vector<std::size_t>& in_indices) = 0;
    // Moves the point, rounding X and Z to five decimals and Y as the style says; a locked
    // axis stays unless locks are ignored. Notifies and records undo only on a change.
    virtual bool MovePoint(std::size_t in_index, const double& in_x, const double& in_y, const double& in_z,
                           bool in_bIgnoreLocks) = 0;
    // Limits the shared delta of a move of the listed points; the caller's list is not changed.
    virtual bool ClampMoveDelta(const std::vector<std::size_t>& in_indices, double& io_dx, double& io_dy,
                                double& io_dz) = 0;
    // Moves the listed points by the clamped delta as one notification and one undo step;
    // false (deltas zeroed) when clamping fails.
    virtual bool MovePointsBy(const std::vector<std::size_t>& in_indices, double& io_dx, double& io_dy,
                              double& io_dz) = 0;
    // Records no undo and sends no notification.
    virtual bool SetPointFlags(std::size_t in_index, std::uint32_t in_flags) = 0;
    virtual bool GetPointFlags(std::size_t in_index, std::uint32_t& out_flags) const = 0;
    // Begin and End calls pair up (ScopedCurveMoveBatch and its siblings below); a move batch gathers the first position of each moved point
    // into one undo step at its end, a notification batch gathers "PointMoved".
    virtual void BeginMoveBatch() = 0;
    virtual void EndMoveBatch() = 0;
    virtual void BeginNotifyBatch() = 0;
    virtual void EndNotifyBatch() = 0;
    // Brackets the reading of the point list from a document.
    virtual void BeginLoad() = 0;
    virtual void EndLoad() = 0;
    virtual bool GetPointID(std::size_t in_index, GUID& out_id) const = 0;
    // "Flags" becomes setFlags | (old & ~clearMask), as one undo step "Change Curve Style";
    // setting the integer bit rounds every Y.
    virtual void ChangeCurveStyle(std::uint32_t in_clearMask, std::uint32_t in_setFlags) = 0;
    virtual std::uint32_t GetCurveFlags() const = 0;
};

// Scoped pairs of the curve's Begin and End calls; a null curve does nothing.
template <void (IBaseCurve::*Begin)(), void (IBaseCurve::*End)()>
class ScopedCurveBracket
{
public:
    explicit ScopedCurveBracket(IBaseCurve* in_pCurve) : m_pCurve(in_pCurve)
    {
        if (m_pCurve)
            (m_pCurve->*Begin)();
    }
    ~ScopedCurveBracket()
    {
        if (m_pCurve)
            (m_pCurve->*End)();
    }
    ScopedCurveBracket(const ScopedCurveBracket&) = delete;
    ScopedCurveBracket& operator=(const ScopedCurveBracket&) = delete;

private:
    IBaseCurve* m_pCurve;
};
using ScopedCurveMoveBatch = ScopedCurveBracket<&IBaseCurve::BeginMoveBatch, &IBaseCurve::EndMoveBatch>;
using ScopedCurveNotifyBatch = ScopedCurveBracket<&IBaseCurve::BeginNotifyBatch, &IBaseCurve::EndNotifyBatch>;
using ScopedCurveLoad = ScopedCurveBracket<&IBaseCurve::BeginLoad, &IBaseCurve::EndLoad>;

class IBaseCurvePrivate
{
public:
    class IPoint
    {
    public:
        // A new point of the same class with the values (and the id when asked); false, out
        // null, when that fails.
        virtual bool Clone(IPoint*& out_pPoint, IZObject* in_pOwner, bool in_bKeepId) const = 0;
        virtual void Destroy() = 0;
        virtual double GetX() const = 0;
        // Setters store and tell the owner only when the value differs (NaN always does).
        virtual void SetX(const double& in_x) = 0;
        virtual double GetY() const = 0;
        virtual void SetY(const double& in_y) = 0;
        virtual double GetZ() const = 0;
        virtual void SetZ(const double& in_z) = 0;
        virtual ~IPoint() = default;
        // Copies coordinates and flags (and a derived class's fields into one of its class);
        // false for null.
        virtual bool CopyTo(IPoint* in_pOther) const = 0;
        // Back to zero coordinates, no flags and the class's defaults.
        virtual void Reset() = 0;
        // A reset point of the same class with the id (a new one for the null GUID).
        virtual bool Create(IPoint*& out_pPoint, const GUID& in_id, IZObject* in_pOwner) const = 0;
        virtual bool NewBlank(IPoint*& out_pPoint, IZObject* in_pOwner) const = 0;
        // Marks the owning curve modified; nothing without an owner.
        virtual void NotifyOwner() = 0;
    };

    // The point, or null and false.
    virtual bool GetPointAt(std::size_t in_index, IPoint*& out_pPoint) = 0;
    // Takes the point on success (kAllPoints appends; another index must be below the count);
    // refused for null, a point of another curve class, or during a notification batch.
    virtual bool InsertPoint(std::size_t in_index, IPoint* in_pPoint) = 0;
    // Deletes the point; no undo, no notification.
    virtual bool RemovePointAt(std::size_t in_index) = 0;
    // Sends the point notification, or holds "PointMoved" back during a notification batch.
    virtual void NotifyPointChange(const ROString& in_event, std::size_t in_index) = 0;

protected:
    ~IBaseCurvePrivate() = default;
};
