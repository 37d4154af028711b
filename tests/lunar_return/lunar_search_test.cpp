// The search of the current and the prenatal sidereal lunar return: where each lands in the
// lunar month, its sidereal correction, the return charts' instants, and the screen it writes.
#include "programs/lunar_return/lunar_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/return_search.h"
#include "tests/lunar_return/fixture.h"

namespace kiro::lunar_return {

using namespace prompts;

namespace {

using testing::angle_between;
using testing::Dates;
using testing::LunarReturnFixture;

constexpr double kSiderealMonth = 27.3217;    // days
constexpr double kPrecessionPerYear = 50.26;  // arc seconds

// Each case puts the natal Moon relative to the Moon at the event; every case checks that both
// searches converge on the target, in the right lunar month, with the correction of the years
// between birth and the return.
TEST(LunarReturnSearch, WhereTheReturnsLand) {
  struct Case {
    const char* what;
    Dates dates;
    // The natal Moon: the Moon at the event less `moon_past` degrees (in one turn), or, with
    // `natal_moon` set, that longitude itself.
    double moon_past;
    double natal_moon;
    // Where the current return falls from the event, days.
    double current_from, current_to;
  };
  const Dates before_birth{.birth_date = "03/10/1985", .event_date = "03/10/1960"};
  const Case cases[] = {
      {"the event well inside the month", {}, 100, NAN, -9, -6.5},
      // d0 = 0: half a day back for x1, and the crossing at the event is the one bracketed,
      // reached once the Moon has moved over the correction.
      {"the event exactly at a return", {}, 0, NAN, 0, 0.1},
      // Past the natal Moon but not yet the advanced target: slightly after the event.
      {"the Moon between natal Moon and target", {}, 0.15, NAN, 0, 0.1},
      // About 27 days on: the bracket steps back some 32 days, then forward, so it holds the
      // last return before the event and not the one just after it.
      {"27 days after the last return", {}, 355, NAN, -27.4, -26},
      // The corrections are about +0.357 (current) and -0.346 degree (prenatal).
      {"the current target just below 360", {}, NAN, 359.63, -kSiderealMonth, 0.1},
      {"the current target just past 360", {}, NAN, 359.66, -kSiderealMonth, 0.1},
      {"the prenatal target just below 0", {}, NAN, 0.34, -kSiderealMonth, 0.1},
      {"the prenatal target just above 0", {}, NAN, 0.35, -kSiderealMonth, 0.1},
      {"a natal Moon just above 0", {}, NAN, 0.02, -kSiderealMonth, 0.1},
      {"a natal Moon at 359.99", {}, NAN, 359.99, -kSiderealMonth, 0.1},
      {"an event before birth", before_birth, 100, NAN, -9, -6.5},
  };
  for (const Case& c : cases) {
    LunarReturnFixture f;
    f.load(c.dates);
    const double E = f.event_instant();
    const double B = f.birth_instant();
    const double P = 2 * B - E;
    const double N = std::isnan(c.natal_moon)
                         ? fn_norm_deg(LunarReturnFixture::moon_at(E) - c.moon_past)
                         : c.natal_moon;
    f.state.chart.positions.LON(0, kPointMoon) = N;
    read_fundamental_args(f.state.ephemeris.args);
    lunar_return_search(f.screen(), f.state, f.lunar.returns, f.event_jd0());

    for (int i = kCurrentReturn; i <= kPrenatalReturn; ++i) {
      const LunarReturnRecord& r = f.lunar.returns[static_cast<size_t>(i)];
      const std::string label = std::string(c.what) + (i == 0 ? ", current" : ", prenatal");
      EXPECT_LT(r.steps, kReturnMaxSteps) << label;
      EXPECT_EQ(f.screen().text_at(20 + i, 65, 4), "O.K.") << label;
      EXPECT_NEAR(angle_between(LunarReturnFixture::moon_at(r.found), N + r.correction), 0, 1e-5)
          << label;
      // The correction of the years from birth to the return, positive after birth; the two
      // nutation terms at either instant move it by up to 37 arc seconds.
      const double years = (r.found - B) / 365.25;
      EXPECT_NEAR(r.correction * 3600, years * kPrecessionPerYear, 37) << label;
      // The return chart stands at the instant found.
      const ChartRecord& chart = f.state.chart.record(kChartEvent + i);
      EXPECT_NEAR(chart.jd0 + chart.etfrac, r.found, 1e-9) << label;
      EXPECT_EQ(chart.jd0, INT(r.found + 0.5) - 0.5) << label;
      EXPECT_EQ(r.date_text, jd_to_date_string(r.found)) << label;
    }
    const LunarReturnRecord& current = f.lunar.returns[kCurrentReturn];
    const LunarReturnRecord& prenatal = f.lunar.returns[kPrenatalReturn];
    EXPECT_EQ(current.start, E) << c.what;
    EXPECT_EQ(prenatal.start, P) << c.what;
    EXPECT_GT(current.found - E, c.current_from) << c.what;
    EXPECT_LT(current.found - E, c.current_to) << c.what;
    // The prenatal return is the first after the mirrored date (or a moment before it, when
    // the Moon there has just passed the target).
    EXPECT_GT(prenatal.found - P, -0.1) << c.what;
    EXPECT_LT(prenatal.found - P, kSiderealMonth) << c.what;
  }
}

// Returns near the birth meet the tolerance within the steps; the instants they give are kept
// to the last bit.
TEST(LunarReturnSearch, NearbyInstantsBitForBit) {
  const struct {
    double natal_moon;
    double current, prenatal;
  } cases[] = {{219.0295, 0x1.2bb6e227994ap+21, 0x1.297c917dfb966p+21},
               {359.63, 0x1.2bb6642aaaee5p+21, 0x1.297ce210fee8p+21},
               {0.34, 0x1.2bb664a2992acp+21, 0x1.297ce27efba8ap+21}};
  for (const auto& c : cases) {
    LunarReturnFixture f;
    f.load();
    f.state.chart.positions.LON(0, kPointMoon) = c.natal_moon;
    read_fundamental_args(f.state.ephemeris.args);
    lunar_return_search(f.screen(), f.state, f.lunar.returns, f.event_jd0());
    EXPECT_EQ(f.lunar.returns[kCurrentReturn].found, c.current) << c.natal_moon;
    EXPECT_EQ(f.lunar.returns[kPrenatalReturn].found, c.prenatal) << c.natal_moon;
  }
}

// Events some 500 years from birth: the corrections of 7 to 13 degrees take the targets beyond
// the bracket about the natal Moon, and the search brackets again next to its estimate; both
// returns stand on their targets, in the lunar month of the event and the first after the
// mirrored date.
TEST(LunarReturnSearch, EventsCenturiesAwayFindTheirReturns) {
  for (const char* event : {"07/18/1033", "03/26/2533"}) {
    LunarReturnFixture f({}, 7, 0);
    f.load({.birth_date = "01/01/1990", .birth_time = "12h00m00s", .event_date = event});
    load_or_compute_planets(f.machine(), f.state);
    const double N = f.state.chart.positions.LON(0, kPointMoon);
    read_fundamental_args(f.state.ephemeris.args);
    lunar_return_search(f.screen(), f.state, f.lunar.returns, f.event_jd0());
    for (int i = kCurrentReturn; i <= kPrenatalReturn; ++i) {
      const LunarReturnRecord& r = f.lunar.returns[static_cast<size_t>(i)];
      const std::string label = std::string(event) + (i == 0 ? ", current" : ", prenatal");
      EXPECT_GT(std::fabs(r.correction), 7) << label;
      EXPECT_TRUE(r.met) << label;
      EXPECT_EQ(f.screen().text_at(20 + i, 65, 4), "O.K.") << label;
      EXPECT_NEAR(angle_between(LunarReturnFixture::moon_at(r.found), N + r.correction), 0, 1e-5)
          << label;
      // Days back from the event to the current return, on from the mirrored date to the
      // prenatal one: within a month, or a day beyond it by the Moon's way over the correction.
      const double days = (r.found - r.start) * (2 * i - 1);
      EXPECT_GT(days, -1.1) << label;
      EXPECT_LT(days, kSiderealMonth + 1.1) << label;
    }
  }
}

// The times the Moon comes up to `target` between a and b, sampled every quarter of a day (it
// moves 3 to 4 degrees in that time): a difference going from below 0 to 0 or above.
int crossings_between(double a, double b, double target) {
  int n = 0;
  double before = wrapped_difference(LunarReturnFixture::moon_at(a), target);
  for (double x = a + 0.25; x <= b; x += 0.25) {
    const double f = wrapped_difference(LunarReturnFixture::moon_at(x), target);
    if (before < 0 && f >= 0) ++n;
    before = f;
  }
  return n;
}

// The instant next to `near` at which the Moon passes `longitude`.
double passage_of(double longitude, double near) {
  double x = near;
  for (int n = 0; n < 20; ++n) x -= angle_between(LunarReturnFixture::moon_at(x), longitude) / 13;
  return x;
}

// Events some 700 to 1100 years after birth at which the Moon had passed the natal Moon but not
// the target advanced by 10 to 15 degrees (current), or at whose mirrored date it had passed the
// target taken back but not the natal Moon (prenatal). The searches run out of their first 16
// steps and meet the crossing next to the bracket, a day after the event or half a day before
// the mirrored date: it is the return of the lunar month in which the Moon last passed the natal
// Moon at or before the event, or first reaches it at or after the mirrored date, and it stands.
// Every instant is the one found before returns kept a rule, to the last bit.
TEST(LunarReturnSearch, FarReturnsKeepTheirRule) {
  const struct {
    const char* what;
    Dates dates;
    double natal_moon;
    int across;  // the return found on the other side of its start, or -1
    double current, prenatal;
  } cases[] = {
      {"current after the event, 2985",
       {"11/05/1997", "15h51m00s", "09/18/2985", "23h21m00s"},
       341.7081,
       kCurrentReturn,
       0x1.57359c9201bbdp+21,
       0x1.fe3e073fa72cdp+20},
      {"current after the event, 2664",
       {"06/05/1930", "17h24m00s", "03/11/2664", "09h48m00s"},
       255.1020,
       kCurrentReturn,
       0x1.48dfc554faefbp+21,
       0x1.0771dfa4817d4p+21},
      {"prenatal before the mirrored date, 2972",
       {"11/27/1901", "23h41m00s", "06/16/2972", "05h00m00s"},
       289.4307,
       kPrenatalReturn,
       0x1.569d8a580e551p+21,
       0x1.ee5009176ded5p+20},
      {"prenatal before the mirrored date, target across 0",
       {"03/04/1999", "04h51m00s", "08/20/2782", "02h17m00s"},
       353.1308,
       kPrenatalReturn,
       0x1.4e27905f855abp+21,
       0x1.084afa472bbcep+21},
      {"both on their side, an event before birth",
       {"03/14/1990", "18h33m00s", "12/23/1087", "11h39m00s"},
       228.5375,
       -1,
       0x1.02993f01bb135p+21,
       0x1.530cab0b9d3ep+21},
  };
  for (const auto& c : cases) {
    LunarReturnFixture f;
    f.load(c.dates);
    f.state.chart.positions.LON(0, kPointMoon) = c.natal_moon;
    read_fundamental_args(f.state.ephemeris.args);
    lunar_return_search(f.screen(), f.state, f.lunar.returns, f.event_jd0());
    for (int i = kCurrentReturn; i <= kPrenatalReturn; ++i) {
      const LunarReturnRecord& r = f.lunar.returns[static_cast<size_t>(i)];
      const std::string label = std::string(c.what) + (i == 0 ? ", current" : ", prenatal");
      const double target = c.natal_moon + r.correction;
      EXPECT_TRUE(r.met) << label;
      EXPECT_EQ(f.screen().text_at(20 + i, 65, 4), "O.K.") << label;
      EXPECT_NEAR(angle_between(LunarReturnFixture::moon_at(r.found), target), 0, 1e-5) << label;
      // The rule: the Moon passes the natal Moon, the correction before the return, on the
      // start's side, and not again between that passage and the start.
      const double passage = passage_of(c.natal_moon, r.found - r.correction / 13);
      if (i == kCurrentReturn) {
        EXPECT_LE(passage, r.start) << label;
        EXPECT_EQ(crossings_between(passage + 0.25, r.start, c.natal_moon), 0) << label;
      } else {
        EXPECT_GE(passage, r.start) << label;
        EXPECT_EQ(crossings_between(r.start, passage - 0.25, c.natal_moon), 0) << label;
      }
      if (i == c.across) {
        EXPECT_GT(r.steps, kReturnMaxSteps) << label << ": the case meant";
        EXPECT_GT((r.found - r.start) * (1 - 2 * i), 0) << label << ": the case meant";
      }
      // The progress line shows the correction and the target of the return found.
      const std::string correction =
          unsigned_text(f.state.chart.angle, r.correction, f.state.names);
      const std::string target_text = unsigned_text(f.state.chart.angle, target, f.state.names);
      EXPECT_EQ(f.screen().text_at(20 + i, 23, static_cast<int>(correction.size())), correction)
          << label;
      EXPECT_EQ(f.screen().text_at(20 + i, 51, static_cast<int>(target_text.size())), target_text)
          << label;
    }
    EXPECT_EQ(f.lunar.returns[kCurrentReturn].found, c.current) << c.what;
    EXPECT_EQ(f.lunar.returns[kPrenatalReturn].found, c.prenatal) << c.what;
  }
}

// The search's own evaluation of the Moon gives the reference values of the common one.
TEST(LunarReturnMoon, ReferenceInstants) {
  const struct {
    double jd, longitude;
  } cases[] = {{2451545.5, 229.305428}, {2451556.29, 0.072016}};
  for (const auto& c : cases) {
    EXPECT_NEAR(LunarReturnFixture::moon_at(c.jd), c.longitude, 5e-7) << "JD " << c.jd;
  }
  // Its samples come from one running cell, not from the day of the solar returns' clock.
  EXPECT_EQ(kLunarReturnMoon.timing.clock, SampleClock::kRunningCell);
}

TEST(LunarReturnSearch, BracketAtAReturn) {
  Ephemeris eph;
  read_fundamental_args(eph.args);
  const double E = 2455266.0;
  const double N = LunarReturnFixture::moon_at(E);
  for (double s : {1.0, -1.0}) {
    const LunarBracket b = lunar_return_bracket(eph, N, E, s);
    // The sign test is strict: d0 stays 0, and x1 lies half a day away from the start.
    EXPECT_EQ(b.d0, 0) << s;
    EXPECT_EQ(b.x1, E - 0.5 * s) << s;
    // The bracket closes on the crossing at the start, within a day of it.
    EXPECT_LT(b.d1 * b.d2, 0) << s;
    EXPECT_NEAR(b.estimate, E, 0.05) << s;
    EXPECT_NEAR(b.x2, E, 1.5) << s;
  }
}

TEST(LunarReturnSearch, DifferenceAcrossZero) {
  const struct {
    double longitude, target, difference;
  } cases[] = {{10, 350, 20}, {350, 10, -20}, {100, 0, 100},
               {220, 0, 220}, {221, 0, -139}, {0.5, 359.5, 1}};
  for (const auto& c : cases) {
    EXPECT_NEAR(wrapped_difference(c.longitude, c.target), c.difference, 1e-12)
        << c.longitude << " from " << c.target;
  }
}

TEST(LunarReturnSearch, ChartTimeOfAFoundInstant) {
  const struct {
    double x;
    double day, ut;
  } cases[] = {{2455260.268, 2455260, 18.432},
               {2455260.5, 2455261, 0},
               {2455260.499999, 2455260, 23.999976}};
  for (const auto& c : cases) {
    const ReturnChartTime t = return_chart_time(c.x);
    EXPECT_EQ(t.day, c.day) << c.x;
    EXPECT_NEAR(t.ut, c.ut, 1e-6) << c.x;
    EXPECT_NEAR(t.jd0, c.day - 0.5, 1e-9) << c.x;
  }
}

// The caption block and the two progress lines below " PLEASE WAIT ".
TEST(LunarReturnSearch, SearchScreen) {
  LunarReturnFixture f;
  f.load();
  f.state.chart.positions.LON(0, kPointMoon) = 219.0295;
  read_fundamental_args(f.state.ephemeris.args);
  lunar_return_search(f.screen(), f.state, f.lunar.returns, f.event_jd0());
  const pc::Screen& s = f.screen();
  EXPECT_EQ(s.row_text(18).substr(10, 13), "PRECESSION : ");
  EXPECT_EQ(s.row_text(18).substr(37, 23),
            "RADIX MOON : 219\xf8"
            "01'46\"");
  EXPECT_EQ(s.row_text(19).substr(10, 12), std::string(12, '\xcd'));
  EXPECT_EQ(s.row_text(19).substr(37, 12), std::string(12, '\xcd'));
  EXPECT_EQ(s.row_text(19).substr(49, 1), " ");
  // The corrections of the two returns, 25 years after and before birth, and their targets.
  EXPECT_EQ(s.row_text(20).substr(16, 16),
            "curr.:  0\xf8"
            "21'26\"");
  EXPECT_EQ(s.row_text(20).substr(40, 20),
            "L + Pr. : 219\xf8"
            "23'12\"");
  EXPECT_EQ(s.row_text(21).substr(16, 16),
            "pren.:  0\xf8"
            "20'44\"");
  EXPECT_EQ(s.row_text(21).substr(40, 20),
            "L - Pr. : 218\xf8"
            "41'02\"");
  EXPECT_LT(f.lunar.returns[kPrenatalReturn].correction, 0);
  EXPECT_EQ(f.lunar.returns[kCurrentReturn].date_text, "03/04/2010");
  EXPECT_EQ(f.lunar.returns[kPrenatalReturn].date_text, "03/16/1960");
  EXPECT_EQ(f.lunar.returns[kCurrentReturn].precession_text,
            "PRECESSION   :  0\xf8"
            "21'26\"");
  EXPECT_EQ(f.state.names.ChartLabels[2], "curr.");
  EXPECT_EQ(f.state.names.ChartLabels[3], "pren.");
  EXPECT_EQ(f.state.ephemeris.moon_only, 1) << "left for the caller to clear";
}

TEST(SearchScreen, CounterAndEnd) {
  testing_support::TestMachine t;
  pc::Screen& s = t.machine.screen();
  const SearchScreenForm form;
  show_search_step(s, form, 0, 7);
  EXPECT_EQ(s.text_at(20, 65, 4), " 7  ");
  show_search_end(s, form, 0, true);
  EXPECT_EQ(s.text_at(20, 65, 4), "O.K.");
  // The tolerance not met, from the second bracket either: the counter stays.
  show_search_step(s, form, 1, 32);
  show_search_end(s, form, 1, false);
  EXPECT_EQ(s.text_at(21, 65, 4), " 32 ");
  // The solar returns' form: their own caption, rule and target column, one block per chart.
  const SearchScreenForm solar{.caption_row = 15,
                               .caption = "PRECESSION :",
                               .body = "SUN : ",
                               .natal_rule_width = 11,
                               .target_column = 40};
  show_search_caption(s, solar, "EPOCH ", "100");
  show_search_progress(s, solar, 1, "pren.", "x", "L - Pr. : ", "y");
  EXPECT_EQ(s.row_text(15).substr(10, 13), "PRECESSION : ");
  EXPECT_EQ(s.row_text(15).substr(37, 15), "EPOCH SUN : 100");
  EXPECT_EQ(s.row_text(16).substr(37, 12), std::string(11, '\xcd') + " ");
  EXPECT_EQ(s.row_text(18).substr(16, 7), "pren.:x");
  EXPECT_EQ(s.row_text(18).substr(39, 11), "L - Pr. : y");
}

}  // namespace
}  // namespace kiro::lunar_return
