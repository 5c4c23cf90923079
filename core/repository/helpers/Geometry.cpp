#include "core/repository/helpers/Geometry.h"

#include <algorithm>
#include <cmath>

namespace
{
struct Bend
{
    double e = 0.0;
    double k = 0.0;
    bool bValid = false;
};

// E is the larger magnitude; K the bent image of the end with the smaller one. Without a
// finite, non-degenerate K the curve cannot map the range and the travel stays linear.
Bend MakeBend(double in_a, double in_b, double in_c)
{
    Bend bend;
    bend.e = std::max(std::fabs(in_a), std::fabs(in_b));
    bend.k = bend.e - bend.e * std::pow(10.0, -std::min(std::fabs(in_a), std::fabs(in_b)) / in_c);
    bend.bValid = in_c != 0.0 && std::isfinite(bend.k) && bend.k - in_a != 0.0 && in_b - in_a != 0.0;
    return bend;
}
} // namespace

double Geometry::LogToLinear_dB(double in_d, double in_a, double in_b, double in_c)
{
    if (in_d <= in_a)
        return in_a;
    if (in_d >= in_b)
        return in_b;
    const Bend bend = MakeBend(in_a, in_b, in_c);
    if (!bend.bValid)
        return in_d;
    double bent = 0.0;
    if (in_d < 0.0)
        bent = bend.e * std::pow(10.0, in_d / in_c) - bend.e;
    else if (in_d > 0.0)
        bent = bend.e - bend.e * std::pow(10.0, -in_d / in_c);
    const double result = in_a + (bent - in_a) * (in_b - in_a) / (bend.k - in_a);
    return std::clamp(result, in_a, in_b);
}

double Geometry::LinearToLog_dB(double in_value, double in_a, double in_b, double in_c)
{
    if (in_value <= in_a)
        return in_a;
    if (in_value >= in_b)
        return in_b;
    const Bend bend = MakeBend(in_a, in_b, in_c);
    if (!bend.bValid)
        return in_value;
    const double r = in_a + (in_value - in_a) * (bend.k - in_a) / (in_b - in_a);
    double result = 0.0;
    if (r < 0.0)
        result = in_c * std::log10((r + bend.e) / bend.e);
    else if (r > 0.0)
        result = -in_c * std::log10((bend.e - r) / bend.e);
    if (!std::isfinite(result))
        return in_value;
    return std::clamp(result, in_a, in_b);
}

double Geometry::LogToLinear_Frequency(double in_f, double in_lo, double in_hi)
{
    if (in_f <= in_lo || in_f >= in_hi)
        return in_f;
    const double lo = std::max(in_lo, 0.001);
    if (in_f <= lo)
        return in_f;
    return (in_hi - lo) / (std::log10(in_hi) - std::log10(lo)) * (std::log10(in_f) - std::log10(lo)) + lo;
}

double Geometry::LinearToLog_Frequency(double in_value, double in_lo, double in_hi)
{
    if (in_value <= in_lo || in_value >= in_hi)
        return in_value;
    const double lo = std::max(in_lo, 0.001);
    if (in_value <= lo)
        return in_value;
    return std::pow(10.0, (in_value - lo) / ((in_hi - lo) / (std::log10(in_hi) - std::log10(lo))) + std::log10(lo));
}
