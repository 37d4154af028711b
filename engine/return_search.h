// The iteration that the return searches share: regula falsi on the difference between a
// body's longitude and its target, from two instants whose differences enclose the crossing.
// It stops when the new estimate lies within 1E-6 day of the previous one (from a program's
// least number of steps on) or after the 16th step, and takes the last estimate either way.
#pragma once

#include <functional>

namespace kiro {

// 1E-6 day held in single precision.
inline constexpr double kReturnTolerance = 9.999999974752427E-07;
inline constexpr short kReturnMaxSteps = 16;

// An instant (Julian day) and the difference there (degrees).
struct SearchPoint {
  double x;
  double f;
};

struct SearchResult {
  double x;     // the last estimate
  short steps;  // 1 to 16; below 16 the tolerance was met
};

// From a (the older end) and b: x = (xa fb - xb fa) / (fb - fa), its difference by
// `difference`, then `on_step` with the step counter (the progress display). The stop test
// compares x with the b of the step before, and counts only from step `min_steps` on (the solar
// returns make six steps at least); otherwise, when the differences at x and at b have opposite
// signs (or both are 0), b becomes a, and x becomes b. When the differences at a and b are
// equal the search ends at b, with the steps made so far.
SearchResult return_search(SearchPoint a, SearchPoint b, const std::function<double(double)>& difference,
                           const std::function<void(short)>& on_step, short min_steps = 1);

}  // namespace kiro
