#include "engine/return_search.h"

#include <cmath>
#include <optional>

#include "engine/angles.h"
#include "engine/units.h"

namespace kiro {
namespace {

constexpr double kWrapLimit = 220;
constexpr double kHalfDay = 0.5;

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

}  // namespace

SearchResult return_search(SearchPoint a, SearchPoint b, const Difference& difference,
                           const Progress& on_step, short min_steps, double window) {
  const SearchResult first = regula_falsi(a, b, difference, on_step, 1, min_steps);
  if (first.met) return first;
  const std::optional<Window> w = bracket_again(first.x, difference, window);
  if (!w) return first;
  if (w->a.f == 0) return {w->a.x, first.steps, true};
  return regula_falsi(w->a, w->b, difference, on_step, static_cast<short>(first.steps + 1), 1);
}

double wrapped_difference(double longitude, double target) {
  double f = longitude - target;
  if (std::fabs(f) > kWrapLimit) f = f - SGN(f) * kFullTurn;
  return f;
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
