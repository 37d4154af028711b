#include "engine/return_search.h"

#include <cmath>

#include "engine/angles.h"

namespace kiro {
namespace {

constexpr double kHoursPerDay = 24;
constexpr double kFullTurn = 360;
constexpr double kWrapLimit = 220;
constexpr double kHalfDay = 0.5;

}  // namespace

SearchResult return_search(SearchPoint a, SearchPoint b, const std::function<double(double)>& difference,
                           const std::function<void(short)>& on_step, short min_steps) {
  for (short n = 1;; ++n) {
    // Equal differences at both ends (the crossing hit exactly before the least number of
    // steps): the secant has no slope, and the last estimate stands.
    if (b.f == a.f) return {b.x, static_cast<short>(n - 1)};
    const double x = (a.x * b.f - b.x * a.f) / (b.f - a.f);
    const double f = difference(x);
    if (on_step) on_step(n);
    if ((std::fabs(x - b.x) < kReturnTolerance && n >= min_steps) || n >= kReturnMaxSteps) return {x, n};
    if (SGN(f) + SGN(b.f) == 0) a = b;
    b = {x, f};
  }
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
