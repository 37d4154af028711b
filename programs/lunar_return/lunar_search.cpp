#include "programs/lunar_return/lunar_search.h"

#include <cmath>
#include <vector>

#include "desk/chart_files.h"
#include "engine/angle_format.h"
#include "engine/angles.h"
#include "engine/calendar.h"
#include "engine/return_search.h"
#include "engine/sidereal.h"
#include "engine/units.h"
#include "engine/usable_numbers.h"

namespace kiro::lunar_return {

using namespace prompts;

namespace {

// The Moon's steps from the start: degrees per day stepping back to before the crossing, then
// degrees per day stepping forward to beyond it, each with half a day more.
constexpr double kBackStepRate = 11;
constexpr double kForwardStepRate = 10;

}  // namespace

LunarBracket lunar_return_bracket(Ephemeris& eph, double natal_moon, double start, double s) {
  const auto M = [&eph](double x) { return moon_longitude_at(eph, x, kLunarReturnMoon); };
  LunarBracket b{};
  // How far the Moon is past the natal Moon (s = +1) or short of it (s = -1).
  b.d0 = M(start) - natal_moon;
  if (b.d0 * s < 0) b.d0 = b.d0 + kFullTurn * s;
  b.side = b.d0 == 0 ? s : SGN(b.d0);
  // Back to before the crossing, the difference on the other side of it.
  b.x1 = start - b.d0 / kBackStepRate - kHalfDay * s;
  b.d1 = M(b.x1) - natal_moon;
  if (SGN(b.d1) + b.side != 0) b.d1 = b.d1 - kFullTurn * s;
  // Forward again to beyond the crossing.
  b.x2 = b.x1 - b.d1 / kForwardStepRate + kHalfDay * s;
  b.d2 = M(b.x2) - natal_moon;
  if (SGN(b.d1) + SGN(b.d2) != 0) b.d2 = b.d2 + kFullTurn * s;
  b.estimate = b.x2 + b.d2 * (b.x2 - b.x1) / (b.d1 - b.d2);
  return b;
}

void lunar_return_search(pc::Screen& screen, DeskState& state, LunarReturns& returns,
                         double event_jd0) {
  ChartState& chart = state.chart;
  Ephemeris& eph = state.ephemeris;
  const int b = state.base_chart;
  const ChartRecord& base = chart.record(b);
  const double natal_moon = chart.positions.LON(b, kPointMoon);
  const double E = event_jd0 + chart.record(kChartEvent).ut / kHoursPerDay;
  const double B = base.jd0 + base.ut / kHoursPerDay;
  const double P = 2 * B - E;
  // E and P are made of the dates and times of the event and the base chart.
  const std::vector<InstantData> sources = {
      without_delta_t(chart_instant_data(base, b)),
      without_delta_t(event_instant_data(chart.record(kChartEvent)))};

  for (int i = kCurrentReturn; i <= kPrenatalReturn; ++i) {
    state.names.ChartLabels[static_cast<size_t>(i + kChartEvent)] =
        kReturnKindLabels[static_cast<size_t>(i)];
  }
  show_search_caption(screen, kLunarSearchScreen, state.names.ChartTitles[static_cast<size_t>(b)],
                      unsigned_text(state.chart.angle, natal_moon, state.names));
  const double birth_offset = sidereal_offset(B);

  for (int i = kCurrentReturn; i <= kPrenatalReturn; ++i) {
    LunarReturnRecord& r = returns[static_cast<size_t>(i)];
    const double s = 1 - 2 * i;
    r.start = i == kCurrentReturn ? E : P;
    check_instant(r.start, sources);
    const LunarBracket br = lunar_return_bracket(eph, natal_moon, r.start, s);
    check_return_instant(br.estimate, base, kPointMoon);
    r.correction = birth_offset - sidereal_offset(br.estimate) + kSiderealCorrectionConstant;
    double target = natal_moon + r.correction;
    const auto show_progress = [&] {
      show_search_progress(screen, kLunarSearchScreen, i,
                           state.names.ChartLabels[static_cast<size_t>(i + kChartEvent)],
                           unsigned_text(state.chart.angle, r.correction, state.names),
                           kReturnTargetLabels[static_cast<size_t>(i)],
                           unsigned_text(state.chart.angle, target, state.names));
    };
    show_progress();

    // The bracket's differences taken from the target, each kept on its side of the crossing.
    SearchPoint xa{br.x1, br.d1 - r.correction};
    if (SGN(xa.f) + br.side != 0) xa.f = xa.f - kFullTurn * s;
    SearchPoint xb{br.x2, br.d2 - r.correction};
    if (SGN(xb.f) + SGN(xa.f) != 0) xb.f = xb.f + kFullTurn * s;
    // The current return is the one of the lunar month in which the Moon last passed the natal
    // Moon at or before the event, the prenatal one of the month in which it first reaches it
    // at or after the mirrored date: the target lies the correction past the natal Moon, and a
    // return can fall a little after the event, or before the mirrored date. A return moved to
    // another lunar month takes the correction of the bracket's estimate moved with it.
    const ReturnRule rule{
        .side = i == kCurrentReturn ? ReturnSide::kAtOrBefore : ReturnSide::kAtOrAfter,
        .instant = r.start,
        .period = kTropicalMonth,
        .lead = r.correction,
        .move_target = [&](double months) {
          r.correction = birth_offset - sidereal_offset(br.estimate + months * kTropicalMonth) +
                         kSiderealCorrectionConstant;
          target = natal_moon + r.correction;
          show_progress();
          return r.correction;
        }};
    const SearchResult found = return_search(
        xa, xb,
        [&](double x) {
          return wrapped_difference(moon_longitude_at(eph, x, kLunarReturnMoon), target);
        },
        [&](short n) { show_search_step(screen, kLunarSearchScreen, i, n); }, 1, kLunarWindow,
        rule);
    show_search_end(screen, kLunarSearchScreen, i, found.met);
    check_return_instant(found.x, base, kPointMoon);
    r.found = found.x;
    r.steps = found.steps;
    r.met = found.met;

    r.date_text = jd_to_date_string(fill_return_chart(chart.record(i + kChartEvent), r.found).day);
    r.precession_text =
        "PRECESSION   :" + unsigned_text(state.chart.angle, r.correction, state.names);
  }
}

}  // namespace kiro::lunar_return
