#pragma once
// The crossfading boxes of one blend track, in list order, over the range of its game
// parameter: where a new box goes, how edges, boxes and fade points move, how the boxes are
// spread, validated, rescaled and clipped. A plain value class: the blend track copies its
// associations in, runs one operation and writes back what changed. Setting any field of a
// box marks its information valid, as the association's setters do.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/objectmodel/PropertyDescriptor.h"

struct CrossfadeSide
{
    std::int32_t mode = 1; // 0 none, 1 automatic, 2 manual
    double edge = 0.0;
    double fade = 0.0;
    std::int32_t shape = 6; // "SCurve"
};

struct CrossfadeBox
{
    GUID child{};
    CrossfadeSide side[2]; // left, right
    bool valid = false;

    bool operator==(const CrossfadeBox& in_other) const;
};

class CrossfadeBoxes
{
public:
    static constexpr double kEpsilon = 0.0005;
    static constexpr double kRangeTolerance = 0.000005;
    static constexpr std::int32_t kLeft = 0;
    static constexpr std::int32_t kRight = 1;
    static constexpr std::int32_t kModeNone = 0;
    static constexpr std::int32_t kModeAutomatic = 1;
    static constexpr std::int32_t kModeManual = 2;
    static constexpr std::int32_t kDefaultShape = 6;

    // The intervals an edge of one box may take.
    struct Limits
    {
        double leftLo = 0.0, leftHi = 0.0, rightLo = 0.0, rightHi = 0.0;
    };

    // What validation found, for the load log.
    enum IssueKind
    {
        Issue_InvalidRange,
        Issue_OverlapSameChild,
        Issue_Spread,
        Issue_InvalidShape,
    };
    struct Issue
    {
        IssueKind kind;
        std::size_t index; // the box concerned (0 for the whole track)
    };

    CrossfadeBoxes(double in_min, double in_max, std::vector<CrossfadeBox> in_boxes);

    std::vector<CrossfadeBox>& Boxes() { return m_boxes; }
    const std::vector<CrossfadeBox>& Boxes() const { return m_boxes; }
    double Min() const { return m_min; }
    double Max() const { return m_max; }

    // Places the box at the index between its neighbours (those at index - 1 and + 1), pulling
    // overlapping neighbours back; first marks it invalid. False when there is no room (or no
    // neighbour to place it by): the box is then left invalid for a spread.
    bool Place(std::size_t in_index);
    // Before the box at the index leaves: its neighbours' automatic facing fades return to
    // their edges.
    void Collapse(std::size_t in_index);
    // The edges' intervals for a box of at least the width (never below epsilon); false when the
    // box cannot move at all.
    bool GetMoveLimits(std::size_t in_index, double in_minWidth, Limits& out_limits) const;
    // Moves one edge towards the position, within its limits; the position becomes the one
    // applied. False (nothing changed) when the box cannot move.
    bool MoveEdge(std::size_t in_index, std::int32_t in_edge, double& io_position, double in_minWidth);
    // Moves the box keeping its width; the left edge becomes the one applied. False when the box
    // cannot move or stays where it is.
    bool MoveBox(std::size_t in_index, double& io_left);
    void SetEdgeMode(std::size_t in_index, std::int32_t in_edge, std::int32_t in_mode);
    // Only on a manual side: the fade point clamped between its edge and the other fade point.
    void SetManualFadingPos(std::size_t in_index, std::int32_t in_edge, double in_position);
    // The boxes end to end over the whole range, manual fades 0.2 x width inside.
    void Spread();
    // Checks the boxes in order; on a problem (or an invalid box) either spreads them (crossfading
    // active) or leaves them all invalid; shapes unfit for crossfading become "SCurve".
    std::vector<Issue> Validate(bool in_bCrossfadingActive);
    // Maps every position of the boxes from the old range onto this one, up to the first invalid
    // box. Nothing for an old range of no width.
    void Rescale(double in_oldMin, double in_oldMax);
    // The boxes, up to the first invalid one, that leave this range.
    std::vector<std::size_t> OutOfRange() const;

    static bool ValidForCrossfading(std::int32_t in_shape) { return in_shape >= 0 && in_shape <= 9 && in_shape != 5; }

private:
    CrossfadeBox* At(std::ptrdiff_t in_index);
    static void SetEdge(CrossfadeBox& io_box, std::int32_t in_edge, double in_value);
    static void SetFade(CrossfadeBox& io_box, std::int32_t in_edge, double in_value);
    void FollowLeftEdge(std::size_t in_index, double in_oldEdge, double in_oldFade);
    void FollowRightEdge(std::size_t in_index, double in_oldEdge, double in_oldFade);

    double m_min;
    double m_max;
    std::vector<CrossfadeBox> m_boxes;
};
