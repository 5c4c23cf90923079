#pragma once
// The value scales of faders and curve editors: a decibel scale (a logarithmic travel between
// two decibel values a < b, with factor c setting how strongly the travel is bent) and a
// frequency scale (frequencies placed logarithmically on their linear range).
namespace Geometry
{
// The linear slider position of the decibel value d, in [a, b]: a for d <= a, b for d >= b.
// Where the curve cannot map the range (a = 0, a = b, c = 0) the travel is linear.
double LogToLinear_dB(double in_d, double in_a, double in_b, double in_c);
// The inverse: the decibel value at the linear position.
double LinearToLog_dB(double in_value, double in_a, double in_b, double in_c);
// The linear position of the frequency f on [lo, hi]; f itself when f <= lo or f >= hi (no
// clamping), lo being raised to at least 0.001 first for the inner test.
double LogToLinear_Frequency(double in_f, double in_lo, double in_hi);
// The inverse: the frequency at the linear position, with the same guards.
double LinearToLog_Frequency(double in_value, double in_lo, double in_hi);
} // namespace Geometry
