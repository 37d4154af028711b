// The solar directions: the directed longitudes PRO and RE, the aspect search of one pass with
// its hits and lines, the passes of each selector, and the search of an event on the screen,
// on paper, once per run and up to the capacity of the hit list.
#include "programs/solar_return/solar_directions.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/angles.h"
#include "platform/failure.h"
#include "programs/solar_return/aspect_listing.h"
#include "radix_epoch/orb_text.h"
#include "tests/solar_return/solar_fixture.h"

namespace kiro::solar_return {

using namespace radix_epoch;
using namespace results;

namespace {

using testing::SolarReturnFixture;
using testing::trimmed;

const std::string kDeg(1, kDegreeSign);

// A return of natal chart 0 whose point p stands at `lon` with daily motion `travel`, Y years
// from its event.
struct DirectionCase {
  const char* what;
  int r;
  int p;
  double lon, travel, years;
  double pro, re;
};

TEST(SolarDirectionsPositions, MovedByTheirDailyMotionTimesTheYears) {
  const DirectionCase cases[] = {
      {"prenatal Sun near 0", 1, kPointSun, 0.2, 1, -0.5, 359.7, 0.7},
      {"current Moon past 360", 0, kPointMoon, 355, 13, 0.9, 366.7, 343.3},
      {"the node by its 0.05 backwards", 0, kPointNode, 100, -0.05000000074505806, 0.9, 100.045,
       99.955},
      {"a retrograde planet by its speed", 1, 7, 50, -0.1, 0.5, 50.05, 49.95},
  };
  for (const DirectionCase& c : cases) {
    SolarReturnFixture f(7);
    ChartRecord& radix = f.state.chart.record(kChartRadix);
    radix.jd0 = 2433418.5;
    radix.ut = 14.5;
    f.add_event(1, "06/15/1990", "Wedding");
    f.solar.n = 1;
    const double event = f.solar.events.day[1];
    const double mirrored = 2 * birth_instant(radix) - event;
    // The return lies Y years before its event (before the mirrored event for a prenatal one).
    f.solar.returns[static_cast<size_t>(c.r)].exact =
        (c.r == 0 ? event : mirrored) - c.years * kDaysPerSolarYear;
    f.solar.positions[static_cast<size_t>(c.r)][static_cast<size_t>(c.p)] = {c.lon, 0, c.travel};
    solar_directions_positions(f.state, f.solar);
    EXPECT_NEAR(f.solar.directions.years[static_cast<size_t>(c.r)], c.years, 1e-9) << c.what;
    EXPECT_NEAR(f.solar.directions.DIR(c.r, 0, c.p), c.pro, 1e-7) << c.what << ": PRO";
    EXPECT_NEAR(f.solar.directions.DIR(c.r + 2, 0, c.p), c.re, 1e-7) << c.what << ": RE";
    EXPECT_EQ(f.solar.directions.DIR(1 - c.r, 1, c.p), 0) << c.what << ": the epoch takes no part";
  }
}

TEST(FormatFixed2, HundredthsWithThreePlacesBeforeThePoint) {
  const struct {
    double x;
    const char* text;
  } cases[] = {{5.997, "  6.00"}, {0.004, "  0.00"}, {99.996, "100.00"},
               {5.07, "  5.07"},  {45.1, " 45.10"},  {123.45, "123.45"},
               {-5.07, "  5.07"}, {0, "  0.00"},     {1234.5, "1234.50"}};
  for (const auto& c : cases) EXPECT_EQ(format_fixed2(c.x), c.text) << c.x;
}

// One pass with a directed Sun against chosen natal points.
struct PassCase {
  const char* what;
  double natal;                                 // LON of the chart point
  double directed;                              // DIR of the Sun
  int kr;                                       // whose returns are directed
  double orb;                                   // degrees
  int c1, c2;                                   // the chart points
  std::vector<std::pair<double, double>> hits;  // signed angle, value
};

TEST(WorkingAspectsSolar, EveryAspectWithinTheOrbIsAHit) {
  const PassCase cases[] = {
      {"conjunction", 100, 100, 0, 1, 1, 1, {{0, 0}}},
      {"orb reached exactly", 130.5, 100, 0, 0.5, 1, 1, {{30, 30}}},
      {"orb missed", 130.5, 100, 0, 0.49, 1, 1, {}},
      {"two aspects at 37.5", 137.5, 100, 0, 7.5, 1, 1, {{30, 450}, {45, -450}}},
      {"opposition exactly", 280, 100, 0, 1, 1, 1, {{180, 0}}},
      {"181 becomes -179", 281, 100, 0, 1, 1, 1, {{-180, 60}}},
      {"the epoch's returns reverse the sign", 131, 100, 1, 1, 1, 1, {{30, -60}}},
      {"below the directed point", 10, 100, 0, 1, 1, 1, {{-90, 0}}},
      {"the Part of Fortune is not searched", 100, 100, 0, 1, 12, 12, {}},
      {"a directed longitude past 360", 6.7, 366.7, 0, 0.1, 1, 1, {{0, 0}}},
  };
  for (const PassCase& c : cases) {
    SolarReturnFixture f(9);
    f.solar.search = {
        .orb_minutes = c.orb * 60, .orb = c.orb, .m1 = 1, .m2 = 1, .c1 = c.c1, .c2 = c.c2};
    for (int p = 1; p <= kPointLastCusp; ++p) f.state.chart.positions.LON(kChartRadix, p) = c.natal;
    f.solar.directions.DIR(0, c.kr, kPointSun) = c.directed;
    working_aspects_solar(f.screen(), f.state, f.solar, 1, kChartRadix, c.kr, 0);
    const HitList& hits = f.solar.hits.list;
    ASSERT_EQ(hits.counter, static_cast<short>(c.hits.size())) << c.what;
    for (size_t h = 0; h < c.hits.size(); ++h) {
      const AspectHit& hit = hits.at(static_cast<int>(h + 1));
      EXPECT_NEAR(hit.value, c.hits[h].second, 1e-9) << c.what;
      ASSERT_EQ(hit.line.size(), 67u) << c.what;
      // The angle's text right-aligned in four characters.
      std::string angle = pc::number_text(c.hits[h].first);
      angle.insert(0, 4 - angle.size(), ' ');
      EXPECT_EQ(hit.line.substr(50, 4), angle) << c.what;
      EXPECT_EQ(hit.line.substr(54, 4), kDeg + "   ") << c.what;
      EXPECT_EQ(hit.line[58], c.hits[h].second > 0 ? '-' : ' ') << c.what;
      EXPECT_EQ(hit.mover, "SUN");
    }
  }
}

TEST(WorkingAspectsSolar, LineAndProgressOfAPass) {
  SolarReturnFixture f(9);
  f.solar.search = {.orb_minutes = 90, .orb = 1.5, .m1 = 2, .m2 = 2, .c1 = 1, .c2 = 18};
  f.state.chart.positions.LON(kChartEpoch, kPointMC) = 221.25;
  f.state.chart.positions.LON(kChartEpoch, 18) = 99.5;
  f.solar.directions.DIR(3, kChartRadix, kPointMoon) = 100.5;
  working_aspects_solar(f.screen(), f.state, f.solar, 5, kChartEpoch, kChartRadix, 3);
  // The Moon's aspects to the MC (120.75: the trine) and to the 3rd cusp (-1: the
  // conjunction); the other chart points at 0 stand 100.5 from it.
  ASSERT_EQ(f.solar.hits.list.counter, 2);
  EXPECT_EQ(f.solar.hits.list.at(1).line, " 100" + kDeg + "30.0'/ 221" + kDeg +
                                              "15.0'  MON/MC     RE-pren.R / E    120" + kDeg +
                                              "   - 45.00' ");
  EXPECT_EQ(f.solar.hits.list.at(2).line, " 100" + kDeg + "30.0'/  99" + kDeg +
                                              "30.0'  MON/ 3     RE-pren.R / E      0" + kDeg +
                                              "     60.00' ")
      << "the angle 0 right-aligned as the others";
  EXPECT_EQ(f.solar.hits.list.at(2).fixed, " 3 ");
  EXPECT_EQ(trimmed(f.row(11)), std::string(15, ' ') + "WORKING ASPECTS   RE-pren.R/E   2");
  EXPECT_TRUE(f.screen().cursor_visible());
}

TEST(SolarAspectSearchDriver, FourPassesForOneChartSixteenForBoth) {
  for (double selector : {7.0, 8.0, 9.0}) {
    SolarReturnFixture f(selector);
    f.solar.n = 3;
    f.solar.search = {.orb_minutes = 60, .orb = 1, .m1 = 1, .m2 = 11, .c1 = 1, .c2 = 11};
    solar_aspect_search_driver(f.screen(), f.state, f.solar);
    const std::string letter = selector == 8 ? "E" : "R";
    SCOPED_TRACE(selector);
    EXPECT_EQ(f.screen().text_at(4, 34, 13), " PLEASE WAIT ");
    EXPECT_EQ(f.screen().text_at(7, 6, 9), " 3.EVENT:");
    EXPECT_EQ(f.screen().text_at(7, 16, 30),
              "WORKING ASPECTS  PRO-curr." + letter + "/" + letter + " ");
    EXPECT_EQ(f.screen().text_at(10, 16, 29), "WORKING ASPECTS   RE-pren." + letter + "/" + letter);
    if (selector == 9) {
      EXPECT_EQ(f.screen().text_at(11, 16, 29), "WORKING ASPECTS  PRO-curr.E/R");
      EXPECT_EQ(f.screen().text_at(15, 16, 29), "WORKING ASPECTS  PRO-curr.R/E");
      EXPECT_EQ(f.screen().text_at(22, 16, 29), "WORKING ASPECTS   RE-pren.E/E");
    } else {
      EXPECT_EQ(trimmed(f.row(11)), "");
    }
    // Every natal point and every directed point at 0: the first pass finds 121 conjunctions,
    // of which the list takes 120; the later passes find it full.
    EXPECT_EQ(f.solar.hits.count[3], kHitCapacity);
    EXPECT_EQ(f.screen().text_at(7, 47, 4), "120 ");
  }
}

// The search of an event: asked once, listed once; the printer form prints without a viewer.
TEST(SolarDirectionsSearch, OncePerEventOnTheScreenOrOnPaper) {
  SolarReturnFixture f(7, "90\nxS\n");
  f.load();
  f.add_event(1, "06/15/1990", "Wedding");
  f.solar.search.m1 = 1;
  f.solar.search.m2 = 11;
  f.solar.search.c1 = 1;
  f.solar.search.c2 = 11;
  f.work(1);
  solar_directions_search(f.t.machine, f.state, f.solar);
  EXPECT_EQ(f.solar.search.orb, 1.5);
  EXPECT_EQ(f.solar.search.print_mode, prompts::Output::Screen);
  EXPECT_EQ(f.solar.events.aspects_listed[1], 1);
  const int n = f.solar.hits.count[1];
  ASSERT_GT(n, 0);
  EXPECT_EQ(listed_hit_count(f.solar, 1), n);
  for (int k = 2; k <= n; ++k)
    EXPECT_LE(f.solar.hits.list.at(k - 1).value, f.solar.hits.list.at(k).value) << "sorted";
  EXPECT_EQ(f.solar.listing.title, "SOLAR DIRECTIONS");
  EXPECT_EQ(f.solar.listing.text[1], f.state.chart.record(0).ramc_display);
  EXPECT_EQ(trimmed(f.row(7)).substr(0, 25), "         SOLAR '    RADIX");
  EXPECT_EQ(f.row(9).substr(6, 67), f.solar.hits.list.listed_line(1));

  // Again for the same event: nothing is asked or searched (no keys are left).
  f.solar.hits.list.at(1).line = "kept";
  solar_directions_search(f.t.machine, f.state, f.solar);
  EXPECT_EQ(f.solar.hits.list.at(1).line, "kept");

  // Event 2 in print mode: searched and printed, no viewer.
  f.solar.search.print_mode = prompts::Output::Printer;
  f.add_event(2, "06/15/1991", "Move");
  f.work(2);
  solar_directions_search(f.t.machine, f.state, f.solar);
  EXPECT_EQ(listed_hit_count(f.solar, 1), 0) << "the list holds event 2 now";
  const int n2 = f.solar.hits.count[2];
  const auto paper = f.printed();
  ASSERT_EQ(paper.size(), 7u + n2 + 3);
  EXPECT_EQ(paper[0].substr(0, 49),
            "     2.EVENT : Move" + std::string(14, ' ') + "SOLAR DIRECTIONS");
  EXPECT_EQ(paper[5], "         SOLAR '    RADIX    ASPECTS                     ASP       ORB");
  EXPECT_EQ(trimmed(f.row(6)).substr(33), " PLEASE WAIT");
}

}  // namespace
}  // namespace kiro::solar_return
