#include "engine/return_search.h"

#include <cmath>
#include <optional>

#include "engine/angles.h"
#include "engine/units.h"

namespace kiro {
namespace {

constexpr double kWrapLimit = 220;

using Difference = std::function<double(double)>;
using Progress = std::function<void(short)>;

// Up to 16 steps of regula falsi from a and b, the counter starting at `first`.
SearchResult regula_falsi(SearchPoint a, SearchPoint b, const Difference& difference,
                          const Progress& on_step, short first, short min_steps) {
  const short last = static_cast<short>(first + kReturnMaxSteps - 1);
  for (short n = first;; ++n) {
    // Equal differences at both ends (the crossing hit exactly before the least number of
    // steps): the secant has no slope, and the last estimate stands.
    if (b.f == a.f) return {b.x, static_cast<short>(n - 1), true};
    const double x = (a.x * b.f - b.x * a.f) / (b.f - a.f);
    const double f = difference(x);
    if (on_step) on_step(n);
    if (std::fabs(x - b.x) < kReturnTolerance && n >= min_steps) return {x, n, true};
    if (n >= last) return {x, n, false};
    if (SGN(f) + SGN(b.f) == 0) a = b;
    b = {x, f};
  }
}

struct Window {
  SearchPoint a, b;
};

// Windows of `window` days laid from x towards the crossing: the difference grows with time, so
// the crossing lies before x while it is positive and after x while it is negative. The first
// window whose ends have differences of opposite signs (or one of them 0) encloses it.
std::optional<Window> bracket_again(double x, const Difference& difference, double window) {
  SearchPoint near{x, difference(x)};
  if (near.f == 0) return Window{near, near};
  const double step = near.f > 0 ? -window : window;
  for (short k = 1; k <= kReturnMaxSteps; ++k) {
    const double next = x + k * step;
    const SearchPoint far{next, difference(next)};
    if (SGN(far.f) != SGN(near.f)) return Window{near, far};
    near = far;
  }
  return std::nullopt;
}

// The search again from x, after its steps so far: windows towards the crossing next to x, 16
// steps from the one that encloses it. Without such a window, x stands, not met.
SearchResult converge_near(double x, short steps, const Difference& difference,
                           const Progress& on_step, double window) {
  const std::optional<Window> w = bracket_again(x, difference, window);
  if (!w) return {x, steps, false};
  if (w->a.f == 0) return {w->a.x, steps, true};
  return regula_falsi(w->a, w->b, difference, on_step, static_cast<short>(steps + 1), 1);
}

// The degrees the body stands past the longitude the rule counts from (`lead` degrees short of
// its target) at the rule's instant, in the cycle of the crossing at x: negative while it is yet
// to pass it there. It moves (instant - x) / period turns from x to the instant, give or take
// the little its speed varies over them; of the difference at the instant, the turn that fits.
double degrees_past(double x, const ReturnRule& rule, double lead, const Difference& difference) {
  const double d = difference(rule.instant);
  return d + lead + kFullTurn * std::round((rule.instant - x) / rule.period - d / kFullTurn);
}

// The rule's crossing passes the longitude it counts from in the turn up to the instant, [0,
// 360) degrees back, or in the turn after it, (-360, 0] degrees on; the turns beyond that are
// the periods x lies off.
double periods_off(double past, ReturnSide side) {
  const double turns = past / kFullTurn;
  return side == ReturnSide::kAtOrBefore ? std::floor(turns) : std::ceil(turns);
}

// The crossing's passage of the longitude counted from lies on the rule's side of the instant.
bool on_rule_side(double past, ReturnSide side) {
  return side == ReturnSide::kAtOrBefore ? past >= 0 : past <= 0;
}

// The caller's target moved by whole periods; the lead of the moved target.
double move_target(const ReturnRule& rule, double periods, double lead) {
  return rule.move_target ? rule.move_target(periods) : lead;
}

constexpr short kRuleMoves = 3;

// Moves a crossing met after the second bracket to the one the rule stands for.
SearchResult keep_rule(SearchResult found, const ReturnRule& rule, const Difference& difference,
                       const Progress& on_step, double window) {
  SearchResult left{};  // the crossing the last move left
  double last_move = 0;
  double lead = rule.lead;
  for (short n = 0;; ++n) {
    const double past = degrees_past(found.x, rule, lead, difference);
    const double off = periods_off(past, rule.side);
    if (off == 0) return found;
    // Back to the crossing just left: the target moved between the two, and the rule's
    // crossing is the one of them that passes the longitude counted from on its side of the
    // instant.
    if (std::fabs(last_move) == 1 && off == -last_move) {
      if (on_rule_side(past, rule.side)) return found;
      move_target(rule, left.moved, lead);
      return {left.x, found.steps, true, left.moved};
    }
    if (n == kRuleMoves) return {found.x, found.steps, false, found.moved};
    left = found;
    last_move = off;
    const double moved = found.moved + off;
    lead = move_target(rule, moved, lead);
    found = converge_near(found.x + off * rule.period, found.steps, difference, on_step, window);
    found.moved = moved;
    if (!found.met) return found;
  }
}

}  // namespace

SearchResult return_search(SearchPoint a, SearchPoint b, const Difference& difference,
                           const Progress& on_step, short min_steps, double window,
                           const std::optional<ReturnRule>& rule) {
  const SearchResult first = regula_falsi(a, b, difference, on_step, 1, min_steps);
  if (first.met) return first;
  const SearchResult near = converge_near(first.x, first.steps, difference, on_step, window);
  if (!near.met || !rule) return near;
  return keep_rule(near, *rule, difference, on_step, window);
}

double wrapped_difference(double longitude, double target) {
  return turn_wrapped(longitude - target, kWrapLimit);
}

ReturnChartTime return_chart_time(double x) {
  const double day = INT(x + kHalfDay);
  const double ut = (x + kHalfDay - day) * kHoursPerDay;
  return {day, ut, x - ut / kHoursPerDay};
}

ReturnChartTime fill_return_chart(ChartRecord& chart, double x) {
  const ReturnChartTime at = return_chart_time(x);
  chart.ut = at.ut;
  chart.jd0 = at.jd0;
  chart.etfrac = at.ut / kHoursPerDay;
  return at;
}

}  // namespace kiro
