/*
 * Checks the aspect search of the two moving charts against the base chart, and the screens that
 * show its hits. The charts are designed so that one pair per moving chart is a hit, which lets
 * the tests compare whole lines. The usual path is the orb question, which also fills the directed
 * rows, then one search per chart into a common hit table, then the sort and the list or its key
 * bar. The searches depend on that first step, as they take both the orb and the moving longitudes
 * from the TransitSearch.
 */
#include "transit_aspects/transit_aspects.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/failure.h"
#include "tests/transits/transit_fixture.h"
#include "transit_aspects/transit_listing.h"

namespace kiro::transits {

using namespace results;
using namespace transit_aspects;

namespace {

// Every base point at 0 and every moving point at 7.5 degrees, as far from an aspect as
// longitudes get; then the base Sun at 10 (conjunct the moving Suns, which is skipped: same
// point) and the base Moon at 101, a square 91 degrees from the moving Suns at 10.
void designed_charts(DeskState& state) {
  // With an orb of 1 degree the remaining pairs miss: the base Moon is 101 - 7.5 = 93.5 from the
  // other moving points, 3.5 off the square, and the base Sun is 10 - 7.5 = 2.5 from them.
  PositionTable& p = state.chart.positions;
  for (int i = 1; i <= kPointLastCusp; ++i) {
    p.LON(kChartRadix, i) = 0;
    p.LON(kChartEvent, i) = p.LON(kChartPrenatal, i) = 7.5;
  }
  p.LON(kChartRadix, kPointSun) = 10;
  p.LON(kChartRadix, kPointMoon) = 101;
  p.LON(kChartEvent, kPointSun) = p.LON(kChartPrenatal, kPointSun) = 10;
  // These labels turn up in the hit lines and in the progress text, as in "curr/R".
  state.names.ChartLabels[kChartEvent] = "curr";
  state.names.ChartLabels[kChartPrenatal] = "pren";
}

const std::string kMark = kDeg + " ";

// A zero orb is refused and asked for again; 60 minutes then give 60 / 60 = 1 degree.
TEST(InputOrbMinutesTransits, AsksAgainForZeroThenFillsTheMovingRows) {
  for (bool moving_rows : {true, false}) {
    TransitFixture f;
    designed_charts(f.state);
    f.keys("0\n60\n");
    input_orb_minutes_transits(f.t.machine, f.state.chart, f.tables.search, moving_rows);
    EXPECT_FALSE(f.keys_left());
    EXPECT_EQ(f.tables.search.orb.degrees, 1);
    EXPECT_EQ(f.at(5, 24, 32), "ORBIS IN MINUTES (') of ARC = 60");
    const DirectedLongitudes& d = f.tables.search.directed;
    // Rows 4 and 7 are the two that charts 2 and 3 fill. Without moving rows they keep their zeros
    // and no wait notice is shown.
    EXPECT_EQ(d[4][1], moving_rows ? 10 : 0) << moving_rows;
    EXPECT_EQ(d[7][18], moving_rows ? 7.5 : 0) << moving_rows;
    EXPECT_EQ(f.at(8, 34, 13), moving_rows ? " PLEASE WAIT " : std::string(13, ' ')) << moving_rows;
    if (moving_rows) {
      EXPECT_EQ(f.screen().cell(8, 34).attr, pc::make_attr(14, 4));
    }
  }
}

TEST(FindTransitAspects, BothChartsWithTheirSignsAndProgress) {
  TransitFixture f;
  designed_charts(f.state);
  f.keys("60\n");
  TransitSearch& search = f.tables.search;
  input_orb_minutes_transits(f.t.machine, f.state.chart, search, true);
  // Both searches add to one table, so the counter is reset once before the loop; a reset for each
  // chart would lose the hits of the first.
  search.hits.counter = 0;
  for (int k : {2, 3})
    find_transit_aspects(f.t.machine.screen(), f.state.chart, f.state.names, search, k, 0, kMark);

  // The orb equals the difference from the square exactly: a hit. The Suns are never paired.
  ASSERT_EQ(search.hits.count(kTransitCountSlot), 2);
  const AspectHit& current = search.hits.at(1);
  const AspectHit& prenatal = search.hits.at(2);
  // The same separation of 91 degrees gets opposite signs in the two charts, and the printed orb
  // has the opposite sign to the stored value: 60 is shown as -60.00'.
  EXPECT_EQ(current.value, 60);
  EXPECT_EQ(prenatal.value, -60);
  EXPECT_EQ(current.line, "  10" + kDeg + "00.0' / 101" + kDeg + "00.0'   SUN/MON   curr/R    90" +
                              kDeg + "   -60.00'");
  EXPECT_EQ(prenatal.line, "  10" + kDeg + "00.0' / 101" + kDeg + "00.0'   SUN/MON   pren/R    90" +
                               kDeg + "    60.00'");
  // Each chart's progress on its own row, counting its own hits.
  EXPECT_EQ(f.at(18, 16, 28), "WORKING ASPECTS  curr/R   1 ");
  EXPECT_EQ(f.at(19, 16, 28), "WORKING ASPECTS  pren/R   1 ");

  // The order is by signed value, so -60 comes before 60 and the hit found second is listed first.
  sort_aspect_hits(search.hits, 2);
  EXPECT_EQ(search.hits.listed_line(1), prenatal.line);
}

// Keys outside the bar, such as x, are passed over, and lower case works like upper case. Only M
// changes the view mode; C and M both end the bar and are remembered in upper case.
TEST(AspectListMenuTransits, KeysOfTheBarUnderTheList) {
  struct Case {
    const char* keys;
    double view_mode;
    const char* last_key;
    int printed;
  };
  const Case cases[] = {
      {"c", kViewAspects, "C", 0},
      {"xm", kViewMenu, "M", 0},
      {"hHc", kViewAspects, "C", 2},
  };
  for (const Case& c : cases) {
    TransitFixture f;
    f.state.view_mode = kViewAspects;
    f.keys(c.keys);
    int printed = 0;
    std::string bar;
    aspect_list_menu_transits(
        f.t.machine, f.state, f.tables.search,
        [&] {
          ++printed;
          // The bar is blanked on leaving, so its text has to be taken while the print callback
          // runs. With two H keys the second copy also shows that the bar was drawn again after
          // the first.
          bar = f.at(24, 1, 80);
        },
        PointSearch{});
    EXPECT_FALSE(f.keys_left()) << c.keys;
    EXPECT_EQ(f.state.view_mode, c.view_mode) << c.keys;
    EXPECT_EQ(f.tables.search.last_key, c.last_key) << c.keys;
    EXPECT_EQ(printed, c.printed) << c.keys;
    if (printed > 0) {
      EXPECT_EQ(bar, "      HARDCOPY ---> H    Search for DIRECTIONS ---> D    CONTINUE ---> C " +
                         std::string(7, ' '));
    }
    EXPECT_EQ(f.at(24, 1, 80), std::string(80, ' ')) << "blanked on leaving: " << c.keys;
  }
}

TEST(AspectListMenuTransits, BarAndPointSearch) {
  TransitFixture f;
  designed_charts(f.state);
  f.state.view_mode = kViewAspects;
  f.keys("60\n");
  TransitSearch& search = f.tables.search;
  input_orb_minutes_transits(f.t.machine, f.state.chart, search, true);
  for (int k : {2, 3})
    find_transit_aspects(f.t.machine.screen(), f.state.chart, f.state.names, search, k, 0, kMark);
  sort_aspect_hits(search.hits, 2);
  // D opens the point search, "mo" and Enter name the Moon, and C leaves the bar that comes back.
  f.keys("dmo\nc");
  const PointSearch point_search{
      .draw_header = [&] { show_listing_header(f.t.machine.screen(), f.state, listing_form()); },
      .first_row = 8};
  aspect_list_menu_transits(
      f.t.machine, f.state, search, [] {}, point_search);
  // The Moon is the chart point of both hits: their lines from row 8, in the sorted order.
  EXPECT_EQ(f.at(6, 32, 32), kAspectsCaption);
  EXPECT_EQ(f.at(8, 7, 58), search.hits.listed_line(1));
  EXPECT_EQ(f.at(9, 7, 58), search.hits.listed_line(2));
  // Two hits match, so the row after them must stay empty.
  EXPECT_EQ(f.at(10, 7, 10), std::string(10, ' '));
}

TEST(TransitHitListView, BarColoursWindowAndEscape) {
  TransitFixture f;
  designed_charts(f.state);
  f.keys("60\n");
  TransitSearch& search = f.tables.search;
  input_orb_minutes_transits(f.t.machine, f.state.chart, search, true);
  find_transit_aspects(f.t.machine.screen(), f.state.chart, f.state.names, search, 2, 0, kMark);
  // Escape is the only key queued: the list must be drawn first and then end the program by an
  // exception, which leaves its rows and bar on the screen for the checks below.
  f.keys("\x1b");
  EXPECT_THROW(show_hit_list(f.t.machine, search.hits, 1, transit_hit_list_view()), pc::ProgramEnd);
  EXPECT_EQ(f.at(8, 7, 58), search.hits.listed_line(1)) << "the window starts on row 8";
  EXPECT_EQ(f.screen().cell(24, 2).attr, pc::make_attr(0, 3));
  EXPECT_EQ(f.screen().cell(24, 63).attr, pc::make_attr(6, 3));
  // The normal colours are back by the time the exception arrives, although the bar was drawn in
  // others.
  EXPECT_EQ(f.screen().fg(), 7);
  EXPECT_EQ(f.screen().bg(), 0);
}

}  // namespace
}  // namespace kiro::transits
