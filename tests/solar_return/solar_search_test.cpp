// The solar return search: the Sun-only evaluation, the approximate dates from the birthday,
// the exact searches of each selector with their screen, and the return charts' frames and
// planets.
#include "programs/solar_return/solar_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/angles.h"
#include "engine/calendar.h"
#include "engine/planets.h"
#include "engine/return_search.h"
#include "engine/sidereal.h"
#include "tests/solar_return/solar_fixture.h"

namespace kiro::solar_return {

using namespace radix_epoch;

namespace {

using testing::Birth;
using testing::SolarReturnFixture;
using testing::trimmed;

// a - b brought into [-180, 180].
double turn_difference(double a, double b) {
  double d = std::fmod(a - b, 360.0);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

// The Sun alone agrees with the Sun of a whole chart computed for the same instant, also when
// it passes 0 degrees between the two samples (the equinox of 03/20/2000 falls at about 07h35m).
TEST(SunLongitude, AgreesWithTheChartComputation) {
  testing_support::TestMachine t;
  NameTables names;
  fill_solar_tables(names);
  double worst = 0;
  double worst_jd = 0;
  for (double jd : {2433419.1062, 2448029.3649, 2451623.8155, 2451623.8165, 2469000.77}) {
    ChartState chart;
    chart.K = kChartEvent;
    chart.record(kChartEvent).jd0 = INT(jd - 0.5) + 0.5;
    chart.record(kChartEvent).etfrac = jd - chart.record(kChartEvent).jd0;
    Ephemeris full;
    read_fundamental_args(full.args);
    PlanetForm form;
    form.timing = kSolarSampleTiming;
    compute_planets_for_chart(chart, full, {t.machine.screen(), t.machine.files(), names}, form);
    Ephemeris sun;
    read_fundamental_args(sun.args);
    const double d = std::fabs(
        turn_difference(sun_longitude_at_jd(sun, jd), chart.positions.LON(kChartEvent, 1)));
    if (d > worst) {
      worst = d;
      worst_jd = jd;
    }
  }
  EXPECT_LT(worst, 1e-8) << "worst at JD " << worst_jd;
}

TEST(ReturnSearch, SolarFormMakesSixStepsAtLeast) {
  const auto sine = [](double x) { return std::sin(x); };
  std::vector<short> shown;
  const SearchPoint a{3, std::sin(3.0)}, b{3.3, std::sin(3.3)};
  EXPECT_EQ(return_search(a, b, sine, {}).steps, 3)
      << "the common form meets the tolerance at the third step";
  const SearchResult r = return_search(
      a, b, sine, [&](short n) { shown.push_back(n); }, kSolarMinSteps);
  EXPECT_NEAR(r.x, std::numbers::pi, 1e-12);
  EXPECT_EQ(shown, (std::vector<short>{1, 2, 3, 4, 5, 6}));

  // A crossing hit exactly leaves both ends on it with equal differences: the search ends
  // there instead of dividing by their difference.
  const SearchResult hit = return_search(
      {0, -3}, {10, 7}, [](double x) { return x - 3; }, {}, kSolarMinSteps);
  EXPECT_EQ(hit.x, 3);
  EXPECT_EQ(hit.steps, 2);
}

// The birthday of the event's year is kept when it falls on the event's day, and the one of the
// year before is taken when it falls after.
TEST(ApproxReturnDate, BirthdayOfTheEventYearOrTheYearBefore) {
  const struct {
    const char* event;
    const char* birthday;
  } cases[] = {{"05/17/1990", "05/17/1990"},
               {"05/16/1990", "05/17/1989"},
               {"12/31/1990", "05/17/1990"},
               {"01/01/1990", "05/17/1989"}};
  SolarReturnFixture f(7);
  f.load();
  read_fundamental_args(f.state.ephemeris.args);
  const ChartRecord& radix = f.state.chart.record(kChartRadix);
  for (const auto& c : cases) {
    approx_return_date_chart(f.state.ephemeris, f.state.chart, f.solar, kChartRadix,
                             event_day_number(c.event), c.event);
    const double current = f.solar.returns[0].approx;
    // The natal Sun comes back within half a day of the birthday over forty years.
    EXPECT_NEAR(current, event_day_number(c.birthday), 1.0) << c.event;
    EXPECT_EQ(f.solar.returns[1].approx, 2 * (radix.jd0 + radix.etfrac) - current)
        << c.event << ": the mirror";
  }
}

struct SelectorCase {
  double selector;
  std::vector<int> returns;  // the returns computed
};

TEST(SolarReturns, EachSelectorFindsItsReturnsOnTheTarget) {
  const SelectorCase cases[] = {{7, {0, 1}}, {8, {2, 3}}, {9, {0, 1, 2, 3}}};
  for (const SelectorCase& c : cases) {
    SolarReturnFixture f(c.selector);
    f.load();
    f.add_event(1, "06/15/1990", "Wedding");
    f.work(1);
    for (int r = 0; r < kReturnCount; ++r) {
      const SolarReturn& ret = f.solar.returns[static_cast<size_t>(r)];
      const bool computed = std::find(c.returns.begin(), c.returns.end(), r) != c.returns.end();
      SCOPED_TRACE("selector " + std::to_string(c.selector) + ", return " + std::to_string(r));
      if (!computed) {
        EXPECT_EQ(ret.exact, 0);
        EXPECT_EQ(f.solar.positions[static_cast<size_t>(r)][1].lon, 0);
        continue;
      }
      const int k = r / 2;
      const double target = f.state.chart.positions.LON(k, kPointSun) + ret.precession;
      const ReturnPoint& sun = f.solar.positions[static_cast<size_t>(r)][kPointSun];
      EXPECT_LT(std::fabs(turn_difference(sun.lon, target)), 2e-6) << "the return chart's Sun";
      EXPECT_GE(ret.steps, kSolarMinSteps);
      EXPECT_LT(ret.steps, kReturnMaxSteps);
      EXPECT_NEAR(sun.travel, 0.96, 0.03) << "degrees a day";
      const ChartRecord& chart = f.state.chart.record(return_chart(r));
      EXPECT_NEAR(chart.jd0 + chart.etfrac, ret.exact, 1e-9);
      EXPECT_EQ(chart.delta_t, 0);
      EXPECT_EQ(ret.date_text, jd_to_date_string(INT(ret.exact + 0.5), DateFill::Blanks));
      EXPECT_EQ(f.solar.positions[static_cast<size_t>(r)][kPointNode].travel, -0.05000000074505806);
      // About 50.3" a year: forty years after the birth, forty before it.
      EXPECT_NEAR(ret.precession, r % 2 == kCurrent ? 0.5626 : -0.5626, 0.003);
      EXPECT_EQ(ret.precession_text.substr(0, 12), "PRECESSION :");
      const double days = f.solar.directions.diff_days[static_cast<size_t>(r)];
      if (r % 2 == kCurrent) {
        EXPECT_GE(days, 0);
        EXPECT_LT(days, 366);
      } else {
        EXPECT_NEAR(days, -f.solar.directions.diff_days[static_cast<size_t>(r - 1)], 0.5)
            << "the mirror";
      }
    }
  }
}

// Returns near the birth meet the tolerance within the steps; the instants they give are kept
// to the last bit.
TEST(SolarReturns, NearbyInstantsBitForBit) {
  SolarReturnFixture f(9);
  f.load();
  f.add_event(1, "06/15/1990", "Wedding");
  f.work(1);
  const double exact[kReturnCount] = {0x1.2ad4eaeb378adp+21, 0x1.2743c6d46b083p+21,
                                      0x1.2acc1f08c3759p+21, 0x1.273afb19f2104p+21};
  for (int r = 0; r < kReturnCount; ++r)
    EXPECT_EQ(f.solar.returns[static_cast<size_t>(r)].exact, exact[r]) << r;
}

// Events centuries from birth: the approximate date misses the return by 10 to 15 days, beyond
// the bracket of 4 days about it, and the search brackets again next to its estimate; every
// return stands on its target, the current one in the year before the event.
TEST(SolarReturns, EventsCenturiesAwayFindTheirReturns) {
  for (const char* event : {"03/01/1600", "03/01/2700"}) {
    SolarReturnFixture f(7);
    f.load({"01/01/1990", "12h00m00s"});
    f.add_event(1, event, "Far");
    f.work(1);
    for (int r : {0, 1}) {
      const SolarReturn& ret = f.solar.returns[static_cast<size_t>(r)];
      const std::string label = std::string(event) + ", return " + std::to_string(r);
      EXPECT_TRUE(ret.met) << label;
      EXPECT_GT(std::fabs(ret.exact - ret.approx), 9) << label << ": the case meant";
      const double target = f.state.chart.positions.LON(kChartRadix, kPointSun) + ret.precession;
      EXPECT_LT(std::fabs(turn_difference(f.solar.positions[static_cast<size_t>(r)][kPointSun].lon,
                                          target)),
                2e-6)
          << label;
    }
    const double days = f.solar.directions.diff_days[0];
    EXPECT_GE(days, 0) << event;
    EXPECT_LT(days, 366) << event;
  }
}

// The times the Sun comes up to `target` between a and b, sampled every day: a difference going
// from below 0 to 0 or above.
int sun_crossings_between(double a, double b, double target) {
  Ephemeris eph;
  read_fundamental_args(eph.args);
  const auto f = [&](double x) { return wrapped_difference(sun_longitude_at_jd(eph, x), target); };
  int n = 0;
  double before = f(a);
  for (double x = a + 1; x <= b; x += 1) {
    const double d = f(x);
    if (before < 0 && d >= 0) ++n;
    before = d;
  }
  return n;
}

// Events 550 to 1010 years from birth whose searches run out of their first steps and meet the
// crossing next to the approximate date: in the far future it can lie after the event (the
// approximate date misses the return by 11 to 17 days), before the calendar reform a year early
// (the birthday of the event's year falls after the event by the calendar, not by the Sun). The
// current return is then the last at or before the event's day, with the approximate date and
// the precession of its year; the prenatal return mirrors it. The last case keeps its returns,
// to the last bit.
TEST(SolarReturns, FarCurrentReturnsKeepTheirRule) {
  const struct {
    const char* what;
    Birth birth;
    const char* event;
    bool moved;
    double exact[2] = {0, 0};  // the instants kept, where none moves
  } cases[] = {
      {"after the event, 2534", {"10/05/1987", "04h50m00s"}, "10/10/2534", true},
      {"after the event, 2994", {"07/01/1983", "00h33m00s"}, "07/12/2994", true},
      {"a year early, 1123", {"08/22/1982", "02h20m00s"}, "08/13/1123", true},
      {"a year early, 1515", {"02/07/1924", "21h27m00s"}, "01/26/1515", true},
      {"kept, 2552",
       {"12/04/1965", "13h12m00s"},
       "01/25/2552",
       false,
       {0x1.43de9a98745b7p+21, 0x1.0f9d16499ad66p+21}},
  };
  for (const auto& c : cases) {
    SolarReturnFixture f(7);
    f.load(c.birth);
    f.add_event(1, c.event, "Far");
    f.work(1);
    const ChartRecord& natal = f.state.chart.record(kChartRadix);
    const double natal_sun = f.state.chart.positions.LON(kChartRadix, kPointSun);
    const double event_end = event_day_number(c.event) + 0.5;
    for (int r : {0, 1}) {
      const SolarReturn& ret = f.solar.returns[static_cast<size_t>(r)];
      const std::string label = std::string(c.what) + ", return " + std::to_string(r);
      const double target = natal_sun + ret.precession;
      EXPECT_TRUE(ret.met) << label;
      EXPECT_LT(std::fabs(turn_difference(f.solar.positions[static_cast<size_t>(r)][kPointSun].lon,
                                          target)),
                2e-6)
          << label;
      // The approximate date of the return's own year and its precession.
      EXPECT_LT(std::fabs(ret.exact - ret.approx), 30) << label;
      EXPECT_EQ(ret.precession, sidereal_correction(natal.jd0, ret.approx)) << label;
      if (c.moved && r == 0) {
        EXPECT_GT(ret.steps, kReturnMaxSteps) << label << ": the case meant";
      }
      if (!c.moved) {
        EXPECT_EQ(ret.exact, c.exact[r]) << label;
      }
    }
    const SolarReturn& current = f.solar.returns[0];
    const double target = natal_sun + current.precession;
    EXPECT_LE(current.exact, event_end) << c.what;
    EXPECT_EQ(sun_crossings_between(current.exact + 1, event_end, target), 0) << c.what;
    const double days = f.solar.directions.diff_days[0];
    EXPECT_GE(days, 0) << c.what;
    EXPECT_LT(days, 366) << c.what;
    EXPECT_EQ(f.solar.returns[1].approx, 2 * (natal.jd0 + natal.etfrac) - current.approx)
        << c.what << ": the mirror";
    EXPECT_NEAR(f.solar.directions.diff_days[1], -days, 0.1) << c.what << ": the mirror";
  }
}

// A natal Sun a little before 0 degrees: the target of the current return lies beyond 360 and
// the search still closes in on the crossing.
TEST(SolarReturns, TargetAcrossZeroAries) {
  SolarReturnFixture f(7);
  f.load({"03/20/2000", "05h00m00s"});
  const double natal = f.state.chart.positions.LON(kChartRadix, kPointSun);
  ASSERT_GT(natal, 359.8);
  f.add_event(1, "06/01/2040", "Move");
  f.work(1);
  for (int r : {0, 1}) {
    const SolarReturn& ret = f.solar.returns[static_cast<size_t>(r)];
    EXPECT_LT(ret.steps, kReturnMaxSteps) << r;
    EXPECT_LT(std::fabs(turn_difference(f.solar.positions[static_cast<size_t>(r)][1].lon,
                                        natal + ret.precession)),
              2e-6)
        << r;
  }
  EXPECT_GT(natal + f.solar.returns[0].precession, 360) << "the case meant";
  EXPECT_NEAR(f.solar.returns[0].exact, event_day_number("03/20/2040"), 1.0)
      << "the birthday of the event's year";
}

// A natal Sun whose current return falls a quarter second before midnight: the return chart
// keeps its instant, its date and time are shown as 0h of the next day.
TEST(SolarReturns, ReturnRoundedUpToMidnightIsDatedTheNextDay) {
  SolarReturnFixture f(7);
  f.state.menu.positions_stored = 1;
  std::string planets;
  for (int i = 1; i <= kBodyCount; ++i) {
    const double lon = i == kPointSun ? 56.24008 : 10.0 * i;
    planets += pc::LineBuilder().number(lon).zone().number(0).str() + "\r\n";
  }
  f.t.drive.write("PL_RADIX.SEQ", planets);
  f.load();
  f.add_event(1, "06/15/1990", "Wedding");
  f.work(1);
  const ChartRecord& c = f.state.chart.record(kFirstReturnChart);
  EXPECT_GT(c.ut, 24 - 0.5 / 3600) << "the case meant";
  EXPECT_EQ(c.time, "00h00m00s");
  EXPECT_EQ(f.solar.returns[0].date_text, " 5/18/1990");
}

// The search block of each natal chart on its rows, with "O.K." over the counters, and the
// heading and body names of the planets of the return charts.
TEST(SolarReturns, SearchAndPlanetScreens) {
  SolarReturnFixture f(9);
  f.load();
  f.add_event(1, "06/15/1990", "Wedding");
  f.solar.n = 1;
  read_fundamental_args(f.state.ephemeris.args);
  for (int k : {0, 1})
    approx_return_date_chart(f.state.ephemeris, f.state.chart, f.solar, k, f.solar.events.day[1],
                             "06/15/1990");
  f.screen().clear();
  solar_return_exact(f.screen(), f.state, f.solar, kChartEpoch);
  EXPECT_EQ(f.screen().text_at(15, 11, 12), "PRECESSION :");
  EXPECT_EQ(f.screen().text_at(15, 38, 12), "EPOCH SUN : ");
  EXPECT_EQ(f.screen().text_at(16, 11, 13), std::string(12, '\xcd') + " ");
  EXPECT_EQ(f.screen().text_at(16, 38, 12), std::string(11, '\xcd') + " ");
  EXPECT_EQ(f.screen().text_at(17, 17, 6), "curr.:");
  EXPECT_EQ(f.screen().text_at(18, 17, 6), "pren.:");
  EXPECT_EQ(f.screen().text_at(17, 40, 10), "L + Pr. : ");
  EXPECT_EQ(f.screen().text_at(18, 40, 10), "L - Pr. : ") << "the prenatal precession is negative";
  EXPECT_EQ(f.screen().text_at(17, 65, 4), "O.K.");
  EXPECT_EQ(f.screen().text_at(18, 65, 4), "O.K.");
  EXPECT_EQ(trimmed(f.row(10)), "") << "the radix block was not drawn";

  event_progress_header(f.screen(), f.solar, 1);
  EXPECT_EQ(f.solar.heading.long_heading, " 1.EVENT [ 06/15/1990] : Wedding");
  EXPECT_EQ(f.solar.heading.short_heading, " 1.EVENT : Wedding");
  EXPECT_EQ(f.solar.heading.date_line, "EVENT DATE : 06/15/1990");
  EXPECT_EQ(f.screen().text_at(3, 9, 65),
            " WORKING PRECESSION   1.EVENT [ 06/15/1990] : Wedding" + std::string(12, ' '));
  EXPECT_EQ(f.screen().cell(3, 73).attr, pc::make_attr(14, 1));
  EXPECT_EQ(f.screen().text_at(6, 33, 13), " PLEASE WAIT ");
  EXPECT_EQ(f.screen().cell(6, 33).attr, pc::make_attr(14, 4));
  solar_return_exact(f.screen(), f.state, f.solar, kChartRadix);
  return_chart_frames(f.state, f.solar);
  f.screen().clear();
  working_planets_returns(f.screen(), f.state, f.solar);
  EXPECT_EQ(f.screen().text_at(3, 9, 65),
            " WORKING PLANETS    1.EVENT [ 06/15/1990] : Wedding" + std::string(14, ' '));
  EXPECT_EQ(f.screen().cell(3, 73).attr, pc::make_attr(14, 1));
  const int label_columns[] = {16, 29, 42, 55};
  for (int r = 0; r < kReturnCount; ++r) {
    const int col = label_columns[r];
    EXPECT_EQ(f.screen().text_at(5, col, 10), kSolarReturnLabels[static_cast<size_t>(r)]);
    EXPECT_EQ(f.screen().text_at(7, col + 1, 3), "SUN") << r;
    EXPECT_EQ(f.screen().text_at(7, col + 6, 3), "SUN") << r;
    EXPECT_EQ(f.screen().text_at(16, col + 6, 3), "PLU") << r;
  }
}

// The return charts stand at the radix place: the epoch's returns too take the radix's
// geographic longitude for their RAMC.
TEST(SolarReturns, EpochReturnsAtTheRadixPlace) {
  SolarReturnFixture f(9);
  f.load();
  f.add_event(1, "06/15/1990", "Wedding");
  f.work(1);
  ChartState& chart = f.state.chart;
  const double at_radix = chart.record(6).ramc;
  chart.K = 6;
  FrameForm epoch_place = kReturnFrame;
  epoch_place.place_chart = kChartEpoch;
  chart_frame(chart, f.state.names, epoch_place);
  EXPECT_NEAR(turn_difference(at_radix, chart.record(6).ramc),
              chart.record(kChartEpoch).longitude - chart.record(kChartRadix).longitude, 1e-9);
  EXPECT_NE(chart.record(kChartEpoch).longitude, chart.record(kChartRadix).longitude);
}

}  // namespace
}  // namespace kiro::solar_return
