#include "programs/solar_return/solar_search.h"

#include <cmath>
#include <optional>
#include <vector>

#include "desk/chart_files.h"
#include "engine/angle_format.h"
#include "engine/angles.h"
#include "engine/apparent.h"
#include "engine/calendar.h"
#include "engine/chart_time.h"
#include "engine/ephemeris_time.h"
#include "engine/planets.h"
#include "engine/return_search.h"
#include "engine/sidereal.h"
#include "engine/units.h"
#include "engine/usable_numbers.h"
#include "prompts/wait_prompt.h"
#include "radix_epoch/event_list.h"
#include "radix_epoch/natal_charts.h"

namespace kiro::solar_return {

using namespace prompts;
using namespace radix_epoch;

namespace {

// Used only to step the birthday back one year. A leap day makes it one day off, which the 5 days
// on either side of the approximate step can take up.
constexpr double kDaysPerYear = 365;
// The rough precession of the approximate date: one degree in 26000 days.
constexpr double kDaysPerPrecessionDegree = 26000;
// The secant step of the approximate date spans its birthday by 5 days, the exact search the
// approximate date by 4.
constexpr double kApproxSpan = 5;
constexpr double kExactSpan = 4;

constexpr int kBlockRowBase = 10;  // natal chart k: rows 5k + 10 on
constexpr int kBlockRowStep = 5;
constexpr int kNatalRuleWidth = 11;
constexpr int kTargetColumn = 40;

constexpr int kHeadingRow = 3;
constexpr int kHeadingColumn = 9;
constexpr int kHeadingWidth = 46;  // the event heading and its blanks
constexpr int kLabelRow = 5;
constexpr int kNameRowBase = 6;  // body b on row b + 6
// Columns of return chart c: its label at 13c - 36, its body names at 13c - 35 and five
// further.
constexpr int kColumnStep = 13;
// Chart 4 has its label at column 52 - 36 = 16 and its body names at columns 17 and 22.
constexpr int kLabelColumnBase = -36;
constexpr int kNamesColumnBase = -35;

// An end of a bracket: the Sun's difference from the target at x, put on its side of the
// crossing (not above 0 before it, not below 0 after it).
SearchPoint bracket_end(Ephemeris& eph, double x, double target, bool before) {
  // Handles the jump at 360: before the crossing, Sun 358 and target 2 give 356, turned into -4;
  // after it, Sun 1 and target 359 give -358, turned into 2. The caller must know the side, since
  // a wrong flag puts the difference a full turn off.
  double d = sun_longitude_at_jd(eph, x) - target;
  if (before && d > 0) d -= kFullTurn;
  if (!before && d < 0) d += kFullTurn;
  return {x, d};
}

// The zero of the straight line through both ends: (100, -4) and (110, 6) give (600 + 440) / 10 =
// 104. The two f values must differ, or the division is by zero.
double secant(const SearchPoint& a, const SearchPoint& b) {
  return (a.x * b.f - b.x * a.f) / (b.f - a.f);
}

// The prenatal date mirrors the current one about the natal instant, DELTA T included.
double mirrored_date(const ChartRecord& natal, double current) {
  return 2 * (natal.jd0 + natal.etfrac) - current;
}

// A current return moved to another year: the prenatal return mirrors it there, with the
// precession of its new approximate date.
void follow_current_return(const ChartRecord& natal, SolarReturnState& solar, int k) {
  const double current = solar.returns[static_cast<size_t>(return_index(k, kCurrent))].approx;
  SolarReturn& prenatal = solar.returns[static_cast<size_t>(return_index(k, kPrenatal))];
  prenatal.approx = mirrored_date(natal, current);
  prenatal.precession = sidereal_correction(natal.jd0, prenatal.approx);
}

}  // namespace

SearchScreenForm solar_search_screen(int k) {
  return {.caption_row = kBlockRowStep * k + kBlockRowBase,
          .caption = "PRECESSION :",
          .body = "SUN : ",
          .natal_rule_width = kNatalRuleWidth,
          .target_column = kTargetColumn};
}

double sun_longitude_at_jd(Ephemeris& eph, double jd) {
  return moon_longitude_at(eph, jd, kSolarReturnSun);
}

// Joins the first six characters of the natal date, its day and month, to the year of the event:
// "12.05.1950" and "03.09.1990" give "12.05.1990".
double birthday_day_number(const std::string& natal_date, const std::string& event_date) {
  std::string date = natal_date.substr(0, 6);
  // A short natal date is filled with blanks so that the year still starts at the seventh
  // character.
  date.resize(6, ' ');
  // The length check keeps substr within the string; an event date without a year leaves the year
  // out.
  if (event_date.size() > 6) date += event_date.substr(6, 4);
  return event_day_number(date);
}

void approx_return_date_chart(Ephemeris& eph, const ChartState& chart, SolarReturnState& solar,
                              int k, double event_day, const std::string& event_date) {
  const ChartRecord& natal = chart.record(k);
  double birthday = birthday_day_number(natal.date, event_date);
  if (birthday > event_day) birthday -= kDaysPerYear;
  // The returns are made of the natal instant and the event's date.
  const std::vector<InstantData> sources = {chart_instant_data(natal, k),
                                            event_list_instant_data(solar.n, event_day)};
  check_instant(birthday, sources);
  const double target =
      chart.positions.LON(k, kPointSun) + (birthday - natal.jd0) / kDaysPerPrecessionDegree;
  const SearchPoint a = bracket_end(eph, birthday - kApproxSpan, target, true);
  const SearchPoint b = bracket_end(eph, birthday + kApproxSpan, target, false);
  SolarReturn& current = solar.returns[static_cast<size_t>(return_index(k, kCurrent))];
  current.approx = secant(a, b);
  check_return_instant(current.approx, natal, kPointSun);
  double& prenatal = solar.returns[static_cast<size_t>(return_index(k, kPrenatal))].approx;
  prenatal = mirrored_date(natal, current.approx);
  check_instant(prenatal, sources);
}

void solar_return_exact(pc::Screen& screen, DeskState& state, SolarReturnState& solar, int k) {
  ChartState& chart = state.chart;
  Ephemeris& eph = state.ephemeris;
  const ChartRecord& natal = chart.record(k);
  const double natal_sun = chart.positions.LON(k, kPointSun);
  screen.color(7, 0);
  for (int j = kCurrent; j <= kPrenatal; ++j) {
    SolarReturn& r = solar.returns[static_cast<size_t>(return_index(k, j))];
    r.precession = sidereal_correction(natal.jd0, r.approx);
  }

  const SearchScreenForm form = solar_search_screen(k);
  show_search_caption(screen, form, state.names.ChartTitles[static_cast<size_t>(k)],
                      unsigned_text(chart.angle, natal_sun, state.names));
  const double event_end = solar.events.day[static_cast<size_t>(solar.n)] + kHalfDay;
  for (int j = kCurrent; j <= kPrenatal; ++j) {
    const int ri = return_index(k, j);
    SolarReturn& r = solar.returns[static_cast<size_t>(ri)];
    double target = natal_sun + r.precession;
    const auto show_progress = [&] {
      show_search_progress(screen, form, j, kReturnKindLabels[static_cast<size_t>(j)],
                           unsigned_text(chart.angle, r.precession, state.names),
                           kReturnTargetLabels[static_cast<size_t>(j)],
                           unsigned_text(chart.angle, target, state.names));
    };
    show_progress();
    // The current return, the crossing of the target itself, is the last at or before the
    // event's day; one moved to another year takes the approximate date and the precession of
    // that year. The prenatal return has no rule of its own: it is found around the mirror of
    // the current one.
    const double approx = r.approx;
    std::optional<ReturnRule> rule;
    if (j == kCurrent) {
      rule = ReturnRule{.side = ReturnSide::kAtOrBefore,
                        .instant = event_end,
                        .period = kTropicalYear,
                        .lead = 0,
                        .move_target = [&](double years) {
                          r.approx = approx + years * kTropicalYear;
                          r.precession = sidereal_correction(natal.jd0, r.approx);
                          target = natal_sun + r.precession;
                          show_progress();
                          return 0.0;
                        }};
    }
    const SearchResult found = return_search(
        bracket_end(eph, r.approx - kExactSpan, target, true),
        bracket_end(eph, r.approx + kExactSpan, target, false),
        [&](double x) { return wrapped_difference(sun_longitude_at_jd(eph, x), target); },
        [&](short n) { show_search_step(screen, form, j, n); }, kSolarMinSteps, kExactSpan, rule);
    if (j == kCurrent && found.moved != 0) follow_current_return(natal, solar, k);
    show_search_end(screen, form, j, found.met);
    check_return_instant(found.x, natal, kPointSun);
    r.exact = found.x;
    r.steps = found.steps;
    r.met = found.met;

    ChartRecord& c = chart.record(return_chart(ri));
    const ReturnChartTime at = fill_return_chart(c, found.x);
    // The date and time shown: a time that rounds up to 24h is 0h of the next day.
    const ChartDateTime shown = chart_date_time(chart.angle, at.day, at.ut, state.names);
    r.date_text = jd_to_date_string(shown.instant.day, DateFill::Blanks);
    c.time = shown.time;
    r.precession_text = "PRECESSION :" + unsigned_text(chart.angle, r.precession, state.names);
  }
}

void return_chart_frames(DeskState& state, SolarReturnState& solar) {
  ChartState& chart = state.chart;
  for (int k = solar.charts.first(); k <= solar.charts.last(); ++k) {
    for (int j = kCurrent; j <= kPrenatal; ++j) {
      const int r = return_index(k, j);
      chart.K = static_cast<short>(return_chart(r));
      const double node = chart_frame(chart, state.names, kReturnFrame);
      solar.positions[static_cast<size_t>(r)][kPointNode] = {node, 0, kNodeTravel};
    }
  }
}

void working_planets_return_chart(pc::Screen& screen, DeskState& state, SolarReturnState& solar,
                                  int c) {
  Ephemeris& eph = state.ephemeris;
  const ChartRecord& r = state.chart.record(c);
  screen.locate(kLabelRow, kColumnStep * c + kLabelColumnBase);
  screen.print(state.names.ChartTitles[static_cast<size_t>(c)]);
  eph.progress = {&screen, &state.names, kNameRowBase, kColumnStep * c + kNamesColumnBase};
  geocentric_samples(eph, sample_times(kSolarSampleTiming, r.jd0, r.etfrac));
  eph.progress = {};
  light_time_positions(eph);
  const BodyVectors& v = eph.vectors;
  auto& points = solar.positions[static_cast<size_t>(c - kFirstReturnChart)];
  for (int b = 1; b <= kBodyCount; ++b) {
    points[static_cast<size_t>(b)] = {v.APP[kLongitude][b] + eph.dpsi, v.APP[kLatitude][b],
                                      v.VEL[kLongitude][b]};
  }
}

void working_planets_returns(pc::Screen& screen, DeskState& state, SolarReturnState& solar) {
  const std::string& heading = solar.heading.long_heading;
  screen.locate(kHeadingRow, kHeadingColumn);
  screen.cursor_on(false);
  screen.color(14, 1);
  screen.print(" WORKING PLANETS   " + heading +
               fn_blanks(kHeadingWidth - static_cast<double>(heading.size())));
  screen.color(7, 0);
  for (int k = solar.charts.first(); k <= solar.charts.last(); ++k) {
    for (int j = kCurrent; j <= kPrenatal; ++j) {
      working_planets_return_chart(screen, state, solar, return_chart(return_index(k, j)));
    }
  }
}

void solar_returns(pc::Machine& machine, DeskState& state, SolarReturnState& solar) {
  pc::Screen& screen = machine.screen();
  read_fundamental_args(state.ephemeris.args);
  const auto n = static_cast<size_t>(solar.n);
  for (int k = solar.charts.first(); k <= solar.charts.last(); ++k) {
    approx_return_date_chart(state.ephemeris, state.chart, solar, k, solar.events.day[n],
                             solar.events.date[n]);
  }
  for (int k = solar.charts.first(); k <= solar.charts.last(); ++k)
    solar_return_exact(screen, state, solar, k);
  for (int k = solar.charts.first(); k <= solar.charts.last(); ++k) {
    for (int j = kCurrent; j <= kPrenatal; ++j) {
      const int r = return_index(k, j);
      if (!solar.returns[static_cast<size_t>(r)].met) {
        prompts::hold_unfound_return(
            machine, std::string(kSolarReturnLabels[static_cast<size_t>(r)]) + " RETURN");
      }
    }
  }
  return_chart_frames(state, solar);
  screen.clear();
  working_planets_returns(screen, state, solar);
}

}  // namespace kiro::solar_return
