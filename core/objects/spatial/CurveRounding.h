#pragma once
// The roundings of curve values.
#include <cmath>

// Half away from zero to an integer.
inline double RoundHalfAwayFromZero(double in_value)
{
    return in_value < 0.0 ? std::ceil(in_value - 0.5) : std::floor(in_value + 0.5);
}

// Half away from zero to five decimals: curves compare and store positions at this precision.
inline double RoundToFiveDecimals(double in_value)
{
    return RoundHalfAwayFromZero(in_value * 100000.0) / 100000.0;
}
