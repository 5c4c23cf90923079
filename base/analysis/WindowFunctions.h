#pragma once
// Window values shared by the spectrum analysis and the onset detector. Every
// value is computed in single precision so that results match on every
// machine; 6.2831855 is 2 pi rounded to single precision.
#include <cmath>
#include <cstdint>

namespace za::analysis
{
// The angle step of an n-point window: 2 pi / (n - 1).
inline float WindowStep(std::uint32_t in_uSize)
{
    return 6.2831855f / static_cast<float>(in_uSize - 1);
}

// Hamming with the coefficients 0.53836 and 0.46164 (not 0.54 and 0.46).
inline float HammingValue(std::uint32_t in_uIndex, float in_fStep)
{
    return 0.53836f - 0.46164f * std::cos(in_fStep * static_cast<float>(in_uIndex));
}

inline float HannValue(std::uint32_t in_uIndex, float in_fStep)
{
    return (1.0f - std::cos(in_fStep * static_cast<float>(in_uIndex))) * 0.5f;
}
} // namespace za::analysis
