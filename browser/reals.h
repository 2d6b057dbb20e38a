#pragma once

// Reals compare within 0.00001: a = b when they differ by less than that,
// a >= b when a > b - 0.00001, a <= b when a < b + 0.00001, and the strict
// comparisons are the opposites of these.

#include <cmath>

namespace browser {

inline constexpr double real_tolerance = 0.00001;

inline bool real_eq(double a, double b) { return std::fabs(a - b) < real_tolerance; }
inline bool real_ge(double a, double b) { return a > b - real_tolerance; }
inline bool real_le(double a, double b) { return a < b + real_tolerance; }
inline bool real_gt(double a, double b) { return !real_le(a, b); }
inline bool real_lt(double a, double b) { return !real_ge(a, b); }

}  // namespace browser
