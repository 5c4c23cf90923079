#pragma once
// A data curve (type 28) as its owners read, check and repair it.
#include <cstddef>
#include <cstdint>

#include "core/objectmodel/IZObject.h"

class IZCurve : public IZObject
{
public:
    // Style bits of "Flags" that pick the Y scaling: 0x2 decibels, 0x4 frequency.
    static constexpr std::uint32_t kScalingMask = 0x6;

    virtual std::size_t GetPointCount() const = 0;
    // False for an index not below the count.
    virtual bool GetPointXY(std::size_t in_index, double& out_x, double& out_y) const = 0;
    virtual bool MovePoint(std::size_t in_index, const double& in_x, const double& in_y, const double& in_z,
                           bool in_bIgnoreLocks) = 0;
    // False, nothing written, with fewer than two points.
    virtual bool GetXRange(double& out_first, double& out_last) const = 0;
    // Mode 1 stretches the X range onto [start, end].
    virtual void ScaleX(const double& in_start, const double& in_end, std::int32_t in_mode, double in_yMin,
                        double in_yMax) = 0;
    // Replaces every point by the two given.
    virtual void ResetToTwoPoints(double in_x0, double in_y0, double in_x1, double in_y1) = 0;
    virtual std::uint32_t GetCurveFlags() const = 0;
    // "Flags" becomes setFlags | (old & ~clearMask).
    virtual void ChangeCurveStyle(std::uint32_t in_clearMask, std::uint32_t in_setFlags) = 0;
};
