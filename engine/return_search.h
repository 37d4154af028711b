// The iteration that the return searches share: regula falsi on the difference between a
// body's longitude and its target, from two instants whose differences enclose the crossing.
// It stops when the new estimate lies within 1E-6 day of the previous one (from a program's
// least number of steps on) or after the 16th step. A search whose 16 steps end without meeting
// the tolerance had ends that did not enclose its crossing (a target further from the bracket
// than the bracket reaches): it brackets the crossing again next to its last estimate and goes
// on from there. The crossing it then meets is the one next to that estimate, which need not be
// the one the return stands for: a rule of the return (the crossing of the cycle in which the
// body passes a longitude last at or before an instant, or first at or after it) moves it on by
// whole periods of the body.
// Each instant found is then cast as the time of a return chart.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "engine/chart_state.h"

namespace kiro {

// 1E-6 day held in single precision.
inline constexpr double kReturnTolerance = 9.999999974752427E-07;
inline constexpr short kReturnMaxSteps = 16;
// The half day by which the lunar return bracket steps past the crossing: the window of a
// Moon's search that brackets again.
inline constexpr double kLunarWindow = 0.5;
// The mean tropical month and year (days): the time the Moon and the Sun take to come back to
// one longitude of the date.
inline constexpr double kTropicalMonth = 27.321582;
inline constexpr double kTropicalYear = 365.2422;

// An instant (Julian day) and the difference there (degrees).
struct SearchPoint {
  double x;
  double f;
};

struct SearchResult {
  double x;          // the last estimate
  short steps;       // the steps made, those from the second bracket included
  bool met;          // the tolerance was met: the body stands on its target at x
  double moved = 0;  // whole periods from the crossing next to the estimate to the rule's one
};

// Which crossing of its target a return is: the one in the cycle in which the body passes the
// longitude the rule counts from, `lead` degrees short of the target, last at or before
// `instant` (Julian day), or first at or after it. A lead of 0 counts from the target itself.
// The body comes back to its target every `period` days.
enum class ReturnSide { kAtOrBefore, kAtOrAfter };
struct ReturnRule {
  ReturnSide side;
  double instant;
  double period;
  double lead;
  // Called with the whole periods from the crossing first met, before the search converges on
  // the crossing that many periods away, and once more when it settles back on one it had
  // left: the caller's target follows (the precession of that cycle), and the lead of the
  // moved target is returned. None keeps the target and the lead.
  std::function<double(double periods)> move_target;
};

// From a (the older end) and b: x = (xa fb - xb fa) / (fb - fa), its difference by
// `difference`, then `on_step` with the step counter (the progress display). The stop test
// compares x with the b of the step before, and counts only from step `min_steps` on (the solar
// returns make six steps at least); otherwise, when the differences at x and at b have opposite
// signs (or both are 0), b becomes a, and x becomes b. When the differences at a and b are
// equal the search ends at b, with the steps made so far.
//
// After 16 steps without meeting the tolerance: windows of `window` days are laid end to end
// from the last estimate towards the crossing (back in time while the body is past its
// target), at most 16 of them, until one's ends enclose it; from that window 16 more steps
// (their counter going on from 17). Not met after those, or no window found, the last estimate
// stands with `met` false.
//
// With a rule, the crossing met after the second bracket is checked against it. One that breaks
// it moves by the whole periods it lies off, and the search brackets again and converges there
// as after its first 16 steps, the counter going on; at most three moves. When the target
// follows the cycle, a crossing within the target's shift of the instant can send the check back
// to the crossing just left: of those two, the one that passes the longitude counted from on the
// rule's side of the instant stands. A crossing that still breaks the rule after three moves
// stands with `met` false.
SearchResult return_search(SearchPoint a, SearchPoint b,
                           const std::function<double(double)>& difference,
                           const std::function<void(short)>& on_step, short min_steps = 1,
                           double window = kLunarWindow,
                           const std::optional<ReturnRule>& rule = std::nullopt);

// The difference of a longitude from its target, brought back by 360 degrees when beyond 220.
double wrapped_difference(double longitude, double target);

// The chart time of a found instant x (ephemeris time): the day J = INT(x + 0.5), UT = (x +
// 0.5 - J) × 24 hours, JD0 = x - UT / 24 (J - 0.5).
struct ReturnChartTime {
  double day;
  double ut;
  double jd0;
};
ReturnChartTime return_chart_time(double x);

// The return chart of instant x: its UT, JD0 and ET fraction (UT / 24) from return_chart_time;
// the chart time, whose day gives the date text.
ReturnChartTime fill_return_chart(ChartRecord& chart, double x);

// The labels of the current and the prenatal return on the search screens, and of their targets.
inline constexpr std::array<const char*, 2> kReturnKindLabels = {"curr.", "pren."};
inline constexpr std::array<const char*, 2> kReturnTargetLabels = {"L + Pr. : ", "L - Pr. : "};

}  // namespace kiro
