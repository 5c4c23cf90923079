#pragma once
// How a continuous random/sequence container adds up the durations of its items: loops repeat
// them, and the special transitions either leave a gap between items, overlap them or start
// each one a fixed interval after the previous one started.
#include <cstdint>
#include <vector>

namespace RndSeqDuration
{
enum class Transition
{
    Gap,
    Overlapping,
    FixedInterval,
};

// What the estimate of the sound engine's transition mode is.
Transition TransitionOfEngineMode(std::uint32_t in_engineMode);

struct Items
{
    // The shortest and longest duration of each item, in play order.
    std::vector<float> minimums;
    std::vector<float> maximums;
    // How many times the items play at least and at most.
    std::uint32_t loopsMin = 1;
    std::uint32_t loopsMax = 1;
    // The transition time at least and at most.
    float transitionMin = 0.0f;
    float transitionMax = 0.0f;
    Transition transition = Transition::Gap;
    // The last item of a random container is not known.
    bool bRandom = false;
};

// The shortest and longest playing time of the items; 0 and 0 without items.
void Combine(const Items& in_items, float& out_min, float& out_max);
} // namespace RndSeqDuration
