#pragma once
// A data curve (type 28): a function from X to Y given by points, each with the shape of the
// segment that starts at it.
#include <cstddef>
#include <cstdint>

#include "core/objectmodel/IBaseCurve.h"

namespace DV
{
class IWriteBytes;
}
namespace za::skin
{
class Color;
}

class IZCurve : public IBaseCurve
{
public:
    // Style bits of "Flags" that pick the Y scaling: 0x2 decibels, 0x4 frequency.
    static constexpr std::uint32_t kScalingMask = 0x6;

    // Adds the two end points (flags 0x5 and 0x25) to an empty curve; false when the curve
    // has points or an addition fails.
    virtual bool InitDefault(const double& in_x0, const double& in_y0, const double& in_x1, const double& in_y1) = 0;
    // 0 added (index receives its position), 1 discarded (no room at the minimum gap), 2 before
    // the first point, 3 after the last, 4 after a point that takes no insertion, -2 insertion
    // refused. Outside a load, points go only between the end points.
    virtual std::int32_t AddPoint(const double& in_x, const double& in_y, std::size_t* out_pIndex) = 0;
    // Whether every segment uses the common shape, which out receives.
    virtual bool GetCommonSegmentShape(std::int32_t& out_shape) const = 0;
    virtual void SetCommonSegmentShape(bool in_bUse, std::int32_t in_shape) = 0;
    virtual bool GetSegmentShape(std::size_t in_index, std::int32_t& out_shape, bool in_bIgnoreCommon) const = 0;
    // Nothing for a missing point, or without force for a point that starts no segment.
    virtual void SetSegmentShape(std::size_t in_index, std::int32_t in_shape, bool in_bForce) = 0;
    // The point as the engine takes it: Y on the engine's scale, segment interpolation.
    virtual bool GetEnginePoint(std::size_t in_index, float& out_x, float& out_y, std::uint32_t& out_interpolation) const = 0;
    // The curve's value at x; false with fewer than two points. The Y range matters only for
    // decibel and frequency curves.
    virtual bool Evaluate(const double& in_x, double& out_y, double in_yMin, double in_yMax) const = 0;
    // Fits the X range to [start, end]: mode 1 stretches, any other crops or extends. Nothing
    // with fewer than two points or a range narrower than the minimum gap.
    virtual void ScaleX(const double& in_start, const double& in_end, std::int32_t in_mode, double in_yMin,
                        double in_yMax) = 0;
    // Maps every Y from [fromMin, fromMax] onto [toMin, toMax]; nothing for an empty source range.
    virtual void ScaleY(const double& in_fromMin, const double& in_fromMax, const double& in_toMin,
                        const double& in_toMax) = 0;
    // False, nothing written, with fewer than two points.
    virtual bool GetXRange(double& out_first, double& out_last) const = 0;
    // Null stands for the default colour (itself null without the graphical host).
    virtual void SetColor(const za::skin::Color* in_pColor) = 0;
    virtual const za::skin::Color* GetColor() const = 0;
    // 2 decibels, 3 frequency, 0 otherwise.
    virtual std::int32_t GetEngineScaling() const = 0;
    // Writes X then Y of each point as 8 little-endian bytes; returns the point count.
    virtual std::size_t WritePoints(DV::IWriteBytes* in_pWriter) const = 0;
    virtual void SetMinXGap(double in_gap) = 0;
    virtual double GetMinXGap() const = 0;

    // Replaces every point by the two given, as the end points of a new curve.
    virtual void ResetToTwoPoints(double in_x0, double in_y0, double in_x1, double in_y1) = 0;
};
