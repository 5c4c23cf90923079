#include "core/objects/containers/RndSeqDuration.h"

#include <algorithm>
#include <functional>

namespace
{
// How long an item overlaps the next one: the transition time, at most half the item.
float OverlapOf(float in_duration, float in_transition)
{
    return std::min(in_transition, in_duration / 2.0f);
}

float GapTotal(const std::vector<float>& in_durations, std::uint32_t in_loops, float in_transition)
{
    float sum = 0.0f;
    for (float duration : in_durations)
        sum += duration;
    float total = static_cast<float>(in_loops) * sum;
    const std::size_t count = in_durations.size();
    // With fewer than two items nothing separates them, not even between loops.
    if (count >= 2)
    {
        if (in_loops > 1)
            total += static_cast<float>(in_loops - 1) * in_transition;
        total += static_cast<float>(count - 1) * in_transition * static_cast<float>(in_loops);
    }
    return total;
}

float OverlappingTotal(const std::vector<float>& in_durations, std::uint32_t in_loops, float in_transition,
                       bool in_bRandom, bool in_bLongest)
{
    if (in_durations.empty())
        return 0.0f;
    const float loops = static_cast<float>(in_loops);
    if (in_bRandom)
    {
        float sum = 0.0f;
        float tail = OverlapOf(in_durations.front(), in_transition);
        for (float duration : in_durations)
        {
            const float overlap = OverlapOf(duration, in_transition);
            sum += duration - overlap;
            tail = in_bLongest ? std::max(tail, overlap) : std::min(tail, overlap);
        }
        return loops * sum + tail;
    }
    float sum = 0.0f;
    for (std::size_t i = 0; i + 1 < in_durations.size(); ++i)
        sum += in_durations[i] - OverlapOf(in_durations[i], in_transition);
    const float last = in_durations.back();
    float total = loops * sum;
    if (in_loops > 1)
        total += (loops - 1.0f) * (last - OverlapOf(last, in_transition));
    return total + last;
}

float FixedIntervalTotal(std::vector<float> in_durations, std::uint32_t in_loops, float in_transition,
                         bool in_bRandom, bool in_bLongest)
{
    const std::size_t count = in_durations.size();
    const float earlier =
        in_loops != 0 ? (static_cast<float>(in_loops) - 1.0f) * static_cast<float>(count) * in_transition : 0.0f;
    // A random container may play its longest item first for the shortest estimate, and the
    // other way round.
    if (in_bRandom)
    {
        if (in_bLongest)
            std::sort(in_durations.begin(), in_durations.end());
        else
            std::sort(in_durations.begin(), in_durations.end(), std::greater<float>());
    }
    float total = 0.0f;
    for (std::size_t i = 0; i < count; ++i)
        total = std::max(total, static_cast<float>(i) * in_transition + earlier + in_durations[i]);
    return total;
}
} // namespace

RndSeqDuration::Transition RndSeqDuration::TransitionOfEngineMode(std::uint32_t in_engineMode)
{
    switch (in_engineMode)
    {
    case 1:
    case 2:
        return Transition::Overlapping;
    case 5:
        return Transition::FixedInterval;
    default:
        return Transition::Gap;
    }
}

void RndSeqDuration::Combine(const Items& in_items, float& out_min, float& out_max)
{
    switch (in_items.transition)
    {
    case Transition::Gap:
        out_min = GapTotal(in_items.minimums, in_items.loopsMin, in_items.transitionMin);
        out_max = GapTotal(in_items.maximums, in_items.loopsMax, in_items.transitionMax);
        break;
    case Transition::Overlapping:
        out_min = OverlappingTotal(in_items.minimums, in_items.loopsMin, in_items.transitionMin, in_items.bRandom, false);
        out_max = OverlappingTotal(in_items.maximums, in_items.loopsMax, in_items.transitionMax, in_items.bRandom, true);
        break;
    case Transition::FixedInterval:
        out_min = FixedIntervalTotal(in_items.minimums, in_items.loopsMin, in_items.transitionMin, in_items.bRandom, false);
        out_max = FixedIntervalTotal(in_items.maximums, in_items.loopsMax, in_items.transitionMax, in_items.bRandom, true);
        break;
    }
}
