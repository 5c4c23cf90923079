#pragma once
// The decibel scale of faders: a logarithmic travel between two decibel values a < b, with
// factor c setting how strongly the travel is bent.
namespace Geometry
{
// The linear slider position of the decibel value d, in [a, b]: a for d <= a, b for d >= b.
// Where the curve cannot map the range (a = 0, a = b, c = 0) the travel is linear.
double LogToLinear_dB(double in_d, double in_a, double in_b, double in_c);
// The inverse: the decibel value at the linear position.
double LinearToLog_dB(double in_value, double in_a, double in_b, double in_c);
} // namespace Geometry
